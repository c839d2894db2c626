#pragma once

#include <string>
#include <string_view>

namespace eng {

// Code points of UTF-8 text; a malformed byte reads as U+FFFD so that bad text still lays out.
std::u32string utf8ToCodePoints(std::string_view text);
std::string codePointsToUtf8(std::u32string_view codePoints);

}  // namespace eng
