#include "platform/desktop/RewardedVideo.h"

#include <cmath>
#include <limits>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeEpsilon.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/InputEvent.h"
#include "platform/desktop/VideoStandIn.h"

namespace desktop {

namespace {

// In front of everything the game draws, and asked before every listener the game adds.
constexpr int kFrontZ = std::numeric_limits<int>::max();
constexpr int kFirstPriority = std::numeric_limits<int>::min();

// Rounds up, so the countdown shows 3 from the start and 1 during the last second. The epsilon
// keeps a rounding error just above 2.0 from showing as 3.
int wholeSecondsLeft(double left) {
    return static_cast<int>(std::ceil(left - eng::kTimeEpsilon));
}

}  // namespace

RewardedVideo::RewardedVideo(std::function<void()> onWatched) : m_onWatched(std::move(onWatched)) {}

RewardedVideo::~RewardedVideo() {
    takeDown();
}

bool RewardedVideo::play() {
    if (isPlaying()) {
        return false;
    }
    // Created before anything else changes, so a failure here leaves no listener behind and play()
    // can be tried again.
    m_standIn = VideoStandIn::create(wholeSecondsLeft(kSeconds));
    if (!m_standIn) {
        return false;
    }
    eng::Director* director = eng::Director::getInstance();
    m_startedAt = director->getTime();

    m_touchShield = eng::EventListenerTouchOneByOne::create();
    m_touchShield->setSwallowTouches(true);
    // Returning true claims the touch, and together with swallowing this keeps it from the
    // listeners asked later.
    m_touchShield->onTouchBegan = [](eng::Touch*, eng::InputEvent*) { return true; };
    m_keyShield = eng::EventListenerKeyboard::create();
    m_keyShield->onKeyReleased = [](eng::KeyCode, eng::InputEvent* event) { event->stopPropagation(); };
    eng::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(m_touchShield.get(), kFirstPriority);
    dispatcher->addEventListenerWithFixedPriority(m_keyShield.get(), kFirstPriority);

    keepInFront();
    postTick();
    return true;
}

void RewardedVideo::postTick() {
    // The queued work holds only a weak pointer, so a video destroyed in the meantime is skipped.
    // Without a shared_ptr owner that pointer would be empty and the countdown would never
    // advance.
    eng::Director::getInstance()->performInGameThread([weak = weak_from_this()] {
        if (auto video = weak.lock()) {
            video->tick();
        }
    });
}

void RewardedVideo::tick() {
    if (!isPlaying()) {
        return;
    }
    const double left = kSeconds - (eng::Director::getInstance()->getTime() - m_startedAt);
    if (left <= eng::kTimeEpsilon) {
        // The overlay goes before the callback runs, so the callback finds no video playing and
        // may start another.
        takeDown();
        m_onWatched();
        return;
    }
    m_standIn->setSecondsLeft(wholeSecondsLeft(left));
    keepInFront();
    postTick();
}

void RewardedVideo::keepInFront() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    if (m_standIn->getParent() != scene) {
        // Detaching without cleanup moves the same node to the new scene, and m_standIn keeps it
        // alive while it has no parent.
        m_standIn->removeFromParentAndCleanup(false);
        scene->addChild(m_standIn.get(), kFrontZ);
    } else if (scene->getChildren().back() != m_standIn.get()) {
        scene->reorderChild(m_standIn.get(), kFrontZ);
    }
}

// Does nothing when no video plays, so the destructor can call it after a finished video as well.
void RewardedVideo::takeDown() {
    if (!isPlaying()) {
        return;
    }
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListener(m_touchShield.get());
    dispatcher->removeEventListener(m_keyShield.get());
    m_touchShield.reset();
    m_keyShield.reset();
    m_standIn->removeFromParent();
    m_standIn.reset();
}

}  // namespace desktop
