#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Settings.h"

// The names of the keys the game keeps in the settings store, and the read-change-write steps several scenes share.
// Numbered keys are printf patterns that storedKey() fills in. No helper flushes: each caller flushes where it
// always has, so a scene's order of writes and flushes stays its own.

// Stored true once every first-run key has been written.
inline constexpr const char* kFirstRunDoneKey = "isFirst";
inline constexpr const char* kTotalCoinKey = "Total_Coin";
inline constexpr const char* kCurrentLevelKey = "current_level";        // bubble-shooter level to play next
inline constexpr const char* kMoreGamesLaunchKey = "moregames_launch";  // the launch promotion has shown

inline constexpr const char* kHouseOpenKey = "Main_Level_Open_%d";       // house 1..15 of the level map (bool)
inline constexpr const char* kMiniGameOpenKey = "Minigame_Open_%d";      // mini-game 1..9 (bool)
inline constexpr const char* kJigsawMaintainKey = "Jigsaw_Maintain_%d";  // jigsaw picture open (int, 1 open)
inline constexpr const char* kHiddenObjectMaintainKey = "Hidden_Object_Maintain_%d";     // level open (bool)
inline constexpr const char* kSpotTheDifferenceKey = "Spot_the_difference_%d";           // level open (int, 1 open)
inline constexpr const char* kSpotTheDifferenceStarKey = "Spot_the_difference_Star_%d";  // stars of a level
inline constexpr const char* kBubbleShooterStarKey = "Bubble_Shooter_Star_%d";           // stars of a level
inline constexpr const char* kBubbleShooterItemKey = "Bubble_Shooter_Item_%d";           // power-ups owned
inline constexpr const char* kMakeupToolUnlockKey = "MakeupTool_Unlock_%d_%d";           // category, item (bool)
inline constexpr const char* kDressupToolUnlockKey = "DressupTool_Unlock_%d_%d";         // category, item (bool)

// The login reward: the first day it was seen (as "dd/mm/yyyy" and as numbers), the day before today's visit and
// the reward day reached.
inline constexpr const char* kFirstDateKey = "firstDate";
inline constexpr const char* kFirstDayKey = "FirstDay";
inline constexpr const char* kFirstMonthKey = "FirstMonth";
inline constexpr const char* kFirstYearKey = "FirstYear";
inline constexpr const char* kPreviousDayKey = "PreviousDay";
inline constexpr const char* kPreviousMonthKey = "PreviousMonth";
inline constexpr const char* kPreviousYearKey = "PreviousYear";
inline constexpr const char* kRewardDayNumberKey = "RewardDayNumber";

// The pattern with its number (or numbers) filled in: storedKey(kHouseOpenKey, 3) is "Main_Level_Open_3".
std::string storedKey(const char* pattern, int number);
std::string storedKey(const char* pattern, int first, int second);

// Far more coins than a child collects in years; the total stops there.
inline constexpr int kMaxStoredCoins = 999'999'999;

// Stored numbers are read back within the range the game writes them in: a store edited by hand or damaged can
// hold anything, up to the int limits, and the sums the game makes on a stored number must not overflow.
// The int under `key` (`fallback` when it is missing), brought into first..last; one log line when it was outside.
int storedIntWithin(const eng::Settings& store, std::string_view key, int fallback, int first, int last);

// Adds `coins` to the stored "Total_Coin", kept within 0..kMaxStoredCoins, and returns the new total.
int addStoredCoins(eng::Settings& store, int coins);
// Takes `price` (0 or more) from the stored total, read within 0..kMaxStoredCoins; false, and nothing written, when
// the total is smaller.
bool spendStoredCoins(eng::Settings& store, int price);

// House 1..15 of the level map.
bool isHouseOpen(const eng::Settings& store, int house);
void openHouse(eng::Settings& store, int house);
