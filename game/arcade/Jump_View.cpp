#include "game/arcade/Jump_View.h"

#include "engine/core/Log.h"

eng::Scene* Jump_View::createScene() {
    return Screen_Template::createScene<Jump_View>();
}

Jump_View::Jump_View() : Screen_Template({}) {}

void Jump_View::buildContent() {
    eng::log("Jump_View is not built yet");
}
