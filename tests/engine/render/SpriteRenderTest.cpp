/*
 * Draws sprites into the headless window and compares single pixels, lit areas and draw-call
 * counts with worked-out values. Quadrant images carry four colours, so a turn or a mirroring
 * shows as colours changing places, while solid images tell which sprite lies on top. The usual
 * path is to write any files, create the sprite, add it to the fixture's scene, call drawFrame()
 * and read the screen; later changes to a sprite show only after another drawFrame(). Coordinates
 * are design points with y upwards, which match pixels as long as a test leaves the frame size
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

class SpriteRenderTest : public RenderFixture {
protected:
    // The position is that of the sprite's centre, so the image reaches 20 points to each side of
    // it.
    Sprite* addQuadrantSprite(const Vec2& position) {
        Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithImage(quadrantImage(40, 40)));
        sprite->setPosition(position);
        scene().addChild(sprite);
        return sprite;
    }

    // A new texture is made on each call, so two sprites from this helper do not share one even
    // when their colours are equal.
    Sprite* addSolidSprite(const Pixel& color, const Vec2& position, int z = 0) {
        Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithImage(solidImage(40, 40, color)));
        sprite->setPosition(position);
        scene().addChild(sprite, z);
        return sprite;
    }
};

// Where each quadrant of the 40 x 40 image centred on (200, 300) shows, 10 points from the centre on each axis.
struct PlacementCase {
    // Printed through SCOPED_TRACE, so a failed check tells which case it belongs to.
    const char* name;
    // In degrees, with positive values turning clockwise on the screen.
    float rotation;
    float scaleX;
    float scaleY;
    // Mirrors the picture through setFlippedX(); the expected colours equal those of a scaleX of
    // -1.
    bool flipX;
    // The four colours are named by where they show on the screen after the transform, not by
    // where they lie in the image.
    Pixel topLeft;
    Pixel topRight;
    Pixel bottomLeft;
    Pixel bottomRight;
};

TEST_F(SpriteRenderTest, LandsOnThePixelsItsPositionRotationAndScaleGive) {
    // In the quarter turn, for example, the image's bottom-left blue moves to the top left, its
    // top-left red to the top right, its bottom-right white to the bottom left and its top-right
    // green to the bottom right.
    const PlacementCase cases[] = {
        {"upright", 0.0f, 1.0f, 1.0f, false, kRed, kGreen, kBlue, kWhite},
        {"quarter turn clockwise", 90.0f, 1.0f, 1.0f, false, kBlue, kRed, kWhite, kGreen},
        {"mirrored across", 0.0f, -1.0f, 1.0f, false, kGreen, kRed, kWhite, kBlue},
        {"mirrored up", 0.0f, 1.0f, -1.0f, false, kBlue, kWhite, kRed, kGreen},
        {"flipped across", 0.0f, 1.0f, 1.0f, true, kGreen, kRed, kWhite, kBlue},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The sprite of the previous case would otherwise stay in the scene and could show through
        // at the points being checked.
        scene().removeAllChildren();
        // The sprite spans x = 180 to 220 and y = 280 to 320, so the points at 178, 222 and 322
        // lie just outside it.
        Sprite* sprite = addQuadrantSprite(Vec2(200.0f, 300.0f));
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setFlippedX(c.flipX);
        drawFrame();
        EXPECT_TRUE(near(screenAt(190, 310), c.topLeft));
        EXPECT_TRUE(near(screenAt(210, 310), c.topRight));
        EXPECT_TRUE(near(screenAt(190, 290), c.bottomLeft));
        EXPECT_TRUE(near(screenAt(210, 290), c.bottomRight));
        // Nothing outside its 40 x 40 points.
        EXPECT_TRUE(near(screenAt(178, 300), kBlack));
        EXPECT_TRUE(near(screenAt(222, 300), kBlack));
        EXPECT_TRUE(near(screenAt(200, 322), kBlack));
    }
}

TEST_F(SpriteRenderTest, DesignSpaceIsStretchedOntoTheFrameOnEachAxis) {
    // This is the centre of the 1024 x 768 design space, so it stays the centre of the frame
    // whatever the two scales are.
    addSolidSprite(kRed, Vec2(512.0f, 384.0f));
    Director::getInstance()->setFrameSize(Size(512.0f, 256.0f));
    drawFrame();
    // Half as wide and a third as high: the 40 x 40 sprite covers 20 x 13 pixels around (256, 128).
    EXPECT_TRUE(near(screenAt(256, 128), kRed));
    // The sprite now covers x = 246 to 266 and about y = 121.3 to 134.7. That puts 247 just
    // inside, and 244 and 136 just outside.
    EXPECT_TRUE(near(screenAt(246 + 1, 128), kRed));
    EXPECT_TRUE(near(screenAt(244, 128), kBlack));
    EXPECT_TRUE(near(screenAt(256, 136), kBlack));
    // The upper and lower edges fall within pixel rows, so the count can differ by a row. A row is
    // 20 pixels, which the margin of 25 allows.
    EXPECT_NEAR(countLit(0, 0, 512, 256), 20 * 13, 25);
}

TEST_F(SpriteRenderTest, EqualZDrawsInOrderOfArrivalAndNegativeZBehindTheParent) {
    // Both sprites lie on the same spot with z 0, so the pixel there tells which one was drawn
    // last.
    Sprite* red = addSolidSprite(kRed, Vec2(100.0f, 100.0f));
    addSolidSprite(kGreen, Vec2(100.0f, 100.0f));
    drawFrame();
    EXPECT_TRUE(near(screenAt(100, 100), kGreen));

    // Re-ordering counts as a new arrival.
    scene().reorderChild(red, 0);
    drawFrame();
    EXPECT_TRUE(near(screenAt(100, 100), kRed));

    // A child with negative z hides behind its parent, one with z 0 or more covers it.
    Sprite* parent = addSolidSprite(kBlue, Vec2(300.0f, 300.0f));
    Sprite* behind = Sprite::createWithTexture(Texture2D::createWithImage(solidImage(40, 40, kWhite)));
    // A child's position counts from its parent's bottom-left corner, so (20, 20) centres it on
    // the 40 x 40 parent and it covers the parent completely.
    behind->setPosition(Vec2(20.0f, 20.0f));
    parent->addChild(behind, -1);
    drawFrame();
    EXPECT_TRUE(near(screenAt(300, 300), kBlue));
    parent->reorderChild(behind, 0);
    drawFrame();
    EXPECT_TRUE(near(screenAt(300, 300), kWhite));

    // A higher global z order draws later whatever the tree says.
    red->setGlobalZOrder(1.0f);
    // The local z of -5 alone would put red below green again, so red on top shows that the global
    // order is compared first.
    scene().reorderChild(red, -5);
    drawFrame();
    EXPECT_TRUE(near(screenAt(100, 100), kRed));
}

TEST_F(SpriteRenderTest, OpacityAndColourTintTheImage) {
    Sprite* sprite = addSolidSprite(kWhite, Vec2(100.0f, 100.0f));
    // The tint multiplies the texels, and white ones turn into exactly the tint colour.
    sprite->setColor(Color3B(255, 128, 0));
    drawFrame();
    EXPECT_TRUE(near(screenAt(100, 100), {255, 128, 0, 255}));

    sprite->setOpacity(128);
    drawFrame();
    // Over the black screen, half the tint shows.
    const Pixel half = screenAt(100, 100);
    // 255 * 128 / 255 is 128 and 128 * 128 / 255 is about 64. The pixel's own alpha is passed as
    // the expected one, so only the colour channels are really compared.
    EXPECT_TRUE(near(half, {128, 64, 0, half[3]}));

    sprite->setOpacity(0);
    drawFrame();
    EXPECT_TRUE(near(screenAt(100, 100), kBlack));
}

TEST_F(SpriteRenderTest, AMissingImageShowsTheCheckerAndIsLoggedOnce) {
    std::vector<std::string> lines;
    // The sink refers to the local vector and is removed before the first ASSERT, which could
    // return from the test while the sink was still set.
    setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    Sprite* sprite = Sprite::create("No_Such_Image.png");
    Sprite::create("No_Such_Image.png");
    setLogSink({});

    ASSERT_NE(sprite, nullptr);
    // Two sprites asked for the same missing file, and only the first request may log it.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No_Such_Image.png"), std::string::npos);
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), Size(64.0f, 64.0f));

    // Anchored at its bottom-left corner, the 64 x 64 sprite spans 100 to 164 on both axes. The
    // points checked at x = 104 and x = 112 are 4 and 12 in from the left, so with 8-point cells
    // they fall into the first and second cell of the top row.
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(Vec2(100.0f, 100.0f));
    scene().addChild(sprite);
    drawFrame();
    // Neighbouring 8 x 8 cells: magenta and white.
    EXPECT_TRUE(near(screenAt(104, 160), {255, 0, 255, 255}));
    EXPECT_TRUE(near(screenAt(112, 160), kWhite));
}

TEST_F(SpriteRenderTest, AnImageFileIsSharedAndSetTextureKeepsScaleButTakesTheWholeImage) {
    writePng("Small.png", solidImage(20, 10, kRed));
    writePng("Large.png", solidImage(60, 30, kGreen));
    Sprite* sprite = Sprite::create("Small.png");
    // Asking the cache for the same file has to return the very texture the sprite uses, which is
    // why pointers are compared.
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->addImage("Small.png"));
    // A partial rectangle and a scale are set first, so the checks after setTexture() can tell
    // what is kept and what is replaced.
    sprite->setTextureRect(Rect(0.0f, 0.0f, 5.0f, 5.0f));
    sprite->setScale(2.0f);

    sprite->setTexture("Large.png");
    EXPECT_EQ(sprite->getScale(), 2.0f);
    EXPECT_EQ(sprite->getContentSize(), Size(60.0f, 30.0f));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0.0f, 0.0f, 60.0f, 30.0f));

    sprite->setPosition(Vec2(200.0f, 200.0f));
    scene().addChild(sprite);
    drawFrame();
    // At scale 2 the 60-wide image covers 120 points, from x = 140 to 260. So 142 is inside and
    // 138 outside; at scale 1 the image would begin at 170 and 142 would be black.
    EXPECT_TRUE(near(screenAt(200 - 58, 200), kGreen));
    EXPECT_TRUE(near(screenAt(200 - 62, 200), kBlack));
}

TEST_F(SpriteRenderTest, AtlasFramesShowTheirRectangleUprightRotatedOrTrimmed) {
    // The page holds the quadrant image twice: as is at (0, 0), and turned 90 degrees clockwise at (40, 0).
    Image page(80, 40);
    const Image upright = quadrantImage(40, 40);
    page.drawOver(upright, 0, 0);
    // The upright copy's top-left pixel (0, 0) goes to (79, 0) on the page, the top right of the
    // second half, and its bottom-left pixel (0, 39) goes to (40, 0).
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Turning clockwise takes the source pixel (x, y) to (39 - y, x).
            std::copy_n(upright.pixelAt(x, y), 4, page.pixelAt(40 + 39 - y, x));
        }
    }
    writePng("Atlas.png", page);
    // Trimmed.png keeps a 20 x 20 piece of a 40 x 40 original, and its offset {-10,10} places the
    // piece's centre 10 left of and 10 above the original's centre. Broken.png has a rectangle
    // without a size, and the width of Endless.png, 1e39, is beyond the largest float of about
    // 3.4e38. Those two must not become frames, while the others in the same file still load.
    writeFile("Atlas.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>Upright.png</key><dict>
      <key>frame</key><string>{{0,0},{40,40}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{40,40}</string>
      <key>sourceColorRect</key><string>{{0,0},{40,40}}</string></dict>
    <key>Turned.png</key><dict>
      <key>frame</key><string>{{40,0},{40,40}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/><key>sourceSize</key><string>{40,40}</string>
      <key>sourceColorRect</key><string>{{0,0},{40,40}}</string></dict>
    <key>Trimmed.png</key><dict>
      <key>frame</key><string>{{0,0},{20,20}}</string><key>offset</key><string>{-10,10}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{40,40}</string>
      <key>sourceColorRect</key><string>{{0,0},{20,20}}</string></dict>
    <key>Broken.png</key><dict><key>frame</key><string>{{0,0}}</string></dict>
    <key>Endless.png</key><dict><key>frame</key><string>{{0,0},{1e39,16}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>Atlas.png</string><key>size</key><string>{80,40}</string></dict>
</dict></plist>)");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Atlas.plist");
    EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("Broken.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("Endless.png"), nullptr);

    const struct {
        const char* frame;
        float x;
    } shown[] = {{"Upright.png", 100.0f}, {"Turned.png", 200.0f}};
    for (const auto& entry : shown) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(entry.frame);
        sprite->setPosition(Vec2(entry.x, 100.0f));
        scene().addChild(sprite);
    }
    // A frame name stands in for the single image of the same name.
    Sprite* trimmed = Sprite::create("Trimmed.png");
    trimmed->setPosition(Vec2(300.0f, 100.0f));
    scene().addChild(trimmed);
    // The size is that of the untrimmed original, not of the 20 x 20 piece, so a trimmed frame is
    // positioned just like the whole image.
    EXPECT_EQ(trimmed->getContentSize(), Size(40.0f, 40.0f));
    drawFrame();

    // The turned frame has to be turned back when it is drawn, so the same four colours are
    // expected from both sprites.
    for (int x : {100, 200}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(near(screenAt(x - 10, 110), kRed));
        EXPECT_TRUE(near(screenAt(x + 10, 110), kGreen));
        EXPECT_TRUE(near(screenAt(x - 10, 90), kBlue));
        EXPECT_TRUE(near(screenAt(x + 10, 90), kWhite));
    }
    // The trimmed 20 x 20 piece (the red quadrant) sits in the top-left quarter of its 40 x 40 box.
    EXPECT_TRUE(near(screenAt(290, 110), kRed));
    // This point and the next lie inside the 40 x 40 box but in the part that was trimmed away,
    // where nothing is drawn.
    EXPECT_TRUE(near(screenAt(310, 110), kBlack));
    EXPECT_TRUE(near(screenAt(290, 90), kBlack));
}

// A format 3 sheet: a 20 x 40 quadrant picture upright at (0, 0) and turned 90 degrees clockwise (40 x 20, its
// width running down the page) at (40, 0); its red quarter is also a trimmed frame of a 20 x 40 original.
std::string formatThreeSheet(int format) {
    // The textureRect of Tall.png gives its upright size of 20 x 40, and textureRotated tells that
    // it fills 40 x 20 pixels of the page. The format number is a parameter so that the same
    // frames can be written once with a number the reader refuses and once with 3.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>Tall.png</key><dict>
      <key>aliases</key><array><string>Tall_Too.png</string></array>
      <key>spriteOffset</key><string>{0,0}</string><key>spriteSize</key><string>{20,40}</string>
      <key>spriteSourceSize</key><string>{20,40}</string><key>textureRect</key><string>{{40,0},{20,40}}</string>
      <key>textureRotated</key><true/></dict>
    <key>Trimmed.png</key><dict>
      <key>aliases</key><array/>
      <key>spriteOffset</key><string>{-5,10}</string><key>spriteSize</key><string>{10,20}</string>
      <key>spriteSourceSize</key><string>{20,40}</string><key>textureRect</key><string>{{0,0},{10,20}}</string>
      <key>textureRotated</key><false/></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>)" +
           std::to_string(format) + R"(</integer>
    <key>textureFileName</key><string>Sheet.png</string><key>size</key><string>{80,40}</string></dict>
</dict></plist>)";
}

TEST_F(SpriteRenderTest, FormatThreeSheetsLoadTurnedTrimmedAndAliasedFrames) {
    Image page(80, 40);
    const Image upright = quadrantImage(20, 40);
    page.drawOver(upright, 0, 0);
    // The turn is the same as for a square image, but here 20 columns become 20 rows: (0, 0) goes
    // to (79, 0) and (19, 39) to (40, 19), so the copy fills columns 40 to 79 of rows 0 to 19.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 20; ++x) {
            std::copy_n(upright.pixelAt(x, y), 4, page.pixelAt(40 + 39 - y, x));
        }
    }
    writePng("Sheet.png", page);

    // A format the reader does not know adds nothing and leaves the file free to load once it is fixed.
    writeFile("Sheet.plist", formatThreeSheet(7));
    std::vector<std::string> lines;
    setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Sheet.plist");
    setLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Sheet.plist has metadata format 7"), std::string::npos) << lines[0];
    // The second addSpriteFramesWithFile() call uses the same file name, so a refused file must
    // not be remembered as loaded.
    EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Sheet.plist"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("Tall.png"), nullptr);

    // Opening the stream for output truncates the file, so this text fully replaces the refused
    // one.
    writeFile("Sheet.plist", formatThreeSheet(3));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Sheet.plist");
    EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Sheet.plist"));
    // An alias has to lead to the same frame object, not to an equal copy. Two nulls would also
    // compare equal, but the quadrants drawn from both names further down rule that out.
    EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("Tall_Too.png"),
              SpriteFrameCache::getInstance()->findSpriteFrame("Tall.png"));

    const struct {
        const char* frame;
        float x;
    } shown[] = {{"Tall.png", 100.0f}, {"Tall_Too.png", 200.0f}, {"Trimmed.png", 300.0f}};
    for (const auto& entry : shown) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(entry.frame);
        ASSERT_NE(sprite, nullptr) << entry.frame;
        // All three frames report the 20 x 40 original: the turned one does not swap its sides,
        // and the trimmed one does not shrink to 10 x 20.
        EXPECT_EQ(sprite->getContentSize(), Size(20.0f, 40.0f)) << entry.frame;
        sprite->setPosition(Vec2(entry.x, 100.0f));
        scene().addChild(sprite);
    }
    drawFrame();
    for (int x : {100, 200}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(near(screenAt(x - 5, 110), kRed));
        EXPECT_TRUE(near(screenAt(x + 5, 110), kGreen));
        EXPECT_TRUE(near(screenAt(x - 5, 90), kBlue));
        EXPECT_TRUE(near(screenAt(x + 5, 90), kWhite));
        // The upright picture reaches only 10 points to each side and 20 up and down. Left lying
        // on its side, it would reach 20 to each side and light this point.
        EXPECT_TRUE(near(screenAt(x - 12, 100), kBlack));
        EXPECT_TRUE(near(screenAt(x, 122), kBlack));
    }
    // The trimmed 10 x 20 red piece sits in the top-left quarter of its 20 x 40 box.
    EXPECT_TRUE(near(screenAt(295, 110), kRed));
    // The offset {-5,10} moves the piece's centre from (300, 100) to (295, 110), so it covers x =
    // 290 to 300 and y = 100 to 120. This point is to the right of it and the next one below it.
    EXPECT_TRUE(near(screenAt(305, 110), kBlack));
    EXPECT_TRUE(near(screenAt(295, 90), kBlack));
}

TEST_F(SpriteRenderTest, SpritesSharingAPageProgramAndBlendDrawInOneCall) {
    Texture2D* page = Texture2D::createWithImage(quadrantImage(64, 64));
    // The sprites differ in texture rectangle, position, tint and opacity, and none of these may
    // split the batch. The rectangle alternates between the left and right 32 x 32 cell in the top
    // half of the page.
    for (int i = 0; i < 2000; ++i) {
        Sprite* sprite = Sprite::createWithTexture(page, Rect(static_cast<float>(i % 2) * 32.0f, 0.0f, 32.0f, 32.0f));
        // This makes 40 columns and 50 rows. The last sprite, i = 1999, is centred on (975, 735),
        // still within the 1024 x 768 screen.
        sprite->setPosition(Vec2(static_cast<float>(i % 40) * 25.0f, static_cast<float>(i / 40) * 15.0f));
        sprite->setColor(Color3B(static_cast<uint8_t>(i % 256), 200, 100));
        // The opacity runs from 100 to 249, so it fits a byte and no sprite is fully transparent.
        sprite->setOpacity(static_cast<uint8_t>(100 + i % 150));
        scene().addChild(sprite);
    }
    drawFrame();
    EXPECT_EQ(Renderer::getInstance()->getDrawCallsLastFrame(), 1u);

    // A different blend in the middle splits the run in three.
    static_cast<Sprite*>(scene().getChildren()[1000])->setBlendFunc(BlendFunc::ADDITIVE);
    drawFrame();
    // Children 0 to 999 draw first, number 1000 alone, and 1001 to 1999 last. The two outer runs
    // cannot be joined without changing the order in which sprites cover each other.
    EXPECT_EQ(Renderer::getInstance()->getDrawCallsLastFrame(), 3u);
}

}  // namespace
}  // namespace eng::test
