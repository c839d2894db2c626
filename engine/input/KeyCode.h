#pragma once

namespace eng {

// Keys the game listens for. The back key (Android's back button; Escape and Backspace on a desktop) has code 6.
enum class KeyCode : int {
    None = 0,
    Back = 6,
};

}  // namespace eng
