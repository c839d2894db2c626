"""The bubble shooter's balls and what happens to them: the seven colour balls, the water, hex, coin, broken,
lightning, bomb and stone balls, the item icons (which are also the tool cursors and the special shots), the cats,
the boss with its cover, hit hearts and alarm banner, the bursts and marks the effects show, the lightning line's
frames and the numbered bubble sound effects.

Sizes: the scenes scale every ball by fScaleX (1024 / 650 on the design screen) and space balls 45 * fScaleX
apart, so a ball picture is 45 pixels across. The other pictures follow the factors the scenes give them: a cat
rides on its ball at 0.6, the cover sits over the boss at 1.2, the cell marks show at 0.72 over one cell, the
lightning line spans the board's width (650 pixels at fScaleX) and one row's height at 0.6.
Pictures are drawn four times larger and shrunk, so their small details stay smooth.
"""
import math
import random

import cairo

from artlib import audio, imageio, palette, shapes, text, ui

FOLDERS = ("bubble_balls", "bubble_sounds")

BALL = 45
WORK = 4  # drawing scale: pictures are drawn WORK times larger and shrunk

# Colour 1..7 of the board: (fill, the small white sign that tells the colours apart without colour vision).
COLOURS = {
    1: (palette.RED, "heart"),
    2: (palette.SKY_DEEP, "drop"),
    3: (palette.LEAF, "leaf"),
    4: (palette.GOLD, "sun"),
    5: (palette.PURPLE, "moon"),
    6: (palette.ORANGE, "star"),
    7: (palette.PINK, "flower"),
}

LIGHTNING_FRAMES = 4
# The boss stands on cell 5 of the top row, about two balls wide; its cover shows 1.2 times larger round it.
BOSS = 80
COVER = 76


def drawn(width, height, draw):
    """A picture of width x height pixels whose drawing function works in a space WORK times larger."""
    big, ctx = shapes.canvas(width * WORK, height * WORK)
    draw(ctx, width * WORK, height * WORK)
    return imageio.scaled(big, 1.0 / WORK)


# Ball drawing: every function works in a 180 x 180 space, ball centre (90, 90), radius R.
C = BALL * WORK / 2.0
R = C - 9


def ball_body(ctx, colour, alpha=1.0):
    shapes.circle(ctx, C, C, R)
    shapes.paint(ctx, colour, outline=palette.outline_of(colour), width=6, alpha=alpha)


def ball_shine(ctx):
    """The round highlight every ball carries at its upper left."""
    shapes.ellipse(ctx, C - R * 0.38, C - R * 0.45, R * 0.3, R * 0.18, -35)
    shapes.flat(ctx, palette.WHITE, 0.8)
    shapes.circle(ctx, C + R * 0.5, C + R * 0.42, R * 0.08)
    shapes.flat(ctx, palette.WHITE, 0.45)


def sign(ctx, name, cx, cy, s, colour=palette.WHITE, alpha=0.9):
    """A small sign of about 2 s across."""
    if name == "heart":
        shapes.heart(ctx, cx, cy, s * 1.9)
    elif name == "drop":
        ctx.move_to(cx, cy - s)
        ctx.curve_to(cx + s * 0.3, cy - s * 0.4, cx + s * 0.85, cy, cx + s * 0.8, cy + s * 0.35)
        ctx.arc(cx, cy + s * 0.3, s * 0.8, 0, math.pi)
        ctx.curve_to(cx - s * 0.85, cy, cx - s * 0.3, cy - s * 0.4, cx, cy - s)
        ctx.close_path()
    elif name == "leaf":
        ctx.move_to(cx - s * 0.9, cy + s * 0.9)
        ctx.curve_to(cx - s * 1.0, cy - s * 0.6, cx + s * 0.2, cy - s * 1.0, cx + s * 1.0, cy - s * 0.9)
        ctx.curve_to(cx + s * 0.9, cy + s * 0.1, cx + s * 0.3, cy + s * 1.0, cx - s * 0.9, cy + s * 0.9)
        ctx.close_path()
    elif name == "sun":
        for i in range(8):
            a = i * math.pi / 4
            ctx.new_sub_path()
            ctx.arc(cx + math.cos(a) * s * 0.8, cy + math.sin(a) * s * 0.8, s * 0.2, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc(cx, cy, s * 0.55, 0, 2 * math.pi)
    elif name == "moon":
        ctx.arc(cx, cy, s, math.radians(40), math.radians(320))
        ctx.arc_negative(cx + s * 0.55, cy - s * 0.05, s * 0.72, math.radians(250), math.radians(110))
        ctx.close_path()
    elif name == "star":
        shapes.star(ctx, cx, cy + s * 0.08, s * 1.05, s * 0.5)
    elif name == "flower":
        for i in range(5):
            a = -math.pi / 2 + i * 2 * math.pi / 5
            ctx.new_sub_path()
            ctx.arc(cx + math.cos(a) * s * 0.55, cy + math.sin(a) * s * 0.55, s * 0.42, 0, 2 * math.pi)
    shapes.flat(ctx, colour, alpha)


def colour_ball(colour, sign_name):
    def draw(ctx, w, h):
        ball_body(ctx, colour)
        sign(ctx, sign_name, C + R * 0.08, C + R * 0.12, R * 0.36, alpha=0.85)
        ball_shine(ctx)
    return drawn(BALL, BALL, draw)


def waves(ctx, colour, alpha):
    for k, y in enumerate((C + R * 0.05, C + R * 0.42)):
        ctx.move_to(C - R * 0.75, y)
        for i in range(4):
            x0 = C - R * 0.75 + i * R * 0.375
            ctx.curve_to(x0 + R * 0.09, y - R * 0.16, x0 + R * 0.28, y - R * 0.16, x0 + R * 0.375, y)
        ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)
        ctx.set_line_width(R * 0.1 - k * 2)
        ctx.stroke()


def water_ball(colour):
    """A see-through ball of water that holds a wave of its colour (clear water when colour is None)."""
    tint = palette.lighter(colour, 0.45) if colour else palette.lighter(palette.SKY, 0.45)

    def draw(ctx, w, h):
        shapes.circle(ctx, C, C, R)
        shapes.paint(ctx, tint, outline=palette.outline_of(colour or palette.SKY_DEEP), width=6, alpha=0.85)
        # The water inside fills the lower half.
        ctx.save()
        shapes.circle(ctx, C, C, R - 6)
        ctx.clip()
        ctx.move_to(C - R, C + R * 0.1)
        for i in range(4):
            x0 = C - R + i * R * 0.5
            ctx.curve_to(x0 + R * 0.12, C - R * 0.08, x0 + R * 0.38, C - R * 0.08, x0 + R * 0.5, C + R * 0.1)
        ctx.line_to(C + R, C + R)
        ctx.line_to(C - R, C + R)
        ctx.close_path()
        shapes.flat(ctx, colour or palette.SKY_DEEP, 0.75 if colour else 0.45)
        ctx.restore()
        waves(ctx, palette.WHITE, 0.7)
        sign(ctx, "drop", C + R * 0.3, C - R * 0.35, R * 0.22, palette.WHITE, 0.9)
        ball_shine(ctx)
    return drawn(BALL, BALL, draw)


def hex_ball():
    """A pearly colourless ball with a honeycomb: it takes the colour of a neighbour that pops."""
    def draw(ctx, w, h):
        shapes.circle(ctx, C, C, R)
        ctx.set_source(shapes.radial_gradient(C - R * 0.3, C - R * 0.3, R * 1.4, [
            (0.0, palette.WHITE, 1.0), (0.5, palette.lighter(palette.LILAC, 0.5), 1.0),
            (1.0, palette.lighter(palette.SKY, 0.3), 1.0)]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.outline_of(palette.LAVENDER), 1.0)
        ctx.set_line_width(6)
        ctx.stroke()
        ctx.save()
        shapes.circle(ctx, C, C, R - 5)
        ctx.clip()
        side = R * 0.34
        for row in range(-3, 4):
            for col in range(-3, 4):
                x = C + col * side * 1.73 + (row % 2) * side * 0.866
                y = C + row * side * 1.5
                corners = [(x + side * math.cos(math.radians(30 + 60 * k)),
                            y + side * math.sin(math.radians(30 + 60 * k))) for k in range(6)]
                shapes.polygon(ctx, corners)
                ctx.set_source_rgba(*palette.mix(palette.LAVENDER, palette.TEAL, (col + 3) / 6.0), 0.75)
                ctx.set_line_width(4)
                ctx.stroke()
        ctx.restore()
        ball_shine(ctx)
    return drawn(BALL, BALL, draw)


def coin_ball():
    def draw(ctx, w, h):
        ball_body(ctx, palette.BUTTER)
        ui.icon(ctx, "coin", C, C + 3, R * 1.25, palette.GOLD)
        ball_shine(ctx)
    return drawn(BALL, BALL, draw)


def cracks(ctx, colour, width, alpha):
    for points in ([(C - R * 0.1, C - R * 0.95), (C + R * 0.05, C - R * 0.45), (C - R * 0.2, C - R * 0.1),
                    (C + R * 0.15, C + R * 0.3), (C, C + R * 0.9)],
                   [(C + R * 0.05, C - R * 0.45), (C + R * 0.55, C - R * 0.3), (C + R * 0.9, C - R * 0.4)],
                   [(C - R * 0.2, C - R * 0.1), (C - R * 0.6, C + R * 0.15), (C - R * 0.85, C + R * 0.05)]):
        shapes.line(ctx, points, colour, width, alpha, smooth=False)


def broken_ball():
    """A cracked glass ball: it takes the colour of the ball that lands by it and grows around itself."""
    def draw(ctx, w, h):
        ball_body(ctx, palette.lighter(palette.STONE, 0.4))
        cracks(ctx, palette.outline_of(palette.STONE), 5, 0.9)
        cracks(ctx, palette.WHITE, 2, 0.8)
        ball_shine(ctx)
    return drawn(BALL, BALL, draw)


def bolt(ctx, cx, cy, s):
    shapes.polygon(ctx, [(cx + s * 0.25, cy - s), (cx - s * 0.5, cy + s * 0.12), (cx - s * 0.02, cy + s * 0.12),
                         (cx - s * 0.3, cy + s), (cx + s * 0.55, cy - s * 0.2), (cx + s * 0.05, cy - s * 0.2),
                         (cx + s * 0.35, cy - s)])


def lightning_ball():
    def draw(ctx, w, h):
        ball_body(ctx, palette.mix(palette.BLUE, palette.PURPLE, 0.5))
        bolt(ctx, C, C + 2, R * 0.72)
        shapes.paint(ctx, palette.BUTTER, outline=palette.darker(palette.GOLD, 0.3), width=4, gloss=False)
        ball_shine(ctx)
    return drawn(BALL, BALL, draw)


def bomb(ctx, colour, spark):
    """A round bomb with its fuse and spark, in the 180-unit ball space."""
    shapes.rounded_rect(ctx, C + R * 0.2, C - R * 0.98, R * 0.42, R * 0.32, 6)
    shapes.paint(ctx, palette.GREY, width=3, gloss=False)
    shapes.circle(ctx, C - R * 0.05, C + R * 0.1, R * 0.86)
    shapes.paint(ctx, colour, outline=palette.outline_of(colour), width=5)
    shapes.line(ctx, [(C + R * 0.42, C - R * 0.95), (C + R * 0.6, C - R * 1.1), (C + R * 0.78, C - R * 1.02)],
                palette.WOOD, 6)
    shapes.star(ctx, C + R * 0.82, C - R * 1.02, R * 0.3, R * 0.13, points=6)
    shapes.paint(ctx, spark, outline=palette.darker(palette.ORANGE, 0.2), width=3, gloss=False)
    shapes.ellipse(ctx, C - R * 0.38, C - R * 0.22, R * 0.2, R * 0.12, -35)
    shapes.flat(ctx, palette.WHITE, 0.7)


def bomb_ball():
    def draw(ctx, w, h):
        bomb(ctx, palette.mix(palette.INK, palette.PURPLE, 0.35), palette.BUTTER)
    return drawn(BALL, BALL, draw)


STONES = {21: (palette.STONE, 2101), 22: (palette.GREY, 2201), 23: (palette.mix(palette.STONE, palette.BROWN, 0.3),
                                                                     2301)}


def stone_ball(colour, seed):
    """A lumpy pebble: it matches nothing."""
    rng = random.Random(seed)

    def draw(ctx, w, h):
        points = []
        for i in range(9):
            a = i * 2 * math.pi / 9
            r = R * rng.uniform(0.86, 0.98)
            points.append((C + r * math.cos(a), C + r * math.sin(a)))
        shapes.blob(ctx, points)
        shapes.paint(ctx, colour, outline=palette.outline_of(colour), width=6)
        for _ in range(5):
            shapes.ellipse(ctx, C + rng.uniform(-0.5, 0.5) * R, C + rng.uniform(-0.3, 0.6) * R,
                           R * rng.uniform(0.08, 0.16), R * rng.uniform(0.06, 0.1), rng.uniform(0, 180))
            shapes.flat(ctx, palette.darker(colour, 0.25), 0.6)
        ball_shine(ctx)
    return drawn(BALL, BALL, draw)


# Item icons 31..37: aim line, hammer, bomb shot, brush, rainbow ball, colour remover, fire ball.

def aim_icon():
    def draw(ctx, w, h):
        for i in range(5):
            shapes.circle(ctx, C - R * 0.7 + i * R * 0.32, C + R * 0.7 - i * R * 0.32, R * (0.1 + i * 0.02))
            shapes.paint(ctx, palette.ROSE, outline=palette.WHITE, width=3, gloss=False)
        ctx.arc(C + R * 0.35, C - R * 0.35, R * 0.5, 0, 2 * math.pi)
        ctx.set_source_rgba(*palette.WHITE, 1.0)
        ctx.set_line_width(14)
        ctx.stroke()
        ctx.arc(C + R * 0.35, C - R * 0.35, R * 0.5, 0, 2 * math.pi)
        ctx.set_source_rgba(*palette.RED, 1.0)
        ctx.set_line_width(8)
        ctx.stroke()
        shapes.circle(ctx, C + R * 0.35, C - R * 0.35, R * 0.16)
        shapes.paint(ctx, palette.RED, outline=palette.WHITE, width=3, gloss=False)
    return drawn(BALL, BALL, draw)


def hammer_icon():
    def draw(ctx, w, h):
        ctx.save()
        ctx.translate(C, C)
        ctx.rotate(math.radians(-40))
        shapes.rounded_rect(ctx, -R * 0.12, -R * 0.2, R * 0.24, R * 1.2, 8)
        shapes.paint(ctx, palette.WOOD, width=4)
        shapes.rounded_rect(ctx, -R * 0.75, -R * 0.75, R * 1.5, R * 0.62, 18)
        shapes.paint(ctx, palette.ROSE, width=5)
        for x in (-R * 0.75, R * 0.6):
            shapes.rounded_rect(ctx, x, -R * 0.78, R * 0.15, R * 0.68, 6)
            shapes.paint(ctx, palette.BUTTER, width=3, gloss=False)
        ctx.restore()
    return drawn(BALL, BALL, draw)


def bomb_shot():
    def draw(ctx, w, h):
        bomb(ctx, palette.RED, palette.BUTTER)
        shapes.star(ctx, C - R * 0.05, C + R * 0.16, R * 0.34, R * 0.16)
        shapes.flat(ctx, palette.WHITE, 0.85)
    return drawn(BALL, BALL, draw)


def brush_icon():
    def draw(ctx, w, h):
        ctx.save()
        ctx.translate(C, C)
        ctx.rotate(math.radians(40))
        shapes.rounded_rect(ctx, -R * 0.13, -R * 0.15, R * 0.26, R * 1.1, 10)
        shapes.paint(ctx, palette.SKY_DEEP, width=4)
        shapes.rounded_rect(ctx, -R * 0.22, -R * 0.38, R * 0.44, R * 0.3, 5)
        shapes.paint(ctx, palette.STONE, width=3, gloss=False)
        ctx.move_to(-R * 0.24, -R * 0.38)
        ctx.curve_to(-R * 0.34, -R * 0.7, -R * 0.1, -R * 0.95, 0, -R * 1.05)
        ctx.curve_to(R * 0.1, -R * 0.95, R * 0.34, -R * 0.7, R * 0.24, -R * 0.38)
        ctx.close_path()
        shapes.paint(ctx, palette.PINK, width=4)
        for i, colour in enumerate((palette.BUTTER, palette.MINT, palette.LAVENDER)):
            shapes.ellipse(ctx, (i - 1) * R * 0.12, -R * 0.6 - abs(i - 1) * -R * 0.05, R * 0.05, R * 0.18)
            shapes.flat(ctx, colour, 0.9)
        ctx.restore()
    return drawn(BALL, BALL, draw)


def rainbow_ball():
    def draw(ctx, w, h):
        ctx.save()
        shapes.circle(ctx, C, C, R)
        ctx.clip()
        band = 2 * R / len(palette.RAINBOW)
        for i, colour in enumerate(palette.RAINBOW):
            ctx.rectangle(C - R, C - R + i * band, 2 * R, band + 1)
            shapes.flat(ctx, colour)
        ctx.restore()
        shapes.circle(ctx, C, C, R)
        ctx.set_source(shapes.radial_gradient(C - R * 0.3, C - R * 0.35, R * 1.1, [
            (0.0, palette.WHITE, 0.55), (0.6, palette.WHITE, 0.1), (1.0, palette.INK, 0.15)]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.outline_of(palette.PURPLE), 1.0)
        ctx.set_line_width(6)
        ctx.stroke()
        shapes.star(ctx, C, C + 3, R * 0.38, R * 0.18)
        shapes.flat(ctx, palette.WHITE, 0.9)
        ball_shine(ctx)
    return drawn(BALL, BALL, draw)


def remover_icon():
    """A horseshoe magnet that pulls every ball of one colour away."""
    def draw(ctx, w, h):
        ctx.save()
        ctx.translate(C, C + R * 0.05)
        ctx.rotate(math.radians(-30))
        arm = R * 0.42
        for colour, width in ((palette.outline_of(palette.RED), R * 0.5), (palette.RED, R * 0.36)):
            ctx.new_path()
            ctx.move_to(-arm, -R * 0.55)
            ctx.line_to(-arm, 0)
            ctx.arc_negative(0, 0, arm, math.pi, 0)
            ctx.line_to(arm, -R * 0.55)
            ctx.set_source_rgba(*colour, 1.0)
            ctx.set_line_width(width)
            ctx.set_line_cap(cairo.LINE_CAP_BUTT)
            ctx.stroke()
        for x in (-arm, arm):
            shapes.rounded_rect(ctx, x - R * 0.25, -R * 0.85, R * 0.5, R * 0.32, 4)
            shapes.paint(ctx, palette.STONE, width=4, gloss=False)
        ctx.restore()
        for dx, dy in ((-R * 0.75, -R * 0.65), (R * 0.72, -R * 0.7)):
            shapes.sparkle(ctx, C + dx, C + dy, R * 0.22, palette.GOLD)
    return drawn(BALL, BALL, draw)


def fire_ball():
    def draw(ctx, w, h):
        for i, (colour, scale) in enumerate(((palette.RED, 1.0), (palette.ORANGE, 0.8), (palette.BUTTER, 0.55))):
            r = R * scale
            ctx.move_to(C, C - r * 1.05)
            ctx.curve_to(C + r * 0.35, C - r * 0.6, C + r * 0.55, C - r * 0.95, C + r * 0.62, C - r * 0.55)
            ctx.curve_to(C + r * 1.05, C - r * 0.2, C + r * 1.0, C + r * 0.5, C + r * 0.55, C + r * 0.85)
            ctx.curve_to(C + r * 0.2, C + r * 1.05, C - r * 0.2, C + r * 1.05, C - r * 0.55, C + r * 0.85)
            ctx.curve_to(C - r * 1.0, C + r * 0.5, C - r * 1.05, C - r * 0.2, C - r * 0.62, C - r * 0.5)
            ctx.curve_to(C - r * 0.5, C - r * 0.85, C - r * 0.3, C - r * 0.6, C, C - r * 1.05)
            ctx.close_path()
            if i == 0:
                shapes.paint(ctx, colour, outline=palette.darker(palette.RED, 0.25), width=5)
            else:
                shapes.flat(ctx, colour)
        ball_shine(ctx)
    return drawn(BALL, BALL, draw)


def cat(size=56):
    """A smiling kitten face."""
    def draw(ctx, w, h):
        c = w / 2.0
        s = w / 2.0 - 10
        body = palette.PEACH
        for side in (-1, 1):
            shapes.polygon(ctx, [(c + side * s * 0.95, c - s * 0.15), (c + side * s * 0.8, c - s * 1.0),
                                 (c + side * s * 0.2, c - s * 0.6)])
            shapes.paint(ctx, body, width=5, gloss=False)
            shapes.polygon(ctx, [(c + side * s * 0.8, c - s * 0.3), (c + side * s * 0.74, c - s * 0.8),
                                 (c + side * s * 0.4, c - s * 0.55)])
            shapes.flat(ctx, palette.PINK)
        shapes.ellipse(ctx, c, c + s * 0.12, s * 0.95, s * 0.8)
        shapes.paint(ctx, body, width=5)
        for side in (-1, 1):
            shapes.ellipse(ctx, c + side * s * 0.38, c, s * 0.13, s * 0.18)
            shapes.flat(ctx, palette.INK)
            shapes.circle(ctx, c + side * s * 0.34, c - s * 0.07, s * 0.05)
            shapes.flat(ctx, palette.WHITE)
            shapes.circle(ctx, c + side * s * 0.62, c + s * 0.3, s * 0.12)
            shapes.flat(ctx, palette.ROSE, 0.5)
            for k in (-1, 1):
                shapes.line(ctx, [(c + side * s * 0.5, c + s * 0.3 + k * s * 0.05),
                                  (c + side * s * 1.05, c + s * 0.25 + k * s * 0.14)], palette.INK, 3, 0.6,
                            smooth=False)
        shapes.heart(ctx, c, c + s * 0.22, s * 0.2)
        shapes.flat(ctx, palette.ROSE)
        ctx.move_to(c - s * 0.16, c + s * 0.36)
        ctx.curve_to(c - s * 0.1, c + s * 0.46, c, c + s * 0.44, c, c + s * 0.34)
        ctx.curve_to(c, c + s * 0.44, c + s * 0.1, c + s * 0.46, c + s * 0.16, c + s * 0.36)
        ctx.set_source_rgba(*palette.INK, 0.8)
        ctx.set_line_width(3)
        ctx.stroke()
    return drawn(size, size, draw)


def boss_face(ctx, c, s, colour):
    """A round, cheeky cloud monster with little horns: more silly than scary."""
    for side in (-1, 1):
        shapes.polygon(ctx, [(c + side * s * 0.35, c - s * 0.7), (c + side * s * 0.62, c - s * 1.05),
                             (c + side * s * 0.68, c - s * 0.52)])
        shapes.paint(ctx, palette.BUTTER, width=4, gloss=False)
    bumps = []
    for i in range(12):
        a = i * 2 * math.pi / 12
        r = s * (0.86 if i % 2 else 0.8)
        bumps.append((c + r * math.cos(a), c + s * 0.05 + r * math.sin(a)))
    shapes.blob(ctx, bumps)
    shapes.paint(ctx, colour, width=6)
    for side in (-1, 1):
        shapes.ellipse(ctx, c + side * s * 0.28, c - s * 0.1, s * 0.18, s * 0.21)
        shapes.paint(ctx, palette.WHITE, outline=palette.INK, width=3, gloss=False)
        shapes.circle(ctx, c + side * s * 0.24, c - s * 0.06, s * 0.09)
        shapes.flat(ctx, palette.INK)
        shapes.line(ctx, [(c + side * s * 0.12, c - s * 0.36), (c + side * s * 0.42, c - s * 0.3)], palette.INK, 5)
    ctx.move_to(c - s * 0.3, c + s * 0.28)
    ctx.curve_to(c - s * 0.15, c + s * 0.48, c + s * 0.15, c + s * 0.48, c + s * 0.3, c + s * 0.28)
    ctx.close_path()
    shapes.paint(ctx, palette.darker(colour, 0.5), width=3, gloss=False)
    for side in (-1, 1):
        shapes.polygon(ctx, [(c + side * s * 0.2, c + s * 0.31), (c + side * s * 0.1, c + s * 0.31),
                             (c + side * s * 0.15, c + s * 0.4)])
        shapes.flat(ctx, palette.WHITE)


def boss():
    def draw(ctx, w, h):
        boss_face(ctx, w / 2.0, w / 2.0 - 12, palette.mix(palette.PURPLE, palette.LAVENDER, 0.3))
    return drawn(BOSS, BOSS, draw)


def ball_boss():
    def draw(ctx, w, h):
        shapes.circle(ctx, w / 2.0, h / 2.0, w / 2.0 - 8)
        shapes.paint(ctx, palette.lighter(palette.SKY, 0.3), width=5)
        boss_face(ctx, w / 2.0, w / 2.0 - 40, palette.mix(palette.PURPLE, palette.LAVENDER, 0.3))
    return drawn(64, 64, draw)


def boss_cover():
    """The soap-bubble shield round the boss."""
    def draw(ctx, w, h):
        c = w / 2.0
        r = c - 10
        shapes.circle(ctx, c, c, r)
        ctx.set_source(shapes.radial_gradient(c, c, r, [(0.0, palette.SKY, 0.05), (0.75, palette.SKY, 0.2),
                                                        (1.0, palette.LILAC, 0.55)]))
        ctx.fill()
        ctx.arc(c, c, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*palette.WHITE, 0.9)
        ctx.set_line_width(8)
        ctx.stroke()
        ctx.arc(c, c, r - 10, math.radians(200), math.radians(260))
        ctx.set_source_rgba(*palette.WHITE, 0.85)
        ctx.set_line_width(12)
        ctx.stroke()
        for k in range(6):
            a = math.radians(k * 60 + 30)
            shapes.sparkle(ctx, c + math.cos(a) * r * 0.93, c + math.sin(a) * r * 0.93, 14, palette.WHITE, 0.8)
    return drawn(COVER, COVER, draw)


def boss_heart(full):
    def draw(ctx, w, h):
        shapes.heart(ctx, w / 2.0, h / 2.0 + 4, w * 0.86)
        if full:
            shapes.paint(ctx, palette.ROSE, outline=palette.WHITE, width=8)
        else:
            shapes.paint(ctx, palette.lighter(palette.GREY, 0.3), outline=palette.WHITE, width=8, gloss=False)
    return drawn(30, 30, draw)


def alarm_pad():
    """The banner that slides in when the boss wakes; the text sits at x 100 and the boss ball at x 270."""
    def draw(ctx, w, h):
        shapes.rounded_rect(ctx, 8, 16, w - 16, h - 24, h * 0.4)
        shapes.flat(ctx, palette.INK, 0.25)
        shapes.rounded_rect(ctx, 8, 8, w - 16, h - 24, h * 0.4)
        shapes.paint(ctx, palette.ROSE, outline=palette.WHITE, width=10)
        shapes.rounded_rect(ctx, 30, 26, w - 60, h - 60, h * 0.3)
        shapes.paint(ctx, palette.lighter(palette.ROSE, 0.25), outline=False, gloss=False)
    return drawn(340, 100, draw)


def alarm_text():
    return text.text_surface("Boss!", "PoetsenOne_Regular.ttf", 44, palette.BUTTER, palette.outline_of(palette.RED),
                             5)


# Bursts and marks.

def flash():
    """effect_1: a bright twinkle where a coin or a hit heart arrives."""
    def draw(ctx, w, h):
        c = w / 2.0
        ctx.set_source(shapes.radial_gradient(c, c, c, [(0.0, palette.WHITE, 1.0), (0.35, palette.BUTTER, 0.8),
                                                        (1.0, palette.GOLD, 0.0)]))
        ctx.paint()
        shapes.sparkle(ctx, c, c, c * 0.95)
    return drawn(40, 40, draw)


def rays():
    """effect_2: sun rays that turn behind the boss ball of the alarm banner."""
    def draw(ctx, w, h):
        c = w / 2.0
        for k in range(12):
            a0 = math.radians(k * 30 - 7)
            a1 = math.radians(k * 30 + 7)
            ctx.move_to(c, c)
            ctx.line_to(c + math.cos(a0) * c, c + math.sin(a0) * c)
            ctx.line_to(c + math.cos(a1) * c, c + math.sin(a1) * c)
            ctx.close_path()
        ctx.set_source(shapes.radial_gradient(c, c, c, [(0.0, palette.BUTTER, 0.95), (1.0, palette.BUTTER, 0.0)]))
        ctx.fill()
    return drawn(110, 110, draw)


def pop_ring():
    """effect_3: the ring of a popping ball."""
    def draw(ctx, w, h):
        c = w / 2.0
        ctx.arc(c, c, c * 0.7, 0, 2 * math.pi)
        ctx.set_source_rgba(*palette.WHITE, 0.9)
        ctx.set_line_width(c * 0.16)
        ctx.stroke()
        for k in range(8):
            a = k * math.pi / 4
            shapes.circle(ctx, c + math.cos(a) * c * 0.88, c + math.sin(a) * c * 0.88, c * 0.1)
            shapes.flat(ctx, palette.BUTTER if k % 2 else palette.PINK, 0.95)
    return drawn(64, 64, draw)


def brush_stroke():
    """effect_4: a swoosh of paint that sweeps along the brushed row."""
    def draw(ctx, w, h):
        ctx.move_to(w * 0.05, h * 0.55)
        ctx.curve_to(w * 0.3, h * 0.15, w * 0.7, h * 0.2, w * 0.95, h * 0.4)
        ctx.curve_to(w * 0.75, h * 0.75, w * 0.35, h * 0.9, w * 0.05, h * 0.55)
        ctx.close_path()
        gradient = cairo.LinearGradient(0, 0, w, 0)
        for i, colour in enumerate(palette.RAINBOW):
            gradient.add_color_stop_rgba(i / (len(palette.RAINBOW) - 1.0), colour[0], colour[1], colour[2], 0.85)
        ctx.set_source(gradient)
        ctx.fill()
    return drawn(90, 40, draw)


def hit_star():
    """effect_6: the star burst of a hit."""
    def draw(ctx, w, h):
        c = w / 2.0
        shapes.star(ctx, c, c, c * 0.95, c * 0.45, points=8, roundness=0.15)
        ctx.set_source(shapes.radial_gradient(c, c, c, [(0.0, palette.WHITE, 1.0), (0.6, palette.BUTTER, 0.9),
                                                        (1.0, palette.ORANGE, 0.6)]))
        ctx.fill()
    return drawn(48, 48, draw)


def glow():
    """effect_7: a soft round glow, the boss's throw and the item's countdown disc."""
    def draw(ctx, w, h):
        c = w / 2.0
        ctx.set_source(shapes.radial_gradient(c, c, c, [(0.0, palette.WHITE, 0.9), (0.5, palette.BUTTER, 0.75),
                                                        (1.0, palette.GOLD, 0.0)]))
        ctx.arc(c, c, c, 0, 2 * math.pi)
        ctx.fill()
    return drawn(64, 64, draw)


def mark_ring():
    """effect_8: the blinking ring on the cells a tool would take; also the spread burst."""
    def draw(ctx, w, h):
        c = w / 2.0
        ctx.arc(c, c, c * 0.8, 0, 2 * math.pi)
        ctx.set_source_rgba(*palette.WHITE, 0.95)
        ctx.set_line_width(c * 0.16)
        ctx.stroke()
        ctx.arc(c, c, c * 0.8, 0, 2 * math.pi)
        ctx.set_source_rgba(*palette.GOLD, 0.95)
        ctx.set_line_width(c * 0.08)
        ctx.stroke()
        for k in range(4):
            a = math.radians(45 + k * 90)
            shapes.sparkle(ctx, c + math.cos(a) * c * 0.8, c + math.sin(a) * c * 0.8, c * 0.2)
    return drawn(62, 62, draw)


def mask():
    """The soft white flash over the screen when a tool strikes (shown 5 times larger)."""
    def draw(ctx, w, h):
        ctx.set_source(shapes.radial_gradient(w / 2.0, h / 2.0, w * 0.6, [(0.0, palette.WHITE, 0.45),
                                                                          (1.0, palette.WHITE, 0.15)]))
        ctx.paint()
    return drawn(256, 192, draw)


def lightning_frame(index):
    """One frame of the bolt that runs along a row: a zigzag across the whole width that flickers from frame to
    frame."""
    rng = random.Random(1800 + index)
    width, height = 660, 64

    def draw(ctx, w, h):
        points = []
        steps = 22
        for i in range(steps + 1):
            x = w * i / steps
            y = h / 2.0 + (0 if i in (0, steps) else rng.uniform(-0.32, 0.32) * h)
            points.append((x, y))
        for colour, line_width, alpha in ((palette.LAVENDER, 64, 0.4), (palette.BUTTER, 28, 0.95),
                                          (palette.WHITE, 10, 1.0)):
            shapes.line(ctx, points, colour, line_width, alpha, smooth=False)
        for _ in range(6):
            x = rng.uniform(0.05, 0.95) * w
            shapes.sparkle(ctx, x, h / 2.0 + rng.uniform(-0.3, 0.3) * h, h * 0.2, palette.WHITE, 0.9)
    return drawn(width, height, draw)


def pictures():
    result = {}
    for value, (colour, sign_name) in COLOURS.items():
        result[f"bubble_{value}.png"] = colour_ball(colour, sign_name)
        result[f"bubble_{value + 7}.png"] = water_ball(colour)
    result["bubble_15.png"] = hex_ball()
    result["bubble_16.png"] = coin_ball()
    result["bubble_17.png"] = broken_ball()
    result["bubble_18.png"] = lightning_ball()
    result["bubble_19.png"] = water_ball(None)
    result["bubble_20.png"] = bomb_ball()
    for value, (colour, seed) in STONES.items():
        result[f"bubble_{value}.png"] = stone_ball(colour, seed)
    result["bubble_31.png"] = aim_icon()
    result["bubble_32.png"] = hammer_icon()
    result["bubble_33.png"] = bomb_shot()
    result["bubble_34.png"] = brush_icon()
    result["bubble_35.png"] = rainbow_ball()
    result["bubble_36.png"] = remover_icon()
    result["bubble_37.png"] = fire_ball()
    result["icon_cat.png"] = cat()
    result["coin.png"] = ui.coin(44)
    result["boss.png"] = boss()
    result["boss_cover.png"] = boss_cover()
    result["ball_boss.png"] = ball_boss()
    result["boss_alarm_pad.png"] = alarm_pad()
    result["txt_boss_alarm.png"] = alarm_text()
    result["boss_heart_full.png"] = boss_heart(True)
    result["boss_heart_empty.png"] = boss_heart(False)
    result["effect_1.png"] = flash()
    result["effect_2.png"] = rays()
    result["effect_3.png"] = pop_ring()
    result["effect_4.png"] = brush_stroke()
    result["effect_6.png"] = hit_star()
    result["effect_7.png"] = glow()
    result["effect_8.png"] = mark_ring()
    result["mask.png"] = mask()
    for i in range(1, LIGHTNING_FRAMES + 1):
        result[f"lightning_line_{i}.png"] = lightning_frame(i)
    return result


def sounds(out):
    """The numbered bubble sound table, 1..21."""
    def chime(name, notes, bpm, wave="pluck", gain=-2.0):
        audio.tune(out, name, bpm=bpm, reverb=True, bitrate=64, gain=gain, parts=[(notes, wave, 0.0, 0.9)])

    chime("sound_amazing.mp3", [("C6", 1), ("E6", 1), ("G6", 1), ("C7", 1), ("E7", 4)], 520)
    chime("sound_awecome.mp3", [("G5", 1), ("C6", 1), ("E6", 1), ("G6", 1), ("C7", 1), ("E7", 1), ("G7", 4)], 600)
    audio.effect(out, "sound_bomb_effect.mp3",
                 [(["0.7", "brownnoise"], ["lowpass", "600"]), (["0.7", "sine", "120-40"], ["vol", "0.8"])],
                 fade=(0.0, 0.7, 0.55))
    audio.effect(out, "sound_brush_effect.mp3",
                 [(["0.35", "pinknoise"], ["bandpass", "3000", "1q"]), (["0.35", "sine", "600-1200"], ["vol", "0.2"])],
                 fade=(0.05, 0.35, 0.2), gain=-4.0)
    audio.effect(out, "sound_click_button.mp3",
                 [["0.07", "sine", "700-1100"], (["0.07", "square", "1500"], ["vol", "0.1"])],
                 fade=(0.002, 0.07, 0.05))
    chime("sound_game_success.mp3", [("C5", 1), ("E5", 1), ("G5", 1), ("C6", 2), ("G5", 1), ("C6", 4)], 260)
    chime("sound_gameover.mp3", [("G4", 2), ("E4", 2), ("C4", 2), ("G3", 4)], 200, wave="triangle")
    chime("sound_good.mp3", [("E6", 1), ("A6", 3)], 480)
    chime("sound_great.mp3", [("D6", 1), ("F#6", 1), ("A6", 3)], 480)
    audio.effect(out, "sound_lightning_effect.mp3",
                 [(["0.5", "whitenoise"], ["highpass", "1800"]), (["0.5", "square", "90-30"], ["vol", "0.4"])],
                 fade=(0.0, 0.5, 0.4), effects=["tremolo", "30", "80"], gain=-3.0)
    chime("sound_ready_go.mp3", [("G5", 2), (None, 1), ("G5", 2), (None, 1), ("C6", 5)], 360, wave="square",
          gain=-6.0)
    audio.effect(out, "sound_same_color_remove.mp3",
                 [["0.6", "sine", "300-1500"], (["0.6", "sine", "450-2250"], ["vol", "0.3", "tremolo", "16", "50"])],
                 fade=(0.02, 0.6, 0.3))
    audio.effect(out, "sound_shoot.mp3",
                 [["0.14", "sine", "900-300"], (["0.14", "pinknoise"], ["highpass", "2500", "vol", "0.15"])],
                 fade=(0.0, 0.14, 0.1))
    audio.effect(out, "sound_two_ball_hit.mp3",
                 [["0.1", "sine", "1200-1700"], (["0.1", "triangle", "2400"], ["vol", "0.2"])],
                 fade=(0.0, 0.1, 0.08), gain=-3.0)
    audio.effect(out, "sound_wall_reflect.mp3",
                 [["0.08", "triangle", "500-380"], (["0.08", "sine", "1000"], ["vol", "0.2"])],
                 fade=(0.0, 0.08, 0.06), gain=-5.0)
    audio.effect(out, "sound_water_changecolour.mp3",
                 [["0.3", "sine", "400-900"], (["0.3", "sine", "800-1600"], ["vol", "0.3", "tremolo", "20", "60"])],
                 fade=(0.01, 0.3, 0.2))
    audio.effect(out, "sound_boss_alarm.mp3",
                 [["1.2", "square", "660"], (["1.2", "square", "880"], ["vol", "0.5"])],
                 fade=(0.02, 1.2, 0.2), effects=["tremolo", "4", "100"], gain=-8.0)
    audio.effect(out, "sound_boss_kill.mp3",
                 [["0.3", "square", "300-120"], (["0.3", "pinknoise"], ["lowpass", "1500", "vol", "0.4"])],
                 fade=(0.0, 0.3, 0.2), gain=-4.0)
    audio.effect(out, "sound_boss_spread.mp3",
                 [["0.45", "sine", "200-800"], (["0.45", "triangle", "400-1600"], ["vol", "0.3"])],
                 fade=(0.02, 0.45, 0.25), effects=["tremolo", "10", "50"])
    audio.effect(out, "sound_hammer.mp3",
                 [["0.18", "sine", "180-70"], (["0.18", "brownnoise"], ["lowpass", "900", "vol", "0.6"])],
                 fade=(0.0, 0.18, 0.14))
    chime("sound_boss_kill2.mp3", [("C6", 1), ("G5", 1), ("C6", 1), ("E6", 1), ("G6", 1), ("C7", 5)], 420)


def build(out):
    for name, surface in pictures().items():
        out["bubble_balls"].png(name, surface)
    sounds(out["bubble_sounds"])
