// The mini-game heads-up display on a bare activity: the countdown and its tick, the lives and the failed popup
// they lead to, and the coins.
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "tests/game/app/PanelTestActivity.h"

namespace {

class setting_panel_hudTest : public PanelTest {
protected:
    std::string clock() const { return h.findByName<eng::Label>(setting_panel::kTimerLabelName)->getString(); }
    float heart(int n) const {
        return h.findByName<eng::ProgressTimer>(setting_panel::heartFillName(n))->getPercentage();
    }
    std::vector<float> hearts() const { return {heart(1), heart(2), heart(3), heart(4)}; }
    bool failedPopupShown() const {
        return node(setting_panel::kCardName)->getPosition() == eng::Vec2(512, 384) &&
               shows(title(), "Level_failed_txt.png");
    }
};

TEST_F(setting_panel_hudTest, ACountdownOf120SecondsWithTickDelayFiveTimesOutAt124Seconds) {
    start();
    EXPECT_EQ(node(setting_panel::kHudName)->getPosition(), eng::Vec2(0, 2000));
    panel->MiniGame_Panal_Entry_Exit(1, 120, 0.5f, 5);
    EXPECT_EQ(clock(), "02:00");
    h.advance(1.6f);
    EXPECT_EQ(node(setting_panel::kHudName)->getPosition(), eng::Vec2(0, 0));
    h.advance(3.3f);
    EXPECT_EQ(clock(), "02:00");
    h.advance(0.2f);
    EXPECT_EQ(clock(), "01:59");
    EXPECT_EQ(panel->MiniGame_Time, 119);

    h.advance(118.7f);
    EXPECT_EQ(panel->MiniGame_Time, 1);
    EXPECT_EQ(total_life, 4);
    h.advance(0.2f);
    EXPECT_EQ(panel->MiniGame_Time, 0);
    EXPECT_EQ(clock(), "00:00");
    EXPECT_EQ(total_life, 3);
    EXPECT_TRUE(h.logContains("Level Failed"));
    EXPECT_TRUE(h.logContains("total_life for minigame 4"));
    // The tick stopped with the timeout.
    h.advance(3.0f);
    EXPECT_EQ(panel->MiniGame_Time, 0);
    EXPECT_EQ(hearts(), (std::vector<float>{100, 100, 100, 0}));
    EXPECT_FALSE(failedPopupShown());
}

TEST_F(setting_panel_hudTest, ACountdownFromZeroNeverTimesOut) {
    start();
    panel->Unschedule_Time_Method();
    EXPECT_FALSE(node(setting_panel::kTimerPanelName)->isVisible());
    panel->MiniGame_Panal_Entry_Exit(1, 0, 0, 0);
    h.advance(10.1f);
    EXPECT_EQ(panel->MiniGame_Time, -10);
    EXPECT_EQ(total_life, 4);
}

TEST_F(setting_panel_hudTest, TheLastLifeGoneOpensTheFailedPopupASecondLater) {
    total_life = 2;
    start();
    EXPECT_EQ(hearts(), (std::vector<float>{100, 100, 0, 0}));
    panel->MiniGame_Panal_Entry_Exit(1, 2, 0, 1);
    h.advance(2.1f);
    EXPECT_EQ(total_life, 1);
    h.advance(0.5f);
    EXPECT_EQ(hearts(), (std::vector<float>{100, 0, 0, 0}));
    h.advance(2.0f);
    EXPECT_FALSE(failedPopupShown());

    panel->MiniGame_Panal_Entry_Exit(1, 1, 0, 1);
    h.advance(1.05f);
    EXPECT_EQ(total_life, 0);
    EXPECT_FALSE(failedPopupShown());
    h.advance(1.0f);
    EXPECT_TRUE(failedPopupShown());
    EXPECT_EQ(hearts(), (std::vector<float>{0, 0, 0, 0}));

    // With no life left a timeout empties nothing more.
    panel->MiniGame_Panal_Entry_Exit(1, 1, 0, 1);
    h.advance(1.05f);
    EXPECT_EQ(total_life, 0);
}

TEST_F(setting_panel_hudTest, LosingAndGainingLives) {
    start();
    for (int i = 0; i < 4; ++i) panel->Progress_Increse();
    EXPECT_EQ(total_life, 4);
    EXPECT_EQ(h.getAudio().countPlays("progress_bar.mp3"), 4);

    panel->Progress_Decrese();
    panel->Progress_Decrese();
    h.advance(0.6f);
    EXPECT_EQ(total_life, 2);
    EXPECT_EQ(hearts(), (std::vector<float>{100, 100, 0, 0}));
    panel->Progress_Increse();
    h.advance(0.6f);
    EXPECT_EQ(total_life, 3);
    EXPECT_EQ(hearts(), (std::vector<float>{100, 100, 100, 0}));

    panel->Progress_Decrese();
    panel->Progress_Decrese();
    panel->Progress_Decrese();
    EXPECT_EQ(total_life, 0);
    panel->Progress_Decrese();
    EXPECT_EQ(total_life, 0);
    h.advance(0.9f);
    EXPECT_FALSE(failedPopupShown());
    h.advance(0.2f);
    EXPECT_TRUE(failedPopupShown());
    EXPECT_FALSE(parked(button(PopupButton::Replay)));
    EXPECT_FALSE(parked(button(PopupButton::Home)));
}

TEST_F(setting_panel_hudTest, ACompletePopupWithinTheSecondIsNotReplacedByTheFailedOne) {
    total_life = 1;
    start();
    panel->Progress_Decrese();
    h.advance(0.5f);
    panel->Set_btn_position(kLevelCompletePopup);
    h.advance(1.0f);
    EXPECT_TRUE(shows(title(), "Level_complete_txt.png"));
    EXPECT_FALSE(parked(button(PopupButton::Next)));
    EXPECT_EQ(h.getAudio().countPlays("popup_on.mp3"), 1);
}

TEST_F(setting_panel_hudTest, EveryPopupStopsTheCountdownForGood) {
    start();
    panel->MiniGame_Panal_Entry_Exit(1, 60, 0, 1);
    h.advance(2.05f);
    EXPECT_EQ(panel->MiniGame_Time, 58);
    panel->Set_btn_position(kPausePopup);
    h.tap(button(PopupButton::Play));
    h.advance(5.0f);
    EXPECT_EQ(panel->MiniGame_Time, 58);
    EXPECT_EQ(clock(), "00:58");
}

TEST_F(setting_panel_hudTest, SlidingOutStopsTheTickAndParksTheDisplayAbove) {
    start();
    panel->MiniGame_Panal_Entry_Exit(1, 30, 0, 1);
    h.advance(1.5f);
    panel->MiniGame_Panal_Entry_Exit(0, 99, 0.5f, 99);
    h.advance(2.0f);
    EXPECT_EQ(panel->MiniGame_Time, 29);
    EXPECT_EQ(node(setting_panel::kHudName)->getPosition(), eng::Vec2(0, 2000));
}

TEST_F(setting_panel_hudTest, TimerHeartHideLeavesTheCoinsWhereTheHeartsWere) {
    start();
    panel->MiniGame_Panal_Entry_Exit(1, 30, 0, 1);
    panel->Timer_Heart_Hide();
    h.advance(3.0f);
    EXPECT_EQ(panel->MiniGame_Time, 30);
    EXPECT_FALSE(node(setting_panel::kTimerPanelName)->isVisible());
    EXPECT_TRUE(parked(node(setting_panel::kHeartPanelName)));
    EXPECT_EQ(node(setting_panel::kCoinPanelName)->getPosition(), eng::Vec2(100, 718));
}

TEST_F(setting_panel_hudTest, PayingCoinsStoresAndShowsTheTotal) {
    eng::Settings::getInstance().setInt("Total_Coin", 100);
    start();
    EXPECT_EQ(h.findByName<eng::Label>(setting_panel::kCoinLabelName)->getString(), "100");
    panel->coin_add(5);
    EXPECT_EQ(h.findByName<eng::Label>(setting_panel::kCoinLabelName)->getString(), "105");
    EXPECT_EQ(storedCoins(), 105);
    EXPECT_EQ(h.getAudio().countPlays("Pickup_Coin.mp3"), 1);
    // Flushed: a fresh store from the same folder reads it.
    eng::Settings fresh(h.getWritablePath());
    EXPECT_EQ(fresh.getInt("Total_Coin", 0), 105);
    EXPECT_EQ(h.findByName<eng::Label>(setting_panel::kCoinFigureName)->getString(), "105");
}

}  // namespace
