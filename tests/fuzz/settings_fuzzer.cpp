// Any bytes as the settings file: a store that decodes must survive a save and read back the same; and the input's
// first line, used as a key and as a string value, must read back after a flush that reports success.
#include <cstdlib>

#include "engine/storage/Settings.h"
#include "engine/storage/SettingsFormat.h"
#include "tests/engine/storage/MemoryFileSystem.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::fuzz::silenceLog();
    const std::string_view bytes = eng::fuzz::asText(data, size);
    std::string problem;
    if (const auto values = eng::SettingsFormat::decode(bytes, problem)) {
        const std::string saved = eng::SettingsFormat::encode(*values);
        const auto again = eng::SettingsFormat::decode(saved, problem);
        if (!again || eng::SettingsFormat::encode(*again) != saved) std::abort();
    }

    auto disk = std::make_shared<eng::test::MemoryFileSystem>();
    disk->put(std::string("/store/") + eng::Settings::STORE_FILE, std::string(bytes));
    const std::string key(bytes.substr(0, bytes.find('\n')));
    {
        eng::Settings store("/store", disk);
        (void)store.getInt(key);
        (void)store.getBool(key);
        (void)store.getFloat(key);
        (void)store.getString(key);
        store.setString(key, key);
        if (!store.flush()) return 0;
    }
    eng::Settings reopened("/store", disk);
    if (eng::SettingsFormat::isValidUtf8(key) && reopened.getString(key, "\x01missing") != key) std::abort();
    return 0;
}
