/*
 * Defines the state the scenes share and puts it back to its starting values on request. A
 * starting value stands in two places, at the definition and in the reset, so a changed default or
 * a new global has to be carried into both. The reset handles most globals itself and leaves the
 * per-play ones to resetPerPlayGlobals. It clears pointers without deleting what they point to, so
 * it neither ends a scene nor frees a layer.
 */
#include "game/app/Globals.h"

#include <algorithm>
#include <iterator>

#include "game/app/PerPlayReset.h"

// The values below are those of a fresh process; resetGameGlobals at the end gives them again.

bool isIphon5 = false;
float i5Width = 0.0f;
eng::Size winSize{0.0f, 0.0f};
// The scales stay 0 until the launch fills them, so code that multiplies by one earlier gets 0.
// For a 1024 x 768 window, fScaleX is 1024 / 650, about 1.575, and fScaleY is 768 / 480 = 1.6, so
// fScaleN takes 1.575.
float fScaleX = 0.0f;
float fScaleY = 0.0f;
float fScaleN = 0.0f;
float fScaleRetina = 0.0f;
const char* fontList = "bauhaus 93.ttf";

int Character_Selection = 1;
int isSound = 1;
bool sound_effect = false;
int total_life = 4;
int Minigame_Timer = 120;
int Hidden_Object_Minigame_Timer = 120;
int which_jigsaw_open = 1;
int which_level = 0;
bool Yes_Open_MiniGame = false;
int which_level_start = 0;
int Hidden_Object_Level = 0;
int Hidden_Object_Minigame_Open = 0;
int View_Sequence = 0;
int UsE_Tag = 0;
int how_open = 0;
bool Resume_Value = false;
int Tool_Selected_Maintain[50] = {};
int Tool_Selected_Maintain_DV[50] = {};

// Atomic because another thread writes them. Each flag is atomic only by itself: a read of one
// followed by a read of the other is not a single step.
std::atomic<bool> Yes_AD_Show{false};
std::atomic<bool> native_available{false};
BrellixListener* listener = nullptr;

bool isSpinShowFirstTime = false;
bool isSpinWheelShow = false;
bool isDaily_Popup = false;
bool isPromotionOpen = false;
bool isExitPopupVisible = false;
int _promotionMain = 0;
More_Game* More_Call = nullptr;
More_Game* MoreAppStn_Call = nullptr;
SpinWheel* slot = nullptr;
DailyChallenge* DC = nullptr;

setting_panel* HO_setting = nullptr;
setting_panel* setting_spot = nullptr;
setting_panel* CV_Setting = nullptr;
setting_panel* SC_setting = nullptr;
setting_panel* BV_setting = nullptr;
setting_panel* MV_setting = nullptr;
setting_panel* DV_setting = nullptr;
setting_panel* setting_Memory_Match = nullptr;
setting_panel* setting_Jigsaw_Puzzle = nullptr;
setting_panel* objSetting_CarParking = nullptr;
setting_panel* RV_setting = nullptr;
setting_panel* JV_setting = nullptr;
setting_panel* FP_setting = nullptr;
setting_panel* BS_Setting = nullptr;
setting_panel* BSM_Setting = nullptr;
Power_Purchase_Screen* Power_Popup = nullptr;
Power_Purchase_Screen* Power_Popup_Mini = nullptr;
Hand_Indication* Hand_spot = nullptr;
Hand_Indication* Hand_Jigsaw_Hand = nullptr;
Hand_Indication* Hand_Memory_Match = nullptr;
Hand_Indication* BV_Hand = nullptr;
Hand_Indication* SC_Hand_Indication = nullptr;

PixelCollision* pixColor_RV = nullptr;
PixelCollision* pixColor_JV = nullptr;
PixelCollision* pixColor = nullptr;

Story_View* Story_Level = nullptr;

void resetGameGlobals() {
    isIphon5 = false;
    i5Width = 0.0f;
    winSize = eng::Size{0.0f, 0.0f};
    fScaleX = 0.0f;
    fScaleY = 0.0f;
    fScaleN = 0.0f;
    fScaleRetina = 0.0f;
    fontList = "bauhaus 93.ttf";

    Character_Selection = 1;
    isSound = 1;
    sound_effect = false;
    // Covers the lives, both timers, the jigsaw choice, which_level_start, the two hidden-object
    // levels, View_Sequence and UsE_Tag, none of which is assigned by name in this function. It
    // runs before the remaining play state is set, so the assignments below have the last word on
    // their own globals.
    resetPerPlayGlobals(StoryStep::Reset);
    which_level = 0;
    Yes_Open_MiniGame = false;
    how_open = 0;
    Resume_Value = false;
    // Clears all 50 entries, not just the few that the looks use.
    std::fill(std::begin(Tool_Selected_Maintain), std::end(Tool_Selected_Maintain), 0);
    std::fill(std::begin(Tool_Selected_Maintain_DV), std::end(Tool_Selected_Maintain_DV), 0);

    // These stores do not hold back the other threads: a callback that arrives after the reset can
    // set a flag again.
    Yes_AD_Show = false;
    native_available = false;
    listener = nullptr;

    isSpinShowFirstTime = false;
    isSpinWheelShow = false;
    isDaily_Popup = false;
    isPromotionOpen = false;
    isExitPopupVisible = false;
    _promotionMain = 0;
    More_Call = nullptr;
    MoreAppStn_Call = nullptr;
    slot = nullptr;
    DC = nullptr;

    // The list holds the addresses of the globals, so the loop writes to the variables themselves
    // and not to copies. A new panel pointer must be added here, or it keeps pointing at a layer
    // of an earlier scene after a reset.
    for (setting_panel** panel : {&HO_setting, &setting_spot, &CV_Setting, &SC_setting, &BV_setting, &MV_setting,
                                  &DV_setting, &setting_Memory_Match, &setting_Jigsaw_Puzzle, &objSetting_CarParking,
                                  &RV_setting, &JV_setting, &FP_setting, &BS_Setting, &BSM_Setting}) {
        *panel = nullptr;
    }
    Power_Popup = nullptr;
    Power_Popup_Mini = nullptr;
    for (Hand_Indication** hint : {&Hand_spot, &Hand_Jigsaw_Hand, &Hand_Memory_Match, &BV_Hand, &SC_Hand_Indication}) {
        *hint = nullptr;
    }

    pixColor_RV = nullptr;
    pixColor_JV = nullptr;
    pixColor = nullptr;

    Story_Level = nullptr;
}
