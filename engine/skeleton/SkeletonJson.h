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
//
// What is read (defaults in brackets):
//   skeleton: spine (version, checked for 3.8), width, height
//   bones[]: name, parent (all but the first), length, x, y, rotation, scaleX [1], scaleY [1], shearX, shearY,
//     transform [normal | onlyTranslation | noRotationOrReflection | noScale | noScaleOrReflection]
//   slots[]: name, bone, color [ffffffff, RRGGBBAA], attachment, blend [normal | additive | multiply | screen]
//   skins[]: name, attachments { slot: { key: attachment } }; the skin "default" backs every other one
//   attachment: type [region], name [key], path [name] (the atlas region), color [ffffffff]; region: x, y,
//     rotation, scaleX, scaleY, width, height [the region's original size]; boundingbox: vertexCount, vertices;
//     mesh: uvs, triangles, vertices (plain or weighted); linkedmesh: parent, skin [default]
//   events { name: { int, float, string } }
//   animations { name: { bones { bone: { rotate [angle] | translate [x, y] | scale [x, y] | shear [x, y] } },
//     slots { slot: { attachment [name] | color [color] } }, drawOrder [offsets { slot, offset }],
//     events [name, int, float, string] } }; every key has time [0] and may have curve ("stepped", or c1 with
//     c2, c3, c4 for a bezier).
// Constraints, deform, point, path and clipping data load without effect (logged once each); their keys still
// count towards an animation's duration.
class SkeletonJson final {
public:
    static std::shared_ptr<SkeletonData> read(const std::string& jsonText, std::shared_ptr<const Atlas> atlas,
                                              float scale, const std::string& fileName);
};

}  // namespace eng
