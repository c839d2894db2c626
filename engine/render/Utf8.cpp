/*
 * Converts between UTF-8 bytes and code points, substituting U+FFFD for bytes that do not form a
 * sequence and for values above 0x10FFFF.
 */
#include "engine/render/Utf8.h"

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string utf8ToCodePoints(std::string_view text) {
    std::u32string result;
    // Each byte yields at most one code point, so this reservation is enough.
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Stays 0 for a byte that cannot lead a sequence, such as a stray continuation byte 0x80,
        // which then counts as invalid below.
        size_t length = 0;
        char32_t codePoint = 0;
        if (lead < 0x80) {
            length = 1;
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        }
        // The length is tested first so that a sequence cut off by the end of the text is not read
        // past it. Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then
        // 0x20AC.
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Only one byte is skipped, so a good character after a broken lead survives: C3 41 gives
        // U+FFFD and then 'A'.
        if (!valid) {
            result.push_back(kReplacement);
            ++i;
            continue;
        }
        result.push_back(codePoint);
        i += length;
    }
    return result;
}

std::string codePointsToUtf8(std::u32string_view codePoints) {
    std::string result;
    // A lower bound only: code points from 0x80 up take two to four bytes.
    result.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        if (c > 0x10FFFF) {
            c = kReplacement;
        }
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (c >> 6)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (c >> 12)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (c >> 18)));
            result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return result;
}

}  // namespace eng
