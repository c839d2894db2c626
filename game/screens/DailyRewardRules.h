#pragma once

// The login reward's calendar rules, apart from the popup that shows them.

struct CalendarDate {
    int day = 0;    // 1..31
    int month = 0;  // 1..12
    int year = 0;   // four digits
};

// How many days the streak moves on from the last popup's date to today: 1 is the next day, 2 or more restarts the
// streak at day 1, 0 or less shows nothing. Only day numbers are compared inside a month, as the stored keys allow.
int dailyRewardStep(const CalendarDate& previous, const CalendarDate& today);

struct DailyRewardDecision {
    bool showPopup = false;
    int rewardDay = 0;  // 1..7, the day whose button is offered
};

// `storedRewardDay` is the stored "RewardDayNumber" (0 when missing).
DailyRewardDecision decideDailyReward(int step, int storedRewardDay);

// The first check of an installation offers the day after the stored one.
DailyRewardDecision firstDailyReward(int storedRewardDay);

// Coins paid by the button of day 1..7; 0 outside.
int dailyRewardCoins(int day);
