#pragma once

#include "game/app/Screen_Template.h"

// The flying game. Until it is built, its scene is an empty screen that says so in the log.
class Flappy_Pony final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Flappy_Pony();

private:
    void buildContent() override;
};
