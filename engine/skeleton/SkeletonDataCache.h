#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace eng {

// Reads skeleton exports by file name (found through FileUtils) and shares the result while any skeleton uses it,
// so eight ponies on one screen parse their file once. One export may be read against several atlases (a pony's
// data dressed in another pony's pictures): each pair of files and scale is its own entry.
class SkeletonDataCache final {
public:
    // Null, after a log line, when a file is missing or is not a usable export or atlas.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile,
                                                    float scale);

private:
    static std::mutex s_mutex;
    static std::map<std::string, std::weak_ptr<const SkeletonData>> s_entries;
};

}  // namespace eng
