// What each scene of the game costs at rest, opened the way the game opens it: game-thread CPU a frame (the
// benchmark's time), draw calls, pixels filled (in screens of 1024 x 768), live texture memory, and its scene change:
// the slowest frame from asking for the scene to five frames after it was first drawn (game-thread CPU and
// wall-clock) and how long it took to be shown. The splash's hand-over to home is measured the same way. The tour
// visits every scene in turn in one run and prints, after each, the live texture memory and the resident memory of
// the process. Runs headless on a software GL.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/game/GameSession.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kScreenPixels = 1024.0 * 768.0;
// The change is followed for a few frames after the new scene is shown, which still draw for the first time.
constexpr int kFramesAfterChange = 5;
constexpr float kSettleSeconds = 2.0f;
constexpr int kMeasuredFrames = 120;

void BM_Scene(benchmark::State& state, const bench::SceneEntry& scene) {
    bench::GameSession session;
    if (!session.ok()) {
        state.SkipWithError("the game did not start headless");
        return;
    }
    const bench::SceneChange change = session.openScene(scene.make);
    double worstCpu = change.slowestFrameCpuMs;
    double worstWall = change.slowestFrameWallMs;
    for (int i = 0; i < kFramesAfterChange; ++i) {
        const auto start = std::chrono::steady_clock::now();
        worstCpu = std::max(worstCpu, session.frame());
        worstWall = std::max(
            worstWall, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    session.advance(kSettleSeconds);
    for (auto _ : state) {
        state.SetIterationTime(session.frame() / 1000.0);
    }
    // The fill is counted on one more frame, outside the timed ones, as the game itself never counts it.
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    renderer.setFillCounting(true);
    session.frame();
    state.counters["draw_calls"] = renderer.getDrawCallsLastFrame();
    state.counters["fill_screens"] = renderer.getPixelsFilledLastFrame() / kScreenPixels;
    state.counters["texture_MiB"] = static_cast<double>(eng::Texture2D::getLiveBytes()) / kMiB;
    state.counters["textures"] = static_cast<double>(eng::Texture2D::getLiveCount());
    state.counters["change_frame_ms"] = worstWall;
    state.counters["change_frame_cpu_ms"] = worstCpu;
    state.counters["shown_after_ms"] = change.shownAfterMs;
}

void BM_SplashToHome(benchmark::State& state) {
    for (auto _ : state) {
        bench::GameSession session;
        if (!session.ok()) {
            state.SkipWithError("the game did not start headless");
            return;
        }
        const bench::SceneChange change = session.followSceneChange();
        state.counters["home_after_splash_ms"] = change.shownAfterMs;
        state.counters["change_frame_cpu_ms"] = change.slowestFrameCpuMs;
        state.counters["change_frame_ms"] = change.slowestFrameWallMs;
    }
}

void BM_TourOfEveryScene(benchmark::State& state) {
    for (auto _ : state) {
        bench::GameSession::resetPeakResident();
        bench::GameSession session;
        if (!session.ok()) {
            state.SkipWithError("the game did not start headless");
            return;
        }
        double mostTexture = 0.0;
        std::printf("%-14s %12s %9s %8s\n", "after", "texture_MiB", "textures", "rss_MB");
        for (const bench::SceneEntry& scene : bench::everyScene()) {
            session.openScene(scene.make);
            session.advance(kSettleSeconds);
            const double texture = static_cast<double>(eng::Texture2D::getLiveBytes()) / kMiB;
            mostTexture = std::max(mostTexture, texture);
            std::printf("%-14s %12.1f %9zu %8.1f\n", scene.name.c_str(), texture, eng::Texture2D::getLiveCount(),
                        static_cast<double>(bench::GameSession::residentBytes()) / 1e6);
        }
        state.counters["most_texture_MiB"] = mostTexture;
        state.counters["peak_rss_MB"] = static_cast<double>(bench::GameSession::peakResidentBytes()) / 1e6;
    }
}

const bool s_registered = [] {
    for (const bench::SceneEntry& scene : bench::everyScene()) {
        benchmark::RegisterBenchmark(("BM_Scene/" + scene.name).c_str(), BM_Scene, scene)
            ->UseManualTime()
            ->Iterations(kMeasuredFrames)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_SplashToHome", BM_SplashToHome)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_TourOfEveryScene", BM_TourOfEveryScene)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
