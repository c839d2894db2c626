"""Loading overlay of the level map: the cloud-curtain skeleton "Loading_Screen" ("Loading" loops while the map
builds, "Open_map" draws the curtains apart and ends with the map uncovered) and the progress bar pictures.

The overlay squeezes itself to 80 % of its width and sits in the level map's layer, squeezed the same way, so on the
screen it shows at 64 % of its width about x 512: the screen's edges are overlay x -288 and 1312. With the skeleton
at (-120, -100), the curtains cover skeleton x -168..1432 and y 100..868; in the last pose of "Open_map" they are
clear of it.
The bar back stands at (500, 200); the bar (362 x 28) is centred at (182, 17) on it and the pony marker starts
centred at (154, 30) and rides 362 points right, so the pony is drawn 153 points left of the marker's centre to sit
on the filling edge.
"""
import random

from artlib import palette, pony, shapes, spine, ui

FOLDER = "loading"

CURTAIN_W, CURTAIN_H = 1140, 920


def curtain():
    """The left curtain: a cloud bank with a bumpy right edge (the right curtain is the same, mirrored)."""
    rng = random.Random(51)
    surface, ctx = shapes.canvas(CURTAIN_W, CURTAIN_H)
    ctx.rectangle(0, 0, CURTAIN_W - 130, CURTAIN_H)
    bumps = 7
    for i in range(bumps + 1):
        y = CURTAIN_H * i / bumps
        shapes.circle(ctx, CURTAIN_W - 140 + rng.uniform(-20, 20), y, 90 + rng.uniform(-10, 20))
    shapes.union_fill(ctx)
    ctx.set_source(shapes.vertical_gradient(0, CURTAIN_H, [(0.0, palette.lighter(palette.LILAC, 0.55), 1.0),
                                                           (1.0, palette.lighter(palette.PINK, 0.55), 1.0)]))
    ctx.fill()
    for _ in range(22):
        x, y = rng.uniform(40, CURTAIN_W - 200), rng.uniform(40, CURTAIN_H - 40)
        shapes.circle(ctx, x, y, rng.uniform(40, 80))
        shapes.flat(ctx, palette.WHITE, 0.25)
    for _ in range(16):
        x, y = rng.uniform(40, CURTAIN_W - 200), rng.uniform(40, CURTAIN_H - 40)
        if rng.random() < 0.5:
            shapes.sparkle(ctx, x, y, rng.uniform(10, 18), palette.WHITE, 0.9)
        else:
            shapes.heart(ctx, x, y, rng.uniform(20, 30))
            shapes.flat(ctx, palette.WHITE, 0.6)
    return surface


def loading_text():
    return ui.title_text("Loading...", 84, palette.ROSE, outline=palette.WHITE, outline_width=8, shadow=False)


def hopping_pony():
    return pony.picture(pony.LOOKS[0], 0.42, replace={"eye_open": "eye_closed", "mouth_smile": "mouth_open"})


def star_picture(size, colour):
    surface, ctx = shapes.canvas(size, size)
    shapes.star(ctx, size / 2.0, size / 2.0 + 2, size * 0.46, size * 0.22)
    shapes.paint(ctx, colour, outline=palette.WHITE, width=3)
    return surface


def skeleton(out):
    sk = spine.Skeleton("Loading_Screen", 1280, 768)
    left_x, right_x, mid_y = 400, 880, 484
    sk.bone("curtain_left", x=left_x, y=mid_y)
    sk.bone("curtain_right", x=right_x, y=mid_y)
    sk.bone("centre", x=640, y=480)
    sk.bone("pony", parent="centre", x=0, y=10)
    sk.bone("text", parent="centre", x=0, y=-90)
    stars = [(-260, 40), (250, 90), (-170, 200), (200, -150)]
    for n, (sx, sy) in enumerate(stars, start=1):
        sk.bone(f"star_{n}", parent="centre", x=sx, y=sy)

    picture = curtain()
    sk.slot("Curtain_Left", "curtain_left")
    sk.region("Curtain_Left", "Curtain", picture)
    sk.slot("Curtain_Right", "curtain_right")
    sk.region("Curtain_Right", "Curtain", picture, scale_x=-1)
    pony_picture = hopping_pony()
    sk.slot("Pony", "pony")
    sk.region("Pony", "Pony", pony_picture, y=pony_picture.get_height() / 2.0)
    sk.slot("Loading_Text", "text")
    sk.region("Loading_Text", "Loading_Text", loading_text())
    colours = [palette.GOLD, palette.SKY_DEEP, palette.ROSE, palette.LEAF]
    for n in range(1, len(stars) + 1):
        sk.slot(f"Star_{n}", f"star_{n}")
        sk.region(f"Star_{n}", f"Star_{n}", star_picture(60 if n % 2 else 46, colours[n - 1]))

    period = 1.2
    loading = sk.animation("Loading")
    loading.translate("pony", [(0, 0, 0), (0.3, 0, 60, spine.EASE_OUT), (0.6, 0, 0, spine.EASE_IN),
                               (period, 0, 0)])
    loading.scale("pony", [(0, 1, 1), (0.6, 1, 1), (0.68, 1.12, 0.86), (0.8, 1, 1), (period, 1, 1)])
    loading.scale("text", [(0, 1, 1), (0.6, 1.08, 1.08, spine.EASE_IN_OUT), (period, 1, 1, spine.EASE_IN_OUT)])
    for n in range(1, len(stars) + 1):
        loading.rotate(f"star_{n}", [(0, 0), (period, -360 if n % 2 else 360)])
        loading.scale(f"star_{n}", [(0, 1, 1), (period / 2, 0.7, 0.7), (period, 1, 1)])
    loading.scale("curtain_left", [(0, 1, 1), (period / 2, 1.02, 1.01), (period, 1, 1)])
    loading.scale("curtain_right", [(0, 1, 1), (period / 2, 1.02, 1.01), (period, 1, 1)])

    opening = sk.animation("Open_map")
    opening.translate("curtain_left", [(0, 0, 0), (0.15, 30, 0), (1.2, -1300, 0, spine.EASE_IN)])
    opening.translate("curtain_right", [(0, 0, 0), (0.15, -30, 0), (1.2, 1300, 0, spine.EASE_IN)])
    opening.scale("pony", [(0, 1, 1), (0.35, 0, 0, spine.EASE_IN)])
    opening.scale("text", [(0, 1, 1), (0.12, 1.1, 1.1), (0.4, 0, 0, spine.EASE_IN)])
    for name in ["Pony", "Loading_Text"] + [f"Star_{n}" for n in range(1, len(stars) + 1)]:
        opening.color(name, [(0, "ffffffff"), (0.4, "ffffff00")])
    for n in range(1, len(stars) + 1):
        opening.scale(f"star_{n}", [(0, 1, 1), (0.4, 2, 2)])
    sk.write(out)


def bar_back():
    surface, ctx = shapes.canvas(366, 36)
    shapes.rounded_rect(ctx, 2, 2, 362, 32, 16)
    shapes.paint(ctx, palette.WHITE, outline=palette.outline_of(palette.PINK), width=2.5)
    shapes.rounded_rect(ctx, 5, 5, 356, 26, 13)
    shapes.flat(ctx, palette.lighter(palette.LILAC, 0.5))
    return surface


def bar():
    surface, ctx = shapes.canvas(362, 28)
    shapes.rounded_rect(ctx, 1, 1, 360, 26, 13)
    ctx.save()
    ctx.clip()
    ctx.set_source(shapes.vertical_gradient(0, 28, [(0.0, palette.lighter(palette.ROSE, 0.3), 1.0),
                                                    (1.0, palette.ROSE, 1.0)]))
    ctx.paint()
    for i in range(-2, 26):
        x = i * 18
        shapes.polygon(ctx, [(x, 28), (x + 9, 28), (x + 23, 0), (x + 14, 0)])
        shapes.flat(ctx, palette.WHITE, 0.25)
    shapes.rounded_rect(ctx, 8, 4, 346, 7, 3.5)
    shapes.flat(ctx, palette.WHITE, 0.5)
    ctx.restore()
    return surface


def pony_marker():
    surface, ctx = shapes.canvas(400, 180)
    # The marker's centre (200, 90) stands at bar height 30, 153 points right of the pony. The pony rides on the
    # bar, hooves on its lower half, and rises at most 36 points above the centre: at the top of the screen, where
    # the arcade games show their bar, it keeps off the edge.
    pony.draw(ctx, pony.LOOKS[0], 47, 112, 0.115)
    shapes.sparkle(ctx, 14, 72, 8, palette.BUTTER)
    return surface


def build(out):
    skeleton(out)
    out.png("Common_Progress_Back.png", bar_back())
    out.png("Common_Progress_Bar.png", bar())
    out.png("Common_Progress_Pony.png", pony_marker())
