/*
 * Checks the date rules of the login reward as plain functions, with no scene, store or clock. Two
 * calendar dates go into dailyRewardStep, and its result goes with the stored day into
 * decideDailyReward, which says whether to show the popup and for which day of the seven. The
 * first check has no earlier date and goes through firstDailyReward instead, while
 * dailyRewardCoins turns a day into its payment.
 */
#include "game/screens/DailyRewardRules.h"

#include <gtest/gtest.h>

namespace {

struct Visit {
    const char* what;
    CalendarDate previous;
    CalendarDate today;
    int storedDay;
    bool shown;
    int rewardDay;
};

class DailyRewardVisits : public testing::TestWithParam<Visit> {};

TEST_P(DailyRewardVisits, OffersTheRightDay) {
    const Visit& v = GetParam();
    const DailyRewardDecision d = decideDailyReward(dailyRewardStep(v.previous, v.today), v.storedDay);
    EXPECT_EQ(d.showPopup, v.shown) << v.what;
    // The day is compared only when a popup is due; the 0 in the hidden rows is a filler and is
    // not checked.
    if (v.shown) {
        EXPECT_EQ(d.rewardDay, v.rewardDay) << v.what;
    }
}

// The years matter: 2027 is no leap year, so 1 March directly follows 28 February and day 2 leads
// to 3. Stored days of 40 and -5 must give 1, not 41 or -4.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DailyRewardVisits,
    testing::Values(Visit{"next day", {3, 5, 2026}, {4, 5, 2026}, 1, true, 2},
                    Visit{"eighth consecutive day", {9, 5, 2026}, {10, 5, 2026}, 7, true, 1},
                    Visit{"same day", {4, 5, 2026}, {4, 5, 2026}, 2, false, 0},
                    Visit{"two days later", {3, 5, 2026}, {5, 5, 2026}, 3, true, 1},
                    Visit{"a week later", {3, 5, 2026}, {10, 5, 2026}, 3, true, 1},
                    Visit{"30 April to 1 May", {30, 4, 2026}, {1, 5, 2026}, 4, true, 5},
                    Visit{"28 February to 1 March", {28, 2, 2027}, {1, 3, 2027}, 2, true, 3},
                    Visit{"31 December to 1 January", {31, 12, 2026}, {1, 1, 2027}, 6, true, 7},
                    Visit{"5 December to 6 January", {5, 12, 2026}, {6, 1, 2027}, 2, true, 3},
                    Visit{"20 December to 21 January", {20, 12, 2026}, {21, 1, 2027}, 2, true, 3},
                    Visit{"15 March to 15 April", {15, 3, 2026}, {15, 4, 2026}, 4, true, 1},
                    Visit{"27 March to 1 April", {27, 3, 2026}, {1, 4, 2026}, 4, true, 1},
                    Visit{"31 March to 1 May", {31, 3, 2026}, {1, 5, 2026}, 4, true, 1},
                    Visit{"clock set back in the month", {10, 5, 2026}, {3, 5, 2026}, 4, false, 0},
                    Visit{"two years later", {3, 5, 2026}, {4, 5, 2028}, 4, true, 1},
                    // Later dates that day numbers alone would call "no new day": the streak restarts.
                    Visit{"20 December to 5 January", {20, 12, 2026}, {5, 1, 2027}, 3, true, 1},
                    Visit{"20 December to 20 January", {20, 12, 2026}, {20, 1, 2027}, 3, true, 1},
                    // Stored days the game never writes.
                    Visit{"stored day far above 7", {3, 5, 2026}, {4, 5, 2026}, 40, true, 1},
                    Visit{"stored day negative", {3, 5, 2026}, {4, 5, 2026}, -5, true, 1}));

// Without a date to compare, the stored day alone decides: 3 leads to 4, 7 wraps to 1, and -2
// falls back to 1.
TEST(DailyReward, FirstCheckOffersTheDayAfterTheStoredOne) {
    EXPECT_EQ(firstDailyReward(0).rewardDay, 1);
    EXPECT_EQ(firstDailyReward(3).rewardDay, 4);
    EXPECT_EQ(firstDailyReward(7).rewardDay, 1);
    EXPECT_EQ(firstDailyReward(-2).rewardDay, 1);
    EXPECT_TRUE(firstDailyReward(0).showPopup);
}

TEST(DailyReward, SevenDaysPayTheirCoins) {
    int total = 0;
    // The sum guards the middle days, which are not checked one by one; days 0 and 8, just outside
    // the week, pay nothing.
    for (int day = 1; day <= 7; ++day) total += dailyRewardCoins(day);
    EXPECT_EQ(total, 195);
    EXPECT_EQ(dailyRewardCoins(1), 5);
    EXPECT_EQ(dailyRewardCoins(7), 50);
    EXPECT_EQ(dailyRewardCoins(0), 0);
    EXPECT_EQ(dailyRewardCoins(8), 0);
}

}  // namespace
