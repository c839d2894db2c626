// Which free cell a ball lands in, and the angle helpers it uses.
#include <gtest/gtest.h>

#include "game/bubble/BubbleSnap.h"

namespace {

// Stands for a board where every neighbouring cell is free.
bool noSprites(int) {
    return false;
}

TEST(BubbleSnap, AnglesAreWholeDegreesCounterClockwiseFromTheRight) {
    struct Case {
        float dx;
        float dy;
        int degrees;
    };
    // In the last case the exact angle is about -5.7 degrees; cut to -5 and turned into the
    // positive range it gives 355, not 354.
    const Case cases[] = {{10, 0, 0},      {10, 10, 45}, {0, 5, 90},     {-10, 10, 135}, {-10, 0, 180},
                          {-10, -10, 225}, {0, -5, 270}, {10, -10, 315}, {10, -1, 355}};
    for (const Case& c : cases) {
        EXPECT_EQ(snapAngle(c.dx, c.dy), c.degrees) << c.dx << ", " << c.dy;
        EXPECT_NEAR(getDegreeTwoPoints({100, 100}, {100 + c.dx, 100 + c.dy}), static_cast<float>(c.degrees), 1.0f);
    }
    // Without the cut, 0.6 across and 30 up would give about 88.9 degrees.
    EXPECT_EQ(getDegreeTwoPoints({0, 0}, {0.6f, 30}), 90.0f) << "differences are cut to whole numbers first";
}

TEST(BubbleSnap, TheBallTakesTheFreeNeighbourOnTheSideItCameFrom) {
    const BubblePoint centre{200, 300};
    // Cell 25 (row 2, even): 0 right 26, 1 up-right 15, 2 up-left 14, 3 left 24, 4 down-left 34, 5 down-right 35.
    EXPECT_EQ(getNearestValue(25, centre, {230, 300}, noSprites), 26);
    EXPECT_EQ(getNearestValue(25, centre, {170, 290}, noSprites), 24);
    EXPECT_EQ(getNearestValue(25, centre, {190, 250}, noSprites), 34);
    EXPECT_EQ(getNearestValue(25, centre, {200, 250}, noSprites), 34) << "straight from below: the tie goes down-left";
    const auto leftTaken = [](int cell) { return cell == 34; };
    // With the nearest cell 34 taken, the ball goes to the other lower neighbour.
    EXPECT_EQ(getNearestValue(25, centre, {190, 250}, leftTaken), 35);
    // Cell 0 has only two neighbours on the board, 1 and 10, so callers must be ready for -1.
    EXPECT_EQ(getNearestValue(0, centre, {200, 250}, [](int cell) { return cell == 10 || cell == 1; }), -1)
        << "a corner ball with both neighbours taken gives no cell";
}

TEST(BubbleSnap, ATopLandingGoesToTheNearestColumnRoundingRightAtTheHalf) {
    const float left = 50.0f;
    const float d = 40.0f;
    // Column centres lie at 50, 90, 130 and so on, which puts the border between columns 0 and 1
    // at 70. Points beyond either side are held to columns 0 and 9.
    EXPECT_EQ(topLandingColumn(50, left, d), 0);
    EXPECT_EQ(topLandingColumn(69.9f, left, d), 0);
    EXPECT_EQ(topLandingColumn(70, left, d), 1);
    EXPECT_EQ(topLandingColumn(10, left, d), 0);
    EXPECT_EQ(topLandingColumn(2000, left, d), 9);
}

}  // namespace
