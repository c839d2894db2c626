#include "game/care/CakeMaking_View.h"

#include "engine/core/Log.h"

eng::Scene* CakeMaking_View::createScene() {
    return Screen_Template::createScene<CakeMaking_View>();
}

CakeMaking_View::CakeMaking_View() : Screen_Template({}) {}

void CakeMaking_View::buildContent() {
    eng::log("CakeMaking_View is not built yet");
}
