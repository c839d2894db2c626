#include "game/app/Globals.h"

bool isIphon5 = false;
float i5Width = 0.0f;
eng::Size winSize{0.0f, 0.0f};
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
