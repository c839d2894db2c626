"""Sliding block puzzle: the level file with its 25 layouts, the meadow, the pen's floor and foreground in three
phases, the six fence and hedge walls, the cars and trucks in four colourings, the top-view pony (its ghost picture
and its skeleton), the countdown numbers and the falling stars of a solved puzzle.

Board space is the puzzle's board layer, which stands 25 points above the scene layer; both are squeezed to 80 %
about x 512, so a full picture is 1280 wide and covers layer x -128..1152. The pen is 6 x 6 cells of 88 points
from board (247, 124) to (775, 652); row 3 (from 0 at the bottom, centre y 432) is the exit row, open on the right
between the lower and upper right walls and on the left between the left walls. A wall's box is its picture (the
left walls in phase 1, and the mirrored big hedges in phases 2 and 3, only 2/3 of its height; top and bottom 15
points less), so the picture sizes below are what close the pen:
  fence posts "TesetLeft_down" 62 x 256 and "TesetLeft_up" 62 x 160, big hedges "TesetRightDown" 388 x 256 and
  "TesetRightUp" 388 x 180 (their fence side on the left, towards the pen), top and bottom fences 560 x 87 / 89.
A car's picture fills its cells (88 points a cell): 176 or 264 long, 88 wide; its box is 1 point smaller.
The pony's picture is 62 x 166 (it is shown turned 90 degrees, head to the right); its box is 2 x (62 + 25) x
(166 - 80) = 174 x 86, two cells of the exit row. The skeleton hangs at (30, 0) of that picture at scale 0.25:
its origin is the tail end and the head points up, 664 skeleton units (166 points) long.

Layouts are drawn top row first: P the pony (on the exit row, the third line), other letters cars; a letter's
cells lie in one row (it slides sideways) or one column (up and down).
"""
import math
import random

from artlib import atlas, palette, particles, plistio, scenery, shapes, spine, ui

FOLDER = "carparking"

CELL = 88
LEFT, BOTTOM = 247, 124
COLUMNS = ROWS = 6
EXIT_ROW = 3
BOARD_W, BOARD_H = 1280, 768
BOARD_LEFT = -128          # board x of a full picture's left edge
OVERLAY_RISE = 25          # the foreground picture sits on the scene layer, 25 below board space

SHORT_H = ["Car_Buggy_H", "Car_Beetle_H", "Car_Van_H"]
LONG_H = ["Car_Truck_H", "Car_Bus_H"]
SHORT_V = ["Car_Buggy_V", "Car_Beetle_V", "Car_Van_V"]
LONG_V = ["Car_Truck_V", "Car_Bus_V"]
VARIANTS = 4
# Body colours of the four colourings, one list per variant k; a car kind takes its own entry.
COLOURINGS = [
    [palette.ROSE, palette.ORANGE, palette.BUTTER, palette.CORAL, palette.PINK],
    [palette.SKY_DEEP, palette.TEAL, palette.BLUE, palette.MINT, palette.LAVENDER],
    [palette.LILAC, palette.MINT, palette.PEACH, palette.PURPLE, palette.GRASS],
    [palette.RED, palette.GOLD, palette.TEAL, palette.PINK, palette.SKY],
]

LEVELS = [
    ["......", "......", "PP.A..", "...A..", "......", "......"],
    [".BBB..", "......", "..PPA.", ".CCCA.", "....A.", "......"],
    ["GG...A", "..C..A", "PPC..F", ".D.BBF", "ED....", "E....."],
    ["...BB.", "CC.DEE", "PP.D..", "...D..", "..AGGG", "..A.FF"],
    ["..BB..", "......", "APP..C", "AFFD.C", "AEED.C", "...DGG"],
    [".AA...", "...FEE", ".PPFC.", "...DC.", "...DB.", "....B."],
    ["..BBC.", "....C.", "PP..C.", ".D.AA.", ".D.FF.", ".D.EEE"],
    ["..GG..", "...EFH", "PP.EFH", ".A.DDC", ".A..BC", "....B."],
    ["C.BBDF", "C.GEDF", "PPGE..", "..II..", "..H...", "..HAA."],
    ["...F..", "..CFHH", "PPC.E.", "..C.EG", ".BBDDG", "II.AA."],
    [".II.G.", "....GF", "..PPGF", ".HH.EE", "BB..DD", ".AA.CC"],
    [".HE.FF", ".HEAAD", "PP..JD", "..GCJ.", "..GCII", "..BBB."],
    ["....BB", "....F.", "..PPF.", ".DHGF.", "EDHGCC", "E..GAA"],
    ["...DD.", ".JJB.H", "FPPBEH", "F..CE.", "G.ACE.", "G.ACII"],
    [".GGG.F", "..C.BF", "PPC.B.", "...AAA", "DDD..E", ".....E"],
    [".CBBB.", "EC..J.", "ECPPJ.", ".GIIIF", ".GA..F", "HHADD."],
    ["FFAAAB", "..GH.B", "PPGHE.", "....EC", ".DDDEC", ".....C"],
    ["KK..EJ", "..HHEJ", "GBPPEJ", "GBIFCC", "..IFDD", ".AAA.."],
    ["...H..", "...HCG", "EPPICG", "ED.IC.", "ED.AA.", "FF..BB"],
    [".....G", "...A.G", ".PPA.G", "CDDA..", "CEB...", ".EB.FF"],
    [".BB...", "JJJ.II", ".PPCD.", "EEGCD.", "H.GFF.", "H.AA.."],
    [".A....", ".A..D.", "PPE.D.", "CCE.D.", "B.E...", "BFF..."],
    [".EB.CC", ".EB.D.", "PP..D.", "......", "GAAAF.", "G...F."],
    ["EE..AK", "HHHIAK", "PPDI.G", "FFD..G", "J.CCB.", "J...B."],
    ["JIIC..", "J.DCG.", "PPDCG.", ".AAAEE", ".HHKK.", "BBFF.."],
]


# ---- the level file ----

def pieces_of(layout):
    """letter -> list of (row from the bottom, column)."""
    cells = {}
    for line_index, line in enumerate(layout):
        row = ROWS - 1 - line_index
        for column, letter in enumerate(line):
            if letter != ".":
                cells.setdefault(letter, []).append((row, column))
    return cells


def centre(cells):
    rows = [r for r, _ in cells]
    columns = [c for _, c in cells]
    x = LEFT + CELL * (min(columns) + max(columns) + 1) // 2
    y = BOTTOM + CELL * (min(rows) + max(rows) + 1) // 2
    return x, y


def level_entry(number, layout, rng):
    cells = pieces_of(layout)
    pony = cells.pop("P")
    assert {r for r, _ in pony} == {EXIT_ROW} and len(pony) == 2, f"level {number}: the pony"
    vertical, horizontal = {}, {}
    for letter in sorted(cells):
        run = cells[letter]
        long_run = len(run) == 3
        if len({r for r, _ in run}) == 1:
            table, names = horizontal, (LONG_H if long_run else SHORT_H)
            flip_key = "FlipX"
        else:
            assert len({c for _, c in run}) == 1, f"level {number}: car {letter} is not straight"
            table, names = vertical, (LONG_V if long_run else SHORT_V)
            flip_key = "FlipY"
        x, y = centre(run)
        table["Car%d" % (len(table) + 1)] = {
            "Name": rng.choice(names), "Tag": len(vertical) + len(horizontal) + 1, "PosX": x, "PosY": y,
            flip_key: rng.randint(0, 1),
        }
    assert len(vertical) <= 10 and len(horizontal) <= 10, f"level {number}: too many cars"
    pony_x, pony_y = centre(pony)
    return {
        "TotalNumberOfCar": len(vertical) + len(horizontal), "TotalVerticleCars": len(vertical),
        "TotalHorizontalCars": len(horizontal), "MainCarPosX": pony_x, "MainCarPosY": pony_y,
        "VerticalCars": vertical, "HorizonalCars": horizontal,
    }


def level_file():
    rng = random.Random(1051)
    return plistio.dumps({"Level%d" % n: level_entry(n, layout, rng) for n, layout in enumerate(LEVELS, start=1)})


# ---- cars ----

def car_horizontal(length_cells, kind, colour):
    """A toy car or truck seen from above, nose to the right, filling length_cells x 1 cells."""
    w, h = CELL * length_cells, CELL
    surface, ctx = shapes.canvas(w, h)
    dark = palette.darker(colour, 0.35)
    # Wheels peeking out at the sides.
    axles = [0.22, 0.78] if length_cells == 2 else [0.15, 0.45, 0.85]
    for t in axles:
        for y in (12, h - 12):
            shapes.rounded_rect(ctx, w * t - 14, y - 8, 28, 16, 6)
            shapes.flat(ctx, palette.INK, 0.9)
    if kind in ("Truck", "Bus"):
        cab = w * 0.26
        if kind == "Truck":
            shapes.rounded_rect(ctx, 8, 12, w - cab - 20, h - 24, 12)
            shapes.paint(ctx, palette.lighter(colour, 0.45), width=3)
            for i in range(3):
                x = 24 + i * (w - cab - 52) / 2.0
                shapes.rounded_rect(ctx, x, 20, 20, h - 40, 6)
                shapes.flat(ctx, palette.lighter(colour, 0.2), 0.9)
            shapes.rounded_rect(ctx, w - cab - 6, 14, cab, h - 28, 16)
            shapes.paint(ctx, colour, width=3)
            shapes.rounded_rect(ctx, w - 34, 22, 16, h - 44, 6)
            shapes.flat(ctx, palette.lighter(palette.SKY, 0.4))
        else:
            shapes.rounded_rect(ctx, 6, 10, w - 12, h - 20, 22)
            shapes.paint(ctx, colour, width=3)
            for i in range(5):
                x = 26 + i * (w - 70) / 4.0
                shapes.rounded_rect(ctx, x - 12, 18, 24, 12, 5)
                shapes.flat(ctx, palette.lighter(palette.SKY, 0.5))
                shapes.rounded_rect(ctx, x - 12, h - 30, 24, 12, 5)
                shapes.flat(ctx, palette.lighter(palette.SKY, 0.5))
            shapes.rounded_rect(ctx, w - 30, 20, 14, h - 40, 6)
            shapes.flat(ctx, palette.lighter(palette.SKY, 0.4))
    else:
        radius = {"Buggy": 34, "Beetle": 40, "Van": 18}[kind]
        shapes.rounded_rect(ctx, 6, 10, w - 12, h - 20, radius)
        shapes.paint(ctx, colour, width=3)
        roof_from, roof_to = (0.3, 0.7) if kind != "Van" else (0.12, 0.66)
        shapes.rounded_rect(ctx, w * roof_from, 22, w * (roof_to - roof_from), h - 44, 14)
        shapes.paint(ctx, palette.lighter(colour, 0.35), width=2.5)
        shapes.rounded_rect(ctx, w * roof_to + 2, 24, 18, h - 48, 7)
        shapes.flat(ctx, palette.lighter(palette.SKY, 0.4))
        if kind == "Buggy":
            shapes.star(ctx, w * 0.5, h / 2.0, 14, 6)
            shapes.flat(ctx, palette.WHITE, 0.85)
        elif kind == "Beetle":
            for dx in (-14, 14):
                shapes.circle(ctx, w * 0.5 + dx, h / 2.0, 6)
                shapes.flat(ctx, dark, 0.6)
    # Headlights on the nose, tail lights behind.
    for y in (22, h - 22):
        shapes.circle(ctx, w - 12, y, 6)
        shapes.flat(ctx, palette.BUTTER)
        shapes.circle(ctx, 11, y, 4.5)
        shapes.flat(ctx, palette.RED)
    return surface


def turned_up(picture):
    """The picture turned a quarter to the left: a nose to the right now points up."""
    w, h = picture.get_width(), picture.get_height()
    surface, ctx = shapes.canvas(h, w)
    ctx.translate(0, w)
    ctx.rotate(-math.pi / 2)
    ctx.set_source_surface(picture, 0, 0)
    ctx.paint()
    return surface


def cars(out):
    for names, length in ((SHORT_H, 2), (LONG_H, 3)):
        for index, name in enumerate(names):
            kind = name.split("_")[1]
            for k in range(1, VARIANTS + 1):
                colour = COLOURINGS[k - 1][(index + (2 if length == 3 else 0)) % 5]
                picture = car_horizontal(length, kind, colour)
                out.png("%s_%d.png" % (name, k), picture)
                out.png("%s_%d.png" % (name.replace("_H", "_V"), k), turned_up(picture))


# ---- walls ----

def fence_post_wall(width, height):
    """A column of fence: two rails between round posts, running up and down."""
    surface, ctx = shapes.canvas(width, height)
    cx = width / 2.0
    for x in (cx - 14, cx + 10):
        shapes.rounded_rect(ctx, x - 5, 6, 10, height - 12, 5)
        shapes.paint(ctx, palette.WOOD, width=2.5, gloss=False)
    posts = max(2, int(height / 80) + 1)
    for i in range(posts):
        y = 16 + i * (height - 32) / (posts - 1)
        shapes.rounded_rect(ctx, cx - 22, y - 12, 44, 24, 9)
        shapes.paint(ctx, palette.lighter(palette.WOOD, 0.15), width=3)
        shapes.circle(ctx, cx, y, 4)
        shapes.flat(ctx, palette.darker(palette.WOOD, 0.25), 0.7)
    return surface


def fence_rail_wall(width, height, rng):
    """A row of fence along the top or bottom of the pen, on a strip of grass."""
    surface, ctx = shapes.canvas(width, height)
    cy = height / 2.0
    shapes.rounded_rect(ctx, 0, cy - 26, width, 52, 20)
    shapes.flat(ctx, palette.GRASS, 0.9)
    for y in (cy - 12, cy + 10):
        shapes.rounded_rect(ctx, 6, y - 5, width - 12, 10, 5)
        shapes.paint(ctx, palette.WOOD, width=2.5, gloss=False)
    posts = int(width / 80) + 1
    for i in range(posts):
        x = 16 + i * (width - 32) / (posts - 1)
        shapes.rounded_rect(ctx, x - 12, cy - 22, 24, 44, 9)
        shapes.paint(ctx, palette.lighter(palette.WOOD, 0.15), width=3)
    for _ in range(6):
        x = rng.uniform(30, width - 30)
        shapes.circle(ctx, x, cy + rng.choice((-30, 30)), 6)
        shapes.flat(ctx, rng.choice([palette.PINK, palette.BUTTER, palette.WHITE]))
    return surface


def hedge_wall(width, height, rng):
    """A round-topped hedge full of flowers with a fence along its left side (towards the pen)."""
    surface, ctx = shapes.canvas(width, height)
    bumps = 5
    for i in range(bumps):
        for j in range(max(2, int(height / 70))):
            x = 90 + i * (width - 120) / (bumps - 1)
            y = 36 + j * (height - 72) / max(1, int(height / 70) - 1)
            shapes.circle(ctx, x, y, 40)
    shapes.rounded_rect(ctx, 60, 8, width - 68, height - 16, 34)
    shapes.paint(ctx, palette.LEAF, outline=palette.darker(palette.LEAF, 0.3), width=3)
    for _ in range(int(width * height / 2500)):
        shapes.circle(ctx, rng.uniform(80, width - 20), rng.uniform(20, height - 20), rng.uniform(4, 8))
        shapes.flat(ctx, rng.choice([palette.ROSE, palette.BUTTER, palette.WHITE, palette.LILAC]), 0.9)
    post = fence_post_wall(62, height)
    ctx.set_source_surface(post, 0, 0)
    ctx.paint()
    return surface


# ---- boards ----

def board_xy(x, y):
    """Picture pixel of a board point in a full 1280 x 768 board picture."""
    return x - BOARD_LEFT, BOARD_H - y


def meadow(rng):
    surface, ctx = shapes.canvas(BOARD_W, BOARD_H)
    ctx.rectangle(0, 0, BOARD_W, BOARD_H)
    ctx.set_source(shapes.vertical_gradient(0, BOARD_H, [(0.0, palette.lighter(palette.GRASS, 0.25), 1.0),
                                                         (1.0, palette.GRASS, 1.0)]))
    ctx.fill()
    for _ in range(140):
        shapes.ellipse(ctx, rng.uniform(0, BOARD_W), rng.uniform(0, BOARD_H), rng.uniform(10, 30), rng.uniform(4, 9))
        shapes.flat(ctx, palette.LEAF, 0.25)
    scenery.flowers(ctx, rng, 0, BOARD_W, 0, BOARD_H, 60, size=8)
    return surface


def board(phase, rng):
    """The pen's floor: paving in a soft grid and the sandy path along the exit row."""
    surface, ctx = shapes.canvas(BOARD_W, BOARD_H)
    # The path through the exit row: from the left edge (phases 1 and 2 show where the pony came in) to the right.
    path_top = BOTTOM + EXIT_ROW * CELL + CELL
    px0, py0 = board_xy(BOARD_LEFT, path_top + 6)
    ctx.rectangle(px0, py0, BOARD_W, CELL + 12)
    ctx.set_source(shapes.vertical_gradient(py0, py0 + CELL + 12, [(0.0, palette.PEACH, 0.95),
                                                                   (1.0, palette.darker(palette.PEACH, 0.1), 0.95)]))
    ctx.fill()
    for _ in range(40):
        x = rng.uniform(0, BOARD_W)
        shapes.ellipse(ctx, x, rng.uniform(py0 + 10, py0 + CELL), rng.uniform(4, 9), rng.uniform(3, 5))
        shapes.flat(ctx, palette.darker(palette.PEACH, 0.2), 0.6)
    # The paved pen.
    x0, y0 = board_xy(LEFT, BOTTOM + ROWS * CELL)
    shapes.rounded_rect(ctx, x0 - 4, y0 - 4, COLUMNS * CELL + 8, ROWS * CELL + 8, 14)
    shapes.flat(ctx, palette.lighter(palette.STONE, 0.35))
    for row in range(ROWS):
        for column in range(COLUMNS):
            shade = palette.lighter(palette.STONE, 0.55 if (row + column) % 2 == 0 else 0.4)
            shapes.rounded_rect(ctx, x0 + column * CELL + 3, y0 + row * CELL + 3, CELL - 6, CELL - 6, 10)
            shapes.flat(ctx, shade)
    # Arrows along the exit row show the way out.
    ay = y0 + (ROWS - 1 - EXIT_ROW) * CELL + CELL / 2.0
    for column in range(COLUMNS):
        ax = x0 + column * CELL + CELL / 2.0
        shapes.polygon(ctx, [(ax - 12, ay - 14), (ax + 14, ay), (ax - 12, ay + 14)])
        shapes.flat(ctx, palette.BUTTER, 0.55)
    if phase == 3:
        # Hearts along the path to where the mother waits.
        for i, x in enumerate((880, 960, 1040)):
            hx, hy = board_xy(x, 432 + (14 if i % 2 else -14))
            shapes.heart(ctx, hx, hy, 30)
            shapes.flat(ctx, palette.PINK, 0.8)
    return surface


def foreground(phase, rng):
    """Bushes and flowers at the very edges, in front of everything; the pen, the walls and the path stay clear."""
    surface, ctx = shapes.canvas(BOARD_W, BOARD_H)
    # Bottom strip (below the bottom fence) and the two lower corners.
    for i in range(9):
        x = 40 + i * 150 + rng.uniform(-20, 20)
        if 330 < x < 950:
            continue
        for dx, r in ((-30, 34), (0, 44), (32, 34)):
            shapes.circle(ctx, x + dx, BOARD_H - 10 - r * 0.5, r)
        shapes.paint(ctx, palette.LEAF if phase != 3 else palette.GRASS, outline=palette.darker(palette.LEAF, 0.3))
        for _ in range(3):
            shapes.circle(ctx, x + rng.uniform(-40, 40), BOARD_H - rng.uniform(20, 60), 6)
            shapes.flat(ctx, rng.choice([palette.ROSE, palette.BUTTER, palette.WHITE]))
    # Grass tufts along the bottom edge all across.
    scenery.grass_tufts(ctx, rng, 0, BOARD_W, BOARD_H - 2, count=50, height=20)
    return surface


# ---- the pony ----

PONY_BODY = palette.PINK
PONY_MANE = palette.PURPLE


def pony_part(name):
    """Parts of the top-view pony, in skeleton units (4 per point), head up."""
    if name == "tail":
        surface, ctx = shapes.canvas(120, 200)
        shapes.blob(ctx, [(60, 190), (90, 130), (100, 60), (60, 8), (22, 60), (30, 130)])
        shapes.paint(ctx, PONY_MANE, width=5)
        shapes.line(ctx, [(60, 180), (62, 110), (58, 30)], palette.lighter(PONY_MANE, 0.35), 8)
        return surface
    if name == "leg":
        surface, ctx = shapes.canvas(60, 80)
        shapes.ellipse(ctx, 30, 40, 24, 34)
        shapes.paint(ctx, palette.darker(PONY_BODY, 0.12), width=4)
        return surface
    if name == "body":
        surface, ctx = shapes.canvas(220, 380)
        shapes.ellipse(ctx, 110, 190, 100, 180)
        shapes.paint(ctx, PONY_BODY, width=6)
        shapes.heart(ctx, 110, 250, 50)
        shapes.flat(ctx, palette.lighter(PONY_BODY, 0.4), 0.9)
        return surface
    if name == "head":
        surface, ctx = shapes.canvas(200, 250)
        for x in (55, 145):
            shapes.ellipse(ctx, x, 40, 22, 36, -20 if x < 100 else 20)
        shapes.ellipse(ctx, 100, 135, 78, 100)
        shapes.paint(ctx, PONY_BODY, width=6)
        shapes.ellipse(ctx, 100, 200, 48, 38)
        shapes.paint(ctx, palette.lighter(PONY_BODY, 0.35), width=4)
        for x in (84, 116):
            shapes.circle(ctx, x, 212, 6)
            shapes.flat(ctx, palette.darker(PONY_BODY, 0.4))
        shapes.blob(ctx, [(100, 30), (135, 70), (120, 150), (100, 175), (80, 150), (65, 70)])
        shapes.paint(ctx, PONY_MANE, width=5)
        return surface
    raise ValueError(name)


def pony_skeleton(out):
    sk = spine.Skeleton("Top_View_Poby", 260, 680)
    sk.bone("body", x=0, y=300)
    sk.bone("tail", parent="body", x=0, y=-170)
    for name, x, y in (("leg_fl", -95, 110), ("leg_fr", 95, 110), ("leg_bl", -95, -110), ("leg_br", 95, -110)):
        sk.bone(name, parent="body", x=x, y=y)
    sk.bone("head", parent="body", x=0, y=170)
    leg = pony_part("leg")
    sk.slot("tail", "tail")
    sk.region("tail", "Top_Pony_Tail", pony_part("tail"), x=0, y=-90)
    for name in ("leg_fl", "leg_fr", "leg_bl", "leg_br"):
        sk.slot(name, name)
        sk.region(name, "Top_Pony_Leg", leg)
    sk.slot("body", "body")
    sk.region("body", "Top_Pony_Body", pony_part("body"))
    sk.slot("head", "head")
    sk.region("head", "Top_Pony_Head", pony_part("head"), x=0, y=90)
    walk = sk.animation("Animation_2")
    walk.rotate("tail", [(0, 0, spine.EASE_IN_OUT), (0.4, 18, spine.EASE_IN_OUT), (0.8, -18, spine.EASE_IN_OUT),
                         (1.2, 0)])
    walk.rotate("head", [(0, 0, spine.EASE_IN_OUT), (0.6, 6, spine.EASE_IN_OUT), (1.2, 0)])
    for name, phase in (("leg_fl", 0), ("leg_br", 0), ("leg_fr", 1), ("leg_bl", 1)):
        a, b = (16, -16) if phase == 0 else (-16, 16)
        walk.translate(name, [(0, 0, a, spine.EASE_IN_OUT), (0.6, 0, b, spine.EASE_IN_OUT), (1.2, 0, a)])
    sk.write(out)


def ghost_picture():
    """The pony's outline, pale and see-through: the hint of where to slide it."""
    surface, ctx = shapes.canvas(62, 166)
    shapes.ellipse(ctx, 31, 40, 18, 36)
    shapes.ellipse(ctx, 31, 100, 24, 48)
    shapes.ellipse(ctx, 31, 150, 8, 14)
    for x in (16, 46):
        shapes.ellipse(ctx, x, 18, 6, 10)
    shapes.paint(ctx, palette.WHITE, outline=palette.LAVENDER, width=3, alpha=0.55)
    return surface


# ---- countdown and stars ----

def number(label):
    return ui.title_text(label, 220, palette.BUTTER, palette.ROSE)


def build(out):
    out.text("CarParkingData.plist", level_file().decode("utf-8"))
    out.png("CPV_Background.png", meadow(random.Random(1052)))
    overlays = []
    for phase in (1, 2, 3):
        out.png("BlockPuzzle_BG_%d.png" % phase, board(phase, random.Random(1060 + phase)))
        overlay = ("BlockPuzzle_Green_BG_%d.png" % phase, foreground(phase, random.Random(1070 + phase)))
        out.png(*overlay)
        overlays.append(overlay)
    # The foregrounds draw only a strip along the bottom: trimmed on their sheet, they fill only that strip.
    atlas.write_sprite_atlas(out, "carparking_foregrounds", overlays, trim=True)
    out.png("TesetLeft_down.png", fence_post_wall(62, 256))
    out.png("TesetLeft_up.png", fence_post_wall(62, 160))
    out.png("TesetRightDown.png", hedge_wall(388, 256, random.Random(1081)))
    out.png("TesetRightUp.png", hedge_wall(388, 180, random.Random(1082)))
    out.png("TesetUp.png", fence_rail_wall(560, 87, random.Random(1083)))
    out.png("TesetDown.png", fence_rail_wall(560, 89, random.Random(1084)))
    cars(out)
    out.png("Top_Pony_Character.png", ghost_picture())
    pony_skeleton(out)
    out.png("RF_Number2.png", number("2"))
    out.png("RF_Number1.png", number("1"))
    particles.write(out, "FallingStarCar.plist", "CP_particle_star.png", particles.texture_star(),
                    maxParticles=90, duration=2.5, particleLifespan=3.0, particleLifespanVariance=0.8,
                    angle=270.0, angleVariance=25.0, speed=160.0, speedVariance=60.0, gravityy=-60.0,
                    sourcePositionVariancex=512.0, startParticleSize=34.0, startParticleSizeVariance=12.0,
                    finishParticleSize=18.0, rotationEnd=360.0, rotationEndVariance=180.0,
                    **particles.colours(palette.GOLD, palette.PINK, 1.0, 0.2, 0.15))
