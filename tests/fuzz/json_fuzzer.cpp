// Any bytes as a JSON asset file, read through the asset search path as the game reads one.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/FileUtils.h"
#include "engine/assets/JsonReader.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::fuzz::silenceLog();
    static const std::filesystem::path s_folder = [] {
        auto folder = std::filesystem::temp_directory_path() / ("pony-json-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        eng::FileUtils::getInstance().setAssetRoot(folder.string());
        return folder;
    }();
    std::ofstream(s_folder / "fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    (void)eng::JsonReader::readFile("fuzz.json").dump();
    return 0;
}
