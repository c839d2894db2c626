#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

// Reads a skeleton export (JSON, format 3.8) against the atlas that holds its images. Positions, lengths and
// sizes are multiplied by `scale`. Structural faults (text that is not JSON, no bones, a bone or slot naming an
// unknown parent or bone) give null after a log line naming the file; smaller faults (a value of the wrong type,
// an image missing from the atlas, an unknown timeline) are logged and replaced by a default or skipped.
class SkeletonJson final {
public:
    static std::shared_ptr<SkeletonData> read(const std::string& jsonText, std::shared_ptr<const Atlas> atlas,
                                              float scale, const std::string& fileName);
};

}  // namespace eng
