"""Splash screen: "SP_BG.png" (full screen, the scene widens it 1.3 times) and "SP_logo.png" (the game's logo)."""
import math
import random

from artlib import palette, pony, shapes, ui

FOLDER = "splash"

TITLE = "Pony Care"


def background():
    surface, ctx = shapes.canvas(1024, 768)
    ctx.set_source(shapes.radial_gradient(512, 384, 700, [(0.0, palette.lighter(palette.PINK, 0.75), 1.0),
                                                          (1.0, palette.lighter(palette.LILAC, 0.2), 1.0)]))
    ctx.paint()
    for i in range(16):
        a0 = i * math.pi / 8
        ctx.move_to(512, 384)
        ctx.arc(512, 384, 900, a0, a0 + math.pi / 16)
        ctx.close_path()
        shapes.flat(ctx, palette.WHITE, 0.18)
    rng = random.Random(7)
    for _ in range(40):
        x, y = rng.uniform(0, 1024), rng.uniform(0, 768)
        if math.hypot(x - 512, y - 384) < 260:
            continue
        if rng.random() < 0.5:
            shapes.heart(ctx, x, y, rng.uniform(18, 34))
            shapes.flat(ctx, palette.WHITE, 0.45)
        else:
            shapes.sparkle(ctx, x, y, rng.uniform(8, 16), palette.WHITE, 0.7)
    return surface


def logo():
    surface, ctx = shapes.canvas(600, 440)
    shapes.ellipse(ctx, 300, 190, 250, 170)
    shapes.paint(ctx, palette.lighter(palette.SKY, 0.4), outline=palette.WHITE, width=6)
    ctx.save()
    shapes.ellipse(ctx, 300, 190, 244, 164)
    ctx.clip()
    order = ["mane_back", "neck", "head", "ear", "forelock", "eye_open", "blush", "mouth_smile"]
    # Head centre (400, 168) of pony space lands on (300, 190).
    scale = 1.0
    pony.draw(ctx, pony.LOOKS[0], 300 - 130 * scale, 190 + 352 * scale, scale, order=order)
    ctx.restore()
    title = ui.title_text(TITLE, 92, palette.ROSE, outline=palette.WHITE, outline_width=8, shadow=False)
    ctx.set_source_surface(title, 300 - title.get_width() / 2, 436 - title.get_height())
    ctx.paint()
    for x, y, r in ((90, 80, 20), (520, 70, 16), (540, 250, 12), (60, 260, 12)):
        shapes.sparkle(ctx, x, y, r, palette.BUTTER)
    return surface


def build(out):
    out.png("SP_BG.png", background())
    out.png("SP_logo.png", logo())
