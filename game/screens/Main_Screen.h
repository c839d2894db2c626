#pragma once

#include "game/app/Screen_Template.h"

// The home screen. Until it is built, its scene is an empty screen that says so in the log.
class Main_Screen final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Main_Screen();

private:
    void buildContent() override;
};
