/*
 * Walks the text once with a moving pen, then shifts each line to its alignment in a second pass.
 * Blanks are placed as they come, while a run of other characters is measured first, so that it
 * can move to a new line whole. The lambdas share the pen, the line number and the previous
 * character, which newLine() resets together.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr int kSpacesPerTab = 4;

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t';
}

}  // namespace

TextLayout::Result TextLayout::layOut(const std::u32string& text, const Metrics& metrics, float maxWidth,
                                      TextHAlignment alignment) {
    Result result;
    result.characters.resize(text.size());
    result.lineWidths.push_back(0.0f);
    // At least 1, so that a font whose space has no width does not make the tab branch divide by
    // zero.
    const float tabStop = std::max(metrics.advance(U' ') * kSpacesPerTab, 1.0f);
    const bool wraps = maxWidth > 0.0f;

    int line = 0;
    float pen = 0.0f;
    bool lineHasGlyphs = false;
    char32_t previous = 0;
    auto newLine = [&] {
        ++line;
        result.lineWidths.push_back(0.0f);
        pen = 0.0f;
        lineHasGlyphs = false;
        // Kerning never reaches across a line break or a tab; 0 stands for no left neighbour.
        previous = 0;
    };
    auto kern = [&](char32_t c) { return previous != 0 && metrics.kerning ? metrics.kerning(previous, c) : 0.0f; };
    auto place = [&](size_t index, float advance) {
        Placement& placement = result.characters[index];
        placement.placed = true;
        placement.line = line;
        placement.x = pen;
        placement.advance = advance;
        pen += advance;
    };

    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text[i];
        if (c == U'\n') {
            newLine();
            ++i;
            continue;
        }
        if (c == U'\t') {
            // With stops every 20, a pen at 13 goes to 20, and one already at 20 goes on to 40.
            const float stop = (std::floor(pen / tabStop) + 1.0f) * tabStop;
            place(i, stop - pen);
            previous = 0;
            ++i;
            continue;
        }
        if (c == U' ') {
            pen += kern(c);
            place(i, metrics.advance(c));
            previous = c;
            ++i;
            continue;
        }
        size_t end = i;
        float wordWidth = 0.0f;
        for (char32_t last = previous; end < text.size() && text[end] != U'\n' && !isBlank(text[end]); ++end) {
            wordWidth += (last != 0 && metrics.kerning ? metrics.kerning(last, text[end]) : 0.0f) +
                         metrics.advance(text[end]);
            last = text[end];
        }
        // The width is measured without placing anything: at a maximum of 100, a pen at 70 and a
        // word of 40 make 110, so the word starts a new line. A line holding only blanks is not
        // broken.
        if (wraps && lineHasGlyphs && pen + wordWidth > maxWidth) {
            newLine();
        }
        for (; i < end; ++i) {
            const float advance = metrics.advance(text[i]);
            float kerning = kern(text[i]);
            // A line's first glyph is placed even if it is wider than the maximum, so the loop
            // gets on.
            if (wraps && lineHasGlyphs && pen + kerning + advance > maxWidth) {
                newLine();
                kerning = 0.0f;
            }
            pen += kerning;
            place(i, advance);
            lineHasGlyphs = true;
            // Widths grow only with glyphs, so blanks at a line's end do not count in alignment.
            result.lineWidths[line] = std::max(result.lineWidths[line], pen);
            previous = text[i];
        }
    }

    result.lineCount = line + 1;
    const float widest = *std::max_element(result.lineWidths.begin(), result.lineWidths.end());
    result.width = wraps ? maxWidth : widest;
    for (Placement& placement : result.characters) {
        if (!placement.placed) {
            continue;
        }
        // A line of 60 in a width of 100 leaves 40: centred it moves by 20, right-aligned by 40.
        const float slack = result.width - result.lineWidths[placement.line];
        if (alignment == TextHAlignment::Center) {
            placement.x += slack * 0.5f;
        } else if (alignment == TextHAlignment::Right) {
            placement.x += slack;
        }
    }
    return result;
}

}  // namespace eng
