#include "game/screens/minigame_levelscreen.h"

#include "engine/core/Log.h"

eng::Scene* minigame_levelscreen::createScene() {
    return Screen_Template::createScene<minigame_levelscreen>();
}

minigame_levelscreen::minigame_levelscreen() : Screen_Template({}) {}

void minigame_levelscreen::buildContent() {
    eng::log("minigame_levelscreen is not built yet");
}
