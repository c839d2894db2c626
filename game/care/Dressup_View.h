#pragma once

#include "game/care/LookStudio.h"

// Dress-up, house 7 of the level map: five categories of five items (crown, dress, necklace, shoes, wings). Items 1
// and 2 of each category are free at first; the others unlock by a rewarded video
// ("DressupTool_Unlock_<category>_<item>"). The look goes into Tool_Selected_Maintain_DV.
class Dressup_View final : public LookStudio {
public:
    static eng::Scene* createScene();

    Dressup_View();
};
