// Texture memory over a tour of every scene: no scene holds more than a phone can give it, and the tour leaves no
// scene's pictures behind (only the few shared pages that fonts, cached animations and the hit test keep).
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/render/Texture2D.h"
#include "game/app/GameApplication.h"
#include "game/app/PixelCollision.h"
#include "tests/game/all_scenes/SceneList.h"
#include "tests/support/Harness.h"

namespace {

constexpr size_t kMiB = 1024 * 1024;
constexpr size_t kSceneBudget = 96 * kMiB;
// What outlives the scene that made it, by design: bitmap-font pages (3.7 MiB, the map's caption page among them),
// the bubble game's cached lightning animation (0.7 MiB) and the pixel-exact hit test's screen-sized target (3 MiB).
constexpr size_t kSharedPagesBudget = 8 * kMiB;

using all_scenes::everyScene;
using all_scenes::SceneEntry;

class TextureMemoryTourTest : public ::testing::Test {
protected:
    void TearDown() override { PixelCollision::destroyInstance(); }

    GameApplication game;
    eng::test::Harness h;
};

TEST_F(TextureMemoryTourTest, EverySceneStaysWithinItsBudgetAndATourLeavesNothingBehind) {
    ASSERT_TRUE(h.launch(game));
    const SceneEntry map = everyScene()[1];
    h.run(map.make());
    h.advance(0.5f);
    const size_t fresh = eng::Texture2D::getLiveBytes();

    for (const SceneEntry& scene : everyScene()) {
        h.run(scene.make());
        h.advance(0.5f);
        EXPECT_LE(eng::Texture2D::getLiveBytes(), kSceneBudget) << scene.name;
    }
    h.run(map.make());
    h.advance(0.5f);
    EXPECT_GE(eng::Texture2D::getLiveBytes(), fresh);
    EXPECT_LE(eng::Texture2D::getLiveBytes(), fresh + kSharedPagesBudget);
}

}  // namespace
