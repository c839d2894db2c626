#include "game/puzzles/Hidden_Object_Levelscreen.h"

#include "engine/core/Log.h"

eng::Scene* Hidden_Object_Levelscreen::createScene() {
    return Screen_Template::createScene<Hidden_Object_Levelscreen>();
}

Hidden_Object_Levelscreen::Hidden_Object_Levelscreen() : Screen_Template({}) {}

void Hidden_Object_Levelscreen::buildContent() {
    eng::log("Hidden_Object_Levelscreen is not built yet");
}
