#pragma once

#include "game/app/Screen_Template.h"

// Stable cleaning. Until it is built, its scene is an empty screen that says so in the log.
class Stable_Clean_View final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Stable_Clean_View();

private:
    void buildContent() override;
};
