// The board model and its sprites through what a quick player does on a bubble level: a second landing while a
// group still pops, the brush across a popping group, a shot that grazes a special ball beside the ball it lands on,
// and the numbered sounds under the game's sound switch.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/game/bubble/BubbleBoardCheck.h"
#include "tests/game/bubble/BubbleSpecialsFixture.h"

namespace {

using BubbleBoardSyncTest = BubbleLevelFixture;

std::map<int, int> anchoredBoard() {
    std::map<int, int> balls;
    fillRow(balls, 0, 3);
    return balls;
}

TEST_F(BubbleBoardSyncTest, ASmallLandingDuringAPopLetsThatGroupPopToItsEnd) {
    start();
    std::map<int, int> balls = anchoredBoard();
    balls.insert({{10, 1}, {11, 1}});
    setBoard(balls);
    land(12, 1);
    h.frames(1);
    land(15, 2);
    h.advance(1.0f);
    for (const int cell : {10, 11, 12}) {
        EXPECT_FALSE(fieldOf(*game).hasBallSprite(cell)) << "cell " << cell;
        EXPECT_EQ(logic(cell), 0) << "cell " << cell;
    }
    EXPECT_EQ(grid(15), 2);
    EXPECT_EQ(logic(15), 2);
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(15)) << "the second ball stays, shown";
    EXPECT_EQ(playOf(*game).score, 21) << "the first group's three balls, paid";
    EXPECT_EQ(bubble_test::boardDisagreement(*game), "");
}

TEST_F(BubbleBoardSyncTest, TheBrushLeavesThePoppingBallsOfItsRowAlone) {
    start();
    std::map<int, int> balls = anchoredBoard();
    for (int cell = 10; cell <= 17; ++cell) balls[cell] = 1;
    fillRow(balls, 2, 1);
    balls[19] = 4;
    setBoard(balls);
    eng::Settings::getInstance().setInt("Bubble_Shooter_Item_3", 1);
    h.frames(1);
    h.tap(game->getItemButton(3));
    press(fieldOf(*game).cellPosition(19));
    release(fieldOf(*game).cellPosition(19));
    // A group of 19 from row 3 up: row 1 is still popping when the brush comes down 0.4 s later.
    land(30, 1);
    h.advance(0.45f);
    ASSERT_TRUE(game->isScheduled("onOneStepEffectTimer"));
    for (int cell = 10; cell <= 17; ++cell) {
        if (fieldOf(*game).hasBallSprite(cell)) {
            EXPECT_EQ(logic(cell), 0) << "cell " << cell << " is popping";
        }
    }
    h.advance(1.5f);
    EXPECT_EQ(bubble_test::boardDisagreement(*game), "");
    EXPECT_EQ(grid(19), 4);
}

// The shot touches the colour ball in cell 22 and, in the same frame, the special ball in cell 21 beside it: it lands
// next to 22 and the special ball is left as it was.
TEST_F(BubbleBoardSyncTest, ALandedShotSetsOffNoSpecialBallItGrazed) {
    struct Case {
        int special;
        const char* name;
    };
    for (const Case c : {Case{20, "bomb"}, Case{16, "coin"}, Case{9, "water"}}) {
        start();
        std::map<int, int> balls = anchoredBoard();
        fillRow(balls, 1, 3);
        balls[21] = c.special;
        balls[22] = 5;
        setBoard(balls);
        fireUp(2);
        ASSERT_NE(game->getShot(), nullptr);
        const float D = fieldOf(*game).geometry.ballSize;
        const eng::Vec2 between = (fieldOf(*game).cellPosition(21) + fieldOf(*game).cellPosition(22)) * 0.5f;
        game->getShot()->setPosition(between - eng::Vec2(0.0f, 0.3f * D));
        game->checkCollisionTimer(0.0f);
        EXPECT_EQ(game->getShot(), nullptr) << c.name << ": the shot landed";
        EXPECT_EQ(logic(21), c.special) << c.name;
        EXPECT_TRUE(fieldOf(*game).hasBallSprite(21)) << c.name;
        EXPECT_FALSE(game->isScheduled("onRemoveBombEffectTimer")) << c.name;
        EXPECT_FALSE(game->isScheduled("onWaterBallEffectLeftTimer")) << c.name;
        h.advance(1.0f);
        EXPECT_EQ(bubble_test::boardDisagreement(*game), "") << c.name;
    }
}

TEST_F(BubbleBoardSyncTest, TheNumberedSoundsFollowTheSoundSwitch) {
    start();
    setBoard(anchoredBoard());
    for (const int switchOn : {1, 0, 1}) {
        isSound = switchOn;
        h.frames(1);
        h.getAudio().clear();
        fireUp(2);
        h.advance(1.0f);
        EXPECT_EQ(h.getAudio().countPlays("sound_shoot.mp3"), switchOn) << "sound " << switchOn;
        EXPECT_EQ(h.getAudio().countPlays("sound_click_button.mp3"), 0);
    }
    isSound = 1;
}

}  // namespace
