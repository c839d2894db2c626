// Frame cost of a full particle system: 1,000 live particles stepped and drawn, against the 16.7 ms frame budget.
// Runs headless (SDL's offscreen driver); a one-pixel read-back closes every frame so the GPU work is counted too.

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/platform/Window.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kParticles = 1000;

// Speed, size, colour and spin all change over a spark's life, so a step has the full set of
// per-particle work to do. The emission rate comes to 2 * 1000 / 2 = 1000 sparks a second; with a
// mean life of 2 s that could sustain 2000, so the cap of 1000 is what limits the pool.
eng::ParticleConfig thousandSparks() {
    eng::ParticleConfig c;
    c.maxParticles = kParticles;
    c.life = 2.0f;
    c.lifeVariance = 0.5f;
    // Twice the rate that keeps the pool full, so it stays at its maximum.
    c.emissionRate = 2.0f * kParticles / c.life;
    c.angle = 90.0f;
    c.angleVariance = 60.0f;
    c.speed = 150.0f;
    c.speedVariance = 50.0f;
    c.gravity = {0.0f, -100.0f};
    c.radialAcceleration = 5.0f;
    c.tangentialAcceleration = 10.0f;
    c.startSize = 24.0f;
    c.startSizeVariance = 8.0f;
    c.finishSize = 4.0f;
    c.startColor = {1.0f, 0.8f, 0.2f, 1.0f};
    c.finishColor = {1.0f, 0.2f, 0.1f, 0.0f};
    c.startSpin = 0.0f;
    c.endSpin = 360.0f;
    c.sourcePosition = {512.0f, 300.0f};
    c.sourcePositionVariance = {40.0f, 10.0f};
    return c;
}

// Builds a white 32 x 32 dot whose shape is in the alpha alone: opaque at the centre and falling
// with the squared distance to zero at a radius of 16 pixels.
eng::Texture2D* softDot() {
    constexpr int size = 32;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int dx = x - size / 2;
            const int dy = y - size / 2;
            // The divisor is the squared radius, 256. Eight pixels from the centre along one axis
            // gives 255 - 63 = 192. Beyond the radius the value turns negative, and without the
            // clamp the cast to a byte would wrap: -63 would become 193 and light up the corners.
            const int alpha = std::max(0, 255 - (dx * dx + dy * dy) * 255 / (size * size / 4));
            rgba.insert(rgba.end(), {255, 255, 255, static_cast<std::uint8_t>(alpha)});
        }
    }
    return eng::Texture2D::createWithImage(eng::Image(size, size, std::move(rgba), false));
}

// Steps the system until the pool is full, so the timed loop never measures the ramp-up. It ends
// only if the configuration can reach kParticles: at 1000 sparks a second the pool fills in about
// a second, before the shortest life of 1.5 s is over.
void warmUp(eng::ParticleSystemQuad& system) {
    while (system.getParticleCount() < static_cast<size_t>(kParticles)) {
        system.update(kFrame);
    }
}

void BM_Particles1000Step(benchmark::State& state) {
    eng::Director::getInstance()->reset();
    // No scene holds this system, so the RefPtr keeps it alive. It gets no texture and needs no
    // window, as it is only stepped.
    eng::RefPtr<eng::ParticleSystemQuad> system = eng::ParticleSystemQuad::createWithConfig(thousandSparks(), "bench");
    warmUp(*system);
    for (auto _ : state) {
        system->update(kFrame);
        benchmark::DoNotOptimize(system->getParticleCount());
    }
    // Reported so that a reader can check that the pool was still full after the timed steps.
    state.counters["particles"] = static_cast<double>(system->getParticleCount());
}
BENCHMARK(BM_Particles1000Step)->Unit(benchmark::kMicrosecond);

void BM_Particles1000StepAndDraw(benchmark::State& state) {
    // SDL reads the variable when its video starts, so it is set before the window opens. The
    // final 0 keeps a value already in the environment, which lets a caller choose another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // With vsync on, the loop could measure the wait for the display instead of the work.
    auto window = eng::Window::open({.vsync = false, .headless = true});
    if (!window) {
        state.SkipWithError("no headless GL context");
        return;
    }
    eng::Director::getInstance()->reset();
    {
        // The inner scope releases the scene and the probe before the caches and the renderer
        // below are destroyed. The window is declared outside it, so it outlives all of them.
        eng::RefPtr<eng::Scene> scene = eng::Scene::create();
        auto* system = eng::ParticleSystemQuad::createWithConfig(thousandSparks(), "bench");
        system->setTexture(softDot());
        scene->addChild(system);
        warmUp(*system);
        eng::RefPtr<eng::RenderTexture> probe = eng::RenderTexture::create(1, 1);
        eng::Renderer& renderer = *eng::Renderer::getInstance();

        for (auto _ : state) {
            // The Director does not run this scene, so the system is stepped by hand and the scene
            // handed straight to the renderer.
            system->update(kFrame);
            renderer.renderScene(*scene);
            // Waits for the frame to be drawn.
            benchmark::DoNotOptimize(probe->readPixels(0, 0, 1, 1));
        }
        state.counters["particles"] = static_cast<double>(system->getParticleCount());
        state.counters["draw_calls"] = static_cast<double>(renderer.getDrawCallsLastFrame());
    }
    eng::Director::getInstance()->reset();
    eng::TextureCache::destroyInstance();
    eng::GLProgramCache::destroyInstance();
    eng::Renderer::destroyInstance();
}
BENCHMARK(BM_Particles1000StepAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
