#pragma once

#include <array>

#include "game/app/Screen_Template.h"

namespace eng {
class Layer;
class Menu;
class MenuItem;
class MenuItemImage;
class ParticleSystemQuad;
class Sprite;
}  // namespace eng

// The seven-day login reward. Each home-screen build makes one; while it is built it compares today's date with the
// date of the last popup it showed ("PreviousDay", "PreviousMonth", "PreviousYear") and, when a new day has come,
// slides in the popup with seven day buttons. The child taps today's button, its coins go into "Total_Coin" and the
// popup slides out. The next calendar day moves the streak ("RewardDayNumber") on, a missed day starts it again.
//
// The home screen adds it below its other popups and closes the popup from its own back key, so this layer has no
// touch listener and no back key of its own. Positions are design points.
class DailyChallenge final : public Screen_Template {
public:
    static constexpr int kDays = 7;

    DailyChallenge();
    ~DailyChallenge() override;

    // The daily check; runs once, while the layer is built.
    void UpdateDailyChallengePreferences();
    // Builds the popup offering `day` (1..7) and slides it in.
    void DisplayPopup(int day);
    // Days before `day` collected, `day` offered, later days locked.
    void SetButtons(int day);
    // A day button: pays its coins once, then closes the popup.
    void BtnAction(eng::MenuItem* sender);
    void DiableAllButtons();
    // Slides the popup out and clears isDaily_Popup; with no popup shown only clears the flag.
    void ExitPopup();
    // The touch blocker's handler: it only keeps taps from the screen below.
    void BGAction();

    // 0 when no popup was shown.
    int getRewardDay() const { return m_rewardDay; }
    // Whether the touch blocker's dimming picture is drawn (it takes touches either way), so that a popup above
    // with a dimmer of its own leaves the screen dimmed once, not twice.
    void setDimmerShown(bool shown);

private:
    struct DayButton {
        eng::Menu* menu = nullptr;
        eng::MenuItemImage* item = nullptr;
        eng::Sprite* clam = nullptr;
        eng::Sprite* cover = nullptr;
        eng::Sprite* tick = nullptr;
    };

    void buildContent() override;
    void buildDayButton(int day);
    DayButton& button(int day) { return m_buttons[static_cast<size_t>(day - 1)]; }

    int m_rewardDay = 0;
    eng::Layer* m_popupLayer = nullptr;
    eng::Vec2 m_restPosition;
    eng::Menu* m_touchBlocker = nullptr;
    eng::MenuItemImage* m_blockerItem = nullptr;
    std::array<DayButton, kDays> m_buttons{};
    eng::ParticleSystemQuad* m_particles = nullptr;
};
