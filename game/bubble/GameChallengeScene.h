#pragma once

#include "game/app/Screen_Template.h"

// The bubble challenge game. Until it is built, its scene is an empty screen that says so in the log.
class GameChallengeScene final : public Screen_Template {
public:
    static eng::Scene* scene();

    GameChallengeScene();

private:
    void buildContent() override;
};
