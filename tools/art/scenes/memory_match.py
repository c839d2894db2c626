"""Memory match: the meadow under a sky with its rainbow and cloud, the dark plate under the grid, the card's face,
its back, the thirty card pictures and the sound of a card turning back. The cloud ("CV_CLOUD.png") is the cake
scene's too.

Sizes follow how the scene places things (layer space, y up; the squeezed layer shows x -128..1152):
- The sky is drawn first at (512, 570) and covers layer y 320..820; the meadow ("MM_bg_use.png", 1280 x 768 on the
  whole layer) is clear above its hills, whose lowest dip is at layer y 330, so sky, rainbow, clouds and the flying
  ponies behind it show there.
- Cards are 120 x 130: the face's plate, the cover on top of it and a picture of at most 100 x 100 in the middle.
  Slots are 155 apart across and 145 or 155 down, so cards never touch.
- The dark plate is 830 x 620 at scale 1 and is squeezed per board (down to 0.38 x 0.52): soft corners and no
  fine detail, so that it still looks right when stretched unevenly.
"""
import math
import random

import cairo

from artlib import atlas, audio, palette, props, scenery, shapes
from scenes.common import rainbow

FOLDER = "memory_match"

CARD_W, CARD_H = 120, 130
PICTURE = 100
BG_W, BG_H = 1280, 768
SKY_H = 500


def to_image(x, y):
    """A layer point of the meadow in background pixels (y down)."""
    return x + 128.0, BG_H - y


# --- sky, meadow, cloud, plate ----------------------------------------------------------------------------------

def sky():
    rng = random.Random(301)
    surface, ctx = shapes.canvas(BG_W, SKY_H)
    scenery.sky(ctx, BG_W, SKY_H, top=palette.SKY_DEEP, bottom=palette.lighter(palette.SKY, 0.6))
    ctx.set_source(shapes.radial_gradient(1080, 70, 170, [(0.0, palette.BUTTER, 0.9), (0.35, palette.BUTTER, 0.5),
                                                          (1.0, palette.BUTTER, 0.0)]))
    ctx.paint()
    for i in range(12):
        a = i * math.pi / 6
        shapes.ellipse(ctx, 1080 + math.cos(a) * 62, 70 + math.sin(a) * 62, 15, 7, angle=math.degrees(a))
    shapes.paint(ctx, palette.ORANGE, width=2, gloss=False)
    shapes.circle(ctx, 1080, 70, 44)
    shapes.paint(ctx, palette.GOLD, outline=palette.ORANGE, width=2)
    for dx in (-24, 24):
        shapes.circle(ctx, 1080 + dx, 84, 8)
        shapes.flat(ctx, palette.CORAL, 0.5)
    for _ in range(26):
        shapes.sparkle(ctx, rng.uniform(20, BG_W - 20), rng.uniform(12, SKY_H * 0.55), rng.uniform(3, 7),
                       palette.WHITE, rng.uniform(0.5, 0.9))
    return surface


def meadow():
    rng = random.Random(302)
    surface, ctx = shapes.canvas(BG_W, BG_H)
    back = scenery.hill_line(rng, BG_W, BG_H - 330, 60, 3, phase=0.3)
    scenery.hill(ctx, back, BG_H, palette.mix(palette.GRASS, palette.TEAL, 0.35))
    middle = scenery.hill_line(rng, BG_W, BG_H - 250, 50, 4, phase=0.7)
    scenery.hill(ctx, middle, BG_H, palette.GRASS)
    for x, y, w, h, crown, fruit in ((60, 330, 150, 210, palette.LEAF, palette.ROSE),
                                     (1190, 320, 160, 220, palette.GRASS, palette.ORANGE),
                                     (230, 290, 100, 140, palette.mix(palette.LEAF, palette.TEAL, 0.3),
                                      palette.BUTTER)):
        tree = scenery.tree(w, h, rng, crown=crown, fruit=fruit)
        ctx.set_source_surface(tree, x - w / 2.0, BG_H - y - h * 0.92)
        ctx.paint()
    front = scenery.hill_line(rng, BG_W, BG_H - 150, 26, 5, phase=0.1)
    scenery.hill(ctx, front, BG_H, palette.lighter(palette.GRASS, 0.15))
    _fence(ctx, BG_H - 170)
    scenery.grass_tufts(ctx, rng, 0, BG_W, BG_H - 120, palette.LEAF, count=60, height=22)
    scenery.grass_tufts(ctx, rng, 0, BG_W, BG_H - 30, palette.LEAF, count=50, height=26)
    scenery.flowers(ctx, rng, 10, BG_W - 10, BG_H - 140, BG_H - 10, 70, size=11)
    for x in (40, 1240):
        scenery.flowers(ctx, rng, x - 40, x + 40, BG_H - 420, BG_H - 160, 14, size=10)
    return surface


def _fence(ctx, y):
    wood = palette.lighter(palette.WOOD, 0.25)
    for x in list(range(-10, 150, 46)) + list(range(1130, 1300, 46)):
        shapes.rounded_rect(ctx, x, y - 64, 22, 84, 8)
        shapes.paint(ctx, wood, width=2.5, gloss=False)
    for left, right in ((-20, 160), (1120, 1300)):
        for dy in (-46, -18):
            shapes.rounded_rect(ctx, left, y + dy, right - left, 12, 5)
            shapes.paint(ctx, wood, width=2.5, gloss=False)


def cloud():
    surface, ctx = shapes.canvas(270, 140)
    shapes.cloud(ctx, 8, 8, 254, 124, 4)
    shapes.paint(ctx, palette.WHITE, outline=palette.mix(palette.SKY_DEEP, palette.WHITE, 0.35), width=3)
    return surface


def dark_plate():
    surface, ctx = shapes.canvas(830, 620)
    shapes.rounded_rect(ctx, 6, 6, 818, 608, 60)
    ctx.set_source_rgba(*palette.darker(palette.PURPLE, 0.55), 0.55)
    ctx.fill_preserve()
    ctx.set_source_rgba(*palette.lighter(palette.LILAC, 0.4), 0.9)
    ctx.set_line_width(8)
    ctx.stroke()
    return surface


# --- the card ---------------------------------------------------------------------------------------------------

def card_face():
    surface, ctx = shapes.canvas(CARD_W, CARD_H)
    shapes.rounded_rect(ctx, 4, 4, CARD_W - 8, CARD_H - 8, 16)
    shapes.paint(ctx, palette.CREAM, outline=palette.outline_of(palette.PINK), width=2.5, gloss=False)
    shapes.rounded_rect(ctx, 11, 11, CARD_W - 22, CARD_H - 22, 11)
    ctx.set_source_rgba(*palette.lighter(palette.PINK, 0.55), 1.0)
    ctx.set_line_width(3)
    ctx.stroke()
    return surface


def card_cover():
    surface, ctx = shapes.canvas(CARD_W, CARD_H)
    shapes.rounded_rect(ctx, 4, 4, CARD_W - 8, CARD_H - 8, 16)
    shapes.paint(ctx, palette.mix(palette.PURPLE, palette.PINK, 0.45), width=2.5)
    shapes.rounded_rect(ctx, 11, 11, CARD_W - 22, CARD_H - 22, 11)
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.set_line_width(3)
    ctx.stroke()
    for i, (x, y) in enumerate(((28, 28), (92, 28), (28, 102), (92, 102))):
        shapes.heart(ctx, x, y, 14)
        shapes.flat(ctx, palette.WHITE if i % 2 else palette.BUTTER, 0.85)
    shapes.circle(ctx, CARD_W / 2, CARD_H / 2, 30)
    shapes.flat(ctx, palette.WHITE, 0.25)
    shapes.star(ctx, CARD_W / 2, CARD_H / 2 + 2, 26, 12)
    shapes.paint(ctx, palette.GOLD, width=2.5)
    shapes.sparkle(ctx, 84, 48, 7)
    shapes.sparkle(ctx, 36, 84, 5)
    return surface


# --- the thirty pictures (each drawn about 84 pixels tall in a 100 x 100 picture) -----------------------------

def _star(ctx, c):
    shapes.star(ctx, c, c + 3, 44, 21)
    shapes.paint(ctx, palette.GOLD)
    shapes.sparkle(ctx, c + 26, c - 30, 7)


def _heart(ctx, c):
    shapes.heart(ctx, c, c + 4, 84)
    shapes.paint(ctx, palette.ROSE)


def _apple(ctx, c):
    shapes.blob(ctx, [(c, c - 26), (c + 30, c - 32), (c + 40, c + 2), (c + 24, c + 38), (c, c + 32),
                      (c - 24, c + 38), (c - 40, c + 2), (c - 30, c - 32)])
    shapes.paint(ctx, palette.RED)
    shapes.line(ctx, [(c, c - 26), (c + 3, c - 44)], palette.BROWN, 5)
    shapes.ellipse(ctx, c + 16, c - 40, 13, 6, angle=-25)
    shapes.paint(ctx, palette.LEAF, width=2)


def _strawberry(ctx, c):
    shapes.blob(ctx, [(c - 34, c - 18), (c, c - 26), (c + 34, c - 18), (c + 22, c + 20), (c, c + 42),
                      (c - 22, c + 20)])
    shapes.paint(ctx, palette.RED)
    for dx, dy in ((-16, -6), (0, -10), (16, -6), (-10, 10), (10, 10), (0, 26), (-20, -14), (20, -14)):
        shapes.ellipse(ctx, c + dx, c + dy, 2.2, 3.2)
        shapes.flat(ctx, palette.BUTTER)
    for a in (-60, -20, 20, 60):
        shapes.ellipse(ctx, c + a * 0.35, c - 30, 11, 5, angle=a)
        shapes.paint(ctx, palette.LEAF, width=1.5, gloss=False)


def _cherries(ctx, c):
    shapes.line(ctx, [(c - 18, c + 16), (c - 4, c - 18), (c + 10, c - 40)], palette.LEAF, 4)
    shapes.line(ctx, [(c + 22, c + 12), (c + 16, c - 16), (c + 10, c - 40)], palette.LEAF, 4)
    shapes.ellipse(ctx, c + 22, c - 38, 12, 6, angle=-20)
    shapes.paint(ctx, palette.LEAF, width=1.5)
    for x, y in ((c - 18, c + 24), (c + 22, c + 20)):
        shapes.circle(ctx, x, y, 19)
        shapes.paint(ctx, palette.mix(palette.RED, palette.ROSE, 0.2))


def _carrot(ctx, c):
    shapes.blob(ctx, [(c - 16, c - 22), (c + 16, c - 22), (c + 6, c + 20), (c, c + 44), (c - 6, c + 20)],
                tension=0.3)
    shapes.paint(ctx, palette.ORANGE)
    for dy in (-8, 6, 20):
        shapes.line(ctx, [(c - 9 + abs(dy) * 0.1, c + dy), (c - 1, c + dy + 2)], palette.outline_of(palette.ORANGE),
                    2.5, smooth=False)
    for a in (-30, 0, 30):
        shapes.ellipse(ctx, c + a * 0.4, c - 34, 6, 15, angle=a)
        shapes.paint(ctx, palette.LEAF, width=1.5)


def _mushroom(ctx, c):
    shapes.rounded_rect(ctx, c - 14, c - 2, 28, 40, 10)
    shapes.paint(ctx, palette.CREAM, width=2.5, gloss=False)
    ctx.move_to(c - 44, c + 2)
    ctx.curve_to(c - 44, c - 50, c + 44, c - 50, c + 44, c + 2)
    ctx.close_path()
    shapes.paint(ctx, palette.RED)
    for dx, dy, r in ((-22, -12, 7), (6, -26, 8), (24, -6, 6), (-4, -6, 5)):
        shapes.circle(ctx, c + dx, c + dy, r)
        shapes.flat(ctx, palette.WHITE)


def _sun(ctx, c):
    for i in range(12):
        a = i * math.pi / 6
        shapes.ellipse(ctx, c + math.cos(a) * 34, c + math.sin(a) * 34, 11, 6, angle=math.degrees(a))
    shapes.paint(ctx, palette.ORANGE, width=2)
    shapes.circle(ctx, c, c, 28)
    shapes.paint(ctx, palette.GOLD)
    for dx in (-9, 9):
        shapes.circle(ctx, c + dx, c - 4, 3.5)
        shapes.flat(ctx, palette.INK)
    ctx.arc(c, c + 4, 11, 0.2 * math.pi, 0.8 * math.pi)
    ctx.set_source_rgb(*palette.INK)
    ctx.set_line_width(3)
    ctx.stroke()


def _crescent(ctx, c, outer, inner, fill):
    """Paints the disc of radius `outer` on (c, c) less the disc of radius `inner` up and to the right."""
    ctx.push_group()
    shapes.circle(ctx, c, c, outer)
    ctx.set_source(fill)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    shapes.circle(ctx, c + 22, c - 14, inner)
    ctx.fill()
    ctx.pop_group_to_source()
    ctx.paint()


def _moon(ctx, c):
    _crescent(ctx, c, 43, 29, cairo.SolidPattern(*palette.outline_of(palette.BUTTER)))
    _crescent(ctx, c, 40, 32, shapes.vertical_gradient(c - 40, c + 40, [(0.0, palette.lighter(palette.BUTTER, 0.3), 1.0),
                                                                      (1.0, palette.BUTTER, 1.0)]))
    shapes.sparkle(ctx, c + 30, c + 24, 9, palette.GOLD)
    shapes.sparkle(ctx, c + 14, c - 36, 6, palette.GOLD)


def _rain_cloud(ctx, c):
    for dx in (-22, 0, 22):
        shapes.ellipse(ctx, c + dx, c + 30 + abs(dx) * 0.2, 5, 8)
        shapes.paint(ctx, palette.SKY_DEEP, width=1.5, gloss=False)
    shapes.cloud(ctx, c - 44, c - 36, 88, 62, 3)
    shapes.paint(ctx, palette.lighter(palette.SKY, 0.5))


def _flower(ctx, c):
    shapes.line(ctx, [(c, c + 44), (c + 2, c + 12)], palette.LEAF, 5)
    shapes.ellipse(ctx, c + 14, c + 30, 12, 6, angle=-30)
    shapes.paint(ctx, palette.LEAF, width=1.5)
    for i in range(6):
        a = i * math.pi / 3
        shapes.circle(ctx, c + math.cos(a) * 20, c - 8 + math.sin(a) * 20, 15)
    shapes.paint(ctx, palette.PINK)
    shapes.circle(ctx, c, c - 8, 13)
    shapes.paint(ctx, palette.BUTTER, width=2)


def _balloon(ctx, c):
    shapes.line(ctx, [(c, c + 24), (c - 6, c + 36), (c + 4, c + 46)], palette.INK, 2.5)
    shapes.ellipse(ctx, c, c - 10, 30, 36)
    shapes.paint(ctx, palette.SKY_DEEP)
    shapes.polygon(ctx, [(c - 6, c + 30), (c + 6, c + 30), (c, c + 24)])
    shapes.paint(ctx, palette.SKY_DEEP, width=1.5, gloss=False)


def _cupcake(ctx, c):
    props.draw_cupcake(ctx, c, c + 8, 80, frosting=palette.LILAC)


def _ice_cream(ctx, c):
    shapes.polygon(ctx, [(c - 24, c - 4), (c + 24, c - 4), (c, c + 46)])
    shapes.paint(ctx, palette.WOOD, gloss=False)
    for i in range(3):
        shapes.line(ctx, [(c - 18 + i * 12, c), (c + 2 + i * 6, c + 30)], palette.darker(palette.WOOD, 0.2), 2,
                    smooth=False)
    shapes.circle(ctx, c - 12, c - 14, 18)
    shapes.circle(ctx, c + 12, c - 14, 18)
    shapes.circle(ctx, c, c - 30, 18)
    shapes.paint(ctx, palette.MINT)
    shapes.circle(ctx, c, c - 48, 7)
    shapes.paint(ctx, palette.RED, width=2)


def _lollipop(ctx, c):
    shapes.rounded_rect(ctx, c - 4, c + 4, 8, 42, 4)
    shapes.paint(ctx, palette.WHITE, outline=palette.GREY, width=1.5, gloss=False)
    shapes.circle(ctx, c, c - 14, 32)
    shapes.paint(ctx, palette.ROSE)
    ctx.move_to(c, c - 14)
    for i in range(60):
        a = i * 0.3
        r = i * 0.5
        ctx.line_to(c + math.cos(a) * r, c - 14 + math.sin(a) * r)
    ctx.set_source_rgba(*palette.WHITE, 0.9)
    ctx.set_line_width(4)
    ctx.stroke()


def _candy(ctx, c):
    for side in (-1, 1):
        shapes.polygon(ctx, [(c + side * 22, c), (c + side * 46, c - 18), (c + side * 46, c + 18)])
        shapes.paint(ctx, palette.ORANGE, width=2, gloss=False)
    shapes.ellipse(ctx, c, c, 28, 20)
    shapes.paint(ctx, palette.BUTTER)
    for dx in (-12, 4):
        shapes.line(ctx, [(c + dx, c - 18), (c + dx + 10, c + 18)], palette.ORANGE, 5, smooth=False)


def _gift(ctx, c):
    shapes.rounded_rect(ctx, c - 36, c - 12, 72, 54, 6)
    shapes.paint(ctx, palette.TEAL)
    shapes.rounded_rect(ctx, c - 40, c - 24, 80, 16, 5)
    shapes.paint(ctx, palette.lighter(palette.TEAL, 0.15))
    ctx.rectangle(c - 7, c - 24, 14, 66)
    shapes.flat(ctx, palette.ROSE)
    props.draw_bow(ctx, c, c - 30, 40, colour=palette.ROSE)


def _crown(ctx, c):
    shapes.rounded_polygon(ctx, [(c - 40, c + 26), (c - 44, c - 24), (c - 20, c), (c, c - 34), (c + 20, c),
                                 (c + 44, c - 24), (c + 40, c + 26)], 0.12)
    shapes.paint(ctx, palette.GOLD)
    for dx, colour in ((-22, palette.ROSE), (0, palette.SKY_DEEP), (22, palette.GRASS)):
        shapes.circle(ctx, c + dx, c + 14, 6)
        shapes.paint(ctx, colour, width=1.5, gloss=False)
    for x, y in ((c - 44, c - 26), (c, c - 36), (c + 44, c - 26)):
        shapes.circle(ctx, x, y, 5)
        shapes.paint(ctx, palette.lighter(palette.GOLD, 0.3), width=1.5, gloss=False)


def _butterfly(ctx, c):
    for side in (-1, 1):
        shapes.ellipse(ctx, c + side * 22, c - 14, 22, 20, angle=side * 20)
        shapes.paint(ctx, palette.LAVENDER)
        shapes.ellipse(ctx, c + side * 18, c + 18, 15, 13, angle=-side * 20)
        shapes.paint(ctx, palette.PINK)
        shapes.circle(ctx, c + side * 22, c - 14, 7)
        shapes.flat(ctx, palette.WHITE, 0.8)
    shapes.ellipse(ctx, c, c, 6, 28)
    shapes.paint(ctx, palette.PURPLE, width=2)
    for side in (-1, 1):
        shapes.line(ctx, [(c, c - 26), (c + side * 8, c - 40), (c + side * 14, c - 44)], palette.PURPLE, 2.5)


def _fish(ctx, c):
    shapes.polygon(ctx, [(c + 24, c), (c + 46, c - 20), (c + 46, c + 20)])
    shapes.paint(ctx, palette.CORAL, gloss=False)
    shapes.ellipse(ctx, c - 6, c, 36, 24)
    shapes.paint(ctx, palette.ORANGE)
    shapes.circle(ctx, c - 24, c - 6, 6)
    shapes.flat(ctx, palette.WHITE)
    shapes.circle(ctx, c - 25, c - 6, 3)
    shapes.flat(ctx, palette.INK)
    for dx in (-2, 10):
        ctx.arc(c + dx, c, 12, -0.4 * math.pi, 0.4 * math.pi)
        ctx.set_source_rgba(*palette.outline_of(palette.ORANGE), 0.8)
        ctx.set_line_width(2.5)
        ctx.stroke()


def _ladybug(ctx, c):
    shapes.circle(ctx, c, c - 30, 14)
    shapes.paint(ctx, palette.INK, outline=False)
    shapes.ellipse(ctx, c, c + 6, 36, 34)
    shapes.paint(ctx, palette.RED)
    shapes.line(ctx, [(c, c - 26), (c, c + 40)], palette.INK, 3, smooth=False)
    for dx, dy in ((-18, -6), (18, -6), (-16, 18), (16, 18), (-6, 30), (6, 30)):
        shapes.circle(ctx, c + dx, c + dy, 5.5)
        shapes.flat(ctx, palette.INK)
    for dx in (-6, 6):
        shapes.circle(ctx, c + dx, c - 34, 3)
        shapes.flat(ctx, palette.WHITE)


def _shell(ctx, c):
    props.draw_shell(ctx, c, c, 88, colour=palette.PEACH)


def _bow(ctx, c):
    props.draw_bow(ctx, c, c, 74, colour=palette.ROSE)


def _umbrella(ctx, c):
    shapes.line(ctx, [(c, c - 30), (c, c + 34), (c + 8, c + 44), (c + 16, c + 36)], palette.INK, 4)
    ctx.move_to(c - 44, c)
    ctx.curve_to(c - 44, c - 52, c + 44, c - 52, c + 44, c)
    for i in range(4):
        x = c + 44 - (i + 1) * 22
        ctx.curve_to(x + 16, c - 8, x + 6, c - 8, x, c)
    ctx.close_path()
    shapes.paint(ctx, palette.BLUE)
    shapes.circle(ctx, c, c - 40, 4)
    shapes.flat(ctx, palette.INK)


def _house(ctx, c):
    shapes.rounded_rect(ctx, c - 32, c - 8, 64, 50, 4)
    shapes.paint(ctx, palette.BUTTER)
    shapes.rounded_polygon(ctx, [(c - 44, c - 4), (c, c - 44), (c + 44, c - 4)], 0.1)
    shapes.paint(ctx, palette.RED)
    shapes.rounded_rect(ctx, c - 9, c + 14, 18, 28, 6)
    shapes.paint(ctx, palette.WOOD, width=2, gloss=False)
    shapes.rounded_rect(ctx, c + 14, c + 2, 12, 12, 2)
    shapes.paint(ctx, palette.SKY, width=2, gloss=False)


def _tree(ctx, c):
    shapes.rounded_rect(ctx, c - 8, c + 6, 16, 40, 6)
    shapes.paint(ctx, palette.BROWN, width=2.5, gloss=False)
    for dx, dy, r in ((0, -18, 28), (-20, 0, 20), (20, 0, 20), (0, 4, 18)):
        shapes.circle(ctx, c + dx, c + dy, r)
    shapes.paint(ctx, palette.GRASS)
    for dx, dy in ((-14, -20), (12, -26), (-18, 6), (16, 2), (0, -6)):
        shapes.circle(ctx, c + dx, c + dy, 4.5)
        shapes.paint(ctx, palette.RED, width=1.5, gloss=False)


def _ball(ctx, c):
    shapes.circle(ctx, c, c, 40)
    shapes.paint(ctx, palette.WHITE)
    colours = (palette.RED, palette.BUTTER, palette.SKY_DEEP)
    for i, colour in enumerate(colours):
        a = math.radians(i * 120 - 90)
        ctx.move_to(c, c)
        ctx.arc(c, c, 38, a - 0.45, a + 0.45)
        ctx.close_path()
        shapes.flat(ctx, colour)
    shapes.circle(ctx, c, c, 8)
    shapes.paint(ctx, palette.WHITE, width=2, gloss=False)


def _horseshoe(ctx, c):
    ctx.arc(c, c + 4, 30, math.pi * 0.85, math.pi * 2.15)
    ctx.set_source_rgb(*palette.outline_of(palette.STONE))
    ctx.set_line_width(26)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*palette.lighter(palette.STONE, 0.1))
    ctx.set_line_width(20)
    ctx.stroke()
    for i in range(6):
        a = math.pi * (0.95 + i * 0.22)
        shapes.circle(ctx, c + math.cos(a) * 30, c + 4 + math.sin(a) * 30, 3)
        shapes.flat(ctx, palette.INK)
    shapes.sparkle(ctx, c + 34, c - 30, 8, palette.GOLD)


def _kite(ctx, c):
    shapes.line(ctx, [(c + 4, c + 24), (c - 10, c + 34), (c + 8, c + 42), (c - 6, c + 48)], palette.INK, 2.5)
    for dx, dy in ((-10, 34), (8, 42)):
        props.draw_bow(ctx, c + dx, c + dy, 14, colour=palette.ROSE)
    shapes.rounded_polygon(ctx, [(c, c - 46), (c + 30, c - 10), (c, c + 26), (c - 30, c - 10)], 0.12)
    shapes.paint(ctx, palette.GRASS)
    shapes.line(ctx, [(c, c - 44), (c, c + 24)], palette.WHITE, 2.5, 0.8, smooth=False)
    shapes.line(ctx, [(c - 28, c - 10), (c + 28, c - 10)], palette.WHITE, 2.5, 0.8, smooth=False)


def _snail(ctx, c):
    shapes.blob(ctx, [(c - 44, c + 34), (c - 36, c + 8), (c - 24, c + 22), (c + 40, c + 22), (c + 44, c + 36)],
                tension=0.4)
    shapes.paint(ctx, palette.PEACH)
    shapes.circle(ctx, c + 8, c - 2, 28)
    shapes.paint(ctx, palette.CORAL)
    ctx.move_to(c + 8, c - 2)
    for i in range(40):
        a = i * 0.35
        r = i * 0.55
        ctx.line_to(c + 8 + math.cos(a) * r, c - 2 + math.sin(a) * r)
    ctx.set_source_rgb(*palette.outline_of(palette.CORAL))
    ctx.set_line_width(3)
    ctx.stroke()
    for dx in (-42, -32):
        shapes.line(ctx, [(c - 36, c + 12), (c + dx, c - 8)], palette.outline_of(palette.PEACH), 2.5, smooth=False)
        shapes.circle(ctx, c + dx, c - 10, 4)
        shapes.flat(ctx, palette.INK)


PICTURES = [_star, _heart, _apple, _strawberry, _cherries, _carrot, _mushroom, _sun, _moon, _rain_cloud,
            _flower, _balloon, _cupcake, _ice_cream, _lollipop, _candy, _gift, _crown, _butterfly, _fish,
            _ladybug, _shell, _bow, _umbrella, _house, _tree, _ball, _horseshoe, _kite, _snail]


def card_picture(draw):
    surface, ctx = shapes.canvas(PICTURE, PICTURE)
    draw(ctx, PICTURE / 2.0)
    return surface


# --- sound ------------------------------------------------------------------------------------------------------

def build_sounds(out):
    # Played once at every card when the preview closes and once after a wrong pair: soft and short, two quick
    # falling notes, so many plays at once blend into one swish.
    audio.effect(out, "card_mis_match.mp3",
                 [["0.28", "sine", "660-330"], (["0.28", "triangle", "990-495"], ["vol", "0.25"]),
                  (["0.28", "pinknoise"], ["bandpass", "1800", "2q", "vol", "0.2"])],
                 fade=(0.01, 0.28, 0.18), gain=-8.0)


def build(out):
    out.png("MM_Sky.png", sky())
    out.png("MM_bg_use.png", meadow())
    out.png("CV_CLOUD.png", cloud())
    out.png("MM_RainBow.png", rainbow())
    # The board's pictures on one sheet, so the plate, the cards, their pictures and their covers draw together.
    board = {
        "MM_bg_black_part.png": dark_plate(),
        "MM_card_back.png": card_face(),
        "MM_card_up.png": card_cover(),
    }
    for k, draw in enumerate(PICTURES, start=1):
        board[f"MM_Card_Object_{k}.png"] = card_picture(draw)
    for name, picture in sorted(board.items()):
        out.png(name, picture)
    atlas.write_sprite_atlas(out, "memory_match_board", sorted(board.items()))
    build_sounds(out)
