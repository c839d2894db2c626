#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Types.h"
#include "engine/input/KeyCode.h"

namespace eng {
class InputEvent;
class EventListenerKeyboard;
class Touch;
}  // namespace eng

// The layer every screen of the game is built on. A screen derives from it in one line, passes the ways its build
// tail departs from the usual one as Options, and builds its own content in buildContent():
//
//     class Stable_Clean_View final : public Screen_Template {
//     public:
//         static eng::Scene* createScene() { return Screen_Template::createScene<Stable_Clean_View>(); }
//         Stable_Clean_View() : Screen_Template({}) {}
//     private:
//         void buildContent() override;
//     };
//
// init() runs the layer's own initialisation, then buildContent(), then the tail in this order: the wide-screen
// squeeze, KeyBackOn after 2 s, the top-centre anchor, the per-frame viewScale, the one-touch listener.
class Screen_Template : public eng::Layer {
public:
    // Step 3 of the tail, applied only while isIphon5 is set.
    enum class Squeeze {
        X,             // x scale 0.8: with the top-centre anchor, 80 % of the width about the vertical centre line
        YAboutCentre,  // y scale 0.8 about the layer's centre
        None,          // the host scene is squeezed already
    };
    // What the per-frame viewScale timer does.
    enum class ViewScale {
        Empty,        // scheduled, does nothing
        ScaleMyView,  // sets the y scale to BridgeClass::scaleMyView()
        None,         // not scheduled
    };
    struct Options {
        Squeeze squeeze = Squeeze::X;
        bool keyBackAfterTwoSeconds = true;
        bool topCentreAnchor = true;  // anchor (0.5, 1): scaling about the top centre
        ViewScale viewScale = ViewScale::Empty;
        bool touchListener = true;
    };

    // Seconds after the build before the back key is live.
    static constexpr float kKeyBackDelay = 2.0f;

    // A scene holding one newly built T; when T's build fails the scene comes back without it.
    template <class T>
    static eng::Scene* createScene() {
        eng::Scene* scene = eng::Scene::create();
        if (T* layer = eng::create<T>()) {
            scene->addChild(layer);
        }
        return scene;
    }

    ~Screen_Template() override;

    bool init() final;

    // Points one of the shared panel or hint globals (HO_setting, Hand_spot ...) at `value`, a node of this scene,
    // and clears it again when this layer goes, unless a newer scene has pointed it elsewhere by then.
    template <class T>
    void setSceneGlobal(T*& global, T* value) {
        global = value;
        m_clearSceneGlobals.push_back([&global, value] {
            if (global == value) {
                global = nullptr;
            }
        });
    }

    // Turns the back key on: from now on onKeyReleased hears key code 6.
    void KeyBackOn();
    // Turns it off again.
    void KeyBackOff();
    bool isKeyBackOn() const { return m_keyListener != nullptr; }

    // The global input switch: every touch and key listener of the game, not only this layer's.
    void Touch_Enable();
    void Touch_Disable();

    // A random praise voice of seven, and a random encouragement voice of four, played once.
    virtual void appriciation();
    virtual void wrong_appriciation();
    void Tap_Sound();

    // Run every frame unless the options say None.
    void viewScale();

    const Options& getOptions() const { return m_options; }

    // Where the last touch event of this layer was, in the layer's own space (after its squeeze and anchor).
    eng::Vec2 Touch_Point;

protected:
    explicit Screen_Template(const Options& options);

    // The screen's own content, built between the layer's initialisation and the tail.
    virtual void buildContent() = 0;

    // Called after Touch_Point holds the touch. Began returns whether the layer claims the touch (true, so that
    // moved and ended follow).
    virtual bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event);
    virtual void onTouchesMoved(eng::Touch* touch, eng::InputEvent* event);
    virtual void onTouchesEnded(eng::Touch* touch, eng::InputEvent* event);
    // Only the back key (code 6) reaches it, and only once KeyBackOn has run.
    virtual void onKeyReleased(eng::KeyCode key, eng::InputEvent* event);

private:
    void storeTouch(const eng::Touch* touch);
    void addTouchListener();

    Options m_options;
    eng::EventListenerKeyboard* m_keyListener = nullptr;
    std::vector<std::function<void()>> m_clearSceneGlobals;
};
