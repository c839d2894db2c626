#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

// The image a particle description carries in its "textureImageData" key: base64 text (line breaks and spaces
// allowed) of a gzip- or zlib-compressed image file, or of the image file itself. Returns the image file's bytes, or
// nothing when the text is not base64, the compressed stream is broken or it inflates past kMaxTextureImageBytes.
// A particle's picture is a small PNG; a stream inflating past this is a bomb, not a picture.
inline constexpr std::size_t kMaxTextureImageBytes = 8u << 20;

std::optional<std::vector<std::uint8_t>> decodeTextureImageData(std::string_view text);

}  // namespace eng
