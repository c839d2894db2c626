#pragma once

#include "game/app/Screen_Template.h"

// The spot-the-difference level screen. Until it is built, its scene is an empty screen that says so in the log.
class STD_LevelScreen final : public Screen_Template {
public:
    static eng::Scene* createScene();

    STD_LevelScreen();

private:
    void buildContent() override;
};
