#include "game/bubble/Bubble_shooter_LS.h"

#include "engine/core/Log.h"

eng::Scene* Bubble_shooter_LS::createScene() {
    return Screen_Template::createScene<Bubble_shooter_LS>();
}

Bubble_shooter_LS::Bubble_shooter_LS() : Screen_Template({}) {}

void Bubble_shooter_LS::buildContent() {
    eng::log("Bubble_shooter_LS is not built yet");
}
