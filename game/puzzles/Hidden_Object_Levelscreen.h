#pragma once

#include <array>

#include "game/app/Screen_Template.h"

namespace eng {
class SkeletonAnimation;
class Sprite;
}  // namespace eng

// The hidden-object level screen: four picture cards, open ones (white) start the game in story play at their
// level, locked ones (grey, with an animated lock badge) shake and say so. The menu button and the back key go back
// to the level map. Positions are design points in the layer; times in seconds.
class Hidden_Object_Levelscreen final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Hidden_Object_Levelscreen();

    // Level i = 1..4, null outside.
    eng::Sprite* getLevelPicture(int level) const;
    eng::SkeletonAnimation* getLevelLock(int level) const;
    eng::Sprite* getMenuButton() const { return Menu_Button; }

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void openLevel(int level);
    void refuseLevel(int level);
    void goToLevelMap();

    eng::Sprite* Background = nullptr;
    eng::Sprite* Menu_Button = nullptr;
    std::array<eng::Sprite*, 5> Level_Pictures{};
    std::array<eng::SkeletonAnimation*, 5> Level_Locks{};
};
