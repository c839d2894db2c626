#include "game/care/Dressup_View.h"

#include "engine/core/Log.h"

eng::Scene* Dressup_View::createScene() {
    return Screen_Template::createScene<Dressup_View>();
}

Dressup_View::Dressup_View() : Screen_Template({}) {}

void Dressup_View::buildContent() {
    eng::log("Dressup_View is not built yet");
}
