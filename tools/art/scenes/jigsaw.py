"""Jigsaw: the ten pictures "JP_Orignal_Image_%d.png" (bright scenes with ponies), each cut into 16 pieces
"JP_Use_%d_%d.png" (full size, for the board) and "JP_Thumb_%d_%d.png" (small, for the side panel), the piece
outlines "JP_Shape_Outline.png", the board's background, frame and side panel, the picture screen's background,
the finish control "JP_Pictures_Btn.png" and the picture screen's tap burst "click.plist".

The board (design points, y up): the picture stands at (432, 391), 740 x 548, so it spans x 62..802 and y 117..665;
its 4 x 4 cells are 185 x 137. Piece k's picture has its centre exactly on the game's target point of piece k
(TARGETS), with clear margins where needed, so that a placed piece covers its part of the faint picture below it.
"""
import math
import random

import cairo

from artlib import imageio, palette, particles, pony, props, scenery, shapes, text, ui

FOLDER = "jigsaw"

PICTURE_W, PICTURE_H = 740, 548
COLUMNS = ROWS = 4
CELL_W, CELL_H = PICTURE_W / COLUMNS, PICTURE_H / ROWS
# Where the picture's top-left corner lies in the scene layer (x right, y up).
PICTURE_LEFT, PICTURE_TOP = 62, 665
# The game's piece centres, pieces 1..16 in rows from the top (design points, y up).
TARGETS = [(153, 570), (338, 593), (524, 574), (682, 593),
           (182, 455), (339, 456), (524, 455), (709, 455),
           (153, 317), (339, 317), (524, 315), (682, 317),
           (182, 183), (339, 202), (524, 181), (710, 203)]
# The side panel's slot cards, and the scale that keeps the widest piece (its two knobs out) with its white ring
# and shadow inside a card.
SLOT_W, SLOT_H = 144, 132
THUMB_SCALE = 0.44

# The knobs: which neighbour each inner edge's knob belongs to. Between columns c and c + 1 of row r: +1 the knob
# sticks out of the left piece to the right, -1 out of the right piece to the left. Between rows r and r + 1 of
# column c: +1 out of the upper piece downwards, -1 out of the lower piece upwards. This cut is the one whose
# piece centres are the game's target points (a piece with a knob on one side only has its centre moved that way).
VERTICAL_KNOBS = [[-1, 1, -1], [1, -1, 1], [-1, 1, -1], [1, -1, 1]]
HORIZONTAL_KNOBS = [[1, -1, 1, -1], [-1, 1, -1, 1], [1, -1, 1, -1]]
KNOB_RADIUS = 20.0
KNOB_DEPTH = 46.0
NECK = 11.0

# Board furniture (design points): the frame plate at (435, 387) behind the picture, the frame ring in front.
FRAME_W, FRAME_H = 800, 610
BORDER = 30
SIDE_PANEL_W, SIDE_PANEL_H = 180, 650


# ---------------------------------------------------------------- the cut

def _edge_points(a, b, normal, sign):
    """Points from a to b along one cut edge; with sign +1 the knob bulges along `normal`, -1 against it, 0 none."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    nx, ny = normal[0] * sign, normal[1] * sign

    def at(s, h):
        return (ax + ux * s + nx * h, ay + uy * s + ny * h)

    if sign == 0:
        return [a, b]
    mid = length / 2.0
    centre_h = KNOB_DEPTH - KNOB_RADIUS
    # Where the neck meets the knob's circle.
    join = math.asin(max(-1.0, min(1.0, NECK / KNOB_RADIUS)))
    points = [at(0, 0), at(mid - NECK - 10, 0)]
    # A soft shoulder into the neck.
    for i in range(1, 7):
        t = i / 6.0
        points.append(at(mid - NECK - 10 + 10 * t, 4.0 * t * t))
    # Over the top of the knob: phi 0 would be the circle's lowest point, -pi its top.
    steps = 36
    for i in range(steps + 1):
        phi = -join - (2 * math.pi - 2 * join) * i / steps
        points.append(at(mid + math.sin(phi) * KNOB_RADIUS, centre_h - math.cos(phi) * KNOB_RADIUS))
    for i in range(0, 7):
        t = i / 6.0
        points.append(at(mid + NECK + 10 * t, 4.0 * (1 - t) * (1 - t)))
    points.append(at(length, 0))
    return points


def piece_outline(k):
    """The closed outline of piece k (1..16) in picture pixels (y down), clockwise from its top-left corner."""
    row, col = divmod(k - 1, COLUMNS)
    x0, y0 = col * CELL_W, row * CELL_H
    x1, y1 = x0 + CELL_W, y0 + CELL_H
    top = 0 if row == 0 else -HORIZONTAL_KNOBS[row - 1][col]
    bottom = 0 if row == ROWS - 1 else HORIZONTAL_KNOBS[row][col]
    left = 0 if col == 0 else -VERTICAL_KNOBS[row][col - 1]
    right = 0 if col == COLUMNS - 1 else VERTICAL_KNOBS[row][col]
    points = _edge_points((x0, y0), (x1, y0), (0, -1), top)
    points += _edge_points((x1, y0), (x1, y1), (1, 0), right)[1:]
    points += _edge_points((x1, y1), (x0, y1), (0, 1), bottom)[1:]
    points += _edge_points((x0, y1), (x0, y0), (-1, 0), left)[1:-1]
    return points


def _trace(ctx, points, dx=0.0, dy=0.0):
    ctx.move_to(points[0][0] + dx, points[0][1] + dy)
    for x, y in points[1:]:
        ctx.line_to(x + dx, y + dy)
    ctx.close_path()


def _bounds(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def _seam(ctx, points, dx, dy, scale=1.0):
    """The piece's own edge: a soft dark line with a light one inside it, as a real piece's cut looks."""
    ctx.save()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    _trace(ctx, points, dx, dy)
    ctx.clip_preserve()
    ctx.set_source_rgba(*palette.INK, 0.55)
    ctx.set_line_width(4.0 * scale)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*palette.WHITE, 0.5)
    ctx.set_line_width(1.6 * scale)
    ctx.stroke()
    ctx.restore()


def board_piece(picture, k):
    """Piece k cut from the picture, on a clear picture whose centre is the game's target point of piece k."""
    outline = piece_outline(k)
    bx0, by0, bx1, by1 = _bounds(outline)
    tx, ty = TARGETS[k - 1]
    # The target point in picture pixels, and the margins that centre the picture on it.
    cx, cy = tx - PICTURE_LEFT, PICTURE_TOP - ty
    half_w = math.ceil(max(cx - bx0, bx1 - cx)) + 3
    half_h = math.ceil(max(cy - by0, by1 - cy)) + 3
    left, top = cx - half_w, cy - half_h
    surface, ctx = shapes.canvas(half_w * 2, half_h * 2)
    ctx.save()
    _trace(ctx, outline, -left, -top)
    ctx.clip()
    ctx.set_source_surface(picture, -left, -top)
    ctx.paint()
    ctx.restore()
    _seam(ctx, outline, -left, -top)
    return surface


def thumbnail(picture, k):
    """Piece k, small, on its own, ringed white so that it shows up on the side panel."""
    outline = piece_outline(k)
    bx0, by0, bx1, by1 = _bounds(outline)
    margin = 8
    w, h = math.ceil((bx1 - bx0) * THUMB_SCALE) + margin * 2, math.ceil((by1 - by0) * THUMB_SCALE) + margin * 2
    surface, ctx = shapes.canvas(w, h)
    ctx.translate(margin, margin + 2)
    ctx.scale(THUMB_SCALE, THUMB_SCALE)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    _trace(ctx, outline, -bx0, -by0)
    ctx.set_source_rgba(*palette.INK, 0.3)
    ctx.set_line_width(12)
    ctx.stroke()
    ctx.translate(0, -4)
    _trace(ctx, outline, -bx0, -by0)
    ctx.set_source_rgb(*palette.WHITE)
    ctx.set_line_width(9)
    ctx.stroke()
    ctx.save()
    _trace(ctx, outline, -bx0, -by0)
    ctx.clip()
    ctx.set_source_surface(picture, -bx0, -by0)
    ctx.paint()
    ctx.restore()
    _seam(ctx, outline, -bx0, -by0, 1.4)
    return surface


def shape_outline():
    """Every cut of the board as a soft white line, to lie over the faint guide picture."""
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for k in range(1, COLUMNS * ROWS + 1):
        _trace(ctx, piece_outline(k))
    ctx.set_source_rgba(*palette.INK, 0.35)
    ctx.set_line_width(6)
    ctx.stroke()
    for k in range(1, COLUMNS * ROWS + 1):
        _trace(ctx, piece_outline(k))
    ctx.set_source_rgba(*palette.WHITE, 0.95)
    ctx.set_line_width(3)
    ctx.stroke()
    return surface


# ---------------------------------------------------------------- the pictures

def _sky(ctx, top, bottom):
    scenery.sky(ctx, PICTURE_W, PICTURE_H, top, bottom)


def _clouds(ctx, rng, count, y_max=200, alpha=0.9):
    for _ in range(count):
        w = rng.uniform(110, 190)
        shapes.cloud(ctx, rng.uniform(-40, PICTURE_W - 80), rng.uniform(10, y_max), w, w * 0.45, 4)
        shapes.flat(ctx, palette.WHITE, alpha)


def _sun(ctx, x, y, r):
    for i in range(12):
        a = i * math.pi / 6
        shapes.line(ctx, [(x + math.cos(a) * r * 1.25, y + math.sin(a) * r * 1.25),
                          (x + math.cos(a) * r * 1.6, y + math.sin(a) * r * 1.6)], palette.GOLD, 8, smooth=False)
    shapes.circle(ctx, x, y, r)
    shapes.paint(ctx, palette.BUTTER, outline=palette.ORANGE, width=3)
    shapes.ellipse(ctx, x - r * 0.35, y + r * 0.1, r * 0.14, r * 0.09)
    shapes.flat(ctx, palette.ROSE, 0.4)
    shapes.ellipse(ctx, x + r * 0.35, y + r * 0.1, r * 0.14, r * 0.09)
    shapes.flat(ctx, palette.ROSE, 0.4)
    ctx.new_path()
    ctx.arc(x, y + r * 0.05, r * 0.35, 0.2 * math.pi, 0.8 * math.pi)
    ctx.set_source_rgb(*palette.outline_of(palette.ORANGE))
    ctx.set_line_width(4)
    ctx.stroke()


def _rainbow(ctx, cx, cy, r, width):
    for i, colour in enumerate(palette.RAINBOW):
        ctx.new_path()
        ctx.arc(cx, cy, r - i * width, math.pi, 2 * math.pi)
        ctx.set_source_rgba(*colour, 0.85)
        ctx.set_line_width(width)
        ctx.stroke()


def _ground(ctx, rng, y, colour, amplitude=24, bumps=3):
    points = scenery.hill_line(rng, PICTURE_W, y, amplitude, bumps, rng.uniform(0, 1))
    scenery.hill(ctx, points, PICTURE_H + 10, colour)


def _butterfly(ctx, x, y, size, colour):
    for side in (-1, 1):
        shapes.ellipse(ctx, x + side * size * 0.45, y - size * 0.2, size * 0.45, size * 0.38, side * 0.5)
        shapes.ellipse(ctx, x + side * size * 0.38, y + size * 0.28, size * 0.3, size * 0.26, -side * 0.4)
    shapes.paint(ctx, colour, width=2)
    shapes.rounded_rect(ctx, x - size * 0.08, y - size * 0.45, size * 0.16, size * 0.9, size * 0.08)
    shapes.flat(ctx, palette.INK)


def _stars(ctx, rng, count, y_max, colour=palette.BUTTER):
    for _ in range(count):
        x, y = rng.uniform(10, PICTURE_W - 10), rng.uniform(10, y_max)
        shapes.star(ctx, x, y, rng.uniform(7, 13), None, 5, rng.uniform(0, 1))
        shapes.flat(ctx, colour, 0.95)


def _balloon_string(ctx, x, y, to):
    shapes.line(ctx, [(x, y), ((x + to[0]) / 2 + 8, (y + to[1]) / 2), to], palette.INK, 2)


def _pony(ctx, look, x, y, scale, mirror=False, wings=False, mood=None):
    order = list(pony.ORDER) if wings else [p for p in pony.ORDER if p != "wing"]
    if not wings:
        shapes.soft_shadow(ctx, x, y + 4, 130 * scale * 2, 12 * scale * 2)
    pony.draw(ctx, look, x, y, scale, order=order, replace=mood or {}, mirror=mirror)


def picture_meadow(rng):
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    _sky(ctx, palette.hex_colour("#7cc8ff"), palette.hex_colour("#e8f7ff"))
    _rainbow(ctx, 370, 420, 330, 22)
    _clouds(ctx, rng, 4, 150)
    _ground(ctx, rng, 390, palette.lighter(palette.GRASS, 0.1), 30, 2)
    _ground(ctx, rng, 440, palette.GRASS, 20, 3)
    scenery.flowers(ctx, rng, 10, PICTURE_W - 10, 440, 540, 46, 12)
    _pony(ctx, pony.LOOKS[0], 380, 470, 0.55)
    _butterfly(ctx, 150, 300, 30, palette.LILAC)
    _butterfly(ctx, 610, 260, 26, palette.BUTTER)
    return surface


def picture_beach(rng):
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    _sky(ctx, palette.hex_colour("#5ab8f5"), palette.hex_colour("#d9f3ff"))
    _clouds(ctx, rng, 3, 120)
    _sun(ctx, 620, 90, 52)
    ctx.rectangle(0, 250, PICTURE_W, 130)
    ctx.set_source(shapes.vertical_gradient(250, 380, [(0.0, palette.hex_colour("#3fa9e6"), 1.0),
                                                        (1.0, palette.hex_colour("#8fe0f0"), 1.0)]))
    ctx.fill()
    for i in range(8):
        y = 270 + i * 14
        shapes.line(ctx, [(rng.uniform(0, 600) + dx, y) for dx in (0, 40, 80)], palette.WHITE, 3, 0.6)
    points = [(x, 360 + 14 * math.sin(x / 70.0)) for x in range(-20, PICTURE_W + 40, 20)]
    scenery.hill(ctx, points, PICTURE_H + 10, palette.hex_colour("#ffe0a3"))
    # A sandcastle and shells.
    for bx, bw, bh in ((80, 90, 70), (110, 40, 110), (160, 60, 60)):
        shapes.rounded_rect(ctx, bx, 470 - bh, bw, bh, 8)
        shapes.paint(ctx, palette.hex_colour("#f4c27a"), width=3)
    props.draw_flag(ctx, 138, 330, 60, palette.ROSE)
    props.draw_shell(ctx, 640, 500, 50, palette.PEACH)
    props.draw_shell(ctx, 560, 520, 36, palette.PINK)
    # An umbrella over the pony.
    ctx.new_path()
    ctx.move_to(470, 250)
    ctx.curve_to(500, 150, 700, 150, 730, 250)
    ctx.close_path()
    shapes.paint(ctx, palette.CORAL, width=3)
    shapes.line(ctx, [(600, 180), (600, 470)], palette.WOOD, 8, smooth=False)
    _pony(ctx, pony.LOOKS[1], 380, 490, 0.5)
    return surface


def picture_party(rng):
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    _sky(ctx, palette.hex_colour("#ffd3ea"), palette.hex_colour("#fff4fb"))
    # Bunting across the top.
    for i in range(12):
        x = 10 + i * 62
        y = 40 + 18 * math.sin(i / 11.0 * math.pi)
        shapes.polygon(ctx, [(x, y), (x + 50, y + 4), (x + 24, y + 52)])
        shapes.paint(ctx, palette.RAINBOW[i % len(palette.RAINBOW)], width=2, gloss=False)
    shapes.line(ctx, [(0, 38), (370, 58), (740, 38)], palette.INK, 3)
    _ground(ctx, rng, 420, palette.MINT, 12, 2)
    # A table with a cake and cupcakes.
    shapes.rounded_rect(ctx, 470, 390, 240, 24, 10)
    shapes.paint(ctx, palette.LILAC, width=3)
    for lx in (490, 680):
        shapes.rounded_rect(ctx, lx, 410, 16, 100, 6)
        shapes.paint(ctx, palette.darker(palette.LILAC, 0.1), width=3, gloss=False)
    props.draw_cupcake(ctx, 520, 350, 80, palette.PINK)
    props.draw_cupcake(ctx, 600, 340, 100, palette.BUTTER)
    props.draw_cupcake(ctx, 675, 350, 80, palette.SKY)
    for (bx, by, colour) in ((90, 130, palette.ROSE), (170, 100, palette.SKY_DEEP), (250, 150, palette.BUTTER),
                             (640, 140, palette.GRASS), (560, 110, palette.PURPLE)):
        _balloon_string(ctx, bx, by + 50, (bx + 20, by + 210))
        props.draw_balloon(ctx, bx, by, 110, colour)
    _pony(ctx, pony.LOOKS[2], 270, 500, 0.52, mood={"mouth_smile": "mouth_open"})
    for _ in range(30):
        shapes.circle(ctx, rng.uniform(0, PICTURE_W), rng.uniform(80, 380), rng.uniform(3, 6))
        shapes.flat(ctx, rng.choice(palette.RAINBOW), 0.9)
    return surface


def picture_castle(rng):
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    _sky(ctx, palette.hex_colour("#b9a6ff"), palette.hex_colour("#ffe6f3"))
    _clouds(ctx, rng, 4, 140, 0.85)
    mountain = scenery.mountain(740, 200, random.Random(rng.random()), palette.LAVENDER)
    ctx.set_source_surface(mountain, 0, 180)
    ctx.paint()
    _ground(ctx, rng, 370, palette.GRASS, 20, 2)
    castle = scenery.castle(300, 300)
    ctx.set_source_surface(castle, 420, 90)
    ctx.paint()
    # The path to the gate.
    ctx.new_path()
    ctx.move_to(560, 385)
    ctx.curve_to(520, 440, 380, 480, 340, 560)
    ctx.line_to(520, 560)
    ctx.curve_to(560, 480, 600, 430, 585, 385)
    ctx.close_path()
    shapes.paint(ctx, palette.hex_colour("#ffe7b8"), width=3, gloss=False)
    scenery.flowers(ctx, rng, 10, 330, 430, 540, 20, 11)
    _pony(ctx, pony.LOOKS[3], 210, 500, 0.5)
    for hx, hy in ((120, 230), (340, 170), (690, 300)):
        shapes.heart(ctx, hx, hy, 34)
        shapes.paint(ctx, palette.PINK, width=2)
    return surface


def picture_clouds(rng):
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    _sky(ctx, palette.hex_colour("#66b6f5"), palette.hex_colour("#ffe9f7"))
    _rainbow(ctx, 600, 560, 300, 18)
    _clouds(ctx, rng, 6, 480, 0.95)
    island = scenery.island(300, 200, random.Random(rng.random()))
    ctx.set_source_surface(island, 20, 330)
    ctx.paint()
    island = scenery.island(200, 140, random.Random(rng.random()), palette.MINT)
    ctx.set_source_surface(island, 520, 380)
    ctx.paint()
    tree = scenery.tree(120, 150, random.Random(rng.random()))
    ctx.set_source_surface(tree, 60, 245)
    ctx.paint()
    _pony(ctx, pony.LOOKS[0], 430, 300, 0.5, mirror=True, wings=True, mood={"mouth_smile": "mouth_open"})
    for _ in range(8):
        shapes.sparkle(ctx, rng.uniform(20, 720), rng.uniform(20, 300), rng.uniform(8, 14))
    return surface


def picture_snow(rng):
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    _sky(ctx, palette.hex_colour("#8ec9f5"), palette.hex_colour("#f3f8ff"))
    mountain = scenery.mountain(740, 220, random.Random(rng.random()), palette.hex_colour("#b7c8f0"))
    ctx.set_source_surface(mountain, 0, 140)
    ctx.paint()
    _ground(ctx, rng, 360, palette.hex_colour("#f6fbff"), 26, 2)
    _ground(ctx, rng, 430, palette.WHITE, 18, 3)
    # A snowman with a scarf.
    for (r, y) in ((62, 440), (46, 352), (34, 284)):
        shapes.circle(ctx, 600, y, r)
        shapes.paint(ctx, palette.WHITE, outline=palette.hex_colour("#9fb3d9"), width=3)
    shapes.rounded_rect(ctx, 566, 308, 70, 18, 8)
    shapes.paint(ctx, palette.RED, width=2)
    shapes.polygon(ctx, [(600, 288), (640, 294), (600, 300)])
    shapes.flat(ctx, palette.ORANGE)
    for ex in (588, 612):
        shapes.circle(ctx, ex, 274, 4.5)
        shapes.flat(ctx, palette.INK)
    for by in (340, 370, 410):
        shapes.circle(ctx, 600, by, 6)
        shapes.flat(ctx, palette.INK)
    tree = scenery.tree(110, 160, random.Random(rng.random()), palette.hex_colour("#6fc49a"), palette.WHITE)
    ctx.set_source_surface(tree, 20, 240)
    ctx.paint()
    _pony(ctx, pony.LOOKS[2], 330, 500, 0.5)
    for _ in range(70):
        shapes.circle(ctx, rng.uniform(0, PICTURE_W), rng.uniform(0, PICTURE_H), rng.uniform(2.5, 6))
        shapes.flat(ctx, palette.WHITE, 0.95)
    return surface


def picture_night(rng):
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    _sky(ctx, palette.hex_colour("#5b4fb8"), palette.hex_colour("#d9a6e8"))
    _stars(ctx, rng, 40, 300)
    shapes.circle(ctx, 130, 110, 60)
    shapes.paint(ctx, palette.hex_colour("#fff3b0"), outline=palette.GOLD, width=3)
    shapes.circle(ctx, 160, 95, 52)
    shapes.flat(ctx, palette.hex_colour("#6a5cc4"))
    _ground(ctx, rng, 380, palette.hex_colour("#7fc98a"), 30, 2)
    _ground(ctx, rng, 440, palette.hex_colour("#67b878"), 16, 3)
    cottage = scenery.cottage(200, 200, palette.PEACH, palette.ROSE, "round")
    ctx.set_source_surface(cottage, 500, 250)
    ctx.paint()
    for _ in range(14):
        x, y = rng.uniform(20, 720), rng.uniform(300, 520)
        ctx.set_source(shapes.radial_gradient(x, y, 12, [(0.0, palette.BUTTER, 0.95), (1.0, palette.BUTTER, 0.0)]))
        ctx.arc(x, y, 12, 0, 2 * math.pi)
        ctx.fill()
    _pony(ctx, pony.LOOKS[1], 290, 500, 0.5, mood={"eye_open": "eye_closed"})
    return surface


def picture_garden(rng):
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    _sky(ctx, palette.hex_colour("#86d0ff"), palette.hex_colour("#eafaff"))
    _sun(ctx, 90, 80, 44)
    _clouds(ctx, rng, 3, 120)
    _ground(ctx, rng, 350, palette.GRASS, 16, 2)
    cottage = scenery.cottage(250, 240, palette.BUTTER, palette.SKY_DEEP, "pointed")
    ctx.set_source_surface(cottage, 470, 150)
    ctx.paint()
    tree = scenery.tree(170, 230, random.Random(rng.random()))
    ctx.set_source_surface(tree, 10, 160)
    ctx.paint()
    # A picket fence.
    for x in range(190, 470, 30):
        shapes.rounded_polygon(ctx, [(x, 400), (x, 330), (x + 10, 318), (x + 20, 330), (x + 20, 400)], 0.15)
        shapes.paint(ctx, palette.WHITE, outline=palette.hex_colour("#c4a6d6"), width=2, gloss=False)
    scenery.flowers(ctx, rng, 10, 730, 420, 540, 40, 11)
    _pony(ctx, pony.LOOKS[2], 300, 510, 0.46)
    _pony(ctx, pony.LOOKS[3], 560, 520, 0.3, mirror=True, mood={"mouth_smile": "mouth_open"})
    return surface


def picture_pond(rng):
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    _sky(ctx, palette.hex_colour("#7cc0ff"), palette.hex_colour("#fff1e0"))
    _clouds(ctx, rng, 4, 130)
    _ground(ctx, rng, 300, palette.lighter(palette.LEAF, 0.2), 24, 2)
    shapes.ellipse(ctx, 430, 430, 300, 90)
    ctx.set_source(shapes.vertical_gradient(340, 520, [(0.0, palette.hex_colour("#66c6f0"), 1.0),
                                                        (1.0, palette.hex_colour("#3f9ad6"), 1.0)]))
    ctx.fill()
    for lx, ly in ((250, 420), (520, 470), (640, 400)):
        ctx.new_path()
        ctx.move_to(lx, ly)
        ctx.arc(lx, ly, 30, 0.3, 2 * math.pi - 0.3)
        ctx.close_path()
        shapes.paint(ctx, palette.LEAF, width=2, gloss=False)
        scenery.flower(ctx, lx + 6, ly - 6, 9, palette.PINK)
    # Ducks.
    for dx, dy in ((400, 440), (460, 470)):
        shapes.ellipse(ctx, dx, dy, 30, 18)
        shapes.circle(ctx, dx + 22, dy - 22, 14)
        shapes.paint(ctx, palette.BUTTER, width=2.5)
        shapes.polygon(ctx, [(dx + 34, dy - 24), (dx + 48, dy - 20), (dx + 34, dy - 16)])
        shapes.flat(ctx, palette.ORANGE)
        shapes.circle(ctx, dx + 26, dy - 26, 2.6)
        shapes.flat(ctx, palette.INK)
    tree = scenery.tree(150, 210, random.Random(rng.random()), palette.GRASS, palette.PINK)
    ctx.set_source_surface(tree, 570, 100)
    ctx.paint()
    _pony(ctx, pony.LOOKS[3], 150, 380, 0.42)
    scenery.flowers(ctx, rng, 0, 740, 500, 545, 16, 10)
    return surface


def picture_orchard(rng):
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    _sky(ctx, palette.hex_colour("#ffc98a"), palette.hex_colour("#fff2d8"))
    _clouds(ctx, rng, 3, 130, 0.8)
    _ground(ctx, rng, 330, palette.hex_colour("#c7d96b"), 30, 2)
    _ground(ctx, rng, 410, palette.hex_colour("#a7cf5a"), 16, 3)
    for x, w in ((0, 160), (170, 130), (560, 170)):
        tree = scenery.tree(w, int(w * 1.35), random.Random(rng.random()), palette.hex_colour("#7cc25a"),
                            palette.RED)
        ctx.set_source_surface(tree, x, 380 - int(w * 1.35) + 30)
        ctx.paint()
    # A basket of apples.
    shapes.rounded_rect(ctx, 560, 440, 120, 70, 20)
    shapes.paint(ctx, palette.WOOD, width=3)
    for ax in (585, 620, 655):
        shapes.circle(ctx, ax, 438, 18)
        shapes.paint(ctx, palette.RED, width=2)
    for _ in range(16):
        x, y = rng.uniform(0, PICTURE_W), rng.uniform(100, 540)
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rng.uniform(0, math.pi))
        shapes.ellipse(ctx, 0, 0, 11, 6)
        shapes.flat(ctx, rng.choice([palette.ORANGE, palette.GOLD, palette.CORAL]), 0.9)
        ctx.restore()
    _pony(ctx, pony.LOOKS[1], 360, 510, 0.5, mood={"mouth_smile": "mouth_open"})
    return surface


PICTURES = [picture_meadow, picture_beach, picture_party, picture_castle, picture_clouds, picture_snow,
            picture_night, picture_garden, picture_pond, picture_orchard]


def framed_picture(n):
    """Picture n with a soft white inner edge, as the guide picture and the source of its pieces."""
    surface = PICTURES[n - 1](random.Random(700 + n))
    ctx = cairo.Context(surface)
    ctx.rectangle(0, 0, PICTURE_W, PICTURE_H)
    ctx.set_source_rgba(*palette.WHITE, 0.6)
    ctx.set_line_width(6)
    ctx.stroke()
    return surface


# ---------------------------------------------------------------- the board and the picture screen

def board_background():
    rng = random.Random(731)
    surface, ctx = shapes.canvas(1280, 768)
    scenery.sky(ctx, 1280, 768, palette.hex_colour("#9fd8ff"), palette.hex_colour("#fde7f4"))
    for _ in range(7):
        w = rng.uniform(160, 260)
        shapes.cloud(ctx, rng.uniform(0, 1200), rng.uniform(0, 300), w, w * 0.42, 4)
        shapes.flat(ctx, palette.WHITE, 0.75)
    scenery.hill(ctx, scenery.hill_line(rng, 1280, 600, 50, 4), 778, palette.lighter(palette.GRASS, 0.15))
    scenery.hill(ctx, scenery.hill_line(rng, 1280, 680, 30, 5), 778, palette.GRASS)
    scenery.flowers(ctx, rng, 0, 1280, 690, 760, 50, 11)
    return surface


def frame_back():
    surface, ctx = shapes.canvas(FRAME_W, FRAME_H)
    shapes.rounded_rect(ctx, 4, 12, FRAME_W - 8, FRAME_H - 16, 34)
    shapes.flat(ctx, palette.INK, 0.25)
    shapes.rounded_rect(ctx, 4, 4, FRAME_W - 8, FRAME_H - 16, 34)
    # A muted plate, so that the faint guide picture over it looks clearly paler than a placed piece.
    shapes.paint(ctx, palette.hex_colour("#9d8fb3"), outline=palette.darker(palette.WOOD, 0.2), width=3,
                 gloss=False)
    return surface


def frame_front():
    """The frame's wooden ring; its opening is the picture, which stands 3 points left of and 4 above the frame's
    centre on the board."""
    surface, ctx = shapes.canvas(FRAME_W, FRAME_H)
    hole_x = FRAME_W / 2.0 - 3 - PICTURE_W / 2.0
    hole_y = FRAME_H / 2.0 - 4 - PICTURE_H / 2.0
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    shapes.rounded_rect(ctx, 6, 6, FRAME_W - 12, FRAME_H - 12, 32)
    ctx.rectangle(hole_x, hole_y, PICTURE_W, PICTURE_H)
    ctx.set_source_rgb(*palette.outline_of(palette.WOOD))
    ctx.fill_preserve()
    ctx.new_path()
    shapes.rounded_rect(ctx, 9, 9, FRAME_W - 18, FRAME_H - 18, 29)
    ctx.rectangle(hole_x - 3, hole_y - 3, PICTURE_W + 6, PICTURE_H + 6)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.set_source(shapes.vertical_gradient(0, FRAME_H, [(0.0, palette.lighter(palette.PINK, 0.25), 1.0),
                                                          (1.0, palette.PINK, 1.0)]))
    ctx.fill()
    rng = random.Random(733)
    for i in range(18):
        t = i / 18.0
        x = 20 + (FRAME_W - 40) * t
        for y in (18, FRAME_H - 18):
            shapes.heart(ctx, x + rng.uniform(-4, 4), y, 14)
            shapes.flat(ctx, palette.WHITE, 0.7)
    return surface


def side_panel():
    surface = ui.panel(SIDE_PANEL_W, SIDE_PANEL_H, palette.lighter(palette.LILAC, 0.55), palette.PURPLE, radius=40,
                       border_width=12)
    ctx = cairo.Context(surface)
    # The four slots, from the top: y 603, 458, 316, 177 on the board, the panel's centre at 389.
    for y in (603, 458, 316, 177):
        py = SIDE_PANEL_H / 2.0 - 5 + (389 - y)
        shapes.rounded_rect(ctx, (SIDE_PANEL_W - SLOT_W) / 2.0, py - SLOT_H / 2.0, SLOT_W, SLOT_H, 24)
        shapes.flat(ctx, palette.WHITE, 0.55)
    return surface


def level_screen_background():
    rng = random.Random(741)
    surface, ctx = shapes.canvas(1280, 768)
    scenery.sky(ctx, 1280, 768, palette.hex_colour("#86cdfc"), palette.hex_colour("#ffeaf5"))
    _rainbow_big = [(640, 820, 760, 34)]
    for cx, cy, r, w in _rainbow_big:
        _rainbow(ctx, cx, cy, r, w)
    for _ in range(8):
        w = rng.uniform(160, 260)
        shapes.cloud(ctx, rng.uniform(0, 1200), rng.uniform(90, 360), w, w * 0.42, 4)
        shapes.flat(ctx, palette.WHITE, 0.8)
    scenery.hill(ctx, scenery.hill_line(rng, 1280, 640, 40, 4), 778, palette.lighter(palette.GRASS, 0.1))
    scenery.flowers(ctx, rng, 0, 1280, 660, 760, 46, 11)
    ribbon = ui.ribbon(520, 110, palette.ROSE, "Pick a Picture")
    ctx.set_source_surface(ribbon, 640 - 260, 12)
    ctx.paint()
    return surface


def pictures_button():
    """The finish control: a round button with a little framed picture, back to the picture screen. The scene
    centres it 45 points in from the left and 47 down from the top, so it is 86 points across to stay within the
    screen."""
    size = 86
    surface = ui.round_button(size, palette.SKY_DEEP)
    ctx = cairo.Context(surface)
    ctx.scale(size / 100.0, size / 100.0)
    shapes.rounded_rect(ctx, 26, 30, 48, 38, 6)
    shapes.paint(ctx, palette.WHITE, outline=palette.outline_of(palette.SKY_DEEP), width=2.5, gloss=False)
    ctx.new_path()
    ctx.move_to(30, 64)
    ctx.line_to(44, 46)
    ctx.line_to(54, 58)
    ctx.line_to(60, 50)
    ctx.line_to(70, 64)
    ctx.close_path()
    shapes.flat(ctx, palette.GRASS)
    shapes.circle(ctx, 62, 39, 5)
    shapes.flat(ctx, palette.GOLD)
    return surface


def lock():
    """The padlock a locked picture shows in the middle of its frame (drawn at the frame's 0.4 scale)."""
    surface, ctx = shapes.canvas(LOCK_W, LOCK_H)
    cx = LOCK_W / 2.0
    shapes.soft_shadow(ctx, cx, LOCK_H - 22, 100, 16, alpha=0.3)
    ctx.new_path()
    ctx.move_to(cx - 62, 150)
    ctx.line_to(cx - 62, 100)
    ctx.arc(cx, 100, 62, math.pi, 2 * math.pi)
    ctx.line_to(cx + 62, 150)
    ctx.set_source_rgb(*palette.INK)
    ctx.set_line_width(44)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*palette.lighter(palette.STONE, 0.35))
    ctx.set_line_width(28)
    ctx.stroke()
    shapes.rounded_rect(ctx, 14, 136, LOCK_W - 28, 156, 40)
    shapes.paint(ctx, LOCK_GOLD, outline=palette.INK, width=8)
    shapes.circle(ctx, cx, 196, 24)
    shapes.flat(ctx, palette.INK)
    shapes.rounded_polygon(ctx, [(cx - 12, 206), (cx + 12, 206), (cx + 20, 258), (cx - 20, 258)], 0.2)
    shapes.flat(ctx, palette.INK)
    return surface


LOCK_W, LOCK_H = 240, 320
LOCK_GOLD = palette.GOLD


def build(out):
    out.png("JP_bg_use.png", board_background())
    out.png("JP_Lock.png", lock())
    out.png("JP_bg_back_part.png", frame_back())
    out.png("JP_bg_front_part.png", frame_front())
    out.png("JP_Side_Panel.png", side_panel())
    out.png("JP_Shape_Outline.png", shape_outline())
    out.png("JP_level_screen_bg.png", level_screen_background())
    out.png("JP_Pictures_Btn.png", pictures_button())
    for n in range(1, len(PICTURES) + 1):
        picture = framed_picture(n)
        out.png(f"JP_Orignal_Image_{n}.png", picture)
        for k in range(1, COLUMNS * ROWS + 1):
            out.png(f"JP_Use_{n}_{k}.png", board_piece(picture, k))
            out.png(f"JP_Thumb_{n}_{k}.png", thumbnail(picture, k))
    particles.write(out, "click.plist", "JP_click_heart.png", particles.texture_heart(),
                    maxParticles=36, duration=0.25, particleLifespan=0.8, particleLifespanVariance=0.25,
                    angle=90.0, angleVariance=180.0, speed=240.0, speedVariance=70.0, gravityy=-300.0,
                    startParticleSize=40.0, startParticleSizeVariance=10.0, finishParticleSize=12.0,
                    rotationStart=0.0, rotationStartVariance=90.0, rotationEnd=180.0,
                    **particles.colours(palette.ROSE, palette.BUTTER, 1.0, 0.0, 0.15))
