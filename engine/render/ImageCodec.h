#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

// PNG and JPEG in, PNG out (SDL2_image). Decoded images are straight RGBA, except where the file says its colours are
// already multiplied by alpha (see ImageHeader): those come back marked premultiplied. Safe on any thread.
class ImageCodec final {
public:
    // A path on disk (already resolved); nothing when it is missing or not an image.
    static std::optional<Image> readFile(const std::string& path);
    // The bytes of an image file held in memory.
    static std::optional<Image> decode(const std::vector<uint8_t>& fileBytes);
    // The whole file; nothing when it is missing, empty or unreadable.
    static std::optional<std::vector<uint8_t>> readBytes(const std::string& path);
    // Writes the image as it is; premultiplied pixels are written as they are stored, with the mark that says so.
    static bool writePng(const Image& image, const std::string& path);
};

}  // namespace eng
