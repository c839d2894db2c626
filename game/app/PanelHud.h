#pragma once

#include <array>

namespace eng {
class Label;
class Layer;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace eng

// The popup panel's mini-game heads-up display: four hearts for the lives in total_life, the coin counter and the
// countdown's clock, on a layer of their own that waits above the screen. The panel runs the countdown and the lives;
// this part only shows them. Times are seconds.
class PanelHud final {
public:
    static constexpr int kHearts = 4;

    // Builds the display on `panel`, its hearts filled up to total_life and the coins stored in "Total_Coin".
    explicit PanelHud(eng::Node& panel);

    // After `delay` the display slides in, or out and above the screen again, in 1 s.
    void slideIn(float delay);
    void slideOut(float delay);
    void showClock(float secondsLeft);
    void hideClock();
    // The hearts go off screen and the coins take their place.
    void hideHearts();
    // A heart by number 1..4 fills or empties in 0.5 s; any other number does nothing (total_life outlives the
    // panel and may carry one).
    void fillHeart(int heart);
    void emptyHeart(int heart);
    void showCoins(int total);

private:
    eng::Layer* m_layer = nullptr;
    eng::Sprite* m_heartPanel = nullptr;
    std::array<eng::ProgressTimer*, kHearts + 1> m_heartFills{};  // by number, index 0 unused
    eng::Sprite* m_coinPanel = nullptr;
    eng::Label* m_coinLabel = nullptr;
    eng::Sprite* m_timerPanel = nullptr;
    eng::Label* m_timerLabel = nullptr;
};
