#pragma once

#include "game/app/Screen_Template.h"

// Make-up. Until it is built, its scene is an empty screen that says so in the log.
class Makeup_View final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Makeup_View();

private:
    void buildContent() override;
};
