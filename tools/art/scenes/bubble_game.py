"""The bubble shooter's playing field: the underwater background, the info pad with its cat, coin and score parts,
the stars, the item pads with their lock and check mark, the bar the board hangs from, the warning line, the cannon
with its turning swap arrow, the wood bases, the shop and power buttons, the aim dots, the ready and praise words,
and the bitmap fonts of the counters and of the points that rise from popped balls.

The scene layer is turned by -90 degrees and shows layer x 128..896 and y -256..1024, so the background is 1024 x
1344 at scale 1 around (512, 384). Most pictures are scaled by fScaleX (1024 / 650, about 1.575) in the scene, so
they are drawn at the size they should show divided by that: the board is 10.5 balls of 45 pixels (472 pixels) wide.
The item pads are scaled by fScaleY (1.6) and stand 105 points apart. The cannon shows at scale 1; the ball to shoot
sits in its ring at (70, 50) of the picture, seen through the hole.
"""
import math
import random

from artlib import atlas, bmfont, palette, shapes, text, ui
from scenes import bubble_balls

FOLDER = "bubble_game"

BG_W, BG_H = 1024, 1344
BOARD_W = 480

# Colours 1..7 of the balls, for the aim dots.
DOT_COLOURS = {
    1: palette.RED,
    2: palette.SKY_DEEP,
    3: palette.LEAF,
    4: palette.GOLD,
    5: palette.PURPLE,
    6: palette.ORANGE,
    7: palette.PINK,
}

PRAISE = ("Good!", "Great!", "Amazing!", "Awesome!")


def background():
    rng = random.Random(1401)
    surface, ctx = shapes.canvas(BG_W, BG_H)
    ctx.rectangle(0, 0, BG_W, BG_H)
    ctx.set_source(shapes.vertical_gradient(0, BG_H, [
        (0.0, palette.lighter(palette.SKY, 0.55), 1.0),
        (0.55, palette.SKY, 1.0),
        (1.0, palette.mix(palette.SKY_DEEP, palette.LAVENDER, 0.4), 1.0)]))
    ctx.fill()
    # Soft light rays from the top and bubbles rising in the water.
    for i in range(6):
        x = 80 + i * 180 + rng.uniform(-30, 30)
        shapes.polygon(ctx, [(x - 30, 0), (x + 30, 0), (x + 140, BG_H * 0.7), (x + 40, BG_H * 0.7)])
        shapes.flat(ctx, palette.WHITE, 0.07)
    for _ in range(60):
        x, y, r = rng.uniform(0, BG_W), rng.uniform(0, BG_H), rng.uniform(4, 16)
        shapes.circle(ctx, x, y, r)
        shapes.flat(ctx, palette.WHITE, 0.18)
        shapes.sparkle(ctx, x - r * 0.3, y - r * 0.3, r * 0.35, alpha=0.5)
    # Sand at the bottom, where the cannon stands.
    sand = BG_H - 300
    shapes.blob(ctx, [(0, sand + 40), (BG_W * 0.3, sand), (BG_W * 0.7, sand + 30), (BG_W, sand - 10),
                      (BG_W, BG_H), (0, BG_H)])
    shapes.flat(ctx, palette.mix(palette.PEACH, palette.BUTTER, 0.5))
    for _ in range(40):
        shapes.circle(ctx, rng.uniform(0, BG_W), rng.uniform(sand + 60, BG_H), rng.uniform(2, 6))
        shapes.flat(ctx, palette.darker(palette.PEACH, 0.15), 0.6)
    return surface


def pill(width, height, colour, alpha=1.0):
    surface, ctx = shapes.canvas(width, height)
    shapes.rounded_rect(ctx, 3, 3, width - 6, height - 6, (height - 6) / 2)
    shapes.paint(ctx, colour, alpha=alpha)
    return surface


def info_pad():
    surface, ctx = shapes.canvas(760, 100)
    shapes.rounded_rect(ctx, 4, 4, 752, 92, 40)
    shapes.paint(ctx, palette.lighter(palette.LAVENDER, 0.3))
    return surface


def star_picture(size, colour, alpha=1.0):
    surface, ctx = shapes.canvas(size, size)
    shapes.star(ctx, size / 2, size / 2 + 1, size * 0.46, size * 0.22)
    shapes.paint(ctx, colour, alpha=alpha)
    return surface


def slash():
    surface, ctx = shapes.canvas(14, 26)
    shapes.line(ctx, [(11, 3), (3, 23)], palette.INK, 3, smooth=False)
    return surface


def item_pad(selected):
    """See-through, so that an item's icon shows faintly through it while none is owned."""
    surface, ctx = shapes.canvas(60, 60)
    shapes.rounded_rect(ctx, 3, 3, 54, 54, 14)
    shapes.paint(ctx, palette.GOLD if selected else palette.lighter(palette.SKY, 0.4), alpha=0.5)
    return surface


def lock():
    surface, ctx = shapes.canvas(28, 28)
    ui.icon(ctx, "lock", 14, 14, 26, palette.WOOD)
    return surface


def check_mark():
    surface, ctx = shapes.canvas(40, 40)
    shapes.circle(ctx, 20, 20, 17)
    shapes.paint(ctx, palette.LEAF)
    ui.icon(ctx, "tick", 20, 20, 22, palette.WHITE)
    return surface


def top_ball_pad():
    surface, ctx = shapes.canvas(BOARD_W, 40)
    shapes.rounded_rect(ctx, 3, 6, BOARD_W - 6, 30, 12)
    shapes.paint(ctx, palette.WOOD)
    for i in range(8):
        shapes.circle(ctx, 30 + i * 60, 21, 5)
        shapes.flat(ctx, palette.darker(palette.WOOD, 0.25))
    return surface


def dead_line():
    surface, ctx = shapes.canvas(BOARD_W, 8)
    for i in range(0, BOARD_W, 24):
        shapes.rounded_rect(ctx, i + 2, 1, 16, 6, 3)
        shapes.flat(ctx, palette.RED)
    return surface


def swap_arrow():
    surface, ctx = shapes.canvas(44, 44)
    ctx.arc(22, 22, 18, math.radians(20), math.radians(320))
    ctx.set_source_rgba(*palette.WHITE, 0.9)
    ctx.set_line_width(3.5)
    ctx.stroke()
    tip = (22 + 18 * math.cos(math.radians(320)), 22 + 18 * math.sin(math.radians(320)))
    shapes.polygon(ctx, [(tip[0] - 6, tip[1] - 5), (tip[0] + 7, tip[1] - 3), (tip[0] + 1, tip[1] + 8)])
    shapes.flat(ctx, palette.WHITE, 0.9)
    return surface


def cannon():
    """The barrel points up; the ring round (70, 50) from the bottom (y 120 in the picture) stays open."""
    surface, ctx = shapes.canvas(140, 170)
    shapes.rounded_rect(ctx, 48, 4, 44, 90, 16)
    shapes.paint(ctx, palette.PINK)
    ctx.new_path()
    ctx.arc(70, 120, 48, 0, 2 * math.pi)
    ctx.arc_negative(70, 120, 37, 2 * math.pi, 0)
    shapes.paint(ctx, palette.lighter(palette.PURPLE, 0.2))
    for angle in range(0, 360, 45):
        shapes.circle(ctx, 70 + 42 * math.cos(math.radians(angle)), 120 + 42 * math.sin(math.radians(angle)), 3)
        shapes.flat(ctx, palette.WHITE, 0.8)
    return surface


def wood_base():
    surface, ctx = shapes.canvas(100, 60)
    shapes.rounded_rect(ctx, 4, 8, 92, 44, 14)
    shapes.paint(ctx, palette.WOOD)
    return surface


def round_button(icon, colour):
    surface, ctx = shapes.canvas(56, 56)
    shapes.circle(ctx, 28, 28, 25)
    shapes.paint(ctx, colour)
    if icon == "plus":
        shapes.rounded_rect(ctx, 16, 25, 24, 6, 3)
        shapes.flat(ctx, palette.WHITE)
        shapes.rounded_rect(ctx, 25, 16, 6, 24, 3)
        shapes.flat(ctx, palette.WHITE)
    else:
        ctx.arc(28, 30, 11, math.radians(-50), math.radians(230))
        ctx.set_source_rgba(*palette.WHITE, 1.0)
        ctx.set_line_width(4)
        ctx.stroke()
        shapes.rounded_rect(ctx, 26, 13, 4, 16, 2)
        shapes.flat(ctx, palette.WHITE)
    return surface


def aim_dot(colour):
    surface, ctx = shapes.canvas(10, 10)
    shapes.circle(ctx, 5, 5, 4)
    shapes.flat(ctx, colour)
    shapes.circle(ctx, 4, 4, 1.5)
    shapes.flat(ctx, palette.WHITE, 0.8)
    return surface


def word(label, width, height, fill):
    surface, ctx = shapes.canvas(width, height)
    text.draw_text(ctx, label, "PoetsenOne_Regular.ttf", int(height * 0.7), width / 2, height / 2, fill,
                   outline=palette.INK, outline_width=4, max_width=width - 10)
    return surface


def pictures():
    """Every picture of the field but the background, by file name."""
    result = {
        "top_info_pad.png": info_pad(),
        "top_cat_pad.png": pill(150, 36, palette.CREAM),
        "slash.png": slash(),
        "top_progress_pad.png": pill(260, 30, palette.CREAM),
        "top_progress_timer.png": pill(250, 20, palette.LEAF),
        "star_bg.png": star_picture(24, palette.lighter(palette.INK, 0.6), alpha=0.6),
        "star.png": star_picture(24, palette.GOLD),
        "item_pad.png": item_pad(False),
        "item_pad_select.png": item_pad(True),
        "lock.png": lock(),
        "icon_check.png": check_mark(),
        "top_ball_pad.png": top_ball_pad(),
        "dead_line.png": dead_line(),
        "arrow1.png": swap_arrow(),
        "Canon_Move.png": cannon(),
        "BS_Wood_Base.png": wood_base(),
        "common_plus_Button.png": round_button("plus", palette.LEAF),
        "common_power_Button.png": round_button("power", palette.ORANGE),
        "ready_go.png": word("Ready, Go!", 300, 90, palette.GOLD),
        "txt_combo.png": word("Combo", 180, 60, palette.ORANGE),
    }
    for n, colour in DOT_COLOURS.items():
        result["hint%d.png" % n] = aim_dot(colour)
    for k, label in enumerate(PRAISE, start=1):
        result["txt_good_%d.png" % k] = word(label, 220, 64, palette.PINK)
    return result


def build(out):
    out.png("bg_game.png", background())
    field = pictures()
    for name, picture in sorted(field.items()):
        out.png(name, picture)
    # The field's pictures and the balls' on one page, so the board, its effects and the pads draw together.
    sheet = dict(field)
    sheet.update(bubble_balls.pictures())
    atlas.write_sprite_atlas(out, "bubble_game_atlas", sorted(sheet.items()))
    bmfont.write(out, "gold.fnt", "PoetsenOne_Regular.ttf", 40, bmfont.DIGITS, palette.GOLD)
    bmfont.write(out, "white.fnt", "PoetsenOne_Regular.ttf", 30, bmfont.DIGITS, palette.WHITE)
    bmfont.write(out, "score_font.fnt", "PoetsenOne_Regular.ttf", 24, "x " + bmfont.DIGITS, palette.BUTTER)
    # Plain white in the points' own font: a whole board popping at once then draws its points from one page.
    bmfont.write(out, "points.fnt", "bauhaus 93.ttf", 24, bmfont.DIGITS, palette.WHITE, outline_width=0, shadow=False)
