#include "game/puzzles/Memory_Match.h"

#include "engine/core/Log.h"

eng::Scene* Memory_Match::createScene() {
    return Screen_Template::createScene<Memory_Match>();
}

Memory_Match::Memory_Match() : Screen_Template({}) {}

void Memory_Match::buildContent() {
    eng::log("Memory_Match is not built yet");
}
