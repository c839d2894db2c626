/*
 * Builds the shop once under a single root layer and then only moves and scales that root to open
 * or close it. A touch is matched against the buy buttons and then the close button; a buy tap
 * goes through Purchased_Item, which takes the coins, raises the stored count and sends off the
 * coin trail. Running actions double as the input lock: a button that is still animating or a root
 * that is still popping takes no purchase. Resume_Value is shared with the games and changes only
 * in Entry_Exit_Effect.
 */
#include "game/bubble/Power_Purchase_Screen.h"

#include <string>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/Effects.h"
#include "game/app/Globals.h"
#include "game/app/StoredKeys.h"

namespace {

constexpr int kRootZ = 100;
constexpr int kCaptionZ = 1;

constexpr const char* kTitleFont = "White_Green.fnt";
constexpr const char* kFigureFont = "font.fnt";

// In the root's units; the rows step down from the top one.
constexpr float kTopRowY = 980.0f;
// Row 0 stands at 980 and row 5 at 980 - 5 * 98 = 490.
constexpr float kRowStep = 98.0f;
constexpr float kIconX = -70.0f;
constexpr float kIconScale = 1.45f;
constexpr float kBuyX = 300.0f;
constexpr float kBuyScale = 0.65f;
constexpr float kBuyPressedScale = 0.55f;
constexpr float kClosePressedScale = 0.08f;
// The coin trail starts this far left of its buy button.
constexpr float kTrailShift = 45.0f;

// In the icon's and the buy button's own units.
const eng::Vec2 kCoinPoint{100.0f, 20.0f};
const eng::Vec2 kPricePoint{155.0f, 18.0f};
const eng::Vec2 kCaptionPoint{195.0f, 50.0f};

// The closing delay moves nothing; it keeps an action running so that isBusy() stays true. A press
// therefore blocks its buy button for 0.1 + 0.1 + 3.0 = 3.2 s, and shortening the delay lets quick
// taps buy again sooner.
eng::Sequence* pressAndRest(float pressedScale, float restScale) {
    return eng::Sequence::create(eng::ScaleTo::create(Power_Purchase_Screen::kPressSeconds, pressedScale),
                                 eng::ScaleTo::create(Power_Purchase_Screen::kPressSeconds, restScale),
                                 eng::DelayTime::create(Power_Purchase_Screen::kBusySeconds));
}

}  // namespace

Power_Purchase_Screen::Power_Purchase_Screen()
    : Screen_Template({.squeeze = Squeeze::None, .viewScale = ViewScale::ScaleMyView}) {}

void Power_Purchase_Screen::buildContent() {
    Touch_Enable();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float sx = win.width / eng::Director::kDesignSize.width;
    const float sy = win.height / eng::Director::kDesignSize.height;

    // The root starts parked at scale 0, the same state that closing leaves behind, so the shop
    // stays out of sight until it is opened.
    m_root = eng::Layer::create();
    m_root->setPosition(Park_Position);
    m_root->setScale(0.0f);
    addChild(m_root, kRootZ);

    eng::Sprite* backdrop = eng::Sprite::create("Transparent_Bg.png");
    backdrop->setPosition(win.width / 2.0f, win.height / 2.0f);
    backdrop->setScale(5.0f * sx, 5.0f * sy);
    backdrop->setDimsWhatIsBelow(true);
    m_root->addChild(backdrop);

    eng::Sprite* panel = eng::Sprite::create("Power_Popup_Bg.png");
    panel->setPosition(129.0f * sx, 768.0f * sy);
    panel->setScale(sx, sy);
    m_root->addChild(panel);

    eng::Label* title = eng::Label::createWithBMFont(kTitleFont, "Unlock-Powers");
    title->setBMFontSize(43.0f);
    title->setPosition(127.0f * sx, 1050.0f * sy);
    title->setScale(sx, sy);
    m_root->addChild(title);

    for (int row = 0; row < kRows; ++row) {
        addRow(row);
    }

    m_closeButton = eng::Sprite::create("Common_Close.png");
    m_closeButton->setPosition(380.0f * sx, 1090.0f * sy);
    m_closeButton->setScale(sx, sy);
    m_root->addChild(m_closeButton);

    viewScale();
}

// Row 0 sells item 1: picture bubble_32.png, price 500. Row 5 sells item 6: picture bubble_37.png,
// price 1000. Item numbers start at 1 but m_buyButtons is indexed by row, which is why
// getBuyButton() subtracts kFirstItem.
void Power_Purchase_Screen::addRow(int row) {
    const int item = row + kFirstItem;
    const float y = kTopRowY - kRowStep * static_cast<float>(row);

    // The item bar's own pictures: item k is ball picture 31 + k.
    eng::Sprite* icon = eng::Sprite::create("bubble_3" + std::to_string(item + 1) + ".png");
    icon->setPosition(kIconX, y);
    icon->setScale(kIconScale);
    m_root->addChild(icon);
    // Coin and price are children of the icon, so its scale multiplies theirs: the coin is drawn
    // at 0.5 * 1.45 = 0.725.
    eng::Sprite* coin = eng::Sprite::create("MG_Coins.png");
    coin->setScale(0.5f);
    coin->setPosition(kCoinPoint);
    icon->addChild(coin);
    eng::Label* price = eng::Label::createWithBMFont(kFigureFont, std::to_string(priceOf(item)));
    price->setBMFontSize(30.0f);
    price->setPosition(kPricePoint);
    icon->addChild(price);

    eng::Sprite* buy = eng::Sprite::create("PowerBack_Use.png");
    buy->setPosition(kBuyX, y);
    buy->setScale(kBuyScale);
    m_root->addChild(buy);
    eng::Label* caption = eng::Label::createWithBMFont(kFigureFont, "Purchased");
    caption->setBMFontSize(38.0f);
    caption->setPosition(kCaptionPoint);
    buy->addChild(caption, kCaptionZ);
    m_buyButtons[static_cast<size_t>(row)] = buy;
}

bool Power_Purchase_Screen::isBusy(const eng::Node* node) const {
    return node->getNumberOfRunningActions() != 0;
}

// Stopping the root's actions first matters when the shop is reopened while it is still closing:
// the old sequence would otherwise go on to park the root and clear Resume_Value under an open
// shop.
void Power_Purchase_Screen::Entry_Exit_Effect(int mode) {
    m_root->stopAllActions();
    if (mode == 0) {
        Resume_Value = true;
        m_root->setPosition(kOpenPosition);
        m_root->setScale(0.0f);
        m_root->runAction(eng::ScaleTo::create(kPopSeconds, 1.0f));
        return;
    }
    // The order keeps the game halted until the popup is gone: shrink for 0.15 s, move to the
    // parking place while invisible, then clear Resume_Value.
    m_root->runAction(eng::Sequence::create(eng::ScaleTo::create(kPopSeconds, 0.0f), eng::Place::create(Park_Position),
                                            eng::CallFunc::create([] { Resume_Value = false; })));
}

bool Power_Purchase_Screen::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    for (int row = 0; row < kRows; ++row) {
        eng::Sprite* buy = m_buyButtons[static_cast<size_t>(row)];
        // The root is checked too, so a tap during the opening or closing pop buys nothing.
        if (Object_Touch(this, buy, Touch_Point) && !isBusy(buy) && !isBusy(m_root)) {
            Tap_Sound();
            // The press starts before the purchase is tried, so a tap refused for lack of coins
            // also keeps the button busy for the full rest.
            buy->runAction(pressAndRest(kBuyPressedScale, kBuyScale));
            Purchased_Item(row + kFirstItem);
            break;
        }
    }
    // Only the root's actions are checked here, so the long rest after a press does not stop the
    // close button from working when the shop is soon reopened.
    if (Object_Touch(this, m_closeButton, Touch_Point) && !isBusy(m_root)) {
        Tap_Sound();
        m_closeButton->runAction(pressAndRest(kClosePressedScale, 1.0f));
        Entry_Exit_Effect(1);
    }
    return true;
}

void Power_Purchase_Screen::Purchased_Item(int item) {
    // This check also protects getBuyButton() below, which indexes its array without a range check
    // of its own.
    if (item < kFirstItem || item > kLastItem) {
        eng::log("Power_Purchase_Screen: no item %d for sale (1..6); nothing bought", item);
        return;
    }
    eng::Settings& store = eng::Settings::getInstance();
    // Nothing has been stored for the item at this point, so a refusal leaves its count as it was.
    // Item 3, for example, asks for 400 + 100 * 3 = 700 coins.
    if (!spendStoredCoins(store, priceOf(item))) {
        eng::MessageBox::show("Not Enough Coin", "Information");
        return;
    }
    store.flush();
    const std::string ownedKey = storedKey(kBubbleShooterItemKey, item);
    store.setInt(ownedKey, store.getInt(ownedKey) + 1);
    store.flush();

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float sx = win.width / eng::Director::kDesignSize.width;
    const float sy = win.height / eng::Director::kDesignSize.height;
    eng::ParticleSystemQuad* trail = eng::ParticleSystemQuad::create("CoinFollower.plist");
    // Button and trail share the root as parent, so the button's position can be used directly:
    // for item 1 the trail starts at (300 - 45, 980) = (255, 980).
    trail->setPosition(getBuyButton(item)->getPosition() - eng::Vec2(kTrailShift, 0.0f));
    m_root->addChild(trail);
    trail->resetSystem();
    trail->runAction(
        eng::MoveTo::create(kCoinFlightSeconds, eng::Vec2(-205.0f * sx - i5Width, 1180.0f * sy + i5Width)));
}
