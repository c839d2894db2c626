#pragma once

#include "game/bubble/BubbleGame.h"

// One level of the bubble shooter, house 14's game: the level stored in "current_level", its cats, and on a win the
// level's progress, stars and the next level stored before the level-complete popup.
class GameScene final : public BubbleGame {
public:
    static eng::Scene* scene();

    GameScene();
};
