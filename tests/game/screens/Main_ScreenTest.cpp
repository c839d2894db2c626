// The home screen played on the virtual clock: the look reset, the launch promotion, the back-key chain through the
// popups, the buttons with their entry animation, the sound toggle and the way to the level map.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"
#include "game/app/More_Game.h"
#include "game/screens/DailyChallenge.h"
#include "game/screens/Main_Screen.h"
#include "game/screens/SpinWheel.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

// Plays the home screen against settings and globals that each test prepares before calling
// enter(). What is left unprepared matters too: without quietRun() an entry can bring up the login
// popup, and with isSpinShowFirstTime false also the wheel.
class Main_ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
    }

    eng::Settings& settings() { return eng::Settings::getInstance(); }

    // A later run of the app on a day whose reward was already shown: no wheel, no login popup, no first launch.
    void quietRun() {
        // Marks the wheel's automatic showing as already done in this run, which keeps it from
        // sliding in by itself.
        isSpinShowFirstTime = true;
        settings().setBool("moregames_launch", true);
        settings().setString("firstDate", "01/06/2024");
        settings().setInt("PreviousDay", 1);
        settings().setInt("PreviousMonth", 6);
        settings().setInt("PreviousYear", 2024);
        settings().setInt("RewardDayNumber", 1);
        settings().flush();
    }

    // Makes and runs a new home scene on each call. A test can call it repeatedly to play several
    // entries of one run, since the globals and settings carry over between calls.
    Main_Screen* enter() {
        h.run(Main_Screen::createScene());
        return eng::test::mainLayer<Main_Screen>(h.getScene());
    }

    // Counts from the start of the harness, not from the last entry, so a test with several rounds
    // has to compare against an earlier count.
    int hostCalls(const std::string& method) const {
        const auto calls = h.getHostCalls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const eng::HostCall& c) { return c.methodName == method; }));
    }
    int taps() { return h.getAudio().countPlays("tap button.mp3"); }

    eng::test::Harness h;
};

TEST_F(Main_ScreenTest, EveryEntryResetsTheLookAndMakesItsThreePopups) {
    quietRun();
    // Fills both arrays with values the reset never leaves in the checked slots, so a slot that
    // was skipped would still show 7 or 4.
    for (int i = 0; i < 50; ++i) {
        Tool_Selected_Maintain[i] = 7;
        Tool_Selected_Maintain_DV[i] = 4;
    }
    Main_Screen* home = enter();
    EXPECT_EQ((std::array{Tool_Selected_Maintain[1], Tool_Selected_Maintain[2], Tool_Selected_Maintain[3],
                          Tool_Selected_Maintain[4], Tool_Selected_Maintain[5], Tool_Selected_Maintain[6]}),
              (std::array{10, 10, 0, 0, 0, 10}));
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(Tool_Selected_Maintain_DV[i], 0) << i;

    ASSERT_NE(More_Call, nullptr);
    EXPECT_EQ(More_Call->getParent(), home);
    // The popups stack in the order in which the back key closes them: promotion at 300, wheel at
    // 200, login popup at 10.
    EXPECT_EQ(More_Call->getLocalZOrder(), 300);
    EXPECT_EQ(slot->getParent(), home);
    EXPECT_EQ(slot->getLocalZOrder(), 200);
    EXPECT_EQ(DC->getParent(), home);
    EXPECT_EQ(DC->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(home->getScaleX(), 0.8f);
}

TEST_F(Main_ScreenTest, ThePromotionShowsOnEntriesFourAndSevenOfTheFirstRunAndThreeAndSixLater) {
    // Enters home the given number of times and collects the 1-based entries on which the
    // promotion was open straight after entering.
    auto promotedEntries = [this](int entries) {
        std::vector<int> promoted;
        for (int entry = 1; entry <= entries; ++entry) {
            enter();
            if (More_Call->getOpenMarker() == More_Game::kOpenMarker) promoted.push_back(entry);
        }
        return promoted;
    };
    isSpinShowFirstTime = true;
    // The promotion comes every third entry. While "moregames_launch" is still unset the first
    // entry does not count, which moves 3 and 6 to 4 and 7.
    EXPECT_EQ(promotedEntries(7), (std::vector<int>{4, 7}));
    EXPECT_TRUE(settings().getBool("moregames_launch"));

    // The next run of the app.
    _promotionMain = 0;
    // The stored flag is now true and the counter is back at 0, so the count starts with the very
    // first entry.
    EXPECT_EQ(promotedEntries(6), (std::vector<int>{3, 6}));
}

TEST_F(Main_ScreenTest, TheBackKeyClosesThePromotionThenTheWheelThenTheLoginPopupThenAsksForTheExitDialog) {
    // The first entry of a run on a fresh install's second day: the promotion, the wheel and the login popup.
    settings().setBool("moregames_launch", true);
    settings().flush();
    // With two entries already counted, the next one is the third and opens the promotion.
    _promotionMain = 2;
    enter();
    EXPECT_EQ(More_Call->getOpenMarker(), More_Game::kOpenMarker);
    EXPECT_TRUE(isDaily_Popup);
    EXPECT_TRUE(isSpinWheelShow);

    // Home ignores the back key for its first two seconds: the press at 1.9 s is lost, the one at
    // 2.1 s works.
    h.advance(1.9f);
    h.back();
    EXPECT_EQ(More_Call->getOpenMarker(), More_Game::kOpenMarker);

    h.advance(0.2f);
    h.back();
    EXPECT_EQ(More_Call->getOpenMarker(), More_Game::kClosedMarker);
    EXPECT_TRUE(isSpinWheelShow);
    // Closing the promotion starts no guard.
    h.back();
    EXPECT_FALSE(isSpinWheelShow);
    // Closing the wheel does start a guard. The press 0.8 s later is ignored, the one at 1.1 s
    // closes the login popup, and that starts the same guard again: 0.5 s is too early, 1.1 s
    // reaches the exit dialog.
    h.advance(0.8f);
    h.back();
    EXPECT_TRUE(isDaily_Popup);
    h.advance(0.3f);
    h.back();
    EXPECT_FALSE(isDaily_Popup);
    h.advance(0.5f);
    h.back();
    EXPECT_EQ(hostCalls("popup1"), 0);
    h.advance(0.6f);
    h.back();
    EXPECT_EQ(hostCalls("popup1"), 1);
}

TEST_F(Main_ScreenTest, ASpinningWheelIsNotClosedByTheBackKeyButTheGuardStarts) {
    quietRun();
    enter();
    h.advance(2.1f);
    // Opened directly and not through the home button, so the test has to set isSpinWheelShow
    // itself for the back key to see the wheel.
    slot->showSpinWheel();
    isSpinWheelShow = true;
    h.advance(1.0f);
    h.tap(h.findByName("SpinButton"));  // locked: the video panel comes in
    h.advance(0.5f);
    h.tap(h.findByName("VideoButton"));
    // Plays the host's part by reporting the video as watched, which unlocks the wheel for the
    // second tap on the spin button.
    BridgeClass::VideoSuccessCall();
    h.advance(0.5f);
    h.tap(h.findByName("SpinButton"));
    ASSERT_TRUE(slot->isSpinning());

    // The refused press still starts the guard. Without it the next press could fall through to
    // the exit dialog.
    h.back();
    EXPECT_TRUE(isSpinWheelShow);
    h.advance(0.5f);
    h.back();  // within the guard
    // Now 6.5 s after the tap: the 6 s spin is over, but the wheel has not yet closed itself, so
    // the following press is what closes it.
    h.advance(6.0f);
    EXPECT_EQ(hostCalls("popup1"), 0);
    EXPECT_TRUE(isSpinWheelShow);
    h.back();
    EXPECT_FALSE(isSpinWheelShow);
}

TEST_F(Main_ScreenTest, TheWheelClosedWhileItSlidesInStaysClosed) {
    struct Case {
        const char* how;
        float after;  // seconds after the spin button's tap: in the slide's wait, or in its move
    };
    // The slide waits 0.5 s and then moves, so 0.3 s falls in the wait and 0.75 s in the move. The
    // time also picks the action below; the text just labels the trace.
    for (const Case& c : {Case{"back key", 0.3f}, Case{"close button", 0.75f}}) {
        SCOPED_TRACE(c.how);
        quietRun();
        enter();
        h.advance(2.1f);
        h.tap(h.findByName("Spin"));
        ASSERT_TRUE(isSpinWheelShow);
        h.advance(c.after);
        if (c.after < 0.5f) {
            h.back();
        } else {
            h.tap(h.findByName("SpinClose"));
        }
        EXPECT_FALSE(isSpinWheelShow);

        // Long enough for a slide that was not stopped to bring the wheel back into view.
        h.advance(3.0f);
        EXPECT_GE(h.findByName("SpinContainer")->getPositionX(), 1024.0f) << "out of sight";
        EXPECT_FALSE(h.findByName("SpinBackdrop")->isVisible());
        // Both cases share one harness, so the second starts with the first one's dialog already
        // counted. The difference is what must be 1.
        const int exitDialogs = hostCalls("popup1");
        h.back();
        EXPECT_EQ(hostCalls("popup1"), exitDialogs + 1) << "the next back asks about the home screen, wheel gone";
    }
}

TEST_F(Main_ScreenTest, ButtonsWaitForTheirEntryAnimationAndTheSoundToggleSwitchesBothVolumes) {
    quietRun();
    enter();
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    eng::Node* sound = h.findByName("Sound");

    // The tap must change nothing here, while the one a tenth of a second later is taken: the
    // button accepts taps once its entry animation has ended.
    h.advance(1.55f);  // growing, or still busy with its sound step
    h.tap(sound);
    EXPECT_EQ(isSound, 1);

    h.advance(0.1f);  // 1.68 s
    h.tap(sound);
    EXPECT_EQ(isSound, 0);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    // Busy with its press pulse.
    h.tap(sound);
    EXPECT_EQ(isSound, 0);

    // Waits out the press pulse, after which the switch goes from 0 back to 1.
    h.advance(0.2f);
    h.tap(sound);
    EXPECT_EQ(isSound, 1);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
    // Music comes back at 0.2, not at full volume like the effects.
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.2f);

    // Any other value of the switch is left alone.
    isSound = 3;
    h.advance(0.2f);
    h.tap(sound);
    EXPECT_EQ(isSound, 3);
}

TEST_F(Main_ScreenTest, RateAndMoreGamesButtons) {
    quietRun();
    enter();
    h.advance(1.9f);
    h.tap(h.findByName("Rate"));
    EXPECT_EQ(h.getOpenedUrls(), (std::vector<std::string>{BridgeClass::storePageUrl()}));
    EXPECT_EQ(taps(), 1);

    h.tap(h.findByName("More"));
    EXPECT_TRUE(isPromotionOpen);
    EXPECT_EQ(More_Call->getOpenMarker(), More_Game::kOpenMarker);
    h.advance(0.3f);
    // The panel now takes the taps.
    h.tap(h.findByName("Rate"));
    // Still the one address from the first tap, so the second tap on the rate button never reached
    // it.
    EXPECT_EQ(h.getOpenedUrls().size(), 1u);
    // Brings the clock to 2.4 s, past the two seconds in which home ignores the back key.
    h.advance(0.2f);
    h.back();
    EXPECT_FALSE(isPromotionOpen);
    EXPECT_EQ(More_Call->getOpenMarker(), More_Game::kClosedMarker);
}

TEST_F(Main_ScreenTest, TheSpinButtonOpensTheWheelWhoseBackdropKeepsTapsFromTheHomeButtons) {
    quietRun();
    enter();
    // The spin button can be tapped at once.
    h.tap(h.findByName("Spin"));
    EXPECT_TRUE(isSpinWheelShow);
    EXPECT_EQ(taps(), 1);
    h.advance(2.0f);
    EXPECT_EQ(h.findByName("SpinContainer")->getPosition(), eng::Vec2(0, 0));
    // At 2 s the sound button's own entry animation is over, so the backdrop is what stops this
    // tap.
    h.tap(h.findByName("Sound"));
    EXPECT_EQ(isSound, 1);
}

TEST_F(Main_ScreenTest, TheLoginPopupKeepsTapsFromTheHomeButtons) {
    // Keeps the wheel away while the login popup, not silenced by quietRun(), still appears.
    isSpinShowFirstTime = true;
    enter();
    ASSERT_TRUE(isDaily_Popup);
    h.advance(2.0f);
    h.tap(h.findByName("Sound"));
    EXPECT_EQ(isSound, 1);
    h.tap(h.findByName("DailyDay1"));
    EXPECT_EQ(settings().getInt("Total_Coin"), 5);
    // Taking the day's 5 coins closes the popup. After this wait the same tap on the sound button
    // gets through, which shows that the popup was blocking it.
    h.advance(1.5f);
    h.tap(h.findByName("Sound"));
    EXPECT_EQ(isSound, 0);
}

TEST_F(Main_ScreenTest, TheWheelOverTheLoginPopupDimsTheScreenOnceAndTheLoginDimmerReturnsWhenItCloses) {
    // isSpinShowFirstTime stays false, so this entry brings both the login popup and the wheel.
    settings().setBool("moregames_launch", true);
    enter();
    ASSERT_TRUE(isDaily_Popup);
    // The dimmer is the normal image of the blocker's first child. The cast gives null if that
    // child is of another type, and the assertion then stops the test before it is used.
    auto* blocker = dynamic_cast<eng::MenuItemImage*>(h.findByName("DailyTouchBlocker")->getChildren().at(0));
    ASSERT_NE(blocker, nullptr);
    const eng::Node* loginDimmer = blocker->getNormalImage();
    // At 1 s the wheel has not started to show, so the login popup dims alone. At 2.5 s the
    // wheel's backdrop has taken over.
    h.advance(1.0f);
    EXPECT_EQ(loginDimmer->getOpacity(), 255);
    h.advance(1.5f);
    ASSERT_TRUE(h.findByName("SpinBackdrop")->isVisible());
    EXPECT_EQ(loginDimmer->getOpacity(), 0) << "the wheel's backdrop dims the screen for both";

    h.back();
    h.advance(0.1f);
    EXPECT_FALSE(isSpinWheelShow);
    EXPECT_EQ(loginDimmer->getOpacity(), 255);
    // Drawn or not, the blocker still keeps taps from the home buttons.
    h.advance(1.0f);
    h.tap(h.findByName("Sound"));
    EXPECT_EQ(isSound, 1);
}

TEST_F(Main_ScreenTest, TheFirstEntryOfARunShowsTheWheelAfterOneAndAHalfSecondsAndLaterEntriesDoNot) {
    settings().setBool("moregames_launch", true);
    enter();
    // Set during the entry itself, which is why the second entry below leaves the wheel at its
    // resting place.
    EXPECT_TRUE(isSpinShowFirstTime);
    h.advance(1.4f);
    EXPECT_EQ(h.findByName("SpinContainer")->getPosition(), eng::Vec2(2048, 0));
    // At 2.4 s the 1.5 s delay, the half-second wait of the slide and its move are all over.
    h.advance(1.0f);
    EXPECT_EQ(h.findByName("SpinContainer")->getPosition(), eng::Vec2(0, 0));

    enter();
    h.advance(3.0f);
    EXPECT_EQ(h.findByName("SpinContainer")->getPosition(), eng::Vec2(2048, 0));
}

TEST_F(Main_ScreenTest, PlayOpensTheLevelMapAfterItsPressWithAOneSecondFade) {
    quietRun();
    Main_Screen* home = enter();
    h.advance(1.6f);
    h.tap(h.findByName("MS_Play"));
    EXPECT_EQ(h.getAudio().countPlays("Sparkle.mp3"), 1);
    h.advance(0.25f);
    // A quarter of a second covers the press animation; the fade is then the running scene.
    EXPECT_TRUE(h.getDirector().getRunningScene()->isTransition());
    h.advance(1.1f);
    EXPECT_TRUE(h.logContains("scene -> Level_Screen"));
    // The old pointer is just compared, not followed, because the home layer may be destroyed by
    // now.
    EXPECT_NE(eng::test::mainLayer<Main_Screen>(h.getScene()), home);
    // The three globals point into the home scene, so they have to be null once it is gone.
    EXPECT_EQ(More_Call, nullptr);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(DC, nullptr);
}

}  // namespace
