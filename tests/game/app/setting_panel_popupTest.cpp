// The level popup on a bare activity: the three modes with their buttons, the unlock banner, what a completed level
// stores and pays, the stars, the interstitial, and where the buttons lead.
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "game/app/UnlockBannerText.h"
#include "tests/game/app/PanelTestActivity.h"

namespace {

constexpr PopupButton kAllButtons[] = {PopupButton::Menu,  PopupButton::Play, PopupButton::Replay,
                                       PopupButton::Close, PopupButton::Home, PopupButton::Next};

class setting_panel_popupTest : public PanelTest {
protected:
    // The buttons the popup shows: not parked, with the button menu at the screen centre.
    std::vector<PopupButton> offered() const {
        std::vector<PopupButton> buttons;
        if (button(PopupButton::Menu)->getParent()->getPosition() != eng::Vec2(512, 384)) return buttons;
        for (PopupButton b : kAllButtons) {
            if (!parked(button(b))) buttons.push_back(b);
        }
        return buttons;
    }
    eng::Node* card() const { return node(setting_panel::kCardName); }
    eng::Node* banner() const { return node(setting_panel::kBannerName); }
    float starScale(int star) const { return node(setting_panel::starFillName(star))->getScale(); }
    int shownStars() const {
        int n = 0;
        for (int star = 1; star <= 3; ++star) n += starScale(star) == 1.0f;
        return n;
    }
};

TEST_F(setting_panel_popupTest, EachModeShowsItsTitleAndButtonsWhereTheTableSays) {
    struct Case {
        int mode;
        int kind;
        const char* title;
        std::vector<PopupButton> buttons;
    };
    const Case cases[] = {
        {kPausePopup,
         4,
         "Level_pause_txt.png",
         {PopupButton::Menu, PopupButton::Play, PopupButton::Close, PopupButton::Home}},
        {kLevelFailedPopup, 4, "Level_failed_txt.png", {PopupButton::Replay, PopupButton::Close, PopupButton::Home}},
        {kLevelCompletePopup,
         1,
         "Level_complete_txt.png",
         {PopupButton::Menu, PopupButton::Replay, PopupButton::Close, PopupButton::Next}},
        {kLevelCompletePopup, 14, "Level_complete_txt.png", {PopupButton::Menu, PopupButton::Close}},
    };
    for (const Case& c : cases) {
        which_level = c.kind;
        start();
        const int popupSounds = h.getAudio().countPlays("popup_on.mp3");
        panel->Set_btn_position(c.mode);
        EXPECT_EQ(offered(), c.buttons) << c.mode << " " << c.kind;
        const PopupButtonPlaces places = popupButtonPlaces(c.mode, c.kind);
        for (PopupButton b : c.buttons) {
            const PanelPoint p = *places[static_cast<size_t>(indexOf(b))];
            EXPECT_EQ(button(b)->getPosition(), eng::Vec2(p.x, p.y));
        }
        EXPECT_TRUE(shows(title(), c.title)) << c.title;
        EXPECT_EQ(card()->getPosition(), eng::Vec2(512, 384));
        EXPECT_EQ(node(setting_panel::kCoinFigureName)->isVisible(), c.mode != kLevelFailedPopup);
        EXPECT_EQ(Resume_Value, c.mode == kPausePopup);
        EXPECT_EQ(h.getAudio().countPlays("popup_on.mp3"), popupSounds + 1);
    }
}

TEST_F(setting_panel_popupTest, AModeOutsideOneToThreeOnlyDimsTheActivity) {
    start();
    panel->Set_btn_position(kPausePopup);
    h.advance(1.0f);
    panel->close_action();
    h.advance(1.0f);
    panel->Set_btn_position(7);
    EXPECT_EQ(node(setting_panel::kDimName)->getParent()->getPosition(), eng::Vec2(512, 384));
    // The close button keeps the place it had; everything else is parked.
    EXPECT_EQ(offered(), (std::vector<PopupButton>{PopupButton::Close}));
    EXPECT_NE(card()->getPosition(), eng::Vec2(512, 384));
}

TEST_F(setting_panel_popupTest, KindFourShowsItsBannerThenThePopupAt6Point2Seconds) {
    which_level = 4;
    eng::Settings::getInstance().setInt("Total_Coin", 100);
    start();
    panel->Set_btn_position(kLevelCompletePopup);
    // The next house opens at once.
    EXPECT_TRUE(houseOpen(5));
    EXPECT_EQ(storedCoins(), 100);
    EXPECT_EQ(h.findByName<eng::Label>(setting_panel::kBannerMessageName)->getString(), unlockBannerText(4));

    h.advance(1.0f);
    EXPECT_EQ(banner()->getPosition(), eng::Vec2(512, 384));
    EXPECT_TRUE(offered().empty());
    // The dim blocks the activity during the banner.
    h.tap(512, 300);
    EXPECT_EQ(activity->touches, 0);

    h.advance(5.1f);
    EXPECT_TRUE(offered().empty());
    EXPECT_EQ(storedCoins(), 100);
    h.advance(0.15f);
    EXPECT_EQ(offered(), (std::vector<PopupButton>{PopupButton::Menu, PopupButton::Replay, PopupButton::Close,
                                                   PopupButton::Next}));
    EXPECT_GE(storedCoins(), 115);
    EXPECT_LE(storedCoins(), 125);
    EXPECT_EQ(h.findByName<eng::Label>(setting_panel::kCoinLabelName)->getString(), std::to_string(storedCoins()));
    // The card shows the coins with the level's reward paid.
    EXPECT_EQ(h.findByName<eng::Label>(setting_panel::kCoinFigureName)->getString(), std::to_string(storedCoins()));
    EXPECT_GE(panel->Popup_Star_Count, 2);
    EXPECT_LE(panel->Popup_Star_Count, 3);
    h.advance(1.0f);
    EXPECT_EQ(shownStars(), panel->Popup_Star_Count);
    EXPECT_GE(h.getAudio().countPlays("Pickup_Coin.mp3"), 1 + panel->Popup_Star_Count);
    EXPECT_TRUE(houseOpen(5));
}

TEST_F(setting_panel_popupTest, EveryBannerKindGetsItsTextAndTheOthersOpenAtOnce) {
    for (int kind = 1; kind <= 15; ++kind) {
        which_level = kind;
        start();
        panel->Set_btn_position(kLevelCompletePopup);
        const bool banner = unlockBannerText(kind) != nullptr;
        EXPECT_EQ(offered().empty(), banner) << kind;
        if (banner) {
            EXPECT_EQ(h.findByName<eng::Label>(setting_panel::kBannerMessageName)->getString(), unlockBannerText(kind));
        }
    }
}

TEST_F(setting_panel_popupTest, KindFourteenOffersMenuAndCloseAndOpensTheLastHouse) {
    which_level = 14;
    start();
    panel->Set_btn_position(kLevelCompletePopup);
    EXPECT_TRUE(houseOpen(15));
    EXPECT_EQ(offered(), (std::vector<PopupButton>{PopupButton::Menu, PopupButton::Close}));
    EXPECT_EQ(button(PopupButton::Menu)->getPosition(), eng::Vec2(40, -150));
}

TEST_F(setting_panel_popupTest, KindFifteenOpensNoHouseButPaysAndDrawsStars) {
    which_level = 15;
    start();
    panel->Set_btn_position(kLevelCompletePopup);
    EXPECT_FALSE(houseOpen(16));
    EXPECT_FALSE(houseOpen(15));
    EXPECT_GE(storedCoins(), 15);
    EXPECT_LE(storedCoins(), 25);
    h.advance(1.0f);
    EXPECT_EQ(shownStars(), panel->Popup_Star_Count);
}

TEST_F(setting_panel_popupTest, KindElevenCountsStarsButLeavesThemToTheGame) {
    which_level = 11;
    start();
    panel->Set_btn_position(kLevelCompletePopup);
    EXPECT_GE(panel->Popup_Star_Count, 2);
    h.advance(1.0f);
    EXPECT_EQ(shownStars(), 0);
    // Spot the difference passes its stored number, which may be more than the three stars there are.
    panel->display_star(7);
    h.advance(1.0f);
    EXPECT_EQ(shownStars(), 3);
}

TEST_F(setting_panel_popupTest, StarsGrowOneAfterAnother) {
    start();
    panel->display_star(2);
    h.advance(0.3f);
    EXPECT_GT(starScale(1), 0.0f);
    EXPECT_EQ(starScale(2), 0.0f);
    h.advance(0.5f);
    EXPECT_EQ(starScale(1), 1.0f);
    EXPECT_EQ(starScale(2), 1.0f);
    EXPECT_EQ(starScale(3), 0.0f);
    panel->display_star(-1);
    h.advance(1.0f);
    EXPECT_EQ(starScale(3), 0.0f);
}

TEST_F(setting_panel_popupTest, LeavingDuringTheBannerKeepsTheOpenedHouse) {
    which_level = 8;
    start();
    h.advance(2.1f);
    panel->Set_btn_position(kLevelCompletePopup);
    h.advance(2.0f);
    h.back();
    h.advance(0.5f);
    EXPECT_EQ(scenesEntered(), (std::vector<std::string>{"Level_Screen"}));
    EXPECT_TRUE(houseOpen(9));
    // Coins and stars stay with the popup that was never shown.
    EXPECT_EQ(storedCoins(), 0);
}

TEST_F(setting_panel_popupTest, TheInterstitialComesASecondAfterTheCompletePopupUnlessTheChildLeaves) {
    start();
    panel->Set_btn_position(kPausePopup);
    panel->Set_btn_position(kLevelFailedPopup);
    panel->Set_btn_position(kLevelCompletePopup);
    h.advance(0.95f);
    EXPECT_EQ(count(adCalls(), "Show_Interstitial_AD"), 0);
    h.advance(0.1f);
    EXPECT_EQ(count(adCalls(), "Show_Interstitial_AD"), 1);
    h.advance(3.0f);
    EXPECT_EQ(count(adCalls(), "Show_Interstitial_AD"), 1);

    start();
    panel->Set_btn_position(kLevelCompletePopup);
    h.advance(0.3f);
    h.tap(button(PopupButton::Next));
    h.advance(2.0f);
    EXPECT_EQ(scenesEntered().back(), "Jigsaw_Puzzle_Level_Screen");
    EXPECT_EQ(count(adCalls(), "Show_Interstitial_AD"), 1);
}

TEST_F(setting_panel_popupTest, TwoQuickTapsOnNextMakeOneScene) {
    which_level = 3;
    start();
    panel->Set_btn_position(kLevelCompletePopup);
    h.tap(button(PopupButton::Next));
    h.tap(button(PopupButton::Next));
    h.advance(0.5f);
    EXPECT_EQ(which_level, 4);
    EXPECT_EQ(scenesEntered(), (std::vector<std::string>{"Memory_Match"}));
}

TEST_F(setting_panel_popupTest, TwoQuickTapsOnReplayMakeOneSceneAndKeepTheStoryStep) {
    // The bath reads none of the play state; the block puzzle would count its first puzzle and retell its story.
    which_level = 3;
    total_life = 1;
    Minigame_Timer = 7;
    Hidden_Object_Minigame_Timer = 9;
    View_Sequence = 3;
    which_jigsaw_open = 5;
    UsE_Tag = 2;
    start();
    panel->Set_btn_position(kLevelFailedPopup);
    h.tap(button(PopupButton::Replay));
    h.tap(button(PopupButton::Replay));
    h.advance(0.5f);
    EXPECT_EQ(scenesEntered(), (std::vector<std::string>{"Bath_View"}));
    EXPECT_EQ(which_level, 3);
    EXPECT_EQ(total_life, 4);
    EXPECT_EQ(Minigame_Timer, 120);
    EXPECT_EQ(Hidden_Object_Minigame_Timer, 120);
    EXPECT_EQ(View_Sequence, 0);
    EXPECT_EQ(which_jigsaw_open, 1);
    EXPECT_EQ(UsE_Tag, 2);
    EXPECT_FALSE(Resume_Value);
}

TEST_F(setting_panel_popupTest, NextLeadsOnToTheMiniGameMenuAndStaysThere) {
    for (int kind : {14, 15}) {
        which_level = kind;
        Yes_Open_MiniGame = kind == 15;
        start();
        const size_t before = scenesEntered().size();
        panel->next_action();
        h.advance(0.5f);
        EXPECT_EQ(which_level, 15);
        EXPECT_EQ(Yes_Open_MiniGame, kind == 15);
        ASSERT_EQ(scenesEntered().size(), before + 1);
        EXPECT_EQ(scenesEntered().back(), "minigame_levelscreen");
    }
}

TEST_F(setting_panel_popupTest, ReplayAndNextOutsideTheKindsChangeNoScene) {
    which_level = 16;
    start();
    panel->Set_btn_position(kLevelCompletePopup);
    panel->next_action();
    h.advance(0.5f);
    EXPECT_EQ(which_level, 16);
    EXPECT_TRUE(scenesEntered().empty());
    h.advance(2.0f);
    total_life = 0;
    panel->replay_action();
    h.advance(0.5f);
    EXPECT_EQ(total_life, 4);
    EXPECT_TRUE(scenesEntered().empty());
    EXPECT_TRUE(inputOn());
}

TEST_F(setting_panel_popupTest, HomeAndTheLevelScreens) {
    start();
    panel->Set_btn_position(kPausePopup);
    h.tap(button(PopupButton::Home));
    h.advance(0.5f);
    EXPECT_EQ(scenesEntered(), (std::vector<std::string>{"Main_Screen"}));

    const std::pair<int, const char*> screens[] = {{2, "Jigsaw_Puzzle_Level_Screen"}, {6, "Hidden_Object_Levelscreen"},
                                                   {11, "STD_LevelScreen"},           {14, "Bubble_shooter_LS"},
                                                   {15, "minigame_levelscreen"},      {9, "Level_Screen"}};
    for (const auto& [kind, screen] : screens) {
        which_level = kind;
        start();
        panel->replace_level();
        h.advance(0.3f);
        EXPECT_EQ(scenesEntered().back(), screen) << kind;
    }
}

TEST_F(setting_panel_popupTest, TheMenuButtonsLockHoldsBackAYesForASecond) {
    start();
    panel->Set_btn_position(kPausePopup);
    h.tap(button(PopupButton::Menu));
    h.advance(0.4f);
    EXPECT_TRUE(isExitPopupVisible);
    h.tap(h.findByTag(setting_panel::kExitYesTag));
    EXPECT_EQ(count(adCalls(), "Hide_Box"), 1);
    h.advance(0.5f);
    EXPECT_TRUE(scenesEntered().empty());
    h.advance(0.2f);
    h.tap(h.findByTag(setting_panel::kExitYesTag));
    h.advance(0.3f);
    EXPECT_EQ(scenesEntered(), (std::vector<std::string>{"Level_Screen"}));
}

}  // namespace
