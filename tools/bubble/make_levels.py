#!/usr/bin/python3
"""Writes game/bubble/BubbleLevelTables.cpp: the 130 bubble-shooter layouts and the balls that carry cats.

    /usr/bin/python3 tools/bubble/make_levels.py            rewrite the table
    /usr/bin/python3 tools/bubble/make_levels.py --check    fail when the committed table differs from a fresh one

The output depends on nothing but this file: every level draws from its own seeded generator, so a rerun gives the
same bytes. A layout is redrawn (with the next seed) until it keeps the rules the game relies on: every ball hangs
from row 0, the lowest row is the level's depth, at least one colour ball, cats only on colour balls.
"""
import argparse
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUTPUT = os.path.join(ROOT, "game", "bubble", "BubbleLevelTables.cpp")

LEVELS = 130
ROWS = 40
COLUMNS = 10
CAT_SLOTS = 13

COIN, HEX, BROKEN, LIGHTNING, WATER_PLAIN, BOMB = 16, 15, 17, 18, 19, 20
STONES = (21, 22, 23)

# The first level is drawn by hand: a small board of four colours in broad patches, for a first game.
LEVEL_1 = [
    [5, 5, 5, 3, 3, 3, 3, 1, 1, 1],
    [5, 5, 0, 3, 3, 3, 1, 1, 1, 1],
    [5, 5, 5, 0, 3, 3, 0, 1, 1, 3],
    [5, 5, 0, 0, 0, 4, 4, 3, 3, 3],
    [5, 5, 4, 4, 4, 4, 1, 1, 3, 0],
    [0, 5, 4, 4, 1, 1, 1, 3, 3, 0],
    [5, 5, 5, 1, 1, 0, 3, 3, 3, 4],
    [0, 5, 5, 1, 0, 0, 3, 4, 4, 4],
    [0, 0, 5, 5, 0, 0, 0, 4, 4, 0],
]
LEVEL_1_CATS = [(0, 7), (3, 7), (6, 1)]


def neighbours(row, column):
    """The six neighbours on the board of rows shifted right when odd (directions 0..5)."""
    odd = row % 2 == 1
    cells = [(row, column + 1), (row, column - 1)]
    up_down = [(row - 1, column), (row + 1, column)]
    side = column + 1 if odd else column - 1
    cells += up_down + [(row - 1, side), (row + 1, side)]
    return [(r, c) for r, c in cells if 0 <= r < ROWS and 0 <= c < COLUMNS]


def hanging(board):
    """Cells connected to row 0 through occupied cells."""
    seen = {(0, c) for c in range(COLUMNS) if board[0][c]}
    todo = list(seen)
    while todo:
        cell = todo.pop()
        for r, c in neighbours(*cell):
            if board[r][c] and (r, c) not in seen:
                seen.add((r, c))
                todo.append((r, c))
    return seen


def lowest_row(board):
    return max((r for r in range(ROWS) if any(board[r])), default=-1)


def depth_of(level):
    """Rows the layout fills. Level 30 and every level from 36 on but 98 reach the last layout row."""
    if level == 30 or (level >= 36 and level != 98):
        return ROWS
    if level <= 10:
        return 9 + (level - 1) // 2
    if level <= 29:
        return 14 + (level - 11)
    if level == 98:
        return 36
    return 30 + (level - 31)  # 31..35


def palette_of(level, rng):
    if level <= 5:
        count = 3
    elif level <= 10:
        count = 4
    elif level <= 30:
        count = 5
    elif level <= 60:
        count = 5 + level % 2
    elif level <= 100:
        count = 6
    else:
        count = 7
    return sorted(rng.sample(range(1, 8), count))


def specials_of(level):
    """How many of each special ball replace colour balls; new kinds come in one at a time."""
    grow = max(0, level - 10) // 15
    table = []
    if level >= 2:
        table.append(("coin", 1 + min(3, level // 12)))
    if level >= 6:
        table.append(("bomb", 1 + min(2, level // 40)))
    if level >= 9:
        table.append(("lightning", 1 + min(2, level // 35)))
    if level >= 12:
        table.append(("hex", 2 + grow))
    if level >= 15:
        table.append(("water", 1 + min(3, grow)))
    if level >= 18:
        table.append(("broken", 1 + min(2, level // 50)))
    if level >= 22:
        table.append(("stone", 2 + min(6, grow)))
    if level >= 26:
        table.append(("plain water", 1 + min(2, level // 50)))
    return table


def cat_count(level):
    if level >= 80:
        return 13
    return min(12, 3 + (level - 1) * 9 // 35)


def shape(level, depth, rng):
    """Which cells of rows 0..depth-1 hold a ball: row 0 full, a few holes, a ragged bottom edge."""
    fill = 0.78 if level <= 10 else min(0.9, 0.8 + level / 1300)
    board = [[0] * COLUMNS for _ in range(ROWS)]
    for row in range(depth):
        for column in range(COLUMNS):
            if row == 0:
                board[row][column] = 1
            elif row >= depth - 2:
                board[row][column] = 1 if rng.random() < fill - 0.25 else 0
            else:
                board[row][column] = 1 if rng.random() < fill else 0
    keep = hanging(board)
    for row in range(ROWS):
        for column in range(COLUMNS):
            if (row, column) not in keep:
                board[row][column] = 0
    return board


def colour(board, palette, level, rng):
    """Colours in patches: a ball mostly takes the colour of a ball above or left of it, so groups of three form."""
    stick = 0.72 if level <= 10 else max(0.5, 0.68 - level / 1000)
    for row in range(ROWS):
        for column in range(COLUMNS):
            if not board[row][column]:
                continue
            before = [board[r][c] for r, c in neighbours(row, column)
                      if (r < row or (r == row and c < column)) and board[r][c]]
            board[row][column] = rng.choice(before) if before and rng.random() < stick else rng.choice(palette)


def place_specials(board, level, palette, rng):
    cells = [(r, c) for r in range(ROWS) for c in range(COLUMNS) if board[r][c]]
    rng.shuffle(cells)
    for kind, count in specials_of(level):
        for _ in range(count):
            if not cells:
                return
            row, column = cells.pop()
            if kind == "coin":
                board[row][column] = COIN
            elif kind == "bomb":
                board[row][column] = BOMB
            elif kind == "lightning":
                board[row][column] = LIGHTNING
            elif kind == "hex":
                board[row][column] = HEX
            elif kind == "water":
                board[row][column] = rng.choice(palette) + 7
            elif kind == "broken":
                board[row][column] = BROKEN
            elif kind == "stone":
                board[row][column] = rng.choice(STONES)
            else:
                board[row][column] = WATER_PLAIN


def place_cats(board, level, rng):
    """Cats on colour balls, spread from the top of the layout to its bottom."""
    count = cat_count(level)
    cells = [(r, c) for r in range(ROWS) for c in range(COLUMNS) if 1 <= board[r][c] <= 7]
    if len(cells) < count:
        return None
    chosen = []
    for i in range(count):
        band = cells[i * len(cells) // count:(i + 1) * len(cells) // count]
        chosen.append(rng.choice(band))
    return chosen


def make_level(level):
    if level == 1:
        board = [list(row) for row in LEVEL_1] + [[0] * COLUMNS for _ in range(ROWS - len(LEVEL_1))]
        return board, list(LEVEL_1_CATS)
    depth = depth_of(level)
    for attempt in range(1000):
        rng = random.Random(level * 7919 + attempt)
        palette = palette_of(level, rng)
        board = shape(level, depth, rng)
        if lowest_row(board) != depth - 1:
            continue
        colour(board, palette, level, rng)
        place_specials(board, level, palette, rng)
        cats = place_cats(board, level, rng)
        if cats is not None:
            return board, cats
    sys.exit("level %d: no layout keeps the rules" % level)


def check(levels):
    for number, (board, cats) in enumerate(levels, start=1):
        occupied = {(r, c) for r in range(ROWS) for c in range(COLUMNS) if board[r][c]}
        assert all(0 <= v <= 23 for row in board for v in row), number
        assert hanging(board) == occupied, "level %d has balls that hang from nothing" % number
        assert any(1 <= v <= 7 for row in board for v in row), number
        assert all(1 <= board[r][c] <= 7 for r, c in cats) and len(set(cats)) == len(cats), number
        assert lowest_row(board) == depth_of(number) - 1 or number == 1, number
    first_board = levels[0][0]
    assert first_board[:4] == LEVEL_1[:4] and len([v for row in first_board for v in row if v]) == 71
    assert lowest_row(first_board) == 8


def render(levels):
    out = ["// Generated by tools/bubble/make_levels.py; edit the generator and run it again instead of this file.",
           '#include "game/bubble/BubbleLevelTables.h"', "",
           "// clang-format off",
           "const int32_t gLevelBallType[kBubbleLevelCount][40][10] = {"]
    for number, (board, _) in enumerate(levels, start=1):
        out.append("    {  // level %d" % number)
        out += ["        {%s}," % ", ".join(str(v) for v in row) for row in board]
        out.append("    },")
    out.append("};")
    out.append("")
    out.append("const int32_t gLevelTargetCatPos[kBubbleLevelCount][kBubbleCatSlots][2] = {")
    for number, (_, cats) in enumerate(levels, start=1):
        pairs = [list(p) for p in cats] + [[-1, -1]] * (CAT_SLOTS - len(cats))
        out.append("    {%s},  // level %d" % (", ".join("{%d, %d}" % tuple(p) for p in pairs), number))
    out.append("};")
    out.append("// clang-format on")
    out.append("")
    out.append("const int32_t characterUnlockLevel[3] = {5, 15, 30};")
    out.append("const int32_t itemUnlockLevel[7] = {3, 5, 8, 12, 14, 17, 20};")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed table")
    args = parser.parse_args()
    levels = [make_level(n) for n in range(1, LEVELS + 1)]
    check(levels)
    text = render(levels)
    if args.check:
        with open(OUTPUT) as f:
            if f.read() != text:
                sys.exit("%s is not what the generator makes; run it again" % OUTPUT)
        return
    with open(OUTPUT, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
