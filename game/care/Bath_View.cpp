#include "game/care/Bath_View.h"

#include "engine/core/Log.h"

eng::Scene* Bath_View::createScene() {
    return Screen_Template::createScene<Bath_View>();
}

Bath_View::Bath_View() : Screen_Template({}) {}

void Bath_View::buildContent() {
    eng::log("Bath_View is not built yet");
}
