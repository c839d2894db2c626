/*
 * Answers the neighbour questions of the hex board: which balls match a landed one, which hang
 * together, and which have lost their hold on row 0. The searches are breadth-first walks over a
 * vector that serves as both queue and result. Colour groups read ballLogic, connection walks read
 * ballMark, and the special-ball lookup reads ballGrid. Just removeLooseBalls changes the board.
 */
#include "game/bubble/BubbleSearch.h"

#include <algorithm>

namespace {

size_t at(int cell) {
    return static_cast<size_t>(cell);
}

bool listed(const std::vector<int>& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Breadth-first from the cells already in `group`: neighbours in the band holding `color` or a rainbow ball.
void growColorGroup(const BubbleBoard& board, int color, const BubbleRowTest& rowInBand, std::vector<int>& group) {
    // The index loop re-reads size() because push_back lengthens the queue and may move its
    // storage, which would break iterators. Entries already in the group are expanded without
    // testing their own colour, which lets a rainbow ball serve as the seed.
    for (size_t i = 0; i < group.size(); ++i) {
        for (int direction = 0; direction < 6; ++direction) {
            const int next = BubbleBoard::getNextBallWithDirection(group[i], direction);
            if (next < 0 || !rowInBand(BubbleBoard::rowOf(next))) continue;
            const int value = board.ballLogic[at(next)];
            if ((value == color || value == kBallRainbow) && !listed(group, next)) group.push_back(next);
        }
    }
}

}  // namespace

std::vector<int> getAllSameColorBalls(const BubbleBoard& board, int cell, const BubbleRowTest& rowInBand) {
    if (cell < 0 || cell >= BubbleBoard::kCells || board.ballLogic[at(cell)] == 0) return {};
    std::vector<int> group{cell};
    const int value = board.ballLogic[at(cell)];
    if (value == kBallRainbow) {
        for (int direction = 0; direction < 6; ++direction) {
            const int next = BubbleBoard::getNextBallWithDirection(cell, direction);
            if (next < 0 || !isColorBall(board.ballLogic[at(next)]) || listed(group, next)) continue;
            // The trial group starts at the rainbow ball, so it counts towards the three: with two
            // red neighbours, around holds 3 cells and both reds are taken. With a single lone red
            // it holds 2 and is dropped. Copying from begin() + 1 leaves out the rainbow ball,
            // which group already has.
            std::vector<int> around{cell};
            growColorGroup(board, board.ballLogic[at(next)], rowInBand, around);
            if (around.size() >= 3) group.insert(group.end(), around.begin() + 1, around.end());
        }
        return group;
    }
    if (isColorBall(value)) growColorGroup(board, value, rowInBand, group);
    return group;
}

std::vector<int> getAllContinueBalls(const BubbleBoard& board, int start) {
    if (start < 0 || start >= BubbleBoard::kCells || board.ballMark[at(start)] == 0) return {};
    std::vector<int> connected{start};
    std::vector<bool> seen(BubbleBoard::kCells, false);
    // Cells are flagged when queued, not when expanded, so a ball reached from two sides enters
    // the list once.
    seen[at(start)] = true;
    for (size_t i = 0; i < connected.size(); ++i) {
        for (int direction = 0; direction < 6; ++direction) {
            const int next = BubbleBoard::getNextBallWithDirection(connected[i], direction);
            if (next < 0 || board.ballMark[at(next)] < 1 || seen[at(next)]) continue;
            seen[at(next)] = true;
            connected.push_back(next);
        }
    }
    return connected;
}

std::vector<int> removeLooseBalls(BubbleBoard& board) {
    // This must come before the loop below, since the count also refreshes the topRowCopy that the
    // loop reads.
    if (board.getAllTopBallCount() == 0) return {};
    board.ballMark = board.ballLogic;
    for (int column = 0; column < BubbleBoard::kColumns; ++column) {
        // Row 0 cells have the same index as their column, so the column can seed the walk. If
        // columns 0 to 3 hang together, the walk from 0 zeroes the other three and they are
        // skipped here.
        if (board.topRowCopy[at(column)] <= 0) continue;
        for (const int cell : getAllContinueBalls(board, column)) {
            board.ballMark[at(cell)] = 0;
            if (cell < BubbleBoard::kColumns) board.topRowCopy[at(cell)] = 0;
        }
    }
    std::vector<int> loose;
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        // A value that survived the walks was not reached from row 0. It stays in ballMark while
        // setBall empties the cell, so the caller can still tell what kind of ball fell.
        if (board.ballMark[at(cell)] > 0) {
            loose.push_back(cell);
            board.setBall(cell, 0);
        } else {
            board.ballMark[at(cell)] = 0;
        }
    }
    return loose;
}

int isExistSpecBallAroundBall(const BubbleBoard& board, int cell, int value, const BubbleCellTest& hasSprite) {
    if (value != kBallBroken && value != kBallLightning) return BubbleBoard::kNoCell;
    for (int direction = 0; direction < 6; ++direction) {
        const int next = BubbleBoard::getNextBallWithDirection(cell, direction);
        if (next >= 0 && hasSprite(next) && board.ballGrid[at(next)] == value) return next;
    }
    return BubbleBoard::kNoCell;
}
