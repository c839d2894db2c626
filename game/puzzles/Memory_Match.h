#pragma once

#include "game/app/Screen_Template.h"

// The card-match game. Until it is built, its scene is an empty screen that says so in the log.
class Memory_Match final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Memory_Match();

private:
    void buildContent() override;
};
