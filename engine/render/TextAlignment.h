/*
 * Horizontal and vertical alignment choices for text; TextLayout::layOut applies the horizontal
 * one.
 */
#pragma once

namespace eng {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

}  // namespace eng
