/*
 * Builds the race by handing raceTable to the shared runner scene.
 */
#include "game/arcade/Race_View.h"

eng::Scene* Race_View::createScene() {
    return Screen_Template::createScene<Race_View>();
}

Race_View::Race_View() : RunnerGame(raceTable()) {}
