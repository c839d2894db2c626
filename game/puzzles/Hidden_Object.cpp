#include "game/puzzles/Hidden_Object.h"

#include "engine/core/Log.h"

eng::Scene* Hidden_Object::createScene() {
    return Screen_Template::createScene<Hidden_Object>();
}

Hidden_Object::Hidden_Object() : Screen_Template({}) {}

void Hidden_Object::buildContent() {
    eng::log("Hidden_Object is not built yet");
}
