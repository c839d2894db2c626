#include "game/arcade/Race_View.h"

#include "engine/core/Log.h"

eng::Scene* Race_View::createScene() {
    return Screen_Template::createScene<Race_View>();
}

Race_View::Race_View() : Screen_Template({}) {}

void Race_View::buildContent() {
    eng::log("Race_View is not built yet");
}
