#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TtfFont.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelRenderTest : public RenderFixture {
protected:
    Label* addLabel(const std::string& text, float size = 40.0f) {
        Label* label = Label::createWithTTF(text, kFont, size);
        label->setPosition(Vec2(512.0f, 384.0f));
        scene().addChild(label);
        return label;
    }

    // Lit pixels of the frame within a node's bounding box (the node a child of the scene).
    int litInBox(const Node& node) const {
        const Rect box = node.getBoundingBox();
        return countLit(static_cast<int>(box.getMinX()), static_cast<int>(box.getMinY()),
                        static_cast<int>(box.size.width) + 1, static_cast<int>(box.size.height) + 1);
    }

    // A bitmap font of two glyphs in a 40 x 20 page: "A" solid red at (0, 0), "B" solid green at (20, 0), both
    // 10 x 12 pixels, 12 wide with a line 20 high, drawn at size 20.
    void writeBitmapFont() {
        Image page(40, 20);
        page.drawOver(solidImage(10, 12, {255, 0, 0, 255}), 0, 0);
        page.drawOver(solidImage(10, 12, {0, 255, 0, 255}), 20, 0);
        writePng("Glyphs.png", page);
        writeFile("Glyphs.fnt",
                  "info face=\"Test Font\" size=20 bold=0 italic=0\n"
                  "common lineHeight=20 base=16 scaleW=40 scaleH=20 pages=1 packed=0\n"
                  "page id=0 file=\"Glyphs.png\"\n"
                  "chars count=3\n"
                  "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=4 xadvance=12 page=0 chnl=15\n"
                  "char id=66 x=20 y=0 width=10 height=12 xoffset=1 yoffset=4 xadvance=12 page=0 chnl=15\n"
                  "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n"
                  "char broken\n"
                  "kernings count=0\n");
    }
};

TEST_F(LabelRenderTest, TrueTypeTextDrawsInItsColourAndAnOutlineMakesItWider) {
    Label* plain = addLabel("Pony");
    plain->setTextColor(Color4B(255, 0, 0, 255));
    Label* outlined = Label::createWithTTF("Pony", kFont, 40.0f);
    outlined->enableOutline(Color4B(0, 0, 255, 255), 3);
    EXPECT_FLOAT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 6.0f);
    EXPECT_FLOAT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 6.0f);

    drawFrame();
    const int lit = litInBox(*plain);
    EXPECT_GT(lit, 200);
    // Every lit pixel is red.
    const Rect box = plain->getBoundingBox();
    const std::vector<uint8_t> rgba =
        Renderer::getInstance()->readScreenPixels(static_cast<int>(box.getMinX()), static_cast<int>(box.getMinY()),
                                                  static_cast<int>(box.size.width), static_cast<int>(box.size.height));
    for (size_t i = 0; i < rgba.size(); i += 4) {
        ASSERT_EQ(rgba[i + 1], 0);
        ASSERT_EQ(rgba[i + 2], 0);
    }

    // The outline adds blue ink around the red.
    scene().addChild(outlined);
    outlined->setPosition(plain->getPosition());
    plain->setVisible(false);
    drawFrame();
    EXPECT_GT(litInBox(*outlined), lit);
}

TEST_F(LabelRenderTest, LettersAreSpritesExceptSpacesBreaksAndMissingGlyphs) {
    // U+4E00, a character the font has no glyph for.
    const std::string missing = "\xE4\xB8\x80";
    ASSERT_FALSE(TtfFont::get(kFont, 40, 0)->hasGlyph(U'\u4E00'));
    Label* label = addLabel("h\xC3\xA9 y\n\t" + missing + "o");
    // Code points: h, e-acute, space, y, line break, tab, the missing glyph, o.
    ASSERT_EQ(label->getStringLength(), 8);
    const bool isSprite[] = {true, true, false, true, false, false, false, true};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(label->getLetter(i) != nullptr, isSprite[i]);
    }
    EXPECT_EQ(label->getLetter(8), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);
    // The second line's "o" lies below the first line's letters.
    EXPECT_LT(label->getLetter(7)->getPositionY(), label->getLetter(0)->getPositionY());
    EXPECT_LT(label->getLetter(0)->getPositionX(), label->getLetter(1)->getPositionX());
}

TEST_F(LabelRenderTest, AMovedLetterTakesAllOfItsInkWithIt) {
    Label* label = addLabel("Lett", 60.0f);
    label->enableOutline(Color4B(255, 0, 0, 255), 2);
    drawFrame();
    const int whole = litInBox(*label);

    // The second letter hops well clear of the others.
    Sprite* hopper = label->getLetter(1);
    hopper->setPositionY(hopper->getPositionY() + 200.0f);
    drawFrame();
    const int rest = litInBox(*label);
    const Rect away = hopper->getBoundingBox();
    const Vec2 origin = label->convertToWorldSpace(away.origin);
    const int moved = countLit(static_cast<int>(origin.x) - 2, static_cast<int>(origin.y) - 2,
                               static_cast<int>(away.size.width) + 4, static_cast<int>(away.size.height) + 4);
    // The letter shows its whole glyph, as the same letter alone shows it, and leaves nothing of it behind.
    label->setVisible(false);
    Label* alone = addLabel("e", 60.0f);
    alone->enableOutline(Color4B(255, 0, 0, 255), 2);
    drawFrame();
    const int single = litInBox(*alone);
    EXPECT_GT(single, 100);
    EXPECT_NEAR(moved, single, single / 50);
    EXPECT_NEAR(rest + moved, whole, whole / 50);
}

TEST_F(LabelRenderTest, LetterOpacityIsIndependentOfTheLabels) {
    Label* label = addLabel("AB");
    label->setOpacity(0);
    Sprite* first = label->getLetter(0);
    Sprite* second = label->getLetter(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getOpacity(), 0);
    drawFrame();
    EXPECT_EQ(litInBox(*label), 0);

    // A letter faded in shows even though the label stays transparent.
    first->setOpacity(255);
    drawFrame();
    EXPECT_EQ(label->getOpacity(), 0);
    const Rect labelBox = label->getBoundingBox();
    const Vec2 secondCentre = label->convertToWorldSpace(second->getPosition());
    const int firstHalf = countLit(static_cast<int>(labelBox.getMinX()), static_cast<int>(labelBox.getMinY()),
                                   static_cast<int>(secondCentre.x - labelBox.getMinX() - 8.0f),
                                   static_cast<int>(labelBox.size.height));
    EXPECT_GT(firstHalf, 50);
    EXPECT_EQ(litInBox(*label), firstHalf);

    // Setting the label's opacity sets every letter's.
    label->setOpacity(200);
    EXPECT_EQ(first->getOpacity(), 200);
    EXPECT_EQ(second->getOpacity(), 200);
}

TEST_F(LabelRenderTest, WrappingAndAlignmentPlaceTheLines) {
    Label* one = addLabel("one two three four", 20.0f);
    const float lineHeight = one->getContentSize().height;
    Label* wrapped =
        Label::createWithTTF("one two three four", kFont, 20.0f, Size(100.0f, 0.0f), TextHAlignment::Center);
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, 100.0f);
    EXPECT_GT(wrapped->getContentSize().height, 1.5f * lineHeight);

    Label* right = Label::createWithTTF("ab\nabcdef", kFont, 20.0f, Size::ZERO, TextHAlignment::Right);
    Label* left = Label::createWithTTF("ab\nabcdef", kFont, 20.0f, Size::ZERO, TextHAlignment::Left);
    // "b" ends the short line: at the right edge when right-aligned, near the left when left-aligned.
    EXPECT_GT(right->getLetter(1)->getPositionX(), left->getLetter(1)->getPositionX() + 20.0f);
    EXPECT_FLOAT_EQ(right->getLetter(3)->getPositionX(), left->getLetter(3)->getPositionX());

    Label* tabbed = Label::createWithTTF("a\tb", kFont, 20.0f);
    Label* spaced = Label::createWithTTF("a b", kFont, 20.0f);
    EXPECT_GT(tabbed->getContentSize().width, spaced->getContentSize().width);
}

TEST_F(LabelRenderTest, ABitmapFontLabelDrawsItsGlyphsAtTheRequestedSize) {
    writeBitmapFont();
    Label* label = Label::createWithBMFont("Glyphs.fnt", "AB A");
    ASSERT_NE(label, nullptr);
    // Three glyphs and a space: 12 + 12 + 6 + 12 wide, one 20-high line.
    EXPECT_EQ(label->getContentSize(), Size(42.0f, 20.0f));
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(Vec2(100.0f, 100.0f));
    scene().addChild(label);
    drawFrame();
    // "A" covers x 101..110 and y 104..115 from the top of the line, so y 104..115 on screen.
    EXPECT_TRUE(near(screenAt(105, 110), {255, 0, 0, 255}));
    EXPECT_TRUE(near(screenAt(117, 110), {0, 255, 0, 255}));
    EXPECT_TRUE(near(screenAt(135, 110), {255, 0, 0, 255}));
    EXPECT_EQ(countLit(100, 100, 42, 20), 3 * 10 * 12);

    label->setBMFontSize(40.0f);
    EXPECT_EQ(label->getContentSize(), Size(84.0f, 40.0f));
    drawFrame();
    EXPECT_EQ(countLit(100, 100, 84, 40), 3 * 20 * 24);

    label->setTextColor(Color4B(0, 0, 0, 255));
    drawFrame();
    EXPECT_EQ(countLit(100, 100, 84, 40), 0);
}

TEST_F(LabelRenderTest, BitmapLabelsAlignWrapAndSkipUnknownCharacters) {
    writeBitmapFont();
    Label* centred = Label::createWithBMFont("Glyphs.fnt", "A\nABA", TextHAlignment::Center);
    EXPECT_EQ(centred->getContentSize(), Size(36.0f, 40.0f));
    // The lone "A" of the first line sits in the middle, above the "B".
    EXPECT_FLOAT_EQ(centred->getLetter(0)->getPositionX(), centred->getLetter(3)->getPositionX());

    Label* wrapped = Label::createWithBMFont("Glyphs.fnt", "AB AB", TextHAlignment::Left, 30.0f);
    EXPECT_EQ(wrapped->getContentSize().height, 40.0f);

    Label* unknown = Label::createWithBMFont("Glyphs.fnt", "AzB");
    EXPECT_EQ(unknown->getLetter(1), nullptr);
    EXPECT_NE(unknown->getLetter(2), nullptr);
}

TEST_F(LabelRenderTest, ALabelWiderThanTheLargestTextureStillDrawsAllAlongIt) {
    std::string text;
    for (int i = 0; i < 400; ++i) {
        text += "Pony ";
    }
    Label* label = addLabel(text);
    const int largest = Texture2D::getMaxSizePx();
    ASSERT_GT(label->getContentSize().width, 2.0f * static_cast<float>(largest)) << "the case needs several pieces";
    label->setAnchorPoint(Vec2(0.0f, 0.5f));
    // Where one piece meets the next, the start, and the end of the text, each at the middle of the screen.
    const float points[] = {0.0f, static_cast<float>(largest), 2.0f * static_cast<float>(largest),
                            label->getContentSize().width};
    for (float point : points) {
        SCOPED_TRACE(point);
        label->setPositionX(512.0f - point);
        drawFrame();
        const int left = countLit(412, 334, 100, 100);
        const int right = countLit(512, 334, 100, 100);
        EXPECT_EQ(left > 100, point > 0.0f);
        EXPECT_EQ(right > 100, point < label->getContentSize().width);
    }
}

TEST_F(LabelRenderTest, AMissingFontGivesAnEmptyLabelAndOneLogLine) {
    std::vector<std::string> lines;
    setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    Label* ttf = Label::createWithTTF("text", "No_Such_Font.ttf", 30.0f);
    ttf->setString("more text");
    Label* bitmap = Label::createWithBMFont("No_Such_Font.fnt", "text");
    setLogSink({});
    ASSERT_NE(ttf, nullptr);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(ttf->getContentSize(), Size::ZERO);
    EXPECT_EQ(bitmap->getContentSize(), Size::ZERO);
    EXPECT_EQ(ttf->getLetter(0), nullptr);
    EXPECT_EQ(lines.size(), 2u);
}

// Lines whose numbers once became out-of-range conversions or a page table of billions of entries: each is skipped
// with a log line naming the file and the line, and the rest of the font still works.
TEST_F(LabelRenderTest, BitmapFontLinesOutOfRangeAreSkippedWithALogLine) {
    writeBitmapFont();
    const std::string head =
        "info size=20\ncommon lineHeight=20\npage id=0 file=\"Glyphs.png\"\n"
        "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=4 xadvance=12\n";
    struct Case {
        const char* line;
        const char* logged;
    };
    const Case cases[] = {
        {"char id=-1 x=0 y=0 width=4 height=4", "odd.fnt line 5: a char needs an id 0..0x10FFFF"},
        {"char id=66 x=0 y=0 width=4 height=4 page=99999999999", "odd.fnt line 5: a char needs an id"},
        {"char id=66 x=inf y=0 width=4 height=4", "odd.fnt line 5: a char needs an id"},
        {"kerning first=-5 second=65 amount=-2", "odd.fnt line 5: a kerning needs two ids"},
        {"page id=inf file=\"Glyphs.png\"", "odd.fnt line 5: a page needs id 0..255"},
        {"page id=4000000000 file=\"Glyphs.png\"", "odd.fnt line 5: a page needs id 0..255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> lines;
        setLogSink([&lines](const std::string& line) { lines.push_back(line); });
        const auto font = BitmapFont::parse(head + c.line + "\n", "odd.fnt");
        setLogSink({});
        ASSERT_NE(font, nullptr);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        EXPECT_NE(font->findGlyph(U'A'), nullptr);
        EXPECT_EQ(font->findGlyph(U'B'), nullptr);
        EXPECT_EQ(font->getKerning(char32_t(-5), U'A'), 0.0f);
        EXPECT_NE(font->getPage(0), nullptr);
        EXPECT_EQ(font->getPage(1), nullptr);
    }
}

}  // namespace
}  // namespace eng::test
