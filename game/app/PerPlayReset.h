#pragma once

// What a fresh play of an activity starts from: lives, the mini-game countdowns and the puzzle games' progress
// through their levels.
inline constexpr int kFreshLives = 4;
inline constexpr int kFreshMinigameSeconds = 120;

// Whether the block puzzle's story step (UsE_Tag) is reset too: the level map resets it on every entry, the popup
// panel's replay keeps it.
enum class StoryStep { Reset, Keep };

// total_life 4, Hidden_Object_Minigame_Timer and Minigame_Timer 120 s, which_jigsaw_open 1, and
// Hidden_Object_Minigame_Open, Hidden_Object_Level, which_level_start, View_Sequence (and UsE_Tag) 0.
void resetPerPlayGlobals(StoryStep storyStep);
