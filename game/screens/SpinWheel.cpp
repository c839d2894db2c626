/*
 * Runs the coin wheel popup, from slide-in through unlocking and spinning to payout and slide-out.
 * All but the backdrop hangs in one container that moves between its home place and a spot two
 * window widths to the right. A tap on the spin button leads either to the video panel or to a
 * timed spin, whose SpinEnd turns the stop angle into a sector, stores the coins and starts the
 * burst that finally closes the popup. The lock is held in the video icon's visibility, and
 * m_spinning keeps a second spin or a close from cutting into a running one.
 */
#include "game/screens/SpinWheel.h"

#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "game/app/BridgeClass.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/ScreenDimmer.h"
#include "game/app/StoredKeys.h"
#include "game/screens/SpinWheelSectors.h"

namespace {

const eng::Vec2 kWheelPosition{508, 448};
const eng::Vec2 kPointerPosition{619, 277};
constexpr float kPointerTurn = 8.0f;
const eng::Vec2 kSpinButtonHome{509, 140};
const eng::Vec2 kSpinButtonAway{509, -86};
const eng::Vec2 kCloseButtonHome{888, 700};
const eng::Vec2 kCloseButtonAway{1500, 700};
const eng::Vec2 kVideoPanelAway{1536, 430};
const eng::Vec2 kVideoPanelShown{512, 430};
// The other children of the container are added without a z order, so this puts the burst above
// the wheel, the buttons and the video panel.
constexpr int kBurstZ = 50;

// A spin turns 10 to 12 whole turns in 6 s, slow at both ends.
constexpr float kSpinSeconds = 6.0f;
constexpr int kSpinBaseDegrees = 3600;
constexpr int kSpinSpreadDegrees = 720;
constexpr float kSpinEaseRate = 2.0f;
// The burst after a spin: wait, grow, hold, shrink, wait; the popup then closes (4.5 s in all).
constexpr float kBurstWait = 1.0f;
constexpr float kBurstGrow = 0.5f;
constexpr float kBurstHold = 2.0f;
constexpr float kBurstShrink = 0.5f;
constexpr float kBurstAfter = 0.5f;
constexpr float kButtonsReturnDelay = 4.5f;

constexpr const char* kSpinSound = "Wheel Spin 3.mp3";

// Parking, opening and closing share this distance, so they agree on how far out of sight the
// container goes.
float twiceWindowWidth() {
    return 2.0f * eng::Director::getInstance()->getWinSize().width;
}

void playTap() {
    eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
}

// Wait, then move to `target` in 0.2 s.
eng::FiniteTimeAction* waitAndMove(float delaySeconds, const eng::Vec2& target) {
    return eng::Sequence::create(eng::DelayTime::create(delaySeconds), eng::MoveTo::create(0.2f, target));
}

}  // namespace

// No squeeze of its own: as a child of the home layer it already gets that layer's squeeze, and a
// second one would narrow it twice.
SpinWheel::SpinWheel()
    : Screen_Template({.squeeze = Squeeze::None,
                       .keyBackAfterTwoSeconds = true,
                       .topCentreAnchor = true,
                       .viewScale = ViewScale::Empty,
                       .touchListener = true}) {}

SpinWheel::~SpinWheel() {
    // The shared pointer may already name the wheel of a newer home screen when this one is
    // destroyed, so it is cleared only if it still points here.
    if (slot == this) {
        slot = nullptr;
    }
}

bool SpinWheel::isLocked() const {
    // The icon is the lock state itself, not just a picture of it: hiding it for any other reason
    // would unlock the wheel.
    return m_videoIcon->isVisible();
}

void SpinWheel::buildContent() {
    m_container = eng::Layer::create();
    m_container->setName("SpinContainer");
    addChild(m_container, 200);
    // Must be read before the shift below, because both the slide-in and the slide-out compute
    // their targets from it.
    m_homePosition = m_container->getPosition();
    m_container->setPosition(m_homePosition + eng::Vec2(twiceWindowWidth(), 0));

    buildBackdrop();

    m_wheel = eng::Sprite::create("SpinLadu.png");
    m_wheel->setName("SpinWheelDisc");
    m_wheel->setPosition(kWheelPosition);
    m_container->addChild(m_wheel);

    eng::Sprite* pointer = eng::Sprite::create("SpinView_arrow.png");
    pointer->setPosition(kPointerPosition);
    pointer->setRotation(kPointerTurn);
    m_container->addChild(pointer);

    buildSpinButton();
    m_closeButton =
        addButton(m_container, "VideoAds_Close.png", kCloseButtonHome, "SpinClose", &SpinWheel::CloseAction);
    m_closeGroup = m_closeButton->getParent();
    buildVideoPanel();
    buildRewardBurst();

    // A new wheel is always locked.
    m_videoIcon->setVisible(true);
}

void SpinWheel::buildBackdrop() {
    // Takes every touch that lands on it while it shows, so the home screen below stays still.
    eng::Node* group = eng::Node::create();
    group->setPosition(512, 384);
    // Added to the layer and not to the container, so it stays over the whole screen while the
    // container slides; z 0 keeps it below the container's 200.
    addChild(group, 0);
    m_backdrop = eng::Button::create("Transparent_Bg.png", "Transparent_Bg.png");
    m_backdrop->setName("SpinBackdrop");
    m_backdrop->setScale(2.0f, 2.0f);
    markAsScreenDimmer(*m_backdrop);
    m_backdrop->addTouchEventListener([](eng::Ref*, eng::Widget::TouchEventType) {});
    m_backdrop->setVisible(false);
    group->addChild(m_backdrop);
}

bool SpinWheel::isBackdropShown() const {
    return m_backdrop != nullptr && m_backdrop->isVisible();
}

void SpinWheel::buildSpinButton() {
    m_spinButton =
        addButton(m_container, "SpinView_SpinBack.png", kSpinButtonHome, "SpinButton", &SpinWheel::SpinAction);
    // Moves are run on the group and press scales on the button, so the two animations never work
    // on the same node.
    m_spinGroup = m_spinButton->getParent();
    const eng::Size size = m_spinButton->getContentSize();

    eng::Sprite* label = eng::Sprite::create("SpinView_SpinLbl.png");
    label->setPosition(size.width / 2.0f - 15.0f, size.height / 2.0f);
    m_spinButton->addChild(label);

    m_videoIcon = eng::Sprite::create("VideoAds_Icon.png");
    m_videoIcon->setName("VideoIcon");
    m_videoIcon->setScale(0.5f);
    m_videoIcon->setPosition(size.width / 1.3f - 5.0f, size.height / 1.8f);
    m_spinButton->addChild(m_videoIcon);
}

void SpinWheel::buildRewardBurst() {
    m_burst = eng::Sprite::create("SpiningWheel.png");
    m_burst->setName("RewardBurst");
    m_burst->setPosition(kWheelPosition);
    // Scale 0 is how the burst is hidden between spins. Its endless turn goes on meanwhile, and
    // SpinEnd only has to animate the scale.
    m_burst->setScale(0.0f);
    m_container->addChild(m_burst, kBurstZ);
    m_burst->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 360.0f)));

    // The coin turns back against the burst, so it stays upright on the screen.
    eng::Sprite* coin = eng::Sprite::create("Spin_Ladoo.png");
    const eng::Size burstSize = m_burst->getContentSize();
    coin->setPosition(burstSize.width / 2.0f, burstSize.height / 2.0f);
    m_burst->addChild(coin, kBurstZ);
    coin->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, -360.0f)));

    m_rewardLabel = eng::Label::createWithTTF("50", "vellumy.ttf", 60.0f);
    m_rewardLabel->setName("RewardLabel");
    m_rewardLabel->setTextColor(eng::Color4B(eng::Color3B::ORANGE, 255));
    m_rewardLabel->enableOutline(eng::Color4B::WHITE, 3);
    const eng::Size coinSize = coin->getContentSize();
    // As a child of the coin, the label inherits both the counter-turn that keeps it upright and
    // the burst's scale, so it appears and vanishes with them.
    m_rewardLabel->setPosition(coinSize.width / 2.0f, coinSize.height / 2.0f - 45.0f);
    coin->addChild(m_rewardLabel);
}

void SpinWheel::buildVideoPanel() {
    m_videoPanel = eng::Sprite::create("VideoAds_Panel.png");
    m_videoPanel->setName("VideoPanel");
    m_videoPanel->setPosition(kVideoPanelAway);
    m_container->addChild(m_videoPanel);
    const eng::Size size = m_videoPanel->getContentSize();

    m_videoButton = addButton(m_videoPanel, "VideoAds_Button.png", {size.width / 1.4f, size.height / 2.3f},
                              "VideoButton", &SpinWheel::videoAdsPlay);
    m_videoButton->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.1f), eng::ScaleTo::create(0.5f, 1.0f))));
    addButton(m_videoPanel, "VideoAds_Close.png", {size.width, size.height}, "VideoClose", &SpinWheel::videoAdsClose);
}

eng::Button* SpinWheel::addButton(eng::Node* parent, const char* file, const eng::Vec2& position, const char* name,
                                  void (SpinWheel::*handler)()) {
    // The group holds the position and the button sits at the group's origin. Callers that need to
    // move the whole thing reach the group through getParent().
    eng::Node* group = eng::Node::create();
    group->setName(std::string(name) + "Group");
    group->setPosition(position);
    parent->addChild(group);
    eng::Button* button = eng::Button::create(file, file);
    button->setName(name);
    button->addTouchEventListener([this, handler](eng::Ref*, eng::Widget::TouchEventType type) {
        // Only a touch that ends on the button counts; its other touch events pass without effect.
        if (type == eng::Widget::TouchEventType::Ended) {
            (this->*handler)();
        }
    });
    group->addChild(button);
    return button;
}

void SpinWheel::showSpinWheel() {
    m_backdrop->setVisible(false);
    // The shift is relative: from the parked place the slide starts four window widths from home,
    // from an open popup two. The move takes 0.3 s either way, since its target is absolute.
    m_container->setPosition(m_container->getPosition() + eng::Vec2(twiceWindowWidth(), 0));
    m_backdrop->setVisible(true);
    m_container->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                                 eng::EaseBackOut::create(eng::MoveTo::create(0.3f, m_homePosition))));
    // After a spin the button's return may still be waiting out its delay. Dropping that move and
    // placing the group directly makes the button usable as soon as the popup is in.
    m_spinGroup->stopAllActions();
    m_spinGroup->setPosition(kSpinButtonHome);
}

void SpinWheel::SpinAction() {
    // Checking the lock first is enough, because the icon is shown only when the wheel is built:
    // once unlocked, a wheel cannot become locked again in the middle of a spin.
    if (isLocked()) {
        playTap();
        press(m_spinButton);
        sendButtonsAway();
        m_videoPanel->runAction(eng::MoveTo::create(0.2f, kVideoPanelShown));
        return;
    }
    // The button stays in place for 0.2 s after a tap and then needs 0.2 s to leave, so a quick
    // second tap can still land. Without this check it would start a second spin with a second
    // payout.
    if (m_spinning) {
        return;
    }
    m_spinning = true;
    playTap();
    press(m_spinButton);
    sendButtonsAway();

    // RotateBy is relative, so the wheel has to start at 0 for its final rotation to equal
    // m_spinAngle, the value from which SpinEnd picks the sector.
    m_wheel->setRotation(0.0f);
    // The remainder is 0 to 719, which gives whole angles from 3600 to 4319 degrees: ten full
    // turns up to one degree short of twelve.
    m_spinAngle = static_cast<float>(kSpinBaseDegrees + eng::libcRandom() % kSpinSpreadDegrees);
    eng::log("Angle %f", m_spinAngle);
    m_wheel->runAction(eng::EaseInOut::create(eng::RotateBy::create(kSpinSeconds, m_spinAngle), kSpinEaseRate));
    m_spinSound = eng::AudioEngine::getInstance().playEffect(kSpinSound);
    // The payout hangs on a timer of its own, not on the wheel's action. Both take kSpinSeconds,
    // and they have to stay equal or the sector would be paid while the wheel still turns.
    runAction(
        eng::Sequence::create(eng::DelayTime::create(kSpinSeconds), eng::CallFunc::create([this] { SpinEnd(); })));
}

void SpinWheel::SpinEnd() {
    // Has to be cleared before the burst sequence ends, as CloseAction returns without doing
    // anything while it is set.
    m_spinning = false;
    // A spin of 4000 degrees gives 3860, which folds to 260. That lies in the sector 226 to 270,
    // so 30 coins are paid and the wheel settles at 394. Seen on the screen, it moves from a
    // heading of 40 degrees to one of 34.
    const int difference = spinDifference(m_spinAngle);
    eng::log("New Diff %d", difference);
    eng::AudioEngine::getInstance().stopEffect(m_spinSound);

    m_burst->runAction(eng::Sequence::create(
        eng::DelayTime::create(kBurstWait), eng::ScaleTo::create(kBurstGrow, 1.0f), eng::DelayTime::create(kBurstHold),
        eng::ScaleTo::create(kBurstShrink, 0.0f), eng::DelayTime::create(kBurstAfter), eng::CallFunc::create([this] {
            // This starts a further 4.5 s wait, so the buttons move back about 9 s after SpinEnd,
            // long after the 0.4 s slide-out below has carried the container away.
            bringButtonsBack(kButtonsReturnDelay);
            CloseAction();
        })));

    const SpinSector& sector = spinSectorFor(difference);
    eng::log("%s", sector.rangeLog);
    eng::log("%s", sector.coinsLog);
    m_rewardLabel->setString(sector.label);
    m_wheel->runAction(eng::RotateTo::create(1.0f, sector.snapAngle));

    eng::Settings& settings = eng::Settings::getInstance();
    // The coins are stored and flushed while the burst is still to come, so leaving the screen
    // during the animation does not lose them.
    addStoredCoins(settings, sector.coins);
    settings.flush();
}

void SpinWheel::CloseAction() {
    // Closing in the middle of a spin would hide the popup while its payout is still due.
    if (m_spinning) {
        return;
    }
    isSpinWheelShow = false;
    playTap();
    m_backdrop->setVisible(false);
    m_burst->setScale(0.0f);
    press(m_closeButton);
    // A slide-in still on its way would bring the popup back in without its backdrop.
    m_container->stopAllActions();
    // The target is built from the home place, so repeated closes end at the same spot. The wheel
    // turns back to 0 only 2 s after the slide, when nobody sees it jump.
    m_container->runAction(eng::Sequence::create(
        eng::EaseBackInOut::create(
            eng::MoveTo::create(0.4f, eng::Vec2(m_homePosition.x + twiceWindowWidth(), m_homePosition.y))),
        eng::DelayTime::create(2.0f), eng::CallFunc::create([this] { m_wheel->setRotation(0.0f); })));
}

void SpinWheel::videoAdsPlay() {
    // One check at a time, however often the video is asked for.
    unschedule("checkVideoSuccess");
    // The check goes on polling after a success; hiding the icon again then changes nothing.
    schedule([this](float) { checkVideoSuccess(); }, "checkVideoSuccess");
    BridgeClass::CallRewardVideoAd();
    // The panel goes away without waiting for the video. Until the reward arrives the wheel stays
    // locked, and another tap on the spin button offers the panel again.
    videoAdsClose();
}

void SpinWheel::videoAdsClose() {
    playTap();
    press(m_videoButton);
    m_videoPanel->runAction(eng::EaseBackInOut::create(eng::MoveTo::create(0.4f, kVideoPanelAway)));
    bringButtonsBack(0.0f);
}

void SpinWheel::checkVideoSuccess() {
    if (BridgeClass::takeVideoReward()) {
        m_videoIcon->setVisible(false);
    }
}

void SpinWheel::sendButtonsAway() {
    // The 0.2 s wait matches the length of press, 0.1 s down and 0.1 s up, so the tapped button
    // finishes its bounce before it leaves.
    m_spinGroup->runAction(waitAndMove(0.2f, kSpinButtonAway));
    m_closeGroup->runAction(waitAndMove(0.2f, kCloseButtonAway));
}

void SpinWheel::bringButtonsBack(float delaySeconds) {
    m_spinGroup->runAction(waitAndMove(delaySeconds, kSpinButtonHome));
    m_closeGroup->runAction(waitAndMove(delaySeconds, kCloseButtonHome));
}

void SpinWheel::press(eng::Node* button) {
    button->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.9f), eng::ScaleTo::create(0.1f, 1.0f)));
}
