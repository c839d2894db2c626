#pragma once

#include "engine/render/Vertex.h"

namespace eng {

// Four vertices of a textured rectangle, drawn as the triangles (tl, bl, tr) and (tr, bl, br).
struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;
};

}  // namespace eng
