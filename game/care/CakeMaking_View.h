#pragma once

#include "game/app/Screen_Template.h"

// Cake serving. Until it is built, its scene is an empty screen that says so in the log.
class CakeMaking_View final : public Screen_Template {
public:
    static eng::Scene* createScene();

    CakeMaking_View();

private:
    void buildContent() override;
};
