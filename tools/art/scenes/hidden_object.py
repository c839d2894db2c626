"""Hidden-object game and its level screen: the four pictures "HO_BG_%d.png" with their fixed foreground pieces
"HO_BG_%d_STATICITEM_%d.png" and scenery, the small objects "HO_BG_%d_PANEL_OBJECT_%d.png" (plus the two changed
pictures "..._Texture_..."), the side panel, the hint button, the star, hint and water particles, the level screen's
background and cards, and the refusal sound of a locked card.

Every object of a level is a different thing or colour, so its icon in the side panel names exactly one object.
The game places the objects itself (its level table); the pictures keep its places free of anything that would hide
an object. Backgrounds are 1280 x 768: the squeezed scene layer shows x -128..1152.
"""
import math
import random

from artlib import atlas, audio, imageio, palette, particles, props, scenery, shapes, text

FOLDER = "hidden_object"

COUNTS = {1: 41, 2: 24, 3: 44, 4: 32}
# Objects the scene scales down get a larger picture, so they still read when small.
SCALED = {(1, 40), (3, 1), (3, 7), (3, 10), (3, 11), (3, 12), (3, 17), (3, 28), (3, 29), (3, 30), (3, 44)}
OBJECT_SIZE = 80
SCALED_SIZE = 96

COLOURS = [palette.ROSE, palette.SKY_DEEP, palette.GOLD, palette.LEAF, palette.PURPLE, palette.ORANGE,
           palette.TEAL, palette.RED]


# --- The small objects ------------------------------------------------------------------------------------------

def _star(ctx, c, s, colour):
    shapes.star(ctx, c, c + s * 0.03, s * 0.46, s * 0.21, roundness=0.3)
    shapes.paint(ctx, colour)


def _heart(ctx, c, s, colour):
    shapes.heart(ctx, c, c, s * 0.82)
    shapes.paint(ctx, colour)


def _apple(ctx, c, s, colour):
    shapes.blob(ctx, [(c, c - s * 0.22), (c + s * 0.36, c - s * 0.3), (c + s * 0.4, c + s * 0.15),
                      (c, c + s * 0.4), (c - s * 0.4, c + s * 0.15), (c - s * 0.36, c - s * 0.3)])
    shapes.paint(ctx, colour)
    shapes.ellipse(ctx, c + s * 0.12, c - s * 0.36, s * 0.13, s * 0.06, -0.5)
    shapes.paint(ctx, palette.LEAF, width=2, gloss=False)


def _ball(ctx, c, s, colour):
    shapes.circle(ctx, c, c, s * 0.42)
    shapes.paint(ctx, colour)
    shapes.line(ctx, [(c - s * 0.42, c), (c - s * 0.1, c - s * 0.12), (c + s * 0.2, c + s * 0.1), (c + s * 0.42, c)],
                palette.WHITE, s * 0.08, alpha=0.9)


def _flower(ctx, c, s, colour):
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        shapes.circle(ctx, c + math.cos(a) * s * 0.24, c + math.sin(a) * s * 0.24, s * 0.19)
        shapes.paint(ctx, colour, width=2)
    shapes.circle(ctx, c, c, s * 0.16)
    shapes.paint(ctx, palette.BUTTER, width=2)


def _mushroom(ctx, c, s, colour):
    shapes.rounded_rect(ctx, c - s * 0.14, c - s * 0.02, s * 0.28, s * 0.42, s * 0.1)
    shapes.paint(ctx, palette.CREAM)
    ctx.move_to(c - s * 0.44, c + s * 0.04)
    ctx.curve_to(c - s * 0.44, c - s * 0.5, c + s * 0.44, c - s * 0.5, c + s * 0.44, c + s * 0.04)
    ctx.close_path()
    shapes.paint(ctx, colour)
    for dx, dy, r in ((-0.18, -0.14, 0.07), (0.12, -0.22, 0.06), (0.22, -0.04, 0.05)):
        shapes.circle(ctx, c + dx * s, c + dy * s, r * s)
        shapes.flat(ctx, palette.WHITE, 0.95)


def _candy(ctx, c, s, colour):
    for side in (-1, 1):
        shapes.polygon(ctx, [(c + side * s * 0.18, c), (c + side * s * 0.46, c - s * 0.2),
                             (c + side * s * 0.46, c + s * 0.2)])
        shapes.paint(ctx, palette.lighter(colour, 0.3), width=2, gloss=False)
    shapes.circle(ctx, c, c, s * 0.24)
    shapes.paint(ctx, colour)
    shapes.line(ctx, [(c - s * 0.16, c - s * 0.1), (c + s * 0.16, c + s * 0.1)], palette.WHITE, s * 0.06)


def _bell(ctx, c, s, colour):
    ctx.move_to(c - s * 0.38, c + s * 0.26)
    ctx.curve_to(c - s * 0.3, c + s * 0.1, c - s * 0.32, c - s * 0.4, c, c - s * 0.4)
    ctx.curve_to(c + s * 0.32, c - s * 0.4, c + s * 0.3, c + s * 0.1, c + s * 0.38, c + s * 0.26)
    ctx.close_path()
    shapes.paint(ctx, colour)
    shapes.circle(ctx, c, c + s * 0.32, s * 0.09)
    shapes.paint(ctx, palette.darker(colour, 0.2), width=2)


def _fish(ctx, c, s, colour):
    shapes.polygon(ctx, [(c + s * 0.18, c), (c + s * 0.46, c - s * 0.22), (c + s * 0.46, c + s * 0.22)])
    shapes.paint(ctx, palette.darker(colour, 0.1), width=2, gloss=False)
    shapes.ellipse(ctx, c - s * 0.06, c, s * 0.34, s * 0.24)
    shapes.paint(ctx, colour)
    shapes.circle(ctx, c - s * 0.22, c - s * 0.05, s * 0.05)
    shapes.flat(ctx, palette.INK)


def _moon(ctx, c, s, colour):
    ctx.new_path()
    ctx.arc(c, c, s * 0.42, math.pi * 0.3, math.pi * 1.7)
    ctx.arc_negative(c + s * 0.2, c - s * 0.06, s * 0.32, math.pi * 1.55, math.pi * 0.45)
    ctx.close_path()
    shapes.paint(ctx, colour)


def _gift(ctx, c, s, colour):
    shapes.rounded_rect(ctx, c - s * 0.36, c - s * 0.16, s * 0.72, s * 0.54, s * 0.06)
    shapes.paint(ctx, colour)
    shapes.rounded_rect(ctx, c - s * 0.07, c - s * 0.16, s * 0.14, s * 0.54, 2)
    shapes.flat(ctx, palette.BUTTER)
    for side in (-1, 1):
        shapes.ellipse(ctx, c + side * s * 0.14, c - s * 0.26, s * 0.14, s * 0.09, side * 0.5)
        shapes.paint(ctx, palette.BUTTER, width=2, gloss=False)


def _carrot(ctx, c, s, colour):
    for a in (-0.4, 0.0, 0.4):
        shapes.ellipse(ctx, c + s * 0.22 + math.sin(a) * s * 0.1, c - s * 0.3, s * 0.06, s * 0.14, a)
        shapes.paint(ctx, palette.LEAF, width=2, gloss=False)
    shapes.rounded_polygon(ctx, [(c + s * 0.08, c - s * 0.3), (c + s * 0.36, c - s * 0.08), (c - s * 0.38, c + s * 0.4)],
                           0.3)
    shapes.paint(ctx, colour)


def _icecream(ctx, c, s, colour):
    shapes.polygon(ctx, [(c - s * 0.24, c - s * 0.02), (c + s * 0.24, c - s * 0.02), (c, c + s * 0.46)])
    shapes.paint(ctx, palette.WOOD, width=2)
    shapes.circle(ctx, c, c - s * 0.14, s * 0.26)
    shapes.paint(ctx, colour)
    shapes.circle(ctx, c + s * 0.04, c - s * 0.4, s * 0.06)
    shapes.paint(ctx, palette.RED, width=2)


def _butterfly(ctx, c, s, colour):
    for side in (-1, 1):
        shapes.ellipse(ctx, c + side * s * 0.22, c - s * 0.12, s * 0.2, s * 0.22, side * 0.4)
        shapes.paint(ctx, colour, width=2)
        shapes.ellipse(ctx, c + side * s * 0.18, c + s * 0.2, s * 0.14, s * 0.15, -side * 0.4)
        shapes.paint(ctx, palette.lighter(colour, 0.3), width=2)
    shapes.ellipse(ctx, c, c, s * 0.06, s * 0.3)
    shapes.paint(ctx, palette.INK, width=1, gloss=False)


def _cherry(ctx, c, s, colour):
    shapes.line(ctx, [(c - s * 0.18, c + s * 0.12), (c - s * 0.02, c - s * 0.3), (c + s * 0.08, c - s * 0.4)],
                palette.LEAF, s * 0.05)
    shapes.line(ctx, [(c + s * 0.2, c + s * 0.12), (c + s * 0.06, c - s * 0.3)], palette.LEAF, s * 0.05)
    for dx in (-0.18, 0.2):
        shapes.circle(ctx, c + dx * s, c + s * 0.22, s * 0.18)
        shapes.paint(ctx, colour)


def _horseshoe(ctx, c, s, colour):
    ctx.new_path()
    ctx.arc(c, c - s * 0.02, s * 0.36, math.pi * 0.8, math.pi * 2.2)
    ctx.arc_negative(c, c - s * 0.02, s * 0.18, math.pi * 2.2, math.pi * 0.8)
    ctx.close_path()
    shapes.paint(ctx, colour)


def _crown(ctx, c, s, colour):
    shapes.rounded_polygon(ctx, [(c - s * 0.4, c + s * 0.3), (c - s * 0.4, c - s * 0.3), (c - s * 0.18, c - s * 0.02),
                                 (c, c - s * 0.4), (c + s * 0.18, c - s * 0.02), (c + s * 0.4, c - s * 0.3),
                                 (c + s * 0.4, c + s * 0.3)], 0.12)
    shapes.paint(ctx, colour)
    shapes.circle(ctx, c, c + s * 0.1, s * 0.08)
    shapes.paint(ctx, palette.PINK, width=2)


def _umbrella(ctx, c, s, colour):
    shapes.line(ctx, [(c, c - s * 0.2), (c, c + s * 0.32), (c + s * 0.14, c + s * 0.36)], palette.INK, s * 0.05)
    ctx.move_to(c - s * 0.44, c)
    ctx.curve_to(c - s * 0.44, c - s * 0.56, c + s * 0.44, c - s * 0.56, c + s * 0.44, c)
    ctx.close_path()
    shapes.paint(ctx, colour)


def _cup(ctx, c, s, colour):
    ctx.new_path()
    ctx.arc(c + s * 0.3, c, s * 0.13, -math.pi / 2, math.pi / 2)
    ctx.set_line_width(s * 0.07)
    ctx.set_source_rgb(*palette.darker(colour, 0.1))
    ctx.stroke()
    shapes.rounded_rect(ctx, c - s * 0.34, c - s * 0.22, s * 0.62, s * 0.5, s * 0.16)
    shapes.paint(ctx, colour)
    shapes.heart(ctx, c - s * 0.03, c + s * 0.02, s * 0.2)
    shapes.flat(ctx, palette.WHITE, 0.9)


KINDS = [_star, _heart, _apple, _ball, _flower, _mushroom, _candy, _bell, _fish, _moon, _gift, _carrot,
         _icecream, _butterfly, _cherry, _horseshoe, _crown, _umbrella, _cup]
PROPS = ["balloon", "cupcake", "bow", "shell"]


def _choice(level, k):
    """(kind, colour) of object k: distinct within a level, varied between levels."""
    pool = [(kind, colour) for colour in range(len(COLOURS)) for kind in range(len(KINDS) + len(PROPS))]
    random.Random(900 + level).shuffle(pool)
    return pool[k - 1]


def draw_object(kind, colour, size):
    if kind >= len(KINDS):
        name = PROPS[kind - len(KINDS)]
        key = "frosting" if name == "cupcake" else "colour"
        return props.picture(name, size, size, size * 0.86, **{key: COLOURS[colour]})
    surface, ctx = shapes.canvas(size, size)
    KINDS[kind](ctx, size / 2.0, size * 0.9, COLOURS[colour])
    return surface


def object_picture(level, k):
    size = SCALED_SIZE if (level, k) in SCALED else OBJECT_SIZE
    kind, colour = _choice(level, k)
    if (level, k) == (4, 23):
        kind, colour = _choice(2, 5)
    return draw_object(kind, colour, size)


def peeking(surface):
    """The same object half tucked behind grass: the changed picture the scene shows for it."""
    w, h = surface.get_width(), surface.get_height()
    out, ctx = shapes.canvas(w, h)
    ctx.set_source_surface(surface, 0, 0)
    ctx.paint()
    rng = random.Random(77)
    for i in range(7):
        x = w * (0.05 + i * 0.15)
        shapes.rounded_polygon(ctx, [(x - w * 0.08, h * 0.98), (x + rng.uniform(-4, 4), h * 0.48),
                                     (x + w * 0.08, h * 0.98)], 0.2)
        shapes.paint(ctx, palette.GRASS, width=2, gloss=False)
    return out


def basket():
    surface, ctx = shapes.canvas(OBJECT_SIZE, OBJECT_SIZE)
    s = OBJECT_SIZE
    ctx.new_path()
    ctx.arc(s / 2, s * 0.5, s * 0.3, math.pi, 2 * math.pi)
    ctx.set_source_rgb(*palette.darker(palette.WOOD, 0.2))
    ctx.set_line_width(6)
    ctx.stroke()
    shapes.rounded_polygon(ctx, [(s * 0.1, s * 0.5), (s * 0.9, s * 0.5), (s * 0.78, s * 0.92), (s * 0.22, s * 0.92)],
                           0.15)
    shapes.paint(ctx, palette.WOOD)
    for y in (0.62, 0.76):
        shapes.line(ctx, [(s * 0.18, s * y), (s * 0.82, s * y)], palette.darker(palette.WOOD, 0.25), 3, smooth=False)
    return surface


# --- Pictures -----------------------------------------------------------------------------------------------------

W, H = 1280, 768


def _planks(ctx, y0, y1, colour, rng):
    ctx.rectangle(0, y0, W, y1 - y0)
    shapes.flat(ctx, colour)
    for x in range(0, W, 96):
        shapes.line(ctx, [(x, y0), (x, y1)], palette.darker(colour, 0.15), 4, smooth=False)
        for y in range(int(y0) + rng.randint(20, 60), int(y1), 140):
            shapes.circle(ctx, x + 48 + rng.uniform(-20, 20), y, 5)
            shapes.flat(ctx, palette.darker(colour, 0.2))


def barn():
    rng = random.Random(11)
    surface, ctx = shapes.canvas(W, H)
    _planks(ctx, 0, 520, palette.lighter(palette.WOOD, 0.25), rng)
    ctx.rectangle(0, 500, W, H - 500)
    ctx.set_source(shapes.vertical_gradient(500, H, [(0, palette.lighter(palette.BUTTER, 0.1), 1),
                                                    (1, palette.darker(palette.BUTTER, 0.1), 1)]))
    ctx.fill()
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(520, H)
        shapes.line(ctx, [(x, y), (x + rng.uniform(-18, 18), y - rng.uniform(6, 14))], palette.GOLD, 3)
    # A round window with hills in it, and a beam across the ceiling.
    shapes.circle(ctx, 980, 150, 90)
    shapes.paint(ctx, palette.SKY, outline=palette.darker(palette.WOOD, 0.4), width=10, gloss=False)
    shapes.ellipse(ctx, 980, 215, 90, 30)
    shapes.flat(ctx, palette.GRASS)
    ctx.rectangle(0, 0, W, 34)
    shapes.flat(ctx, palette.darker(palette.WOOD, 0.25))
    return surface


def garden():
    rng = random.Random(22)
    surface, ctx = shapes.canvas(W, H)
    scenery.sky(ctx, W, H, palette.hex_colour("#8fd0ff"), palette.hex_colour("#fff0f6"))
    scenery.hill(ctx, scenery.hill_line(rng, W, 260, 50, 3), H, palette.lighter(palette.GRASS, 0.2))
    scenery.hill(ctx, scenery.hill_line(rng, W, 330, 30, 4, 1.0), H, palette.GRASS)
    # The pond on the right, under the fountain's water.
    shapes.ellipse(ctx, 980, 600, 260, 110)
    shapes.paint(ctx, palette.SKY_DEEP, width=5)
    shapes.ellipse(ctx, 960, 585, 190, 60)
    shapes.flat(ctx, palette.lighter(palette.SKY, 0.3), 0.6)
    shapes.rounded_rect(ctx, 975, 470, 46, 120, 16)
    shapes.paint(ctx, palette.STONE)
    scenery.flowers(ctx, rng, 0, W, 380, 760, 60, 8)
    for _ in range(4):
        x, y = rng.uniform(100, 1200), rng.uniform(40, 160)
        shapes.cloud(ctx, x, y, rng.uniform(140, 220), rng.uniform(60, 80), 4)
        shapes.flat(ctx, palette.WHITE, 0.85)
    return surface


def bedroom():
    surface, ctx = shapes.canvas(W, H)
    ctx.rectangle(0, 0, W, 540)
    shapes.flat(ctx, palette.lighter(palette.LILAC, 0.35))
    for x in range(40, W, 80):
        for y in range(40, 520, 80):
            shapes.star(ctx, x + (y // 80 % 2) * 40, y, 9, 4)
            shapes.flat(ctx, palette.WHITE, 0.7)
    ctx.rectangle(0, 520, W, H - 520)
    shapes.flat(ctx, palette.lighter(palette.PEACH, 0.2))
    for x in range(0, W, 120):
        shapes.line(ctx, [(x, 520), (x - 40, H)], palette.darker(palette.PEACH, 0.1), 3, smooth=False)
    shapes.ellipse(ctx, 700, 660, 330, 70)
    shapes.paint(ctx, palette.lighter(palette.PINK, 0.3), width=4, gloss=False)
    # The window: a hole the day and night pictures show through, with its frame.
    cx, cy, ww, wh = 393, 333, 230, 190
    shapes.rounded_rect(ctx, cx - ww / 2 - 16, cy - wh / 2 - 16, ww + 32, wh + 32, 26)
    shapes.paint(ctx, palette.WHITE, width=4, gloss=False)
    ctx.save()
    ctx.set_operator(0)
    shapes.rounded_rect(ctx, cx - ww / 2, cy - wh / 2, ww, wh, 16)
    ctx.fill()
    ctx.restore()
    shapes.line(ctx, [(cx, cy - wh / 2), (cx, cy + wh / 2)], palette.WHITE, 10, smooth=False)
    shapes.line(ctx, [(cx - ww / 2, cy), (cx + ww / 2, cy)], palette.WHITE, 10, smooth=False)
    for side in (-1, 1):
        shapes.rounded_polygon(ctx, [(cx + side * (ww / 2 + 10), cy - wh / 2 - 30), (cx + side * (ww / 2 + 60),
                                      cy - wh / 2 - 30), (cx + side * (ww / 2 + 40), cy + wh / 2 + 40),
                                     (cx + side * (ww / 2 - 10), cy + wh / 2 + 40)], 0.2)
        shapes.paint(ctx, palette.PINK, width=3, gloss=False)
    return surface


def meadow():
    rng = random.Random(44)
    surface, ctx = shapes.canvas(W, H)
    scenery.hill(ctx, scenery.hill_line(rng, W, 390, 40, 3), H, palette.lighter(palette.GRASS, 0.15))
    scenery.hill(ctx, scenery.hill_line(rng, W, 470, 30, 4, 0.7), H, palette.GRASS)
    scenery.grass_tufts(ctx, rng, 0, W, 760, count=40)
    scenery.flowers(ctx, rng, 0, W, 470, 760, 70, 8)
    return surface


def sky4():
    surface, ctx = shapes.canvas(W, H)
    scenery.sky(ctx, W, H, palette.hex_colour("#7cc4ff"), palette.hex_colour("#ffe6f2"))
    shapes.circle(ctx, 1080, 120, 70)
    shapes.paint(ctx, palette.BUTTER, outline=palette.GOLD, width=4)
    return surface


def window_view(night):
    surface, ctx = shapes.canvas(250, 210)
    if night:
        ctx.set_source(shapes.vertical_gradient(0, 210, [(0, palette.hex_colour("#2c2f6e"), 1),
                                                         (1, palette.hex_colour("#5a4f9a"), 1)]))
    else:
        ctx.set_source(shapes.vertical_gradient(0, 210, [(0, palette.hex_colour("#7cc4ff"), 1),
                                                         (1, palette.hex_colour("#d9f1ff"), 1)]))
    ctx.paint()
    rng = random.Random(55)
    if night:
        _moon(ctx, 70, 80, palette.BUTTER)
        for _ in range(14):
            shapes.star(ctx, rng.uniform(10, 240), rng.uniform(10, 150), 5, 2)
            shapes.flat(ctx, palette.WHITE)
    else:
        shapes.circle(ctx, 190, 50, 30)
        shapes.paint(ctx, palette.BUTTER, outline=palette.GOLD, width=3)
        shapes.cloud(ctx, 40, 60, 110, 44, 3)
        shapes.flat(ctx, palette.WHITE)
    ctx.move_to(0, 210)
    ctx.curve_to(60, 140, 160, 150, 250, 170)
    ctx.line_to(250, 210)
    ctx.close_path()
    shapes.flat(ctx, palette.darker(palette.GRASS, 0.4) if night else palette.GRASS)
    return surface


def glow(size=170):
    surface, ctx = shapes.canvas(size, size)
    c = size / 2.0
    ctx.set_source(shapes.radial_gradient(c, c, c, [(0, palette.WHITE, 0.95), (0.35, palette.BUTTER, 0.7),
                                                    (1, palette.BUTTER, 0.0)]))
    ctx.paint()
    return surface


def crate():
    surface, ctx = shapes.canvas(180, 150)
    shapes.rounded_rect(ctx, 8, 30, 164, 112, 12)
    shapes.paint(ctx, palette.WOOD)
    for y in (66, 104):
        shapes.line(ctx, [(12, y), (168, y)], palette.darker(palette.WOOD, 0.25), 4, smooth=False)
    _flower(ctx, 60, 70, palette.PINK)
    _flower(ctx, 120, 60, palette.BUTTER)
    return surface


def painting(w, h):
    """A little framed landscape for the barn wall: nothing in it looks like a thing to find."""
    surface, ctx = shapes.canvas(w, h)
    shapes.line(ctx, [(w * 0.2, 24), (w / 2, 2), (w * 0.8, 24)], palette.INK, 3, smooth=False)
    shapes.rounded_rect(ctx, 6, 24, w - 12, h - 30, 14)
    shapes.paint(ctx, palette.WOOD, width=4)
    shapes.rounded_rect(ctx, 20, 38, w - 40, h - 58, 8)
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source(shapes.vertical_gradient(38, h - 20, [(0, palette.SKY, 1), (1, palette.CREAM, 1)]))
    ctx.fill()
    ctx.move_to(20, h - 40)
    ctx.curve_to(w * 0.35, h - 80, w * 0.6, h - 50, w - 20, h - 70)
    ctx.line_to(w - 20, h - 20)
    ctx.line_to(20, h - 20)
    ctx.close_path()
    shapes.flat(ctx, palette.GRASS)
    ctx.restore()
    return surface


def lamp():
    surface, ctx = shapes.canvas(100, 240)
    shapes.line(ctx, [(50, 0), (50, 170)], palette.INK, 4, smooth=False)
    ctx.move_to(14, 215)
    ctx.curve_to(18, 160, 82, 160, 86, 215)
    ctx.close_path()
    shapes.paint(ctx, palette.TEAL)
    shapes.circle(ctx, 50, 218, 12)
    shapes.paint(ctx, palette.BUTTER, width=2)
    return surface


def table():
    surface, ctx = shapes.canvas(220, 110)
    shapes.rounded_rect(ctx, 4, 4, 212, 26, 10)
    shapes.paint(ctx, palette.WOOD)
    for x in (24, 178):
        shapes.rounded_rect(ctx, x, 26, 18, 80, 6)
        shapes.paint(ctx, palette.darker(palette.WOOD, 0.1), width=3)
    return surface


def bush(w, h, colour, seed, berries=palette.ROSE):
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(w, h)
    for i in range(6):
        x = w * (0.18 + i * 0.13)
        shapes.circle(ctx, x, h - w * 0.18 - rng.uniform(0, h * 0.3), w * 0.18)
        shapes.paint(ctx, colour, width=3)
    for _ in range(6):
        shapes.circle(ctx, rng.uniform(w * 0.15, w * 0.85), rng.uniform(h * 0.4, h * 0.8), 6)
        shapes.paint(ctx, berries, width=2, gloss=False)
    return surface


def branch():
    surface, ctx = shapes.canvas(320, 210)
    shapes.line(ctx, [(0, 20), (140, 60), (300, 40)], palette.darker(palette.BROWN, 0.1), 22)
    rng = random.Random(66)
    for _ in range(18):
        x, y = rng.uniform(10, 300), rng.uniform(20, 190)
        shapes.ellipse(ctx, x, y, 30, 20, rng.uniform(0, 3))
        shapes.paint(ctx, palette.LEAF if rng.random() < 0.5 else palette.GRASS, width=2, gloss=False)
    return surface


def reeds():
    surface, ctx = shapes.canvas(230, 240)
    rng = random.Random(88)
    for i in range(9):
        x = 20 + i * 24
        top = rng.uniform(20, 90)
        shapes.line(ctx, [(x, 240), (x + rng.uniform(-10, 10), top)], palette.LEAF, 8)
        if i % 2 == 0:
            shapes.rounded_rect(ctx, x - 7, top + 10, 14, 44, 7)
            shapes.paint(ctx, palette.BROWN, width=2, gloss=False)
    return surface


def toy_chest():
    surface, ctx = shapes.canvas(220, 130)
    shapes.rounded_rect(ctx, 6, 30, 208, 96, 14)
    shapes.paint(ctx, palette.SKY_DEEP)
    shapes.rounded_rect(ctx, 2, 8, 216, 34, 14)
    shapes.paint(ctx, palette.BLUE)
    shapes.star(ctx, 110, 80, 26, 12)
    shapes.paint(ctx, palette.BUTTER, width=2)
    return surface


# --- Panel, hint, level screen -------------------------------------------------------------------------------

def side_panel():
    surface, ctx = shapes.canvas(124, 500)
    shapes.rounded_rect(ctx, 6, 6, 112, 488, 30)
    shapes.paint(ctx, palette.CREAM, outline=palette.PINK, width=6, gloss=False)
    # The five slots: 570, 470, ... 170 in the panel layer are 50..450 px down from its top at scale 1.1.
    for i in range(5):
        y = 250 - (570 - 100 * i - 375) / 1.1
        shapes.circle(ctx, 57, y, 42)
        shapes.flat(ctx, palette.lighter(palette.PINK, 0.45))
    return surface


def hint_button():
    surface, ctx = shapes.canvas(112, 112)
    shapes.circle(ctx, 56, 56, 50)
    shapes.paint(ctx, palette.GOLD, width=5)
    props.draw_magnifier(ctx, 56, 56, 64, palette.WHITE)
    return surface


def level_card(level, picture):
    w, h = 380, 300
    surface, ctx = shapes.canvas(w, h)
    shapes.rounded_rect(ctx, 6, 6, w - 12, h - 12, 30)
    shapes.paint(ctx, [palette.ORANGE, palette.TEAL, palette.PURPLE, palette.ROSE][level - 1], width=5)
    # The title sits at the top: the lock badge of a locked card covers the bottom edge.
    text.draw_text(ctx, f"Level {level}", "PoetsenOne_Regular.ttf", 44, w / 2, 46, palette.WHITE, palette.INK, 5)
    thumb = imageio.scaled(picture, (w - 60) / W)
    shapes.rounded_rect(ctx, 30, 84, w - 60, thumb.get_height(), 18)
    ctx.save()
    ctx.clip()
    ctx.set_source_surface(thumb, 30, 84)
    ctx.paint()
    ctx.restore()
    return surface


def level_screen_background():
    rng = random.Random(99)
    surface, ctx = shapes.canvas(W, H)
    scenery.sky(ctx, W, H, palette.hex_colour("#ffd9ec"), palette.hex_colour("#fff6e3"))
    for _ in range(30):
        shapes.star(ctx, rng.uniform(0, W), rng.uniform(0, H), rng.uniform(8, 16), 5)
        shapes.flat(ctx, palette.WHITE, 0.7)
    scenery.hill(ctx, scenery.hill_line(rng, W, 700, 20, 4), H, palette.GRASS)
    return surface


def composed(level, backdrop):
    """A level's look behind its glass for the level card: what shows through it under the picture."""
    if level == 3:
        surface, ctx = shapes.canvas(W, H)
        ctx.set_source_surface(window_view(False), 393 - 125, 333 - 105)
        ctx.paint()
    elif level == 4:
        surface, ctx = shapes.canvas(W, H)
        ctx.set_source_surface(sky4(), 0, 0)
        ctx.paint()
        castle = scenery.castle(320, 320)
        ctx.set_source_surface(castle, 640 - 160, 768 - 430 - 160)
        ctx.paint()
    else:
        surface, ctx = shapes.canvas(W, H)
    ctx.set_source_surface(backdrop, 0, 0)
    ctx.paint()
    return surface


def build(out):
    backdrops = {1: barn(), 2: garden(), 3: bedroom(), 4: meadow()}
    for level, surface in backdrops.items():
        out.png(f"HO_BG_{level}.png", surface)
    # Per level, the pictures the game shows beside its backdrop, on one sheet of that level so they draw together:
    # its objects (which are also the side panel's icons) and its fixed foreground pieces.
    sheets = {level: {} for level in COUNTS}
    for level, count in COUNTS.items():
        for k in range(1, count + 1):
            sheets[level][f"HO_BG_{level}_PANEL_OBJECT_{k}.png"] = object_picture(level, k)
    sheets[1]["HO_BG_1_PANEL_OBJECT_Texture_41.png"] = basket()
    sheets[2]["HO_BG_2_PANEL_OBJECT_Texture_5.png"] = peeking(object_picture(2, 5))

    sheets[1]["HO_BG_1_STATICITEM_1.png"] = crate()
    sheets[1]["HO_BG_1_STATICITEM_2.png"] = painting(140, 130)
    sheets[1]["HO_BG_1_STATICITEM_3.png"] = lamp()
    sheets[1]["HO_BG_1_STATICITEM_4.png"] = table()
    sheets[2]["HO_BG_2_STATICITEM_1.png"] = bush(200, 140, palette.LEAF, 5)
    sheets[3]["HO_BG_3_STATICITEM_1.png"] = toy_chest()
    sheets[3]["HO_BG_3_STATICITEM_2.png"] = crate()
    sheets[4]["HO_BG_4_STATICITEM_1.png"] = bush(170, 130, palette.GRASS, 6, palette.PURPLE)
    sheets[4]["HO_BG_4_STATICITEM_2.png"] = bush(160, 100, palette.LEAF, 7, palette.BUTTER)
    sheets[4]["HO_BG_4_STATICITEM_3.png"] = branch()
    for level, pictures in sheets.items():
        for name, picture in sorted(pictures.items()):
            out.png(name, picture)
        atlas.write_sprite_atlas(out, f"hidden_object_level_{level}", sorted(pictures.items()))
    out.png("HO_BG_2_Extra.png", reeds())
    out.png("HO_Light.png", glow())
    out.png("HO_BG_3_Night.png", window_view(True))
    out.png("HO_BG_3_Day.png", window_view(False))
    out.png("HO_SKY_4.png", sky4())
    out.png("HO_Castle.png", scenery.castle(320, 320))
    out.png("HO_Panel.png", side_panel())
    out.png("Common_Hint.png", hint_button())

    out.png("HOL_Bg.png", level_screen_background())
    for level, surface in backdrops.items():
        out.png(f"HOL_Level_{level}.png", level_card(level, composed(level, surface)))

    star = particles.texture_star()
    particles.write(out, "HO_PARTICLE_STAR.plist", "HO_particle_star.png", star,
                    maxParticles=36, duration=0.2, particleLifespan=0.8, particleLifespanVariance=0.2,
                    angle=90.0, angleVariance=180.0, speed=200.0, speedVariance=60.0, gravityy=-200.0,
                    startParticleSize=38.0, startParticleSizeVariance=10.0, finishParticleSize=10.0,
                    rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=360.0,
                    **particles.colours(palette.GOLD, palette.ROSE, 1.0, 0.0, 0.1))
    particles.write(out, "HO_PARTICLE.plist", "HO_particle_sparkle.png", particles.texture_sparkle(),
                    emitterType=particles.RADIAL, maxParticles=40, duration=1.5, particleLifespan=1.0,
                    particleLifespanVariance=0.2, angle=90.0, angleVariance=180.0, maxRadius=70.0,
                    minRadius=20.0, rotatePerSecond=220.0, startParticleSize=34.0, finishParticleSize=14.0,
                    **particles.colours(palette.WHITE, palette.GOLD, 1.0, 0.0, 0.05))
    particles.write(out, "HO_Water_Particle.plist", "HO_particle_drop.png", particles.texture_drop(),
                    maxParticles=40, duration=-1.0, particleLifespan=1.1, particleLifespanVariance=0.2,
                    angle=90.0, angleVariance=14.0, speed=190.0, speedVariance=30.0, gravityy=-380.0,
                    startParticleSize=18.0, startParticleSizeVariance=5.0, finishParticleSize=10.0,
                    **particles.colours(palette.WHITE, palette.SKY, 0.9, 0.2, 0.05))
    audio.effect(out, "sfx_wrong.mp3",
                 [["0.28", "square", "330-220"], (["0.28", "sine", "165-110"], ["vol", "0.5"])],
                 fade=(0.01, 0.28, 0.12), gain=-8.0)
