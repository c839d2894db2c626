/*
 * Turns the engine's log lines into a list of missing assets, each tied to the scenes around it.
 * One line at a time is matched against a table of loader messages, and the pass over the whole
 * log adds the scene names. Lines must come in logged order, since a scene line closes the entries
 * before it and opens the next stretch.
 */
#include "tests/game/all_scenes/MissingAssetLog.h"

#include <regex>

namespace {

// The loaders' lines that name a missing or broken asset; the first group is its name. Kept to the engine's exact
// wording: a loader that changes its words is caught by the test that makes each loader fail.
const std::vector<std::regex>& patterns() {
    // Built on the first call and kept, so the expressions are compiled once. A group placed
    // before the name must be non-capturing, as in (?:plist|json), or group 1 would no longer be
    // the name.
    static const std::vector<std::regex> list = {
        std::regex(R"re(^TextureCache: image "(.+)" (not found|cannot be read); showing the placeholder$)re"),
        std::regex(R"re(^TextureCache: the image data for "(.+)" is not a readable image)re"),
        std::regex(R"re(^audio: "(.*)" plays nothing: )re"),
        std::regex(R"re(^assets: "(.+)" )re"),
        std::regex(R"re(^(?:plist|json): (.+?) (was not found in|is malformed|holds no))re"),
        std::regex(R"re(^skeleton (.+?): )re"),
        std::regex(R"re(^atlas (.+?)(:\d+)?: )re"),
        std::regex(R"re(^(.+\.plist): (key "|expected a dict))re"),
        std::regex(R"re(^TtfFont: cannot open font "(.+)" at size)re"),
        std::regex(R"re(^BitmapFont: "(.+)" not found)re"),
        std::regex(R"re(^BitmapFont: (.+?) (line \d+:|has no))re"),
        std::regex(R"re(^SpriteFrameCache: no frame named "(.+)" is loaded)re"),
        std::regex(R"re(^SpriteFrameCache: (.+?) (has no|has metadata|names no|frame "))re"),
        std::regex(R"re(^animation cache: no animation named "(.+)")re"),
        std::regex(R"re(^GLProgram: cannot read the shader files (.+) and )re"),
    };
    return list;
}

const std::string kSceneChange = "scene -> ";

}  // namespace

std::optional<std::string> missingAssetIn(const std::string& line) {
    std::smatch match;
    for (const std::regex& pattern : patterns()) {
        // The patterns are tried in table order and the first match decides the name.
        if (std::regex_search(line, match, pattern)) {
            return match[1].str();
        }
    }
    return std::nullopt;
}

std::vector<MissingAsset> missingAssetsIn(const std::vector<std::string>& lines) {
    std::vector<MissingAsset> missing;
    std::string scene;
    // Index of the first entry still without a next scene. With "scene -> A", a miss, "scene ->
    // B", a miss, the second scene line gives entry 0 the next scene B and moves this to 1; entry
    // 1 keeps "".
    size_t waitingForNextScene = 0;
    for (const std::string& line : lines) {
        // Searching back from position 0 can match only there, so this tests the start of the
        // line.
        if (line.rfind(kSceneChange, 0) == 0) {
            scene = line.substr(kSceneChange.size());
            for (; waitingForNextScene < missing.size(); ++waitingForNextScene) {
                missing[waitingForNextScene].nextScene = scene;
            }
        } else if (auto name = missingAssetIn(line)) {
            missing.push_back({scene, "", *name, line});
        }
    }
    return missing;
}

std::string whereAsked(const MissingAsset& asset) {
    if (asset.scene.empty()) {
        // Both names are empty when the log holds no scene line at all.
        return asset.nextScene.empty() ? "at start-up" : "while " + asset.nextScene + " was being made";
    }
    return "in " + asset.scene +
           (asset.nextScene.empty() ? "" : " (or in " + asset.nextScene + ", which it was making)");
}
