#pragma once

#include <optional>

#include "engine/render/Image.h"

struct SDL_Surface;

namespace eng {

// Copies an SDL surface of any format into straight RGBA pixels and frees the surface; nothing for null.
std::optional<Image> takeSurfaceAsImage(SDL_Surface* surface);

}  // namespace eng
