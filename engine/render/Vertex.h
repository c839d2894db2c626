#pragma once

#include "engine/core/Types.h"

namespace eng {

// One vertex as the renderer hands it to GL: position in points (design space unless a command says otherwise),
// colour 0..255 (premultiplied by its alpha when the texture is), texture coordinates 0..1 with v = 0 at the top
// row of an image.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    Color4B color;
    float u = 0.0f;
    float v = 0.0f;
};

static_assert(sizeof(Vertex) == 24, "the GL vertex layout is position, colour bytes, texture coordinates");

}  // namespace eng
