/*
 * Builds the display once, parked above the screen, and afterwards only changes what its nodes
 * show. The constructor reads total_life and the stored coins a single time, so later changes
 * appear only when the owner calls fillHeart, emptyHeart or showCoins. The plates are children of
 * one layer, which lets slideIn and slideOut move the whole display with one action. The node
 * pointers kept here are plain ones into the panel's tree and are usable only as long as those
 * nodes exist.
 */
#include "game/app/PanelHud.h"

#include <string>

#include "engine/core/DelayTime.h"
#include "engine/core/EaseBackOut.h"
#include "engine/core/EaseBounceIn.h"
#include "engine/core/Layer.h"
#include "engine/core/MoveTo.h"
#include "engine/core/Sequence.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameCountdown.h"
#include "game/app/StoredKeys.h"
#include "game/app/setting_panel.h"

namespace {

const eng::Vec2 kHudRest{0, 2000};
const eng::Vec2 kHudShown{0, 0};
constexpr float kHudSlideSeconds = 1.0f;
constexpr float kHeartSeconds = 0.5f;
const std::array<eng::Vec2, PanelHud::kHearts> kHeartPoints{{{32, 28}, {79, 28}, {126, 28}, {174, 28}}};
const eng::Vec2 kCoinPanelWhereHeartsWere{100, 718};
const eng::Color4B kPanelTextColour{76, 0, 0, 255};
const char* kPanelFont = "PoetsenOne_Regular.ttf";

// Hearts, coins and clock share one plate picture; scaleX narrows it for the shorter contents
// while the height stays the same.
eng::Sprite* plate(eng::Node* parent, const char* name, const eng::Vec2& position, float scaleX) {
    eng::Sprite* sprite = eng::Sprite::create("MG_Heart_Panal.png");
    sprite->setName(name);
    sprite->setPosition(position);
    sprite->setScale(scaleX, 1.0f);
    parent->addChild(sprite);
    return sprite;
}

eng::Label* panelLabel(eng::Node* parent, const char* name, const std::string& text, float size,
                       const eng::Vec2& position) {
    eng::Label* label = eng::Label::createWithTTF(text, kPanelFont, size);
    label->setName(name);
    label->setTextColor(kPanelTextColour);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

}  // namespace

PanelHud::PanelHud(eng::Node& panel) {
    m_layer = eng::Layer::create();
    m_layer->setName(setting_panel::kHudName);
    panel.addChild(m_layer);
    m_layer->setPosition(kHudRest);

    m_heartPanel = plate(m_layer, setting_panel::kHeartPanelName, eng::Vec2(136, 720), 1.0f);
    for (int heart = 1; heart <= kHearts; ++heart) {
        const eng::Vec2 point = kHeartPoints[static_cast<size_t>(heart - 1)];
        eng::Sprite* blank = eng::Sprite::create("MG_Heart_Blank.png");
        blank->setPosition(point);
        m_heartPanel->addChild(blank);
        eng::ProgressTimer* fill = eng::ProgressTimer::create(eng::Sprite::create("MG_Heart_Fill.png"));
        fill->setName(setting_panel::heartFillName(heart));
        fill->setType(eng::ProgressTimer::Type::Bar);
        // The midpoint on the lower edge and a change rate along y alone make the heart fill from
        // the bottom up at full width.
        fill->setMidpoint(eng::Vec2(0.5f, 0.0f));
        fill->setBarChangeRate(eng::Vec2(0.0f, 1.0f));
        // With total_life 2, hearts 1 and 2 start full and 3 and 4 empty; a value above 4 fills
        // all four, and 0 or less fills none.
        fill->setPercentage(heart <= total_life ? 100.0f : 0.0f);
        fill->setPosition(point);
        m_heartPanel->addChild(fill);
        m_heartFills[static_cast<size_t>(heart)] = fill;
    }

    m_coinPanel = plate(m_layer, setting_panel::kCoinPanelName, eng::Vec2(346, 718), 0.8f);
    eng::Sprite* coin = eng::Sprite::create("MG_Coins.png");
    coin->setPosition(35, 29);
    coin->setScale(0.8f);
    m_coinPanel->addChild(coin);
    const int coins = eng::Settings::getInstance().getInt(kTotalCoinKey, 0);
    m_coinLabel = panelLabel(m_coinPanel, setting_panel::kCoinLabelName, std::to_string(coins), 40, eng::Vec2(132, 30));

    m_timerPanel = plate(m_layer, setting_panel::kTimerPanelName, eng::Vec2(506, 717), 0.6f);
    // The clock has no text until the first showClock.
    m_timerLabel = panelLabel(m_timerPanel, setting_panel::kTimerLabelName, "", 50, eng::Vec2(104, 31));
}

void PanelHud::slideIn(float delay) {
    // Stopping first also drops a slide still waiting out its delay, so the latest call decides
    // where the display ends up.
    m_layer->stopAllActions();
    m_layer->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::EaseBounceIn::create(eng::MoveTo::create(kHudSlideSeconds, kHudShown))));
}

void PanelHud::slideOut(float delay) {
    m_layer->stopAllActions();
    m_layer->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::EaseBackOut::create(eng::MoveTo::create(kHudSlideSeconds, kHudRest))));
}

void PanelHud::showClock(float secondsLeft) {
    m_timerLabel->setString(countdownText(secondsLeft));
}

void PanelHud::hideClock() {
    // The label is a child of the plate and disappears with it. showClock changes only the text,
    // so it does not bring the clock back.
    m_timerPanel->setVisible(false);
}

void PanelHud::hideHearts() {
    // The hearts are moved away, not removed, so fillHeart and emptyHeart still have valid nodes
    // to work on.
    m_heartPanel->setPosition(Park_Position);
    m_coinPanel->setPosition(kCoinPanelWhereHeartsWere);
}

void PanelHud::fillHeart(int heart) {
    // Index 0 of the array holds null and index 5 lies past its end, so the number is checked
    // before the lookup.
    if (heart >= 1 && heart <= kHearts) {
        m_heartFills[static_cast<size_t>(heart)]->runAction(eng::ProgressTo::create(kHeartSeconds, 100.0f));
    }
}

void PanelHud::emptyHeart(int heart) {
    if (heart >= 1 && heart <= kHearts) {
        m_heartFills[static_cast<size_t>(heart)]->runAction(eng::ProgressTo::create(kHeartSeconds, 0.0f));
    }
}

void PanelHud::showCoins(int total) {
    // Changes the label only; the stored coin total is left to the caller.
    m_coinLabel->setString(std::to_string(total));
}
