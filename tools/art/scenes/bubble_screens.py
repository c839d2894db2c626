"""The bubble shooter's level screen and power-up shop: the lagoon background with its pond window, the pond water
and its glitter, the locked and open level bubbles with their star, the white-and-green bitmap font, and the shop's
panel, buy button, close button and flying-coin trail.

Sizes follow how the scenes place things (design points, y up; the level screen's squeezed layer shows
x -128..1152, the background stands at (512, 384) at scale 1):
- The background is 1280 x 768 and opaque except an oval window round the pond at (189, 591) (140 x 95 radii),
  through which the water picture and its glitter, drawn behind it, show.
- The water picture is 320 x 220 round the same point, wider than the window on every side.
- A level bubble is 92 x 110: its number sits at (46, 75) of it and its three stars at (18, 20), (46, 12) and
  (74, 20), on a little base plate at its foot.
- The shop's panel is 680 x 800 round (129, 768) of the shop's root: rows every 98 points from y 980 down to 490,
  the item icon at x -70 and the buy button (390 x 100, shown at 0.65, its caption at (195, 50)) at x 300, the title
  at (127, 1050) and the close button at (380, 1090).
"""
import math
import random

import cairo

from artlib import bmfont, palette, particles, scenery, shapes, ui

FOLDER = "bubble_screens"

BG_W, BG_H = 1280, 768
# Design x of the background's left edge: it is centred on x 512.
BG_X0 = 512 - BG_W // 2

POND = (189, 591)
POND_RX, POND_RY = 140, 95
WATER_W, WATER_H = 320, 220

# Where the level screen puts its ten level bubbles, in design points.
BUTTON_POINTS = [(81, 300), (182, 357), (266, 425), (381, 476), (543, 457), (635, 380), (744, 309), (861, 303),
                 (919, 400), (955, 500)]
# A level bubble is no wider and no taller than the closest neighbours along the winding path leave it (buttons 2
# and 3 stand 84 points apart, buttons 8 and 9 stand 97 points apart), so no two buttons overlap.
BUTTON_W, BUTTON_H = 82, 96
STAR = 28

PANEL_W, PANEL_H = 680, 800
# The panel's centre in the shop root's units, and its rows' y there.
PANEL_CENTRE = (129, 768)
ROW_Y = [980 - 98 * j for j in range(6)]
TITLE_Y = 1050
BUY_W, BUY_H = 390, 100
CLOSE = 84


def to_image(x, y):
    """A design point on the background picture (pixels, y down)."""
    return x - BG_X0, BG_H - y


# --- level screen --------------------------------------------------------------------------------------------------

def background():
    rng = random.Random(1401)
    surface, ctx = shapes.canvas(BG_W, BG_H)
    scenery.sky(ctx, BG_W, 330, top=palette.SKY_DEEP, bottom=palette.lighter(palette.SKY, 0.6))
    for _ in range(5):
        w = rng.uniform(110, 170)
        shapes.cloud(ctx, rng.uniform(420, BG_W - w), rng.uniform(20, 150), w, w * 0.42, 4)
        shapes.paint(ctx, palette.WHITE, outline=palette.mix(palette.SKY_DEEP, palette.WHITE, 0.35), width=2)
    far = scenery.hill_line(rng, BG_W, 300, 50, 3, phase=0.4)
    scenery.hill(ctx, far, BG_H, palette.mix(palette.MINT, palette.TEAL, 0.35))

    # The lagoon the path winds across.
    ctx.rectangle(0, 330, BG_W, BG_H - 330)
    ctx.set_source(shapes.vertical_gradient(330, BG_H, [(0.0, palette.lighter(palette.TEAL, 0.3), 1.0),
                                                        (1.0, palette.darker(palette.SKY_DEEP, 0.12), 1.0)]))
    ctx.fill()
    for _ in range(40):
        x, y = rng.uniform(0, BG_W), rng.uniform(350, BG_H - 10)
        w = rng.uniform(30, 80)
        ctx.new_path()
        ctx.move_to(x - w / 2, y)
        ctx.curve_to(x - w / 4, y - 6, x + w / 4, y - 6, x + w / 2, y)
        ctx.set_source_rgba(1, 1, 1, 0.45)
        ctx.set_line_width(3)
        ctx.stroke()
    shore = scenery.hill_line(rng, BG_W, 350, 22, 4, phase=0.1)
    scenery.hill(ctx, [(x, y) for x, y in shore], 372, palette.GRASS)
    scenery.grass_tufts(ctx, rng, 0, BG_W, 352, palette.LEAF, count=40, height=16)
    scenery.flowers(ctx, rng, 420, BG_W - 20, 320, 350, 16, size=7)

    # Lily pads and reeds along the water.
    for _ in range(9):
        x, y = rng.uniform(30, BG_W - 30), rng.uniform(560, BG_H - 30)
        r = rng.uniform(20, 34)
        ctx.new_path()
        ctx.move_to(x, y)
        ctx.arc(x, y, r, math.radians(12), math.radians(348))
        ctx.close_path()
        shapes.paint(ctx, palette.LEAF, width=2.5)
        if rng.random() < 0.5:
            scenery.flower(ctx, x + r * 0.2, y - r * 0.2, r * 0.35, palette.PINK)

    # The sandy stepping path through the level bubbles.
    path = [to_image(x, y) for x, y in BUTTON_POINTS]
    path = [(path[0][0] - 140, path[0][1] + 40)] + path + [(path[-1][0] + 120, path[-1][1] - 60)]
    shapes.line(ctx, path, palette.outline_of(palette.BUTTER), 78)
    shapes.line(ctx, path, palette.lighter(palette.PEACH, 0.35), 70)
    shapes.line(ctx, path, palette.lighter(palette.BUTTER, 0.5), 30, alpha=0.6)
    for x, y in path[1:-1]:
        shapes.soft_shadow(ctx, x, y + 8, 50, 14, 0.18)

    # The pond's stone rim, and its window cut through the picture.
    px, py = to_image(*POND)
    for i in range(22):
        a = 2 * math.pi * i / 22
        r = rng.uniform(15, 22)
        shapes.ellipse(ctx, px + (POND_RX + 6) * math.cos(a), py + (POND_RY + 6) * math.sin(a), r * 1.3, r)
        shapes.paint(ctx, palette.mix(palette.STONE, palette.WHITE, rng.uniform(0.0, 0.3)), width=2.5)
    ctx.save()
    ctx.translate(px, py)
    ctx.scale(POND_RX, POND_RY)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.fill()
    return surface


def pond_water():
    surface, ctx = shapes.canvas(WATER_W, WATER_H)
    cx, cy = WATER_W / 2.0, WATER_H / 2.0
    ctx.rectangle(0, 0, WATER_W, WATER_H)
    ctx.set_source(shapes.radial_gradient(cx, cy, WATER_W * 0.6, [(0.0, palette.lighter(palette.SKY, 0.4), 1.0),
                                                                  (1.0, palette.SKY_DEEP, 1.0)]))
    ctx.fill()
    for k, r in enumerate((30, 60, 92, 124)):
        ctx.save()
        ctx.translate(cx + 8, cy + 6)
        ctx.scale(r, r * 0.45)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(1, 1, 1, 0.5 - k * 0.08)
        ctx.set_line_width(3)
        ctx.stroke()
    for x, y, r in ((90, 70, 7), (226, 130, 5), (150, 160, 6), (250, 80, 4)):
        shapes.sparkle(ctx, x, y, r * 2, palette.WHITE, 0.9)
    return surface


def level_bubble(colour, rim):
    surface, ctx = shapes.canvas(BUTTON_W, BUTTON_H)
    # The plate at the foot that holds the stars (their centres at 12..20 above the bottom edge).
    shapes.rounded_rect(ctx, 3, BUTTON_H - 30, BUTTON_W - 6, 27, 13)
    shapes.paint(ctx, rim, width=2.5)
    # The bubble, a little below the level's number (the scene raises it 20 points above the middle).
    c, cy = BUTTON_W / 2.0, 35
    shapes.circle(ctx, c, cy, 33)
    shapes.paint(ctx, colour, width=3)
    shapes.circle(ctx, c, cy, 26)
    shapes.flat(ctx, palette.lighter(colour, 0.3), 0.4)
    ctx.new_path()
    ctx.arc(c, cy, 27, math.radians(200), math.radians(250))
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.set_line_width(5)
    ctx.stroke()
    return surface


def star():
    surface, ctx = shapes.canvas(STAR, STAR)
    shapes.star(ctx, STAR / 2.0, STAR / 2.0 + 1, STAR / 2.0 - 2, STAR * 0.22)
    shapes.paint(ctx, palette.GOLD, outline=palette.darker(palette.ORANGE, 0.3), width=1.5)
    return surface


# --- shop ----------------------------------------------------------------------------------------------------------

def shop_panel():
    surface = ui.panel(PANEL_W, PANEL_H, palette.CREAM, palette.SKY_DEEP)
    ctx = cairo.Context(surface)

    def image_y(y):
        return PANEL_H / 2.0 - (y - PANEL_CENTRE[1])

    ty = image_y(TITLE_Y)
    shapes.rounded_rect(ctx, PANEL_W / 2.0 - 190, ty - 30, 380, 60, 28)
    shapes.paint(ctx, palette.PINK, width=2.5)
    for j, y in enumerate(ROW_Y):
        iy = image_y(y)
        shapes.rounded_rect(ctx, 34, iy - 38, PANEL_W - 68, 76, 24)
        shapes.paint(ctx, palette.lighter(palette.SKY if j % 2 == 0 else palette.LILAC, 0.55), width=2, gloss=False)
    return surface


def buy_button():
    surface, ctx = shapes.canvas(BUY_W, BUY_H)
    shapes.rounded_rect(ctx, 6, 12, BUY_W - 12, BUY_H - 16, 40)
    shapes.flat(ctx, palette.darker(palette.GRASS, 0.35))
    shapes.rounded_rect(ctx, 6, 6, BUY_W - 12, BUY_H - 18, 40)
    shapes.paint(ctx, palette.GRASS, width=3)
    return surface


def coin_texture(size=32):
    surface, ctx = shapes.canvas(size, size)
    ui.icon(ctx, "coin", size / 2.0, size / 2.0, size * 0.9, palette.GOLD)
    return surface


def build(out):
    pictures = {
        "BSLS_BG.png": background(),
        "BSLS_WATER.png": pond_water(),
        "BSLS_Star_0.png": level_bubble(palette.GREY, palette.STONE),
        "BSLS_Star_1.png": level_bubble(palette.SKY_DEEP, palette.PINK),
        "BSLS_Star.png": star(),
        "Power_Popup_Bg.png": shop_panel(),
        "PowerBack_Use.png": buy_button(),
        "Common_Close.png": ui.round_button(CLOSE, palette.RED, "close"),
    }
    for name, picture in sorted(pictures.items()):
        out.png(name, picture)
    bmfont.write(out, "White_Green.fnt", "PoetsenOne_Regular.ttf", 48, bmfont.BASIC, palette.WHITE,
                 outline=palette.darker(palette.LEAF, 0.2), outline_width=4)
    particles.write(out, "BSLS_Water_Particle.plist", "BSLS_glitter.png", particles.texture_sparkle(),
                    maxParticles=24, duration=-1.0, particleLifespan=1.6, particleLifespanVariance=0.5,
                    angle=90.0, angleVariance=30.0, speed=18.0, speedVariance=8.0,
                    sourcePositionVariancex=100.0, sourcePositionVariancey=45.0,
                    startParticleSize=18.0, startParticleSizeVariance=6.0, finishParticleSize=4.0,
                    **particles.colours(palette.WHITE, palette.lighter(palette.SKY, 0.5), 0.9, 0.0))
    particles.write(out, "CoinFollower.plist", "coin_follower_coin.png", coin_texture(),
                    maxParticles=30, duration=0.6, particleLifespan=0.5, particleLifespanVariance=0.15,
                    angle=90.0, angleVariance=180.0, speed=40.0, speedVariance=20.0,
                    startParticleSize=30.0, startParticleSizeVariance=6.0, finishParticleSize=12.0,
                    rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=90.0,
                    **particles.colours(palette.WHITE, palette.WHITE, 1.0, 0.0))
