/*
 * Checks rectangular clipping by counting lit pixels: a sprite much larger than the clip is drawn
 * through it, and the count must equal the clip's area. The cases cover one clip on the screen,
 * nested clips under a scaled parent, and a clip drawn into a render texture.
 */
#include <gtest/gtest.h>

#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

class ClippingRenderTest : public RenderFixture {
protected:
    // A white 300 x 300 sprite centred on the clip node's origin, far larger than any clip here.
    static Sprite* bigSprite() {
        return Sprite::createWithTexture(Texture2D::createWithImage(solidImage(300, 300, {255, 255, 255, 255})));
    }
};

TEST_F(ClippingRenderTest, AClippedChildLeavesNoPixelOutsideItsClip) {
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0.0f, 0.0f, 50.0f, 40.0f));
    clip->setPosition(Vec2(200.0f, 200.0f));
    clip->addChild(bigSprite());
    scene().addChild(clip);
    Sprite* after = Sprite::createWithTexture(Texture2D::createWithImage(solidImage(10, 10, {0, 255, 0, 255})));
    after->setPosition(Vec2(400.0f, 400.0f));
    scene().addChild(after);
    drawFrame();

    EXPECT_EQ(countLit(200, 200, 50, 40), 50 * 40);
    // Counting the whole screen finds leaks anywhere: 2000 clipped pixels plus 100 of the small
    // sprite, 2100 in all.
    EXPECT_EQ(countLit(0, 0, 1024, 768), 50 * 40 + 10 * 10);
    // What follows the clip is drawn unclipped.
    EXPECT_TRUE(near(screenAt(400, 400), {0, 255, 0, 255}));

    clip->setClippingEnabled(false);
    drawFrame();
    // Unclipped, the sprite spans 150 to each side of (200, 200), so 50 to 350 on both axes.
    EXPECT_EQ(countLit(50, 50, 300, 300), 300 * 300);
}

TEST_F(ClippingRenderTest, NestedClipsIntersectAndScaledParentsScaleTheClip) {
    ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(0.0f, 0.0f, 100.0f, 100.0f));
    outer->setPosition(Vec2(100.0f, 100.0f));
    ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(50.0f, 50.0f, 100.0f, 100.0f));
    // The sprite is centred on the outer node's origin, so on screen it spans x -100 to 500 and y
    // -50 to 250. It covers the whole intersection, and the clips alone decide what is lit.
    inner->addChild(bigSprite());
    outer->addChild(inner);
    Node* squeezed = Node::create();
    squeezed->setScale(2.0f, 1.0f);
    squeezed->addChild(outer);
    scene().addChild(squeezed);
    drawFrame();
    // Outer: x 200..400, y 100..200; inner: x 300..500, y 150..250; together x 300..400, y 150..200.
    EXPECT_EQ(countLit(0, 0, 1024, 768), 100 * 50);
    EXPECT_EQ(countLit(300, 150, 100, 50), 100 * 50);
}

TEST_F(ClippingRenderTest, ClipsWorkInsideARenderTexture) {
    RenderTexture* target = RenderTexture::create(100, 100);
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0.0f, 0.0f, 20.0f, 30.0f));
    clip->setPosition(Vec2(10.0f, 10.0f));
    clip->addChild(bigSprite());
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    // The clip is in no scene, so it is visited by hand between begin and end. With an identity
    // parent its position is counted from the texture's own corner.
    clip->visit(*Renderer::getInstance(), Mat4::IDENTITY, 0);
    target->end();
    const std::vector<uint8_t> rgba = target->readPixels(0, 0, 100, 100);
    int lit = 0;
    // Starts at 3 to read the alpha bytes; the texture was cleared to alpha 0, so a non-zero one
    // marks a drawn pixel.
    for (size_t i = 3; i < rgba.size(); i += 4) {
        lit += rgba[i] != 0 ? 1 : 0;
    }
    EXPECT_EQ(lit, 20 * 30);
    // The clip's corner pixel ties the 600 lit pixels to their place, which the count alone would
    // not.
    EXPECT_EQ(target->readPixels(10, 10, 1, 1)[3], 255);
}

}  // namespace
}  // namespace eng::test
