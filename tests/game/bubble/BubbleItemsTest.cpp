// The item bar of a bubble level on the harness: the aim line and its stored count, loading and swapping the
// special shots, and the three tools dragged onto small boards of their own (put away, missed, struck).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/game/bubble/BubbleSpecialsFixture.h"

namespace {

using BubbleItemsTest = BubbleLevelFixture;

// The anonymous namespace keeps this helper local to the file, so the function of the same name in
// the cats test doesn't clash. Balls in lower rows need this row to hang from.
std::map<int, int> anchoredBoard() {
    std::map<int, int> balls;
    fillRow(balls, 0, 3);
    return balls;
}

void setCount(int item, int count) {
    eng::Settings::getInstance().setInt("Bubble_Shooter_Item_" + std::to_string(item), count);
    eng::Settings::getInstance().flush();
}

// The default of -1 tells a count that was never stored from one that has been used down to 0.
int storedCount(int item) {
    return eng::Settings::getInstance().getInt("Bubble_Shooter_Item_" + std::to_string(item), -1);
}

TEST_F(BubbleItemsTest, TheAimLineUsesOneStoredCountAndShowsTheCheckMark) {
    start();
    h.tap(game->getItemButton(0));
    EXPECT_EQ(storedCount(0), -1) << "nothing used or stored without a count";
    EXPECT_FALSE(game->getCheckMark()->isVisible());

    struct Case {
        int before;
        int after;
    };
    // One use takes 1 to 0. A count of 10005 ends at the cap of 9999; cutting it first and
    // subtracting afterwards would leave 9998.
    for (const Case c : {Case{1, 0}, Case{10005, 9999}}) {
        setCount(0, c.before);
        h.frames(1);
        h.tap(game->getItemButton(0));
        EXPECT_EQ(storedCount(0), c.after) << c.before;
        // The same count is mirrored under a second key, and both must agree after a use.
        EXPECT_EQ(store().getInt("item_count1", -1), c.after) << c.before;
        EXPECT_TRUE(game->getCheckMark()->isVisible());
        EXPECT_TRUE(shooterOf(*game).aimLineOn);
    }
}

TEST_F(BubbleItemsTest, ASpecialShotLoadsOnceAndAnotherGivesItsCountBack) {
    start();
    setCount(2, 2);
    setCount(4, 1);
    h.frames(1);
    h.tap(game->getItemButton(2));
    EXPECT_EQ(shooterOf(*game).currentValue, 33);
    EXPECT_EQ(itemsOf(*game).state().loadedItem, 2);
    EXPECT_EQ(storedCount(2), 1);
    // Loading takes the count at once, not when the shot is fired. The second tap finds the bomb
    // shot already loaded and must not charge for it again.
    h.tap(game->getItemButton(2));
    EXPECT_EQ(storedCount(2), 1) << "tapped twice, loaded once";

    // Swapping settles both counts: item 2 returns from 1 to 2, and item 4 goes from 1 to 0, which
    // brings up its lock.
    h.tap(game->getItemButton(4));
    EXPECT_EQ(shooterOf(*game).currentValue, 35);
    EXPECT_EQ(itemsOf(*game).state().loadedItem, 4);
    EXPECT_EQ(storedCount(2), 2) << "the bomb shot's count came back";
    EXPECT_EQ(storedCount(4), 0);
    EXPECT_TRUE(game->getItemLock(4)->isVisible()) << "the last one";
    const auto* ready = dynamic_cast<eng::Sprite*>(game->getChildByTag(BubbleGame::kCurrentBallTag));
    ASSERT_NE(ready, nullptr);
    h.advance(0.2f);
    EXPECT_NEAR(ready->getScaleX(), fScaleX, 0.01f) << "it grows back to a ball's size";
}

TEST_F(BubbleItemsTest, ABombShotBlastsAroundTheFirstBallItTouches) {
    start();
    std::map<int, int> balls = anchoredBoard();
    balls[14] = 1;  // straight above the cannon
    setBoard(balls);
    setCount(2, 1);
    h.frames(1);
    h.tap(game->getItemButton(2));
    ASSERT_EQ(shooterOf(*game).currentValue, 33);
    // The aim point shares the cannon's x, so the shot goes straight up into cell 14.
    const eng::Vec2 aim{fieldOf(*game).currentBallPos.x, fieldOf(*game).shooterLineY + 200.0f};
    press(aim);
    release(aim);
    h.advance(1.0f);
    // Row 1 (odd), column 4: itself twice, and row 0's columns 2..5.
    EXPECT_EQ(itemsOf(*game).state().itemBombBallCount, 6);
    for (const int cell : {2, 3, 4, 5, 14}) EXPECT_FALSE(fieldOf(*game).hasBallSprite(cell)) << "cell " << cell;
    // Cells 1 and 6 are the first ones beyond the blast on either side of the top row, so they
    // mark its limits.
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(1));
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(6));
    // Cell 14 is listed twice but scores once: five balls at 7 make 35. The bonus goes by the six
    // entries and adds 15, for a total of 50.
    EXPECT_EQ(playOf(*game).score, 5 * 7 + 15) << "five balls and the bonus of six entries";
    EXPECT_EQ(matchOf(*game).comboCount, 0) << "a bomb shot is no combo";
    EXPECT_EQ(game->getShot(), nullptr);
    EXPECT_TRUE(playOf(*game).boardSettled);
}

TEST_F(BubbleItemsTest, TheHammerPutAwayOrMissedKeepsItsCountAndOnABombBlastsIt) {
    start();
    std::map<int, int> balls = anchoredBoard();
    // Cell 14 is the bomb, and its six neighbours are 4 and 5 above, 13 and 15 beside it, and 24
    // and 25 below. All of them hold balls, so the blast is complete.
    balls.insert({{14, 20}, {13, 1}, {15, 1}, {24, 2}, {25, 2}});
    setBoard(balls);
    setCount(1, 3);
    h.frames(1);
    const eng::Vec2 bomb = fieldOf(*game).cellPosition(14);

    h.tap(game->getItemButton(1));
    ASSERT_EQ(itemsOf(*game).state().itemMode, 1);
    press(bomb);
    ASSERT_NE(h.findByTag(BubbleGame::kHammerCursorTag), nullptr);
    // Letting go under the shooter line cancels the tool. The count stays at 3 because it is
    // charged on a strike, not on picking the hammer up.
    const eng::Vec2 below{bomb.x, fieldOf(*game).shooterLineY - 20.0f};
    move(below);
    release(below);
    EXPECT_EQ(h.findByTag(BubbleGame::kHammerCursorTag), nullptr) << "put away under the shooter line";
    EXPECT_EQ(storedCount(1), 3);
    EXPECT_EQ(itemsOf(*game).state().itemMode, -1);

    h.tap(game->getItemButton(1));
    press(fieldOf(*game).cellPosition(17));
    release(fieldOf(*game).cellPosition(17));
    EXPECT_EQ(storedCount(1), 3) << "an empty cell: the hammer flies back";
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(14));

    // Each earlier release ended the tool's use, so the button is tapped again before every try.
    // The move before this release is what brings up the blinking mark.
    h.tap(game->getItemButton(1));
    press(bomb);
    move(bomb);
    EXPECT_NE(h.findByTag(BubbleGame::kCellMarkTagFirst), nullptr) << "the struck cell blinks";
    release(bomb);
    EXPECT_EQ(storedCount(1), 2);
    EXPECT_EQ(h.findByTag(BubbleGame::kCellMarkTagFirst), nullptr);
    h.advance(1.0f);
    for (const int cell : {4, 5, 13, 14, 15, 24, 25})
        EXPECT_FALSE(fieldOf(*game).hasBallSprite(cell)) << "cell " << cell;
    // The strike 14, six neighbours at 7 and the bonus of a seven-entry blast, 15.
    EXPECT_EQ(playOf(*game).score, 14 + 42 + 15);
    // Cell 3 is in the top row but isn't a neighbour of 14, so the blast leaves it.
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(3));
}

TEST_F(BubbleItemsTest, TheBrushOnAStoneTurnsEveryBallOfItsRowIntoStone) {
    start();
    std::map<int, int> balls = anchoredBoard();
    // The row mixes a stone, a colour ball, coloured water and another special ball with gaps
    // between them. The brush changes each ball whatever its kind, but the gap at 14 must stay
    // empty.
    balls.insert({{10, 21}, {11, 1}, {12, 9}, {13, 18}, {16, 4}});
    setBoard(balls);
    setCount(3, 1);
    h.frames(1);
    h.tap(game->getItemButton(3));
    press(fieldOf(*game).cellPosition(10));
    release(fieldOf(*game).cellPosition(10));
    h.advance(0.6f);
    for (const int cell : {10, 11, 12, 13, 16}) {
        // Both arrays have to change: ballGrid goes with the sprites, and rules such as height and
        // the colour list read ballLogic.
        EXPECT_EQ(grid(cell), 21) << "cell " << cell;
        EXPECT_EQ(logic(cell), 21) << "cell " << cell;
    }
    EXPECT_EQ(grid(14), 0);
    EXPECT_EQ(grid(5), 3) << "other rows keep their balls";
    EXPECT_EQ(playOf(*game).score, 0);
    EXPECT_EQ(storedCount(3), 0);
}

TEST_F(BubbleItemsTest, TheColourRemoverTakesEveryBallOfTheColourLowestFirst) {
    start();
    std::map<int, int> balls = anchoredBoard();
    balls[5] = 1;
    // The colour 1 balls lie in three rows, with 5 in the top row and 22 lowest. The ball of
    // colour 2 in cell 14 still hangs from cell 4 once 5 is gone, so it survives.
    balls.insert({{11, 1}, {13, 1}, {17, 1}, {22, 1}, {14, 2}});
    setBoard(balls);
    setCount(5, 1);
    h.frames(1);
    h.tap(game->getItemButton(5));
    press(fieldOf(*game).cellPosition(13));
    move(fieldOf(*game).cellPosition(13));
    int marks = 0;
    // Marks carry consecutive tags from a fixed range, so counting the tags in use gives the
    // number of blinking cells.
    for (int tag = BubbleGame::kCellMarkTagFirst; tag <= BubbleGame::kCellMarkTagLast; ++tag) {
        marks += h.findByTag(tag) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(marks, 5) << "every red ball blinks";
    release(fieldOf(*game).cellPosition(13));

    // The balls go one after another from the highest cell number down: 22, 17, 13, 11, 5. At 0.45
    // seconds the first is gone and the last is still there; half a second later all five are.
    h.advance(0.45f);
    EXPECT_FALSE(fieldOf(*game).hasBallSprite(22)) << "the lowest goes first";
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(5));
    h.advance(0.5f);
    for (const int cell : {5, 11, 13, 17, 22}) EXPECT_EQ(grid(cell), 0) << "cell " << cell;
    EXPECT_EQ(grid(14), 2);
    // A ball taken by this tool scores 14, as the hammer's direct strike does, which makes 70 for
    // five.
    EXPECT_EQ(playOf(*game).score, 5 * 14) << "no group bonus";
    EXPECT_TRUE(playOf(*game).boardSettled);
    EXPECT_EQ(h.findByTag(BubbleGame::kCellMarkTagFirst), nullptr);
}

}  // namespace
