// A sprite marked as a dimmer darkens what is below it instead of being drawn: the same pixels (within rounding) as
// its quad gives, one target's worth of fill less, and the quad drawn as before wherever that cannot hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

constexpr double kScreenPixels = 1024.0 * 768.0;
constexpr int kTargetSize = 256;

// Adds a custom command, which may draw anything, where it is visited.
class CustomDrawer final : public Node {
public:
    void draw(Renderer& renderer, const Mat4&, uint32_t) override {
        CustomCommand command;
        command.func = [] {};
        renderer.addCommand(command);
    }
};

struct Frame {
    std::vector<uint8_t> pixels;
    double filled = 0.0;
};

// What a case draws: sprites under a root node, some of them dimmers.
struct Picture {
    Node* root = Node::create();
    std::vector<Sprite*> dimmers;

    // A solid sprite of `size` points with its bottom-left corner at `origin`.
    Sprite* solid(const Pixel& color, const Vec2& origin, const Size& size) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < 16 * 16; ++i) {
            rgba.insert(rgba.end(), color.begin(), color.end());
        }
        Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithImage(Image(16, 16, std::move(rgba), false)));
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(origin);
        sprite->setScale(size.width / 16.0f, size.height / 16.0f);
        root->addChild(sprite);
        return sprite;
    }
    // The game's backdrop: flat black at alpha 140.
    void dimmer(const Vec2& origin, const Size& size) { dimmers.push_back(solid({0, 0, 0, 140}, origin, size)); }
};

class DimmerRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Renderer::getInstance()->setFillCounting(true);
    }
    void TearDown() override {
        Renderer::getInstance()->setClearColor(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
        RenderFixture::TearDown();
    }

    Frame draw(Picture& picture, bool marked, bool intoTexture) {
        for (Sprite* sprite : picture.dimmers) {
            sprite->setDimsWhatIsBelow(marked);
        }
        Renderer& renderer = *Renderer::getInstance();
        Frame frame;
        if (!intoTexture) {
            drawFrame();
            frame.pixels = renderer.readScreenPixels(0, 0, 1024, 768);
            frame.filled = renderer.getPixelsFilledLastFrame();
            return frame;
        }
        const double before = renderer.getPixelsFilledTotal();
        RefPtr<RenderTexture> target(RenderTexture::create(kTargetSize, kTargetSize));
        target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        picture.root->visit(renderer, Mat4::IDENTITY, 0);
        target->end();
        renderer.render();
        frame.pixels = target->readPixels(0, 0, kTargetSize, kTargetSize);
        frame.filled = renderer.getPixelsFilledTotal() - before;
        return frame;
    }
};

int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int largest = a.size() == b.size() ? 0 : 256;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

struct DimmerCase {
    const char* name;
    bool intoTexture;
    // Target pixels' worth of fill the marked dimmers save.
    double saved;
    std::function<void(Picture&)> build;
};

TEST_F(DimmerRenderTest, DarkensWhatIsBelowToTheQuadsPixelsOrDrawsTheQuad) {
    const Size screen(1024.0f, 768.0f);
    const Size texture(kTargetSize, kTargetSize);
    const auto backgroundAndTranslucent = [](Picture& t) {
        t.solid({200, 120, 40, 255}, Vec2(0.0f, 0.0f), Size(600.0f, 500.0f));
        t.solid({60, 200, 250, 255}, Vec2(100.0f, 100.0f), Size(300.0f, 300.0f))->setOpacity(128);
    };
    const DimmerCase cases[] = {
        {"an opaque background and a translucent sprite on a coloured clear", false, kScreenPixels,
         [&](Picture& t) {
             Renderer::getInstance()->setClearColor(Color4F(0.2f, 0.4f, 0.6f, 1.0f));
             backgroundAndTranslucent(t);
             t.dimmer(Vec2(-10.0f, -10.0f), Size(1100.0f, 800.0f));
             t.solid({255, 255, 255, 255}, Vec2(400.0f, 300.0f), Size(100.0f, 100.0f));
         }},
        {"two dimmers, a sprite between them", false, 2.0 * kScreenPixels,
         [&](Picture& t) {
             backgroundAndTranslucent(t);
             t.dimmer(Vec2::ZERO, screen);
             t.solid({255, 255, 255, 255}, Vec2(400.0f, 300.0f), Size(100.0f, 100.0f));
             t.dimmer(Vec2::ZERO, screen);
         }},
        // What adds up past full brightness is clipped there, before the dimmer darkens it.
        {"an additive sprite before it", false, 0.0,
         [&](Picture& t) {
             backgroundAndTranslucent(t);
             Sprite* glow = t.solid({250, 250, 90, 255}, Vec2(50.0f, 200.0f), Size(200.0f, 200.0f));
             glow->setBlendFunc(BlendFunc::ADDITIVE);
             t.dimmer(Vec2::ZERO, screen);
         }},
        {"a custom command before it", false, 0.0,
         [&](Picture& t) {
             backgroundAndTranslucent(t);
             t.root->addChild(eng::create<CustomDrawer>());
             t.dimmer(Vec2::ZERO, screen);
         }},
        {"short of the screen's edge", false, 0.0,
         [&](Picture& t) {
             backgroundAndTranslucent(t);
             t.dimmer(Vec2(1.0f, 0.0f), screen);
         }},
        // What stays transparent must come out as translucent as the dimmer leaves it.
        {"a translucent sprite in a transparent render texture", true, kTargetSize * kTargetSize,
         [&](Picture& t) {
             t.solid({60, 200, 250, 255}, Vec2(20.0f, 20.0f), Size(150.0f, 150.0f))->setOpacity(128);
             t.dimmer(Vec2::ZERO, texture);
         }},
    };
    for (const DimmerCase& c : cases) {
        Picture picture;
        scene().addChild(picture.root);
        c.build(picture);
        const Frame drawn = draw(picture, false, c.intoTexture);
        const Frame darkened = draw(picture, true, c.intoTexture);
        EXPECT_LE(largestDifference(drawn.pixels, darkened.pixels), 2) << c.name;
        EXPECT_NEAR(drawn.filled - darkened.filled, c.saved, 1.0) << c.name;
        scene().removeAllChildren();
        Renderer::getInstance()->setClearColor(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    }
}

}  // namespace
}  // namespace eng::test
