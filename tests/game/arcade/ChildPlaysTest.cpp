// A child plays the race, the jump and the flying game through their level on the headless harness: with human
// reaction times and the odd missed or extra tap it wins nearly every play, and a child that only starts the game
// and never taps again loses it.
//
// Each game's 50 seeds run as five entries of ten, so that they run side by side; each entry must win at least nine
// of its ten. Under the sanitizers (PONY_SANITIZED set), where a play takes ten times as long, only the first two
// seeds of each game are played, and both must be won.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/arcade/Flappy_Pony.h"
#include "game/arcade/Jump_View.h"
#include "game/arcade/Race_View.h"
#include "tests/game/support/ChildPlayer.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

using eng::test::mainLayer;

enum class Game { Race, Jump, Flying };

std::ostream& operator<<(std::ostream& out, Game game) {
    return out << (game == Game::Race ? "Race" : game == Game::Jump ? "Jump" : "Flying");
}

constexpr int kSeedGroups = 5;
constexpr int kSeedsPerGroup = 10;
constexpr int kSanitizedSeeds = 2;
constexpr float kLongestPlaySeconds = 120.0f;

// The runner's child taps for the obstacle ahead once it is this far in front of the pony (a third of the screen);
// a child who missed its tap sees it again, nearer, at the second distance and tries once more.
constexpr float kRunnerSightDistance = 470.0f;
constexpr float kRunnerSecondLookDistance = 380.0f;
const eng::Vec2 kRunnerTap(512, 300);
// The flying child taps when it sees the pony sinking below the middle of the gap between the obstacles.
constexpr float kFlyingComfortY = 360.0f;
constexpr float kFlyingNoticeDrop = 80.0f;
const eng::Vec2 kFlyingTap(512, 600);

bool sanitized() {
    return std::getenv("PONY_SANITIZED") != nullptr;
}

class ChildPlaysTest : public ::testing::Test {
protected:
    // One level from the scene's entry to its end; true when it is won. `tapping` false: the child starts the game
    // and taps no more.
    bool playOnce(Game game, unsigned seed, bool tapping) {
        eng::test::Harness h;
        isIphon5 = true;
        i5Width = 130.0f;
        // Nothing here looks at the screen: the frames run without drawing, which is most of a frame's cost.
        eng::Director::getInstance()->setSceneDrawer([](eng::Scene&) {});
        game_test::writeFirstRunDefaults();
        total_life = 4;
        game_test::ChildPlayer child(seed);
        const bool won = game == Game::Flying ? fly(h, child, tapping) : run(h, child, game, tapping);
        // The hit test lives on in the game from its first use, but its drawing belongs to this harness's window:
        // kept for the next play's harness it would find no hit at all.
        PixelCollision::destroyInstance();
        return won;
    }

    // Frame by frame until `over`: each frame the child sees `cue` and may tap at `where`.
    static void play(eng::test::Harness& h, game_test::ChildPlayer& child, eng::Vec2 where,
                     const std::function<int()>& cue, const std::function<bool()>& over) {
        bool down = false;
        for (int frame = 0; frame < static_cast<int>(kLongestPlaySeconds * 60.0f) && !over(); ++frame) {
            const bool tap = child.frame(cue());
            if (down) {
                h.release(where.x, where.y);
                down = false;
            } else if (tap) {
                h.press(where.x, where.y);
                down = true;
            } else {
                h.frames(1);
            }
        }
    }

    bool run(eng::test::Harness& h, game_test::ChildPlayer& child, Game which, bool tapping) {
        h.run(which == Game::Race ? Race_View::createScene() : Jump_View::createScene());
        auto* game = mainLayer<RunnerGame>(h.getScene());
        EXPECT_NE(game, nullptr);
        if (game == nullptr) {
            return false;
        }
        h.advance(RunnerGame::kWalkInSeconds + 0.5f);
        h.tap(kRunnerTap);
        EXPECT_TRUE(game->isRunning());
        const auto obstacleAhead = [game] {
            const float ponyX = game->getPony()->getPositionX();
            for (int k = 1; k <= kRunnerObstacles; ++k) {
                const float ahead = game->getObstacle(k)->getPositionX() - ponyX;
                if (ahead > 0.0f && ahead <= kRunnerSightDistance) {
                    return ahead <= kRunnerSecondLookDistance ? k + kRunnerObstacles : k;
                }
            }
            return 0;
        };
        play(
            h, child, kRunnerTap, [&] { return tapping ? obstacleAhead() : 0; },
            [game] { return game->getPony()->getTag() == kPonyTapsIgnored; });
        return game->getProgressBar()->getPercentage() >= 100.0f;
    }

    bool fly(eng::test::Harness& h, game_test::ChildPlayer& child, bool tapping) {
        which_level = 8;
        h.run(Flappy_Pony::createScene());
        auto* game = mainLayer<Flappy_Pony>(h.getScene());
        EXPECT_NE(game, nullptr);
        if (game == nullptr) {
            return false;
        }
        h.advance(1.0f);
        h.tap(kFlyingTap);
        EXPECT_TRUE(game->isScrolling());
        // A new cue with every lift, when the pony drops out of its hop, and as it sinks lower.
        float lastY = game->getPony()->getPositionY();
        const auto sinkingLow = [&] {
            const float y = game->getPony()->getPositionY();
            const bool sinking = y < lastY;
            lastY = y;
            if (!sinking || y > kFlyingComfortY) {
                return 0;
            }
            const int lifts = static_cast<int>(game->getProgressBar()->getPercentage());
            const int drops = h.getAudio().countPlays("scale_down.mp3");
            // A child who missed its tap sees the pony lower still and tries again.
            const int band = static_cast<int>(y / kFlyingNoticeDrop + 10.0f);
            return 1 + lifts + 1000 * drops + 1000000 * band;
        };
        play(
            h, child, kFlyingTap, [&] { return tapping ? sinkingLow() : 0; },
            [game] { return game->getPony()->getTag() == kPonyTapsIgnored; });
        return game->getProgressBar()->getPercentage() >= 100.0f;
    }
};

// A game and one group of its seeds.
class ChildWinsTest : public ChildPlaysTest, public ::testing::WithParamInterface<std::tuple<Game, int>> {};

TEST_P(ChildWinsTest, AChildWinsNineOutOfTenLevels) {
    const auto [game, group] = GetParam();
    if (sanitized() && group > 0) {
        GTEST_SKIP() << "under the sanitizers only the first seeds are played";
    }
    const int count = sanitized() ? kSanitizedSeeds : kSeedsPerGroup;
    const auto first = static_cast<unsigned>(group * kSeedsPerGroup + 1);
    std::vector<unsigned> lost;
    for (unsigned seed = first; seed < first + static_cast<unsigned>(count); ++seed) {
        if (!playOnce(game, seed, true)) {
            lost.push_back(seed);
        }
    }
    std::ostringstream seeds;
    for (unsigned seed : lost) {
        seeds << ' ' << seed;
    }
    // Nine in ten: one loss in ten seeds, none in fewer.
    EXPECT_LE(static_cast<int>(lost.size()), count / 10) << "lost with the seeds" << seeds.str();
}

std::string seedGroupName(const ::testing::TestParamInfo<std::tuple<Game, int>>& info) {
    const int first = std::get<1>(info.param) * kSeedsPerGroup + 1;
    std::ostringstream name;
    name << std::get<0>(info.param) << "_seeds_" << first << "_to_" << first + kSeedsPerGroup - 1;
    return name.str();
}

INSTANTIATE_TEST_SUITE_P(Games, ChildWinsTest,
                         ::testing::Combine(::testing::Values(Game::Flying), ::testing::Range(0, kSeedGroups)),
                         seedGroupName);
INSTANTIATE_TEST_SUITE_P(Runners, ChildWinsTest,
                         ::testing::Combine(::testing::Values(Game::Race, Game::Jump),
                                            ::testing::Range(0, kSeedGroups)),
                         seedGroupName);

class ChildIdleTest : public ChildPlaysTest, public ::testing::WithParamInterface<Game> {};

TEST_P(ChildIdleTest, AChildThatNeverTapsLoses) {
    EXPECT_FALSE(playOnce(GetParam(), 1, false));
}

INSTANTIATE_TEST_SUITE_P(Games, ChildIdleTest, ::testing::Values(Game::Race, Game::Jump, Game::Flying),
                         [](const ::testing::TestParamInfo<Game>& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

}  // namespace
