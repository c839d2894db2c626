/*
 * Draws into off-screen RenderTexture targets and reads their pixels back, then shows some of them
 * on the screen as nodes. A drawing pass runs from beginWithClear() through visit() calls, which
 * queue sprites, to end(); pixels are checked after that, except where a queued callback reads
 * them in the middle of a pass. The tests cover position, clearing, colour masks, command order,
 * orientation, saving and the loss of the GL context. Positions inside a target count from its
 * bottom-left corner, while a saved image starts with its top row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

class RenderTextureTest : public RenderFixture {
protected:
    Sprite* solidSprite(const Pixel& color, const Vec2& position) {
        Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithImage(solidImage(10, 10, color)));
        sprite->setPosition(position);
        return sprite;
    }

    static Pixel pixelOf(RenderTexture& target, int x, int y) {
        const std::vector<uint8_t> rgba = target.readPixels(x, y, 1, 1);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
};

TEST_F(RenderTextureTest, NodesDrawnIntoItLandAtTheirWorldPixelsAndAClearReadsZeros) {
    RenderTexture* target = RenderTexture::create(200, 100);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getPixelsWide(), 200);
    Sprite* sprite = solidSprite({255, 0, 0, 255}, Vec2(50.0f, 30.0f));
    Renderer& renderer = *Renderer::getInstance();

    target->beginWithClear(0.0f, 0.0f, 1.0f, 1.0f);
    sprite->visit(renderer, Mat4::IDENTITY, 0);
    target->end();
    EXPECT_TRUE(near(pixelOf(*target, 50, 30), {255, 0, 0, 255}));
    // The sprite is 10 wide around x = 50 and ends at 55, so x = 57 still shows the blue clear
    // colour.
    EXPECT_TRUE(near(pixelOf(*target, 57, 30), {0, 0, 255, 255}));

    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    target->end();
    const std::vector<uint8_t> all = target->readPixels(0, 0, 200, 100);
    // Clearing to zeros also has to remove the sprite and the blue of the pass before.
    EXPECT_EQ(all, std::vector<uint8_t>(200 * 100 * 4, 0));
    // What lies outside the target reads as zeros too.
    EXPECT_EQ(target->readPixels(190, 90, 20, 20), std::vector<uint8_t>(20 * 20 * 4, 0));
}

TEST_F(RenderTextureTest, AColourMaskKeepsTheMaskedChannels) {
    RenderTexture* target = RenderTexture::create(40, 40);
    Renderer& renderer = *Renderer::getInstance();
    target->beginWithClear(0.0f, 128 / 255.0f, 0.0f, 1.0f);
    // Only red and alpha may be written. White over the clear colour (0, 128, 0) therefore gives
    // (255, 128, 0), with green and blue left from the clear.
    renderer.pushColorMask(true, false, false, true);
    solidSprite({255, 255, 255, 255}, Vec2(20.0f, 20.0f))->visit(renderer, Mat4::IDENTITY, 0);
    renderer.popColorMask();
    // This sprite covers 0 to 9 on both axes and the masked one 15 to 24, so neither disturbs the
    // other's pixel.
    solidSprite({0, 0, 255, 255}, Vec2(5.0f, 5.0f))->visit(renderer, Mat4::IDENTITY, 0);
    target->end();
    EXPECT_TRUE(near(pixelOf(*target, 20, 20), {255, 128, 0, 255}));
    // After the pop every channel is written again.
    EXPECT_TRUE(near(pixelOf(*target, 5, 5), {0, 0, 255, 255}));
}

TEST_F(RenderTextureTest, ACustomCommandRunsAfterWhatWasQueuedBeforeItHasBeenDrawn) {
    RenderTexture* target = RenderTexture::create(40, 40);
    Renderer& renderer = *Renderer::getInstance();
    std::vector<uint8_t> seen;
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    solidSprite({0, 255, 0, 255}, Vec2(20.0f, 20.0f))->visit(renderer, Mat4::IDENTITY, 0);
    // The callback stands between two sprites on the same spot. Green in `seen` means that the
    // first sprite had been drawn by then and the second had not.
    renderer.addCallback(0.0f, [&] { seen = target->readPixels(20, 20, 1, 1); });
    solidSprite({255, 0, 0, 255}, Vec2(20.0f, 20.0f))->visit(renderer, Mat4::IDENTITY, 0);
    target->end();
    // Anything still queued runs here, while `seen`, which the callback holds by reference, is
    // alive.
    renderer.render();
    EXPECT_EQ(seen, (std::vector<uint8_t>{0, 255, 0, 255}));
    EXPECT_TRUE(near(pixelOf(*target, 20, 20), {255, 0, 0, 255}));
}

TEST_F(RenderTextureTest, ItShowsTheRightWayUpAndSavesAPng) {
    RenderTexture* target = RenderTexture::create(40, 40);
    Renderer& renderer = *Renderer::getInstance();
    target->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
    Sprite* quadrants = Sprite::createWithTexture(Texture2D::createWithImage(quadrantImage(40, 40)));
    quadrants->setPosition(Vec2(20.0f, 20.0f));
    quadrants->visit(renderer, Mat4::IDENTITY, 0);
    target->end();

    ASSERT_TRUE(target->saveToFile("Target.png"));
    const std::optional<Image> saved = ImageCodec::readFile(pathFor("Target.png"));
    ASSERT_TRUE(saved.has_value());
    // Image rows run from the top down: the top-left quadrant is red.
    const uint8_t* topLeft = saved->pixelAt(5, 5);
    EXPECT_TRUE(near({topLeft[0], topLeft[1], topLeft[2], topLeft[3]}, {255, 0, 0, 255}));

    target->setPosition(Vec2(100.0f, 100.0f));
    scene().addChild(target);
    drawFrame();
    // The 40 x 40 target is centred on (100, 100), and screen y grows upwards, so (90, 110) is in
    // its top-left quadrant and (110, 90) in its bottom-right one. Shown upside down, these points
    // would be blue and green.
    EXPECT_TRUE(near(screenAt(90, 110), {255, 0, 0, 255}));
    EXPECT_TRUE(near(screenAt(110, 90), {255, 255, 255, 255}));
}

TEST_F(RenderTextureTest, EverythingDrawsAgainAfterTheContextIsLost) {
    // The test needs three kinds of content: an image with a file behind it, one made from pixels
    // in memory, and one that was only ever drawn.
    writePng("Blue.png", solidImage(10, 10, {0, 0, 255, 255}));
    Sprite* fromFile = Sprite::create("Blue.png");
    fromFile->setPosition(Vec2(100.0f, 100.0f));
    Sprite* fromPixels = solidSprite({0, 255, 0, 255}, Vec2(200.0f, 100.0f));
    RenderTexture* target = RenderTexture::create(20, 20);
    // The target is filled with red before the loss, so black at the end can only mean that its
    // contents are gone.
    target->beginWithClear(1.0f, 0.0f, 0.0f, 1.0f);
    target->end();
    target->setPosition(Vec2(300.0f, 100.0f));
    // The casts give the braced list a single element type; with three different pointer types its
    // type could not be deduced.
    for (Node* node : {static_cast<Node*>(fromFile), static_cast<Node*>(fromPixels), static_cast<Node*>(target)}) {
        scene().addChild(node);
    }

    // A device drops the context and its objects with it; the new context starts empty.
    Renderer& renderer = *Renderer::getInstance();
    renderer.onContextLost();
    renderer.onContextRestored();
    // The test reloads nothing itself, so both images have to be rebuilt by the engine, one from
    // its file and one from its pixels.
    drawFrame();
    EXPECT_TRUE(near(screenAt(100, 100), {0, 0, 255, 255}));
    EXPECT_TRUE(near(screenAt(200, 100), {0, 255, 0, 255}));
    // A render target comes back empty.
    EXPECT_TRUE(near(screenAt(300, 100), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace eng::test
