#include "game/screens/Main_Screen.h"

#include "engine/core/Log.h"

eng::Scene* Main_Screen::createScene() {
    return Screen_Template::createScene<Main_Screen>();
}

Main_Screen::Main_Screen() : Screen_Template({}) {}

void Main_Screen::buildContent() {
    eng::log("Main_Screen is not built yet");
}
