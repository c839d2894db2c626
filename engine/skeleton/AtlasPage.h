#pragma once

#include <string>

namespace eng {

// One texture page of a skeleton atlas, as its header lines describe it.
struct AtlasPage {
    std::string name;  // image file name, relative to the atlas file's folder
    int width = 0;     // pixels
    int height = 0;    // pixels
    bool linearFilter = true;
    bool repeatX = false;
    bool repeatY = false;
    bool premultipliedAlpha = false;  // the image file's colours are already multiplied by alpha
};

}  // namespace eng
