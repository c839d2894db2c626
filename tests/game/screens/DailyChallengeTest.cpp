// The login reward played on the virtual clock: the daily check with its stored keys and log lines, the seven day
// buttons, the payment and the popup's slide out.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/Node.h"
#include "engine/storage/Settings.h"
#include "engine/ui/MenuItem.h"
#include "game/app/Globals.h"
#include "game/app/StoredKeys.h"
#include "game/screens/DailyChallenge.h"
#include "tests/support/Harness.h"

namespace {

// Holds the four integers that the daily check keeps between visits. The tests fill it by
// position, so {3, 5, 2025, 1} means 3 May 2025 with reward day 1; reordering the members would
// silently change the meaning of those rows.
struct Stored {
    int previousDay, previousMonth, previousYear, rewardDay;
};

class DailyChallengeTest : public ::testing::Test {
protected:
    void SetUp() override {}

    eng::Settings& settings() { return eng::Settings::getInstance(); }

    // One home-screen visit on that day: a new login-reward layer in a new scene.
    DailyChallenge* visit(eng::LocalDate today) {
        // The date has to be set before the layer exists, because the tests read the offered day
        // straight after this call, without advancing the clock.
        h.setToday(today);
        DailyChallenge* layer = eng::create<DailyChallenge>();
        h.runInNewScene(layer);
        return layer;
    }

    // Stands in for an earlier visit. It writes firstDate as well as the previous date, since a
    // first visit fills that key itself and these cases must be judged as later visits.
    void store(const Stored& s) {
        settings().setString("firstDate", "01/01/2020");
        settings().setInt("PreviousDay", s.previousDay);
        settings().setInt("PreviousMonth", s.previousMonth);
        settings().setInt("PreviousYear", s.previousYear);
        settings().setInt("RewardDayNumber", s.rewardDay);
        settings().flush();
    }

    Stored stored() {
        return {settings().getInt("PreviousDay"), settings().getInt("PreviousMonth"), settings().getInt("PreviousYear"),
                settings().getInt("RewardDayNumber")};
    }

    // Looked up by name at each call, so after a new visit it finds the button of the scene now
    // running and not one of a replaced layer.
    eng::MenuItem* dayButton(int day) const { return h.findByName<eng::MenuItem>("DailyDay" + std::to_string(day)); }
    int coins() { return settings().getInt("Total_Coin"); }

    // Waits for the slide-in, taps today's button and waits for the slide-out.
    void collect(int day) {
        // 0.6 s outlasts the 0.5 s slide-in. The 2 s after the tap leave time for the payment and
        // the whole slide-out before the next visit replaces the scene.
        h.advance(0.6f);
        h.tap(dayButton(day));
        h.advance(2.0f);
    }

    eng::test::Harness h;
};

TEST_F(DailyChallengeTest, FreshInstallStoresTheFirstDateAndOffersDayOne) {
    DailyChallenge* layer = visit({7, 3, 2025});
    EXPECT_EQ(layer->getRewardDay(), 1);
    EXPECT_TRUE(isDaily_Popup);
    // The string form is day/month/year padded with zeros, while the integer keys below hold the
    // plain numbers 7, 3 and 2025.
    EXPECT_EQ(settings().getString("firstDate"), "07/03/2025");
    EXPECT_EQ(settings().getInt("FirstDay"), 7);
    EXPECT_EQ(settings().getInt("FirstMonth"), 3);
    EXPECT_EQ(settings().getInt("FirstYear"), 2025);
    const Stored s = stored();
    EXPECT_EQ(s.previousDay, 7);
    EXPECT_EQ(s.previousMonth, 3);
    EXPECT_EQ(s.previousYear, 2025);
    EXPECT_EQ(s.rewardDay, 1);

    // Slides in from out of sight in 0.5 s.
    eng::Node* popup = h.findByName("DailyPopup");
    EXPECT_EQ(popup->getPosition(), eng::Vec2(2048, 0));
    h.advance(0.6f);
    EXPECT_EQ(popup->getPosition(), eng::Vec2(0, 0));
    // Today's button stands out by its scale of 1.1 and is the one that takes taps; the six others
    // are disabled.
    EXPECT_FLOAT_EQ(dayButton(1)->getScale(), 1.1f);
    EXPECT_TRUE(dayButton(1)->isEnabled());
    for (int day = 2; day <= 7; ++day) EXPECT_FALSE(dayButton(day)->isEnabled()) << day;
}

TEST_F(DailyChallengeTest, TodaysButtonPaysOnceOtherDaysIgnoreTapsAndThePopupLeaves) {
    // Day 2 was taken on 9 April, so the visit on 10 April continues the streak and offers day 3,
    // worth 20 coins.
    store({9, 4, 2025, 2});
    visit({10, 4, 2025});
    h.advance(0.6f);
    h.tap(dayButton(1));
    h.tap(dayButton(4));
    EXPECT_EQ(coins(), 0);

    h.tap(dayButton(3));
    EXPECT_EQ(coins(), 20);
    EXPECT_EQ(h.getAudio().countPlays("Sparkle.mp3"), 1);
    EXPECT_TRUE(h.logContains("Tag : 3"));
    // The popup is still up at this moment, so a second tap reaches the same button; the total
    // must stay at 20.
    h.tap(dayButton(3));
    EXPECT_EQ(coins(), 20);
    EXPECT_TRUE(isDaily_Popup);

    // The flag and the touch blocker are released by one second after the taps, before the final
    // position of the popup is checked a second later.
    h.advance(1.0f);
    EXPECT_FALSE(isDaily_Popup);
    EXPECT_FALSE(h.findByName("DailyTouchBlocker")->isVisible());
    h.advance(1.0f);
    EXPECT_EQ(h.findByName("DailyPopup")->getPosition(), eng::Vec2(2048, 0));
}

TEST_F(DailyChallengeTest, SevenConsecutiveDaysPayTheWholeStreakAndTheEighthStartsAgain) {
    // 27 June to 3 July: across a month's end.
    const eng::LocalDate days[] = {{27, 6, 2025}, {28, 6, 2025}, {29, 6, 2025}, {30, 6, 2025},
                                   {1, 7, 2025},  {2, 7, 2025},  {3, 7, 2025}};
    // Added up day by day these give 5, 20, 40, 65, 100, 145 and 195.
    const int paid[] = {5, 15, 20, 25, 35, 45, 50};
    int expected = 0;
    for (int day = 1; day <= 7; ++day) {
        // Nothing is seeded between passes: each visit reads what the one before stored. A wrong
        // day ends the test here, because collect would then tap a disabled button.
        ASSERT_EQ(visit(days[day - 1])->getRewardDay(), day);
        collect(day);
        expected += paid[day - 1];
        EXPECT_EQ(coins(), expected);
    }
    EXPECT_EQ(coins(), 195);
    EXPECT_EQ(visit({4, 7, 2025})->getRewardDay(), 1);
}

TEST_F(DailyChallengeTest, ASecondVisitOnTheSameDayShowsNothingAndWritesNothing) {
    visit({12, 8, 2025});
    const Stored before = stored();
    // The first visit raised the flag and its popup was not dismissed. Clearing it by hand means
    // that a true value below could come only from the second visit.
    isDaily_Popup = false;
    DailyChallenge* again = visit({12, 8, 2025});
    EXPECT_EQ(again->getRewardDay(), 0);
    EXPECT_FALSE(isDaily_Popup);
    EXPECT_EQ(h.findByName("DailyPopup"), nullptr);
    const Stored after = stored();
    EXPECT_EQ(after.previousDay, before.previousDay);
    EXPECT_EQ(after.rewardDay, before.rewardDay);
    for (const char* line : {"Set currentDay 12 ", "Set PreviousDay 12 ", "Set diffDay 0 ", "Set diffMon 0 ",
                             "Set diffYear 0 ", "Set Day DiffDay 0"}) {
        EXPECT_TRUE(h.logContains(line)) << line;
    }
}

struct Visit {
    const char* what;
    Stored before;
    eng::LocalDate today;
    int offered;  // 0: no popup
};

// Uses WithParamInterface and not TestWithParam because the fixture already derives from Test, and
// a second Test base would be ambiguous.
class DailyChallengeVisits : public DailyChallengeTest, public ::testing::WithParamInterface<Visit> {};

TEST_P(DailyChallengeVisits, OffersTheDayAndStoresTodayOnlyWhenItShows) {
    const Visit& v = GetParam();
    store(v.before);
    DailyChallenge* layer = visit(v.today);
    EXPECT_EQ(layer->getRewardDay(), v.offered);
    // For a row that offers 0 this expects false, so the flag must be down when the case starts.
    EXPECT_EQ(isDaily_Popup, v.offered != 0);
    const Stored after = stored();
    // A visit without a popup must leave the whole record as it was. With the clock set back from
    // 20 to 12 May, the store still says 20 May and day 5.
    if (v.offered == 0) {
        EXPECT_EQ(after.previousDay, v.before.previousDay);
        EXPECT_EQ(after.previousMonth, v.before.previousMonth);
        EXPECT_EQ(after.previousYear, v.before.previousYear);
        EXPECT_EQ(after.rewardDay, v.before.rewardDay);
    } else {
        EXPECT_EQ(after.previousDay, v.today.day);
        EXPECT_EQ(after.previousMonth, v.today.month);
        EXPECT_EQ(after.previousYear, v.today.year);
        EXPECT_EQ(after.rewardDay, v.offered);
    }
}

// A row gives the description, the stored date and day, today's date and the day to offer. From 31
// December with day 5 to 1 January is one calendar day, so 6 is offered although month and year
// both change; day 7 is followed by day 1.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DailyChallengeVisits,
    ::testing::Values(Visit{"next day", {3, 5, 2025, 1}, {4, 5, 2025}, 2},
                      Visit{"after day 7", {3, 5, 2025, 7}, {4, 5, 2025}, 1},
                      Visit{"two days later", {3, 5, 2025, 4}, {5, 5, 2025}, 1},
                      Visit{"30 April to 1 May", {30, 4, 2025, 3}, {1, 5, 2025}, 4},
                      Visit{"28 February to 1 March", {28, 2, 2025, 3}, {1, 3, 2025}, 4},
                      Visit{"31 December to 1 January", {31, 12, 2025, 5}, {1, 1, 2026}, 6},
                      Visit{"5 December to 6 January", {5, 12, 2025, 5}, {6, 1, 2026}, 6},
                      Visit{"15 March to 15 April", {15, 3, 2025, 5}, {15, 4, 2025}, 1},
                      Visit{"clock set back", {20, 5, 2025, 5}, {12, 5, 2025}, 0},
                      // A later date that day numbers alone would call no new day restarts the streak.
                      Visit{"20 December to 5 January", {20, 12, 2025, 5}, {5, 1, 2026}, 1},
                      Visit{"stored day the game never writes", {3, 5, 2025, 12}, {4, 5, 2025}, 1}),
    [](const ::testing::TestParamInfo<Visit>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique. "30 April to 1 May" becomes "30_April_to_1_May"; the cast is needed because
        // isalnum is undefined for negative char values.
        std::string name = info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(DailyChallengeTest, FirstRunOverAStoredDayOutsideTheWeekOffersDayOne) {
    // Only the day number is stored, no date, so the visit still counts as the first one. The 9
    // must lead to day 1, not to 10.
    settings().setInt("RewardDayNumber", 9);
    DailyChallenge* layer = visit({1, 2, 2025});
    EXPECT_EQ(layer->getRewardDay(), 1);
    EXPECT_EQ(settings().getInt("RewardDayNumber"), 1);
}

TEST_F(DailyChallengeTest, ExitPopupWithoutAPopupOnlyClearsTheFlag) {
    // The second visit on one date builds no popup, which gives a layer with nothing to slide out.
    visit({12, 8, 2025});
    DailyChallenge* quiet = visit({12, 8, 2025});
    isDaily_Popup = true;
    quiet->ExitPopup();
    EXPECT_FALSE(isDaily_Popup);
    h.frames(2);
    EXPECT_EQ(h.findByName("DailyPopup"), nullptr);
}

// Stored numbers at the int limits once overflowed the day step and the streak's next day; they are read within
// their ranges, so the visit decides as for any other stored date and the coins stop at their limit.
TEST_F(DailyChallengeTest, StoredNumbersAtTheIntLimitsAreClampedOnRead) {
    const int most = 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // spelled as a negated int literal.
    const int least = -most - 1;
    store({least, most, least, most});
    settings().setInt("Total_Coin", most);
    DailyChallenge* layer = visit({1, 2, 2025});
    EXPECT_EQ(layer->getRewardDay(), 1);
    collect(1);
    // Day 1 pays 5 coins, which added to the int maximum would overflow; the total has to end
    // exactly at the limit.
    EXPECT_EQ(coins(), kMaxStoredCoins);
    EXPECT_EQ(stored().rewardDay, 1);
    EXPECT_EQ(stored().previousYear, 2025);
}

}  // namespace
