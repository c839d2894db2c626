#include "game/puzzles/STD_LevelScreen.h"

#include "engine/core/Log.h"

eng::Scene* STD_LevelScreen::createScene() {
    return Screen_Template::createScene<STD_LevelScreen>();
}

STD_LevelScreen::STD_LevelScreen() : Screen_Template({}) {}

void STD_LevelScreen::buildContent() {
    eng::log("STD_LevelScreen is not built yet");
}
