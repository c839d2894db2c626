#pragma once

#include "game/app/Screen_Template.h"

namespace eng {
class Sprite;
}

// The first scene: the logo fades in over the background for 2 s, stays 2 s, fades out for 2 s, and at 6.2 s the home
// screen replaces the splash at once. Taps and the back key change nothing.
class Splash_Screen final : public Screen_Template {
public:
    static constexpr float kFadeSeconds = 2.0f;
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kHandOverSeconds = 6.2f;

    static eng::Scene* createScene();
    // The home screen, without a transition.
    static void Replace_Scene();

    Splash_Screen();

    eng::Sprite* getBackground() const { return m_background; }
    eng::Sprite* getLogo() const { return m_logo; }

private:
    void buildContent() override;

    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_logo = nullptr;
};
