// The cake serving on the headless harness, driven by touches at screen points and the clock: the story from
// house 9 to the level-complete popup with the next house stored, a wrong cake that waits to be corrected, and the
// mini-game's served turn and timed-out turn with their shorter countdowns. The wish is read through the scene's
// getter, as a child reads the bubble.
#include "game/care/CakeMaking_View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/Globals.h"
#include "game/app/setting_panel.h"
#include "game/screens/Level_Screen.h"
#include "tests/game/support/HouseFromMap.h"
#include "tests/support/Harness.h"

namespace {

// Build, 3.5 s of an empty counter, 4 s of walking in, and the bubble's 0.3 s pop.
constexpr float kFirstArrival = 3.5f + 4.0f + 0.4f;
// A served customer walks out (3 s) and the next one walks in (4 s).
constexpr float kNextArrival = 3.0f + 4.0f + 0.4f;
// A side list slides in (0.6 s) and scrolls to its top (3 s).
constexpr float kListSettles = 3.8f;

class CakeMaking_ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
        which_level = 9;
    }

    void start() {
        h.run(CakeMaking_View::createScene());
        ASSERT_FALSE(h.getScene()->getChildren().empty());
        cake = dynamic_cast<CakeMaking_View*>(h.getScene()->getChildren().front());
        ASSERT_NE(cake, nullptr);
    }
    // The child opens house 9 on the level map: the world is dragged until the house shows, then tapped.
    void startFromMap() {
        ASSERT_NO_FATAL_FAILURE(game_test::tapHouseOnMap(h, 9, 8, 0.5f));
        EXPECT_EQ(which_level, 9);
        h.advance(0.8f);
        cake = dynamic_cast<CakeMaking_View*>(h.getScene()->getChildren().front());
        ASSERT_NE(cake, nullptr) << "house 9 opens the cake serving";
    }

    // Drags the list until the button's centre lies well inside the list's view on the screen, then taps it.
    void tapItem(int list, int item) {
        eng::ScrollView* view = cake->getItemList(list);
        eng::Button* button = cake->getItemButton(list, item);
        ASSERT_TRUE(view->isVisible()) << "list " << list;
        const auto centre = [button] { return eng::test::Harness::centreOnScreen(*button); };
        const float bottom = view->convertToWorldSpace({0.0f, 0.0f}).y + 40.0f;
        const float top = view->convertToWorldSpace({0.0f, view->getContentSize().height}).y - 40.0f;
        const float x = view->convertToWorldSpace({view->getContentSize().width * 0.5f, 0.0f}).x;
        for (int pass = 0; pass < 10 && (centre().y < bottom || centre().y > top); ++pass) {
            const float step = centre().y < bottom ? std::min(150.0f, bottom - centre().y + 40.0f)
                                                   : -std::min(150.0f, centre().y - top + 40.0f);
            const float y0 = (top + bottom) / 2.0f - step / 2.0f;
            h.press(x, y0);
            for (int i = 1; i <= 6; ++i) {
                h.move(x, y0 + step * static_cast<float>(i) / 6.0f);
            }
            h.advance(0.2f);
            h.release(x, y0 + step);
            h.advance(2.0f);
        }
        ASSERT_GE(centre().y, bottom - 1.0f) << "list " << list << " item " << item;
        ASSERT_LE(centre().y, top + 1.0f) << "list " << list << " item " << item;
        h.tap(centre());
        h.advance(0.1f);
    }
    void openCategory(int k) {
        h.tap(cake->getCategoryButton(k));
        h.advance(kListSettles);
    }
    // Builds the cake from the panels: shape, tick, colour, cream, front decoration, topping.
    void build(const CakeOrder& order) {
        openCategory(1);
        tapItem(1, order.shape);
        h.tap(cake->getTickButton());
        h.advance(kListSettles);
        tapItem(5, order.colour);
        openCategory(2);
        tapItem(2, order.cream);
        openCategory(3);
        tapItem(3, order.front);
        openCategory(4);
        tapItem(4, order.topping);
        h.advance(0.6f);
    }
    void boxAndHandOver() {
        ASSERT_TRUE(cake->isCakeDone());
        h.tap(cake->getCakeLayer(1));
        h.advance(0.5f);
        EXPECT_EQ(cake->getCakeLayer(1)->getOpacity(), 254) << "boxed";
        EXPECT_TRUE(cake->getBoxPiece(4)->isVisible());
        h.tap(cake->getCakeLayer(1));
        h.advance(0.5f);
        EXPECT_EQ(cake->getCakeLayer(1)->getOpacity(), 253) << "handed over";
    }
    std::string walk(int customer) const {
        const eng::TrackEntry* entry = cake->getCustomer(customer)->getCurrent(0);
        return entry == nullptr ? "" : entry->getAnimation().getName();
    }
    bool atCounter() const {
        const eng::Vec2 p = cake->getCustomer(cake->getCurrentCustomer())->getPosition();
        return std::fabs(p.x - 880.0f) < 0.5f && std::fabs(p.y - 80.0f) < 0.5f;
    }
    void openMiniGame() {
        Yes_Open_MiniGame = true;
        which_level = 15;
        eng::Settings::getInstance().setBool("Minigame_Open_2", true);
        eng::Settings::getInstance().setInt("Total_Coin", 100);
        eng::Settings::getInstance().flush();
    }

    eng::test::Harness h;
    CakeMaking_View* cake = nullptr;
};

TEST_F(CakeMaking_ViewTest, StoryFromHouseNineToLevelComplete) {
    startFromMap();
    h.advance(kFirstArrival);
    ASSERT_TRUE(atCounter());
    EXPECT_FLOAT_EQ(cake->getThoughtBubble()->getScale(), 1.0f);
    EXPECT_EQ(cake->getCategoryButton(2)->getOpacity(), 150) << "only the shape category is open";
    EXPECT_FALSE(cake->getCakeLayer(1)->isVisible());
    const int coins = eng::Settings::getInstance().getInt("Total_Coin", 0);

    for (int served = 0; served < 6; ++served) {
        const CakeOrder order = cake->getOrder();
        EXPECT_EQ(cake->getWishLayer(1)->getName(), orderLayerFile(order, 1));
        build(order);
        ASSERT_TRUE(cake->isCakeDone()) << "cake " << served + 1;
        EXPECT_FLOAT_EQ(cake->getThoughtBubble()->getScale(), 0.0f);
        boxAndHandOver();
        if (served < 5) {
            EXPECT_EQ(cake->getServedCount(), served + 1);
            h.advance(kNextArrival);
            ASSERT_TRUE(atCounter()) << "customer " << served + 2;
            EXPECT_FALSE(cake->isCakeDone());
        }
    }
    EXPECT_TRUE(atCounter()) << "the last customer stays at the counter";
    EXPECT_TRUE(eng::Settings::getInstance().getBool("Minigame_Open_2", false));
    EXPECT_EQ(eng::Settings::getInstance().getInt("Total_Coin", 0), coins) << "the scene pays nothing in the story";
    h.advance(6.5f);
    EXPECT_TRUE(eng::Settings::getInstance().getBool("Main_Level_Open_10", false)) << "the next house opens";
    EXPECT_GT(eng::Settings::getInstance().getInt("Total_Coin", 0), coins) << "the popup pays";
    EXPECT_EQ(cake->getSettingPanel()->getChildByName(setting_panel::kCardName)->getPosition(),
              eng::Vec2(512.0f, 384.0f));
    h.shot("/tmp/cake_level_complete.png");
}

TEST_F(CakeMaking_ViewTest, AWrongCakeWaitsUntilItIsCorrected) {
    start();
    h.advance(3.4f);
    EXPECT_FLOAT_EQ(cake->getCustomer(cake->getCurrentCustomer())->getPositionX(), 1550.0f)
        << "an empty counter for 3.5 s";
    h.advance(kFirstArrival - 3.4f);
    const CakeOrder order = cake->getOrder();
    CakeOrder wrong = order;
    wrong.shape = order.shape % 5 + 1;
    build(wrong);
    EXPECT_FALSE(cake->isCakeDone()) << "a wrong shape never completes";
    EXPECT_FALSE(cake->isLayerMatched(1));
    EXPECT_TRUE(cake->isLayerMatched(4)) << "the topping matches on its variant alone";
    h.shot("/tmp/cake_wrong.png");

    openCategory(1);
    tapItem(1, order.shape);
    EXPECT_FALSE(cake->getCakeLayer(2)->isVisible()) << "another shape takes every layer off";
    EXPECT_EQ(cake->getCategoryButton(2)->getOpacity(), 150);
    EXPECT_EQ(cake->getCategoryButton(4)->getOpacity(), 150);
    build(order);
    EXPECT_TRUE(cake->isCakeDone());
    h.tap(cake->getCakeLayer(1));
    h.advance(0.5f);
    h.shot("/tmp/cake_boxed.png");
    h.tap(cake->getCakeLayer(1));
    h.advance(0.5f);
    EXPECT_EQ(cake->getServedCount(), 1);
}

TEST_F(CakeMaking_ViewTest, MiniGameServedTurnThenTimedOutTurn) {
    openMiniGame();
    start();
    EXPECT_EQ(cake->getTurnSeconds(), 180);
    h.advance(kFirstArrival);
    ASSERT_TRUE(atCounter());
    h.shot("/tmp/cake_counter.png");
    build(cake->getOrder());
    boxAndHandOver();
    EXPECT_EQ(eng::Settings::getInstance().getInt("Total_Coin", 0), 110) << "10 coins a cake";
    const int first = cake->getCurrentCustomer();
    EXPECT_EQ(walk(first), "Walk_2");
    h.advance(2.6f);
    EXPECT_EQ(cake->getTurnSeconds(), 150);
    EXPECT_FLOAT_EQ(cake->getSettingPanel()->MiniGame_Time, 150.0f);
    h.advance(4.6f);
    ASSERT_TRUE(atCounter());

    // The second turn runs out 154 s after it was set (first tick after 5 s), which was 4.7 s ago.
    h.advance(154.0f - 4.7f - 1.0f);
    EXPECT_EQ(total_life, 4);
    h.advance(2.0f);
    EXPECT_EQ(total_life, 3);
    EXPECT_TRUE(cake->isSadExit());
    const int sad = cake->getCurrentCustomer();
    EXPECT_EQ(walk(sad), "Walk_2_Sad");
    EXPECT_FALSE(cake->getCakeLayer(1)->isVisible());
    h.advance(2.6f);
    EXPECT_EQ(cake->getTurnSeconds(), 120) << "the next turn is shorter";
    h.advance(4.6f);
    EXPECT_TRUE(atCounter()) << "a new customer comes";
    EXPECT_FALSE(cake->isSadExit());
    EXPECT_FLOAT_EQ(cake->getThoughtBubble()->getScale(), 1.0f);
}

// The child hands the cake over a moment before the countdown runs out: the turn has failed when the cake lands, so
// it pays nothing, and the one customer who walks off sad is followed by one new customer, not two.
TEST_F(CakeMaking_ViewTest, AHandOverStillFlyingWhenTheCountdownFailsServesNothing) {
    openMiniGame();
    start();
    h.advance(kFirstArrival);
    ASSERT_TRUE(atCounter());
    build(cake->getOrder());
    ASSERT_TRUE(cake->isCakeDone());
    h.tap(cake->getCakeLayer(1));
    h.advance(0.5f);
    ASSERT_EQ(cake->getCakeLayer(1)->getOpacity(), 254) << "boxed";

    // The child is slow: the clock is wound on to its last second right after a tick.
    setting_panel* panel = cake->getSettingPanel();
    const float before = panel->MiniGame_Time;
    while (panel->MiniGame_Time == before) {
        h.frames(1);
    }
    panel->MiniGame_Time = 1.0f;
    // The last tick is 1 s away; the hand-over flies for 0.3 s.
    h.advance(0.85f);
    ASSERT_FLOAT_EQ(panel->MiniGame_Time, 1.0f);
    h.tap(cake->getCakeLayer(1));
    h.advance(0.5f);
    EXPECT_EQ(cake->getCakeLayer(1)->getOpacity(), 253) << "handed over";
    EXPECT_EQ(total_life, 3);
    EXPECT_TRUE(cake->isSadExit());
    EXPECT_EQ(eng::Settings::getInstance().getInt("Total_Coin", 0), 100) << "a failed turn pays nothing";
    EXPECT_EQ(walk(cake->getCurrentCustomer()), "Walk_2_Sad");

    h.advance(kNextArrival + 1.0f);
    EXPECT_EQ(cake->getTurnSeconds(), 150) << "one turn ended, not two";
    EXPECT_TRUE(atCounter());
    int onScreen = 0;
    for (int k = 1; k <= 4; ++k) {
        const float x = cake->getCustomer(k)->getPositionX();
        onScreen += x > -150.0f && x < 1200.0f ? 1 : 0;
    }
    EXPECT_EQ(onScreen, 1) << "one customer at the counter";
    h.advance(2.0f);
    EXPECT_EQ(cake->getCustomer(cake->getCurrentCustomer())->getNumberOfRunningActions(), 0) << "nobody else walks in";
    h.shot("/tmp/cake_after_late_hand_over.png");
}

TEST_F(CakeMaking_ViewTest, TheLastLifeLeavesTheCustomerAtTheCounter) {
    openMiniGame();
    total_life = 1;
    start();
    h.advance(kFirstArrival);
    ASSERT_TRUE(atCounter());
    h.advance(180.0f + 5.0f - kFirstArrival + 0.5f);
    EXPECT_EQ(total_life, 0);
    EXPECT_TRUE(atCounter());
    h.advance(1.5f);
    EXPECT_TRUE(atCounter()) << "no customer leaves or comes";
    EXPECT_EQ(cake->getTurnSeconds(), 180);
}

TEST_F(CakeMaking_ViewTest, LeavingEarlyLeavesNothingBehind) {
    start();
    h.advance(kFirstArrival + 1.0f);
    h.run(eng::Scene::create());
    h.advance(0.2f);
    EXPECT_EQ(CV_Setting, nullptr);
}

}  // namespace
