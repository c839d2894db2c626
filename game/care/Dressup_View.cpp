/*
 * Runs the shared LookStudio scene on the table from dressupTable().
 */
#include "game/care/Dressup_View.h"

eng::Scene* Dressup_View::createScene() {
    return Screen_Template::createScene<Dressup_View>();
}

Dressup_View::Dressup_View() : LookStudio(dressupTable()) {}
