#pragma once

#include <array>

#include "game/app/Screen_Template.h"
#include "game/puzzles/SpotDifferenceRules.h"

namespace eng {
class Sprite;
}  // namespace eng

// The level chooser of spot the difference, behind the level map's house 11: ten level cards in two rows of five,
// open (white, with its number) or locked (grey, with a padlock), the stars won on each finished level and the
// child's coins. An open card starts that level through a 1 s angular flip; a locked one says to play the level
// before. The menu button (flip) and the back key (fade, after 2 s) return to the level map. Nothing is stored here.
class STD_LevelScreen final : public Screen_Template {
public:
    static eng::Scene* createScene();

    STD_LevelScreen();

    // Seconds.
    static constexpr float kFlipSeconds = 1.0f;
    static constexpr float kBackFadeSeconds = 1.0f;
    static constexpr float kPressSeconds = 0.09f;

    // The cards' state read back from their tint.
    static bool isOpenCard(const eng::Sprite* card);
    eng::Sprite* getLevelButton(int level) const { return m_buttons[static_cast<size_t>(level - 1)]; }
    eng::Sprite* getMenuButton() const { return m_menuButton; }

protected:
    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onKeyReleased(eng::KeyCode key, eng::InputEvent* event) override;

private:
    void buildContent() override;
    void addLevelButton(int level);
    void press(eng::Sprite* button, eng::Scene* (*next)());

    std::array<eng::Sprite*, kSpotLevelCount> m_buttons{};
    eng::Sprite* m_menuButton = nullptr;
};
