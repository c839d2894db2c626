#pragma once

#include "game/app/Screen_Template.h"

// The jigsaw game. Until it is built, its scene is an empty screen that says so in the log.
class Jigsaw_Puzzle final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Jigsaw_Puzzle();

private:
    void buildContent() override;
};
