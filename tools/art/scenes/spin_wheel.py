"""Spin wheel popup: the wheel, its pointer, spin and close buttons, the reward burst and coin, the video offer.

The wheel turns clockwise about its centre (508, 448) and the pointer stands at (619, 277) turned 8 degrees: it
points at the wheel's local direction 147 degrees clockwise from up, minus the wheel's rotation. A spin stops at a
rotation of 140 + s (mod 360), where the game's difference s of 0..45 pays 100 coins, 46..90 pays 80 and so on in
steps of 45, so the pointer stands over local direction 7 - s: the sectors, clockwise from up, are centred on
29.5 + 45 j degrees and carry 10, 20, 30, 40, 50, 60, 80, 100. The game's snap after a spin (166 + 45 k, 166 for the
first) lands inside the sector it paid.
"""
import math

import cairo

from artlib import atlas, palette, shapes, text, ui

FOLDER = "spin_wheel"

WHEEL = 440
SECTOR_COINS = [10, 20, 30, 40, 50, 60, 80, 100]
SECTOR_CENTRE = 29.5
POINTER_TURN = 8.0
POINTER_DIRECTION = -33.0  # from the pointer towards the wheel centre, degrees clockwise from up
SPIN_LABEL_SHIFT = 18  # pixels the word stands left of its picture's centre
SECTOR_COLOURS = [palette.PINK, palette.BUTTER, palette.SKY, palette.MINT, palette.LILAC, palette.PEACH,
                  palette.TEAL, palette.GOLD]


def _cw_from_up(degrees):
    """Image-space angle (cairo: 0 right, clockwise) of a direction given clockwise from up."""
    return math.radians(degrees - 90.0)


def wheel():
    surface, ctx = shapes.canvas(WHEEL, WHEEL)
    c = WHEEL / 2.0
    r = c - 12
    shapes.circle(ctx, c, c + 4, r + 6)
    shapes.flat(ctx, palette.INK, 0.3)
    for j, coins in enumerate(SECTOR_COINS):
        mid = SECTOR_CENTRE + 45.0 * j
        ctx.move_to(c, c)
        ctx.arc(c, c, r - 14, _cw_from_up(mid - 22.5), _cw_from_up(mid + 22.5))
        ctx.close_path()
        shapes.paint(ctx, SECTOR_COLOURS[j], outline=palette.WHITE, width=2, gloss=False)
        ctx.save()
        ctx.translate(c + math.cos(_cw_from_up(mid)) * r * 0.62, c + math.sin(_cw_from_up(mid)) * r * 0.62)
        ctx.rotate(math.radians(mid))
        label = text.text_surface(str(coins), "PoetsenOne_Regular.ttf", 44, palette.WHITE,
                                  palette.outline_of(SECTOR_COLOURS[j]), 5, shadow=False)
        ctx.set_source_surface(label, -label.get_width() / 2.0, -label.get_height() / 2.0)
        ctx.paint()
        ctx.restore()
        ui.icon(ctx, "coin", c + math.cos(_cw_from_up(mid)) * r * 0.36, c + math.sin(_cw_from_up(mid)) * r * 0.36,
                30, palette.GOLD)
    ctx.new_path()
    ctx.arc(c, c, r - 7, 0, 2 * math.pi)
    ctx.set_source_rgb(*palette.ROSE)
    ctx.set_line_width(16)
    ctx.stroke()
    ctx.arc(c, c, r, 0, 2 * math.pi)
    ctx.set_source_rgb(*palette.outline_of(palette.ROSE))
    ctx.set_line_width(3)
    ctx.stroke()
    for i in range(16):
        a = i * math.pi / 8
        shapes.circle(ctx, c + math.cos(a) * (r - 7), c + math.sin(a) * (r - 7), 5)
        shapes.flat(ctx, palette.BUTTER if i % 2 else palette.WHITE)
    shapes.circle(ctx, c, c, 40)
    shapes.paint(ctx, palette.ROSE, outline=palette.WHITE, width=4)
    shapes.star(ctx, c, c + 2, 24, 11)
    shapes.paint(ctx, palette.BUTTER, width=2)
    return surface


def pointer():
    size = 120
    surface, ctx = shapes.canvas(size, size)
    ctx.translate(size / 2.0, size / 2.0)
    ctx.rotate(math.radians(POINTER_DIRECTION - POINTER_TURN))
    shapes.rounded_polygon(ctx, [(0, -54), (26, 6), (16, 40), (-16, 40), (-26, 6)], 0.2)
    shapes.paint(ctx, palette.RED, outline=palette.WHITE, width=4)
    shapes.circle(ctx, 0, 18, 9)
    shapes.flat(ctx, palette.WHITE, 0.9)
    return surface


def spin_label():
    """The word sits left of the picture's centre, so that the video icon, which the game puts on the button's
    right while the wheel is locked, stays clear of its last letter."""
    word = ui.title_text("SPIN", 50, palette.WHITE, outline=palette.outline_of(palette.ORANGE), outline_width=5,
                         shadow=False)
    surface, ctx = shapes.canvas(word.get_width() + SPIN_LABEL_SHIFT * 2, word.get_height())
    ctx.set_source_surface(word, 0, 0)
    ctx.paint()
    return surface


def video_icon():
    surface, ctx = shapes.canvas(90, 70)
    shapes.rounded_rect(ctx, 3, 3, 84, 64, 16)
    shapes.paint(ctx, palette.WHITE, outline=palette.INK, width=3, gloss=False)
    ui.icon(ctx, "video", 45, 35, 58, palette.SKY_DEEP)
    return surface


def burst():
    surface, ctx = shapes.canvas(WHEEL, WHEEL)
    c = WHEEL / 2.0
    for i in range(16):
        a0 = i * math.pi / 8
        ctx.move_to(c, c)
        ctx.arc(c, c, c - 2, a0, a0 + math.pi / 16)
        ctx.close_path()
    ctx.set_source(shapes.radial_gradient(c, c, c, [(0.0, palette.BUTTER, 1.0), (0.7, palette.GOLD, 0.7),
                                                    (1.0, palette.GOLD, 0.0)]))
    ctx.fill()
    ctx.set_source(shapes.radial_gradient(c, c, c * 0.6, [(0.0, palette.WHITE, 0.9), (1.0, palette.WHITE, 0.0)]))
    ctx.paint()
    return surface


def reward_coin():
    size = 170
    surface, ctx = shapes.canvas(size, size)
    ui.icon(ctx, "coin", size / 2.0, size / 2.0, size * 0.94, palette.GOLD)
    shapes.rounded_rect(ctx, size * 0.22, size * 0.62, size * 0.56, size * 0.24, size * 0.1)
    shapes.flat(ctx, palette.WHITE, 0.55)
    return surface


def video_panel():
    """The offer's two lines stand above the Watch button, which the game puts at (400, 148) of the panel from its
    lower left and which grows to 110 % as it pulses."""
    surface = ui.panel(560, 340, palette.CREAM, palette.SKY_DEEP)
    ctx = cairo.Context(surface)
    text.draw_text(ctx, "Watch a video\nto spin the wheel!", "PoetsenOne_Regular.ttf", 44, 280, 84,
                   palette.PURPLE, palette.WHITE, 5, shadow=False)
    ui.icon(ctx, "video", 130, 220, 110, palette.ROSE)
    return surface


def build(out):
    pictures = {
        "SpinLadu.png": wheel(),
        "SpinView_arrow.png": pointer(),
        "SpinView_SpinBack.png": ui.pill_button(240, 100, palette.ORANGE),
        "SpinView_SpinLbl.png": spin_label(),
        "VideoAds_Icon.png": video_icon(),
        "VideoAds_Close.png": ui.round_button(84, palette.RED, "close"),
        "SpiningWheel.png": burst(),
        "Spin_Ladoo.png": reward_coin(),
        "VideoAds_Panel.png": video_panel(),
        "VideoAds_Button.png": ui.pill_button(220, 90, palette.GRASS, "Watch", icon_name="play"),
    }
    for name, picture in sorted(pictures.items()):
        out.png(name, picture)
    atlas.write_sprite_atlas(out, "spin_wheel_atlas", sorted(pictures.items()))
