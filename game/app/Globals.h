#pragma once

// The game's shared state between scenes. None of it is stored; what outlives a run lives in the settings store.
// Every pointer here is non-owning: the scene graph owns the layers, and a scene sets its pointer when it builds them.
// resetGameGlobals() puts everything back as a fresh process has it.

#include <atomic>

#include "engine/core/Types.h"

class BrellixListener;
class setting_panel;
class Hand_Indication;
class More_Game;
class SpinWheel;
class DailyChallenge;
class PixelCollision;
class Story_View;
class Power_Purchase_Screen;

// Layout, set once at launch by GameApplication.
extern bool isIphon5;         // wide-screen layout: every scene squeezes its layer to 80 % width
extern float i5Width;         // points beyond the design edges where side items sit under the squeeze
extern eng::Size winSize;     // the window in design points: always 1024 x 768 under the stretch design
extern float fScaleX;         // window width / 650
extern float fScaleY;         // window height / 480
extern float fScaleN;         // the smaller of fScaleX and fScaleY
extern float fScaleRetina;    // pixels per point
extern const char* fontList;  // font file of the bubble shooter's bonus label

// Where idle hint sprites and the popup buttons a mode does not offer wait, far off screen.
inline const eng::Vec2 Park_Position{1e8f, 1e8f};
// 0.5 x (window width / 1024 + window height / 768): the window is always the design size under the stretch.
inline constexpr float Design_Scale = 1.0f;

// Play state.
extern int Character_Selection;  // number of the pony skeleton files scenes load; never written
extern int isSound;              // 1 sound on, 0 off; toggled by the home screen and the popup panel
extern bool sound_effect;        // gates the bubble games' numbered sounds; the bubble scenes keep it on isSound
extern int total_life;           // lives of the current mini-game play
extern int Minigame_Timer;       // seconds; reset with the play state
extern int Hidden_Object_Minigame_Timer;  // seconds of a hidden-object mini-game round
extern int which_jigsaw_open;             // jigsaw picture to open
extern int which_level;                   // current level kind 1..15, set by the map and the panel's next
extern bool Yes_Open_MiniGame;            // the current game runs as a mini-game
extern int which_level_start;             // per-play state of the puzzle games
extern int Hidden_Object_Level;
extern int Hidden_Object_Minigame_Open;    // hidden-object mini-game level, 1..4 in turn
extern int View_Sequence;                  // block puzzles played in this run
extern int UsE_Tag;                        // block puzzle story step; replay keeps it
extern int how_open;                       // settings-fan layout of the next popup panel, set by each activity
extern bool Resume_Value;                  // pause flag: set by the pause popup and the bubble shop
extern int Tool_Selected_Maintain[50];     // make-up look, entries 1..6: chosen variant, 0 none
extern int Tool_Selected_Maintain_DV[50];  // dress-up look, entries 1..5

// Written from the host's thread by the rewarded-video callbacks, taken on the game thread with an exchange.
extern std::atomic<bool> Yes_AD_Show;
// Set by the ad SDK's thread once a native ad has loaded; never cleared.
extern std::atomic<bool> native_available;
// The native-ad listener AdNetworkBridge::withAgentListener registered (not owned); touched on the game thread only.
extern BrellixListener* listener;

// Home screen and its popups.
extern bool isSpinShowFirstTime;  // the wheel already slid in by itself in this run
extern bool isSpinWheelShow;      // the wheel popup is up
extern bool isDaily_Popup;        // the login-reward popup is up
extern bool isPromotionOpen;      // a more-games panel opened by a button is up (one flag for every instance)
extern bool isExitPopupVisible;   // a popup panel's exit popup is up
extern int _promotionMain;  // NOLINT(bugprone-reserved-identifier): the design's name. Home-screen entries counted for
                            // the launch promotion
extern More_Game* More_Call;        // the newest home screen's popups
extern More_Game* MoreAppStn_Call;  // the newest popup panel's own more-games layer
extern SpinWheel* slot;
extern DailyChallenge* DC;

// Each activity's popup panel and hint overlay.
extern setting_panel* HO_setting;
extern setting_panel* setting_spot;
extern setting_panel* CV_Setting;
extern setting_panel* SC_setting;
extern setting_panel* BV_setting;
extern setting_panel* MV_setting;
extern setting_panel* DV_setting;
extern setting_panel* setting_Memory_Match;
extern setting_panel* setting_Jigsaw_Puzzle;
extern setting_panel* objSetting_CarParking;
extern setting_panel* RV_setting;
extern setting_panel* JV_setting;
extern setting_panel* FP_setting;
extern setting_panel* BS_Setting;
extern setting_panel* BSM_Setting;
// The power-up shop of the bubble level game and of the bubble challenge game, set by the scene that builds it.
extern Power_Purchase_Screen* Power_Popup;
extern Power_Purchase_Screen* Power_Popup_Mini;
extern Hand_Indication* Hand_spot;
extern Hand_Indication* Hand_Jigsaw_Hand;
extern Hand_Indication* Hand_Memory_Match;
extern Hand_Indication* BV_Hand;
extern Hand_Indication* SC_Hand_Indication;

// The runners' pixel-exact hit test (the one shared instance), kept by the race and the jump scenes.
extern PixelCollision* pixColor_RV;
extern PixelCollision* pixColor_JV;
// The same instance, kept by the flying game.
extern PixelCollision* pixColor;

// The story puzzle's mother-and-baby overlay, set by the block puzzle when it creates one.
extern Story_View* Story_Level;

// Every global above back to its value in a fresh process, pointers null. Run by the launch and before and after
// every game test; the per-play state alone has resetPerPlayGlobals (PerPlayReset.h).
void resetGameGlobals();
