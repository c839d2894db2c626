#include "engine/render/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/SurfaceImage.h"

namespace eng {

std::optional<Image> ImageCodec::readFile(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    return takeSurfaceAsImage(IMG_Load(path.c_str()));
}

std::optional<Image> ImageCodec::decode(const std::vector<uint8_t>& fileBytes) {
    if (fileBytes.empty()) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    return takeSurfaceAsImage(IMG_Load_RW(stream, 1));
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
