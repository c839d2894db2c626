// Frame cost of drawing, against the 16.7 ms frame budget (the CPU column is the game thread's): 2,000 tinted,
// moving sprites of one atlas page (with the draw calls a frame takes), 2,000 turning ones, and the single-pixel
// read-backs a pixel-exact hit test makes. Runs headless (SDL's offscreen driver with a software GL), so the numbers
// are an upper bound for a device's GPU.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/MoveBy.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/RotateBy.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/platform/Window.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Image.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An atlas page of 16 cells of 32 x 32 pixels, each of its own colour.
eng::Texture2D* atlasPage() {
    constexpr int size = 128;
    eng::Image page(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* pixel = page.pixelAt(x, y);
            pixel[0] = static_cast<std::uint8_t>(x * 2);
            pixel[1] = static_cast<std::uint8_t>(y * 2);
            pixel[2] = 128;
            pixel[3] = 255;
        }
    }
    return eng::Texture2D::createWithImage(page);
}

class GlSession {
public:
    GlSession() : m_window(eng::Window::open({.headless = true})) {
        eng::Director::getInstance()->reset();
        eng::Director::getInstance()->setSceneDrawer(
            [](eng::Scene& scene) { eng::Renderer::getInstance()->renderScene(scene); });
    }
    ~GlSession() {
        eng::Director::getInstance()->reset();
        eng::TextureCache::destroyInstance();
        eng::GLProgramCache::destroyInstance();
        eng::Renderer::destroyInstance();
    }
    bool ok() const { return m_window != nullptr; }
    // Blocks until GL has finished the frame, so its cost is measured.
    static void finish() { eng::Renderer::getInstance()->readScreenPixels(0, 0, 1, 1); }

private:
    std::unique_ptr<eng::Window> m_window;
};

// Where the i-th of 2,000 sprites stands: 50 to a row, 40 rows, all on the screen.
eng::Vec2 gridPosition(int i) {
    return {static_cast<float>(i % 50) * 20.0f + 10.0f, static_cast<float>(i / 50) * 19.0f + 10.0f};
}

// Runs the scene for the benchmark's frames, each drawn and finished, after one frame that starts its actions.
void runFrames(benchmark::State& state, eng::Scene* scene) {
    eng::Director& director = *eng::Director::getInstance();
    director.runWithScene(scene);
    director.mainLoop(kFrame);
    for (auto _ : state) {
        director.mainLoop(kFrame);
        GlSession::finish();
    }
    state.counters["draw_calls_per_frame"] = eng::Renderer::getInstance()->getDrawCallsLastFrame();
}

void BM_TwoThousandSpritesFrame(benchmark::State& state) {
    GlSession session;
    if (!session.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    eng::Scene* scene = eng::Scene::create();
    eng::Texture2D* page = atlasPage();
    for (int i = 0; i < 2000; ++i) {
        const float cell = static_cast<float>(i % 16);
        eng::Sprite* sprite = eng::Sprite::createWithTexture(
            page, eng::Rect(32.0f * (static_cast<int>(cell) % 4), 32.0f * (static_cast<int>(cell) / 4), 32.0f, 32.0f));
        sprite->setPosition(gridPosition(i));
        sprite->setColor(
            eng::Color3B(static_cast<std::uint8_t>(i % 256), 200, static_cast<std::uint8_t>(255 - i % 256)));
        sprite->setOpacity(static_cast<std::uint8_t>(128 + i % 128));
        sprite->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 360.0f)));
        sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(1.0f, eng::Vec2(10.0f, 0.0f)), eng::MoveBy::create(1.0f, eng::Vec2(-10.0f, 0.0f))})));
        scene->addChild(sprite);
    }
    runFrames(state, scene);
}
BENCHMARK(BM_TwoThousandSpritesFrame)->Unit(benchmark::kMillisecond);

// The peer framework's workload: 2,000 sprites of one page, each turning for ever, drawn and read back. The time
// is the game thread's CPU a frame (actions, visit, batching, GL calls), not the software rasteriser's threads.
void BM_TwoThousandRotatingSprites(benchmark::State& state) {
    GlSession session;
    if (!session.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    eng::Scene* scene = eng::Scene::create();
    eng::Texture2D* page = atlasPage();
    for (int i = 0; i < 2000; ++i) {
        const int cell = i % 16;
        eng::Sprite* sprite =
            eng::Sprite::createWithTexture(page, eng::Rect(32.0f * (cell % 4), 32.0f * (cell / 4), 32.0f, 32.0f));
        sprite->setPosition(gridPosition(i));
        sprite->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 360.0f)));
        scene->addChild(sprite);
    }
    runFrames(state, scene);
}
BENCHMARK(BM_TwoThousandRotatingSprites)->Unit(benchmark::kMillisecond);

// The floor under the figure above: the same 4,000 triangles from one node that turns all its quads with one
// sine and cosine a frame, so nearly all of its time is the GL calls and the read-back. The difference between the
// two is the engine's share (actions, visit, batching).
class TurningQuadField final : public eng::Node {
public:
    using eng::Node::init;
    bool init(eng::Texture2D* page) {
        m_page = page;
        m_quads.resize(2000);
        return init();
    }

    void draw(eng::Renderer& renderer, const eng::Mat4&, uint32_t) override {
        m_angle += 3.0f * kFrame;  // a turn in 2 s, as RotateBy(2 s, 360) turns a sprite
        const float c = std::cos(m_angle) * 16.0f;
        const float s = std::sin(m_angle) * 16.0f;
        for (size_t i = 0; i < m_quads.size(); ++i) {
            const eng::Vec2 centre = gridPosition(static_cast<int>(i));
            const float x = centre.x;
            const float y = centre.y;
            const int cell = static_cast<int>(i % 16);
            const float u = 0.25f * static_cast<float>(cell % 4);
            const float v = 0.25f * static_cast<float>(cell / 4);
            eng::Quad& quad = m_quads[i];
            quad.topLeft = corner(x - c - s, y - s + c, u, v);
            quad.bottomLeft = corner(x - c + s, y - s - c, u, v + 0.25f);
            quad.topRight = corner(x + c - s, y + s + c, u + 0.25f, v);
            quad.bottomRight = corner(x + c + s, y + s - c, u + 0.25f, v + 0.25f);
        }
        renderer.addQuads(eng::DrawState{m_page.get()}, getGlobalZOrder(), m_quads.data(), m_quads.size());
    }

private:
    static eng::Vertex corner(float x, float y, float u, float v) {
        eng::Vertex vertex;
        vertex.x = x;
        vertex.y = y;
        vertex.color = eng::Color4B(255, 255, 255, 255);
        vertex.u = u;
        vertex.v = v;
        return vertex;
    }

    eng::RefPtr<eng::Texture2D> m_page;
    std::vector<eng::Quad> m_quads;
    float m_angle = 0.0f;
};

void BM_TwoThousandTurningQuadsFromOneNode(benchmark::State& state) {
    GlSession session;
    if (!session.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::create<TurningQuadField>(atlasPage()));
    runFrames(state, scene);
}
BENCHMARK(BM_TwoThousandTurningQuadsFromOneNode)->Unit(benchmark::kMillisecond);

// As a point test does it: draw one sprite into an off-screen target and read one pixel back, 100 times.
void BM_HundredSinglePixelReadBacks(benchmark::State& state) {
    GlSession session;
    if (!session.ok()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    eng::RefPtr<eng::RenderTexture> target = eng::RenderTexture::create(1024, 768);
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithTexture(atlasPage());
    sprite->setPosition(512.0f, 384.0f);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
            sprite->visit(renderer, eng::Mat4::IDENTITY, 0);
            target->end();
            benchmark::DoNotOptimize(target->readPixels(460 + i % 100, 384, 1, 1));
        }
    }
}
BENCHMARK(BM_HundredSinglePixelReadBacks)->Unit(benchmark::kMillisecond);

}  // namespace
