// The panel's side of the mini-game heads-up display: the countdown with its one-second tick, the lives in
// total_life and the coin payments. PanelHud shows them.
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Label.h"
#include "engine/storage/Settings.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameCountdown.h"
#include "game/app/PanelHud.h"
#include "game/app/PopupButtonLayout.h"
#include "game/app/StoredKeys.h"
#include "game/app/setting_panel.h"

namespace {

// A life that runs out leaves this much time between the emptied heart and the failed popup.
constexpr float kFailedPopupDelaySeconds = 1.0f;
// The tick is scheduled and cancelled by this name, so MiniGame_Panal_Entry_Exit and stopCountdown
// must use the same one.
const char* kTickKey = "MiniGame_Timer_start";

}  // namespace

std::string setting_panel::heartFillName(int heart) {
    return "Panel_Heart_" + std::to_string(heart);
}

void setting_panel::create_minigame_panal() {
    m_hud = std::make_unique<PanelHud>(*this);
}

// Mode 1 slides the display in and starts the tick; every other mode ends the tick and slides it
// out. The time is stored and shown before scheduling, so the clock is right while tickDelay holds
// back the first tick.
void setting_panel::MiniGame_Panal_Entry_Exit(int mode, float seconds, float delay, float tickDelay) {
    if (mode == 1) {
        m_hud->slideIn(delay);
        MiniGame_Time = seconds;
        showCountdown();
        schedule([this](float) { MiniGame_Timer_start(); }, kCountdownTickSeconds, eng::kRepeatForever, tickDelay,
                 kTickKey);
        return;
    }
    stopCountdown();
    m_hud->slideOut(delay);
}

void setting_panel::MiniGame_Timer_start() {
    const CountdownTick tick = countdownTick(MiniGame_Time);
    MiniGame_Time = tick.secondsLeft;
    if (tick.timedOut) {
        // The repeating tick is cancelled first, so one expired countdown costs one life and not
        // another each second.
        stopCountdown();
        eng::log("Level Failed");
        eng::log("total_life for minigame %d", total_life);
        if (total_life >= 1) {
            // Hearts are numbered from 1, so the heart to empty is the count before the decrement:
            // with 3 lives heart 3 empties and 2 remain.
            m_hud->emptyHeart(total_life);
            --total_life;
            if (total_life == 0) {
                openFailedPopupSoon();
            }
        }
    }
    showCountdown();
}

void setting_panel::showCountdown() {
    m_hud->showClock(MiniGame_Time);
}

void setting_panel::stopCountdown() {
    unschedule(kTickKey);
}

void setting_panel::Unschedule_Time_Method() {
    m_hud->hideClock();
    stopCountdown();
}

void setting_panel::Timer_Heart_Hide() {
    m_hud->hideClock();
    stopCountdown();
    m_hud->hideHearts();
}

void setting_panel::Progress_Increse() {
    // Lives stop at 4: 3 becomes 4, while 4 stays 4 and only fills heart 4 again.
    if (total_life <= 3) {
        ++total_life;
    }
    m_hud->fillHeart(total_life);
    eng::AudioEngine::getInstance().playEffect("progress_bar.mp3");
}

void setting_panel::Progress_Decrese() {
    // With no life left nothing happens, so further hits after the last one cannot schedule the
    // failed popup again.
    if (total_life < 1) {
        return;
    }
    m_hud->emptyHeart(total_life);
    if (total_life == 1) {
        openFailedPopupSoon();
    }
    --total_life;
}

void setting_panel::openFailedPopupSoon() {
    eng::log("Level Failed");
    scheduleOnce([this](float) { Set_btn_position(kLevelFailedPopup); }, kFailedPopupDelaySeconds, "LevelFailedPopup");
}

// The stored total is raised and flushed before either figure changes, so both show the sum that
// addStoredCoins returned.
void setting_panel::coin_add(int coins) {
    eng::AudioEngine::getInstance().playEffect(kCoinSoundFile);
    eng::Settings& settings = eng::Settings::getInstance();
    const int total = addStoredCoins(settings, coins);
    settings.flush();
    m_hud->showCoins(total);
    // The level popup's figure too: the level-complete popup pays before it shows, and must show what it paid.
    m_popup.coinFigure->setString(std::to_string(total));
}
