/*
 * Checks how a wheel stop angle turns into a payout. The angle is first reduced to a difference
 * from 0 to 359, and that difference selects the sector holding the coins, the snap angle and the
 * texts. No scene or clock is needed.
 */
#include "game/screens/SpinWheelSectors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SpinWheelSectors, StopAnglesFromThePlayedSpins) {
    struct Case {
        float angle;
        int difference;
        int coins;
        float snap;
    };
    // The results follow (angle - 140) mod 360 with the fraction dropped: 3600 gives 3460 mod 360
    // = 220, 3739 gives 359, 3740 wraps to 0, and 3679.9 gives 299.
    for (const Case& c : {Case{3600, 220, 40, 349}, Case{3739, 359, 10, 484}, Case{3740, 0, 100, 166},
                          Case{140 + 3 * 360, 0, 100, 166}, Case{3679.9f, 299, 20, 439}}) {
        EXPECT_EQ(spinDifference(c.angle), c.difference) << c.angle;
        const SpinSector& sector = spinSectorFor(spinDifference(c.angle));
        EXPECT_EQ(sector.coins, c.coins) << c.angle;
        EXPECT_EQ(sector.snapAngle, c.snap) << c.angle;
    }
}

TEST(SpinWheelSectors, EveryDifferenceFallsInExactlyOneSector) {
    const int edges[][3] = {{0, 45, 100},   {46, 90, 80},   {91, 135, 60},  {136, 180, 50},
                            {181, 225, 40}, {226, 270, 30}, {271, 315, 20}, {316, 359, 10}};
    for (const auto& edge : edges) {
        EXPECT_EQ(spinSectorFor(edge[0]).coins, edge[2]) << edge[0];
        EXPECT_EQ(spinSectorFor(edge[1]).coins, edge[2]) << edge[1];
        EXPECT_EQ(std::string(spinSectorFor(edge[0]).label), std::to_string(edge[2]));
    }
    // Counts table rows per degree: 0 would be a gap, 2 an overlap.
    for (int s = 0; s < 360; ++s) {
        int matches = 0;
        for (const auto& edge : edges) matches += (s >= edge[0] && s <= edge[1]);
        EXPECT_EQ(matches, 1) << s;
    }
}

TEST(SpinWheelSectors, LogTextsAsTheWheelWritesThem) {
    EXPECT_STREQ(spinSectorFor(200).coinsLog, "40  Ladus");
    EXPECT_STREQ(spinSectorFor(359).rangeLog, "315 to 360");
}

}  // namespace
