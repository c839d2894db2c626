/*
 * Checks where TextLayout::layOut puts characters, with made-up metrics so that each expected
 * position can be worked out by hand. One table of cases runs through a single loop that compares
 * line count, width and a few chosen characters; a second test covers the line breaks themselves.
 * Results are matched by index into the input text, so breaks, tabs and spaces count too.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace eng {
namespace {

// Every character 10 wide; "AV" pulls together by 3.
TextLayout::Metrics tenWide() {
    TextLayout::Metrics metrics;
    metrics.advance = [](char32_t) { return 10.0f; };
    // The order of the pair matters: in "AVA" the V moves back to 10 - 3 = 7, but the last A
    // follows a V and lands at 7 + 10 = 17, for a width of 27.
    metrics.kerning = [](char32_t a, char32_t b) { return a == U'A' && b == U'V' ? -3.0f : 0.0f; };
    return metrics;
}

struct Expected {
    size_t index;
    int line;
    float x;
};

struct LayoutCase {
    const char* name;
    std::u32string text;
    // At 0 nothing wraps and only a line break starts a new line.
    float maxWidth;
    TextHAlignment alignment;
    int lines;
    // The wrap width where one is given, otherwise the widest line: "abcdefgh" in 35 expects 35,
    // though its fullest line is 30.
    float width;
    std::vector<Expected> placements;
};

TEST(TextLayoutTest, PlacesCharactersOnLinesAsBreaksTabsWrappingAndAlignmentSay) {
    const LayoutCase cases[] = {
        {"line break", U"ab\ncd", 0.0f, TextHAlignment::Left, 2, 20.0f, {{3, 1, 0.0f}, {4, 1, 10.0f}}},
        {"tab to the next stop of four spaces",
         U"a\tb\tc",
         0.0f,
         TextHAlignment::Left,
         1,
         90.0f,
         {{2, 0, 40.0f}, {4, 0, 80.0f}}},
        {"kerning", U"AVA", 0.0f, TextHAlignment::Left, 1, 27.0f, {{1, 0, 7.0f}, {2, 0, 17.0f}}},
        {"words wrap at the width",
         U"aa bb cc",
         50.0f,
         TextHAlignment::Left,
         2,
         50.0f,
         {{3, 0, 30.0f}, {6, 1, 0.0f}, {7, 1, 10.0f}}},
        {"a word longer than a line breaks",
         U"abcdefgh",
         35.0f,
         TextHAlignment::Left,
         3,
         35.0f,
         {{2, 0, 20.0f}, {3, 1, 0.0f}, {6, 2, 0.0f}}},
        {"centred in the widest line",
         U"a\nabc",
         0.0f,
         TextHAlignment::Center,
         2,
         30.0f,
         {{0, 0, 10.0f}, {2, 1, 0.0f}}},
        {"right-aligned in the width", U"ab", 100.0f, TextHAlignment::Right, 1, 100.0f, {{0, 0, 80.0f}}},
        {"trailing spaces do not widen a line",
         U"ab  \ncd",
         0.0f,
         TextHAlignment::Right,
         2,
         20.0f,
         {{0, 0, 0.0f}, {5, 1, 0.0f}}},
        {"empty", U"", 0.0f, TextHAlignment::Left, 1, 0.0f, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLayout::Result result = TextLayout::layOut(c.text, tenWide(), c.maxWidth, c.alignment);
        EXPECT_EQ(result.lineCount, c.lines);
        EXPECT_FLOAT_EQ(result.width, c.width);
        // Stops the test on a mismatch, because the loop below indexes the results by position in
        // the text.
        ASSERT_EQ(result.characters.size(), c.text.size());
        for (const Expected& e : c.placements) {
            SCOPED_TRACE(e.index);
            EXPECT_TRUE(result.characters[e.index].placed);
            EXPECT_EQ(result.characters[e.index].line, e.line);
            EXPECT_FLOAT_EQ(result.characters[e.index].x, e.x);
        }
    }
}

TEST(TextLayoutTest, LineBreaksAreNotPlaced) {
    const TextLayout::Result result = TextLayout::layOut(U"a\n\nb", tenWide(), 0.0f, TextHAlignment::Left);
    EXPECT_EQ(result.lineCount, 3);
    EXPECT_FALSE(result.characters[1].placed);
    EXPECT_FALSE(result.characters[2].placed);
    EXPECT_EQ(result.characters[3].line, 2);
}

}  // namespace
}  // namespace eng
