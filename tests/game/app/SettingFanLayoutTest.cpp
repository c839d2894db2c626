/*
 * Checks where the gear and its three fan buttons go for each panel layout, and what numbers
 * outside 0 to 4 give. The side width is passed in and pushes layouts 0 and 1 to the left and
 * layouts 2 and 3 to the right.
 */
#include "game/app/SettingFanLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr float kSide = 130.0f;

TEST(SettingFanLayout, GearAndFanTargetsByPanelLayout) {
    struct Case {
        int layout;
        PanelPoint gear;
        PanelPoint menu;
        PanelPoint sound;
        PanelPoint more;
    };
    // With a side of 130, layout 0 puts the gear at x 60 - 130 = -70 and layout 2 at 950 + 130 =
    // 1080. Layout 4 parks everything.
    const Case cases[] = {
        {0, {60 - kSide, 698}, {160 - kSide, 698}, {260 - kSide, 698}, {360 - kSide, 698}},
        {1, {60 - kSide, 720}, {60 - kSide, 635}, {60 - kSide, 550}, {60 - kSide, 465}},
        {2, {950 + kSide, 700}, {950 + kSide, 590}, {950 + kSide, 480}, {950 + kSide, 370}},
        {3, {960 + kSide, 725}, {860 + kSide, 725}, {760 + kSide, 725}, {660 + kSide, 725}},
        {4, kParkedPoint, kParkedPoint, kParkedPoint, kParkedPoint},
    };
    for (const Case& c : cases) {
        const SettingFanPoints points = settingFanPoints(c.layout, kSide);
        EXPECT_TRUE(isPanelLayout(c.layout));
        EXPECT_EQ(points.gear, c.gear) << c.layout;
        EXPECT_EQ(points.fan[kFanMenuButton], c.menu) << c.layout;
        EXPECT_EQ(points.fan[kFanSoundButton], c.sound) << c.layout;
        EXPECT_EQ(points.fan[kFanMoreGamesButton], c.more) << c.layout;
    }
}

// Unknown layouts give the origin, not the parked point, so isPanelLayout is what tells the two
// situations apart.
TEST(SettingFanLayout, AnUnknownLayoutLeavesEveryPointAtTheOrigin) {
    for (int layout : {-1, 5, 99}) {
        const SettingFanPoints points = settingFanPoints(layout, kSide);
        EXPECT_FALSE(isPanelLayout(layout));
        EXPECT_EQ(points.gear, PanelPoint{}) << layout;
        for (const PanelPoint& p : points.fan) EXPECT_EQ(p, PanelPoint{}) << layout;
    }
}

}  // namespace
