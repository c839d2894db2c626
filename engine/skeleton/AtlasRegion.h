#pragma once

#include <string>

namespace eng {

// One packed image of a skeleton atlas. Sizes and offsets are in pixels of the page; y offsets count from the
// bottom of the original image, as the packer writes them.
struct AtlasRegion {
    std::string name;
    int pageIndex = 0;
    int x = 0;  // top-left corner in the page
    int y = 0;
    int width = 0;  // packed size before any rotation in the page
    int height = 0;
    int originalWidth = 0;  // size of the image before its blank border was stripped
    int originalHeight = 0;
    int offsetX = 0;  // where the packed part sits inside the original image
    int offsetY = 0;
    // Stored turned 90 degrees counter-clockwise in the page: the picture's top edge lies along the stored area's
    // left side, and turning the area 90 degrees clockwise gives the upright picture.
    bool rotated = false;
    int index = -1;  // frame number of a numbered image sequence, -1 otherwise
    // Texture coordinates of the packed area in the page (0..1, v down).
    float u = 0;
    float v = 0;
    float u2 = 0;
    float v2 = 0;
};

}  // namespace eng
