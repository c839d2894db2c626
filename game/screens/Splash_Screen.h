#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "game/app/Screen_Template.h"

namespace eng {
class Sprite;
}

// The first scene: the logo fades in over the background for 2 s, stays 2 s, fades out for 2 s, and at 6.2 s the home
// screen replaces the splash at once. Taps and the back key change nothing. From its first frame on it decodes the home
// screen's pictures and holds them until home has taken them, so the hand-over need not wait for them.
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
    const std::vector<eng::RefPtr<eng::Texture2D>>& getHomePictures() const { return m_homePictures; }

private:
    void buildContent() override;

    eng::Sprite* m_background = nullptr;
    eng::Sprite* m_logo = nullptr;
    std::vector<eng::RefPtr<eng::Texture2D>> m_homePictures;
};
