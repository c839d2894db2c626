#pragma once

#include "game/arcade/Runner_Game.h"

// The jump, house 10 of the level map and mini-game 7: the runner on the jump's table (its own obstacles and coin
// row; the progress bar fills with the running time only).
class Jump_View final : public Runner_Game {
public:
    static eng::Scene* createScene();

    Jump_View();
};
