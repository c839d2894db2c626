#include "engine/render/SurfaceImage.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

namespace eng {

std::optional<Image> takeSurfaceAsImage(SDL_Surface* surface) {
    if (surface == nullptr) {
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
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

}  // namespace eng
