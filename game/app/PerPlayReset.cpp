/*
 * Puts the globals that one play changes back to their starting values, UsE_Tag only when the
 * caller asks for StoryStep::Reset.
 */
#include "game/app/PerPlayReset.h"

#include "game/app/Globals.h"

void resetPerPlayGlobals(StoryStep storyStep) {
    total_life = kFreshLives;
    Hidden_Object_Minigame_Timer = kFreshMinigameSeconds;
    Minigame_Timer = kFreshMinigameSeconds;
    which_jigsaw_open = 1;
    Hidden_Object_Minigame_Open = 0;
    Hidden_Object_Level = 0;
    which_level_start = 0;
    View_Sequence = 0;
    if (storyStep == StoryStep::Reset) {
        UsE_Tag = 0;
    }
}
