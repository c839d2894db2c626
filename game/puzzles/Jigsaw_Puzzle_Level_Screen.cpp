#include "game/puzzles/Jigsaw_Puzzle_Level_Screen.h"

#include "engine/core/Log.h"

eng::Scene* Jigsaw_Puzzle_Level_Screen::createScene() {
    return Screen_Template::createScene<Jigsaw_Puzzle_Level_Screen>();
}

Jigsaw_Puzzle_Level_Screen::Jigsaw_Puzzle_Level_Screen() : Screen_Template({}) {}

void Jigsaw_Puzzle_Level_Screen::buildContent() {
    eng::log("Jigsaw_Puzzle_Level_Screen is not built yet");
}
