#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

// The image a particle description carries in its "textureImageData" key: base64 text (line breaks and spaces
// allowed) of a gzip- or zlib-compressed image file, or of the image file itself. Returns the image file's bytes, or
// nothing when the text is not base64 or the compressed stream is broken.
std::optional<std::vector<std::uint8_t>> decodeTextureImageData(std::string_view text);

}  // namespace eng
