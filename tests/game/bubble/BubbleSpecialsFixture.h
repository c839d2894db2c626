#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/bubble/GameScene.h"
#include "tests/game/bubble/BubbleTestScreen.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

// Every cell of `row` holds `value`.
inline void fillRow(std::map<int, int>& balls, int row, int value) {
    for (int column = 0; column < BubbleBoard::kColumns; ++column) balls[row * BubbleBoard::kColumns + column] = value;
}

// A bubble level on the harness, ready to play, for the special balls, items, cats and the boss: the board is
// replaced by a small one of the test's own, pulled down to the middle of the screen.
class BubbleLevelFixture : public ::testing::Test {
protected:
    void SetUp() override { bubble_test::useTallPhone(14, false); }

    static eng::Settings& store() { return eng::Settings::getInstance(); }
    static size_t at(int cell) { return static_cast<size_t>(cell); }

    // Level `level` after its ready drop.
    void start(int level = 1) {
        store().setInt("current_level", level);
        store().flush();
        h.run(GameScene::scene());
        game = eng::test::mainLayer<GameScene>(h.getScene());
        ASSERT_NE(game, nullptr);
        for (int second = 0; second < 20 && !playOf(*game).gameReady; ++second) h.advance(1.0f);
        ASSERT_TRUE(playOf(*game).gameReady);
    }

    // Replaces the board with these balls (cell -> value), without cats, and waits until the fast drop has pulled
    // it down; the score starts again from 0.
    void setBoard(const std::map<int, int>& balls) {
        for (auto& pair : catsOf(*game).state().catCells) pair = {-1, -1};
        bubble_test::replaceBoard(*game, balls);
        h.advance(3.5f);
        ASSERT_FALSE(playOf(*game).fastDropping);
        playOf(*game).score = 0;
    }

    int grid(int cell) const { return fieldOf(*game).board.ballGrid[at(cell)]; }
    int logic(int cell) const { return fieldOf(*game).board.ballLogic[at(cell)]; }

    // Touches at points of the turned layer.
    void press(eng::Vec2 layerPoint) { bubble_test::pressLayer(h, *game, layerPoint); }
    void move(eng::Vec2 layerPoint) {
        const eng::Vec2 p = game->convertToWorldSpace(layerPoint);
        h.move(p.x, p.y);
    }
    void release(eng::Vec2 layerPoint) { bubble_test::releaseLayer(h, *game, layerPoint); }
    void fireUp(int value) { bubble_test::fireUp(h, *game, value); }
    // A ball of `value` comes to rest in `cell` as a shot does, and the board answers.
    void land(int cell, int value) {
        shooterOf(*game).shotValue = value;
        fieldOf(*game).addBallSprite(cell, value);
        playOf(*game).boardSettled = false;
        game->removeSameColorBalls(cell);
    }

    eng::test::Harness h;
    GameScene* game = nullptr;
};
