#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/TextAlignment.h"

namespace eng {

// Places the characters of a text on lines: '\n' starts a line, '\t' moves to the next stop of four space widths,
// and with a maximum width a word that would cross it moves to the next line (a word longer than a whole line is
// broken between its characters). Lines are then aligned within the maximum width, or within the widest line when
// there is none. Units are the font's (pixels of its images).
class TextLayout final {
public:
    struct Metrics {
        std::function<float(char32_t)> advance;
        // Extra distance between two neighbours on a line; may be left empty.
        std::function<float(char32_t, char32_t)> kerning;
    };

    struct Placement {
        // False for line breaks.
        bool placed = false;
        int line = 0;
        // Pen position from the left edge of the laid-out block, alignment included.
        float x = 0.0f;
        float advance = 0.0f;
    };

    struct Result {
        std::vector<Placement> characters;
        std::vector<float> lineWidths;
        // The block's width: the maximum width when there is one, else the widest line.
        float width = 0.0f;
        int lineCount = 1;
    };

    static Result layOut(const std::u32string& text, const Metrics& metrics, float maxWidth, TextHAlignment alignment);
};

}  // namespace eng
