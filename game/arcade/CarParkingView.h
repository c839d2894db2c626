#pragma once

#include "game/app/Screen_Template.h"

// The sliding block puzzle. Until it is built, its scene is an empty screen that says so in the log.
class CarParkingView final : public Screen_Template {
public:
    static eng::Scene* createScene();

    CarParkingView();

private:
    void buildContent() override;
};
