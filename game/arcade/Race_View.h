#pragma once

#include "game/arcade/RunnerGame.h"

// The race, house 13 of the level map and mini-game 6: the runner on the race's table. Every passed obstacle
// also fills the progress bar by 1 %.
class Race_View final : public RunnerGame {
public:
    static eng::Scene* createScene();

    Race_View();
};
