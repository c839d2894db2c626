/*
 * Converts between image files and RGBA pixels, with SDL_image doing the decoding and PNG writing.
 * Pixels already multiplied by alpha are noted in a written PNG through an added text chunk, and
 * decoding looks for that note so the multiplication is not done twice. Failures come back as an
 * empty optional or false.
 */
#include "engine/render/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <fstream>

#include "engine/render/ImageHeader.h"
#include "engine/render/SurfaceImage.h"

namespace eng {

namespace {

// Writes the highest byte first, as PNG stores its numbers: 33 becomes 0, 0, 0, 33.
void putBigEndian32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

// Puts the premultiplied mark (a tEXt chunk) right after the header chunk of a PNG file written by SDL_image.
bool markPremultiplied(const std::string& path) {
    // The whole file is read before the ofstream below opens it, since trunc empties it.
    std::optional<std::vector<uint8_t>> png = ImageCodec::readBytes(path);
    // An 8-byte signature, then a chunk with 12 bytes of length, type and CRC around 13 of data,
    // so the mark goes in at byte 33.
    constexpr size_t kAfterHeader = 8 + 12 + 13;
    if (!png || png->size() < kAfterHeader) {
        return false;
    }
    // A tEXt chunk has one zero byte between key and value and none at the end.
    const std::string text = std::string(kPremultipliedKey) + '\0' + std::string(kPremultipliedValue);
    // Length, type, data, then the CRC of type and data.
    const std::string typeAndData = "tEXt" + text;
    std::vector<uint8_t> chunk(4 + typeAndData.size() + 4);
    // The length counts the data alone, without the four type letters.
    putBigEndian32(chunk.data(), static_cast<uint32_t>(text.size()));
    std::memcpy(chunk.data() + 4, typeAndData.data(), typeAndData.size());
    putBigEndian32(chunk.data() + 4 + typeAndData.size(),
                   static_cast<uint32_t>(crc32(0, chunk.data() + 4, static_cast<uInt>(typeAndData.size()))));
    png->insert(png->begin() + kAfterHeader, chunk.begin(), chunk.end());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    return static_cast<bool>(file);
}

}  // namespace

std::optional<Image> ImageCodec::readFile(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = readBytes(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::optional<Image> ImageCodec::decode(const std::vector<uint8_t>& fileBytes) {
    if (fileBytes.empty()) {
        return std::nullopt;
    }
    // The stream reads fileBytes in place; the 1 passed to IMG_Load_RW closes it, even when
    // loading fails.
    SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    std::optional<Image> image = takeSurfaceAsImage(IMG_Load_RW(stream, 1));
    const std::optional<ImageHeader> header = readImageHeader(fileBytes);
    if (image && header && header->premultiplied) {
        // With the flag set, a later premultiply() returns at once.
        image = Image(image->getWidth(), image->getHeight(), std::move(image->getPixels()), true);
    }
    return image;
}

std::optional<std::vector<uint8_t>> ImageCodec::readBytes(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    const Sint64 size = SDL_RWsize(file);
    // SDL_RWsize is negative when the size is unknown; that and an empty file both end as nullopt.
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    const bool read = !bytes.empty() && SDL_RWread(file, bytes.data(), 1, bytes.size()) == bytes.size();
    SDL_RWclose(file);
    if (!read) {
        return std::nullopt;
    }
    return bytes;
}

bool ImageCodec::writePng(const Image& image, const std::string& path) {
    if (image.isEmpty()) {
        return false;
    }
    // The surface borrows the image's pixels, and SDL_FreeSurface leaves them alone. On a
    // little-endian machine ABGR8888 means the bytes R, G, B, A in memory order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.getPixels().data()),
                                                              image.getWidth(), image.getHeight(), 32,
                                                              image.getWidth() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    // The mark is added after SDL_image has finished the file, and failing to add it makes the
    // call return false.
    return written && (!image.isPremultiplied() || markPremultiplied(path));
}

}  // namespace eng
