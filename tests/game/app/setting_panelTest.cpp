// The popup panel on a bare activity: the settings fan and its locks, the sound switch, the exit popup with its ad
// calls, the back key, the more-games layer and the closing of the level popup.
#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Layer.h"
#include "engine/ui/Menu.h"
#include "game/app/More_Game.h"
#include "game/app/SettingFanLayout.h"
#include "tests/game/app/PanelTestActivity.h"

namespace {

// The buttons are looked up by name on every call and not stored, because a test may call start()
// several times and each call builds a new panel.
class setting_panelTest : public PanelTest {
protected:
    eng::MenuItemImage* gear() const { return h.findByName<eng::MenuItemImage>(setting_panel::kGearName); }
    eng::MenuItemImage* fanMenu() const { return h.findByName<eng::MenuItemImage>(setting_panel::kFanMenuName); }
    eng::MenuItemImage* fanSound() const { return h.findByName<eng::MenuItemImage>(setting_panel::kFanSoundName); }
    eng::MenuItemImage* fanMore() const { return h.findByName<eng::MenuItemImage>(setting_panel::kFanMoreGamesName); }
    // Each fan button sits alone in a menu, which is what moves.
    static eng::Vec2 placeOf(const eng::Node* item) { return item->getParent()->getPosition(); }
    // 0 means the popup is closed and 1 that it is fully open; values between occur while it grows
    // or shrinks.
    float exitScale() const { return node(setting_panel::kExitPopupName)->getScale(); }
    // Taps the gear, which toggles, so calling this on an open fan would close it. The 0.7 s
    // outlast the 0.6 s during which the fan's menus take no taps.
    void openFan() {
        h.tap(gear());
        h.advance(0.7f);
    }
    // The popup is reached through the fan's menu button, so the fan has to be out first. The half
    // second lets the popup grow to full scale.
    void openExitPopup() {
        openFan();
        h.tap(fanMenu());
        h.advance(0.5f);
    }
};

TEST_F(setting_panelTest, TheFanOpensToTheTargetsOfTheLayoutAndCloses) {
    for (int layout : {0, 1, 2, 3}) {
        // Has to be set before start(), because the panel takes its layout when it is built.
        how_open = layout;
        start();
        const SettingFanPoints points = settingFanPoints(layout, i5Width);
        const eng::Vec2 gearPoint(points.gear.x, points.gear.y);
        EXPECT_EQ(placeOf(gear()), gearPoint);
        // While the fan is closed its three buttons lie on the gear's own point.
        for (eng::Node* item : {static_cast<eng::Node*>(fanMenu()), static_cast<eng::Node*>(fanSound()),
                                static_cast<eng::Node*>(fanMore())}) {
            EXPECT_EQ(placeOf(item), gearPoint) << layout;
        }
        openFan();
        EXPECT_EQ(placeOf(fanMenu()), eng::Vec2(points.fan[0].x, points.fan[0].y)) << layout;
        EXPECT_EQ(placeOf(fanSound()), eng::Vec2(points.fan[1].x, points.fan[1].y)) << layout;
        EXPECT_EQ(placeOf(fanMore()), eng::Vec2(points.fan[2].x, points.fan[2].y)) << layout;
        h.tap(gear());
        h.advance(0.8f);
        EXPECT_EQ(placeOf(fanSound()), gearPoint) << layout;
    }
}

TEST_F(setting_panelTest, WithLayoutFourOrAnUnknownOneTheFanIsOutOfReachOrAtTheOrigin) {
    how_open = 4;
    start();
    // Layout 4 is a known layout whose points are all parked; 7 is not known, so the panel stays
    // at the origin and logs the number.
    EXPECT_EQ(placeOf(gear()), Park_Position);
    EXPECT_EQ(placeOf(fanSound()), Park_Position);

    how_open = 7;
    start();
    EXPECT_EQ(placeOf(gear()), eng::Vec2(0, 0));
    EXPECT_EQ(placeOf(fanMore()), eng::Vec2(0, 0));
    EXPECT_TRUE(h.logContains("how_open 7"));
}

TEST_F(setting_panelTest, TheGearIgnoresTapsWhileItsFanFliesAndStaysBusyAfterAClose) {
    start();
    h.tap(gear());
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
    // Its menu is off for 0.6 s: a second tap neither sounds nor closes the fan.
    h.advance(0.3f);
    h.tap(gear());
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
    // A fan button is dead during those 0.6 s too.
    h.tap(fanSound());
    EXPECT_EQ(isSound, 1);
    // 0.3 + 0.4 = 0.7 s since the gear was tapped, so the menus are on again and the same tap now
    // works.
    h.advance(0.4f);
    h.tap(fanSound());
    EXPECT_EQ(isSound, 0);

    h.tap(gear());
    // Read after the closing tap, so that tap is already included in the number compared below.
    const int taps = h.getAudio().countPlays("tap button.mp3");
    // 0.65 s after a close the menu is on again, but the gear still turns its empty 0.7 s turn.
    h.advance(0.62f);
    h.tap(gear());
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), taps);
    // 0.62 + 0.1 = 0.72 s, past the gear's 0.7 s turn.
    h.advance(0.1f);
    h.tap(gear());
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), taps + 1);
    h.advance(0.6f);
    // The last tap opened the fan again, so the sound button is away from the gear.
    EXPECT_NE(placeOf(fanSound()), placeOf(gear()));
}

TEST_F(setting_panelTest, ShowAndHideChangeOnlyTheItems) {
    start();
    openFan();
    panel->Hide_Panal();
    // Hiding twice shows that the calls are not counted: a single Show_Panal brings everything
    // back.
    panel->Hide_Panal();
    for (eng::Node* item : {static_cast<eng::Node*>(gear()), static_cast<eng::Node*>(fanMenu()),
                            static_cast<eng::Node*>(fanSound()), static_cast<eng::Node*>(fanMore())}) {
        EXPECT_FALSE(item->isVisible());
    }
    const eng::Vec2 soundPlace = placeOf(fanSound());
    // A hidden gear takes no tap.
    h.tap(h.centreOnScreen(*gear()));
    // The one play is the tap that opened the fan.
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
    panel->Show_Panal();
    EXPECT_TRUE(gear()->isVisible());
    EXPECT_TRUE(fanMore()->isVisible());
    EXPECT_EQ(placeOf(fanSound()), soundPlace);
}

TEST_F(setting_panelTest, TheSoundSwitchSetsBothVolumesAndCarriesToTheNextPanel) {
    start();
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
    // Music at full is 0.2, so switching the sound back on has to restore 0.2 and not 1.
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.2f);
    openFan();
    h.tap(fanSound());
    EXPECT_EQ(isSound, 0);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(shows(static_cast<eng::Sprite*>(fanSound()->getNormalImage()), "Setting_mute.png"));
    // The pressed look stays the one of the build.
    EXPECT_TRUE(shows(static_cast<eng::Sprite*>(fanSound()->getSelectedImage()), "Setting_Volume.png"));

    // A second panel starts from the global isSound, so it shows the mute picture and leaves the
    // volume at 0 without any tap.
    start();
    EXPECT_TRUE(shows(static_cast<eng::Sprite*>(fanSound()->getNormalImage()), "Setting_mute.png"));
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
    openFan();
    h.tap(fanSound());
    EXPECT_EQ(isSound, 1);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.2f);
    EXPECT_TRUE(shows(static_cast<eng::Sprite*>(fanSound()->getNormalImage()), "Setting_Volume.png"));
}

TEST_F(setting_panelTest, TheExitPopupSendsItsAdCallsInOrderEachTime) {
    start();
    openExitPopup();
    EXPECT_TRUE(isExitPopupVisible);
    EXPECT_FLOAT_EQ(exitScale(), 1.0f);
    // The menu fan button runs the popup's close first, open or not.
    EXPECT_EQ(h.getAudio().countPlays("popup_on.mp3"), 1);

    h.tap(h.findByTag(setting_panel::kExitNoTag));
    EXPECT_FALSE(isExitPopupVisible);
    h.advance(0.3f);
    EXPECT_FLOAT_EQ(exitScale(), 0.0f);

    h.tap(fanMenu());
    h.advance(0.5f);
    // A tap on the popup's own background is taken by it and closes nothing, so the ad calls below
    // have no extra entries from it.
    h.tap(h.findByTag(setting_panel::kExitBackgroundTag));
    EXPECT_TRUE(isExitPopupVisible);
    h.tap(h.findByTag(setting_panel::kExitYesTag));
    const std::vector<std::string> calls = adCalls();
    // Two rounds of four calls: opening sends hide_Banner and Show_Box_Landscape_Right, closing by
    // No or by Yes sends Show_Banner_Bottom and Hide_Box. Only the first eight are compared, and
    // the minimum keeps the range valid if fewer were sent.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + std::min<size_t>(calls.size(), 8)),
              (std::vector<std::string>{"hide_Banner", "Show_Box_Landscape_Right", "Show_Banner_Bottom", "Hide_Box",
                                        "hide_Banner", "Show_Box_Landscape_Right", "Show_Banner_Bottom", "Hide_Box"}));
    // Yes leaves for the level map and leaves the flag set.
    EXPECT_TRUE(isExitPopupVisible);
    h.advance(0.5f);
    EXPECT_EQ(scenesEntered(), (std::vector<std::string>{"Level_Screen"}));
}

TEST_F(setting_panelTest, TheBackKeyWaitsTwoSecondsThenClosesTheExitPopupOrLeaves) {
    // Decides where the back key leads: with 6 it is Hidden_Object_Levelscreen, while the next
    // test, which leaves it alone, ends in Level_Screen.
    which_level = 6;
    start();
    h.back();
    h.advance(1.5f);
    EXPECT_TRUE(scenesEntered().empty());

    // 1.5 + 0.6 = 2.1 s after the start, so the key is live from here on.
    h.advance(0.6f);
    panel->ShowExitPopup();
    h.back();
    EXPECT_FALSE(isExitPopupVisible);
    EXPECT_TRUE(scenesEntered().empty());

    // It leaves even while a navigation holds the lock, with input off until the next scene has faded in.
    panel->Level_Popup_Button_Action();
    h.advance(0.5f);
    // With the exit popup flag set the key would only close the popup, so the flag has to be
    // cleared before the key can leave.
    panel->HideExitPopup();
    h.back();
    EXPECT_FALSE(inputOn());
    h.advance(0.3f);
    EXPECT_EQ(scenesEntered(), (std::vector<std::string>{"Hidden_Object_Levelscreen"}));
    EXPECT_TRUE(inputOn());
}

TEST_F(setting_panelTest, AfterAYesTheNextActivitysFirstBackKeyOnlyClosesThePopupThatIsNotThere) {
    // Set before start(), as a Yes in the previous activity leaves it; building a new panel does
    // not reset it.
    isExitPopupVisible = true;
    start();
    h.advance(2.1f);
    h.back();
    EXPECT_FALSE(isExitPopupVisible);
    // The flag alone decides: the closing ad calls are sent although no popup was opened here.
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"Show_Banner_Bottom", "Hide_Box"}));
    h.back();
    h.advance(0.3f);
    EXPECT_EQ(scenesEntered(), (std::vector<std::string>{"Level_Screen"}));
}

TEST_F(setting_panelTest, WithTheMoreGamesPanelUpClosingTheExitPopupClosesOnlyThePanel) {
    start();
    ASSERT_NE(MoreAppStn_Call, nullptr);
    EXPECT_EQ(MoreAppStn_Call->getParent(), panel);
    EXPECT_EQ(MoreAppStn_Call->getLocalZOrder(), 210000);
    openExitPopup();
    // Opened on top of the exit popup, so two things are up and the test can tell which of them
    // the back key closes first.
    MoreAppStn_Call->MoreAppOpen();
    EXPECT_TRUE(isPromotionOpen);

    h.advance(2.0f);
    h.back();
    EXPECT_FALSE(isPromotionOpen);
    EXPECT_TRUE(isExitPopupVisible);
    EXPECT_FLOAT_EQ(exitScale(), 1.0f);
    // The exit popup's closing calls have to wait until it really closes, which is on the second
    // back press.
    EXPECT_EQ(count(adCalls(), "Hide_Box"), 0);
    // The fan's menus take taps again.
    EXPECT_TRUE(static_cast<eng::Menu*>(fanSound()->getParent())->isEnabled());

    h.back();
    EXPECT_FALSE(isExitPopupVisible);
    EXPECT_EQ(count(adCalls(), "Hide_Box"), 1);
}

TEST_F(setting_panelTest, TheFansMoreGamesButtonOpensThePanelsOwnMoreGames) {
    start();
    openFan();
    h.tap(fanMore());
    EXPECT_TRUE(isPromotionOpen);
    // Gives the panel time to slide in to its resting place at the origin.
    h.advance(0.3f);
    EXPECT_EQ(h.findByName("MorePanel")->getPosition(), eng::Vec2(0, 0));
}

TEST_F(setting_panelTest, CloseIsIgnoredWhileTheLastCloseSoundRuns) {
    start();
    panel->Set_btn_position(kPausePopup);
    // Opening the popup sets Resume_Value and a close that is carried out clears it, so below it
    // tells whether a close was accepted.
    EXPECT_TRUE(Resume_Value);
    h.tap(button(PopupButton::Play));
    EXPECT_FALSE(Resume_Value);
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
    EXPECT_EQ(node(setting_panel::kCardName)->getPosition(), eng::Vec2(512 - 2000, 384));

    panel->Set_btn_position(kPausePopup);
    // 0.5 s after the first close its sound still counts as running, so the next close changes
    // nothing: no sound, and Resume_Value stays true.
    h.advance(0.5f);
    panel->close_action();
    EXPECT_TRUE(Resume_Value);
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
    // 0.5 + 0.45 = 0.95 s after the first close, when the next one is accepted again.
    h.advance(0.45f);
    panel->close_action();
    EXPECT_FALSE(Resume_Value);
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 2);
    EXPECT_EQ(node(setting_panel::kDimName)->getParent()->getPosition(), eng::Vec2(512, -5000));
}

TEST_F(setting_panelTest, NoTapOnTheDimOrOnAPopupButtonReachesTheActivity) {
    start();
    // The baseline: with no popup up, this tap does reach the activity, so a count that stays at 1
    // below means the later taps were held back.
    h.tap(512, 300);
    EXPECT_EQ(activity->touches, 1);

    panel->Set_btn_position(kPausePopup);
    h.tap(100, 100);
    h.tap(button(PopupButton::Play));
    // A full second outlasts the block left by the last close; otherwise the next close would be
    // ignored.
    h.advance(1.0f);
    panel->Set_btn_position(kLevelFailedPopup);
    h.tap(button(PopupButton::Close));
    h.advance(1.0f);
    panel->Set_btn_position(kPausePopup);
    h.tap(button(PopupButton::Menu));
    h.advance(0.5f);
    EXPECT_TRUE(isExitPopupVisible);
    // A point away from the popup's buttons, to show that the area around them holds touches back
    // too.
    h.tap(200, 600);
    h.tap(h.findByTag(setting_panel::kExitNoTag));
    EXPECT_EQ(activity->touches, 1);

    h.advance(0.3f);
    // The same point as at the start counts again, so the popups' hold on touches ends with them.
    h.tap(512, 300);
    EXPECT_EQ(activity->touches, 2);
}

}  // namespace
