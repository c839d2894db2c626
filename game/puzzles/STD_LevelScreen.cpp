/*
 * Shows the level cards and the coin total from stored values and turns a tap into a scene change.
 * The build lays out the backdrop and the cards, and each card's stored state is turned into a
 * tint. The touch handler reads that tint back instead of asking the store again, so tint and
 * state must stay in step. Leaving by a tap goes through one shared press step, which plays a
 * bounce before it swaps scenes; the back key swaps at once.
 */
#include "game/puzzles/STD_LevelScreen.h"

#include <string>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/fx/TransitionFade.h"
#include "engine/fx/TransitionFlipAngular.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/Routes.h"
#include "game/app/StoredKeys.h"
#include "game/puzzles/spot_the_difference.h"

namespace {

constexpr const char* kFont = "PoetsenOne_Regular.ttf";

// Inside a card, in its own units.
const eng::Vec2 kNumberPoint{65.0f, 92.0f};
// Almost the same place as the number: a card shows one of the two, and the other waits at
// Park_Position.
const eng::Vec2 kLockPoint{65.0f, 90.0f};
constexpr float kStarX[3] = {28.5f, 65.5f, 102.5f};
constexpr float kStarY = 29.5f;

// Columns stand at multiples of this, x = 170, 340, 510, 680 and 850.
constexpr float kCardSpacing = 170.0f;
constexpr float kUpperRowY = 400.0f;
constexpr float kLowerRowY = 200.0f;
constexpr int kCardsPerRow = 5;

// Only a stored 1 counts as open. The level is not range-checked, so asking about level 11 is
// allowed and reads that level's own key.
bool isOpen(int level) {
    return eng::Settings::getInstance().getInt(spotOpenKey(level)) == 1;
}

}  // namespace

eng::Scene* STD_LevelScreen::createScene() {
    return Screen_Template::createScene<STD_LevelScreen>();
}

STD_LevelScreen::STD_LevelScreen() : Screen_Template({.viewScale = ViewScale::ScaleMyView}) {}

// Needs exact white, so any other tint on an open card, even a passing one, would make it read as
// locked.
bool STD_LevelScreen::isOpenCard(const eng::Sprite* card) {
    const eng::Color3B colour = card->getColor();
    return colour.r == 255 && colour.g == 255 && colour.b == 255;
}

void STD_LevelScreen::buildContent() {
    // Cleared on each build, so it is non-zero only after an open card has been tapped.
    which_level_start = 0;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float sx = win.width / eng::Director::kDesignSize.width;
    const float sy = win.height / eng::Director::kDesignSize.height;

    eng::Sprite* background = eng::Sprite::create("STDL_bg.png");
    background->setScale(sx, sy);
    background->setPosition(512.0f * sx, 384.0f * sy);
    addChild(background);

    eng::Sprite* panel = eng::Sprite::create("spot_upar_panal.png");
    panel->setScale(sx, sy);
    panel->setPosition(648.0f, 730.0f * sy);
    addChild(panel);
    eng::Sprite* title = eng::Sprite::create("STDL_Label.png");
    title->setScale(sx, sy);
    title->setPosition(492.0f * sx, 38.0f * sy);
    panel->addChild(title);

    m_menuButton = eng::Sprite::create("Setting_Menu.png");
    m_menuButton->setPosition(76.0f * sx, 728.0f * sy);
    addChild(m_menuButton);

    eng::Sprite* coinBox = eng::Sprite::create("spot_panal_back_2.png");
    coinBox->setScale(1.3f);
    coinBox->setPosition(867.0f * sx, 725.0f * sy);
    addChild(coinBox);
    eng::Sprite* coin = eng::Sprite::create("MG_Coins.png");
    coin->setScale(0.7f);
    coin->setPosition(20.0f, 25.0f);
    coinBox->addChild(coin);
    // The total is read once here; the label does not follow later changes to the store.
    eng::Label* coins =
        eng::Label::createWithTTF(std::to_string(eng::Settings::getInstance().getInt(kTotalCoinKey)), kFont, 25.0f);
    coins->setColor(eng::Color3B::WHITE);
    coins->setPosition(80.0f, 25.0f);
    coinBox->addChild(coins);

    for (int level = 1; level <= kSpotLevelCount; ++level) {
        addLevelButton(level);
    }
    // The vertical scale holds from the build on, not only from the first per-frame step.
    viewScale();
    // Both the wait and the growth lengthen with the level: card 1 starts at 0.2 s and takes 0.1
    // s, card 10 starts at 2 s and takes 1 s, so the last is up after 3 s.
    for (int level = 1; level <= kSpotLevelCount; ++level) {
        const float k = static_cast<float>(level);
        getLevelButton(level)->runAction(eng::Sequence::create(
            eng::DelayTime::create(k * 0.2f), eng::EaseBackOut::create(eng::ScaleTo::create(k * 0.1f, 1.0f))));
    }
}

void STD_LevelScreen::addLevelButton(int level) {
    eng::Sprite* button = eng::Sprite::create("STDL_Level_1.png");
    // Anchored at the bottom centre, so the card rises from its lower edge as its height grows
    // from zero.
    button->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    // Level 7 gives column (7 - 1) % 5 + 1 = 2, so it stands at x = 340 in the lower row.
    const int column = (level - 1) % kCardsPerRow + 1;
    button->setPosition(kCardSpacing * static_cast<float>(column), level <= kCardsPerRow ? kUpperRowY : kLowerRowY);

    eng::Label* number = eng::Label::createWithTTF(std::to_string(level), kFont, 70.0f);
    number->enableOutline(eng::Color4B::BLACK, 2);
    number->setPosition(kNumberPoint);
    button->addChild(number);
    eng::Sprite* lock = eng::Sprite::create("STDL_Lock.png");
    lock->setColor(eng::Color3B::GRAY);
    lock->setPosition(kLockPoint);
    button->addChild(lock);
    std::array<eng::Sprite*, 3> stars{};
    for (int n = 1; n <= 3; ++n) {
        eng::Sprite* star = eng::Sprite::create("STDL_Star.png");
        star->setPosition(kStarX[n - 1], kStarY);
        star->setTag(n);
        star->setVisible(false);
        button->addChild(star);
        stars[static_cast<size_t>(n - 1)] = star;
    }

    button->setColor(eng::Color3B::GRAY);
    button->setScaleY(0.0f);
    addChild(button);
    m_buttons[static_cast<size_t>(level - 1)] = button;

    const int earned = eng::Settings::getInstance().getInt(spotStarKey(level));
    if (!isOpen(level)) {
        number->setPosition(Park_Position);
        return;
    }
    button->setColor(eng::Color3B::WHITE);
    lock->setPosition(Park_Position);
    // Stars appear only when the following level is open too, not merely when a star count is
    // stored. For level 10 this reads the key of level 11, which has no card.
    if (isOpen(level + 1)) {
        // Capped at 3 because there are three star sprites, whatever number is stored.
        for (int n = 1; n <= earned && n <= 3; ++n) {
            stars[static_cast<size_t>(n - 1)]->setVisible(true);
        }
    }
}

bool STD_LevelScreen::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    for (int level = 1; level <= kSpotLevelCount; ++level) {
        eng::Sprite* button = getLevelButton(level);
        // A card with a running action is passed over, so taps do nothing on it while it is still
        // growing in or bouncing.
        if (!button->getBoundingBox().containsPoint(Touch_Point) || button->getNumberOfRunningActions() != 0) {
            continue;
        }
        if (isOpenCard(button)) {
            Tap_Sound();
            // Set before the press, because the next scene is created only when the bounce ends.
            which_level_start = level;
            press(button, &spot_the_difference::createScene);
        } else {
            eng::MessageBox::show("Play Previous Level", "Information");
        }
        break;
    }
    if (m_menuButton->getBoundingBox().containsPoint(Touch_Point) && m_menuButton->getNumberOfRunningActions() == 0) {
        Tap_Sound();
        press(m_menuButton, &mapScene);
    }
    return true;
}

// Touches go off first so that a second tap cannot start another change during the bounce. The
// next scene is built inside the callback, after two steps of 0.09 s, not at the moment of the
// tap.
void STD_LevelScreen::press(eng::Sprite* button, eng::Scene* (*next)()) {
    Touch_Disable();
    button->runAction(eng::Sequence::create(
        eng::EaseBackOut::create(eng::ScaleTo::create(kPressSeconds, 0.9f)),
        eng::EaseBackOut::create(eng::ScaleTo::create(kPressSeconds, 1.0f)), eng::CallFunc::create([next] {
            eng::Director::getInstance()->replaceScene(eng::TransitionFlipAngular::create(kFlipSeconds, next()));
        })));
}

void STD_LevelScreen::onKeyReleased(eng::KeyCode key, eng::InputEvent*) {
    if (key != eng::KeyCode::Back) {
        return;
    }
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kBackFadeSeconds, mapScene()));
}
