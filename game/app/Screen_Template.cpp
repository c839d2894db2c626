/*
 * Builds a screen in a fixed order and gives it shared input, sound and scaling. init calls the
 * derived screen's buildContent and then applies the options as a tail of scaling, timers and
 * listeners. Touches pass through storeTouch before they reach the virtual handlers, so
 * Touch_Point is current when a handler reads it. The back key has its own listener, which exists
 * only between KeyBackOn and KeyBackOff.
 */
#include "game/app/Screen_Template.h"
#include "game/app/GameSound.h"

#include <array>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"

namespace {

constexpr std::array<const char*, 7> kPraiseVoices = {
    "amzing.mp3", "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3", "perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3",
};
constexpr std::array<const char*, 4> kEncouragementVoices = {
    "No.mp3",
    "ohono.mp3",
    "wrong_ans123.mp3",
    "girl-oops-try-again.mp3",
};

// The wide-screen squeeze: 80 % of the design size.
constexpr float kSqueeze = 0.8f;

template <size_t N>
void playRandomVoice(const std::array<const char*, N>& voices) {
    // The draw runs from 1 to N and the index from 0: with seven voices, a draw of 7 plays entry
    // 6.
    const int draw = eng::random(1, static_cast<int>(N));
    eng::AudioEngine::getInstance().playEffect(voices[static_cast<size_t>(draw - 1)], false, 1.0f, 0.0f, 1.0f);
}

eng::EventDispatcher& dispatcher() {
    return *eng::Director::getInstance()->getEventDispatcher();
}

}  // namespace

Screen_Template::Screen_Template(const Options& options) : m_options(options) {}

Screen_Template::~Screen_Template() {
    // The clearing functions compare addresses and do not touch the node itself.
    for (const auto& clear : m_clearSceneGlobals) {
        clear();
    }
}

bool Screen_Template::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    // Called from init and not from the constructor, where a virtual call would not reach the
    // derived screen. The tail follows, so a scale or anchor that buildContent sets on the layer
    // can be overwritten below.
    buildContent();

    if (isIphon5) {
        if (m_options.squeeze == Squeeze::X) {
            setScaleX(kSqueeze);
        } else if (m_options.squeeze == Squeeze::YAboutCentre) {
            setScaleY(kSqueeze);
        }
    }
    if (m_options.keyBackAfterTwoSeconds) {
        // The timer's key is the one KeyBackOff unschedules, so turning the key off within the two
        // seconds also cancels the pending start.
        scheduleOnce([this](float) { KeyBackOn(); }, kKeyBackDelay, "KeyBackOn");
    }
    if (m_options.topCentreAnchor) {
        // Scaling works about the anchor: a layer 1024 points wide at x scale 0.8 covers 819.2 and
        // leaves 102.4 free on each side.
        setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    }
    if (m_options.viewScale != ViewScale::None) {
        schedule([this](float) { viewScale(); }, "viewScale");
    }
    if (m_options.touchListener) {
        addTouchListener();
    }
    return true;
}

void Screen_Template::addTouchListener() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // Touches are not swallowed, so a touch this layer claims still goes on to the listeners
    // behind it.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::InputEvent* event) {
        storeTouch(touch);
        return onTouchesBegan(touch, event);
    };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::InputEvent* event) {
        storeTouch(touch);
        onTouchesMoved(touch, event);
    };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::InputEvent* event) {
        storeTouch(touch);
        onTouchesEnded(touch, event);
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void Screen_Template::storeTouch(const eng::Touch* touch) {
    Touch_Point = convertToNodeSpace(touch->getLocation());
}

bool Screen_Template::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    return true;
}

void Screen_Template::onTouchesMoved(eng::Touch*, eng::InputEvent*) {}

void Screen_Template::onTouchesEnded(eng::Touch*, eng::InputEvent*) {}

void Screen_Template::onKeyReleased(eng::KeyCode, eng::InputEvent*) {}

void Screen_Template::KeyBackOn() {
    // A second call, such as the delayed one after a screen has turned the key on itself, must not
    // add another listener, or one key press would be reported twice.
    if (m_keyListener != nullptr) {
        return;
    }
    m_keyListener = eng::EventListenerKeyboard::create();
    m_keyListener->onKeyReleased = [this](eng::KeyCode key, eng::InputEvent* event) {
        if (key == eng::KeyCode::Back) {
            onKeyReleased(key, event);
        }
    };
    dispatcher().addEventListenerWithSceneGraphPriority(m_keyListener, this);
}

void Screen_Template::KeyBackOff() {
    // This comes before the null check because the start may still be pending while no listener
    // exists.
    unschedule("KeyBackOn");
    if (m_keyListener == nullptr) {
        return;
    }
    dispatcher().removeEventListener(m_keyListener);
    // Null is what isKeyBackOn reads as off, and it lets KeyBackOn register a new listener later.
    m_keyListener = nullptr;
}

void Screen_Template::Touch_Enable() {
    dispatcher().setEnabled(true);
}

void Screen_Template::Touch_Disable() {
    // The switch belongs to the director's dispatcher, so it keeps its setting when this layer
    // goes.
    dispatcher().setEnabled(false);
}

void Screen_Template::appriciation() {
    playRandomVoice(kPraiseVoices);
}

void Screen_Template::wrong_appriciation() {
    playRandomVoice(kEncouragementVoices);
}

void Screen_Template::Tap_Sound() {
    eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
}

void Screen_Template::viewScale() {
    // Set again on each frame, so with ScaleMyView this value replaces a y squeeze made in init.
    if (m_options.viewScale == ViewScale::ScaleMyView) {
        setScaleY(BridgeClass::scaleMyView());
    }
}
