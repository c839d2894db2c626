// Any bytes as a sprite sheet, loaded through the asset search path as the game loads one.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/HeadlessGl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::fuzz::silenceLog();
    eng::fuzz::openHeadlessGl();
    // Made once per process; the process id in the name keeps fuzzers running side by side out of
    // each other's files.
    static const std::filesystem::path s_folder = [] {
        auto folder = std::filesystem::temp_directory_path() / ("pony-sheet-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        eng::FileUtils::getInstance().setAssetRoot(folder.string());
        return folder;
    }();
    // The stream is a temporary, so the file is closed before the next statement loads it, and
    // opening it truncates the previous input.
    std::ofstream(s_folder / "fuzz.plist", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fuzz.plist");
    // Emptying both caches lets each input start without frames or textures from the last.
    eng::SpriteFrameCache::destroyInstance();
    eng::TextureCache::destroyInstance();
    return 0;
}
