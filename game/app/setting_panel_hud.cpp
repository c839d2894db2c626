// The panel's mini-game heads-up display: four hearts for the lives in total_life, the coin counter and the
// countdown with its one-second tick.
#include "engine/audio/AudioEngine.h"
#include "engine/core/DelayTime.h"
#include "engine/core/EaseBackOut.h"
#include "engine/core/EaseBounceIn.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/MoveTo.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Sequence.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameCountdown.h"
#include "game/app/PopupButtonLayout.h"
#include "game/app/StoredKeys.h"
#include "game/app/setting_panel.h"

namespace {

constexpr int kHearts = 4;
const eng::Vec2 kHudRest{0, 2000};
const eng::Vec2 kHudShown{0, 0};
constexpr float kHudSlideSeconds = 1.0f;
constexpr float kHeartSeconds = 0.5f;
constexpr float kFailedPopupDelaySeconds = 1.0f;
const std::array<eng::Vec2, kHearts> kHeartPoints{{{32, 28}, {79, 28}, {126, 28}, {174, 28}}};
const eng::Vec2 kCoinPanelWhereHeartsWere{100, 718};
const eng::Color4B kPanelTextColour{76, 0, 0, 255};
const char* kPanelFont = "PoetsenOne_Regular.ttf";
const char* kTickKey = "MiniGame_Timer_start";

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

std::string setting_panel::heartFillName(int heart) {
    return "Panel_Heart_" + std::to_string(heart);
}

void setting_panel::create_minigame_panal() {
    m_hudLayer = eng::Layer::create();
    m_hudLayer->setName(kHudName);
    addChild(m_hudLayer);
    m_hudLayer->setPosition(kHudRest);

    m_heartPanel = plate(m_hudLayer, kHeartPanelName, eng::Vec2(136, 720), 1.0f);
    for (int heart = 1; heart <= kHearts; ++heart) {
        const eng::Vec2 point = kHeartPoints[static_cast<size_t>(heart - 1)];
        eng::Sprite* blank = eng::Sprite::create("MG_Heart_Blank.png");
        blank->setPosition(point);
        m_heartPanel->addChild(blank);
        eng::ProgressTimer* fill = eng::ProgressTimer::create(eng::Sprite::create("MG_Heart_Fill.png"));
        fill->setName(heartFillName(heart));
        fill->setType(eng::ProgressTimer::Type::Bar);
        fill->setMidpoint(eng::Vec2(0.5f, 0.0f));
        fill->setBarChangeRate(eng::Vec2(0.0f, 1.0f));
        fill->setPercentage(heart <= total_life ? 100.0f : 0.0f);
        fill->setPosition(point);
        m_heartPanel->addChild(fill);
        m_heartFills[static_cast<size_t>(heart)] = fill;
    }

    m_coinPanel = plate(m_hudLayer, kCoinPanelName, eng::Vec2(346, 718), 0.8f);
    eng::Sprite* coin = eng::Sprite::create("MG_Coins.png");
    coin->setPosition(35, 29);
    coin->setScale(0.8f);
    m_coinPanel->addChild(coin);
    const int coins = eng::Settings::getInstance().getInt(kTotalCoinKey, 0);
    m_coinLabel = panelLabel(m_coinPanel, kCoinLabelName, std::to_string(coins), 40, eng::Vec2(132, 30));

    m_timerPanel = plate(m_hudLayer, kTimerPanelName, eng::Vec2(506, 717), 0.6f);
    m_timerLabel = panelLabel(m_timerPanel, kTimerLabelName, "", 50, eng::Vec2(104, 31));
}

void setting_panel::MiniGame_Panal_Entry_Exit(int mode, float seconds, float delay, float tickDelay) {
    m_hudLayer->stopAllActions();
    if (mode == 1) {
        m_hudLayer->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay), eng::EaseBounceIn::create(eng::MoveTo::create(kHudSlideSeconds, kHudShown))));
        MiniGame_Time = seconds;
        showCountdown();
        schedule([this](float) { MiniGame_Timer_start(); }, kCountdownTickSeconds, eng::kRepeatForever, tickDelay,
                 kTickKey);
        return;
    }
    stopCountdown();
    m_hudLayer->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::EaseBackOut::create(eng::MoveTo::create(kHudSlideSeconds, kHudRest))));
}

void setting_panel::MiniGame_Timer_start() {
    const CountdownTick tick = countdownTick(MiniGame_Time);
    MiniGame_Time = tick.secondsLeft;
    if (tick.timedOut) {
        stopCountdown();
        eng::log("Level Failed");
        eng::log("total_life for minigame %d", total_life);
        if (total_life >= 1) {
            emptyHeart(total_life);
            --total_life;
            if (total_life == 0) {
                openFailedPopupSoon();
            }
        }
    }
    showCountdown();
}

void setting_panel::showCountdown() {
    m_timerLabel->setString(countdownText(MiniGame_Time));
}

void setting_panel::stopCountdown() {
    unschedule(kTickKey);
}

void setting_panel::Unschedule_Time_Method() {
    m_timerPanel->setVisible(false);
    stopCountdown();
}

void setting_panel::Timer_Heart_Hide() {
    m_timerPanel->setVisible(false);
    stopCountdown();
    m_heartPanel->setPosition(Park_Position);
    m_coinPanel->setPosition(kCoinPanelWhereHeartsWere);
}

void setting_panel::Progress_Increse() {
    if (total_life <= 3) {
        ++total_life;
    }
    if (total_life >= 1 && total_life <= kHearts) {
        m_heartFills[static_cast<size_t>(total_life)]->runAction(eng::ProgressTo::create(kHeartSeconds, 100.0f));
    }
    eng::AudioEngine::getInstance().playEffect("progress_bar.mp3");
}

void setting_panel::Progress_Decrese() {
    if (total_life < 1) {
        return;
    }
    emptyHeart(total_life);
    if (total_life == 1) {
        openFailedPopupSoon();
    }
    --total_life;
}

void setting_panel::emptyHeart(int heart) {
    // total_life outlives the panel; a number no heart carries empties nothing.
    if (heart >= 1 && heart <= kHearts) {
        m_heartFills[static_cast<size_t>(heart)]->runAction(eng::ProgressTo::create(kHeartSeconds, 0.0f));
    }
}

void setting_panel::openFailedPopupSoon() {
    eng::log("Level Failed");
    scheduleOnce([this](float) { Set_btn_position(kLevelFailedPopup); }, kFailedPopupDelaySeconds,
                 "LevelFailedPopup");
}

void setting_panel::coin_add(int coins) {
    eng::AudioEngine::getInstance().playEffect(kCoinSoundFile);
    eng::Settings& settings = eng::Settings::getInstance();
    const int total = addStoredCoins(settings, coins);
    settings.flush();
    m_coinLabel->setString(std::to_string(total));
    // The level popup's figure too: the level-complete popup pays before it shows, and must show what it paid.
    m_coinFigure->setString(std::to_string(total));
}
