#pragma once

namespace eng {
class Button;
class MenuItemSprite;
}  // namespace eng

// The popups' full-screen backdrop ("Transparent_Bg.png", flat black) marked as a dimmer in each of its states: the
// renderer then darkens what is below it instead of filling the screen with it again. Call it only where the
// backdrop covers the whole screen at rest.
void markAsScreenDimmer(eng::Button& backdrop);
void markAsScreenDimmer(eng::MenuItemSprite& backdrop);
