// The pixel-exact hit tests on a real GL target: points on drawn, transparent and red-less pixels, rotated, scaled
// and squeezed sprites, the sprite-against-skeleton test with its box pre-check and alpha threshold, and the nodes
// left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/PixelCollision.h"
#include "tests/support/Harness.h"

namespace {

using Rgba = std::array<uint8_t, 4>;

// kOpaque has red and full alpha. kGreen is just as opaque but has no red, which separates
// "something is drawn here" from "red is drawn here", and the point test looks for the second.
constexpr Rgba kOpaque{200, 120, 80, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kClear{0, 0, 0, 0};

eng::Image filled(int width, int height, const Rgba& colour) {
    eng::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::copy(colour.begin(), colour.end(), image.pixelAt(x, y));
        }
    }
    return image;
}

eng::Sprite* spriteOf(const eng::Image& image) {
    eng::Texture2D* texture = eng::Texture2D::createWithImage(image);
    // Without smoothing, a sample near the border of two regions keeps the colour of one of them
    // instead of a blend, so the expected answers also hold for scaled sprites.
    texture->setAliasTexParameters();
    return eng::Sprite::createWithTexture(texture);
}

// 100 x 100: the left half opaque, the upper right quarter transparent, the lower right quarter pure green.
eng::Sprite* threeRegionSprite() {
    eng::Image image = filled(100, 100, kOpaque);
    for (int y = 0; y < 100; ++y) {
        for (int x = 50; x < 100; ++x) {
            // Image rows run from the top down.
            const Rgba& colour = y < 50 ? kClear : kGreen;
            std::copy(colour.begin(), colour.end(), image.pixelAt(x, y));
        }
    }
    return spriteOf(image);
}

struct PointCase {
    const char* what;
    eng::Vec2 offset;  // from the sprite's position, in its parent's space
    bool hit;
};

class PixelCollisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        h.run(scene);
    }
    // The collision object is a singleton and would outlast the test. It is dropped here because
    // TearDown runs before the fixture's members, the harness among them, are destroyed.
    void TearDown() override { PixelCollision::destroyInstance(); }

    // A layer squeezed as every scene of the game is: x scale 0.8 about the top centre.
    void squeeze() {
        // With the anchor at half the width, x 512 stays where it is and other points move towards
        // it: x 900 is shown at 512 + 0.8 * 388 = 822.4. Heights do not change.
        layer->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        layer->setScaleX(0.8f);
    }

    bool hit(eng::Sprite* sprite, eng::Vec2 point) {
        return PixelCollision::getInstance()->collidesWithPoint(sprite, point);
    }

    // A skeleton of one 64 x 64 opaque square centred on its root bone.
    eng::SkeletonAnimation* squareSkeleton() {
        // The page image, the atlas and the skeleton are written as real files, so the test goes
        // through the normal loader. The image fills its whole page and there are no animations,
        // so the square keeps its setup pose: at (500, 300) it covers 468 to 532 by 268 to 332.
        const std::string folder = h.getWritablePath();
        eng::ImageCodec::writePng(filled(64, 64, {60, 90, 200, 255}), folder + "square_page.png");
        std::ofstream(folder + "square.atlas") << "\nsquare_page.png\nsize: 64,64\nformat: RGBA8888\n"
                                                  "filter: Nearest,Nearest\nrepeat: none\n"
                                                  "square\n  rotate: false\n  xy: 0, 0\n  size: 64, 64\n"
                                                  "  orig: 64, 64\n  offset: 0, 0\n  index: -1\n";
        std::ofstream(folder + "square.json")
            << R"({"skeleton":{"spine":"3.8.99","width":64,"height":64},"bones":[{"name":"root"}],)"
               R"("slots":[{"name":"body","bone":"root","attachment":"square"}],)"
               R"("skins":[{"name":"default","attachments":{"body":{"square":{"width":64,"height":64}}}}],)"
               R"("animations":{}})";
        eng::SkeletonAnimation* skeleton =
            eng::SkeletonAnimation::create(folder + "square.json", folder + "square.atlas", 1.0f);
        // Reports a failed load here, where the cause is clear, and not as a strange collision
        // result later.
        EXPECT_NE(skeleton->getSkeletonData(), nullptr);
        return skeleton;
    }

    void expectPoints(eng::Sprite* sprite, const std::vector<PointCase>& cases) {
        // Misses follow hits and the other way round, so a pixel left over from the last test would show.
        for (int round = 0; round < 2; ++round) {
            for (const PointCase& c : cases) {
                // The offset is added to the sprite's position, so the point is in the space of
                // the sprite's parent, and the collision code has to convert it to the screen.
                EXPECT_EQ(hit(sprite, sprite->getPosition() + c.offset), c.hit) << c.what;
            }
        }
    }

    // A running total: a test reads it before and after a call, and a difference means that
    // something was drawn.
    unsigned long drawCalls() const { return eng::Renderer::getInstance()->getDrawCallsTotal(); }

    eng::test::Harness h;
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
};

TEST_F(PixelCollisionTest, PointHitsOnlyDrawnPixelsWithRed) {
    eng::Sprite* sprite = threeRegionSprite();
    sprite->setPosition(300, 300);
    layer->addChild(sprite);
    // The sprite reaches 50 points to each side of its centre, so an offset of 80 is outside it.
    // The green quarter is fully opaque and still a miss, because it has no red.
    expectPoints(sprite, {{"opaque left half", {-25, 0}, true},
                          {"transparent corner", {25, 25}, false},
                          {"drawn pixel with no red", {25, -25}, false},
                          {"opaque, near the bottom edge", {-45, -45}, true},
                          {"beside the sprite", {80, 0}, false}});
}

TEST_F(PixelCollisionTest, PointOffTheScreenMissesEvenAfterAHit) {
    eng::Sprite* sprite = threeRegionSprite();
    // Centred at x 30 with a half width of 50, the sprite covers -20 to 80. The point at x -10 is
    // thus on its opaque half and misses only because it is off the screen.
    sprite->setPosition(30, 300);
    layer->addChild(sprite);
    EXPECT_TRUE(hit(sprite, {10, 300}));
    // Part of the sprite hangs off the left edge; a point there cannot be read, and the last answer must not stay.
    EXPECT_FALSE(hit(sprite, {-10, 300}));
    EXPECT_FALSE(hit(sprite, {10, 5000}));
    EXPECT_TRUE(hit(sprite, {10, 300}));
}

TEST_F(PixelCollisionTest, PointOnRotatedAndScaledSprites) {
    eng::Sprite* turned = threeRegionSprite();
    turned->setPosition(300, 300);
    // A quarter turn clockwise: the opaque left half now faces up.
    turned->setRotation(90.0f);
    layer->addChild(turned);
    // A clockwise quarter turn moves a sprite point (x, y) to (y, -x). The offset (20, 25)
    // therefore comes from (-25, 20) in the opaque left half, and (10, -25) comes from (25, 10) in
    // the transparent quarter.
    expectPoints(turned, {{"opaque half, above", {20, 25}, true},
                          {"transparent quarter", {10, -25}, false},
                          {"green quarter", {-10, -25}, false}});

    eng::Sprite* stretched = threeRegionSprite();
    stretched->setPosition(700, 300);
    stretched->setScale(2.0f, 0.5f);
    layer->addChild(stretched);
    // Dividing an offset by the scale gives the point in the unscaled sprite: (-80, 0) becomes
    // (-40, 0), which is inside, and (-40, 40) becomes (-40, 80), which is above the top edge at
    // 50.
    expectPoints(stretched, {{"opaque, only inside when stretched", {-80, 0}, true},
                             {"transparent quarter", {40, 10}, false},
                             {"green quarter", {40, -10}, false},
                             {"above the flattened sprite", {-40, 40}, false}});
}

TEST_F(PixelCollisionTest, PointInASqueezedLayerAndAWorldLayerInsideIt) {
    squeeze();
    eng::Sprite* sprite = threeRegionSprite();
    // Shown at x 512 + 0.8 * 488 = 902, far from where its parent-space numbers would put it.
    sprite->setPosition(1000, 300);
    layer->addChild(sprite);
    expectPoints(sprite, {{"opaque", {-25, 0}, true}, {"transparent", {25, 25}, false}, {"green", {25, -25}, false}});

    // The level map's arrangement: a dragged world layer in the squeezed layer.
    eng::Node* world = eng::Layer::create();
    world->setPosition(-700, -200);
    layer->addChild(world);
    eng::Sprite* house = threeRegionSprite();
    house->setPosition(1500, 500);
    world->addChild(house);
    // Both parents count here: x 1500 - 700 = 800 in the squeezed layer is shown at 512 + 0.8 *
    // 288 = 742.4, and y is 500 - 200 = 300. Using the house's own position would look far off the
    // screen.
    expectPoints(house, {{"opaque", {-25, 10}, true}, {"transparent", {25, 25}, false}, {"green", {25, -25}, false}});
}

TEST_F(PixelCollisionTest, HiddenSpritesAreNeverHit) {
    eng::Sprite* sprite = threeRegionSprite();
    sprite->setPosition(300, 300);
    layer->addChild(sprite);
    // The parent is hidden, not the sprite, whose own visible flag stays true. The test must take
    // the parents into account, and the same point must hit again once the layer is shown.
    layer->setVisible(false);
    EXPECT_FALSE(hit(sprite, {275, 300}));
    layer->setVisible(true);
    EXPECT_TRUE(hit(sprite, {275, 300}));
}

TEST_F(PixelCollisionTest, SkeletonTestChecksBoxesBeforeDrawing) {
    eng::SkeletonAnimation* pony = squareSkeleton();
    // Box 468..532 x 268..332; the region starts at (500, 293) and, sized by the box's far corner, reaches (1032, 625).
    pony->setPosition(500, 300);
    layer->addChild(pony);
    eng::Sprite* obstacle = spriteOf(filled(20, 20, kOpaque));
    layer->addChild(obstacle);
    h.frames(1);
    PixelCollision* test = PixelCollision::getInstance();

    struct Case {
        const char* what;
        eng::Vec2 at;
        bool pixelPerfect;
        bool collides;
        bool draws;
    };
    // The obstacle reaches 10 points to each side. At x 480 it ends at 490, before the region's
    // left edge at 500; at y 280 it ends at 290, below the region's bottom at 293. At x 545 it
    // covers 535 to 555, which is inside the region but past the square's last pixel at 532, so
    // the boxes meet and only drawing can tell that the pixels do not.
    const std::vector<Case> cases = {
        {"over the front and top", {520, 310}, true, true, true},
        {"wholly behind the middle", {480, 310}, true, false, false},
        {"wholly below the hoof line", {520, 280}, true, false, false},
        {"far apart", {800, 700}, true, false, false},
        {"in the region, right of the drawn pixels", {545, 310}, true, false, true},
        {"the same, boxes only", {545, 310}, false, true, false},
        {"apart, boxes only", {800, 700}, false, false, false},
    };
    for (const Case& c : cases) {
        obstacle->setPosition(c.at);
        const unsigned long before = drawCalls();
        EXPECT_EQ(test->collidesWithSkeleton(obstacle, pony, c.pixelPerfect), c.collides) << c.what;
        // Tells the two kinds of miss apart: one settled by the boxes alone must cost no draw
        // call, while one settled by pixels must have drawn.
        EXPECT_EQ(drawCalls() != before, c.draws) << c.what;
        // The test may move nodes while it draws, but they have to be back in place when it
        // returns.
        EXPECT_EQ(obstacle->getPosition(), c.at) << c.what;
    }
}

// The target is the size of the screen, but a test clears and draws only the pixels it reads back.
TEST_F(PixelCollisionTest, ATestClearsAndDrawsOnlyTheRectangleItReads) {
    eng::Sprite* sprite = threeRegionSprite();
    sprite->setPosition(300, 300);
    layer->addChild(sprite);
    eng::SkeletonAnimation* pony = squareSkeleton();
    pony->setPosition(500, 300);
    layer->addChild(pony);
    eng::Sprite* obstacle = spriteOf(filled(20, 20, kOpaque));
    obstacle->setPosition(520, 310);
    layer->addChild(obstacle);
    h.frames(1);
    PixelCollision* test = PixelCollision::getInstance();
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    renderer.setFillCounting(true);
    // Measures one test as the growth of two running totals. The pair carries the cleared and the
    // filled pixels, so the hit result goes out through the reference parameter.
    auto cleared = [&renderer](const std::function<bool()>& run, bool& answer) {
        const double before = renderer.getPixelsClearedTotal();
        const double filledBefore = renderer.getPixelsFilledTotal();
        answer = run();
        return std::pair{renderer.getPixelsClearedTotal() - before, renderer.getPixelsFilledTotal() - filledBefore};
    };

    bool answer = false;
    const auto [pointCleared, pointFilled] = cleared([&] { return hit(sprite, {275, 300}); }, answer);
    EXPECT_TRUE(answer);
    // A point test reads a single pixel, so one cleared pixel is exact; anything higher means that
    // more of the target is being cleared than is read.
    EXPECT_EQ(pointCleared, 1.0);
    EXPECT_LE(pointFilled, 1.0);
    EXPECT_EQ(test->getReader().getPixelCount(), 1u);

    const auto [overlapCleared, overlapFilled] =
        cleared([&] { return test->collidesWithSkeleton(obstacle, pony, true); }, answer);
    EXPECT_TRUE(answer);
    // The reader's count belongs to the latest test, so it is taken before another test is run.
    const auto read = static_cast<double>(test->getReader().getPixelCount());
    // The read rectangle of a 20 x 20 obstacle's box and the skeleton's region: a small part of the screen.
    EXPECT_GT(read, 0.0);
    // The obstacle covers 510 to 530 by 300 to 320, all inside the skeleton's region, so about 400
    // pixels are needed. The bound is a hundredth of the screen, 7864 pixels.
    EXPECT_LT(read, 1024.0 * 768.0 / 100.0);
    EXPECT_EQ(overlapCleared, read);
    // Two nodes are drawn, and each may fill the rectangle once at most.
    EXPECT_LE(overlapFilled, 2.0 * read);
}

TEST_F(PixelCollisionTest, SkeletonTestInASqueezedLayer) {
    squeeze();
    eng::SkeletonAnimation* pony = squareSkeleton();
    pony->setPosition(900, 300);
    layer->addChild(pony);
    eng::Sprite* obstacle = spriteOf(filled(20, 20, kOpaque));
    // In the layer the square spans 868 to 932 and the obstacle 905 to 925, so they overlap.
    obstacle->setPosition(915, 310);
    layer->addChild(obstacle);
    h.frames(1);
    EXPECT_TRUE(PixelCollision::getInstance()->collidesWithSkeleton(obstacle, pony, true));
    // The obstacle now starts at 935, and after squeezing the gap of 3 points is 2.4 pixels on the
    // screen. Mixing up layer and screen coordinates could easily close so small a gap.
    obstacle->setPosition(945, 310);  // past the square by 3 points
    EXPECT_FALSE(PixelCollision::getInstance()->collidesWithSkeleton(obstacle, pony, true));
}

TEST_F(PixelCollisionTest, OverlapNeedsAlphaAboveTheThreshold) {
    // Two faint sprites give an overlap with red and blue but too little alpha; two half-covering ones enough.
    struct Case {
        uint8_t alpha;
        bool collides;
    };
    // The limit applies to the alpha left where both sprites are drawn, not to the alpha of either
    // one: 70 alone is above the limit of 50, yet two sprites of 70 must not collide.
    for (const Case c : {Case{70, false}, Case{128, true}, Case{255, true}}) {
        eng::Sprite* a = spriteOf(filled(40, 40, {255, 255, 255, c.alpha}));
        eng::Sprite* b = spriteOf(filled(40, 40, {255, 255, 255, c.alpha}));
        a->setPosition(300, 300);
        // The sprites share a region of 20 x 30 points, so their boxes meet in all three cases and
        // alpha alone decides.
        b->setPosition(320, 310);
        layer->addChild(a);
        layer->addChild(b);
        EXPECT_EQ(PixelCollision::getInstance()->collidesWithSprite(a, b), c.collides) << int(c.alpha);
        // The pair leaves the layer before the next one is added at the same place.
        a->removeFromParent();
        b->removeFromParent();
    }
}

TEST_F(PixelCollisionTest, AFadedOutSpriteCoversNothing) {
    eng::SkeletonAnimation* pony = squareSkeleton();
    pony->setPosition(500, 300);
    layer->addChild(pony);
    eng::Sprite* obstacle = spriteOf(filled(20, 20, kOpaque));
    obstacle->setPosition(520, 310);
    layer->addChild(obstacle);
    h.frames(1);
    // The boxes still overlap at opacity 0, so the miss has to come from the pixels. Restoring the
    // opacity without moving anything brings the hit back, which shows that the position was not
    // the cause.
    obstacle->setOpacity(0);
    EXPECT_FALSE(PixelCollision::getInstance()->collidesWithSkeleton(obstacle, pony, true));
    obstacle->setOpacity(255);
    EXPECT_TRUE(PixelCollision::getInstance()->collidesWithSkeleton(obstacle, pony, true));
}

TEST_F(PixelCollisionTest, ProgramAndBlendAreRestoredAndTheNodesDrawAsBefore) {
    eng::SkeletonAnimation* pony = squareSkeleton();
    pony->setPosition(500, 300);
    pony->setBlendFunc(eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    layer->addChild(pony);
    eng::Sprite* obstacle = spriteOf(filled(20, 20, kOpaque));
    obstacle->setPosition(520, 310);
    // The obstacle gets a program state of its own, so the pointer check below would notice if a
    // shared or default state were put back in its place.
    eng::GLProgramState* own = eng::GLProgramState::create(
        eng::GLProgramCache::getInstance()->getGLProgram(eng::GLProgramCache::TEXTURED_COLOR));
    obstacle->setGLProgramState(own);
    obstacle->setBlendFunc(eng::BlendFunc::DISABLE);
    layer->addChild(obstacle);
    h.frames(1);
    eng::GLProgramState* ponyState = pony->getGLProgramState();

    // Restoring matters only if the nodes were really drawn for the test, so a miss here ends the
    // test at once.
    ASSERT_TRUE(PixelCollision::getInstance()->collidesWithSkeleton(obstacle, pony, true));
    EXPECT_EQ(obstacle->getGLProgramState(), own);
    EXPECT_EQ(obstacle->getBlendFunc(), eng::BlendFunc::DISABLE);
    EXPECT_EQ(pony->getGLProgramState(), ponyState);
    EXPECT_EQ(pony->getBlendFunc(), eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);

    h.frames(1);
    // The pixel at (525, 315) lies inside both nodes. The obstacle was added last and has blending
    // disabled, so its exact colours must show there; a tint left over from the collision drawing
    // would change them.
    const std::vector<uint8_t> shown = eng::Renderer::getInstance()->readScreenPixels(525, 315, 1, 1);
    // The screen's alpha is replaced by 255, so only red, green and blue are compared.
    EXPECT_EQ(Rgba({shown[0], shown[1], shown[2], 255}), kOpaque) << "the obstacle, in its own colours";
}

TEST(PixelCollisionRules, OverlapPixelNeedsRedBlueAndAlphaAboveFifty) {
    struct Case {
        const char* what;
        Rgba pixel;
        bool overlap;
    };
    // A pixel counts when it has red and blue together and an alpha above 50: 51 passes and 50
    // does not. Red or blue alone means that one of the two nodes is missing there.
    for (const Case& c : {Case{"both, opaque", {255, 0, 255, 255}, true}, Case{"alpha 51", {255, 0, 255, 51}, true},
                          Case{"alpha 50", {255, 0, 255, 50}, false}, Case{"red only", {255, 0, 0, 255}, false},
                          Case{"blue only", {0, 0, 255, 255}, false}, Case{"nothing", {0, 0, 0, 0}, false}}) {
        EXPECT_EQ(PixelCollision::hasOverlapPixel(c.pixel.data(), 1), c.overlap) << c.what;
    }
    // The first pixel has no blue and fails. The second passes with a red and blue of just 10,
    // since its alpha is 60. With a count of 1 the second is not looked at, and a count of 0 finds
    // nothing.
    const std::vector<uint8_t> second = {255, 0, 0, 255, 10, 0, 10, 60};
    EXPECT_TRUE(PixelCollision::hasOverlapPixel(second.data(), 2));
    EXPECT_FALSE(PixelCollision::hasOverlapPixel(second.data(), 1));
    EXPECT_FALSE(PixelCollision::hasOverlapPixel(second.data(), 0));
}

TEST(PixelCollisionRules, ReadRectangleHoldsTheIntersectionOfMeetingBoxes) {
    struct Case {
        const char* what;
        eng::Rect a;
        eng::Rect b;
    };
    // The boxes meet in every case, and the last one crosses without either holding a corner of
    // the other: the shared part is 8 to 12 by 4 to 6.
    for (const Case& c :
         {Case{"b up and right", {0, 0, 10, 10}, {5, 5, 10, 10}},
          Case{"b down and left", {5, 5, 10, 10}, {0, 0, 10, 10}}, Case{"a inside b", {4, 4, 2, 2}, {0, 0, 10, 10}},
          Case{"b inside a", {0, 0, 10, 10}, {4, 4, 2, 2}}, Case{"crossing", {0, 4, 20, 2}, {8, 0, 4, 20}}}) {
        const eng::Rect read = PixelCollision::getIntersection(c.a, c.b);
        const float minX = std::max(c.a.getMinX(), c.b.getMinX());
        const float maxX = std::min(c.a.getMaxX(), c.b.getMaxX());
        const float minY = std::max(c.a.getMinY(), c.b.getMinY());
        const float maxY = std::min(c.a.getMaxY(), c.b.getMaxY());
        // The rectangle may be larger than the true intersection but must not cut any of it off,
        // because pixels outside it are not read and a hit there would be lost.
        EXPECT_LE(read.getMinX(), minX) << c.what;
        EXPECT_GE(read.getMaxX(), maxX) << c.what;
        EXPECT_LE(read.getMinY(), minY) << c.what;
        EXPECT_GE(read.getMaxY(), maxY) << c.what;
    }
    // For boxes that overlap at a corner the result is also pinned exactly: 5 to 10 on both axes,
    // a 5 x 5 square.
    EXPECT_EQ(PixelCollision::getIntersection({0, 0, 10, 10}, {5, 5, 10, 10}), eng::Rect(5, 5, 5, 5));
}

}  // namespace
