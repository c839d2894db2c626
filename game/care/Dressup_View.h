#pragma once

#include "game/app/Screen_Template.h"

// Dress-up. Until it is built, its scene is an empty screen that says so in the log.
class Dressup_View final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Dressup_View();

private:
    void buildContent() override;
};
