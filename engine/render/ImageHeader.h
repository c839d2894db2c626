#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

// The PNG text chunk (keyword, text) that says a file's colours are already multiplied by alpha.
inline constexpr const char* kPremultipliedKey = "Alpha";
inline constexpr const char* kPremultipliedValue = "premultiplied";

// What the first bytes of a PNG or JPEG file say, read without decoding the pixels.
struct ImageHeader {
    int width = 0;
    int height = 0;
    // The stored colours need no multiplying by alpha: a JPEG (no alpha), or a PNG that the art pipeline marked with
    // the text chunk "Alpha" = "premultiplied" (a PNG is straight alpha by its standard, so an unmarked one is).
    bool premultiplied = false;
};

// Nothing for bytes that are neither a PNG nor a JPEG, or whose size cannot be found.
std::optional<ImageHeader> readImageHeader(const std::vector<uint8_t>& fileBytes);

}  // namespace eng
