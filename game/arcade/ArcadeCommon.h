#pragma once

#include <string>

#include "engine/core/Types.h"

namespace eng {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace eng

class setting_panel;

// What the runners and the flying game build and do alike: their popup panel, the level bar, and the coins and
// heart the pony picks up. Positions are design points of the scene layer; times are seconds.

// The scene's panel with the settings fan as a row top right, added to the layer at z 100, its countdown hidden;
// in mini-game mode, once the game's mini-game is unlocked (the stored bool `unlockKey`), its lives and coins slide
// in with a countdown of 0 s that never runs out.
setting_panel* addArcadePanel(eng::Node* layer, const std::string& unlockKey);

// The level bar: its back at (200, 710), z 5, hidden in mini-game mode, and on it the empty bar growing from the
// left. The pony icon that rides the bar is each scene's own.
struct ArcadeProgress {
    eng::Sprite* back = nullptr;
    eng::ProgressTimer* bar = nullptr;
};
ArcadeProgress addArcadeProgress(eng::Node* layer);
inline const eng::Vec2 kArcadeProgressIconPosition{151.0f, 30.0f};  // on the back, at 0 %
inline constexpr float kArcadeIconPerPercent = 3.63f;               // the bar's width over 100

// A coin ("COIN") and the heart ("HEART", transparent until it is put up), not yet placed.
eng::Sprite* createArcadeCoin();
eng::Sprite* createArcadeHeart();
// Only a shown coin or heart at full opacity is picked up.
bool canPickUp(const eng::Node& item);
// The item's box in the layer's space: its position taken through its parent, give or take half its unscaled size.
eng::Rect itemBoxInLayer(const eng::Node& layer, const eng::Node& item);
// Hides a picked-up item and pays it: a coin 10 coins, the heart a life. True for a coin.
bool collectItem(setting_panel& panel, eng::Node& item);
