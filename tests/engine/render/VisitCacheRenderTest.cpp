// What the visit keeps between frames and what it leaves out: the kept transform follows every change that moves a
// node, a sprite, label or progress display outside the screen or a sprite transparent under a blend that adds nothing
// is not drawn (but still is into a render texture, and its children still are), and the fill counter measures what
// was drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// Keeps the transform its last draw was given.
class TransformRecorder final : public Node {
public:
    void draw(Renderer&, const Mat4& transform, uint32_t) override { drawnWith = transform; }
    // Keeps its old value when the node is not drawn, so a draw that is wrongly skipped after a
    // move shows up as a stale transform.
    Mat4 drawnWith;
};

class VisitCacheRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Renderer::getInstance()->setFillCounting(true);
    }

    // A 40 x 40 opaque white sprite centred on the position: at (100, 100) it covers 80 to 120
    // both ways. Each call makes a texture of its own.
    Sprite* solidSprite(const Vec2& position) {
        Sprite* sprite =
            Sprite::createWithTexture(Texture2D::createWithImage(solidImage(40, 40, {255, 255, 255, 255})));
        sprite->setPosition(position);
        return sprite;
    }

    // Covers the last frame only, so a test has to draw before it reads this.
    double filled() const { return Renderer::getInstance()->getPixelsFilledLastFrame(); }
};

struct MoveCase {
    const char* name;
    // Every change is handed all four nodes and touches just those it needs; elsewhere is a second
    // parent outside the chain.
    std::function<void(Node& grandparent, Node& parent, Node& node, Node& elsewhere)> change;
};

TEST_F(VisitCacheRenderTest, TheKeptTransformFollowsEveryChangeOfTheNodeOrAnAncestor) {
    const MoveCase cases[] = {
        {"position", [](Node&, Node&, Node& n, Node&) { n.setPosition(30.0f, -12.0f); }},
        {"scale", [](Node&, Node&, Node& n, Node&) { n.setScale(2.0f, -0.5f); }},
        {"rotation", [](Node&, Node&, Node& n, Node&) { n.setRotation(33.0f); }},
        {"anchor", [](Node&, Node&, Node& n, Node&) { n.setAnchorPoint(Vec2(0.0f, 1.0f)); }},
        {"content size", [](Node&, Node&, Node& n, Node&) { n.setContentSize(Size(80.0f, 10.0f)); }},
        {"anchor ignored", [](Node&, Node&, Node& n, Node&) { n.setIgnoreAnchorPointForPosition(true); }},
        {"parent moved", [](Node&, Node& p, Node&, Node&) { p.setPosition(500.0f, 10.0f); }},
        {"grandparent turned", [](Node& g, Node&, Node&, Node&) { g.setRotation(-90.0f); }},
        {"moved to another parent",
         [](Node&, Node&, Node& n, Node& elsewhere) {
             // Removing the node drops its parent's reference, which could free it before it is
             // added again; this one keeps it alive.
             RefPtr<Node> keep(&n);
             n.removeFromParentAndCleanup(false);
             elsewhere.addChild(&n);
         }},
        {"parent moved while hidden",
         [](Node&, Node& p, Node&, Node&) {
             p.setVisible(false);
             // A frame is drawn hidden both before and after the move. The move thus happens while
             // the parent is not being visited, and must still be noticed once it shows again.
             Renderer::getInstance()->renderScene(*p.getScene());
             p.setPosition(-100.0f, 300.0f);
             Renderer::getInstance()->renderScene(*p.getScene());
             p.setVisible(true);
         }},
        {"drawn elsewhere in between",
         [](Node&, Node&, Node& n, Node&) {
             RefPtr<RenderTexture> target(RenderTexture::create(64, 64));
             target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
             // Visits the node under a transform that is not its parent's. What this leaves behind
             // must not be reused by the next ordinary frame.
             n.visit(*Renderer::getInstance(), Mat4::createTranslation(7.0f, 7.0f), 0);
             target->end();
             Renderer::getInstance()->render();
         }},
    };
    for (const MoveCase& c : cases) {
        Node* grandparent = Node::create();
        grandparent->setContentSize(Size(200.0f, 100.0f));
        grandparent->setPosition(400.0f, 300.0f);
        Node* parent = Node::create();
        parent->setContentSize(Size(50.0f, 50.0f));
        parent->setPosition(20.0f, 40.0f);
        // The scale makes the order of multiplication count: the node's offset of 10 in its parent
        // becomes 15 in the grandparent.
        parent->setScale(1.5f);
        auto* node = eng::create<TransformRecorder>();
        // The anchor only matters with a size, since its offset is a fraction of it; at zero size,
        // changing the anchor would move nothing.
        node->setContentSize(Size(20.0f, 20.0f));
        node->setPosition(10.0f, 10.0f);
        Node* elsewhere = Node::create();
        elsewhere->setPosition(100.0f, 600.0f);
        scene().addChild(grandparent);
        scene().addChild(elsewhere);
        grandparent->addChild(parent);
        parent->addChild(node);
        drawFrame();
        // The first frame fills the kept transform and the second runs with nothing changed, so
        // the change below meets a transform already in use.
        drawFrame();

        c.change(*grandparent, *parent, *node, *elsewhere);
        drawFrame();
        // The world transform is worked out from the node's ancestors, so no case needs a matrix
        // written by hand.
        EXPECT_EQ(node->drawnWith, node->getNodeToWorldTransform()) << c.name;
        scene().removeAllChildren();
    }
}

TEST_F(VisitCacheRenderTest, WhatCannotShowOnTheScreenIsLeftOutButStillDrawsOffScreen) {
    // Centred at -30 and 40 wide, it spans -50 to -10, wholly left of the screen.
    Sprite* outside = solidSprite(Vec2(-30.0f, 384.0f));
    scene().addChild(outside);
    drawFrame();
    EXPECT_EQ(Renderer::getInstance()->getDrawCallsLastFrame(), 0u);

    // A render texture's own space is not the screen's: the same sprite lands inside it.
    RefPtr<RenderTexture> target(RenderTexture::create(100, 100));
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    // The shift moves the centre to (-30 + 60, 384 - 340) = (30, 44), the pixel read below.
    outside->visit(*Renderer::getInstance(), Mat4::createTranslation(60.0f, -340.0f), 0);
    target->end();
    const std::vector<uint8_t> inTarget = target->readPixels(30, 44, 1, 1);
    EXPECT_EQ(inTarget[0], 255);

    // Moved back in, it draws again: the kept box follows the move.
    outside->setPositionX(10.0f);
    drawFrame();
    EXPECT_EQ(screenAt(5, 384), (Pixel{255, 255, 255, 255}));
}

TEST_F(VisitCacheRenderTest, LabelsAndProgressDisplaysParkedOffTheScreenAreLeftOut) {
    struct ParkedCase {
        const char* name;
        std::function<Node*()> make;
    };
    const ParkedCase cases[] = {
        {"TrueType label",
         [] { return Label::createWithTTF("Wait", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 30.0f); }},
        {"bar",
         [this] {
             ProgressTimer* bar = ProgressTimer::create(solidSprite(Vec2::ZERO));
             bar->setType(ProgressTimer::Type::Bar);
             // Filled so that there is something to draw; an empty bar might give no draw call for
             // a reason other than its place.
             bar->setPercentage(100.0f);
             return bar;
         }},
        {"radial",
         [this] {
             ProgressTimer* radial = ProgressTimer::create(solidSprite(Vec2::ZERO));
             radial->setPercentage(60.0f);
             return radial;
         }},
    };
    for (const ParkedCase& c : cases) {
        Node* node = c.make();
        // Above the screen, as a popup's display waits to slide in, and turned: its box still counts.
        node->setPosition(500.0f, 768.0f + 60.0f);
        // A 40 x 40 square turned 30 degrees is 40 * (cos 30 + sin 30), about 54.6, high. That is
        // less than the 60 it stands above the edge, so no part of the bar or radial reaches the
        // screen.
        node->setRotation(30.0f);
        scene().addChild(node);
        drawFrame();
        EXPECT_EQ(Renderer::getInstance()->getDrawCallsLastFrame(), 0u) << c.name;
        // Slid in, it draws.
        node->setPositionY(384.0f);
        drawFrame();
        // The same node now draws, which shows that the zero above came from its place alone.
        EXPECT_EQ(Renderer::getInstance()->getDrawCallsLastFrame(), 1u) << c.name;
        scene().removeAllChildren();
    }
}

TEST_F(VisitCacheRenderTest, ATransparentSpriteIsLeftOutOnlyWhereItsBlendAddsNothing) {
    Sprite* transparent = solidSprite(Vec2(100.0f, 100.0f));
    transparent->setOpacity(0);
    // Opacity does not cascade: the child shows.
    Sprite* child = solidSprite(Vec2(100.0f, 20.0f));
    transparent->addChild(child);
    scene().addChild(transparent);
    drawFrame();
    // The two sprites have different textures, so one call means that only the child was drawn.
    EXPECT_EQ(Renderer::getInstance()->getDrawCallsLastFrame(), 1u);
    EXPECT_EQ(transparent->getOpacity(), 0);
    EXPECT_EQ(screenAt(100 - 20 + 100, 100 - 20 + 20), (Pixel{255, 255, 255, 255}));

    // Drawn with blending off, a transparent sprite still paints its quad black over what is behind.
    Sprite* backdrop = solidSprite(Vec2(500.0f, 500.0f));
    scene().addChild(backdrop);
    Sprite* cover = solidSprite(Vec2(500.0f, 500.0f));
    cover->setOpacity(0);
    cover->setBlendFunc(BlendFunc::DISABLE);
    // Added after the backdrop, so it is drawn on top. Were it left out, the white backdrop would
    // show at (500, 500) instead of zeros.
    scene().addChild(cover);
    drawFrame();
    EXPECT_EQ(screenAt(500, 500), (Pixel{0, 0, 0, 0}));
}

TEST_F(VisitCacheRenderTest, FillCountsTheDrawnPixelsWithinTheScreenAndEachOverlapAgain) {
    struct FillCase {
        const char* name;
        std::vector<Vec2> positions;
        float rotation;
        double pixels;
    };
    // A whole sprite is 40 * 40 = 1600 pixels; centred on a corner of the screen, a quarter
    // remains, 20 * 20 = 400. Turned 45 degrees it still counts 1600, while the box around it
    // would give about 3200, so the quad itself is measured. Over the left edge, half of the
    // turned quad remains: 800.
    const FillCase cases[] = {
        {"one sprite", {{200.0f, 200.0f}}, 0.0f, 1600.0},
        {"two on top of each other", {{200.0f, 200.0f}, {200.0f, 200.0f}}, 0.0f, 3200.0},
        {"half off the left edge", {{0.0f, 200.0f}}, 0.0f, 800.0},
        {"a corner off the screen", {{1024.0f, 768.0f}}, 0.0f, 400.0},
        {"turned 45 degrees", {{200.0f, 200.0f}}, 45.0f, 1600.0},
        {"turned over the edge", {{0.0f, 200.0f}}, 45.0f, 800.0},
    };
    for (const FillCase& c : cases) {
        for (const Vec2& position : c.positions) {
            Sprite* sprite = solidSprite(position);
            sprite->setRotation(c.rotation);
            scene().addChild(sprite);
        }
        drawFrame();
        // Leaves room for rounding in the turned corners, but not for a whole pixel.
        EXPECT_NEAR(filled(), c.pixels, 0.5) << c.name;
        // Sprites left behind would be counted again in the next case.
        scene().removeAllChildren();
    }
}

}  // namespace
}  // namespace eng::test
