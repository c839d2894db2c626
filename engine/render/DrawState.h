#pragma once

#include "engine/render/BlendFunc.h"

namespace eng {

class GLProgramState;
class Texture2D;

// What a run of triangles is drawn with. Consecutive commands with equal states are drawn in one call.
// The renderer does not retain these: they must live until the queue is rendered (the end of the frame, or the
// next Renderer::render()).
struct DrawState {
    Texture2D* texture = nullptr;  // null for the untextured programs
    GLProgramState* programState = nullptr;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;

    bool operator==(const DrawState&) const = default;
};

}  // namespace eng
