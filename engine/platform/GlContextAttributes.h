#pragma once

namespace eng {

// What the game asks of the GL surface: bits per channel, depth and stencil bits, and samples per pixel (0 = none).
struct GlContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    int multisamples = 0;
};

}  // namespace eng
