#pragma once

#include <array>

#include "game/app/Screen_Template.h"

namespace eng {
class Sprite;
}  // namespace eng

// The bubble shooter's level chooser, behind the level map's house 14: ten level bubbles along a path over a lagoon,
// each with the stars its level won (`Bubble_Shooter_Star_%d`). Level k starts when level k - 1 has at least one star
// (level 0's stored star opens level 1): the tap stores `current_level` and opens the level game through a 0.5 s
// fade. The bubbles up to the stored `current_level` wear the open look. The menu button returns to the level map;
// the back key does nothing here.
class Bubble_shooter_LS final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Bubble_shooter_LS();

    static constexpr int kLevels = 10;
    static constexpr int kMaxStars = 3;

    // Seconds.
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kPressSeconds = 0.1f;
    // Star l waits l times the step, then grows in.
    static constexpr float kStarStepSeconds = 0.1f;
    static constexpr float kStarGrowSeconds = 0.2f;

    // Level 0's button only holds its stars, out of sight; 1..10 are the ones shown. Its stars are children
    // tagged 1..3.
    eng::Sprite* getLevelButton(int level) const { return m_buttons[static_cast<size_t>(level)]; }
    eng::Sprite* getMenuButton() const { return m_menuButton; }
    // Whether level 1..10 can be started: star 1 of the level before is shown.
    bool isPlayable(int level) const;

protected:
    void onTouchesEnded(eng::Touch* touch, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void addBobbingBubble(int picture, eng::Vec2 point);
    void addLevelButton(int level);
    void press(eng::Sprite* button, eng::Scene* (*next)());

    std::array<eng::Sprite*, kLevels + 1> m_buttons{};
    eng::Sprite* m_menuButton = nullptr;
};
