#pragma once

#include <initializer_list>
#include <sstream>
#include <string>

#include "game/bubble/BubbleBoard.h"

// A board from rows of values written from the top, e.g. {"1 1 2", "0 1"}; missing cells are empty. Both ballGrid
// and ballLogic get the values.
inline BubbleBoard boardOf(std::initializer_list<std::string> rows) {
    BubbleBoard board;
    int row = 0;
    for (const std::string& text : rows) {
        std::istringstream in(text);
        int value = 0;
        for (int column = 0; in >> value; ++column) board.setBall(BubbleBoard::cellAt(row, column), value);
        ++row;
    }
    return board;
}

inline bool everyRow(int) {
    return true;
}
