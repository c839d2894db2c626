#include "game/screens/DailyRewardRules.h"

#include <array>
#include <tuple>

namespace {

bool isLater(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) > std::tie(b.year, b.month, b.day);
}

bool isLastDaysOfMonth(int day) {
    return day >= 28 && day <= 31;
}

// A stored day the game never writes would index outside the seven buttons: such a streak starts again.
int validDayOrFirst(int day) {
    return day >= 1 && day <= 7 ? day : 1;
}

}  // namespace

int dailyRewardStep(const CalendarDate& previous, const CalendarDate& today) {
    const int dd = today.day - previous.day;
    const int dm = today.month - previous.month;
    const int dy = today.year - previous.year;

    int step;
    if (dy == 1) {
        step = (previous.month == 12 && previous.day == 31 && today.day == 1) ? 1 : dd;
    } else if (previous.year == today.year && previous.month == today.month - 1 && isLastDaysOfMonth(previous.day) &&
               today.day == 1) {
        step = 1;
    } else if (dm > 0) {
        step = 2;
    } else if (previous.year != today.year) {
        step = dy > 1 ? 2 : dd;
    } else {
        step = dd;
    }

    // Day numbers alone can say "no new day" for a later date across a year change (20 December, then any day up
    // to 20 January); a later date is always a new day, so the streak restarts there instead of going silent.
    if (step <= 0 && isLater(today, previous)) step = 2;
    return step;
}

DailyRewardDecision decideDailyReward(int step, int storedRewardDay) {
    if (step <= 0) return {};
    if (step == 1) {
        const int next = storedRewardDay + 1;
        return {true, next >= 8 ? 1 : validDayOrFirst(next)};
    }
    return {true, 1};
}

DailyRewardDecision firstDailyReward(int storedRewardDay) {
    return {true, validDayOrFirst(storedRewardDay + 1)};
}

int dailyRewardCoins(int day) {
    static constexpr std::array<int, 7> s_coins{5, 15, 20, 25, 35, 45, 50};
    return day >= 1 && day <= 7 ? s_coins[day - 1] : 0;
}
