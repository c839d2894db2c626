#include "game/puzzles/Jigsaw_Puzzle.h"

#include "engine/core/Log.h"

eng::Scene* Jigsaw_Puzzle::createScene() {
    return Screen_Template::createScene<Jigsaw_Puzzle>();
}

Jigsaw_Puzzle::Jigsaw_Puzzle() : Screen_Template({}) {}

void Jigsaw_Puzzle::buildContent() {
    eng::log("Jigsaw_Puzzle is not built yet");
}
