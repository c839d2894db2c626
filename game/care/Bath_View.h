#pragma once

#include "game/app/Screen_Template.h"

// The bath. Until it is built, its scene is an empty screen that says so in the log.
class Bath_View final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Bath_View();

private:
    void buildContent() override;
};
