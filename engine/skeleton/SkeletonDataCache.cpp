/*
 * Loads a skeleton together with its atlas, or hands out the one already in memory. The map holds
 * weak pointers, so an entry does not keep a skeleton alive: once its last user lets go, the next
 * load reads the files again.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonJson.h"

namespace eng {

std::mutex SkeletonDataCache::s_mutex;
std::map<std::string, std::weak_ptr<const SkeletonData>> SkeletonDataCache::s_entries;

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& jsonFile, const std::string& atlasFile,
                                                            float scale) {
    const std::string key = jsonFile + '\n' + atlasFile + '\n' + std::to_string(scale);
    // Held through reading and parsing as well, so two threads asking for one skeleton do not both
    // build it.
    std::lock_guard<std::mutex> lock(s_mutex);
    // For a new key operator[] adds an empty entry; like an expired one, its lock() gives null and
    // loading goes on.
    if (auto shared = s_entries[key].lock()) {
        return shared;
    }

    FileUtils& files = FileUtils::getInstance();
    const std::string atlasPath = files.fullPathForFilename(atlasFile);
    const std::string atlasText = atlasPath.empty() ? std::string() : files.getStringFromFile(atlasPath);
    if (atlasText.empty()) {
        log("skeleton %s: atlas %s is missing or empty", jsonFile.c_str(), atlasFile.c_str());
        return nullptr;
    }
    // The atlas keeps its resolved path: its pages lie beside it.
    std::shared_ptr<const Atlas> atlas = Atlas::parse(atlasText, atlasPath);
    if (atlas == nullptr) {
        return nullptr;
    }
    const std::string jsonText = files.getStringFromFile(jsonFile);
    if (jsonText.empty()) {
        log("skeleton %s: the file is missing or empty", jsonFile.c_str());
        return nullptr;
    }
    std::shared_ptr<const SkeletonData> data = SkeletonJson::read(jsonText, std::move(atlas), scale, jsonFile);
    if (data != nullptr) {
        s_entries[key] = data;
    }
    return data;
}

}  // namespace eng
