#include "engine/render/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace eng {

namespace {

std::optional<Image> fromSurface(SDL_Surface* loaded) {
    if (loaded == nullptr) {
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return std::nullopt;
    }
    // ABGR8888 is packed in a 32-bit word, so on a little-endian machine its bytes run R, G, B, A.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the byte order of SDL_PIXELFORMAT_ABGR8888 is assumed");
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + y * row, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    Image image(rgba->w, rgba->h, std::move(pixels), false);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

std::optional<Image> ImageCodec::readFile(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    return fromSurface(IMG_Load(path.c_str()));
}

std::optional<Image> ImageCodec::decode(const std::vector<uint8_t>& fileBytes) {
    if (fileBytes.empty()) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    return fromSurface(IMG_Load_RW(stream, 1));
}

bool ImageCodec::writePng(const Image& image, const std::string& path) {
    if (image.isEmpty()) {
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.getPixels().data()), image.getWidth(), image.getHeight(), 32, image.getWidth() * 4,
        SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace eng
