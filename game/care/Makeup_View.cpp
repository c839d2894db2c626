#include "game/care/Makeup_View.h"

#include "engine/core/Log.h"

eng::Scene* Makeup_View::createScene() {
    return Screen_Template::createScene<Makeup_View>();
}

Makeup_View::Makeup_View() : Screen_Template({}) {}

void Makeup_View::buildContent() {
    eng::log("Makeup_View is not built yet");
}
