#include "game/care/Stable_Clean_View.h"

#include "engine/core/Log.h"

eng::Scene* Stable_Clean_View::createScene() {
    return Screen_Template::createScene<Stable_Clean_View>();
}

Stable_Clean_View::Stable_Clean_View() : Screen_Template({}) {}

void Stable_Clean_View::buildContent() {
    eng::log("Stable_Clean_View is not built yet");
}
