/*
 * Builds the jump by handing jumpTable to the shared runner scene.
 */
#include "game/arcade/Jump_View.h"

eng::Scene* Jump_View::createScene() {
    return Screen_Template::createScene<Jump_View>();
}

Jump_View::Jump_View() : RunnerGame(jumpTable()) {}
