#pragma once

#include <map>

#include "engine/core/Node.h"
#include "game/app/Globals.h"
#include "game/bubble/BubbleGame.h"
#include "tests/game/bubble/BubbleGameAccess.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/game/support/LaunchLayout.h"
#include "tests/support/Harness.h"

namespace bubble_test {

// The window globals of a tall phone held sideways, which the bubble games lay their field out by, over a fresh
// game's progress.
inline void useTallPhone(int whichLevel, bool miniGame) {
    game_test::useLaunchLayout();
    which_level = whichLevel;
    Yes_Open_MiniGame = miniGame;
    game_test::writeFirstRunDefaults();
}

// The game's board and ball sprites become exactly these balls (cell -> value).
inline void replaceBoard(BubbleGame& game, const std::map<int, int>& balls) {
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) fieldOf(game).removeBallSprite(cell);
    fieldOf(game).board.clear();
    for (const auto& [cell, value] : balls) fieldOf(game).addBallSprite(cell, value);
}

// Touches at a point of the game's turned layer.
inline void pressLayer(eng::test::Harness& h, const eng::Node& layer, eng::Vec2 layerPoint) {
    const eng::Vec2 p = layer.convertToWorldSpace(layerPoint);
    h.press(p.x, p.y);
}
inline void releaseLayer(eng::test::Harness& h, const eng::Node& layer, eng::Vec2 layerPoint) {
    const eng::Vec2 p = layer.convertToWorldSpace(layerPoint);
    h.release(p.x, p.y);
}

// A shot of `value` aimed straight up from the cannon: it leaves at x = currentBallPos.x.
inline void fireUp(eng::test::Harness& h, BubbleGame& game, int value) {
    shooterOf(game).currentValue = value;
    const eng::Vec2 aim{fieldOf(game).currentBallPos.x, fieldOf(game).shooterLineY + 200.0f};
    pressLayer(h, game, aim);
    releaseLayer(h, game, aim);
}

}  // namespace bubble_test
