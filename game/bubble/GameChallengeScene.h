#pragma once

#include "game/bubble/BubbleGame.h"

// The bubble challenge, mini-game 9: a board from one of the layouts of levels 71..100 and 100 shots; a board shot
// far enough down is pulled lower and refilled with 20 new rows. It ends well when the shots run out or the top row
// is cleared (the best score is stored), and badly when a ball passes the lose line. No cats, no boss, no level.
class GameChallengeScene final : public BubbleGame {
public:
    static eng::Scene* scene();

    GameChallengeScene();
};
