#include "game/care/StableCleanZones.h"

#include <gtest/gtest.h>

namespace {

void expectBox(const StableBox& box, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(box.x, x);
    EXPECT_FLOAT_EQ(box.y, y);
    EXPECT_FLOAT_EQ(box.width, w);
    EXPECT_FLOAT_EQ(box.height, h);
}

TEST(StableCleanZones, DropZonesSitOnTheOpenings) {
    const StableBox dustbin{-80, 76, 130, 150};
    expectBox(garbageDropZone(dustbin), -80, 201, 70, 50);
    const StableBox trolley{65, 112, 110, 92};
    expectBox(hayDropZone(trolley), 65, 204, 70, 25);
}

TEST(StableCleanZones, TouchingEdgesGoInAndOnePointOffDoesNot) {
    const StableBox zone{-80, 201, 70, 50};
    struct Case {
        StableBox piece;
        bool in;
    };
    const Case cases[] = {
        {{-10, 240, 60, 40}, true},    // left edge on the zone's right edge
        {{-9, 240, 60, 40}, false},    // one point to the right
        {{-200, 251, 140, 40}, true},  // bottom on the zone's top
        {{-200, 252, 140, 40}, false},
        {{-150, 161, 70, 40}, true},  // top-right corner on the zone's bottom-left corner
        {{-150, 160, 69, 40}, false},
        {{-60, 210, 10, 10}, true},  // wholly inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece.x);
        EXPECT_EQ(stableBoxesOverlap(c.piece, zone), c.in);
        EXPECT_EQ(stableBoxesOverlap(zone, c.piece), c.in);
    }
}

TEST(StableCleanZones, TheSprayBandMustLieAcrossTheSpider) {
    // A spider box 80 wide at x 100..180, y 600..680; the spray's box is 100 x 190 and its top edge sits in the
    // spider's height.
    const StableBox spider{100, 600, 80, 80};
    struct Case {
        float sprayLeft;
        bool hit;
    };
    const Case cases[] = {
        {140, false},               // at the spider's middle (40 in)
        {149, false}, {150, true},  // 50 in: the band's left end on the spider's left edge
        {165, true},  {180, true},  // 80 in: the corner on the spider's right edge
        {181, false}, {90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprayLeft);
        EXPECT_EQ(sprayReachesSpider({c.sprayLeft, 450, 100, 190}, spider), c.hit);
    }
    // Vertically the band (top edge .. +5) has to overlap the spider's box.
    EXPECT_TRUE(sprayReachesSpider({160, 405, 100, 190}, spider));   // band 595..600
    EXPECT_FALSE(sprayReachesSpider({160, 404, 100, 190}, spider));  // band 594..599
    EXPECT_TRUE(sprayReachesSpider({160, 490, 100, 190}, spider));   // band 680..685
    EXPECT_FALSE(sprayReachesSpider({160, 491, 100, 190}, spider));
    // A spider narrower than the band can never be reached.
    for (float left = 80; left <= 220; left += 1) {
        EXPECT_FALSE(sprayReachesSpider({left, 450, 100, 190}, {100, 600, 49, 80})) << left;
    }
}

TEST(StableCleanZones, ToolZonesBesideTheirBoxes) {
    const StableBox tool{100, 200, 120, 220};  // middle y 310
    expectBox(webDusterZone(tool), 100, 335, 10, 10);
    expectBox(dustCleanerZone(tool), 100, 310, 10, 10);
    expectBox(brushZone(tool), 110, 200, 10, 10);
    expectBox(broomZone(tool), 100, 200, 25, 50);
    expectBox(netZone(tool), 75, 335, 25, 25);
    expectBox(forkLoadZone(tool), 160, 200, 25, 25);
    expectBox(forkFrontZone(tool), 220, 200, 15, 15);
    expectBox(broomTarget({400, 100, 300, 120}), 500, 135, 80, 50);
}

TEST(StableCleanZones, TheLoadedForkSweepsOnlyLeftAndEndsBelow120) {
    struct Case {
        float touchX, grabX, forkX;
        ForkSweep expected;
    };
    const Case cases[] = {
        {620, 630, 630, ForkSweep::Nothing},                                       // exactly 10 left: not yet
        {619.5f, 630, 630, ForkSweep::Step}, {700, 630, 630, ForkSweep::Nothing},  // right of the grab point
        {400, 630, 120, ForkSweep::Step},                                          // still at 120: one more step
        {100, 630, 119.5f, ForkSweep::End},  {700, 630, 110, ForkSweep::End},      // once below 120 any move ends it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touchX);
        EXPECT_EQ(forkSweepMove(c.touchX, c.grabX, c.forkX), c.expected);
    }
}

}  // namespace
