/*
 * Decides while the layer is built whether a daily reward is due, and if so slides in a popup with
 * a row of day buttons. The decision rests on the stored previous date and reward day, which are
 * saved when the popup is shown, not when it is tapped. Only the current day's button stays
 * enabled; tapping it pays the coins, and ExitPopup slides the popup away a second later.
 * isDaily_Popup is true from DisplayPopup until ExitPopup.
 */
#include "game/screens/DailyChallenge.h"

#include <cstdio>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/platform/Calendar.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/Globals.h"
#include "game/app/ScreenDimmer.h"
#include "game/app/StoredKeys.h"
#include "game/screens/DailyRewardRules.h"

namespace {

constexpr float kButtonsY = 275.0f;
// The buttons are 129 units apart, and day 1 uses entry 0.
constexpr float kButtonX[DailyChallenge::kDays] = {128, 257, 386, 515, 644, 773, 902};
// The design space is the window (1024 x 768 stretched), so design-scaled pictures keep scale 1.
constexpr float kTodayScale = 1.1f;
constexpr uint8_t kCoverOpacity = 150;

// How far to the right the popup waits before it enters and goes when it leaves.
float twiceWindowWidth() {
    return 2.0f * eng::Director::getInstance()->getWinSize().width;
}

// Every write goes to disk at once.
void storeInt(const char* key, int value) {
    eng::Settings& settings = eng::Settings::getInstance();
    settings.setInt(key, value);
    settings.flush();
}

void storeString(const char* key, const std::string& value) {
    eng::Settings& settings = eng::Settings::getInstance();
    settings.setString(key, value);
    settings.flush();
}

// The three keys form one date and are read back together, so they have to be written together.
void storePreviousDate(const eng::LocalDate& today) {
    storeInt(kPreviousDayKey, today.day);
    storeInt(kPreviousMonthKey, today.month);
    storeInt(kPreviousYearKey, today.year);
}

}  // namespace

DailyChallenge::DailyChallenge()
    : Screen_Template({.squeeze = Squeeze::None,
                       .keyBackAfterTwoSeconds = false,
                       .topCentreAnchor = true,
                       .viewScale = ViewScale::Empty,
                       .touchListener = false}) {}

DailyChallenge::~DailyChallenge() {
    // The global is cleared only while it still points to this layer, so a newer instance is not
    // lost when an older one is destroyed.
    if (DC == this) {
        DC = nullptr;
    }
}

void DailyChallenge::buildContent() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("daily_reward_atlas.plist");
    UpdateDailyChallengePreferences();
}

void DailyChallenge::UpdateDailyChallengePreferences() {
    eng::Settings& settings = eng::Settings::getInstance();
    const eng::LocalDate today = eng::Calendar::today();
    const int storedDay = storedIntWithin(settings, kRewardDayNumberKey, 0, 0, kDays);

    // An empty first date means that no reward has been recorded yet. This branch stores today as
    // both first and previous date, so the next run has a date to count from.
    if (settings.getString(kFirstDateKey).empty()) {
        // Two digits, two digits and four digits with two slashes make 10 characters, which fit in
        // 16 with the terminator.
        char firstDate[16];
        std::snprintf(firstDate, sizeof firstDate, "%02d/%02d/%04d", today.day, today.month, today.year);
        storeString(kFirstDateKey, firstDate);
        storeInt(kFirstDayKey, today.day);
        storeInt(kFirstMonthKey, today.month);
        storeInt(kFirstYearKey, today.year);
        storePreviousDate(today);
        const DailyRewardDecision first = firstDailyReward(storedDay);
        storeInt(kRewardDayNumberKey, first.rewardDay);
        DisplayPopup(first.rewardDay);
        return;
    }

    const CalendarDate previous{storedIntWithin(settings, kPreviousDayKey, 0, 0, 31),
                                storedIntWithin(settings, kPreviousMonthKey, 0, 0, 12),
                                storedIntWithin(settings, kPreviousYearKey, 0, 0, 9999)};
    eng::log("Set currentDay %d ", today.day);
    eng::log("Set currentMon %d ", today.month);
    eng::log("Set currentYear %d ", today.year);
    eng::log("Set PreviousDay %d ", previous.day);
    eng::log("Set PreviousMon %d ", previous.month);
    eng::log("Set PreviousYear %d ", previous.year);
    // The differences by field are only logged; the decision uses the step worked out below from
    // the whole dates.
    eng::log("Set diffDay %d ", today.day - previous.day);
    eng::log("Set diffMon %d ", today.month - previous.month);
    eng::log("Set diffYear %d ", today.year - previous.year);

    const int step = dailyRewardStep(previous, {today.day, today.month, today.year});
    eng::log("Set Day DiffDay %d", step);
    const DailyRewardDecision decision = decideDailyReward(step, storedDay);
    // Nothing is written in this case, so the stored date and day stay as they were for the next
    // check.
    if (!decision.showPopup) {
        return;
    }
    // Saved on display, so a popup left without a tap still counts as this day's reward.
    storeInt(kRewardDayNumberKey, decision.rewardDay);
    DisplayPopup(decision.rewardDay);
    storePreviousDate(today);
}

// The day must be within 1 to kDays, as it picks a button. The buttons have to be built before
// today's is singled out.
void DailyChallenge::DisplayPopup(int day) {
    isDaily_Popup = true;
    m_rewardDay = day;

    m_popupLayer = eng::Layer::create();
    m_popupLayer->setName("DailyPopup");
    addChild(m_popupLayer, 100);
    // Remembered before the layer is moved, because the entry ends here and ExitPopup measures its
    // way out from here. In a window 1024 wide the popup starts 2048 to the right.
    m_restPosition = m_popupLayer->getPosition();
    m_popupLayer->setPosition(m_restPosition + eng::Vec2(twiceWindowWidth(), 0));

    // On this layer, not on the popup, so that it covers the screen at once and does not slide.
    eng::MenuItemImage* blocker =
        eng::MenuItemImage::create("Transparent_Bg.png", "Transparent_Bg.png", [this](eng::MenuItem*) { BGAction(); });
    blocker->setScale(5.0f, 2.0f);
    markAsScreenDimmer(*blocker);
    m_blockerItem = blocker;
    m_touchBlocker = eng::Menu::create(blocker);
    m_touchBlocker->setName("DailyTouchBlocker");
    m_touchBlocker->setPosition(512, 384);
    addChild(m_touchBlocker);

    eng::Sprite* panel = eng::Sprite::create("Daily_Reward_Panel_popup.png");
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    panel->setPosition(window.width / 2.0f, window.height / 2.0f);
    m_popupLayer->addChild(panel);

    for (int i = 1; i <= kDays; ++i) {
        buildDayButton(i);
    }

    m_particles = eng::ParticleSystemQuad::create("LS_Click_Particle.plist");
    m_particles->setScale(1.0f);
    m_popupLayer->addChild(m_particles, 100);
    m_particles->stopSystem();

    button(day).item->setScale(kTodayScale);
    button(day).cover->setVisible(false);
    // Comes after today's button has been enlarged and uncovered, and leaves that button alone.
    SetButtons(day);

    m_popupLayer->runAction(eng::EaseBackIn::create(eng::MoveTo::create(0.5f, m_restPosition)));
}

// Changes only the opacity, so the blocker itself stays in place. Before a popup has been built
// there is no blocker and the call does nothing.
void DailyChallenge::setDimmerShown(bool shown) {
    if (m_blockerItem != nullptr) {
        m_blockerItem->getNormalImage()->setOpacity(shown ? 255 : 0);
    }
}

void DailyChallenge::buildDayButton(int day) {
    DayButton& b = button(day);
    char picture[32];
    std::snprintf(picture, sizeof picture, "DailyDay%d.png", day);
    b.item = eng::MenuItemImage::create(picture, picture, [this](eng::MenuItem* sender) { BtnAction(sender); });
    // BtnAction reads the day back from this tag, both to find the button and to work out the
    // coins.
    b.item->setTag(day);
    b.item->setName("DailyDay" + std::to_string(day));
    // One menu per button, so each day can be placed and disabled by itself. The pictures added
    // below are children of the item and scale with it.
    b.menu = eng::Menu::create(b.item);
    b.menu->setPosition(kButtonX[day - 1], kButtonsY);
    m_popupLayer->addChild(b.menu, 1);

    const eng::Size size = b.item->getContentSize();
    b.clam = eng::Sprite::create("DailyClamGray.png");
    b.clam->setPosition(59, 49);
    b.item->addChild(b.clam);
    b.cover = eng::Sprite::create("DailyBlack.png");
    b.cover->setPosition(size.width / 2.0f, size.height / 2.0f);
    b.cover->setOpacity(kCoverOpacity);
    b.item->addChild(b.cover);
    b.tick = eng::Sprite::create("DailyPopupRight.png");
    b.tick->setPosition(59, 120);
    b.tick->setVisible(false);
    b.item->addChild(b.tick);
}

// For day 3, days 1 and 2 turn green with a tick, day 3 alone can be tapped, and the later days
// stay covered and disabled.
void DailyChallenge::SetButtons(int day) {
    for (int i = 1; i <= kDays; ++i) {
        DayButton& b = button(i);
        if (i < day) {
            b.clam->setTexture("DailyClamGreen.png");
            b.tick->setVisible(true);
            b.cover->setVisible(false);
            b.item->setScale(1.0f);
        }
        if (i != day) {
            b.item->setEnabled(false);
            b.menu->setEnabled(false);
        }
    }
}

void DailyChallenge::BtnAction(eng::MenuItem* sender) {
    const int tag = sender->getTag();
    eng::log("Tag : %d", tag);
    eng::AudioEngine::getInstance().playEffect("Sparkle.mp3");
    DayButton& tapped = button(tag);

    // The menu and the particles share the popup layer as parent, so the position can be used
    // unchanged.
    m_particles->setPosition(tapped.menu->getPosition());
    m_particles->resetSystem();
    // Done before the coins are added, so a second tap during the closing second cannot be paid
    // again.
    DiableAllButtons();
    tapped.item->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.0f), eng::ScaleTo::create(0.1f, kTodayScale)));
    tapped.clam->setTexture("DailyClamGreen.png");
    tapped.tick->setVisible(true);

    eng::Settings& settings = eng::Settings::getInstance();
    addStoredCoins(settings, dailyRewardCoins(tag));
    settings.flush();

    // The wait leaves time to see the tick and the particles before the popup moves.
    runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { ExitPopup(); })));
}

void DailyChallenge::DiableAllButtons() {
    for (DayButton& b : m_buttons) {
        b.item->setEnabled(false);
        b.menu->setEnabled(false);
    }
}

// The flag is cleared even if no popup was built. The popup layer is moved out of view but not
// removed.
void DailyChallenge::ExitPopup() {
    isDaily_Popup = false;
    if (m_popupLayer == nullptr) {
        return;
    }
    // Hidden at once, so the dimmer does not remain over the screen during the 0.8-second slide.
    m_touchBlocker->setVisible(false);
    m_popupLayer->runAction(
        eng::EaseBackInOut::create(eng::MoveTo::create(0.8f, m_restPosition + eng::Vec2(twiceWindowWidth(), 0))));
}

// Empty because the blocker's tap needs no action of its own.
void DailyChallenge::BGAction() {}
