#include "game/arcade/Story_View.h"

Story_View::Story_View()
    : Screen_Template({.squeeze = Squeeze::None}) {}

void Story_View::buildContent() {}

void Story_View::Open_Close_Story(int) {}

void Story_View::MOM_Baby_Pony_Position(bool) {}

void Story_View::Label_Effect(eng::Label*, int) {}
