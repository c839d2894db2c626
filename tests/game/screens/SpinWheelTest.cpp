// The spin wheel popup played on the virtual clock: locked until a rewarded video has been watched, the 6 s spin,
// the payment into "Total_Coin", the burst and the timed close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/storage/Settings.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"
#include "game/app/StoredKeys.h"
#include "game/screens/SpinWheel.h"
#include "tests/support/Harness.h"

namespace {

// A C library seed whose first draw gives the wanted spin: angle = 3600 + draw mod 720.
unsigned seedForAngle(int angle) {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (3600 + std::rand() % 720 == angle) return seed;
    }
}

class SpinWheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        isSpinWheelShow = true;
        Yes_AD_Show = false;
        wheel = eng::create<SpinWheel>();
        slot = wheel;
        h.runInNewScene(wheel);
    }

    eng::Node* node(const std::string& name) const { return h.findByName(name); }
    eng::Vec2 containerPosition() const { return node("SpinContainer")->getPosition(); }
    int coins() const { return eng::Settings::getInstance().getInt("Total_Coin", -1); }
    int taps() { return h.getAudio().countPlays("tap button.mp3"); }
    int hostCalls(const std::string& method) const {
        const auto calls = h.getHostCalls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const eng::HostCall& c) { return c.methodName == method; }));
    }

    void show() {
        wheel->showSpinWheel();
        h.advance(1.0f);
    }

    // The child asks for the video, the host reports it watched.
    void unlock() {
        show();
        h.tap(node("SpinButton"));
        h.advance(0.5f);
        h.tap(node("VideoButton"));
        BridgeClass::VideoSuccessCall();
        h.frames(1);
        h.advance(0.5f);
    }

    void spinTo(int angle) {
        const unsigned seed = seedForAngle(angle);
        std::srand(seed);
        h.tap(node("SpinButton"));
    }

    eng::test::Harness h;
    SpinWheel* wheel = nullptr;
};

TEST_F(SpinWheelTest, BuiltOutOfSightLockedAndSlidesInAfterHalfASecond) {
    EXPECT_EQ(containerPosition(), eng::Vec2(2048, 0));
    EXPECT_FALSE(node("SpinBackdrop")->isVisible());
    EXPECT_TRUE(wheel->isLocked());

    wheel->showSpinWheel();
    EXPECT_TRUE(node("SpinBackdrop")->isVisible());
    EXPECT_EQ(containerPosition(), eng::Vec2(4096, 0));
    h.advance(0.45f);
    EXPECT_EQ(containerPosition(), eng::Vec2(4096, 0));
    h.advance(0.4f);
    EXPECT_EQ(containerPosition(), eng::Vec2(0, 0));
}

TEST_F(SpinWheelTest, LockedSpinOffersTheVideoAndStaysLockedUntilTheVideoSucceeds) {
    show();
    h.tap(node("SpinButton"));
    EXPECT_EQ(taps(), 1);
    h.advance(0.5f);
    EXPECT_EQ(node("VideoPanel")->getPosition(), eng::Vec2(512, 430));
    EXPECT_EQ(node("SpinButtonGroup")->getPosition(), eng::Vec2(509, -86));
    EXPECT_EQ(node("SpinCloseGroup")->getPosition(), eng::Vec2(1500, 700));
    EXPECT_EQ(coins(), -1);

    h.tap(node("VideoButton"));
    EXPECT_EQ(hostCalls("ShowRewardVideoAd"), 1);
    // A failed video grants nothing; the check keeps waiting.
    BridgeClass::VideoFailedCall();
    h.advance(0.5f);
    EXPECT_TRUE(wheel->isLocked());
    EXPECT_EQ(node("VideoPanel")->getPosition(), eng::Vec2(1536, 430));
    EXPECT_EQ(node("SpinButtonGroup")->getPosition(), eng::Vec2(509, 140));
    EXPECT_EQ(node("SpinCloseGroup")->getPosition(), eng::Vec2(888, 700));

    // A success that arrives while the popup is closed still unlocks, and the reward is taken once.
    wheel->CloseAction();
    BridgeClass::VideoSuccessCall();
    h.frames(1);
    EXPECT_FALSE(wheel->isLocked());
    EXPECT_FALSE(Yes_AD_Show);
}

TEST_F(SpinWheelTest, AFullSpinPaysTheSectorOnceAndClosesItselfOnTime) {
    unlock();
    const int tapsBefore = taps();
    spinTo(3600);
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(h.getAudio().countPlays("Wheel Spin 3.mp3"), 1);
    EXPECT_TRUE(h.logContains("Angle 3600.000000"));

    // Spinning: neither another spin nor a close does anything.
    wheel->SpinAction();
    wheel->CloseAction();
    EXPECT_EQ(taps(), tapsBefore + 1);
    EXPECT_TRUE(isSpinWheelShow);

    h.advance(5.8f);
    EXPECT_EQ(coins(), -1);
    h.advance(0.3f);
    EXPECT_FALSE(wheel->isSpinning());
    // "Total_Coin" was missing: the spin stores exactly the sector's coins.
    EXPECT_EQ(coins(), 40);
    EXPECT_EQ(static_cast<eng::Label*>(node("RewardLabel"))->getString(), "40");
    EXPECT_TRUE(h.logContains("New Diff 220"));
    EXPECT_TRUE(h.logContains("180 to 225"));
    EXPECT_TRUE(h.logContains("40  Ladus"));

    h.advance(1.0f);  // 7.1 s: snapped, the burst starts to grow
    EXPECT_FLOAT_EQ(node("SpinWheelDisc")->getRotation(), 349.0f);
    h.advance(0.5f);  // 7.6 s
    EXPECT_FLOAT_EQ(node("RewardBurst")->getScale(), 1.0f);
    h.advance(2.5f);  // 10.1 s
    EXPECT_FLOAT_EQ(node("RewardBurst")->getScale(), 0.0f);
    EXPECT_TRUE(isSpinWheelShow);
    h.advance(0.5f);  // 10.6 s: the popup slides out
    EXPECT_FALSE(isSpinWheelShow);
    EXPECT_EQ(taps(), tapsBefore + 2);
    h.advance(0.4f);
    EXPECT_EQ(containerPosition(), eng::Vec2(2048, 0));
    h.advance(2.0f);  // 13.0 s
    EXPECT_FLOAT_EQ(node("SpinWheelDisc")->getRotation(), 0.0f);
    h.advance(1.9f);  // 14.9 s
    EXPECT_EQ(node("SpinButtonGroup")->getPosition(), eng::Vec2(509, -86));
    h.advance(0.4f);  // 15.3 s
    EXPECT_EQ(node("SpinButtonGroup")->getPosition(), eng::Vec2(509, 140));
    EXPECT_EQ(node("SpinCloseGroup")->getPosition(), eng::Vec2(888, 700));
    EXPECT_EQ(coins(), 40);
}

TEST_F(SpinWheelTest, SectorEdgesPayAndSnapAsTheWheelShows) {
    unlock();
    struct Case {
        int angle;
        int coins;
        float snap;
    };
    int total = 0;
    for (const Case& c : {Case{3739, 10, 484}, Case{3740, 100, 166}}) {
        spinTo(c.angle);
        h.advance(7.5f);
        total += c.coins;
        EXPECT_EQ(coins(), total) << c.angle;
        EXPECT_FLOAT_EQ(node("SpinWheelDisc")->getRotation(), c.snap) << c.angle;
        // Closed by the end step; the wheel stays unlocked for the next show.
        h.advance(8.0f);
        EXPECT_FALSE(wheel->isLocked());
        show();
    }
}

TEST_F(SpinWheelTest, ClosingDuringTheBurstStillRunsTheEndStepAndItsSecondClose) {
    unlock();
    spinTo(3700);
    h.advance(8.0f);
    const int tapsBefore = taps();
    wheel->CloseAction();
    EXPECT_FALSE(isSpinWheelShow);
    EXPECT_EQ(taps(), tapsBefore + 1);
    // The child opens it again before the end step.
    isSpinWheelShow = true;
    wheel->showSpinWheel();
    h.advance(2.6f);  // 10.6 s after the spin
    EXPECT_FALSE(isSpinWheelShow);
    EXPECT_EQ(taps(), tapsBefore + 2);
}

// A store at the int limits once made the payment overflow; the total is read within its range and stops there.
TEST_F(SpinWheelTest, StoredCoinsOutsideTheirRangeAreClampedBeforeThePayment) {
    unlock();
    struct Case {
        int stored;
        int paid;
    };
    for (const Case& c :
         {Case{2147483647, kMaxStoredCoins}, Case{kMaxStoredCoins - 5, kMaxStoredCoins}, Case{-2147483647 - 1, 40}}) {
        eng::Settings::getInstance().setInt("Total_Coin", c.stored);
        spinTo(3600);
        h.advance(7.5f);
        EXPECT_EQ(coins(), c.paid) << c.stored;
        h.advance(8.0f);
        show();
    }
}

}  // namespace
