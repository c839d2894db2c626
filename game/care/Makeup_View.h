#pragma once

#include "game/care/LookStudio.h"

// Make-up, house 5 of the level map: six categories of nine items (eyeliner, eyelashes, eye shadow, blush,
// lipstick, eyeballs) on the pony's face. Items 1 to 3 of each category are free at first; the others unlock by a
// rewarded video ("MakeupTool_Unlock_<category>_<item>"). The look goes into Tool_Selected_Maintain.
class Makeup_View final : public LookStudio {
public:
    static eng::Scene* createScene();

    Makeup_View();
};
