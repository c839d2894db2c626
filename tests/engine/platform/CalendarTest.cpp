/*
 * Checks the calendar's three sources of time: the system clock, a date set by hand and a clock
 * function. Conversions between dates and seconds are tested by going to local noon and back. The
 * chosen source is static state that outlives a test, so the fixture returns to the system clock
 * after each one.
 */
#include "engine/platform/Calendar.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/SeededReplay.h"

namespace {

class CalendarTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Calendar::useSystemClock(); }
};

TEST_F(CalendarTest, SystemClockGivesTodaysLocalDate) {
    const std::time_t before = std::time(nullptr);
    const std::int64_t now = eng::Calendar::now();
    EXPECT_GE(now, before);
    // Two seconds of slack allow for a slow run between the two readings.
    EXPECT_LE(now, before + 2);
    EXPECT_EQ(eng::Calendar::today(), eng::Calendar::localDateOf(now));
}

TEST_F(CalendarTest, SetTodayHoldsTheDateUntilTheSystemClockReturns) {
    eng::Calendar::setToday({29, 2, 2024});
    EXPECT_EQ(eng::Calendar::today(), (eng::LocalDate{29, 2, 2024}));
    eng::Calendar::useSystemClock();
    EXPECT_EQ(eng::Calendar::today(), eng::Calendar::localDateOf(std::time(nullptr)));
}

TEST_F(CalendarTest, DatesRollOverAsTheCalendarDoes) {
    struct Case {
        eng::LocalDate given;
        eng::LocalDate expected;
    };
    // Days outside the month carry over: 32 January becomes 1 February, and day 0 of March 2024
    // becomes 29 February, as 2024 is a leap year. 29 February stays put in 2024 but moves to 1
    // March in 2023.
    const Case cases[] = {
        {{32, 1, 2023}, {1, 2, 2023}},  {{29, 2, 2023}, {1, 3, 2023}}, {{29, 2, 2024}, {29, 2, 2024}},
        {{32, 12, 2023}, {1, 1, 2024}}, {{0, 3, 2024}, {29, 2, 2024}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::Calendar::localDateOf(eng::Calendar::localNoon(c.given)), c.expected)
            << c.given.day << "." << c.given.month << "." << c.given.year;
    }
}

TEST_F(CalendarTest, AClockFunctionDrivesNowAndToday) {
    std::int64_t seconds = eng::Calendar::localNoon({31, 12, 2023});
    eng::Calendar::setClock([&seconds] { return seconds; });
    EXPECT_EQ(eng::Calendar::now(), seconds);
    // The lambda holds a reference, so the calendar sees this change. Starting from noon, 24 hours
    // land on the next date even if the local clock shifts by an hour.
    seconds += 24 * 60 * 60;
    EXPECT_EQ(eng::Calendar::today(), (eng::LocalDate{1, 1, 2024}));
}

}  // namespace

// A seed replays every random source and the calendar; a source left to the system's entropy would make a seeded
// run differ from one replay to the next.
TEST_F(CalendarTest, ASeededReplayRepeatsEveryRandomSourceAndTheDate) {
    const auto draws = [] {
        eng::startSeededReplay(42, {1, 6, 2024});
        std::vector<long long> values;
        for (int i = 0; i < 4; ++i) {
            values.push_back(eng::random(0, 1000000));
            values.push_back(eng::libcRandom());
            values.push_back(eng::systemRandom());
        }
        values.push_back(eng::Calendar::now());
        return values;
    };
    // Each call seeds anew, so the two lists match whichever is evaluated first. The sources are
    // drawn in turn, which also catches one that disturbs another.
    EXPECT_EQ(draws(), draws());
    EXPECT_EQ(eng::Calendar::today(), (eng::LocalDate{1, 6, 2024}));
}
