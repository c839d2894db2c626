#pragma once

#include "game/app/Screen_Template.h"

// The bubble-shooter level screen. Until it is built, its scene is an empty screen that says so in the log.
class Bubble_shooter_LS final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Bubble_shooter_LS();

private:
    void buildContent() override;
};
