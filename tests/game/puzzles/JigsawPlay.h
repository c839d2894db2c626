#pragma once

// What the jigsaw's play-throughs share: a fresh installation's store, the running scene's main layer, and the
// child's hand on the board, dragging a thumbnail from the side panel by touches at screen points.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/puzzles/JigsawBoard.h"
#include "game/puzzles/Jigsaw_Puzzle.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace jigsaw_play {

using eng::test::mainLayer;

inline int stored(const std::string& key) {
    return eng::Settings::getInstance().getInt(key, -1);
}

inline bool storedFlag(const std::string& key) {
    return eng::Settings::getInstance().getBool(key, false);
}

// The wide-screen layout every device gets, and the globals the level map leaves for a play.
inline void playGlobals(int levelKind, bool miniGame) {
    isIphon5 = true;
    i5Width = 130.0f;
    which_level = levelKind;
    Yes_Open_MiniGame = miniGame;
}

class Board {
public:
    Board(eng::test::Harness& harness, Jigsaw_Puzzle* puzzle) : h(harness), m_puzzle(puzzle) {}

    // The thumbnail shown in side-panel slot 1..4, or 0.
    int inSlot(int slot) const {
        for (int t = 1; t <= kJigsawPieceCount; ++t) {
            const eng::Sprite* thumbnail = m_puzzle->getThumbnail(t);
            if (thumbnail->isVisible() && thumbnail->getOpacity() == 255 && thumbnail->getTag() == slot) {
                return t;
            }
        }
        return 0;
    }
    // Where piece 1..16 belongs, in the scene layer.
    static eng::Vec2 place(int piece) {
        const JigsawPoint point = jigsawTargetPoint(piece);
        return {point.x, point.y};
    }
    // Picks thumbnail t up and lets go where its centre is at `drop` in the scene layer (the thumbnail rides 80
    // points above the finger).
    void drag(int thumbnail, const eng::Vec2& drop) {
        if (thumbnail < 1 || thumbnail > kJigsawPieceCount) {
            ADD_FAILURE() << "no thumbnail " << thumbnail << " to drag";
            return;
        }
        const eng::Vec2 from = eng::test::Harness::centreOnScreen(*m_puzzle->getThumbnail(thumbnail));
        h.press(from.x, from.y);
        const eng::Vec2 finger = m_puzzle->convertToWorldSpace(drop - eng::Vec2(0.0f, Jigsaw_Puzzle::kDragLift));
        h.move((from.x + finger.x) / 2.0f, (from.y + finger.y) / 2.0f);
        h.move(finger.x, finger.y);
        h.release(finger.x, finger.y);
    }
    // The child places the thumbnail of slot 1 on its piece's place; returns the piece.
    int placeNext() {
        const int t = inSlot(1);
        EXPECT_NE(t, 0) << "nothing in the side panel";
        if (t == 0) {
            return 0;
        }
        const int piece = m_puzzle->getPieceOrder(t);
        drag(t, place(piece) + eng::Vec2(12.0f, -9.0f));
        return piece;
    }
    // All the pieces left, one after another.
    void placeAll() {
        while (m_puzzle->getPlacedCount() < kJigsawPieceCount && inSlot(1) != 0) {
            placeNext();
        }
    }

private:
    eng::test::Harness& h;
    Jigsaw_Puzzle* m_puzzle;
};

}  // namespace jigsaw_play
