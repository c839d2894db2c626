#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Types.h"
#include "engine/ui/Widget.h"
#include "game/app/PopupButtonLayout.h"
#include "game/app/Screen_Template.h"

namespace eng {
class Label;
class Layer;
class Menu;
class MenuItem;
class MenuItemImage;
class ParticleSystemQuad;
class Scene;
class Sprite;
}  // namespace eng

class More_Game;
class PanelHud;

// The popup and control layer every activity puts on top of itself: the settings gear with its fan (menu, sound,
// more games), the exit popup, the level popup (pause, level complete, level failed) with its navigation, the
// banner of a newly unlocked mini-game, the mini-game heads-up display (four hearts, coins, countdown; shown by
// PanelHud), its own more-games layer and the activity's back key. One panel belongs to one activity scene and dies
// with it.
//
// An activity writes its settings-fan layout into how_open (2 top-right column, 3 top-right row, 4 no fan) just
// before it creates the panel, adds it to its own layer and keeps it in its panel global:
//
//     how_open = 2;
//     SC_setting = setting_panel::create();
//     addChild(SC_setting, 1000);
//     ...
//     SC_setting->Set_btn_position(2);   // the level is done
//
// Positions are design points in the activity's layer (the panel itself is not squeezed; the fan sits i5Width beyond
// the design edges so that the squeezed layer shows it near the screen corners). Times are seconds.
class setting_panel final : public Screen_Template {
public:
    static setting_panel* create();

    setting_panel();

    // --- Settings fan ---
    // The gear and its three fan buttons appear or vanish; their places and the fan's state stay.
    void Show_Panal();
    void Hide_Panal();

    // --- Level popup ---
    // Opens the level popup in a Popup_Mode: 1 pause (sets Resume_Value), 2 level complete, 3 level failed; any
    // other value only plays the sound, stops the countdown and dims the activity. Every opening stops the countdown
    // for good. Level complete stores the next house open at once, slides in the unlock banner first for the kinds
    // that unlock a mini-game (the popup then opens 6.2 s later), pays 15..25 coins, draws 2 or 3 stars (not for
    // kind 11) and asks for an interstitial 1 s after the popup opens.
    void Set_btn_position(int popupMode);
    // Grows the first `count` star fills one after another (clamped to 0..3).
    void display_star(int count);
    // Closes the level popup; a second close within 0.89 s is ignored. Clears Resume_Value.
    void close_action();
    void play_action();

    // --- Navigation: one shared lock; a tap while it runs does nothing ---
    void home_action();                // home screen; lock 5 s
    void replay_action();              // per-play reset (not UsE_Tag), the kind's scene again; lock 5 s
    void next_action();                // which_level + 1 (up to 15), that kind's scene; lock 2 s
    void Level_Popup_Button_Action();  // closes the popup, opens the exit popup; lock 1 s
    void replace_level();              // the kind's own level screen or the level map; lock 3 s

    // --- Back key ---
    // Scenes whose own rules keep the child in the level (the care scenes) turn the panel's back key off for good:
    // it then neither leaves nor closes the exit popup.
    void ignoreBackKey() { m_backKeyIgnored = true; }

    // --- Exit popup ---
    void ShowExitPopup();
    // With the more-games panel up only that closes; otherwise the exit popup goes and the banner ad returns.
    void HideExitPopup();

    // --- Mini-game heads-up display ---
    // Mode 1: after `delay` the display slides in (1 s) and the countdown starts from `seconds`, its first tick
    // `tickDelay` after the call. Any other mode stops the countdown and slides the display out after `delay`.
    void MiniGame_Panal_Entry_Exit(int mode, float seconds, float delay, float tickDelay);
    // Hides the clock and stops the countdown.
    void Unschedule_Time_Method();
    // Hides the clock, stops the countdown, parks the hearts and moves the coins where the hearts were.
    void Timer_Heart_Hide();
    // A life back (at most 4), or one taken; losing the last one opens the level-failed popup 1 s later.
    void Progress_Increse();
    void Progress_Decrese();
    // Pays coins into the stored "Total_Coin" and shows the new total on the display and on the level popup.
    void coin_add(int coins);

    // Seconds left on the countdown; the timed games poll it and end a round when it is exactly 0.
    float MiniGame_Time = 0.0f;
    // Stars the last level-complete popup drew (2 or 3), 0 before.
    int Popup_Star_Count = 0;

    // Names of the panel's nodes, for whoever needs to find them in the scene.
    static constexpr const char* kGearName = "Panel_Gear";
    static constexpr const char* kFanMenuName = "Panel_Fan_Menu";
    static constexpr const char* kFanSoundName = "Panel_Fan_Sound";
    static constexpr const char* kFanMoreGamesName = "Panel_Fan_More";
    static constexpr const char* kExitPopupName = "Panel_Exit_Popup";
    static constexpr const char* kDimName = "Panel_Dim";
    static constexpr const char* kCardName = "Panel_Card";
    static constexpr const char* kTitleName = "Panel_Title";
    static constexpr const char* kCoinFigureName = "Panel_Coin_Figure";
    static constexpr const char* kBannerName = "Panel_Banner";
    static constexpr const char* kBannerMessageName = "Panel_Banner_Message";
    static constexpr const char* kHudName = "PanelHud";
    static constexpr const char* kHeartPanelName = "Panel_Hearts";
    static constexpr const char* kCoinPanelName = "Panel_Coins";
    static constexpr const char* kCoinLabelName = "Panel_Coin_Label";
    static constexpr const char* kTimerPanelName = "Panel_Timer";
    static constexpr const char* kTimerLabelName = "Panel_Timer_Label";
    // "Panel_Button_<n>" by PopupButton, "Panel_Star_<n>" (fills) and "Panel_Heart_<n>" (fills) for n = 1..
    static std::string popupButtonName(PopupButton button);
    static std::string starFillName(int star);
    static std::string heartFillName(int heart);
    // The exit popup's buttons.
    static constexpr int kExitBackgroundTag = 500;
    static constexpr int kExitYesTag = 501;
    static constexpr int kExitNoTag = 502;
    static constexpr int kExitMoreGamesTag = 503;

protected:
    // The back key: closes the exit popup when it shows, else leaves for the level screen at once; nothing at all
    // once ignoreBackKey has run.
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void buildSettingFan();
    void buildExitPopup();
    void buildLevelPopup();
    void buildPopupButtons();
    void create_minigame_panal();
    void buildUnlockBanner();

    // Settings fan.
    void settingAction();
    void SettingON();
    void SettingOFF();
    void pulseGear();
    void enable_setting();
    void enableAllButton();
    void disbleAllButton();
    void soundAction();
    void MoreGames();
    void level_action();

    // Exit popup.
    void onButtonClick(eng::Ref* sender, eng::Widget::TouchEventType type);

    // Level popup.
    void placePopupButtons(int popupMode);
    void setTitle(const char* texture);
    void minigame_popup_entry();
    void open_complete_popup();
    void ShowStartAD();

    // Navigation.
    bool takeNavigationLock(float seconds);
    void replaceScene(eng::Scene* scene, float fadeSeconds);

    // Heads-up display.
    void MiniGame_Timer_start();
    void showCountdown();
    void stopCountdown();
    void openFailedPopupSoon();

    More_Game* m_moreGames = nullptr;
    bool m_backKeyIgnored = false;

    // The gear and its fan.
    struct Fan {
        std::array<eng::Vec2, 4> points{};  // gear, then fan buttons 1..3
        eng::MenuItemImage* gearItem = nullptr;
        eng::Menu* gearMenu = nullptr;
        std::array<eng::MenuItemImage*, 3> items{};  // menu, sound, more games
        std::array<eng::Menu*, 3> menus{};
        bool open = false;
    };
    struct ExitPopup {
        eng::Layer* layer = nullptr;
        int lastTag = 0;
    };
    // The level popup's card, the dim under it and its buttons, shared by the pause, complete and failed popups.
    struct LevelPopup {
        eng::Menu* dimMenu = nullptr;
        eng::Sprite* card = nullptr;
        eng::Sprite* title = nullptr;
        eng::Sprite* scoreBack = nullptr;
        eng::Sprite* failedHeart = nullptr;
        eng::Sprite* scoreText = nullptr;
        std::array<eng::Sprite*, 3> starBacks{};
        std::array<eng::Sprite*, 3> starFills{};
        eng::Label* coinFigure = nullptr;
        eng::Menu* buttonMenu = nullptr;
        std::array<eng::MenuItemImage*, kPopupButtonCount> buttons{};
    };
    struct UnlockBanner {
        eng::Sprite* card = nullptr;
        eng::Label* message = nullptr;
    };

    Fan m_fan;
    ExitPopup m_exit;
    LevelPopup m_popup;
    UnlockBanner m_banner;

    // A running delay on it means a navigation is under way.
    eng::Sprite* m_navigationLock = nullptr;

    std::unique_ptr<PanelHud> m_hud;
};
