/*
 * Turns the text of an embedded picture into the bytes of an image file in up to two steps. The
 * base64 text is decoded first; if the first two bytes then look like a gzip or zlib header the
 * data is inflated, otherwise it is returned as decoded. A failure in either step comes back as an
 * empty optional, so a partly inflated picture never reaches the caller.
 */
#include "engine/fx/TextureImageData.h"

#include <zlib.h>

#include <array>

namespace eng {
namespace {

// Both markers are negative so that they cannot collide with a real base64 value, 0 to 63.
constexpr int kInvalid = -1;
constexpr int kSkip = -2;

constexpr std::array<int, 256> makeBase64Table() {
    std::array<int, 256> table{};
    table.fill(kInvalid);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    }
    for (char blank : std::string_view(" \t\r\n")) {
        table[static_cast<unsigned char>(blank)] = kSkip;
    }
    return table;
}

constexpr std::array<int, 256> kBase64 = makeBase64Table();

// Collects six bits per character and emits a byte once eight are waiting. For "TWFu", T (19) and
// W (22) give 12 bits; the upper eight are 0x4D, 'M', and four stay for the next byte. Bits left
// over at the end are dropped.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    bool padding = false;
    for (char ch : text) {
        if (ch == '=') {
            padding = true;
            continue;
        }
        const int value = kBase64[static_cast<unsigned char>(ch)];
        if (value == kSkip) {
            continue;
        }
        // Once an '=' has been seen, only blanks and further '=' may follow.
        if (value == kInvalid || padding) {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<std::uint8_t>((bits >> bitCount) & 0xFF));
        }
    }
    return out;
}

// A bare PNG begins 0x89 0x50: the low nibble is 9, not 8, so it passes through uninflated. The
// common zlib start 0x78 0x9C is 30876, which is 31 * 996.
bool isCompressed(const std::vector<std::uint8_t>& data) {
    const bool gzip = data.size() >= 2 && data[0] == 0x1F && data[1] == 0x8B;
    // A zlib header: deflate method, and the first two bytes as a big-endian number divisible by 31.
    const bool zlib = data.size() >= 2 && (data[0] & 0x0F) == 8 && ((data[0] << 8) | data[1]) % 31 == 0;
    return gzip || zlib;
}

std::optional<std::vector<std::uint8_t>> inflateAll(const std::vector<std::uint8_t>& data) {
    z_stream stream{};
    // 15 window bits plus 32: let zlib recognise a gzip or a zlib header by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 16384> chunk{};
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    // The size is tested between chunks, so the output can overshoot the limit by at most one
    // chunk before the loop ends; the check after it then rejects the result.
    while (status == Z_OK && out.size() <= kMaxTextureImageBytes) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            break;  // truncated stream: no more input will come
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || out.size() > kMaxTextureImageBytes) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> decodeTextureImageData(std::string_view text) {
    auto raw = decodeBase64(text);
    if (!raw || raw->empty()) {
        return std::nullopt;
    }
    if (!isCompressed(*raw)) {
        return raw;
    }
    return inflateAll(*raw);
}

}  // namespace eng
