#pragma once

#include "game/arcade/RunnerGame.h"

// The jump, house 10 of the level map and mini-game 7: the runner on the jump's table (its own obstacles and coin
// row; the progress bar fills with the running time only).
class Jump_View final : public RunnerGame {
public:
    static eng::Scene* createScene();

    Jump_View();
};
