#pragma once

#include "game/app/Screen_Template.h"

// The mini-game menu. Until it is built, its scene is an empty screen that says so in the log.
class minigame_levelscreen final : public Screen_Template {
public:
    static eng::Scene* createScene();

    minigame_levelscreen();

private:
    void buildContent() override;
};
