#pragma once

#include "game/app/Screen_Template.h"

// The race runner. Until it is built, its scene is an empty screen that says so in the log.
class Race_View final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Race_View();

private:
    void buildContent() override;
};
