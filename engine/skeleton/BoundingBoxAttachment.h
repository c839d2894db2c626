#pragma once

#include "engine/skeleton/VertexAttachment.h"

namespace eng {

// A polygon that is never drawn; games hit-test against it.
class BoundingBoxAttachment final : public VertexAttachment {
public:
    BoundingBoxAttachment(std::string name, Vertices vertices)
        : VertexAttachment(std::move(name), AttachmentType::BoundingBox, std::move(vertices)) {}
};

}  // namespace eng
