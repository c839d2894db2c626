/*
 * Reads an image's size and alpha marking straight from the file bytes, with no pixel decoding.
 * readImageHeader picks the format by its opening bytes, and the PNG or JPEG reader then hops from
 * block to block by the stored lengths. Those lengths come from the file, so each new position is
 * checked against the buffer before it is read. A PNG's size is taken first, so a chunk list cut
 * short still gives a header, while a JPEG without a usable frame segment gives nothing.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace eng {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
bool isPremultipliedText(const std::vector<uint8_t>& bytes, size_t at, size_t length) {
    const std::string_view key(kPremultipliedKey);
    const std::string_view value(kPremultipliedValue);
    // The zero byte between keyword and text adds one: 5 + 1 + 13 = 19 bytes. The caller has
    // already checked that this many bytes lie in the buffer.
    if (length != key.size() + 1 + value.size()) {
        return false;
    }
    const auto text = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    return std::equal(key.begin(), key.end(), text) && text[static_cast<std::ptrdiff_t>(key.size())] == 0 &&
           std::equal(value.begin(), value.end(), text + static_cast<std::ptrdiff_t>(key.size() + 1));
}

uint32_t bigEndian32(const std::vector<uint8_t>& bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

uint16_t bigEndian16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

bool chunkIs(const std::vector<uint8_t>& bytes, size_t typeAt, std::string_view type) {
    return std::equal(type.begin(), type.end(), bytes.begin() + static_cast<std::ptrdiff_t>(typeAt));
}

// Chunks run length, type, data, CRC; IHDR comes first and text chunks that matter come before the pixels (IDAT).
std::optional<ImageHeader> readPng(const std::vector<uint8_t>& bytes) {
    constexpr size_t kIhdrData = 16;
    // Signature (8), length (4) and type (4) put the data at 16, and the two sizes take 8 more, so
    // 24 bytes are needed.
    if (bytes.size() < kIhdrData + 8 || !chunkIs(bytes, 12, "IHDR")) {
        return std::nullopt;
    }
    ImageHeader header;
    const uint32_t width = bigEndian32(bytes, kIhdrData);
    const uint32_t height = bigEndian32(bytes, kIhdrData + 4);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    size_t at = kPngSignature.size();
    while (at + 12 <= bytes.size()) {
        const size_t length = bigEndian32(bytes, at);
        // The subtraction cannot wrap, because the loop condition guarantees 12 bytes from here.
        if (length > bytes.size() - at - 12 || chunkIs(bytes, at + 4, "IDAT")) {
            break;
        }
        if (chunkIs(bytes, at + 4, "tEXt") && isPremultipliedText(bytes, at + 8, length)) {
            header.premultiplied = true;
        }
        // The 12 are length, type and CRC: an IHDR with 13 data bytes moves the walk from 8 to 33.
        at += length + 12;
    }
    return header;
}

// Segments run 0xFF, marker, big-endian length (which counts itself); a start-of-frame segment holds the size.
std::optional<ImageHeader> readJpeg(const std::vector<uint8_t>& bytes) {
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const uint8_t marker = bytes[at + 1];
        // 0xFF may repeat as padding before a marker; one step keeps the last one as the prefix.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
            at += 2;
            continue;
        }
        const size_t length = bigEndian16(bytes, at + 2);
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                                  marker != 0xCC;
        if (startOfFrame) {
            // Marker, length and precision take 5 bytes and the sizes 4, so the read ends at 9;
            // the length counts 7 of those.
            if (length < 7 || at + 9 > bytes.size()) {
                return std::nullopt;
            }
            ImageHeader header;
            header.height = bigEndian16(bytes, at + 5);
            header.width = bigEndian16(bytes, at + 7);
            header.premultiplied = true;
            if (header.width == 0 || header.height == 0) {
                return std::nullopt;
            }
            return header;
        }
        // A smaller length would not even cover its own two bytes.
        if (length < 2) {
            return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> readImageHeader(const std::vector<uint8_t>& fileBytes) {
    if (fileBytes.size() >= kPngSignature.size() &&
        std::equal(kPngSignature.begin(), kPngSignature.end(), fileBytes.begin())) {
        return readPng(fileBytes);
    }
    if (fileBytes.size() >= 2 && fileBytes[0] == 0xFF && fileBytes[1] == 0xD8) {
        return readJpeg(fileBytes);
    }
    return std::nullopt;
}

}  // namespace eng
