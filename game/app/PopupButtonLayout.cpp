/*
 * Gives the place of each button a level popup offers, by popup mode and, for the complete popup
 * alone, by level kind.
 */
#include "game/app/PopupButtonLayout.h"

namespace {

constexpr int kBubbleShooterKind = 14;
constexpr PanelPoint kClose{284, 226};

// Starts with all places empty and sets close first, so the lists below name only the other
// buttons; a button left out stays empty, which means not offered.
PopupButtonPlaces with(std::initializer_list<std::pair<PopupButton, PanelPoint>> offered) {
    PopupButtonPlaces places;
    places[indexOf(PopupButton::Close)] = kClose;
    for (const auto& [button, point] : offered) {
        places[indexOf(button)] = point;
    }
    return places;
}

}  // namespace

PopupButtonPlaces popupButtonPlaces(int popupMode, int levelKind) {
    switch (popupMode) {
        case kPausePopup:
            return with(
                {{PopupButton::Menu, {130, -150}}, {PopupButton::Play, {-5, -150}}, {PopupButton::Home, {-140, -150}}});
        case kLevelCompletePopup:
            if (levelKind == kBubbleShooterKind) {
                // With the menu at the screen centre (512, 384), this button shows at (552, 234).
                return with({{PopupButton::Menu, {40, -150}}});
            }
            return with({{PopupButton::Next, {130, -150}},
                         {PopupButton::Menu, {-5, -150}},
                         {PopupButton::Replay, {-140, -150}}});
        case kLevelFailedPopup:
            return with({{PopupButton::Replay, {100, -150}}, {PopupButton::Home, {-100, -150}}});
        default:
            // This result bypasses with(), so even close is empty.
            return {};
    }
}
