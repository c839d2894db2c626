#pragma once

#include "game/app/Screen_Template.h"

// The hidden-object game. Until it is built, its scene is an empty screen that says so in the log.
class Hidden_Object final : public Screen_Template {
public:
    static eng::Scene* createScene();

    Hidden_Object();

private:
    void buildContent() override;
};
