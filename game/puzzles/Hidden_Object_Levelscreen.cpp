/*
 * Builds four level cards with lock badges from the stored unlocks and turns taps into a scene
 * change or a refusal. A card's colour doubles as its state: buildContent paints it white or grey,
 * and onTouchesBegan reads that colour to choose between openLevel and refuseLevel. Running
 * actions and scale act as the gate for taps, so a card answers only once it has grown in and is
 * at rest. The chosen level reaches the game through the global Hidden_Object_Level, which is set
 * before the game scene is created.
 */
#include "game/puzzles/Hidden_Object_Levelscreen.h"

#include <cstdio>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/fx/TransitionFade.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Routes.h"
#include "game/puzzles/Hidden_Object.h"
#include "game/puzzles/Hidden_Object_Levels.h"

namespace {

// Index 0 is a filler so that levels 1..4 index both tables directly.
const std::array<eng::Vec2, 5> kPicturePoints{{{}, {300, 600}, {724, 600}, {300, 250}, {724, 250}}};
const std::array<eng::Vec2, 5> kLockPoints{{{}, {295, 413}, {719, 413}, {295, 53}, {719, 53}}};

bool sameColour(const eng::Color3B& a, const eng::Color3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A button's press: down to 0.85 and back, each with a back-out easing, then `then`.
eng::FiniteTimeAction* press(std::function<void()> then) {
    // The callback comes last in the sequence, so a scene change waits for the 0.18 seconds of
    // movement.
    return eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.09f, 0.85f)),
                                 eng::EaseBackOut::create(eng::ScaleTo::create(0.09f, 1.0f)),
                                 eng::CallFunc::create(std::move(then)), nullptr);
}

eng::FiniteTimeAction* shake() {
    return eng::Repeat::create(
        eng::Sequence::create(eng::RotateBy::create(0.09f, 10.0f), eng::RotateBy::create(0.09f, -10.0f), nullptr), 2);
}

// Cards appear one after another: level 1 starts after 0.2 seconds and level 4 after 0.8, fully
// grown at 1.3. The final scale must stay 1, because onTouchesBegan ignores a card at any other
// scale.
eng::FiniteTimeAction* growIn(int level) {
    return eng::Sequence::create(eng::DelayTime::create(static_cast<float>(level) * 0.2f),
                                 eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.0f)), nullptr);
}

}  // namespace

eng::Scene* Hidden_Object_Levelscreen::createScene() {
    return Screen_Template::createScene<Hidden_Object_Levelscreen>();
}

Hidden_Object_Levelscreen::Hidden_Object_Levelscreen() : Screen_Template({}) {}

eng::Sprite* Hidden_Object_Levelscreen::getLevelPicture(int level) const {
    return isHiddenObjectLevel(level) ? Level_Pictures[static_cast<size_t>(level)] : nullptr;
}

eng::SkeletonAnimation* Hidden_Object_Levelscreen::getLevelLock(int level) const {
    return isHiddenObjectLevel(level) ? Level_Locks[static_cast<size_t>(level)] : nullptr;
}

void Hidden_Object_Levelscreen::buildContent() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // Stretches the background and menu button by the ratio of window to design size, separately
    // in x and y.
    const float scaleX = window.width / eng::Director::kDesignSize.width;
    const float scaleY = window.height / eng::Director::kDesignSize.height;

    Background = eng::Sprite::create("HOL_Bg.png");
    Background->setPosition(512, 384);
    Background->setScale(scaleX, scaleY);
    addChild(Background, 0);
    Menu_Button = eng::Sprite::create("Setting_Menu.png");
    Menu_Button->setPosition(60, 721);
    Menu_Button->setScale(scaleX, scaleY);
    addChild(Menu_Button, 0);

    for (int i = 1; i <= kHiddenObjectLevels; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "HOL_Level_%d.png", i);
        eng::Sprite* picture = eng::Sprite::create(file);
        picture->setScale(0.0f);
        picture->setColor(eng::Color3B::GRAY);
        addChild(picture, 0);
        picture->runAction(growIn(i));

        eng::SkeletonAnimation* lock =
            eng::SkeletonAnimation::create("Level_Lock_Screen.json", "Level_Lock_Screen.atlas");
        lock->setAnimation(0, "Animation_1", true);
        lock->setScale(0.0f);
        addChild(lock, 2);
        lock->runAction(growIn(i));

        // A key that was never stored reads as false, so the level stays locked. White and grey
        // must remain the exact colours used here, since the tap handling compares them channel by
        // channel.
        if (eng::Settings::getInstance().getBool(hiddenObjectMaintainKey(i), false)) {
            picture->setColor(eng::Color3B::WHITE);
            lock->setVisible(false);
        }
        Level_Pictures[static_cast<size_t>(i)] = picture;
        Level_Locks[static_cast<size_t>(i)] = lock;
    }
    for (int i = 1; i <= kHiddenObjectLevels; ++i) {
        Level_Pictures[static_cast<size_t>(i)]->setPosition(kPicturePoints[static_cast<size_t>(i)]);
        Level_Locks[static_cast<size_t>(i)]->setPosition(kLockPoints[static_cast<size_t>(i)]);
    }
}

bool Hidden_Object_Levelscreen::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    for (int i = 1; i <= kHiddenObjectLevels; ++i) {
        const eng::Sprite* picture = Level_Pictures[static_cast<size_t>(i)];
        // The action check also makes a card deaf while it is being pressed or shaken, so a second
        // tap cannot stack another animation on it.
        if (!picture->getBoundingBox().containsPoint(Touch_Point) || picture->getNumberOfRunningActions() != 0 ||
            picture->getScaleX() != 1.0f) {
            continue;
        }
        if (sameColour(picture->getColor(), eng::Color3B::WHITE)) {
            openLevel(i);
            break;
        }
        if (sameColour(picture->getColor(), eng::Color3B::GRAY)) {
            refuseLevel(i);
            break;
        }
    }
    // The breaks above leave only the loop, so this test runs after a card was hit as well.
    if (Menu_Button->getBoundingBox().containsPoint(Touch_Point) && Menu_Button->getNumberOfRunningActions() == 0) {
        // Input goes off before the press starts, so no other tap can begin a second scene change
        // while the button moves.
        Touch_Disable();
        eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
        Menu_Button->runAction(press([this] { goToLevelMap(); }));
    }
    return true;
}

void Hidden_Object_Levelscreen::openLevel(int level) {
    // The level is taken: no second tap may choose another one, nor the back key the map, before the fade (which
    // switches input on again in the arriving scene).
    Touch_Disable();
    eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
    // Must be set before the callback below runs, because that is where the game scene is created.
    Hidden_Object_Level = level;
    Level_Pictures[static_cast<size_t>(level)]->runAction(press([] {
        eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, Hidden_Object::createScene()));
    }));
}

// Touch stays enabled, unlike in openLevel, because the player remains on this screen. Picture and
// badge are separate nodes, so each needs its own shake action.
void Hidden_Object_Levelscreen::refuseLevel(int level) {
    eng::AudioEngine::getInstance().playEffect("sfx_wrong.mp3");
    Level_Pictures[static_cast<size_t>(level)]->runAction(shake());
    Level_Locks[static_cast<size_t>(level)]->runAction(shake());
    eng::MessageBox::show("Please Play Previous Level", "Information");
}

void Hidden_Object_Levelscreen::goToLevelMap() {
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, mapScene()));
}

void Hidden_Object_Levelscreen::onKeyReleased(eng::KeyCode key, eng::InputEvent*) {
    if (key == eng::KeyCode::Back) {
        goToLevelMap();
    }
}
