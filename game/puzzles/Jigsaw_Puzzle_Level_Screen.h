#pragma once

#include "game/app/Screen_Template.h"

// The jigsaw picture screen. Until it is built, its scene is an empty screen that says so in the log.
class Jigsaw_Puzzle_Level_Screen final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Jigsaw_Puzzle_Level_Screen();

private:
    void buildContent() override;
};
