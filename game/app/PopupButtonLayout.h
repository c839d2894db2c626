#pragma once

#include <array>
#include <optional>

#include "game/app/PanelPoint.h"

// The level popup's six buttons and where each popup mode offers them. Points are relative to the button menu,
// which stands at the screen centre (512, 384): a button at (130, -150) shows at (642, 234).

enum class PopupButton { Menu, Play, Replay, Close, Home, Next };
inline constexpr int kPopupButtonCount = 6;

// Popup_Mode: the argument of setting_panel::Set_btn_position.
inline constexpr int kPausePopup = 1;
inline constexpr int kLevelCompletePopup = 2;
inline constexpr int kLevelFailedPopup = 3;

// By PopupButton; empty: not offered. Every mode offers close; a mode outside 1..3 offers nothing (the close button
// then keeps whatever place it had). The complete popup of level kind 14 (the bubble shooter) offers menu and close
// only.
using PopupButtonPlaces = std::array<std::optional<PanelPoint>, kPopupButtonCount>;
PopupButtonPlaces popupButtonPlaces(int popupMode, int levelKind);

inline constexpr int indexOf(PopupButton button) {
    return static_cast<int>(button);
}
