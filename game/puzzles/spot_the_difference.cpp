/*
 * Plays one level, from building its nodes to a win or a loss. buildContent creates the scene with
 * touch off, lays out the level through change_view and starts the timers. A repeating tick then
 * fills the bar, while onTouchesBegan sends taps to find_item, wrongTap, pressHint or pressPause.
 * A win comes when m_found holds all the differences; m_failed, set by a full bar or the last
 * life, ends play for good. Handlers switch touch off and queue touchOnAfter, so input waits for
 * the animations. Popups and coins go through the global setting_spot, which is tested before it
 * is called.
 */
#include "game/puzzles/spot_the_difference.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/fx/TransitionFade.h"
#include "engine/input/Touch.h"
#include "engine/platform/Calendar.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ProgressTo.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/BridgeClass.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Hand_Indication.h"
#include "game/app/PixelCollision.h"
#include "game/app/SoundAction.h"
#include "game/app/setting_panel.h"
#include "game/puzzles/STD_LevelScreen.h"

namespace {

constexpr const char* kFont = "vellumy.ttf";

const eng::Vec2 kPanelStart{648.0f, 1500.0f};
const eng::Vec2 kPanelRest{648.0f, 730.0f};
constexpr float kPanelEntrySeconds = 0.5f;
// Panel backs 1..4 across the panel, in its own units (x times the window's x factor).
constexpr float kBackX[4] = {75.0f, 203.0f, 333.0f, 480.0f};
constexpr float kBackY = 40.0f;
const eng::Vec2 kPausePoint{585.0f, 45.0f};

const eng::Vec2 kBarPoint{514.0f, 365.0f};
const eng::Vec2 kMarkerStart{518.0f, 560.0f};
const eng::Vec2 kBarPonyPoint{513.0f, 577.0f};

// Inside back 4: where the minus label rises from, and where it is left once faded.
const eng::Vec2 kMinusStart{62.0f, 25.0f};
const eng::Vec2 kMinusRest{62.0f, 15.0f};

constexpr int kPanelZ = 100;
constexpr int kHandZ = 99;
constexpr int kFrameOverZ = 5;
constexpr int kFrameUnderZ = -1;
constexpr int kPictureZ = 1;
// Lower than kPictureZ, so the picture covers the copy. kShownZ equals kPictureZ, so a shown copy
// lies over the picture by sibling order, not by z.
constexpr int kHiddenZ = -1;
constexpr int kShownZ = 1;
constexpr int kRaisedZ = 2;
constexpr int kBurstZ = 2;
constexpr int kRingZ = 5;
constexpr int kBarPonyZ = 7;
constexpr int kWrongMarkZ = 30;
constexpr int kMinusZ = 10;
// Held only until change_view replaces it with the difference number, 1 to 10.
constexpr int kCopyTag = 10;

// Level 7 shows differences 3 and 6 changed on the left picture rather than missing from one.
constexpr int kChangedLevel = 7;
constexpr int kChangedA = 3;
constexpr int kChangedB = 6;

// The format must take exactly one int. Text beyond 63 characters is cut, since the buffer also
// holds the terminator.
std::string withNumber(const char* format, int number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

std::string withNumbers(const char* format, int a, int b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

eng::Vec2 toVec(const SpotPoint& point) {
    return {point.x, point.y};
}

void playSound(const char* file) {
    eng::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

// Running actions serve as the busy flag: a node that is still animating refuses a new tap, so no
// separate state has to be kept in step.
bool isIdle(const eng::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

// Falls back to level 1 for a number outside the range, without changing the global, so level data
// and image names are looked up with a valid number.
int currentLevel() {
    return isSpotLevel(which_level_start) ? which_level_start : 1;
}

}  // namespace

eng::Scene* spot_the_difference::createScene() {
    return Screen_Template::createScene<spot_the_difference>();
}

spot_the_difference::spot_the_difference()
    : Screen_Template({.topCentreAnchor = false, .viewScale = ViewScale::None}) {}

void spot_the_difference::buildContent() {
    if (!isSpotLevel(which_level_start)) {
        eng::log("spot_the_difference: which_level_start is %d, expected 1..%d; playing level 1", which_level_start,
                 kSpotLevelCount);
    }
    // The factors come first because the build methods below scale by them. A window at the design
    // size gives 1, one twice as wide gives m_scaleX 2.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_scaleX = win.width / eng::Director::kDesignSize.width;
    m_scaleY = win.height / eng::Director::kDesignSize.height;

    m_hintsLeft = 1;
    m_livesLeft = 4;
    how_open = 3;
    if (setting_panel* panel = setting_panel::create()) {
        setSceneGlobal(setting_spot, panel);
        addChild(panel, kPanelZ);
    }
    if (Hand_Indication* hand = Hand_Indication::create()) {
        setSceneGlobal(Hand_spot, hand);
        addChild(hand, kHandZ);
    }

    m_background = eng::Sprite::create("spot_back_bg.png");
    m_background->setScale(m_scaleX, m_scaleY);
    m_background->setPosition(win.width / 2.0f, win.height / 2.0f);
    addChild(m_background);
    buildPictures();
    buildPanel();

    // Both sides get all ten drawings, twenty sprites in all. change_view later hides the ones not
    // shown on a side, but they stay in the scene because taps, bursts and hint rings need both
    // places. Their positions are set in set_dummy_for_level.
    for (int k = 1; k <= kSpotDifferenceCount; ++k) {
        for (auto* copies : {&m_leftCopies, &m_rightCopies}) {
            eng::Sprite* copy = eng::Sprite::create(withNumbers("STD_Object_%d_%d.png", currentLevel(), k));
            copy->setScale(m_scaleX, m_scaleY);
            copy->setTag(kCopyTag);
            addChild(copy);
            (*copies)[index(k)] = copy;
        }
    }
    for (size_t n = 0; n < 2; ++n) {
        m_frames[n] = eng::Sprite::create("STD_Frame.png");
        m_frames[n]->setScale(m_scaleX, m_scaleY);
        // These frames lie under the pictures and serve as hit areas: onTouchesBegan uses their
        // boxes to tell whether a missed tap fell inside a picture. The frames drawn on top are
        // made in buildPictures.
        addChild(m_frames[n], kFrameUnderZ);
        m_findBursts[n] = eng::ParticleSystemQuad::create("SPD_cLICK.plist");
        m_findBursts[n]->setScale(m_scaleX, m_scaleY);
        // Stopped at once so that nothing bursts during the build; find_item starts it with
        // resetSystem. The hint rings work the same way.
        m_findBursts[n]->stopSystem();
        addChild(m_findBursts[n], kBurstZ);
        m_hintRings[n] = eng::ParticleSystemQuad::create("ColorRing.plist");
        m_hintRings[n]->setScale(m_scaleX / 2.0f, m_scaleY / 2.0f);
        m_hintRings[n]->setPosition(win.width / 2.0f, win.height / 2.0f);
        m_hintRings[n]->stopSystem();
        addChild(m_hintRings[n], kRingZ);
    }
    m_frames[0]->setPosition(toVec(kSpotLeftPictureCentre));
    m_frames[1]->setPosition(toVec(kSpotRightPictureCentre));

    buildTimeBar();

    // Touch stays off during the entry. change_view queues its return after kTouchOnDelay, so
    // dropping that call would leave the level deaf to taps.
    Touch_Disable();
    panel_entry();
    change_view();
    // Starts the per-frame update, which watches for a video reward.
    scheduleUpdate();
}

// Both pictures start with the first level's image; change_view swaps in the texture of the level
// being played.
void spot_the_difference::buildPictures() {
    m_leftPicture = eng::Sprite::create("spot_use_bg_1.png");
    m_rightPicture = eng::Sprite::create("spot_use_bg_1.png");
    m_leftPicture->setPosition(toVec(kSpotLeftPictureCentre));
    m_rightPicture->setPosition(toVec(kSpotRightPictureCentre));
    for (eng::Sprite* picture : {m_leftPicture, m_rightPicture}) {
        picture->setScale(m_scaleX, m_scaleY);
        addChild(picture, kPictureZ);
    }
    for (const SpotPoint& centre : {kSpotLeftPictureCentre, kSpotRightPictureCentre}) {
        eng::Sprite* frame = eng::Sprite::create("STD_Frame.png");
        frame->setPosition(toVec(centre));
        addChild(frame, kFrameOverZ);
    }
}

// The backs are children of the panel and the labels and icons are children of the backs, so all
// of them follow the panel's slide and scale without actions of their own.
void spot_the_difference::buildPanel() {
    m_upperPanel = eng::Sprite::create("spot_upar_panal.png");
    m_upperPanel->setScale(m_scaleX, m_scaleY);
    m_upperPanel->setPosition(kPanelStart);
    addChild(m_upperPanel);
    for (int n = 1; n <= 5; ++n) {
        eng::Sprite* back = eng::Sprite::create(withNumber("spot_panal_back_%d.png", n));
        // kBackX has four entries, so the fifth back keeps its default position and the array is
        // not read past its end.
        if (n <= 4) {
            back->setPosition(kBackX[n - 1] * m_scaleX, kBackY);
        }
        m_upperPanel->addChild(back);
        m_panelBacks[static_cast<size_t>(n - 1)] = back;
    }

    m_foundLabel = eng::Label::createWithTTF("0/10", kFont, 35.0f);
    m_foundLabel->setPosition(55.0f, 25.0f);
    m_panelBacks[0]->addChild(m_foundLabel);
    m_levelLabel = eng::Label::createWithTTF(withNumber("Level : %d", which_level_start), kFont, 25.0f);
    m_levelLabel->setPosition(57.0f, 25.0f);
    m_panelBacks[1]->addChild(m_levelLabel);

    eng::Sprite* hintBack = m_panelBacks[2];
    m_hintIcon = eng::Sprite::create("spot_hint.png");
    m_hintIcon->setPosition(18.0f, 20.0f);
    hintBack->addChild(m_hintIcon);
    m_hintLabel = eng::Label::createWithTTF(withNumber("%d", m_hintsLeft), kFont, 30.0f);
    m_hintLabel->setPosition(50.0f, 25.0f);
    hintBack->addChild(m_hintLabel);
    m_plusSign = eng::Sprite::create("spot_hint_plus_sign.png");
    m_plusSign->setPosition(89.0f, 25.0f);
    hintBack->addChild(m_plusSign);

    eng::Sprite* livesBack = m_panelBacks[3];
    m_lifeIcon = eng::Sprite::create("spot_life.png");
    m_lifeIcon->setPosition(17.0f, 25.0f);
    m_lifeIcon->setVisible(false);
    livesBack->addChild(m_lifeIcon);
    m_heart = eng::SkeletonAnimation::create("Heart.json", "Heart.atlas", 1.0f);
    m_heart->setPosition(22.0f, -10.0f);
    m_heart->setToSetupPose();
    m_heart->setScale(0.7f);
    m_heart->clearTracks();
    // Loops until the first wrong tap puts other animations on track 0.
    m_heart->setAnimation(0, "Animation_2", true);
    livesBack->addChild(m_heart);
    m_livesLabel = eng::Label::createWithTTF(withNumber("%d", m_livesLeft), kFont, 30.0f);
    m_livesLabel->setPosition(68.0f, 25.0f);
    livesBack->addChild(m_livesLabel);
    m_minusLabel = eng::Label::createWithTTF("-1", kFont, 30.0f);
    m_minusLabel->setPosition(kMinusStart);
    // Kept in the scene but transparent; wrongTap fades it in and out again.
    m_minusLabel->setOpacity(0);
    livesBack->addChild(m_minusLabel, kMinusZ);

    m_pauseButton = eng::Sprite::create("Common_pause.png");
    m_pauseButton->setPosition(kPausePoint);
    m_upperPanel->addChild(m_pauseButton);
}

// The bar and its marker are separate nodes. incress_progress_bar moves both on each tick, and
// change_view puts both back to their start values.
void spot_the_difference::buildTimeBar() {
    m_barBack = eng::Sprite::create("spot_progress_back.png");
    m_barBack->setScale(m_scaleX, m_scaleY);
    m_barBack->setPosition(kBarPoint);
    addChild(m_barBack);

    // It grows in height from its top edge downwards.
    m_timeBar = eng::ProgressTimer::create(eng::Sprite::create("spot_progress_fill_img.png"));
    m_timeBar->setType(eng::ProgressTimer::Type::Bar);
    m_timeBar->setBarChangeRate(eng::Vec2(0.0f, 1.0f));
    m_timeBar->setMidpoint(eng::Vec2(0.0f, 1.0f));
    m_timeBar->setScale(m_scaleX, m_scaleY);
    m_timeBar->setPosition(kBarPoint);
    m_timeBar->setPercentage(kSpotBarStartPercent);
    addChild(m_timeBar);

    m_barMarker = eng::Sprite::create("spot_progress_img.png");
    m_barMarker->setScale(m_scaleX, m_scaleY);
    m_barMarker->setPosition(kMarkerStart);
    addChild(m_barMarker);
    eng::Sprite* barPony = eng::Sprite::create("STD_Progress_Pony.png");
    barPony->setPosition(kBarPonyPoint);
    addChild(barPony, kBarPonyZ);

    m_wrongMark = eng::Sprite::create("Level_Wrong.png");
    m_wrongMark->setScale(m_scaleX, m_scaleY);
    addChild(m_wrongMark, kWrongMarkZ);
    // Zero size instead of hidden, because wrongTap shows the mark by scaling it up.
    m_wrongMark->setScale(0.0f);
}

// The slide and its sound run side by side for the same half second. The first hint is timed from
// here too: it reads the positions of copy 1, which change_view sets during the same build, well
// before the delay is over.
void spot_the_difference::panel_entry() {
    m_upperPanel->runAction(
        eng::Spawn::create(eng::EaseBackIn::create(eng::MoveTo::create(kPanelEntrySeconds, kPanelRest)),
                           SoundAction::create(kPanelEntrySoundFile, kPanelEntrySeconds)));
    scheduleOnce([this](float) { show_hint_for_first_time(); }, kFirstHintDelay, "show_hint_for_first_time");
}

// Needs the pictures, panel, copies and time bar to exist already, so it comes last in the build.
// It picks the sides, resets progress and starts the clock.
void spot_the_difference::change_view() {
    const int level = currentLevel();
    // Seeded by the clock, so the side that shows a given difference can vary from one play to the
    // next.
    m_viewOrder = spotViewOrder(static_cast<unsigned>(eng::Calendar::now()));

    m_leftPicture->setTexture(withNumber("spot_use_bg_%d.png", level));
    m_rightPicture->setTexture(withNumber("spot_use_bg_%d.png", level));
    m_foundLabel->setString("0/10");
    pulse(m_foundLabel, 1.1f, 0.2f, 2);
    m_levelLabel->setString(withNumber("Level : %d", which_level_start));

    // Hides everything first, so the loop below only has to raise the chosen side of each
    // difference.
    for (int k = 1; k <= kSpotDifferenceCount; ++k) {
        for (eng::Sprite* copy : {getLeftCopy(k), getRightCopy(k)}) {
            copy->setTag(k);
            reorderChild(copy, kHiddenZ);
        }
    }
    // The first kSpotLeftSideCount entries of the order are shown on the left, the rest on the
    // right. If such an early entry is 7, m_leftCopies[6] is raised and m_rightCopies[6] stays
    // behind its picture.
    for (int position = 0; position < kSpotDifferenceCount; ++position) {
        const int k = m_viewOrder[static_cast<size_t>(position)];
        const bool left = position < kSpotLeftSideCount;
        const auto& side = left ? m_leftCopies : m_rightCopies;
        reorderChild(side[index(k)], kShownZ);
        // These drawings go one step higher, so they are drawn over neighbours at kShownZ.
        if ((level == 2 && k == 4) || (level == kChangedLevel && k == 8) || (level == 10 && k == 1)) {
            reorderChild(side[index(k)], kRaisedZ);
        }
        // The pair is raised together on a side where either one lands. With 3 on the left and 6
        // on the right, both pictures show both drawings, and the left ones carry the changed
        // textures.
        if (level == kChangedLevel && (k == kChangedA || k == kChangedB)) {
            reorderChild(side[index(kChangedA)], kShownZ);
            reorderChild(side[index(kChangedB)], kShownZ);
            if (left) {
                side[index(kChangedA)]->setTexture("STD_Object_7_11.png");
                side[index(kChangedB)]->setTexture("STD_Object_7_12.png");
            }
        }
    }

    m_found = SpotFoundState();
    // Places the copies, so it has to run before anything reads their positions, such as the first
    // hint ring.
    set_dummy_for_level(level);
    m_timeBar->setPercentage(kSpotBarStartPercent);
    m_barMarker->setPosition(kMarkerStart);

    // The key lets finishLevel and failLevel stop this timer. Its delay is 2 seconds and touch
    // returns after 4, so the bar may already be moving before the first tap counts.
    schedule([this](float) { incress_progress_bar(); }, 1.0f, eng::kRepeatForever, kBarStartDelay, kBarTimerKey);
    touchOnAfter(kTouchOnDelay);
}

// Adds new decoration sprites on each call and removes none, so a second call on the same layer
// would stack a second set.
void spot_the_difference::set_dummy_for_level(int level) {
    const SpotLevel& data = spotLevel(level);
    for (int layer = 0; layer < data.decorationCount; ++layer) {
        const SpotDecoration& decoration = data.decorations[static_cast<size_t>(layer)];
        // One table entry makes two sprites at the same height: with left.x 100 and rightOffset
        // 500 they stand at x 100 and 600.
        addDecoration(decoration, decoration.left.x);
        addDecoration(decoration, decoration.left.x + decoration.rightOffset);
    }
    // Hidden copies are placed as well, so a difference can be tapped, ringed and marked on both
    // pictures.
    for (int k = 1; k <= kSpotDifferenceCount; ++k) {
        getLeftCopy(k)->setPosition(toVec(spotLeftPoint(level, k)));
        getRightCopy(k)->setPosition(toVec(spotRightPoint(level, k)));
    }
}

eng::Sprite* spot_the_difference::addDecoration(const SpotDecoration& decoration, float x) {
    eng::Sprite* sprite = eng::Sprite::create(decoration.image);
    sprite->setPosition(x, decoration.left.y);
    addChild(sprite, decoration.z);
    return sprite;
}

// The full test comes before the step, so the tick that fills the bar does not lose the level; the
// next one does, a second later.
void spot_the_difference::incress_progress_bar() {
    if (isSpotBarFull(m_timeBar->getPercentage())) {
        eng::log("Level Failed..");
        failLevel();
        Touch_Disable();
        // Touch comes back even after a loss, so that a tap can bring the failed popup up again.
        touchOnAfter(2.0f);
        return;
    }
    m_timeBar->setPercentage(nextSpotBarPercent(m_timeBar->getPercentage()));
    // The marker moves by a fixed step with each bar step. The two are not linked otherwise, so a
    // change to one rate needs a matching change to the other.
    m_barMarker->setPositionY(m_barMarker->getPositionY() - kSpotMarkerStep);
}

// Rings difference 1 on both pictures and leaves m_hintsLeft alone, so this first pointer costs
// nothing.
void spot_the_difference::show_hint_for_first_time() {
    playSound("spot_view.mp3");
    for (size_t n = 0; n < 2; ++n) {
        m_hintRings[n]->setPosition((n == 0 ? getLeftCopy(1) : getRightCopy(1))->getPosition());
        m_hintRings[n]->resetSystem();
    }
}

void spot_the_difference::show_hint() {
    const int k = m_found.firstUnfound();
    // Zero means that no difference is left to find, so neither rings nor sound are played.
    if (k == 0) {
        return;
    }
    m_hintRings[0]->setPosition(getLeftCopy(k)->getPosition());
    m_hintRings[1]->setPosition(getRightCopy(k)->getPosition());
    for (eng::ParticleSystemQuad* ring : m_hintRings) {
        ring->resetSystem();
    }
    playSound("progress_bar.mp3");
}

// The tests run in a fixed order: lost level, finished level or busy pause button, panel buttons,
// differences, and last the wrong tap, which counts only if no difference was hit.
bool spot_the_difference::onTouchesBegan(eng::Touch* touch, eng::InputEvent*) {
    if (m_failed) {
        // The failed popup closed over a lost level comes back: nothing under it can be played any more.
        if (setting_spot) {
            setting_spot->Set_btn_position(3);
        }
        return true;
    }
    // After the last find the level waits some seconds before it leaves, and this test makes taps
    // in that time do nothing.
    if (m_found.allFound() || !isIdle(m_pauseButton)) {
        return true;
    }
    // The pause button and the hint back are children of the panel, so their boxes are in panel
    // space; the tap has to be converted before it is compared.
    const eng::Vec2 panelPoint = m_upperPanel->convertTouchToNodeSpace(touch);
    if (m_pauseButton->getBoundingBox().containsPoint(panelPoint)) {
        pressPause();
    }
    if (getHintBack()->getBoundingBox().containsPoint(panelPoint) && isIdle(getHintBack())) {
        pressHint();
    }
    // One touch finds at most one difference. Where drawings overlap, the lowest unfound number
    // wins: a tap on both 3 and 8 finds 3, and m_foundThisTouch then ends the loop.
    for (int k = 1; k <= kSpotDifferenceCount && m_foundThisTouch == 0; ++k) {
        // A found difference is no longer tested, so another tap on it inside a picture goes on to
        // the wrong-tap check.
        if (m_found.isFound(k)) {
            continue;
        }
        for (eng::Sprite* copy : {getLeftCopy(k), getRightCopy(k)}) {
            if (PixelCollision::getInstance()->collidesWithPoint(copy, Touch_Point)) {
                Tap_Sound();
                m_foundThisTouch = k;
                find_item(k);
                break;
            }
        }
    }
    const bool inPicture = m_frames[0]->getBoundingBox().containsPoint(Touch_Point) ||
                           m_frames[1]->getBoundingBox().containsPoint(Touch_Point);
    // The mark's actions last 0.1 + 0.1 + 0.1 + 0.4 + 2.0 = 2.7 seconds, and until they end
    // another miss costs no life. The lives test keeps the count from going below zero.
    if (inPicture && m_foundThisTouch == 0 && m_livesLeft >= 1 && isIdle(m_wrongMark)) {
        wrongTap();
    }
    return true;
}

void spot_the_difference::onTouchesEnded(eng::Touch*, eng::InputEvent*) {
    // Lets the next touch find a difference again.
    m_foundThisTouch = 0;
}

// The popup opens when the one-second pulse is over. Until then the button is not idle, and
// onTouchesBegan ignores other taps.
void spot_the_difference::pressPause() {
    Tap_Sound();
    m_pauseButton->runAction(eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.1f * m_scaleX, 1.1f * m_scaleY),
                                                   eng::ScaleTo::create(0.5f, m_scaleX, m_scaleY),
                                                   eng::CallFunc::create([] {
                                                       if (setting_spot) {
                                                           setting_spot->Set_btn_position(1);
                                                       }
                                                   })));
}

// Touch is off for 0.6 seconds, a little longer than the 0.4-second pulse of the hint back.
void spot_the_difference::pressHint() {
    Tap_Sound();
    getHintBack()->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f * m_scaleX, 1.1f * m_scaleY),
                                                   eng::ScaleTo::create(0.2f, m_scaleX, m_scaleY)));
    Touch_Disable();
    touchOnAfter(0.6f);
    // With no hint left, a press asks for a video and shows nothing yet. The hint comes through
    // update once the reward has been given.
    if (m_hintsLeft <= 0) {
        BridgeClass::CallRewardVideoAd();
        return;
    }
    --m_hintsLeft;
    show_hint();
    m_hintLabel->setString(withNumber("%d", m_hintsLeft));
}

void spot_the_difference::wrongTap() {
    --m_livesLeft;
    m_livesLabel->setString(withNumber("%d", m_livesLeft));
    playSound("Wrong 1.mp3");
    pulse(m_lifeIcon, 1.1f, 0.2f, 1);
    pulse(m_livesLabel, 1.1f, 0.2f, 1);
    // The label moves 50 units in y and is then put at kMinusRest. The first run goes from y 25 to
    // -25, later ones from 15 to -35. It takes 1.1 seconds, so it is over before the next wrong
    // tap can count.
    m_minusLabel->runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 255), eng::MoveBy::create(0.8f, {0, -50}),
                                                  eng::FadeOut::create(0.2f), eng::Place::create(kMinusRest)));
    // Replaces the looping animation on track 0; the second one is queued behind it and plays
    // once.
    m_heart->setAnimation(0, "Animation_1", false);
    m_heart->addAnimation(0, "Animation_0", false);
    // With four lives, the fourth counted miss arrives here. The method still goes on, so the mark
    // and the touch delay also follow the losing tap.
    if (m_livesLeft == 0) {
        eng::log("Level Failed");
        failLevel();
    }
    m_wrongMark->setPosition(Touch_Point);
    m_wrongMark->stopAllActions();
    m_wrongMark->setScale(0.0f);
    // The closing delay shows nothing; it keeps the mark busy, which spaces out the loss of lives.
    m_wrongMark->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, m_scaleX, m_scaleY),
                                                 eng::ScaleTo::create(0.1f, 0.7f * m_scaleX, 0.7f * m_scaleY),
                                                 eng::ScaleTo::create(0.1f, m_scaleX, m_scaleY),
                                                 eng::ScaleTo::create(0.4f, 0.0f), eng::DelayTime::create(2.0f)));
    wrong_appriciation();
    Touch_Disable();
    touchOnAfter(1.0f);
}

// markFound refuses a difference that was already found, and then no sound, ring or count follows.
void spot_the_difference::find_item(int difference) {
    if (!m_found.markFound(difference)) {
        return;
    }
    playSound("RightTap.mp3");
    // The second ring's place is worked out from the tap and the bar's x, so both pictures get a
    // ring whichever one was tapped.
    const SpotPoint mirror = spotMirrorPoint({Touch_Point.x, Touch_Point.y}, m_timeBar->getPositionX());
    Progress_Sprite_Create_Onclick(Touch_Point, toVec(mirror));

    m_foundLabel->setString(withNumber("%d/10", m_found.getFoundCount()));
    m_findBursts[0]->setPosition(getLeftCopy(difference)->getPosition());
    m_findBursts[1]->setPosition(getRightCopy(difference)->getPosition());
    for (eng::ParticleSystemQuad* burst : m_findBursts) {
        burst->resetSystem();
    }
    appriciation();
    Touch_Disable();
    // Touch returns here only while something is left to find; for the last find, finishLevel
    // queues its own longer wait.
    if (!m_found.allFound()) {
        touchOnAfter(1.5f);
        return;
    }
    finishLevel();
}

void spot_the_difference::finishLevel() {
    eng::log("level Complete...");
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (Hand_spot) {
        Hand_spot->Particle(eng::Vec2(win.width / 2.0f, win.height / 2.0f), 0.5f, true);
    }
    // Without this the bar would go on filling during the wait before leaving and could fail a
    // level already won.
    unschedule(kBarTimerKey);
    // Read once, so stars and coins are judged by the same bar level.
    const float percent = m_timeBar->getPercentage();
    const int stars = spotStarsForBar(percent);
    if (setting_spot) {
        setting_spot->coin_add(spotCoinsForBar(percent));
    }
    const int level = currentLevel();
    eng::Settings& store = eng::Settings::getInstance();
    // The newest result replaces the stored one, and the flush writes it before the next level is
    // opened.
    store.setInt(spotStarKey(level), stars);
    store.flush();
    store.setInt(spotOpenKey(level + 1), 1);
    store.flush();
    touchOnAfter(2.0f);
    // The level is captured by value, so the choice made after the delay does not depend on the
    // global. The last level ends in a popup with its stars read back from the store; the others
    // fade to the level screen.
    runAction(eng::Sequence::create(eng::DelayTime::create(kWinLeaveDelay), eng::CallFunc::create([level] {
                                        if (level == kSpotLevelCount) {
                                            if (setting_spot) {
                                                setting_spot->Set_btn_position(2);
                                                setting_spot->display_star(
                                                    eng::Settings::getInstance().getInt(spotStarKey(kSpotLevelCount)));
                                            }
                                            return;
                                        }
                                        eng::Director::getInstance()->replaceScene(
                                            eng::TransitionFade::create(1.0f, STD_LevelScreen::createScene()));
                                    })));
}

void spot_the_difference::failLevel() {
    // For good: the failed popup can be closed, but a lost level must never be found to the end and won.
    m_failed = true;
    if (setting_spot) {
        setting_spot->Set_btn_position(3);
    }
    // After a loss by lives the timer would otherwise run on and fail the level a second time.
    unschedule(kBarTimerKey);
}

// Each ring waits 0.2 seconds and fills in one more, so it is complete before touch returns at
// 1.5. The rings are not removed and go on marking what has been found.
void spot_the_difference::Progress_Sprite_Create_Onclick(const eng::Vec2& first, const eng::Vec2& second) {
    for (const eng::Vec2& point : {first, second}) {
        eng::ProgressTimer* ring = eng::ProgressTimer::create(eng::Sprite::create("spot_ring.png"));
        ring->setType(eng::ProgressTimer::Type::Radial);
        ring->setPercentage(0.0f);
        ring->setPosition(point);
        addChild(ring, kRingZ);
        ring->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::ProgressTo::create(1.0f, 100.0f)));
    }
}

// Polls for the reward on each frame. It shows a hint straight away and leaves m_hintsLeft as it
// is.
void spot_the_difference::update(float) {
    if (BridgeClass::takeVideoReward()) {
        show_hint();
    }
}

// The key is the wait in tenths of a second: 0.6 gives Touch_Enable_6 and 1.5 gives
// Touch_Enable_15. Waits that agree to the tenth share a key.
void spot_the_difference::touchOnAfter(float seconds) {
    // Each wait has its own key, so a shorter one never cancels a longer one still pending.
    scheduleOnce([this](float) { Touch_Enable(); }, seconds,
                 withNumber("Touch_Enable_%d", static_cast<int>(seconds * 10)));
}

// Scales to absolute values, so the node ends at its resting size, which differs for m_foundLabel.
// Two times at 0.2 seconds last 2 x (0.2 + 0.2) = 0.8 seconds.
void spot_the_difference::pulse(eng::Node* node, float factor, float seconds, int times) {
    const float sx = node == m_foundLabel ? Design_Scale : m_scaleX;
    const float sy = node == m_foundLabel ? Design_Scale : m_scaleY;
    node->runAction(eng::Repeat::create(eng::Sequence::create(eng::ScaleTo::create(seconds, factor * sx, factor * sy),
                                                              eng::ScaleTo::create(seconds, sx, sy)),
                                        times));
}
