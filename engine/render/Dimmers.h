#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Mat4.h"
#include "engine/render/RenderQueue.h"

namespace eng {

// The target a list of commands draws into, as far as a dimmer needs to know it.
struct DimmedTarget {
    Mat4 projection;                // points to clip space
    std::array<int, 4> viewport{};  // pixels: x, y, width, height
    std::array<int, 4> box{};       // pixels every draw stays inside: the viewport or the target's own scissor
};

// A dimmer (Renderer::addDimmer) lays flat black of alpha A over its target: every pixel below becomes
// colour * (1 - A), and what was left transparent, 1 - alpha, shrinks by (1 - A) as well. Premultiplied blending is
// linear in the source's rgb and the rgb below, and multiplies what is left transparent by the source's, so drawing
// everything before the dimmer with its vertex colours' rgb scaled by (1 - A), onto a clear darkened the same way,
// gives the same pixels without the quad. Other blends (an additive one can pass full brightness, which darkening
// first would not clip), other programs and custom commands before it keep the quad.
//
// For a sorted list drawn into a target that was cleared just before it: removes every dimmer that covers the
// target and has only such commands before it, and darkens what comes before each. Returns the factor the clear
// colour's rgb and its transparency must be darkened by: 1 when no dimmer was removed.
float darkenInsteadOfDimmers(RenderQueue& queue, size_t listIndex, const DimmedTarget& target);

}  // namespace eng
