#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

// PNG and JPEG in, PNG out (SDL2_image). Decoded images are straight (not premultiplied) RGBA.
class ImageCodec final {
public:
    // A path on disk (already resolved); nothing when it is missing or not an image.
    static std::optional<Image> readFile(const std::string& path);
    // The bytes of an image file held in memory.
    static std::optional<Image> decode(const std::vector<uint8_t>& fileBytes);
    // Writes the image as it is (premultiplied pixels are written as they are stored).
    static bool writePng(const Image& image, const std::string& path);
};

}  // namespace eng
