#pragma once

namespace eng {

// How a slot's pixels combine with what is already drawn.
enum class BlendMode { Normal, Additive, Multiply, Screen };

}  // namespace eng
