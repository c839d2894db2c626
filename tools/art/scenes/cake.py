"""Cake serving: the sky, clouds, rainbow and the cake shop behind the counter, the counter and plate, the cakes
(five shapes, each with five sponge colours, five creams and five front decorations, and five toppings), the shape
and decoration thumbnails, the category icons, the tick, the wish bubble, the four pieces of the cake box and the
sparkle of a layer put on.

Geometry the scene relies on (points, as the scene places things):
- the clouds ("CV_CLOUD.png") come from the memory match's module, which shares them;
- the sky and the shop cover the squeezed layer (1280 x 768 centred on (512, 384)); the shop leaves its sky clear
  so the sky, clouds and flying ponies show through; the counter stands at (512, 130), the plate at (649, 183);
- a cake's base, cream and front decoration pictures of one shape are all BASE_SIZE[shape] big; the scene places
  the cream and the front decoration inside the base at the points of CAKE_POINTS (the centres of their pictures),
  so the three line up; the base's sponge sits 40 pixels above its picture's bottom (70 for the tall shape 3),
  which puts it on the plate;
- a topping is 130 x 170 with its foot at the bottom; the scene puts its centre at the third point, so it stands
  on the cake's top;
- thumbnails of shapes and front decorations are 125 x 110, the category icons 120 x 108 (the lists are laid out
  from these sizes);
- the box pieces are 560 x 400, shown mirrored at scale 0.7 round (903, 277): the box's body is drawn right of the
  picture's middle, so mirrored it sits where the shrunken cake lands at (837, 215).
"""
import math
import random

from artlib import palette, particles, scenery, shapes, ui

FOLDER = "cake"

BG_W, BG_H = 1280, 768

# Per shape: (cream point, front point, topping point) inside the base; must match the scene's table.
CAKE_POINTS = {
    1: ((212, 141), (212, 135), (205, 250)),
    2: ((216, 128), (213, 131), (230, 248)),
    3: ((225, 133), (225, 141), (231, 235)),
    4: ((200, 126), (200, 126), (215, 247)),
    5: ((190, 131), (187, 136), (197, 245)),
}
BASE_SIZE = {s: (p[0][0] * 2, p[0][1] * 2) for s, p in CAKE_POINTS.items()}
TOPPING_SIZE = (130, 170)
THUMB = (125, 110)
ICON = (120, 108)

SPONGES = [palette.PINK, palette.hex_colour("#b9785a"), palette.BUTTER, palette.MINT, palette.LAVENDER]
CREAMS = [palette.WHITE, palette.hex_colour("#ff8fb8"), palette.hex_colour("#8a5036"), palette.hex_colour("#fff08a"),
          palette.hex_colour("#8fd3ff")]
FRONT_COLOURS = [palette.ROSE, palette.GOLD, palette.TEAL, palette.PURPLE, palette.RED]


# --- cake geometry (base space: pixels of the base picture, y down) ----------------------------------------------

def _body(shape):
    """(left, top, right, bottom) of the sponge in base space."""
    w, h = BASE_SIZE[shape]
    top = h - (CAKE_POINTS[shape][2][1] - 70)
    bottom = h - (70 if shape == 3 else 40)
    cx = CAKE_POINTS[shape][2][0]
    half = {1: 170, 2: 165, 3: 125, 4: 160, 5: 160}[shape]
    return cx - half, top, cx + half, bottom


def _silhouette(ctx, shape):
    x0, y0, x1, y1 = _body(shape)
    cx, w, h = (x0 + x1) / 2.0, x1 - x0, y1 - y0
    if shape == 1:
        shapes.rounded_rect(ctx, x0, y0, w, h, 26)
    elif shape == 2:
        ctx.move_to(cx, y1)
        ctx.curve_to(cx - w * 0.2, y1 - h * 0.25, x0, y0 + h * 0.55, x0, y0 + h * 0.3)
        ctx.curve_to(x0, y0 - h * 0.05, cx - w * 0.08, y0 - h * 0.1, cx, y0 + h * 0.18)
        ctx.curve_to(cx + w * 0.08, y0 - h * 0.1, x1, y0 - h * 0.05, x1, y0 + h * 0.3)
        ctx.curve_to(x1, y0 + h * 0.55, cx + w * 0.2, y1 - h * 0.25, cx, y1)
        ctx.close_path()
    elif shape == 3:
        shapes.rounded_rect(ctx, x0, y0, w, h, 14)
    elif shape == 4:
        ctx.move_to(x0, y1 - 10)
        ctx.curve_to(x0, y0 - h * 0.25, x1, y0 - h * 0.25, x1, y1 - 10)
        ctx.curve_to(x1, y1 + 2, x0, y1 + 2, x0, y1 - 10)
        ctx.close_path()
    else:
        mid = y0 + h * 0.45
        shapes.rounded_rect(ctx, x0, mid, w, y1 - mid, 20)
        shapes.rounded_rect(ctx, cx - w * 0.33, y0, w * 0.66, mid - y0 + 12, 18)


def _layer_canvas(shape, centre):
    """A canvas of the base's size whose drawing is done in base space, for a picture centred at `centre`
    (a point of the base in scene space, y up)."""
    w, h = BASE_SIZE[shape]
    surface, ctx = shapes.canvas(w, h)
    ctx.translate(-(centre[0] - w / 2.0), -((h - centre[1]) - h / 2.0))
    return surface, ctx


def base(shape, colour):
    w, h = BASE_SIZE[shape]
    surface, ctx = shapes.canvas(w, h)
    x0, y0, x1, y1 = _body(shape)
    shapes.soft_shadow(ctx, (x0 + x1) / 2.0, y1 + 2, (x1 - x0) * 0.5, 10)
    _silhouette(ctx, shape)
    shapes.paint(ctx, colour, width=4)
    ctx.save()
    _silhouette(ctx, shape)
    ctx.clip()
    for i in range(1, 3):
        y = y0 + (y1 - y0) * (0.45 + 0.22 * i)
        shapes.line(ctx, [(x0, y), (x1, y)], palette.lighter(colour, 0.5), 6, 0.8, smooth=False)
    ctx.restore()
    return surface


def cream(shape, colour):
    surface, ctx = _layer_canvas(shape, CAKE_POINTS[shape][0])
    x0, y0, x1, y1 = _body(shape)
    ctx.save()
    _silhouette(ctx, shape)
    ctx.clip()
    depth = (y1 - y0) * 0.28
    ctx.move_to(x0 - 10, y0 - 40)
    ctx.line_to(x1 + 10, y0 - 40)
    ctx.line_to(x1 + 10, y0 + depth)
    drips = 7
    for i in range(drips, 0, -1):
        xa = x0 + (x1 - x0) * i / drips
        xm = xa - (x1 - x0) / drips / 2.0
        long = depth * (1.55 if i % 2 else 1.2)
        ctx.curve_to(xa, y0 + long, xm + 8, y0 + long, xm, y0 + long)
        ctx.curve_to(xm - 8, y0 + long, xm - 10, y0 + depth, xa - (x1 - x0) / drips, y0 + depth)
    ctx.line_to(x0 - 10, y0 + depth)
    ctx.close_path()
    shapes.paint(ctx, colour, outline=palette.outline_of(palette.mix(colour, palette.PINK, 0.3)), width=3)
    ctx.restore()
    return surface


def _motif(ctx, kind, x, y, r, colour):
    if kind == 1:
        shapes.heart(ctx, x, y, r * 2.0)
        shapes.paint(ctx, colour, width=2.5)
    elif kind == 2:
        shapes.star(ctx, x, y, r * 1.2, points=5)
        shapes.paint(ctx, colour, width=2.5)
    elif kind == 3:
        for i, (dx, dy) in enumerate(((-0.6, -0.3), (0.5, -0.5), (0.0, 0.5), (0.7, 0.5), (-0.7, 0.6))):
            shapes.rounded_rect(ctx, x + dx * r - 6, y + dy * r - 2.5, 12, 5, 2.5)
            shapes.flat(ctx, [palette.ROSE, palette.BUTTER, palette.TEAL, palette.PURPLE, palette.ORANGE][i])
    elif kind == 4:
        scenery.flower(ctx, x, y, r * 0.9, colour)
    else:
        shapes.circle(ctx, x, y, r * 0.8)
        shapes.paint(ctx, colour, width=2.5)
        shapes.circle(ctx, x - r * 0.25, y - r * 0.25, r * 0.2)
        shapes.flat(ctx, palette.WHITE, 0.8)


def front(shape, kind):
    surface, ctx = _layer_canvas(shape, CAKE_POINTS[shape][1])
    x0, y0, x1, y1 = _body(shape)
    ctx.save()
    _silhouette(ctx, shape)
    ctx.clip()
    y = y0 + (y1 - y0) * 0.62
    count = 4 if shape != 3 else 3
    for i in range(count):
        x = x0 + (x1 - x0) * (i + 0.5) / count
        _motif(ctx, kind, x, y, 20, FRONT_COLOURS[kind - 1])
    ctx.restore()
    return surface


def topping(kind):
    w, h = TOPPING_SIZE
    surface, ctx = shapes.canvas(w, h)
    cx, foot = w / 2.0, h - 6
    if kind == 1:  # cherry
        shapes.line(ctx, [(cx, foot - 45), (cx + 8, foot - 95), (cx + 26, foot - 120)], palette.LEAF, 6)
        shapes.circle(ctx, cx, foot - 30, 30)
        shapes.paint(ctx, palette.RED, width=3)
    elif kind == 2:  # candle
        shapes.rounded_rect(ctx, cx - 14, foot - 110, 28, 110, 8)
        shapes.paint(ctx, palette.SKY_DEEP, width=3)
        for i in range(3):
            shapes.line(ctx, [(cx - 14, foot - 90 + i * 30), (cx + 14, foot - 100 + i * 30)], palette.WHITE, 6,
                        smooth=False)
        shapes.blob(ctx, [(cx, foot - 160), (cx + 14, foot - 128), (cx, foot - 114), (cx - 14, foot - 128)])
        shapes.paint(ctx, palette.ORANGE, width=2.5)
        shapes.circle(ctx, cx, foot - 126, 6)
        shapes.flat(ctx, palette.BUTTER)
    elif kind == 3:  # strawberry
        shapes.blob(ctx, [(cx, foot), (cx + 42, foot - 55), (cx + 30, foot - 95), (cx - 30, foot - 95),
                          (cx - 42, foot - 55)])
        shapes.paint(ctx, palette.ROSE, width=3)
        for dx, dy in ((-18, -40), (12, -30), (0, -65), (22, -70), (-22, -75), (-4, -15)):
            shapes.ellipse(ctx, cx + dx, foot + dy, 3, 5)
            shapes.flat(ctx, palette.BUTTER)
        shapes.star(ctx, cx, foot - 100, 24, points=5)
        shapes.paint(ctx, palette.LEAF, width=2.5)
    elif kind == 4:  # star on a stick
        shapes.line(ctx, [(cx, foot), (cx, foot - 80)], palette.WOOD, 7, smooth=False)
        shapes.star(ctx, cx, foot - 110, 50, points=5)
        shapes.paint(ctx, palette.GOLD, width=3)
    else:  # crown
        points = [(cx - 55, foot), (cx + 55, foot), (cx + 60, foot - 85), (cx + 28, foot - 50), (cx, foot - 100),
                  (cx - 28, foot - 50), (cx - 60, foot - 85)]
        shapes.rounded_polygon(ctx, points, 0.12)
        shapes.paint(ctx, palette.GOLD, width=3)
        for dx in (-30, 0, 30):
            shapes.circle(ctx, cx + dx, foot - 22, 8)
            shapes.paint(ctx, palette.ROSE if dx else palette.SKY_DEEP, width=2)
    return surface


def _tile(colour):
    surface, ctx = shapes.canvas(*THUMB)
    shapes.rounded_rect(ctx, 4, 4, THUMB[0] - 8, THUMB[1] - 8, 22)
    shapes.paint(ctx, colour, outline=palette.darker(colour, 0.25), width=3, gloss=False)
    return surface, ctx


def shape_thumbnail(shape):
    surface, ctx = _tile(palette.CREAM)
    w, h = BASE_SIZE[shape]
    x0, y0, x1, y1 = _body(shape)
    k = 0.27
    ctx.save()
    ctx.translate(THUMB[0] / 2.0 - (x0 + x1) / 2.0 * k, THUMB[1] / 2.0 - (y0 + y1) / 2.0 * k)
    ctx.scale(k, k)
    _silhouette(ctx, shape)
    shapes.paint(ctx, palette.PEACH, width=8)
    ctx.restore()
    return surface


def front_thumbnail(kind):
    surface, ctx = _tile(palette.CREAM)
    for i, x in enumerate((38, 87)):
        _motif(ctx, kind, x, 55 + (i * 2 - 1) * 8, 20, FRONT_COLOURS[kind - 1])
    return surface


def category_icon(name):
    surface, ctx = shapes.canvas(*ICON)
    cx, cy = ICON[0] / 2.0, ICON[1] / 2.0
    shapes.circle(ctx, cx, cy, 50)
    shapes.paint(ctx, {"cake": palette.PINK, "cream": palette.SKY, "front": palette.MINT,
                       "topping": palette.LILAC}[name], width=3)
    if name == "cake":
        shapes.rounded_rect(ctx, cx - 30, cy - 12, 60, 40, 10)
        shapes.paint(ctx, palette.PEACH, width=3)
    elif name == "cream":
        shapes.blob(ctx, [(cx - 28, cy + 20), (cx - 22, cy - 5), (cx, cy - 30), (cx + 22, cy - 5), (cx + 28, cy + 20)])
        shapes.paint(ctx, palette.WHITE, width=3)
    elif name == "front":
        shapes.rounded_rect(ctx, cx - 32, cy - 18, 64, 44, 10)
        shapes.paint(ctx, palette.BUTTER, width=3)
        for dx in (-16, 0, 16):
            shapes.heart(ctx, cx + dx, cy + 4, 14)
            shapes.flat(ctx, palette.ROSE)
    else:
        shapes.circle(ctx, cx, cy + 6, 22)
        shapes.paint(ctx, palette.RED, width=3)
        shapes.line(ctx, [(cx, cy - 14), (cx + 6, cy - 30), (cx + 18, cy - 36)], palette.LEAF, 5)
    return surface


# --- scenery -----------------------------------------------------------------------------------------------------

def sky():
    surface, ctx = shapes.canvas(BG_W, BG_H)
    scenery.sky(ctx, BG_W, BG_H, top=palette.SKY_DEEP, bottom=palette.lighter(palette.SKY, 0.6))
    ctx.set_source(shapes.radial_gradient(1050, 120, 110, [(0.0, palette.lighter(palette.BUTTER, 0.5), 1.0),
                                                          (0.55, palette.BUTTER, 1.0), (1.0, palette.BUTTER, 0.0)]))
    ctx.paint()
    return surface


def shop():
    """The cake shop: hills far off, the shop's pink front with its striped awning, shelves of cakes, and
    bunting; the sky above the awning is clear."""
    rng = random.Random(901)
    surface, ctx = shapes.canvas(BG_W, BG_H)
    for base_y, amp, colour in ((330, 50, palette.lighter(palette.GRASS, 0.3)), (380, 40, palette.GRASS)):
        scenery.hill(ctx, scenery.hill_line(rng, BG_W, base_y, amp, 4), BG_H, colour)
    wall_top = 250
    shapes.rounded_rect(ctx, 170, wall_top, 940, BG_H - wall_top + 40, 30)
    shapes.paint(ctx, palette.lighter(palette.PINK, 0.45), width=4, gloss=False)
    # Window into the kitchen with shelves of cakes.
    shapes.rounded_rect(ctx, 260, 330, 760, 300, 26)
    shapes.paint(ctx, palette.lighter(palette.BUTTER, 0.55), outline=palette.WOOD, width=5, gloss=False)
    for row, y in enumerate((440, 590)):
        shapes.rounded_rect(ctx, 270, y, 740, 16, 6)
        shapes.paint(ctx, palette.WOOD, width=3, gloss=False)
        for i in range(6):
            x = 330 + i * 122
            shapes.rounded_rect(ctx, x - 36, y - 48, 72, 48, 12)
            shapes.paint(ctx, SPONGES[(i + row * 2) % 5], width=3)
            shapes.rounded_rect(ctx, x - 36, y - 50, 72, 16, 8)
            shapes.paint(ctx, CREAMS[(i + row) % 5], width=2)
            shapes.circle(ctx, x, y - 58, 8)
            shapes.paint(ctx, palette.RED, width=2)
    # Striped awning with a scalloped edge.
    stripes = 14
    for i in range(stripes):
        x = 130 + i * (1020 / stripes)
        ctx.move_to(x + 40, 150)
        ctx.line_to(x + 40 + 1020 / stripes, 150)
        ctx.line_to(x + 1020 / stripes, 290)
        ctx.line_to(x, 290)
        ctx.close_path()
        shapes.flat(ctx, palette.ROSE if i % 2 == 0 else palette.WHITE)
        shapes.circle(ctx, x + 1020 / stripes / 2.0, 290, 1020 / stripes / 2.0)
        shapes.flat(ctx, palette.ROSE if i % 2 == 0 else palette.WHITE)
    shapes.rounded_rect(ctx, 150, 130, 1000, 30, 14)
    shapes.paint(ctx, palette.ROSE, width=3)
    # A sign with a cake on it.
    shapes.rounded_rect(ctx, 540, 40, 200, 96, 30)
    shapes.paint(ctx, palette.BUTTER, outline=palette.WOOD, width=5)
    shapes.rounded_rect(ctx, 600, 70, 80, 50, 12)
    shapes.paint(ctx, palette.PINK, width=3)
    shapes.circle(ctx, 640, 62, 10)
    shapes.paint(ctx, palette.RED, width=2)
    # Bunting along the awning.
    for i in range(18):
        x = 150 + i * 56
        ctx.move_to(x, 300)
        ctx.line_to(x + 44, 300)
        ctx.line_to(x + 22, 336)
        ctx.close_path()
        shapes.paint(ctx, [palette.SKY_DEEP, palette.BUTTER, palette.MINT, palette.LILAC][i % 4], width=2,
                     gloss=False)
    return surface


def rainbow():
    surface, ctx = shapes.canvas(640, 340)
    bands = [palette.RED, palette.ORANGE, palette.BUTTER, palette.GRASS, palette.SKY_DEEP, palette.PURPLE]
    for i, colour in enumerate(bands):
        r = 310 - i * 26
        ctx.new_path()
        ctx.arc(320, 330, r, math.pi, 2 * math.pi)
        ctx.set_source_rgba(colour[0], colour[1], colour[2], 0.85)
        ctx.set_line_width(26)
        ctx.stroke()
    return surface


def counter():
    surface, ctx = shapes.canvas(1280, 260)
    shapes.rounded_rect(ctx, 0, 30, 1280, 240, 10)
    shapes.paint(ctx, palette.lighter(palette.WOOD, 0.15), width=4, gloss=False)
    shapes.rounded_rect(ctx, -10, 6, 1300, 44, 18)
    shapes.paint(ctx, palette.lighter(palette.PINK, 0.2), width=4)
    for i in range(10):
        x = 40 + i * 128
        shapes.rounded_rect(ctx, x, 80, 96, 150, 20)
        shapes.paint(ctx, palette.lighter(palette.WOOD, 0.35), outline=palette.WOOD, width=3, gloss=False)
        shapes.heart(ctx, x + 48, 150, 30)
        shapes.flat(ctx, palette.PINK, 0.8)
    return surface


def plate():
    surface, ctx = shapes.canvas(470, 90)
    shapes.ellipse(ctx, 235, 45, 228, 38)
    shapes.paint(ctx, palette.WHITE, outline=palette.lighter(palette.SKY_DEEP, 0.1), width=3)
    shapes.ellipse(ctx, 235, 40, 170, 22)
    shapes.flat(ctx, palette.lighter(palette.SKY, 0.6))
    return surface


def thought_bubble():
    surface, ctx = shapes.canvas(250, 210)
    shapes.cloud(ctx, 34, 16, 176, 146, bumps=5)
    shapes.paint(ctx, palette.WHITE, outline=palette.lighter(palette.PURPLE, 0.1), width=4, gloss=False)
    for x, y, r in ((214, 178, 13), (236, 200, 8)):
        shapes.circle(ctx, x, y, r)
        shapes.paint(ctx, palette.WHITE, outline=palette.lighter(palette.PURPLE, 0.1), width=3, gloss=False)
    return surface


def tick():
    return ui.round_button(84, palette.GRASS, "tick")


# The box's body is drawn right of the middle (see the module's notes); y down.
BOX = (210, 180, 540, 392)  # left, top of the walls, right, bottom


def _box_back(closed):
    surface, ctx = shapes.canvas(560, 400)
    x0, y0, x1, y1 = BOX
    if not closed:
        ctx.move_to(x0, y0)
        ctx.line_to(x0 + 40, y0 - 90)
        ctx.line_to(x1 - 40, y0 - 90)
        ctx.line_to(x1, y0)
        ctx.close_path()
        shapes.paint(ctx, palette.darker(palette.LILAC, 0.15), width=3, gloss=False)
    shapes.rounded_rect(ctx, x0, y0 - 20, x1 - x0, y1 - y0 + 20, 16)
    shapes.paint(ctx, palette.darker(palette.LILAC, 0.25), width=3, gloss=False)
    return surface


def _box_front(closed):
    surface, ctx = shapes.canvas(560, 400)
    x0, y0, x1, y1 = BOX
    top = y0 - 40 if closed else y0 + 110
    shapes.rounded_rect(ctx, x0, top, x1 - x0, y1 - top, 16)
    shapes.paint(ctx, palette.LILAC, width=4)
    cx = (x0 + x1) / 2.0
    shapes.rounded_rect(ctx, cx - 16, top, 32, y1 - top, 4)
    shapes.flat(ctx, palette.ROSE)
    if closed:
        shapes.rounded_rect(ctx, x0 - 8, top - 16, x1 - x0 + 16, 40, 14)
        shapes.paint(ctx, palette.lighter(palette.LILAC, 0.2), width=4)
        for side in (-1, 1):
            shapes.ellipse(ctx, cx + side * 40, top - 30, 42, 24, side * 0.4)
            shapes.paint(ctx, palette.ROSE, width=3)
        shapes.circle(ctx, cx, top - 24, 16)
        shapes.paint(ctx, palette.ROSE, width=3)
        shapes.heart(ctx, cx, top + 110, 60)
        shapes.paint(ctx, palette.PINK, width=3)
    return surface


def build(out):
    out.png("CV_SKY.png", sky())
    out.png("CV_BG.png", shop())
    out.png("CV_RAINBOW.png", rainbow())
    out.png("CV_TABLE.png", counter())
    out.png("CV_PLATE.png", plate())
    out.png("CV_Thinking_Popup.png", thought_bubble())
    out.png("Common_Right.png", tick())
    for k, piece in enumerate((_box_back(False), _box_front(False), _box_back(True), _box_front(True)), start=1):
        out.png(f"Cake_Box_{k}.png", piece)
    for name, kind in (("CV_CAKE_ICON.png", "cake"), ("CV_CREAM_ICON.png", "cream"),
                       ("CV_CAKE_FRONT_ICON.png", "front"), ("CV_CAKE_TOPPING_ICON.png", "topping")):
        out.png(name, category_icon(kind))
    for shape in range(1, 6):
        out.png(f"CV_CAKE_1_{shape}.png", shape_thumbnail(shape))
        for v in range(1, 6):
            out.png(f"CV_USE_CAKE_1_{shape}_{v}.png", base(shape, SPONGES[v - 1]))
            out.png(f"CV_USE_CAKE_2_{shape}_{v}.png", cream(shape, CREAMS[v - 1]))
            out.png(f"CV_USE_CAKE_3_{shape}_{v}.png", front(shape, v))
    for v in range(1, 6):
        out.png(f"CV_FRONT_PART_3_{v}.png", front_thumbnail(v))
        out.png(f"CV_TOPPING_4_{v}.png", topping(v))
    particles.write(out, "CV_Particle.plist", "particle_cake_star.png", particles.texture_star(),
                    maxParticles=40, duration=0.25, particleLifespan=0.9, particleLifespanVariance=0.3,
                    angle=90.0, angleVariance=180.0, speed=220.0, speedVariance=80.0, gravityy=-200.0,
                    sourcePositionVariancex=80.0, sourcePositionVariancey=40.0,
                    startParticleSize=34.0, startParticleSizeVariance=10.0, finishParticleSize=8.0,
                    rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=360.0,
                    **particles.colours(palette.BUTTER, palette.PINK, 1.0, 0.0, 0.25))
