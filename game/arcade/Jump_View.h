#pragma once

#include "game/app/Screen_Template.h"

// The jump runner. Until it is built, its scene is an empty screen that says so in the log.
class Jump_View final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Jump_View();

private:
    void buildContent() override;
};
