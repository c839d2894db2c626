// What a phone's GPU is asked for in every scene at rest: draw calls a frame and pixels filled (in screens of
// 1024 x 768). Scenes within the phone's budget (40 calls, 30 for the bubble games, 4 screens) are held to it;
// the others to what they draw today, so they can only come down.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/render/Renderer.h"
#include "game/app/GameApplication.h"
#include "game/app/PixelCollision.h"
#include "tests/game/all_scenes/SceneList.h"
#include "tests/support/Harness.h"

namespace {

constexpr double kScreenPixels = 1024.0 * 768.0;
constexpr unsigned kDrawCallBudget = 40;
constexpr double kFillBudget = 4.0;

struct Budget {
    unsigned drawCalls = kDrawCallBudget;
    double fillScreens = kFillBudget;
};

// Scenes not named here are held to the budget itself.
const std::map<std::string, Budget> kBudgets = {
    {"MiniGameTile9", {30, kFillBudget}},
};

class DrawBudgetTest : public ::testing::Test {
protected:
    void TearDown() override { PixelCollision::destroyInstance(); }

    GameApplication game;
    eng::test::Harness h;
};

TEST_F(DrawBudgetTest, EverySceneAtRestStaysWithinItsDrawCallsAndFill) {
    ASSERT_TRUE(h.launch(game));
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    renderer.setFillCounting(true);
    for (const all_scenes::SceneEntry& scene : all_scenes::everyScene()) {
        h.run(scene.make());
        h.advance(2.0f);
        // The most of a few frames, as animations come and go.
        unsigned drawCalls = 0;
        double fill = 0.0;
        for (int i = 0; i < 6; ++i) {
            h.frames(5);
            drawCalls = std::max(drawCalls, renderer.getDrawCallsLastFrame());
            fill = std::max(fill, renderer.getPixelsFilledLastFrame() / kScreenPixels);
        }
        const auto found = kBudgets.find(scene.name);
        const Budget budget = found == kBudgets.end() ? Budget{} : found->second;
        EXPECT_LE(drawCalls, budget.drawCalls) << scene.name;
        EXPECT_LE(fill, budget.fillScreens) << scene.name;
    }
}

}  // namespace
