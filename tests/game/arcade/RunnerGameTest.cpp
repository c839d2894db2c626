// The race and the jump on the headless harness, driven by taps and the clock: from the house on the level map
// through a run that jumps every obstacle to level complete with the next house stored; a crash that fails the
// level; the mini-game's lives, coins and the level failed after the last life; and leaving in mid-run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/app/setting_panel.h"
#include "game/arcade/Jump_View.h"
#include "game/arcade/Race_View.h"
#include "tests/game/support/HouseFromMap.h"
#include "tests/support/Harness.h"

namespace {

// What differs between the two games, so that every test below runs once for each of them.
struct Twin {
    const char* name;
    std::function<eng::Scene*()> createScene;
    // The number on the level map. The tests also tell the race from the jump by it, 13 being the
    // race.
    int house;
    const char* unlockKey;
    // Belongs to house + 1 and is stored when the level is won.
    const char* nextHouseKey;
};

// Lets gtest print the parameter by name in its messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Twin& twin) {
    return out << twin.name;
}

const Twin kRace{"Race", &Race_View::createScene, 13, "Minigame_Open_6", "Main_Level_Open_14"};
const Twin kJump{"Jump", &Jump_View::createScene, 10, "Minigame_Open_7", "Main_Level_Open_11"};

// A double jump covers two obstacles: it starts when the nearer one is this far right of the pony (layer x).
constexpr float kDoubleJumpTrigger = 320.0f;
// The second tap has to come while the pony is still in its first jump, or it would not count as a
// double jump.
constexpr int kSecondTapAfterFrames = 2;

class RunnerGameTest : public ::testing::TestWithParam<Twin> {
protected:
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
        which_level = GetParam().house;
    }
    // Runs before the member h is destroyed, so the hit test goes while its harness still exists,
    // and the next test builds a new one.
    void TearDown() override { PixelCollision::destroyInstance(); }

    void start() {
        h.run(GetParam().createScene());
        grab();
    }
    // Must be called again after each change of scene, since game is a plain pointer into the
    // scene. The cast to the common base serves both twins, and the game has to be the scene's
    // first child.
    void grab() {
        ASSERT_FALSE(h.getScene()->getChildren().empty());
        game = dynamic_cast<RunnerGame*>(h.getScene()->getChildren().front());
        ASSERT_NE(game, nullptr);
    }
    // The child opens the house on the level map.
    void startFromMap() {
        ASSERT_NO_FATAL_FAILURE(game_test::tapHouseNearCentre(h, GetParam().house));
        EXPECT_EQ(which_level, GetParam().house);
        EXPECT_FALSE(Yes_Open_MiniGame);
        // Gives the map time to hand over to the game's scene; grab() would otherwise look at the
        // map.
        h.advance(0.8f);
        grab();
    }
    // The globals and the stored key are set before start(), so the scene is created with them in
    // place. As the unlock key is already true here, it says nothing about winning in the tests
    // that start this way.
    void startMiniGame() {
        Yes_Open_MiniGame = true;
        which_level = 15;
        eng::Settings::getInstance().setBool(GetParam().unlockKey, true);
        eng::Settings::getInstance().flush();
        start();
    }

    eng::SkeletonAnimation* pony() const { return game->getPony(); }
    std::string animation() const {
        const eng::TrackEntry* entry = pony()->getCurrent(0);
        return entry == nullptr ? "" : entry->getAnimation().getName();
    }
    float percent() const { return game->getProgressBar()->getPercentage(); }
    bool stored(const std::string& key) const { return eng::Settings::getInstance().getBool(key, false); }
    bool shows(const char* texture) const {
        const auto* title = h.findByName<eng::Sprite>(setting_panel::kTitleName);
        // Compares the texture itself, not a name, so it relies on addImage giving the same
        // texture for the same file. Without a title on the screen the answer is false.
        return title != nullptr && title->getTexture() == eng::TextureCache::getInstance()->addImage(texture);
    }
    void tapTrack() { h.tap(512, 300); }
    // Waits out the walk-in and starts the run.
    void run() {
        // The extra tenth of a second makes sure the walk-in is over, as a tap during it would be
        // ignored.
        h.advance(RunnerGame::kWalkInSeconds + 0.1f);
        ASSERT_EQ(pony()->getTag(), kPonyWaiting);
        tapTrack();
        ASSERT_TRUE(game->isRunning());
    }
    // The nearest live obstacle that has not yet passed the pony, in layer x.
    float nextObstacleX() const {
        // With nothing ahead this huge value is returned, and jumpEverything() sees no reason to
        // jump.
        float best = 1e9f;
        for (int k = 1; k <= kRunnerObstacles; ++k) {
            const eng::Sprite* obstacle = game->getObstacle(k);
            const float x = obstacle->getPositionX();
            // An obstacle that has already hit the pony cannot hit it again, so it is no reason to
            // jump.
            if (obstacle->getTag() != kRunnerHitTag && x > pony()->getPositionX() && x < best) {
                best = x;
            }
        }
        return best;
    }
    // Runs frame by frame, double-jumping over each pair of obstacles, until `done` or the seconds are up.
    bool jumpEverything(const std::function<bool()>& done, float seconds) {
        // The limit counts turns of the loop, and a turn with a double jump takes several frames,
        // so the play can last longer than the given seconds.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) {
                return true;
            }
            // Jumps only from the ground: a counter above 0 means the pony is still in the air.
            // With the pony at x 200, the jump starts once the nearest obstacle is left of 520.
            if (game->isRunning() && game->getJumpCounter() == 0 &&
                nextObstacleX() - pony()->getPositionX() < kDoubleJumpTrigger) {
                tapTrack();
                h.frames(kSecondTapAfterFrames);
                tapTrack();
                EXPECT_EQ(game->getJumpCounter(), 2);
            } else {
                h.frames(1);
            }
        }
        return done();
    }

    eng::test::Harness h;
    RunnerGame* game = nullptr;
};

TEST_P(RunnerGameTest, FromTheHouseEveryObstacleJumpedToLevelComplete) {
    startFromMap();
    // Each twin has its own globals for the panel and the hit test; the table points to the ones
    // this game must fill.
    EXPECT_EQ(*game->getTable().panelGlobal, game->getPanel());
    EXPECT_EQ(*game->getTable().collisionGlobal, PixelCollision::getInstance());
    EXPECT_TRUE(game->getProgressBack()->isVisible());
    EXPECT_EQ(animation(), "Walk_2");
    tapTrack();
    h.advance(1.0f);
    tapTrack();
    EXPECT_EQ(pony()->getTag(), kPonyTapsIgnored) << "taps during the walk-in do nothing";
    h.advance(RunnerGame::kWalkInSeconds);
    EXPECT_EQ(pony()->getPosition(), eng::Vec2(200, 235));
    EXPECT_EQ(animation(), "Idle");
    EXPECT_EQ(percent(), 0.0f) << "the bar waits for the first tap";
    tapTrack();
    EXPECT_TRUE(game->isRunning());

    // The same tag is set by a crash, so the full bar and the missing crash sound below are what
    // prove a win.
    ASSERT_TRUE(jumpEverything([this] { return pony()->getTag() == kPonyTapsIgnored; }, 20.0f));
    EXPECT_EQ(percent(), 100.0f);
    EXPECT_TRUE(stored(GetParam().nextHouseKey));
    EXPECT_TRUE(stored(GetParam().unlockKey));
    EXPECT_EQ(h.getAudio().countPlays("scale_down.mp3"), 0) << "no obstacle touched the pony";
    EXPECT_EQ(animation(), "Idle");
    EXPECT_EQ(total_life, 4);
    h.advance(7.0f);
    EXPECT_EQ(h.getAudio().countPlays("completion.mp3"), 1);
    EXPECT_TRUE(shows("Level_complete_txt.png"));
    const eng::Vec2 rest = pony()->getPosition();
    tapTrack();
    h.advance(1.0f);
    EXPECT_EQ(pony()->getPosition(), rest) << "taps after the end do nothing";
}

TEST_P(RunnerGameTest, TheBarFillsWithTheRunningFramesAndForTheRaceWithEachPassedObstacle) {
    // The mini-game hides the bar but runs on through hits, so the frames without a run show.
    startMiniGame();
    run();
    // Long enough for two obstacles to be taken round between the hits.
    const int frames = 7 * 60;
    int running = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Sampled before the frame, so a run that starts or stops within a frame can be counted
        // one frame off; the tolerances below allow for that.
        running += game->isRunning() ? 1 : 0;
        h.frames(1);
    }
    ASSERT_GT(h.getAudio().countPlays("scale_down.mp3"), 0) << "frames of blinking among them";
    ASSERT_LT(running, frames);
    // Takes away what the running frames alone add to the bar. The rest must come from passed
    // obstacles in the race and be close to nothing in the jump.
    const float passed = percent() - kRunnerBarPerFrame * static_cast<float>(running);
    if (GetParam().house == 13) {
        EXPECT_GE(passed, 2.0f);
        // A rest of 2.8 passes as three obstacles, while 2.5 fails because it is near no whole
        // number.
        EXPECT_NEAR(passed, std::round(passed), 0.35f) << "1 % for each obstacle taken round, within a frame";
    } else {
        EXPECT_NEAR(passed, 0.0f, 0.35f) << "within a frame";
    }
}

TEST_P(RunnerGameTest, OneCrashFailsTheLevelAndTakesNoLife) {
    start();
    run();
    ASSERT_TRUE(h.getAudio().countPlays("scale_down.mp3") == 0);
    // Without a jump the first obstacle must arrive within these 120 frames; the limit keeps a
    // broken game from looping on.
    for (int frame = 0; frame < 120 && pony()->getTag() != kPonyTapsIgnored; ++frame) {
        h.frames(1);
    }
    ASSERT_EQ(pony()->getTag(), kPonyTapsIgnored) << "the first obstacle hits the pony that does not jump";
    const float bar = percent();
    EXPECT_EQ(h.getAudio().countPlays("scale_down.mp3"), 1);
    EXPECT_EQ(animation(), "Fall_Dowan_1");
    EXPECT_EQ(total_life, 4);
    // Brackets the popup: it has to appear between 0.4 and 0.6 seconds after the crash.
    h.advance(0.4f);
    EXPECT_FALSE(shows("Level_failed_txt.png"));
    h.advance(0.2f);
    EXPECT_TRUE(shows("Level_failed_txt.png"));
    // Now 2.6 seconds after the crash, well past the 1.2 seconds after which a mini-game would run
    // on, so the unchanged bar shows that no restart came.
    h.advance(2.0f);
    EXPECT_EQ(animation(), "Fall_Dowan_2");
    EXPECT_EQ(percent(), bar) << "no restart after a crash in level mode";
    EXPECT_FALSE(stored(GetParam().nextHouseKey));
    EXPECT_FALSE(stored(GetParam().unlockKey));
}

TEST_P(RunnerGameTest, MiniGameHitsCostLivesUntilTheLastOneFailsTheGame) {
    startMiniGame();
    EXPECT_FALSE(game->getProgressBack()->isVisible());
    run();
    int hits = 0;
    for (int frame = 0; frame < 60 * 30 && hits < 4; ++frame) {
        h.frames(1);
        // The crash sound is the signal for a hit, and its count is compared with the hits already
        // handled so that each one is checked once.
        if (h.getAudio().countPlays("scale_down.mp3") > hits) {
            ++hits;
            EXPECT_EQ(total_life, 4 - hits);
            EXPECT_EQ(pony()->getTag(), kPonyTapsIgnored);
            if (hits < 4) {
                // Looks just before and just after the restart, at 1.1 and 1.3 seconds. The fourth
                // hit is left out because no restart follows it.
                h.advance(RunnerGame::kRestartSeconds - 0.1f);
                EXPECT_FALSE(game->isRunning()) << "blinking";
                EXPECT_EQ(pony()->getOpacity(), 255) << "the blink is over";
                h.advance(0.2f);
                EXPECT_TRUE(game->isRunning()) << "the run goes on after 1.2 s";
                EXPECT_EQ(h.getAudio().countPlays("scale_down.mp3"), hits) << "the obstacle that hit cannot hit again";
            }
        }
    }
    ASSERT_EQ(hits, 4);
    EXPECT_EQ(total_life, 0);
    EXPECT_EQ(animation(), "Fall_Dowan_1");
    // The popup comes about a second after the last hit, later than the half second of the level.
    h.advance(0.9f);
    EXPECT_FALSE(shows("Level_failed_txt.png"));
    h.advance(0.2f);
    EXPECT_TRUE(shows("Level_failed_txt.png"));
    h.advance(2.0f);
    EXPECT_FALSE(game->isRunning());
    EXPECT_FALSE(stored("Main_Level_Open_14"));
}

TEST_P(RunnerGameTest, MiniGameCoinsAreCaughtWithJumpsAndPaid) {
    startMiniGame();
    run();
    const int coinsBefore = eng::Settings::getInstance().getInt("Total_Coin", 0);
    // The condition is never met, so the run lasts the full time, and the result is of no
    // interest.
    jumpEverything([] { return false; }, 12.0f);
    const int paid = eng::Settings::getInstance().getInt("Total_Coin", 0) - coinsBefore;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid % 10, 0);
    // Each caught coin plays one sound and pays 10, so 30 paid means three sounds.
    EXPECT_EQ(h.getAudio().countPlays("Pickup_Coin.mp3"), paid / 10);
    EXPECT_GE(game->getLapCounter(), 2);
}

TEST_P(RunnerGameTest, LeavingInMidJumpLeavesNothingBehind) {
    start();
    run();
    tapTrack();
    // Three frames into the jump its movement is still under way when the scene is replaced.
    h.frames(3);
    h.run(eng::Scene::create());
    h.frames(3);
    // The game's panel global must be empty again once its scene is gone, or it would point to a
    // destroyed panel.
    EXPECT_EQ(GetParam().house == 13 ? RV_setting : JV_setting, nullptr);
}

// The names become part of the test names, so they may hold only letters, digits and underscores
// and must differ.
INSTANTIATE_TEST_SUITE_P(Twins, RunnerGameTest, ::testing::Values(kRace, kJump),
                         [](const ::testing::TestParamInfo<Twin>& info) { return std::string(info.param.name); });

}  // namespace
