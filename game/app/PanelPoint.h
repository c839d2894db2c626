#pragma once

// A point of the popup panel's layout in design points, for the rules that need no engine.
struct PanelPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const PanelPoint&, const PanelPoint&) = default;
};

// Where the panel's idle pieces wait, far off screen (the game's Park_Position).
inline constexpr PanelPoint kParkedPoint{1e8f, 1e8f};
