"""Flying game: the day and night ground tiles, the obstacles of its three themes and the drifting cloud.

A ground tile is 1024 x 768, centred at layer y 384, so its rows are the screen's. Tiles follow one another 1024
apart, except that the tile taken round to the front overlaps the one before it by 130 points and more (the speed
of the frame): the outer EDGE columns of every tile are alike in every column (sky above, ground below), so that
seam never shows. Each night tile lies over its day tile and fades in and out, so the two share their ground line.

An obstacle picture stands on its bottom row. Standing obstacles are centred at layer y 0..50, so their tips reach
layer y TIP_LOW..TIP_LOW + 50; hanging ones are the same pictures flipped upside down, centred at layer y 760..850,
so their tips come down to layer y 760 - TIP_LOW .. 850 - TIP_LOW. The pony flies in the band between, at layer
y 380 at first. Only the obstacles' drawn pixels count in the crash test, so they taper to rounded tips.
"""
import math
import random

import cairo

from artlib import palette, scenery, shapes

FOLDER = "flappy"

TILE_W, TILE_H = 1024, 768
EDGE = 160
GROUND_TOP = 700            # tile row of the grass line (layer y 68)
OBSTACLE_W, OBSTACLE_H = 120, 280
TIP_LOW = OBSTACLE_H // 2   # layer y of a standing obstacle's tip above its centre

NIGHT_TOP = palette.mix(palette.INK, palette.BLUE, 0.45)
NIGHT_BOTTOM = palette.mix(palette.PURPLE, palette.BLUE, 0.5)


def ground(ctx, night):
    """Grass and soil along the bottom: the same in every column."""
    grass = palette.GRASS if not night else palette.mix(palette.LEAF, NIGHT_TOP, 0.45)
    soil = palette.WOOD if not night else palette.mix(palette.BROWN, NIGHT_TOP, 0.5)
    depth = TILE_H - GROUND_TOP
    ctx.rectangle(0, GROUND_TOP, TILE_W, depth)
    ctx.set_source(shapes.vertical_gradient(GROUND_TOP, TILE_H, [
        (0.0, palette.lighter(grass, 0.15), 1.0), (18 / depth, grass, 1.0), (22 / depth, soil, 1.0),
        (1.0, palette.darker(soil, 0.2), 1.0)]))
    ctx.fill()
    ctx.rectangle(0, GROUND_TOP, TILE_W, 4)
    ctx.set_source_rgba(*palette.outline_of(grass), 0.7)
    ctx.fill()


def middle_hills(ctx, rng, colour, hills):
    """Rounded hills between the plain edges; hills: (centre x, half width, height)."""
    for cx, half, height in hills:
        cx = min(max(cx, EDGE + half), TILE_W - EDGE - half)
        ctx.move_to(cx - half, GROUND_TOP + 2)
        ctx.curve_to(cx - half * 0.55, GROUND_TOP - height, cx + half * 0.55, GROUND_TOP - height, cx + half,
                     GROUND_TOP + 2)
        ctx.close_path()
        shapes.paint(ctx, colour, outline=palette.darker(colour, 0.25), width=3, gloss=False)


def landmarks(hills, castle, hill_colour):
    """The hills with the castle or two trees on them, on a picture of their own: the same for the day tile and
    the night tile over it."""
    rng = random.Random(900 + int(castle))
    surface, ctx = shapes.canvas(TILE_W, TILE_H)
    middle_hills(ctx, rng, hill_colour, hills)
    if castle:
        picture = scenery.castle(220, 240)
        ctx.set_source_surface(picture, 512 - 110, GROUND_TOP - 236)
        ctx.paint()
    else:
        for x in (360, 640):
            picture = scenery.tree(130, 200, rng)
            ctx.set_source_surface(picture, x - 65, GROUND_TOP - 196)
            ctx.paint()
    return surface


def day_tile(seed, hills, castle):
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(TILE_W, TILE_H)
    scenery.sky(ctx, TILE_W, TILE_H, top=palette.SKY_DEEP, bottom=palette.lighter(palette.SKY, 0.65))
    sky_puffs(ctx, rng, 3)
    ctx.set_source_surface(landmarks(hills, castle, palette.lighter(palette.MINT, 0.1)))
    ctx.paint()
    ground(ctx, night=False)
    scenery.flowers(ctx, rng, EDGE + 20, TILE_W - EDGE - 20, GROUND_TOP + 20, GROUND_TOP + 55, 12, size=7)
    return surface


def crescent():
    """The new moon: a disc with a smaller disc cut out of its upper right."""
    surface, ctx = shapes.canvas(160, 160)
    shapes.circle(ctx, 80, 80, 70)
    shapes.paint(ctx, palette.CREAM, outline=palette.BUTTER, width=3)
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    shapes.circle(ctx, 112, 60, 62)
    ctx.fill()
    return surface


def sky_puffs(ctx, rng, count):
    """Faint far clouds between the plain edges."""
    for _ in range(count):
        w = rng.uniform(120, 180)
        x = rng.uniform(EDGE + 10, TILE_W - EDGE - 10 - w)
        shapes.cloud(ctx, x, rng.uniform(120, 330), w, w * 0.45, 3)
        shapes.flat(ctx, palette.WHITE, 0.55)


def night_tile(seed, hills, castle, moon):
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(TILE_W, TILE_H)
    scenery.sky(ctx, TILE_W, TILE_H, top=NIGHT_TOP, bottom=NIGHT_BOTTOM)
    # Stars only away from the plain edges.
    for _ in range(40):
        x = rng.uniform(EDGE + 10, TILE_W - EDGE - 10)
        y = rng.uniform(30, GROUND_TOP - 220)
        shapes.sparkle(ctx, x, y, rng.uniform(5, 11), palette.BUTTER, rng.uniform(0.6, 1.0))
    if moon:
        ctx.set_source_surface(crescent(), 640 - 80, 170 - 80)
        ctx.paint()
    # The day tile's landmarks in the same places, in the dark.
    picture = landmarks(hills, castle, palette.mix(palette.TEAL, NIGHT_TOP, 0.55))
    picture_ctx = cairo.Context(picture)
    picture_ctx.set_operator(cairo.OPERATOR_ATOP)
    picture_ctx.set_source_rgba(*NIGHT_TOP, 0.5)
    picture_ctx.paint()
    ctx.set_source_surface(picture)
    ctx.paint()
    ground(ctx, night=True)
    for _ in range(10):
        x = rng.uniform(EDGE + 20, TILE_W - EDGE - 20)
        shapes.circle(ctx, x, rng.uniform(GROUND_TOP - 140, GROUND_TOP - 30), 4)
        shapes.flat(ctx, palette.BUTTER, 0.8)
    return surface


def candy_pillar(colour):
    """A striped candy stick with a round sweet on top."""
    surface, ctx = shapes.canvas(OBSTACLE_W, OBSTACLE_H)
    cx = OBSTACLE_W / 2.0
    shapes.rounded_rect(ctx, cx - 26, 70, 52, OBSTACLE_H - 66, 20)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(colour, 0.3), width=3)
    ctx.save()
    shapes.rounded_rect(ctx, cx - 26, 70, 52, OBSTACLE_H - 66, 20)
    ctx.clip()
    for y in range(40, OBSTACLE_H + 40, 34):
        shapes.polygon(ctx, [(cx - 30, y), (cx + 30, y - 22), (cx + 30, y - 6), (cx - 30, y + 16)])
        shapes.flat(ctx, colour, 0.95)
    ctx.restore()
    shapes.circle(ctx, cx, 46, 40)
    shapes.paint(ctx, colour, outline=palette.darker(colour, 0.3), width=3)
    for i in range(3):
        r = 30 - i * 10
        ctx.arc(cx, 46, r, math.radians(200), math.radians(340))
        ctx.set_source_rgba(*palette.WHITE, 0.8)
        ctx.set_line_width(5)
        ctx.stroke()
    return surface


def crystal_spire(colour, seed):
    """A cluster of gem crystals: one tall in the middle and two short ones at its feet."""
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(OBSTACLE_W, OBSTACLE_H)
    cx = OBSTACLE_W / 2.0
    for dx, top, half in ((-38, 150 + rng.uniform(-15, 15), 18), (38, 120 + rng.uniform(-15, 15), 18),
                          (0, 10, 32)):
        x = cx + dx
        shapes.rounded_polygon(ctx, [(x - half, OBSTACLE_H), (x - half, top + half * 1.6), (x, top),
                                     (x + half, top + half * 1.6), (x + half, OBSTACLE_H)], 0.12)
        shapes.paint(ctx, colour, outline=palette.darker(colour, 0.3), width=3)
        ctx.move_to(x, top + 10)
        ctx.line_to(x, OBSTACLE_H - 6)
        ctx.set_source_rgba(*palette.WHITE, 0.45)
        ctx.set_line_width(4)
        ctx.stroke()
    shapes.sparkle(ctx, cx - 10, 60, 10)
    return surface


def flower_stalk(stem, bloom, seed):
    """A tall leafy stalk crowned by a big flower."""
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(OBSTACLE_W, OBSTACLE_H)
    cx = OBSTACLE_W / 2.0
    shapes.rounded_rect(ctx, cx - 11, 60, 22, OBSTACLE_H - 56, 10)
    shapes.paint(ctx, stem, width=3, gloss=False)
    for i, y in enumerate(range(130, OBSTACLE_H - 20, 50)):
        side = -1 if i % 2 == 0 else 1
        shapes.ellipse(ctx, cx + side * 30, y, 26, 12, side * -0.5)
        shapes.paint(ctx, palette.lighter(stem, 0.1), width=2.5, gloss=False)
    for i in range(6):
        angle = i * math.pi / 3 + rng.uniform(-0.1, 0.1)
        shapes.circle(ctx, cx + math.cos(angle) * 30, 56 + math.sin(angle) * 30, 22)
    shapes.paint(ctx, bloom, outline=palette.darker(bloom, 0.3), width=3)
    shapes.circle(ctx, cx, 56, 18)
    shapes.paint(ctx, palette.BUTTER, width=2.5)
    return surface


def cloud():
    surface, ctx = shapes.canvas(300, 150)
    shapes.cloud(ctx, 6, 6, 288, 138, 4)
    shapes.paint(ctx, palette.WHITE, outline=palette.mix(palette.SKY_DEEP, palette.WHITE, 0.35), width=3)
    return surface


GEMS = [palette.LAVENDER, palette.TEAL, palette.PINK, palette.BLUE, palette.GOLD]
BLOOMS = [palette.ROSE, palette.ORANGE, palette.LILAC, palette.CORAL, palette.PINK]


def build(out):
    out.png("FP_Bg_1_1.png", day_tile(801, hills=[(300, 170, 150), (700, 200, 110)], castle=False))
    out.png("FP_Bg_2_1.png", day_tile(802, hills=[(512, 300, 130)], castle=True))
    out.png("FP_NI8_BG_1_2.png", night_tile(803, hills=[(300, 170, 150), (700, 200, 110)], castle=False, moon=True))
    out.png("FP_NI8_BG_2_2.png", night_tile(804, hills=[(512, 300, 130)], castle=True, moon=False))
    out.png("FP_Obstracle_1_1.png", candy_pillar(palette.ROSE))
    out.png("FP_Obstracle_1_2.png", candy_pillar(palette.MINT))
    for k in range(1, 6):
        out.png(f"FP_Obstracle_2_{k}.png", crystal_spire(GEMS[k - 1], 810 + k))
        out.png(f"FP_Obstracle_3_{k}.png", flower_stalk(palette.LEAF, BLOOMS[k - 1], 820 + k))
    out.png("FP_Cloud.png", cloud())
