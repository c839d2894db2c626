/*
 * Compares the board's two number grids with the ball sprites on screen and describes the first
 * cell where they differ, or returns an empty string when all agree. It first counts sprites per
 * cell by tag, then walks the cells in order. It only reads the game. Call it once pops have
 * ended, since a popping ball keeps its sprite after its ballLogic is 0.
 */
#pragma once

#include <array>
#include <sstream>
#include <string>

#include "engine/render/Sprite.h"
#include "game/bubble/BubbleGame.h"
#include "tests/game/bubble/BubbleGameAccess.h"
#include "tests/support/Harness.h"

namespace bubble_test {

// A ball sprite exactly in the cells whose ballLogic holds a ball, with ballGrid the same, showing that ball, on its
// cell; one sprite at most per cell.
inline std::string boardDisagreement(const BubbleGame& game) {
    // Counted over all children because a lookup by tag yields a single node and would hide a
    // second sprite in the same cell.
    std::array<int, BubbleBoard::kCells> sprites{};
    for (const eng::Node* child : game.getChildren()) {
        const int cell = child->getTag() - BubbleGame::kBallTagBase;
        // Children tagged outside the range of cells are not balls and are passed over.
        if (cell >= 0 && cell < BubbleBoard::kCells) ++sprites[static_cast<size_t>(cell)];
    }
    std::ostringstream out;
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        const size_t c = static_cast<size_t>(cell);
        const int logic = fieldOf(game).board.ballLogic[c];
        const int grid = fieldOf(game).board.ballGrid[c];
        const bool held = logic > 0;
        if (sprites[c] > 1 || (sprites[c] == 1) != held || (grid > 0) != held || (held && grid != logic)) {
            out << "cell " << cell << ": ballLogic " << logic << ", ballGrid " << grid << ", sprites " << sprites[c];
            return out.str();
        }
        // Past this point the cell has exactly one sprite and equal grid values.
        if (!held) continue;
        const auto* sprite = dynamic_cast<const eng::Sprite*>(game.getChildByTag(BubbleGame::kBallTagBase + cell));
        if (!eng::test::showsImage(sprite, "bubble_" + std::to_string(grid) + ".png")) {
            out << "cell " << cell << " holds " << grid << " but shows another image";
            return out.str();
        }
        const float off = (sprite->getPosition() - fieldOf(game).cellPosition(cell)).length();
        // A quarter of a ball is tolerated: with a ballSize of 80, 20 off passes and 21 is
        // reported.
        if (off > 0.25f * fieldOf(game).geometry.ballSize) {
            out << "cell " << cell << " is drawn " << off << " away from its place";
            return out.str();
        }
    }
    return "";
}

}  // namespace bubble_test
