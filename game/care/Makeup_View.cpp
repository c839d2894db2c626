/*
 * Builds the make-up scene by giving the shared studio its table.
 */
#include "game/care/Makeup_View.h"

eng::Scene* Makeup_View::createScene() {
    return Screen_Template::createScene<Makeup_View>();
}

Makeup_View::Makeup_View() : LookStudio(makeupTable()) {}
