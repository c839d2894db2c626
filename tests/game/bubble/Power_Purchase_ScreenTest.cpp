// The bubble shooter's power-up shop on the headless harness, hosted as the bubble games host it: inside a layer
// turned by -90 degrees and squeezed to 0.8 along its y axis, at z 100. Opening and closing with the pause flag,
// buying with enough and too few coins, the stored counts, the 3 s rest of a pressed button and the coin trails.
#include "game/bubble/Power_Purchase_Screen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/support/Harness.h"

namespace {

// Counting plays of this sound is how the tests tell a press that a button took from a touch that
// went nowhere.
constexpr const char* kTap = "tap button.mp3";

class Power_Purchase_ScreenTest : public ::testing::Test {
protected:
    // The globals and the stored defaults are set before enter() builds the shop, so whatever it
    // reads while being built is already in place. The last test depends on i5Width being 130,
    // because the end point of the coin trails shifts with it.
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
        game_test::writeFirstRunDefaults();
        enter();
    }

    // Builds a fresh shop in a new scene and points shop at it. A test may call this again, after
    // which screen points or nodes taken from the earlier shop no longer apply.
    void enter() {
        eng::Layer* game = eng::Layer::create();
        game->setRotation(-90.0f);
        game->setScaleY(0.8f);
        shop = eng::create<Power_Purchase_Screen>();
        game->addChild(shop, 100);
        h.runInNewScene(game);
    }

    // Waits slightly longer than the pop itself, so the root is at rest when this returns. Taps
    // during the pop are ignored, so a test that skipped the wait would see no purchase.
    void open() {
        shop->Entry_Exit_Effect(0);
        h.advance(Power_Purchase_Screen::kPopSeconds + 0.05f);
    }
    // Writes the balance straight into the store. The tests call this after the shop has been
    // built, so their expectations hold only if the shop reads the coins when it opens or sells,
    // not when it is created.
    static void storeCoins(int coins) {
        eng::Settings::getInstance().setInt("Total_Coin", coins);
        eng::Settings::getInstance().flush();
    }
    static int coins() { return eng::Settings::getInstance().getInt("Total_Coin"); }
    static int owned(int item) {
        return eng::Settings::getInstance().getInt("Bubble_Shooter_Item_" + std::to_string(item));
    }
    // Counts the particle systems that are direct children of the root. A trail attached deeper,
    // for example to a button, would not be found.
    int trails() const {
        int count = 0;
        for (const eng::Node* child : shop->getRoot()->getChildren()) {
            count += dynamic_cast<const eng::ParticleSystemQuad*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }
    int taps() { return h.getAudio().countPlays(kTap); }
    // Gives the node's centre as it stands at the moment of the call, so the root must be open and
    // at rest for the point to be useful.
    static eng::Vec2 on(const eng::Node* node) { return eng::test::Harness::centreOnScreen(*node); }

    eng::test::Harness h;
    // The tests hold this pointer without ever deleting the shop.
    Power_Purchase_Screen* shop = nullptr;
};

TEST_F(Power_Purchase_ScreenTest, OpensOnTheScreenWithThePauseFlagAndClosesOnlyWhenAtRest) {
    EXPECT_EQ(shop->getRoot()->getPosition(), Park_Position);
    EXPECT_EQ(shop->getRoot()->getScale(), 0.0f);

    shop->Entry_Exit_Effect(0);
    EXPECT_TRUE(Resume_Value) << "set at once";
    EXPECT_EQ(shop->getRoot()->getPosition(), Power_Purchase_Screen::kOpenPosition);
    h.frames(2);
    h.tap(on(shop->getCloseButton()));
    EXPECT_EQ(taps(), 0) << "the root is still popping in";
    h.advance(Power_Purchase_Screen::kPopSeconds);
    EXPECT_EQ(shop->getRoot()->getScale(), 1.0f);

    // Turned with the game, the whole panel and its buttons stand inside the window.
    const eng::Sprite* panel = nullptr;
    // The panel is recognised by its size alone, as the sprite child higher than 700 points. If
    // several children were that high, the last one would be checked.
    for (eng::Node* child : shop->getRoot()->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        if (sprite != nullptr && sprite->getContentSize().height > 700.0f) {
            panel = sprite;
        }
    }
    ASSERT_NE(panel, nullptr);
    // Two opposite corners are enough: a quarter turn and a squeeze along one axis keep the
    // rectangle's sides parallel to the window's, so the other two corners share these
    // coordinates.
    for (const eng::Vec2 corner :
         {eng::Vec2(0.0f, 0.0f), eng::Vec2(panel->getContentSize().width, panel->getContentSize().height)}) {
        const eng::Vec2 onScreen = panel->convertToWorldSpace(corner);
        EXPECT_GE(onScreen.x, 0.0f);
        EXPECT_LE(onScreen.x, eng::Director::kDesignSize.width);
        EXPECT_GE(onScreen.y, 0.0f);
        EXPECT_LE(onScreen.y, eng::Director::kDesignSize.height);
    }

    // Both points are taken while the shop is open. After closing, the root is parked at scale 0
    // and its buttons no longer give the places where the child saw them.
    const eng::Vec2 close = on(shop->getCloseButton());
    const eng::Vec2 buy = on(shop->getBuyButton(1));
    h.tap(close);
    EXPECT_EQ(taps(), 1);
    h.frames(2);
    EXPECT_TRUE(Resume_Value) << "cleared only when the root has popped out";
    h.advance(Power_Purchase_Screen::kPopSeconds);
    EXPECT_FALSE(Resume_Value);
    EXPECT_EQ(shop->getRoot()->getPosition(), Park_Position);
    EXPECT_EQ(shop->getRoot()->getScale(), 0.0f);

    // Closed, nothing of it takes a touch where it stood.
    storeCoins(5000);
    // Four seconds outlast the 3 s rest of the close button pressed above, so a resting button
    // cannot be the reason why the next taps do nothing.
    h.advance(4.0f);
    h.tap(buy);
    h.tap(close);
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(coins(), 5000);
    EXPECT_FALSE(Resume_Value);
}

TEST_F(Power_Purchase_ScreenTest, ABuyButtonSellsOnePieceForItsPriceOrSaysThereAreTooFewCoins) {
    struct Case {
        int item;
        int coinsBefore;
        bool sold;
    };
    // The price is 400 + 100 * item, so item 1 costs 500, item 2 costs 600, item 4 costs 800 and
    // item 6 costs 1000.
    const Case cases[] = {
        {1, 500, true},   // exactly the price leaves nothing
        {6, 5000, true},  // the dearest, with plenty
        {2, 599, false},  // one coin short
        {4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Each case starts from the defaults and a new shop, so a purchase, trail or resting
        // button from the case before cannot affect it.
        game_test::writeFirstRunDefaults();
        enter();
        storeCoins(c.coinsBefore);
        // Starting from 3 shows that a purchase adds to the stored count, giving 4, and does not
        // just store 1.
        eng::Settings::getInstance().setInt("Bubble_Shooter_Item_" + std::to_string(c.item), 3);
        // The harness lives through all the cases and keeps its sound and message records, so both
        // are compared with their values before the tap.
        const int tapsBefore = taps();
        const size_t boxesBefore = h.getMessageBoxes().size();
        open();
        h.tap(on(shop->getBuyButton(c.item)));
        // The tap sounds whether or not the purchase succeeds, so this check stands ahead of the
        // branch.
        EXPECT_EQ(taps(), tapsBefore + 1);
        const int price = Power_Purchase_Screen::priceOf(c.item);
        EXPECT_EQ(price, 400 + 100 * c.item);
        if (c.sold) {
            EXPECT_EQ(coins(), c.coinsBefore - price);
            EXPECT_EQ(owned(c.item), 4);
            EXPECT_EQ(h.getMessageBoxes().size(), boxesBefore);
            EXPECT_EQ(trails(), 1);
        } else {
            EXPECT_EQ(coins(), c.coinsBefore);
            EXPECT_EQ(owned(c.item), 3);
            // This one is an ASSERT because back() below must not be called on an empty list.
            ASSERT_EQ(h.getMessageBoxes().size(), boxesBefore + 1);
            EXPECT_EQ(h.getMessageBoxes().back().message, "Not Enough Coin");
            EXPECT_EQ(h.getMessageBoxes().back().title, "Information");
            EXPECT_EQ(trails(), 0);
        }
        for (int other = Power_Purchase_Screen::kFirstItem; other <= Power_Purchase_Screen::kLastItem; ++other) {
            if (other != c.item) {
                EXPECT_EQ(owned(other), 0) << other;
            }
        }
        EXPECT_TRUE(Resume_Value) << "the shop stays open";
    }
}

TEST_F(Power_Purchase_ScreenTest, APressedButtonRestsWhileAnotherBuysAtOnceAndEveryTrailStays) {
    storeCoins(10000);
    open();
    const eng::Vec2 hammer = on(shop->getBuyButton(1));
    h.tap(hammer);
    h.advance(1.0f);
    // Only about 1 s after the first press, this tap falls inside the rest. It must neither sell
    // nor sound, which is why just two taps are counted below.
    h.tap(hammer);
    h.tap(on(shop->getBuyButton(3)));
    EXPECT_EQ(owned(1), 1) << "the hammer's button is still resting";
    EXPECT_EQ(owned(3), 1);
    EXPECT_EQ(coins(), 10000 - 500 - 700);
    EXPECT_EQ(taps(), 2);

    // Together with the 1 s above, this makes at least 3.3 s since the first press, just past the
    // 3 s rest.
    h.advance(2.3f);
    h.tap(hammer);
    EXPECT_EQ(owned(1), 2) << "3.2 s after its press it sells again";
    EXPECT_EQ(coins(), 10000 - 500 - 700 - 500);

    // The trails fly to the game's coin counter in 0.5 s and are never taken away.
    h.advance(Power_Purchase_Screen::kCoinFlightSeconds + 5.0f);
    // One trail for each sale: two from item 1 and one from item 3. The tap on the resting button
    // left none.
    EXPECT_EQ(trails(), 3);
    for (const eng::Node* child : shop->getRoot()->getChildren()) {
        if (dynamic_cast<const eng::ParticleSystemQuad*>(child) != nullptr) {
            // The position is relative to the root. With i5Width at 130 the end point is (-335,
            // 1310).
            EXPECT_EQ(child->getPosition(), eng::Vec2(-205.0f - 130.0f, 1180.0f + 130.0f));
        }
    }
}

}  // namespace
