#pragma once

#include "game/app/Screen_Template.h"

namespace eng {
class Label;
}  // namespace eng

// The mother-and-baby story told around the block puzzle's story mode: the mother calling her lost baby before the
// first puzzle, the two together again after the seventh. The puzzle layer creates it (eng::create<Story_View>())
// and adds it at z 100; while closed it waits transparent at Park_Position, and it closes itself once its lines are
// spelled. The story's progress is the global UsE_Tag; the overlay keeps none of its own.
class Story_View final : public Screen_Template {
public:
    Story_View();

    // 1 opens the overlay (posing the ponies for the step UsE_Tag is at), 0 closes it; other values do nothing.
    void Open_Close_Story(int mode);
    // The intro pose (false, UsE_Tag becomes 1) or the ending pose (true, UsE_Tag becomes 2).
    void MOM_Baby_Pony_Position(bool ending);
    // Spells `label` letter by letter, each letter hopping into place; spaces are taken from line `line` (1..3).
    void Label_Effect(eng::Label* label, int line);

private:
    void buildContent() override;
};
