#include "game/arcade/Flappy_Pony.h"

#include "engine/core/Log.h"

eng::Scene* Flappy_Pony::createScene() {
    return Screen_Template::createScene<Flappy_Pony>();
}

Flappy_Pony::Flappy_Pony() : Screen_Template({}) {}

void Flappy_Pony::buildContent() {
    eng::log("Flappy_Pony is not built yet");
}
