/*
 * Builds the level selection screen of the bubble game and starts the chosen level. Level buttons
 * are laid out from design points scaled to the window, each with a number and the stars read from
 * the settings. A level can be played once the one before it shows a star, so the buttons
 * themselves hold the state that the touch handler asks for. A tap stores the level, plays a short
 * press animation and only then fades to the game; the menu button leads to the map in the same
 * way.
 */
#include "game/bubble/Bubble_shooter_LS.h"

#include <algorithm>
#include <string>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/fx/TransitionFade.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/Routes.h"
#include "game/app/StoredKeys.h"
#include "game/bubble/GameScene.h"

namespace {

constexpr const char* kLockedLook = "BSLS_Star_0.png";
constexpr const char* kOpenLook = "BSLS_Star_1.png";

// Design points of the level buttons 1..10.
constexpr eng::Vec2 kButtonPoints[Bubble_shooter_LS::kLevels] = {
    {81.0f, 300.0f},  {182.0f, 357.0f}, {266.0f, 425.0f}, {381.0f, 476.0f}, {543.0f, 457.0f},
    {635.0f, 380.0f}, {744.0f, 309.0f}, {861.0f, 303.0f}, {919.0f, 400.0f}, {955.0f, 500.0f},
};
// From the middle of a button's bottom edge, in its own units.
constexpr eng::Vec2 kStarPoints[Bubble_shooter_LS::kMaxStars] = {{-28.0f, 20.0f}, {0.0f, 12.0f}, {28.0f, 20.0f}};
// Lifts the number above the middle of the button, clear of the stars near its bottom edge.
constexpr float kNumberRise = 20.0f;
constexpr float kNumberSize = 35.0f;

constexpr float kPressedScale = 0.8f;
// The bobbing bubbles: two hops of this height in [1.5, 2.5) s, then a rest of 2..7 s.
constexpr float kHopHeight = 30.0f;
constexpr int kHops = 2;

// A stored number outside 0..kMaxStars is clamped, so the loop over earned stars can't ask for a
// child that doesn't exist.
int storedStars(int level) {
    const int stars = eng::Settings::getInstance().getInt(storedKey(kBubbleShooterStarKey, level));
    return std::clamp(stars, 0, Bubble_shooter_LS::kMaxStars);
}

}  // namespace

eng::Scene* Bubble_shooter_LS::createScene() {
    return Screen_Template::createScene<Bubble_shooter_LS>();
}

Bubble_shooter_LS::Bubble_shooter_LS() : Screen_Template({.viewScale = ViewScale::ScaleMyView}) {}

void Bubble_shooter_LS::buildContent() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Factors from design points to window points. Each axis has its own, so pictures stretch to
    // fill the window.
    const float sx = win.width / eng::Director::kDesignSize.width;
    const float sy = win.height / eng::Director::kDesignSize.height;

    eng::Sprite* water = eng::Sprite::create("BSLS_WATER.png");
    water->setScale(sx, sy);
    water->setPosition(189.0f * sx, 591.0f * sy);
    addChild(water);
    eng::ParticleSystemQuad* glitter = eng::ParticleSystemQuad::create("BSLS_Water_Particle.plist");
    glitter->setPosition(224.0f * sx, 608.0f * sy);
    addChild(glitter);
    // The background comes after the pond and lets it show through its window.
    eng::Sprite* background = eng::Sprite::create("BSLS_BG.png");
    background->setScale(sx, sy);
    background->setPosition(512.0f * sx, 384.0f * sy);
    addChild(background);

    addBobbingBubble(3, {155.0f * sx, 680.0f * sy});
    addBobbingBubble(4, {247.0f * sx, 622.0f * sy});
    addBobbingBubble(5, {311.0f * sx, 685.0f * sy});

    // Starts at 0 although there is no such level to play: isPlayable(1) looks at the stars of
    // button 0.
    for (int level = 0; level <= kLevels; ++level) {
        addLevelButton(level);
    }
    // The limit keeps a larger stored number from indexing past the buttons; with 0 or less the
    // loop below opens none.
    const int current = std::min(eng::Settings::getInstance().getInt(kCurrentLevelKey), kLevels);
    for (int level = 1; level <= current; ++level) {
        getLevelButton(level)->setTexture(kOpenLook);
    }
    // Button 0 only serves the unlock test, so it is parked away from the level layout.
    getLevelButton(0)->setPosition(Park_Position);
    for (int level = 1; level <= kLevels; ++level) {
        const eng::Vec2 point = kButtonPoints[level - 1];
        getLevelButton(level)->setPosition(point.x * sx, point.y * sy);
    }

    m_menuButton = eng::Sprite::create("Setting_Menu.png");
    m_menuButton->setPosition(948.0f * sx + i5Width, 719.0f * sy);
    addChild(m_menuButton);

    viewScale();
}

void Bubble_shooter_LS::addBobbingBubble(int picture, eng::Vec2 point) {
    eng::Sprite* bubble = eng::Sprite::create("bubble_3" + std::to_string(picture) + ".png");
    addChild(bubble);
    // Random hop and rest times keep the bubbles from moving in step. They are drawn once per
    // bubble and then repeated.
    const float hopSeconds = eng::random(1.5f, 2.5f);
    const int restSeconds = eng::random(2, 7);
    bubble->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::JumpBy::create(hopSeconds, eng::Vec2::ZERO, kHopHeight, kHops),
                              eng::DelayTime::create(static_cast<float>(restSeconds)))));
    bubble->setPosition(point);
}

// Number and stars are children of the button, so they move and shrink with it. All stars start
// hidden at zero size, and the tags 1..kMaxStars let isPlayable find them.
void Bubble_shooter_LS::addLevelButton(int level) {
    eng::Sprite* button = eng::Sprite::create(kLockedLook);
    const eng::Size size = button->getContentSize();
    eng::Label* number = eng::Label::createWithBMFont("White_Green.fnt", std::to_string(level));
    number->setBMFontSize(kNumberSize);
    number->setPosition(size.width / 2.0f, size.height / 2.0f + kNumberRise);
    button->addChild(number);
    for (int star = 1; star <= kMaxStars; ++star) {
        eng::Sprite* sprite = eng::Sprite::create("BSLS_Star.png");
        sprite->setPosition(kStarPoints[star - 1] + eng::Vec2(size.width / 2.0f, 0.0f));
        sprite->setTag(star);
        sprite->setScale(0.0f);
        sprite->setVisible(false);
        button->addChild(sprite);
    }
    addChild(button);
    m_buttons[static_cast<size_t>(level)] = button;

    const int earned = storedStars(level);
    for (int star = 1; star <= earned; ++star) {
        eng::Node* sprite = button->getChildByTag(star);
        // Visibility is set at once and only the growth is delayed, so the next level is playable
        // before the animation ends.
        sprite->setVisible(true);
        // Star n waits n * kStarStepSeconds, so the stars appear one after another.
        sprite->runAction(eng::Sequence::create(eng::DelayTime::create(static_cast<float>(star) * kStarStepSeconds),
                                                eng::ScaleTo::create(kStarGrowSeconds, 1.0f)));
    }
}

// Level 4 needs the first star of level 3 to be visible. The open or locked picture plays no part
// in this, and a level outside 1..kLevels is refused.
bool Bubble_shooter_LS::isPlayable(int level) const {
    if (level < 1 || level > kLevels) {
        return false;
    }
    const eng::Node* firstStar = getLevelButton(level - 1)->getChildByTag(1);
    return firstStar != nullptr && firstStar->isVisible();
}

void Bubble_shooter_LS::onTouchesEnded(eng::Touch*, eng::InputEvent*) {
    for (int level = 1; level <= kLevels; ++level) {
        eng::Sprite* button = getLevelButton(level);
        // A button still in its press animation ignores further taps, so one level can't be
        // started twice.
        if (!button->getBoundingBox().containsPoint(Touch_Point) || button->getNumberOfRunningActions() != 0 ||
            !isPlayable(level)) {
            continue;
        }
        Tap_Sound();
        Touch_Disable();
        // The choice is stored and flushed before the scene change begins.
        eng::Settings::getInstance().setInt(kCurrentLevelKey, level);
        eng::Settings::getInstance().flush();
        press(button, &GameScene::scene);
        return;
    }
    if (m_menuButton->getBoundingBox().containsPoint(Touch_Point) && m_menuButton->getNumberOfRunningActions() == 0) {
        Tap_Sound();
        Touch_Disable();
        press(m_menuButton, &mapScene);
    }
}

// Shrinks and restores the button, then builds the next scene. next is a plain function pointer
// copied into the lambda, so the scene isn't created until the animation has finished.
void Bubble_shooter_LS::press(eng::Sprite* button, eng::Scene* (*next)()) {
    button->runAction(eng::Sequence::create(eng::ScaleTo::create(kPressSeconds, kPressedScale),
                                            eng::ScaleTo::create(kPressSeconds, 1.0f), eng::CallFunc::create([next] {
                                                eng::Director::getInstance()->replaceScene(
                                                    eng::TransitionFade::create(kFadeSeconds, next()));
                                            })));
}
