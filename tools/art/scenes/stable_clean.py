"""Stable cleaning: the stable, its dirt, garbage and hay, the tools with their particles and sounds, the dustbin,
the trolley, the net, and the fly and spider skeletons ("SC_Fly", "SC_Spider").

Sizes follow where the scene puts things (layer space, y up; the squeezed layer shows x -128..1152):
- The background covers the whole squeezed layer: 1280 x 768, centred on (512, 384). The wall meets the floor at
  y 318; the ceiling beam runs along the top, where the cobwebs hang.
- Containers come in a front and a back picture; the scene puts the back at the front's (65, 75), (55, 46) and
  (95, 153) and drops copies of the pieces between the two, so a piece shows inside the opening and disappears
  behind the front. The dustbin's opening is its top edge, the trolley's basket is its left 110 points (the back
  picture) with the handle off to the right, the net's hoop faces left at 195 above its handle's end.
- Tools are held by their anchor points and work with small zones beside their boxes: the spray's nozzle is at
  its top-left corner, the web duster and the dust cleaner hang up-left from their handle's end (bottom-right
  anchor), the broom hangs from its top with the bristles at the bottom, the fork shovel hangs from the top-left
  end of its handle with its tines at the bottom-right.
- Skeletons face left at scale 1 (the scene shows them at 0.25 and mirrors a fly flying right); their origin is
  the middle of the body.
Every picture has a transparent outside and is cut close to what it draws, since the scene tests touches and tool
zones against the pictures' boxes.
"""
import math
import random

import cairo

from artlib import atlas, audio, palette, particles, shapes, spine
from artlib.imageio import flipped

FOLDER = "stable_clean"

BG_W, BG_H = 1280, 768
FLOOR_Y = 318  # layer y where the wall meets the floor

STRAW = palette.hex_colour("#f4d35e")
STRAW_DARK = palette.hex_colour("#d9a93f")
STRAW_LIGHT = palette.hex_colour("#fff0a8")
MUD = palette.hex_colour("#8a5a3c")
MUD_DARK = palette.hex_colour("#6b4029")
MUD_LIGHT = palette.hex_colour("#b07d55")
GRIME = palette.hex_colour("#8f8a7a")
PLANK = palette.hex_colour("#f2c998")
BEAM = palette.hex_colour("#b97c55")
FLOOR = palette.hex_colour("#f5dcae")


def to_image(x, y):
    """A layer point of the stable in background pixels (y down)."""
    return x + 128.0, BG_H - y


# --- background -----------------------------------------------------------------------------------------------

def background():
    rng = random.Random(101)
    surface, ctx = shapes.canvas(BG_W, BG_H)
    floor_top = BG_H - FLOOR_Y
    _wall(ctx, rng, floor_top)
    _window(ctx, *to_image(600, 565))
    _horseshoe(ctx, *to_image(290, 585))
    _hay_rack(ctx, *to_image(865, 560))
    _rosette(ctx, *to_image(1020, 600))
    _lantern(ctx, *to_image(95, 520))
    _floor(ctx, rng, floor_top)
    _posts_and_beam(ctx)
    return surface


def _wall(ctx, rng, floor_top):
    width = 64
    for i in range(BG_W // width + 1):
        x = i * width
        tone = palette.mix(PLANK, palette.PEACH, 0.25 * (i % 3) / 2.0)
        ctx.rectangle(x, 0, width, floor_top)
        ctx.set_source(shapes.vertical_gradient(0, floor_top, [(0.0, palette.darker(tone, 0.06), 1.0),
                                                              (1.0, palette.lighter(tone, 0.12), 1.0)]))
        ctx.fill()
        for _ in range(3):
            gx = x + rng.uniform(12, width - 12)
            y0 = rng.uniform(60, floor_top - 160)
            shapes.line(ctx, [(gx, y0), (gx + rng.uniform(-4, 4), y0 + 50), (gx + rng.uniform(-3, 3), y0 + 110)],
                        palette.darker(tone, 0.12), 2.0, 0.45)
        shapes.circle(ctx, x + rng.uniform(20, 44), rng.uniform(90, floor_top - 60), rng.uniform(4, 7))
        shapes.flat(ctx, palette.darker(tone, 0.14), 0.55)
        shapes.line(ctx, [(x, 0), (x, floor_top)], palette.darker(PLANK, 0.22), 3.0, 0.8, smooth=False)
        for ny in (56, floor_top - 26):
            shapes.circle(ctx, x + width / 2.0, ny, 3.2)
            shapes.flat(ctx, palette.darker(PLANK, 0.35), 0.8)
    ctx.rectangle(0, floor_top - 18, BG_W, 22)
    ctx.set_source(shapes.vertical_gradient(floor_top - 18, floor_top + 4,
                                            [(0.0, palette.darker(BEAM, 0.02), 1.0), (1.0, BEAM, 1.0)]))
    ctx.fill()
    shapes.line(ctx, [(0, floor_top - 18), (BG_W, floor_top - 18)], palette.darker(BEAM, 0.3), 3, smooth=False)


def _window(ctx, cx, cy):
    w, h = 196, 160
    shapes.rounded_rect(ctx, cx - w / 2 - 14, cy - h / 2 - 14, w + 28, h + 28, 26)
    shapes.paint(ctx, palette.WOOD, width=3)
    shapes.rounded_rect(ctx, cx - w / 2, cy - h / 2, w, h, 16)
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source(shapes.vertical_gradient(cy - h / 2, cy + h / 2, [(0.0, palette.SKY_DEEP, 1.0),
                                                                      (1.0, palette.lighter(palette.SKY, 0.5), 1.0)]))
    ctx.fill()
    shapes.circle(ctx, cx + 52, cy - 40, 24)
    shapes.paint(ctx, palette.BUTTER, outline=palette.GOLD, width=2)
    for x, y, s in ((cx - 50, cy - 30, 1.0), (cx + 30, cy + 5, 0.8)):
        shapes.cloud(ctx, x - 40 * s, y - 18 * s, 80 * s, 40 * s, 3)
        shapes.flat(ctx, palette.WHITE, 0.95)
    hills = [(cx - w / 2 - 10, cy + h / 2 + 10), (cx - w / 2 - 10, cy + 40), (cx - 30, cy + 22), (cx + 40, cy + 38),
             (cx + w / 2 + 10, cy + 26), (cx + w / 2 + 10, cy + h / 2 + 10)]
    shapes.polygon(ctx, hills)
    shapes.flat(ctx, palette.GRASS)
    ctx.restore()
    shapes.rounded_rect(ctx, cx - w / 2, cy - h / 2, w, h, 16)
    ctx.set_source_rgb(*palette.darker(palette.WOOD, 0.3))
    ctx.set_line_width(4)
    ctx.stroke()
    for rect in ((cx - 6, cy - h / 2, 12, h), (cx - w / 2, cy - 6, w, 12)):
        shapes.rounded_rect(ctx, *rect, 4)
        shapes.paint(ctx, palette.WOOD, width=2, gloss=False)
    box_y = cy + h / 2 + 8
    for i in range(7):
        fx = cx - 84 + i * 28
        shapes.line(ctx, [(fx, box_y + 4), (fx + 2, box_y - 14)], palette.LEAF, 4, smooth=False)
    colours = [palette.PINK, palette.BUTTER, palette.LILAC, palette.CORAL, palette.WHITE, palette.PINK,
               palette.BUTTER]
    for i, colour in enumerate(colours):
        fx = cx - 84 + i * 28
        for k in range(5):
            a = k * 2 * math.pi / 5 - math.pi / 2
            shapes.circle(ctx, fx + 2 + math.cos(a) * 8, box_y - 18 + math.sin(a) * 8, 6.5)
        shapes.paint(ctx, colour, width=1.5, gloss=False)
        shapes.circle(ctx, fx + 2, box_y - 18, 4.5)
        shapes.flat(ctx, palette.GOLD)
    shapes.rounded_rect(ctx, cx - w / 2 - 4, box_y, w + 8, 30, 8)
    shapes.paint(ctx, palette.ROSE, width=3)
    for i in range(4):
        shapes.heart(ctx, cx - 66 + i * 44, box_y + 15, 14)
        shapes.flat(ctx, palette.WHITE, 0.85)


def _horseshoe(ctx, cx, cy):
    ctx.new_path()
    ctx.arc(cx, cy, 40, math.radians(-20), math.radians(200))
    ctx.set_line_width(26)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgb(*palette.outline_of(palette.GOLD))
    ctx.stroke_preserve()
    ctx.set_line_width(19)
    ctx.set_source_rgb(*palette.GOLD)
    ctx.stroke()
    for k in range(7):
        a = math.radians(-10 + k * 33)
        shapes.circle(ctx, cx + math.cos(a) * 40, cy + math.sin(a) * 40, 3)
        shapes.flat(ctx, palette.darker(palette.GOLD, 0.3))
    shapes.circle(ctx, cx, cy - 52, 5)
    shapes.paint(ctx, palette.GREY, width=2, gloss=False)


def _hay_rack(ctx, cx, cy):
    w, h = 210, 96
    shapes.rounded_polygon(ctx, [(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2 - 22, cy + h / 2),
                                 (cx - w / 2 + 22, cy + h / 2)], 0.08)
    shapes.paint(ctx, BEAM, width=3)
    rng = random.Random(7)
    for _ in range(70):
        x = cx + rng.uniform(-w / 2 + 12, w / 2 - 12)
        y = cy - h / 2 + rng.uniform(-26, 6)
        a = rng.uniform(-1.2, 1.2)
        shapes.line(ctx, [(x, y), (x + math.sin(a) * 28, y - math.cos(a) * 20)],
                    rng.choice([STRAW, STRAW_DARK, STRAW_LIGHT]), 3, smooth=False)
    for k in range(6):
        x = cx - w / 2 + 24 + k * (w - 48) / 5
        shapes.line(ctx, [(x, cy - h / 2 + 4), (x, cy + h / 2 - 6)], palette.darker(BEAM, 0.3), 5, smooth=False)
    shapes.rounded_rect(ctx, cx - w / 2 - 6, cy - h / 2 - 8, w + 12, 16, 7)
    shapes.paint(ctx, palette.WOOD, width=3, gloss=False)


def _rosette(ctx, cx, cy):
    for dx, colour in ((-12, palette.SKY_DEEP), (12, palette.SKY_DEEP)):
        shapes.rounded_polygon(ctx, [(cx + dx - 11, cy), (cx + dx + 11, cy), (cx + dx + 13 + dx * 0.2, cy + 70),
                                     (cx + dx, cy + 58), (cx + dx - 13 + dx * 0.2, cy + 70)], 0.1)
        shapes.paint(ctx, colour, width=2.5, gloss=False)
    for k in range(14):
        a = k * 2 * math.pi / 14
        shapes.circle(ctx, cx + math.cos(a) * 30, cy + math.sin(a) * 30, 11)
    shapes.paint(ctx, palette.ROSE, width=2.5)
    shapes.circle(ctx, cx, cy, 22)
    shapes.paint(ctx, palette.BUTTER, width=2.5)
    shapes.star(ctx, cx, cy, 13, 6)
    shapes.flat(ctx, palette.GOLD)


def _lantern(ctx, cx, cy):
    shapes.line(ctx, [(cx, cy - 70), (cx, cy - 46)], palette.darker(palette.GREY, 0.3), 4, smooth=False)
    ctx.new_path()
    ctx.arc(cx, cy - 40, 10, math.pi, 2 * math.pi)
    ctx.set_line_width(4)
    ctx.set_source_rgb(*palette.darker(palette.GREY, 0.3))
    ctx.stroke()
    ctx.set_source(shapes.radial_gradient(cx, cy + 4, 70, [(0.0, palette.BUTTER, 0.5), (1.0, palette.BUTTER, 0.0)]))
    ctx.arc(cx, cy + 4, 70, 0, 2 * math.pi)
    ctx.fill()
    shapes.rounded_rect(ctx, cx - 22, cy - 34, 44, 14, 5)
    shapes.paint(ctx, palette.ROSE, width=2.5, gloss=False)
    shapes.rounded_rect(ctx, cx - 18, cy - 22, 36, 48, 10)
    shapes.paint(ctx, palette.lighter(palette.BUTTER, 0.4), outline=palette.darker(palette.ROSE, 0.2), width=2.5)
    shapes.ellipse(ctx, cx, cy + 4, 7, 11)
    shapes.flat(ctx, palette.ORANGE)
    shapes.rounded_rect(ctx, cx - 22, cy + 24, 44, 12, 5)
    shapes.paint(ctx, palette.ROSE, width=2.5, gloss=False)


def _floor(ctx, rng, floor_top):
    ctx.rectangle(0, floor_top, BG_W, BG_H - floor_top)
    ctx.set_source(shapes.vertical_gradient(floor_top, BG_H, [(0.0, palette.darker(FLOOR, 0.08), 1.0),
                                                             (1.0, palette.lighter(FLOOR, 0.2), 1.0)]))
    ctx.fill()
    y = floor_top + 4
    gap = 22.0
    while y < BG_H:
        shapes.line(ctx, [(0, y), (BG_W, y)], palette.darker(FLOOR, 0.2), 2.0, 0.6, smooth=False)
        offset = rng.uniform(0, 200)
        x = -offset
        while x < BG_W:
            shapes.line(ctx, [(x, y), (x, y + gap)], palette.darker(FLOOR, 0.2), 2.0, 0.5, smooth=False)
            x += rng.uniform(180, 320)
        y += gap
        gap *= 1.16
    for _ in range(40):
        x, y = rng.uniform(0, BG_W), rng.uniform(floor_top + 30, BG_H - 8)
        a = rng.uniform(0, math.pi)
        shapes.line(ctx, [(x, y), (x + math.cos(a) * 16, y + math.sin(a) * 5)], STRAW_DARK, 2.5, 0.5, smooth=False)


def _posts_and_beam(ctx):
    for x0 in (0, BG_W - 44):
        shapes.rounded_rect(ctx, x0, 20, 44, BG_H - FLOOR_Y - 10, 8)
        shapes.paint(ctx, BEAM, width=3, gloss=False)
        for yy in (80, 300):
            shapes.line(ctx, [(x0 + 10, yy), (x0 + 34, yy + 6)], palette.darker(BEAM, 0.2), 3, 0.6, smooth=False)
    for x0, sign in ((44, 1), (BG_W - 44, -1)):
        shapes.rounded_polygon(ctx, [(x0, 34), (x0 + sign * 150, 34), (x0 + sign * 150, 52), (x0, 186),
                                     (x0, 160)], 0.05)
        shapes.paint(ctx, BEAM, width=3, gloss=False)
    shapes.rounded_rect(ctx, -10, -20, BG_W + 20, 56, 10)
    shapes.paint(ctx, BEAM, width=3, gloss=False)
    for x in range(60, BG_W, 160):
        shapes.circle(ctx, x, 20, 4)
        shapes.flat(ctx, palette.darker(BEAM, 0.35))


# --- dirt, hay and garbage ------------------------------------------------------------------------------------

def _ragged(rng, cx, cy, rx, ry, count, wobble):
    points = []
    for k in range(count):
        a = k * 2 * math.pi / count
        r = 1.0 + rng.uniform(-wobble, wobble)
        points.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
    return points


def floor_dirt(seed, w, h):
    """A muddy smear on the floor boards, flattened by the view."""
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(w, h)
    cx, cy = w / 2.0, h / 2.0
    shapes.blob(ctx, _ragged(rng, cx, cy, w * 0.46, h * 0.4, 14, 0.16))
    ctx.set_source(shapes.radial_gradient(cx, cy, w * 0.5, [(0.0, MUD_DARK, 0.9), (0.7, MUD, 0.85),
                                                            (1.0, MUD_LIGHT, 0.75)]))
    ctx.fill()
    for _ in range(6):
        x, y = cx + rng.uniform(-0.3, 0.3) * w, cy + rng.uniform(-0.22, 0.22) * h
        shapes.ellipse(ctx, x, y, rng.uniform(10, 26), rng.uniform(5, 10))
        shapes.flat(ctx, MUD_DARK, 0.6)
    for _ in range(9):
        a = rng.uniform(0, 2 * math.pi)
        x, y = cx + math.cos(a) * w * 0.47, cy + math.sin(a) * h * 0.42
        shapes.ellipse(ctx, x, y, rng.uniform(4, 9), rng.uniform(3, 6))
        shapes.flat(ctx, MUD, 0.8)
    shapes.ellipse(ctx, cx - w * 0.15, cy - h * 0.12, w * 0.12, h * 0.08)
    shapes.flat(ctx, palette.WHITE, 0.25)
    return surface


def floor_hay(seed, w, h):
    """A loose heap of old bedding straw on the floor: a dense mound in the middle with strands spread round it,
    so that it still reads as a heap when the bundle shows it tilted."""
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(w, h)
    cx, base = w / 2.0, h * 0.78
    shapes.soft_shadow(ctx, cx, base + 4, w * 0.4, h * 0.12, 0.22)
    ctx.move_to(cx - w * 0.36, base)
    ctx.curve_to(cx - w * 0.3, h * 0.3, cx - w * 0.12, h * 0.12, cx, h * 0.12)
    ctx.curve_to(cx + w * 0.14, h * 0.12, cx + w * 0.3, h * 0.3, cx + w * 0.36, base)
    ctx.curve_to(cx + w * 0.2, base + h * 0.1, cx - w * 0.2, base + h * 0.1, cx - w * 0.36, base)
    ctx.close_path()
    shapes.paint(ctx, STRAW, outline=palette.outline_of(STRAW_DARK), width=2.5, gloss=False)
    for i in range(230):
        spread = rng.random()
        if spread < 0.65:
            x = cx + rng.uniform(-0.32, 0.32) * w
            y = rng.uniform(h * 0.2, base)
            if abs(x - cx) / (w * 0.34) + (base - y) / (base - h * 0.14) > 1.05:
                continue
            angle = rng.uniform(-2.2, -0.9)
            length = rng.uniform(14, 26)
        else:
            x = cx + rng.uniform(-0.47, 0.47) * w
            y = base + rng.uniform(-0.08, 0.12) * h
            angle = rng.uniform(-0.35, 0.35) + (math.pi if rng.random() < 0.5 else 0)
            length = rng.uniform(16, 30)
        colour = rng.choice([STRAW, STRAW_LIGHT, STRAW_DARK, palette.darker(STRAW, 0.1)])
        points = [(x, y), (x + math.cos(angle) * length, y + math.sin(angle) * length)]
        if i % 6 == 0:
            shapes.line(ctx, points, palette.outline_of(colour), 4.0, smooth=False)
        shapes.line(ctx, points, colour, 2.6, smooth=False)
    return surface


def dirty_hay(seed, w, h):
    """A clump of old hay with mud in it, lying on the floor: browner than the bedding, with a soft outline."""
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(w, h)
    cx, cy = w / 2.0, h * 0.55
    shapes.soft_shadow(ctx, cx, h - 9, w * 0.42, 7, 0.25)
    shapes.blob(ctx, _ragged(rng, cx, cy, w * 0.38, h * 0.3, 12, 0.1))
    shapes.paint(ctx, palette.mix(STRAW_DARK, MUD, 0.35), outline=MUD_DARK, width=2.5, gloss=False)
    colours = [palette.mix(STRAW, MUD, 0.2), STRAW_DARK, palette.mix(STRAW, MUD, 0.45), STRAW]
    for i in range(80):
        r = math.sqrt(rng.random())
        a = rng.uniform(0, 2 * math.pi)
        x = cx + math.cos(a) * r * w * 0.34
        y = cy + math.sin(a) * r * h * 0.24
        angle = rng.uniform(-0.7, 0.7) + (math.pi if rng.random() < 0.5 else 0)
        length = rng.uniform(12, 24)
        colour = rng.choice(colours)
        points = [(x, y), (x + math.cos(angle) * length, y + math.sin(angle) * length * 0.6)]
        if i % 4 == 0:
            shapes.line(ctx, points, palette.outline_of(colour), 4.2, smooth=False)
        shapes.line(ctx, points, colour, 2.8, smooth=False)
    for _ in range(4):
        x, y = cx + rng.uniform(-0.24, 0.24) * w, cy + rng.uniform(-0.14, 0.14) * h
        shapes.blob(ctx, _ragged(rng, x, y, rng.uniform(9, 15), rng.uniform(6, 10), 8, 0.2))
        shapes.paint(ctx, MUD, outline=MUD_DARK, width=1.5, gloss=False)
    for _ in range(5):
        a = rng.uniform(0, 2 * math.pi)
        shapes.circle(ctx, cx + math.cos(a) * w * 0.42, cy + math.sin(a) * h * 0.34, rng.uniform(2.5, 4))
        shapes.flat(ctx, MUD, 0.9)
    return surface


def wall_stain(seed, w, h):
    """A big grey cloud of grime on the wall planks."""
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(w, h)
    cx, cy = w / 2.0, h / 2.0
    for k in range(5):
        x = cx + rng.uniform(-0.18, 0.18) * w
        y = cy + rng.uniform(-0.15, 0.15) * h
        r = min(w, h) * rng.uniform(0.3, 0.42)
        ctx.set_source(shapes.radial_gradient(x, y, r, [(0.0, palette.darker(GRIME, 0.15), 0.55),
                                                        (0.75, GRIME, 0.38), (1.0, GRIME, 0.0)]))
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.fill()
    for _ in range(14):
        x, y = cx + rng.uniform(-0.3, 0.3) * w, cy + rng.uniform(-0.3, 0.3) * h
        shapes.circle(ctx, x, y, rng.uniform(2, 5))
        shapes.flat(ctx, palette.darker(GRIME, 0.3), 0.55)
    for _ in range(3):
        x = cx + rng.uniform(-0.2, 0.2) * w
        y0 = cy + rng.uniform(0.0, 0.15) * h
        shapes.line(ctx, [(x, y0), (x + rng.uniform(-2, 2), min(h - 6, y0 + rng.uniform(18, 34)))],
                    palette.darker(GRIME, 0.2), 4, 0.35, smooth=False)
    return surface


def wall_smudge(seed, w, h):
    """A splash of mud on the wall, with a drip or two."""
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(w, h)
    cx, cy = w / 2.0, h * 0.42
    shapes.blob(ctx, _ragged(rng, cx, cy, w * 0.32, h * 0.28, 12, 0.25))
    shapes.paint(ctx, MUD, outline=MUD_DARK, width=2, gloss=False)
    x = cx + rng.uniform(-0.15, 0.15) * w
    drip = cy + rng.uniform(0.3, 0.4) * h
    shapes.line(ctx, [(x, cy), (x, drip)], MUD_DARK, 8, smooth=False)
    shapes.line(ctx, [(x, cy), (x, drip - 1)], MUD, 5, smooth=False)
    for _ in range(6):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.36, 0.46)
        shapes.circle(ctx, cx + math.cos(a) * w * d, cy + math.sin(a) * h * d * 0.8, rng.uniform(2.5, 5))
        shapes.flat(ctx, MUD, 0.9)
    shapes.ellipse(ctx, cx - w * 0.1, cy - h * 0.08, w * 0.08, h * 0.05)
    shapes.flat(ctx, palette.WHITE, 0.3)
    return surface


def cobweb(seed, w, h):
    """A dusty web hanging from the ceiling beam: threads up to the top edge, rings round its hub."""
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(w, h)
    hub = (w / 2.0 + rng.uniform(-8, 8), h * 0.42)
    ctx.set_source(shapes.radial_gradient(hub[0], hub[1], w * 0.5, [(0.0, GRIME, 0.35), (1.0, GRIME, 0.0)]))
    ctx.arc(hub[0], hub[1], w * 0.5, 0, 2 * math.pi)
    ctx.fill()
    spokes = []
    for k in range(9):
        a = math.radians(-165 + k * 190 / 8.0 + rng.uniform(-6, 6))
        r = rng.uniform(0.42, 0.5) * w
        spokes.append((hub[0] + math.cos(a) * r, max(2.0, hub[1] + math.sin(a) * r * 0.9)))
    thread = palette.mix(palette.WHITE, GRIME, 0.35)
    for p in spokes:
        shapes.line(ctx, [hub, p], palette.darker(GRIME, 0.2), 3.2, 0.6, smooth=False)
        shapes.line(ctx, [hub, p], thread, 1.8, 0.95, smooth=False)
    for ring in (0.25, 0.45, 0.65, 0.85):
        points = [(hub[0] + (p[0] - hub[0]) * ring, hub[1] + (p[1] - hub[1]) * ring) for p in spokes]
        for a, b in zip(points, points[1:]):
            mid = ((a[0] + b[0]) / 2 + (hub[0] - (a[0] + b[0]) / 2) * 0.12,
                   (a[1] + b[1]) / 2 + (hub[1] - (a[1] + b[1]) / 2) * 0.12)
            shapes.line(ctx, [a, mid, b], palette.darker(GRIME, 0.2), 2.8, 0.55)
            shapes.line(ctx, [a, mid, b], thread, 1.5, 0.95)
    for _ in range(10):
        x, y = hub[0] + rng.uniform(-0.35, 0.35) * w, hub[1] + rng.uniform(-0.3, 0.3) * h
        shapes.circle(ctx, x, y, rng.uniform(2, 4))
        shapes.flat(ctx, palette.darker(GRIME, 0.25), 0.6)
    return surface


def haystack(w, h):
    rng = random.Random(55)
    surface, ctx = shapes.canvas(w, h)
    shapes.soft_shadow(ctx, w / 2, h - 12, w * 0.46, 10, 0.25)
    ctx.move_to(8, h - 14)
    ctx.curve_to(10, h * 0.35, w * 0.3, 10, w * 0.52, 12)
    ctx.curve_to(w * 0.78, 14, w - 10, h * 0.4, w - 8, h - 14)
    ctx.close_path()
    shapes.paint(ctx, STRAW, outline=palette.outline_of(STRAW_DARK), width=3)
    for _ in range(120):
        x = rng.uniform(0.1, 0.9) * w
        y = rng.uniform(0.15, 0.88) * h
        if (x - w / 2) ** 2 / (w * 0.42) ** 2 + (y - h * 0.58) ** 2 / (h * 0.46) ** 2 > 1:
            continue
        a = rng.uniform(1.0, 2.1)
        shapes.line(ctx, [(x, y), (x + math.cos(a) * 22, y + math.sin(a) * 22)],
                    rng.choice([STRAW_DARK, STRAW_LIGHT, palette.darker(STRAW, 0.15)]), 2.5, smooth=False)
    for x in (w * 0.3, w * 0.5, w * 0.7):
        shapes.line(ctx, [(x - 6, 20), (x - 12, 6)], STRAW_DARK, 3, smooth=False)
        shapes.line(ctx, [(x + 4, 18), (x + 10, 4)], STRAW, 3, smooth=False)
    return surface


def barrel(w, h):
    surface, ctx = shapes.canvas(w, h)
    shapes.soft_shadow(ctx, w / 2, h - 8, w * 0.44, 8, 0.25)
    ctx.move_to(w * 0.16, 10)
    ctx.curve_to(w * 0.02, h * 0.35, w * 0.02, h * 0.65, w * 0.16, h - 12)
    ctx.line_to(w * 0.84, h - 12)
    ctx.curve_to(w * 0.98, h * 0.65, w * 0.98, h * 0.35, w * 0.84, 10)
    ctx.close_path()
    shapes.paint(ctx, palette.WOOD, width=3)
    for k in range(1, 5):
        x = w * (0.16 + 0.68 * k / 5)
        shapes.line(ctx, [(x, 14), (x + (x - w / 2) * 0.15, h / 2), (x, h - 16)], palette.darker(palette.WOOD, 0.2),
                    2, 0.8)
    for fy in (0.22, 0.78):
        y = h * fy
        shapes.rounded_rect(ctx, w * 0.07, y - 7, w * 0.86, 14, 6)
        shapes.paint(ctx, palette.GREY, width=2, gloss=False)
    shapes.ellipse(ctx, w / 2, 14, w * 0.34, 9)
    shapes.paint(ctx, palette.darker(palette.WOOD, 0.15), width=2.5, gloss=False)
    shapes.heart(ctx, w / 2, h * 0.5, 30)
    shapes.paint(ctx, palette.PINK, width=2)
    return surface


def _garbage_shape(ctx, k, w, h):
    """Garbage piece k, drawn about the picture's middle above its shadow."""
    cx, cy = w / 2.0, h * 0.45
    if k == 1:
        rng = random.Random(31)
        shapes.blob(ctx, _ragged(rng, cx, cy, 28, 25, 11, 0.14))
        shapes.paint(ctx, palette.lighter(palette.SKY, 0.55), outline=palette.outline_of(palette.SKY), width=2.5)
        for _ in range(5):
            a = rng.uniform(0, 2 * math.pi)
            shapes.line(ctx, [(cx + math.cos(a) * 6, cy + math.sin(a) * 6),
                              (cx + math.cos(a + 0.5) * 20, cy + math.sin(a + 0.5) * 18)],
                        palette.outline_of(palette.SKY), 1.6, 0.7)
    elif k == 2:
        for a, colour in ((-40, palette.BUTTER), (40, palette.BUTTER), (0, palette.lighter(palette.BUTTER, 0.2))):
            ctx.save()
            ctx.translate(cx, cy + 12)
            ctx.rotate(math.radians(a))
            ctx.move_to(-7, 0)
            ctx.curve_to(-12, -14, -8, -30, 0, -34)
            ctx.curve_to(8, -30, 12, -14, 7, 0)
            ctx.close_path()
            ctx.restore()
            shapes.paint(ctx, colour, outline=palette.darker(palette.GOLD, 0.25), width=2.5)
        shapes.rounded_rect(ctx, cx - 5, cy + 6, 10, 14, 4)
        shapes.paint(ctx, palette.darker(palette.GOLD, 0.2), width=2, gloss=False)
    elif k == 3:
        ctx.move_to(cx - 16, cy - 24)
        ctx.curve_to(cx - 6, cy - 14, cx - 6, cy + 14, cx - 16, cy + 24)
        ctx.line_to(cx + 16, cy + 24)
        ctx.curve_to(cx + 6, cy + 14, cx + 6, cy - 14, cx + 16, cy - 24)
        ctx.close_path()
        shapes.paint(ctx, palette.CREAM, outline=palette.outline_of(palette.PEACH), width=2.5)
        for side in (-1, 1):
            shapes.ellipse(ctx, cx + side * 17, cy - 20, 8, 7)
            shapes.ellipse(ctx, cx + side * 17, cy + 20, 8, 7)
        shapes.paint(ctx, palette.RED, width=2.5)
        shapes.line(ctx, [(cx, cy - 26), (cx + 2, cy - 36)], palette.BROWN, 3, smooth=False)
        shapes.ellipse(ctx, cx + 9, cy - 34, 7, 3.5, angle=-20)
        shapes.paint(ctx, palette.LEAF, width=1.5, gloss=False)
        for dy in (-5, 5):
            shapes.ellipse(ctx, cx - 2, cy + dy, 2, 3.5)
            shapes.flat(ctx, palette.BROWN)
    elif k == 4:
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(-18))
        shapes.rounded_polygon(ctx, [(-16, -24), (16, -24), (18, -6), (13, 4), (18, 24), (-18, 24), (-13, 2),
                                     (-18, -8)], 0.15)
        ctx.restore()
        shapes.paint(ctx, palette.TEAL, width=2.5)
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(-18))
        shapes.ellipse(ctx, 0, -24, 16, 5)
        ctx.restore()
        shapes.paint(ctx, palette.STONE, width=2, gloss=False)
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(-18))
        shapes.rounded_rect(ctx, -14, -4, 28, 12, 4)
        ctx.restore()
        shapes.flat(ctx, palette.WHITE, 0.7)
    elif k == 5:
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(12))
        shapes.rounded_rect(ctx, -16, -20, 32, 44, 5)
        ctx.restore()
        shapes.paint(ctx, palette.PINK, width=2.5)
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(12))
        shapes.heart(ctx, 0, 4, 18)
        ctx.restore()
        shapes.flat(ctx, palette.WHITE, 0.9)
        shapes.line(ctx, [(cx + 6, cy - 20), (cx + 10, cy - 34), (cx + 18, cy - 36)], palette.outline_of(palette.SKY),
                    5, smooth=False)
        shapes.line(ctx, [(cx + 6, cy - 20), (cx + 10, cy - 34), (cx + 18, cy - 36)], palette.SKY, 3, smooth=False)
    else:
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(-65))
        ctx.move_to(-8, -30)
        ctx.line_to(8, -30)
        ctx.line_to(8, -22)
        ctx.curve_to(16, -16, 16, -10, 16, -4)
        ctx.line_to(16, 26)
        ctx.curve_to(16, 30, -16, 30, -16, 26)
        ctx.line_to(-16, -4)
        ctx.curve_to(-16, -10, -16, -16, -8, -22)
        ctx.close_path()
        ctx.restore()
        shapes.paint(ctx, palette.lighter(palette.SKY, 0.3), outline=palette.outline_of(palette.SKY_DEEP), width=2.5,
                     alpha=0.95)
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(-65))
        shapes.rounded_rect(ctx, -10, -36, 20, 9, 3)
        ctx.restore()
        shapes.paint(ctx, palette.ROSE, width=2, gloss=False)
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(-65))
        shapes.rounded_rect(ctx, -16, 2, 32, 12, 2)
        ctx.restore()
        shapes.flat(ctx, palette.BUTTER, 0.9)


GARBAGE_SIZE = (104, 100)
GARBAGE_SCALE = 1.3  # the shapes are drawn for an 80 x 77 picture


def garbage(k, shadow):
    """Garbage piece k, with its shadow on the floor while it lies there ("WS") or without it in the hand ("WOS");
    both the same size, so the piece's box does not jump when it is picked up."""
    w, h = GARBAGE_SIZE
    surface, ctx = shapes.canvas(w, h)
    if shadow:
        shapes.soft_shadow(ctx, w / 2.0, h - 14, 38, 10, 0.3)
    ctx.translate(w / 2.0, h / 2.0)
    ctx.scale(GARBAGE_SCALE, GARBAGE_SCALE)
    ctx.translate(-w / 2.0 / GARBAGE_SCALE, -h / 2.0 / GARBAGE_SCALE)
    _garbage_shape(ctx, k, w / GARBAGE_SCALE, h / GARBAGE_SCALE)
    return surface


# --- containers -----------------------------------------------------------------------------------------------

BIN_W, BIN_H = 130, 150
BIN_TOP = 22  # image y of the opening's middle


def dustbin_front():
    surface, ctx = shapes.canvas(BIN_W, BIN_H)
    colour = palette.GRASS
    top_half = 58
    ctx.move_to(BIN_W / 2 - top_half, BIN_TOP)
    ctx.curve_to(BIN_W / 2 - top_half, BIN_TOP + 16, BIN_W / 2 + top_half, BIN_TOP + 16, BIN_W / 2 + top_half,
                 BIN_TOP)
    ctx.line_to(BIN_W / 2 + 46, BIN_H - 10)
    ctx.curve_to(BIN_W / 2 + 46, BIN_H - 2, BIN_W / 2 - 46, BIN_H - 2, BIN_W / 2 - 46, BIN_H - 10)
    ctx.close_path()
    shapes.paint(ctx, colour, width=3)
    for dx in (-26, 0, 26):
        shapes.line(ctx, [(BIN_W / 2 + dx, BIN_TOP + 26), (BIN_W / 2 + dx * 0.85, BIN_H - 18)],
                    palette.darker(colour, 0.15), 4, 0.6, smooth=False)
    shapes.heart(ctx, BIN_W / 2, BIN_TOP + 66, 36)
    shapes.paint(ctx, palette.WHITE, outline=palette.outline_of(colour), width=2)
    ctx.new_path()
    ctx.save()
    ctx.translate(BIN_W / 2, BIN_TOP)
    ctx.scale(top_half + 4, 12)
    ctx.arc(0, 0, 1, 0, math.pi)
    ctx.restore()
    ctx.set_line_width(9)
    ctx.set_source_rgb(*palette.outline_of(colour))
    ctx.stroke_preserve()
    ctx.set_line_width(6)
    ctx.set_source_rgb(*palette.lighter(colour, 0.25))
    ctx.stroke()
    return surface


def dustbin_back():
    surface, ctx = shapes.canvas(BIN_W, BIN_H)
    colour = palette.GRASS
    shapes.ellipse(ctx, BIN_W / 2, BIN_TOP, 62, 14)
    shapes.paint(ctx, palette.lighter(colour, 0.25), width=3, gloss=False)
    shapes.ellipse(ctx, BIN_W / 2, BIN_TOP + 1, 55, 10)
    ctx.set_source(shapes.vertical_gradient(BIN_TOP - 10, BIN_TOP + 11, [(0.0, palette.darker(colour, 0.55), 1.0),
                                                                         (1.0, palette.darker(colour, 0.35), 1.0)]))
    ctx.fill()
    return surface


TROLLEY_W, TROLLEY_H = 184, 104
BASKET_W, BASKET_H = 110, 92  # the back picture: the basket's inside, the trolley's left 110 points


def trolley_front():
    surface, ctx = shapes.canvas(TROLLEY_W, TROLLEY_H)
    top = TROLLEY_H - BASKET_H + 12
    shapes.line(ctx, [(BASKET_W - 16, top + 30), (TROLLEY_W - 14, 10)], palette.outline_of(palette.WOOD), 11,
                smooth=False)
    shapes.line(ctx, [(BASKET_W - 16, top + 30), (TROLLEY_W - 14, 10)], palette.WOOD, 7, smooth=False)
    shapes.rounded_rect(ctx, TROLLEY_W - 30, 2, 26, 14, 7)
    shapes.paint(ctx, palette.ROSE, width=2.5, gloss=False)
    ctx.move_to(2, top)
    ctx.curve_to(BASKET_W * 0.3, top + 10, BASKET_W * 0.7, top + 10, BASKET_W - 2, top)
    ctx.line_to(BASKET_W - 12, TROLLEY_H - 26)
    ctx.curve_to(BASKET_W - 14, TROLLEY_H - 18, 16, TROLLEY_H - 18, 14, TROLLEY_H - 26)
    ctx.close_path()
    shapes.paint(ctx, palette.CORAL, width=3)
    for dx in (0.3, 0.5, 0.7):
        shapes.line(ctx, [(BASKET_W * dx, top + 14), (BASKET_W * dx, TROLLEY_H - 26)],
                    palette.darker(palette.CORAL, 0.15), 3, 0.6, smooth=False)
    shapes.line(ctx, [(2, top), (BASKET_W - 2, top)], palette.outline_of(palette.CORAL), 8, smooth=False)
    shapes.line(ctx, [(2, top), (BASKET_W - 2, top)], palette.lighter(palette.CORAL, 0.3), 5, smooth=False)
    shapes.circle(ctx, BASKET_W / 2, TROLLEY_H - 19, 17)
    shapes.paint(ctx, palette.SKY_DEEP, width=3)
    shapes.circle(ctx, BASKET_W / 2, TROLLEY_H - 19, 6)
    shapes.paint(ctx, palette.BUTTER, width=2, gloss=False)
    shapes.line(ctx, [(BASKET_W - 30, TROLLEY_H - 28), (BASKET_W - 24, TROLLEY_H - 4)],
                palette.outline_of(palette.WOOD), 7, smooth=False)
    shapes.line(ctx, [(BASKET_W - 30, TROLLEY_H - 28), (BASKET_W - 24, TROLLEY_H - 4)], palette.WOOD, 4,
                smooth=False)
    return surface


def trolley_back():
    surface, ctx = shapes.canvas(BASKET_W, BASKET_H)
    top = 12
    ctx.move_to(2, top)
    ctx.curve_to(BASKET_W * 0.3, top - 12, BASKET_W * 0.7, top - 12, BASKET_W - 2, top)
    ctx.curve_to(BASKET_W * 0.7, top + 10, BASKET_W * 0.3, top + 10, 2, top)
    ctx.close_path()
    shapes.paint(ctx, palette.darker(palette.CORAL, 0.45), outline=palette.outline_of(palette.CORAL), width=3,
                 gloss=False)
    return surface


NET_W, NET_H = 190, 306
NET_RIM = (34, 306 - 195)  # image point of the hoop's middle, 195 above the handle's end


def _net_bag(ctx):
    rx, ry = 22, 72
    x0, y0 = NET_RIM
    ctx.move_to(x0, y0 - ry)
    ctx.curve_to(x0 + 80, y0 - ry - 6, NET_W - 8, y0 - 30, NET_W - 6, y0 + 6)
    ctx.curve_to(NET_W - 8, y0 + 40, x0 + 80, y0 + ry + 4, x0, y0 + ry)
    ctx.close_path()


def _net_mesh(ctx, colour, alpha, width):
    x0, y0 = NET_RIM
    ctx.save()
    _net_bag(ctx)
    ctx.clip()
    for k in range(-12, 14):
        shapes.line(ctx, [(x0 - 20 + k * 14, y0 - 90), (x0 + 100 + k * 14, y0 + 90)], colour, width, alpha,
                    smooth=False)
        shapes.line(ctx, [(x0 - 20 + k * 14, y0 + 90), (x0 + 100 + k * 14, y0 - 90)], colour, width, alpha,
                    smooth=False)
    ctx.restore()


def net_front():
    surface, ctx = shapes.canvas(NET_W, NET_H)
    x0, y0 = NET_RIM
    _net_mesh(ctx, palette.WHITE, 0.75, 2.0)
    _net_bag(ctx)
    ctx.set_source_rgba(*palette.outline_of(palette.SKY), 0.8)
    ctx.set_line_width(2.5)
    ctx.stroke()
    shapes.line(ctx, [(x0 - 4, y0 + 66), (16, NET_H - 8)], palette.outline_of(palette.WOOD), 12, smooth=False)
    shapes.line(ctx, [(x0 - 4, y0 + 66), (16, NET_H - 8)], palette.WOOD, 8, smooth=False)
    shapes.rounded_rect(ctx, 4, NET_H - 44, 26, 40, 10)
    shapes.paint(ctx, palette.PURPLE, width=2.5)
    ctx.new_path()
    ctx.save()
    ctx.translate(x0, y0)
    ctx.scale(22, 72)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_line_width(10)
    ctx.set_source_rgb(*palette.outline_of(palette.PURPLE))
    ctx.stroke_preserve()
    ctx.set_line_width(6)
    ctx.set_source_rgb(*palette.LILAC)
    ctx.stroke()
    return surface


def net_back():
    surface, ctx = shapes.canvas(NET_W, NET_H)
    _net_bag(ctx)
    shapes.flat(ctx, palette.lighter(palette.SKY, 0.4), 0.35)
    _net_mesh(ctx, palette.outline_of(palette.SKY), 0.5, 1.6)
    return surface


# --- tools ----------------------------------------------------------------------------------------------------

def _stick(ctx, points, colour, width):
    shapes.line(ctx, points, palette.outline_of(colour), width + 5, smooth=False)
    shapes.line(ctx, points, colour, width, smooth=False)


def spray():
    w, h = 100, 190
    surface, ctx = shapes.canvas(w, h)
    colour = palette.TEAL
    shapes.rounded_rect(ctx, 20, 70, 66, 116, 24)
    shapes.paint(ctx, colour, width=3)
    shapes.rounded_rect(ctx, 30, 104, 46, 48, 10)
    shapes.paint(ctx, palette.WHITE, outline=palette.outline_of(colour), width=2)
    for i in range(3):
        shapes.circle(ctx, 42 + i * 11, 120 + (i % 2) * 10, 5)
        shapes.paint(ctx, palette.SKY, width=1.5, gloss=False)
    shapes.rounded_rect(ctx, 40, 50, 28, 24, 6)
    shapes.paint(ctx, palette.lighter(colour, 0.3), width=2.5, gloss=False)
    shapes.rounded_polygon(ctx, [(24, 8), (80, 8), (86, 30), (80, 54), (30, 54), (24, 30)], 0.2)
    shapes.paint(ctx, palette.ROSE, width=3)
    shapes.rounded_rect(ctx, 4, 12, 28, 14, 5)
    shapes.paint(ctx, palette.ROSE, width=2.5, gloss=False)
    shapes.circle(ctx, 6, 19, 3)
    shapes.flat(ctx, palette.darker(palette.ROSE, 0.5))
    ctx.move_to(62, 54)
    ctx.curve_to(74, 60, 72, 80, 60, 84)
    ctx.set_line_width(7)
    ctx.set_source_rgb(*palette.outline_of(palette.ROSE))
    ctx.stroke()
    return surface


def web_duster():
    w, h = 112, 222
    surface, ctx = shapes.canvas(w, h)
    _stick(ctx, [(w - 10, h - 10), (44, 84)], palette.WOOD, 8)
    shapes.rounded_rect(ctx, w - 22, h - 32, 18, 28, 8)
    shapes.paint(ctx, palette.ROSE, width=2.5)
    rng = random.Random(77)
    for k in range(16):
        a = math.radians(-200 + k * 17)
        cx, cy = 44 + math.cos(a) * 26, 60 + math.sin(a) * 30
        shapes.ellipse(ctx, cx, cy, 24, 12, angle=math.degrees(a))
        shapes.paint(ctx, rng.choice([palette.PINK, palette.LILAC, palette.lighter(palette.PINK, 0.3)]),
                     width=2, gloss=False)
    shapes.circle(ctx, 44, 62, 22)
    shapes.paint(ctx, palette.lighter(palette.LILAC, 0.2), width=2.5)
    shapes.rounded_rect(ctx, 34, 84, 22, 14, 5)
    shapes.paint(ctx, palette.GOLD, width=2.5, gloss=False)
    return surface


def dust_cleaner():
    w, h = 122, 212
    surface, ctx = shapes.canvas(w, h)
    _stick(ctx, [(w - 10, h - 10), (38, 78)], palette.SKY_DEEP, 8)
    shapes.rounded_rect(ctx, w - 22, h - 32, 18, 28, 8)
    shapes.paint(ctx, palette.ORANGE, width=2.5)
    shapes.rounded_rect(ctx, 26, 60, 28, 34, 8)
    shapes.paint(ctx, palette.GREY, width=2.5, gloss=False)
    shapes.rounded_rect(ctx, 4, 14, 34, 128, 14)
    shapes.paint(ctx, palette.BUTTER, width=3)
    rng = random.Random(5)
    for _ in range(14):
        shapes.circle(ctx, rng.uniform(10, 32), rng.uniform(22, 134), rng.uniform(2, 4))
        shapes.flat(ctx, palette.darker(palette.BUTTER, 0.2), 0.7)
    return surface


def brush():
    w, h = 104, 112
    surface, ctx = shapes.canvas(w, h)
    ctx.new_path()
    ctx.arc(w / 2, 46, 28, math.pi, 2 * math.pi)
    ctx.set_line_width(16)
    ctx.set_source_rgb(*palette.outline_of(palette.ROSE))
    ctx.stroke()
    ctx.arc(w / 2, 46, 28, math.pi, 2 * math.pi)
    ctx.set_line_width(11)
    ctx.set_source_rgb(*palette.ROSE)
    ctx.stroke()
    for k in range(9):
        x = 12 + k * 10
        shapes.rounded_rect(ctx, x, 70, 7, 38, 3)
        shapes.paint(ctx, palette.BUTTER, width=1.5, gloss=False)
    shapes.rounded_rect(ctx, 4, 42, w - 8, 34, 14)
    shapes.paint(ctx, palette.WOOD, width=3)
    for k in range(4):
        shapes.circle(ctx, 24 + k * 19, 59, 3)
        shapes.flat(ctx, palette.darker(palette.WOOD, 0.3))
    return surface


def broom():
    w, h = 104, 332
    surface, ctx = shapes.canvas(w, h)
    _stick(ctx, [(w / 2, 8), (w / 2, 214)], palette.WOOD, 10)
    shapes.circle(ctx, w / 2, 10, 8)
    shapes.paint(ctx, palette.ROSE, width=2.5)
    ctx.move_to(w / 2 - 16, 206)
    ctx.curve_to(w / 2 - 30, 250, 4, 300, 6, h - 6)
    ctx.line_to(w - 6, h - 6)
    ctx.curve_to(w - 4, 300, w / 2 + 30, 250, w / 2 + 16, 206)
    ctx.close_path()
    shapes.paint(ctx, STRAW, outline=palette.outline_of(STRAW_DARK), width=3)
    for k in range(9):
        t = k / 8.0
        shapes.line(ctx, [(w / 2 - 10 + 20 * t, 218), (10 + (w - 20) * t, h - 10)], STRAW_DARK, 2.5, 0.8,
                    smooth=False)
    shapes.rounded_rect(ctx, w / 2 - 20, 206, 40, 18, 6)
    shapes.paint(ctx, palette.PURPLE, width=2.5, gloss=False)
    return surface


def fork_shovel():
    w, h = 212, 292
    surface, ctx = shapes.canvas(w, h)
    _stick(ctx, [(14, 14), (122, 216)], palette.WOOD, 10)
    shapes.rounded_rect(ctx, 4, 4, 30, 24, 10)
    shapes.paint(ctx, palette.SKY_DEEP, width=2.5)
    metal = palette.mix(palette.STONE, palette.SKY_DEEP, 0.25)
    for k in range(4):
        bx, by = 122 + k * 9, 206 + k * 14
        tip = (w - 6 - k * 4, by + 28 - k * 3)
        for width, colour in ((13, palette.outline_of(metal)), (8, palette.lighter(metal, 0.2))):
            ctx.move_to(bx, by)
            ctx.curve_to(bx + 34, by - 8, tip[0] - 26, tip[1] - 22, tip[0], tip[1])
            ctx.set_line_width(width)
            ctx.set_source_rgb(*colour)
            ctx.stroke()
    shapes.rounded_polygon(ctx, [(104, 206), (136, 188), (162, 240), (130, 258)], 0.25)
    shapes.paint(ctx, metal, width=3)
    shapes.circle(ctx, 128, 222, 5)
    shapes.flat(ctx, palette.darker(metal, 0.3))
    return surface


# --- skeletons ------------------------------------------------------------------------------------------------

def _picture(w, h, draw):
    surface, ctx = shapes.canvas(w, h)
    draw(ctx, w, h)
    return surface


def _eye(ctx, cx, cy, r, look_x, pupil=0.55, lid=False):
    shapes.circle(ctx, cx, cy, r)
    shapes.paint(ctx, palette.WHITE, outline=palette.INK, width=2.5, gloss=False)
    shapes.circle(ctx, cx + look_x * r * 0.3, cy + r * 0.1, r * pupil)
    shapes.flat(ctx, palette.INK)
    shapes.circle(ctx, cx + look_x * r * 0.3 - r * 0.18, cy - r * 0.15, r * pupil * 0.35)
    shapes.flat(ctx, palette.WHITE)
    if lid:
        ctx.new_path()
        ctx.arc(cx, cy, r + 1, math.pi, 2 * math.pi)
        ctx.close_path()
        shapes.paint(ctx, palette.LAVENDER, outline=palette.INK, width=2.5, gloss=False)


SPIDER_BODY = palette.PURPLE


def _spider_leg(ctx, w, h):
    colour = palette.darker(SPIDER_BODY, 0.2)
    points = [(6, h - 30), (w * 0.45, 10), (w - 14, h - 12)]
    shapes.line(ctx, points, palette.outline_of(colour), 17)
    shapes.line(ctx, points, colour, 11)
    shapes.circle(ctx, w - 14, h - 12, 9)
    shapes.paint(ctx, palette.PINK, width=2, gloss=False)


def _spider_body(ctx, w, h):
    shapes.ellipse(ctx, w / 2, h / 2 + 6, w / 2 - 4, h / 2 - 10)
    shapes.paint(ctx, SPIDER_BODY, width=4)
    shapes.ellipse(ctx, w / 2, h * 0.7, w * 0.3, h * 0.16)
    shapes.flat(ctx, palette.lighter(SPIDER_BODY, 0.3), 0.7)
    for side in (-1, 1):
        shapes.ellipse(ctx, w / 2 + side * 58, h * 0.62, 16, 10)
        shapes.flat(ctx, palette.PINK, 0.85)
    for dx in (-26, 0, 26):
        shapes.line(ctx, [(w / 2 + dx, 10), (w / 2 + dx * 1.3, -2)], palette.outline_of(SPIDER_BODY), 4,
                    smooth=False)
    shapes.ellipse(ctx, w / 2, 16, 36, 12)
    shapes.flat(ctx, palette.lighter(SPIDER_BODY, 0.35), 0.5)


def _spider_eyes(wide):
    def draw(ctx, w, h):
        r = 24 if wide else 21
        for side in (-1, 1):
            _eye(ctx, w / 2 + side * 30, h / 2, r, -0.5, pupil=0.35 if wide else 0.55)
    return draw


def _spider_mouth(oh):
    def draw(ctx, w, h):
        if oh:
            shapes.ellipse(ctx, w / 2, h / 2, 13, 16)
            shapes.paint(ctx, palette.darker(palette.ROSE, 0.45), outline=palette.INK, width=2.5, gloss=False)
            shapes.ellipse(ctx, w / 2, h / 2 + 7, 7, 5)
            shapes.flat(ctx, palette.ROSE)
        else:
            ctx.new_path()
            ctx.arc(w / 2, h / 2 - 10, 20, math.radians(20), math.radians(160))
            ctx.set_line_width(5)
            ctx.set_source_rgb(*palette.INK)
            ctx.stroke()
    return draw


SPIDER_LEGS = [("leg_L1", 1, -60, 40, 30), ("leg_L2", 1, -70, 12, 10), ("leg_L3", 1, -70, -14, -12),
               ("leg_L4", 1, -58, -40, -32), ("leg_R1", -1, 60, 40, 30), ("leg_R2", -1, 70, 12, 10),
               ("leg_R3", -1, 70, -14, -12), ("leg_R4", -1, 58, -40, -32)]


def spider_skeleton(out):
    sk = spine.Skeleton("SC_Spider", 420, 300)
    sk.bone("body", x=0, y=0)
    leg = _picture(150, 90, _spider_leg)
    leg_left = flipped(leg)
    for name, side, x, y, angle in SPIDER_LEGS:
        sk.bone(name, parent="body", x=x, y=y, rotation=angle * side)
    for name, side, x, y, angle in SPIDER_LEGS:
        sk.slot(name, name)
        picture = leg_left if side > 0 else leg
        pivot = (144, 60) if side > 0 else (6, 60)
        ox, oy = spine.centre_offset(picture, pivot)
        sk.region(name, "spider_leg_left" if side > 0 else "spider_leg_right", picture, x=ox, y=oy)
    sk.slot("body", "body")
    sk.region("body", "spider_body", _picture(200, 180, _spider_body), x=0, y=0)
    sk.slot("eyes", "body")
    sk.region("eyes", "spider_eyes", _picture(120, 56, _spider_eyes(False)), x=0, y=22)
    sk.region("eyes", "spider_eyes_wide", _picture(120, 56, _spider_eyes(True)), x=0, y=22, setup=False)
    sk.slot("mouth", "body")
    sk.region("mouth", "spider_smile", _picture(60, 44, _spider_mouth(False)), x=0, y=-22)
    sk.region("mouth", "spider_oh", _picture(60, 44, _spider_mouth(True)), x=0, y=-22, setup=False)

    walk = sk.animation("Normal_Walk")
    walk.attachment("eyes", [(0, "spider_eyes")]).attachment("mouth", [(0, "spider_smile")])
    walk.translate("body", [(0, 0, 0, spine.EASE_IN_OUT), (0.4, 0, 6, spine.EASE_IN_OUT), (0.8, 0, 0)])
    for i, (name, side, _, _, _) in enumerate(SPIDER_LEGS):
        swing = 9 if i % 2 == 0 else -9
        walk.rotate(name, [(0, 0, spine.EASE_IN_OUT), (0.4, swing, spine.EASE_IN_OUT), (0.8, 0)])
    oh = sk.animation("Oh_Walk")
    oh.attachment("eyes", [(0, "spider_eyes_wide")]).attachment("mouth", [(0, "spider_oh")])
    oh.translate("body", [(0, 0, 0), (0.1, -4, 8), (0.2, 0, 0), (0.3, 4, 8), (0.4, 0, 0)])
    for i, (name, side, _, _, _) in enumerate(SPIDER_LEGS):
        swing = 22 if i % 2 == 0 else -22
        oh.rotate(name, [(0, 0), (0.1, swing), (0.2, 0), (0.3, -swing), (0.4, 0)])
    sk.write(out)


FLY_BODY = palette.SKY_DEEP


def _fly_body(ctx, w, h):
    for k, dx in enumerate((-18, 8, 32)):
        shapes.line(ctx, [(w / 2 + dx, h - 34), (w / 2 + dx - 8, h - 8), (w / 2 + dx - 16, h - 4)],
                    palette.INK, 4, smooth=False)
    shapes.ellipse(ctx, w / 2 + 10, h / 2, 58, 40)
    shapes.paint(ctx, FLY_BODY, width=3.5)
    for dx in (-6, 18, 42):
        shapes.ellipse(ctx, w / 2 + 10 + dx, h / 2 + 4, 7, 30)
        shapes.flat(ctx, palette.darker(FLY_BODY, 0.25), 0.45)
    shapes.circle(ctx, w / 2 - 50, h / 2 - 2, 38)
    shapes.paint(ctx, palette.lighter(FLY_BODY, 0.25), width=3.5)
    shapes.ellipse(ctx, w / 2 - 66, h / 2 + 18, 10, 7)
    shapes.flat(ctx, palette.PINK, 0.9)


def _fly_eyes(sad):
    def draw(ctx, w, h):
        for dx in (-18, 14):
            _eye(ctx, w / 2 + dx, h / 2, 16, -0.7, lid=sad)
        if sad:
            shapes.ellipse(ctx, w / 2 - 26, h / 2 + 22, 4, 6)
            shapes.paint(ctx, palette.SKY, width=1.5, gloss=False)
    return draw


def _fly_mouth(sad):
    def draw(ctx, w, h):
        ctx.new_path()
        if sad:
            ctx.arc(w / 2, h / 2 + 12, 10, math.radians(200), math.radians(340))
        else:
            ctx.arc(w / 2, h / 2 - 6, 10, math.radians(20), math.radians(160))
        ctx.set_line_width(4)
        ctx.set_source_rgb(*palette.INK)
        ctx.stroke()
    return draw


def _fly_wing(ctx, w, h):
    shapes.ellipse(ctx, w / 2, h / 2, w / 2 - 4, h / 2 - 4)
    ctx.set_source_rgba(*palette.lighter(palette.SKY, 0.6), 0.8)
    ctx.fill_preserve()
    ctx.set_source_rgba(*palette.outline_of(palette.SKY), 0.9)
    ctx.set_line_width(3)
    ctx.stroke()
    shapes.line(ctx, [(w / 2, h - 8), (w / 2 - 4, h * 0.4), (w / 2 + 6, 14)], palette.outline_of(palette.SKY), 2,
                0.6)
    shapes.ellipse(ctx, w * 0.38, h * 0.3, 6, 12)
    shapes.flat(ctx, palette.WHITE, 0.8)


def fly_skeleton(out):
    sk = spine.Skeleton("SC_Fly", 260, 230)
    sk.bone("body", x=0, y=0)
    sk.bone("wing_back", parent="body", x=18, y=30, rotation=-10)
    sk.bone("wing_front", parent="body", x=4, y=30, rotation=12)
    wing = _picture(64, 110, _fly_wing)
    wing_ox, wing_oy = spine.centre_offset(wing, (32, 104))
    sk.slot("wing_back", "wing_back", color="ffffffcc")
    sk.region("wing_back", "fly_wing", wing, x=wing_ox, y=wing_oy)
    sk.slot("body", "body")
    sk.region("body", "fly_body", _picture(210, 120, _fly_body), x=0, y=-10)
    sk.slot("eyes", "body")
    sk.region("eyes", "fly_eyes", _picture(80, 64, _fly_eyes(False)), x=-52, y=10)
    sk.region("eyes", "fly_eyes_sad", _picture(80, 64, _fly_eyes(True)), x=-52, y=10, setup=False)
    sk.slot("mouth", "body")
    sk.region("mouth", "fly_smile", _picture(40, 30, _fly_mouth(False)), x=-62, y=-20)
    sk.region("mouth", "fly_frown", _picture(40, 30, _fly_mouth(True)), x=-62, y=-20, setup=False)
    sk.slot("wing_front", "wing_front")
    sk.region("wing_front", "fly_wing", wing, x=wing_ox, y=wing_oy)

    walk = sk.animation("Normal_Walk")
    walk.attachment("eyes", [(0, "fly_eyes")]).attachment("mouth", [(0, "fly_smile")])
    walk.rotate("wing_front", [(0, 0), (0.06, 40), (0.12, 0)])
    walk.rotate("wing_back", [(0, 0), (0.06, 34), (0.12, 0)])
    walk.translate("body", [(0, 0, 0, spine.EASE_IN_OUT), (0.24, 0, 8, spine.EASE_IN_OUT), (0.48, 0, 0)])
    sad = sk.animation("Normal_Sad")
    sad.attachment("eyes", [(0, "fly_eyes_sad")]).attachment("mouth", [(0, "fly_frown")])
    sad.rotate("wing_front", [(0, 50, spine.EASE_IN_OUT), (0.5, 30, spine.EASE_IN_OUT), (1.0, 50)])
    sad.rotate("wing_back", [(0, 44, spine.EASE_IN_OUT), (0.5, 26, spine.EASE_IN_OUT), (1.0, 44)])
    sad.rotate("body", [(0, 0, spine.EASE_IN_OUT), (0.5, -6, spine.EASE_IN_OUT), (1.0, 0)])
    sk.write(out)


# --- particles ------------------------------------------------------------------------------------------------

def _texture_straw(size=40):
    surface, ctx = shapes.canvas(size, size)
    shapes.line(ctx, [(6, size - 10), (size / 2, size / 2 + 2), (size - 6, 10)], palette.WHITE, 5)
    return surface


def _texture_bubble(size=40):
    surface, ctx = shapes.canvas(size, size)
    c = size / 2.0
    shapes.circle(ctx, c, c, c - 3)
    ctx.set_source(shapes.radial_gradient(c - 4, c - 4, c, [(0.0, palette.WHITE, 0.3), (0.8, palette.WHITE, 0.55),
                                                           (1.0, palette.WHITE, 0.95)]))
    ctx.fill()
    shapes.ellipse(ctx, c - 6, c - 7, 5, 3, angle=-35)
    shapes.flat(ctx, palette.WHITE)
    return surface


def _texture_confetti(size=32):
    surface, ctx = shapes.canvas(size, size)
    shapes.rounded_rect(ctx, 6, 10, size - 12, size - 20, 3)
    shapes.flat(ctx, palette.WHITE)
    return surface


def _confetti_colours():
    """Bright mixed colours: full red with green and blue free, so no piece comes out grey."""
    keys = particles.colours(palette.WHITE, palette.WHITE, 1.0, 0.8, 0.0)
    for prefix in ("startColor", "finishColor"):
        keys.update({prefix + "Red": 0.85, prefix + "VarianceRed": 0.15, prefix + "Green": 0.55,
                     prefix + "VarianceGreen": 0.45, prefix + "Blue": 0.6, prefix + "VarianceBlue": 0.4})
    return keys


def build_particles(out):
    straw, bubble, confetti = _texture_straw(), _texture_bubble(), _texture_confetti()
    puff = particles.texture_puff()
    star = particles.texture_star()
    particles.write(out, "FS_Grass_Particle.plist", "SC_particle_straw.png", straw,
                    maxParticles=40, duration=-1.0, particleLifespan=0.8, particleLifespanVariance=0.25,
                    angle=110.0, angleVariance=40.0, speed=150.0, speedVariance=50.0, gravityy=-420.0,
                    sourcePositionVariancex=30.0, sourcePositionVariancey=6.0,
                    startParticleSize=22.0, startParticleSizeVariance=6.0, finishParticleSize=16.0,
                    rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=200.0, rotationEndVariance=160.0,
                    **particles.colours(STRAW, STRAW_DARK, 1.0, 0.2, 0.06))
    particles.write(out, "SC_Spray_Particle.plist", "SC_particle_puff.png", puff,
                    maxParticles=50, duration=-1.0, particleLifespan=0.55, particleLifespanVariance=0.15,
                    angle=175.0, angleVariance=12.0, speed=240.0, speedVariance=50.0, gravityy=-60.0,
                    startParticleSize=14.0, startParticleSizeVariance=6.0, finishParticleSize=58.0,
                    finishParticleSizeVariance=14.0,
                    **particles.colours(palette.WHITE, palette.lighter(palette.SKY, 0.3), 0.9, 0.0, 0.04))
    particles.write(out, "web_dust_particles.plist", "SC_particle_puff.png", puff,
                    maxParticles=18, duration=0.45, particleLifespan=0.9, particleLifespanVariance=0.3,
                    angle=270.0, angleVariance=70.0, speed=60.0, speedVariance=30.0, gravityy=-60.0,
                    sourcePositionVariancex=18.0, sourcePositionVariancey=18.0,
                    startParticleSize=22.0, startParticleSizeVariance=8.0, finishParticleSize=52.0,
                    **particles.colours(palette.lighter(GRIME, 0.3), palette.STONE, 0.8, 0.0, 0.04))
    particles.write(out, "Dust_Cleaner_particles.plist", "SC_particle_bubble.png", bubble,
                    maxParticles=20, duration=0.45, particleLifespan=0.9, particleLifespanVariance=0.3,
                    angle=200.0, angleVariance=60.0, speed=70.0, speedVariance=30.0, gravityy=-40.0,
                    sourcePositionVariancex=12.0, sourcePositionVariancey=40.0,
                    startParticleSize=16.0, startParticleSizeVariance=8.0, finishParticleSize=28.0,
                    **particles.colours(palette.WHITE, palette.lighter(palette.BUTTER, 0.4), 0.95, 0.0, 0.04))
    particles.write(out, "Brush_particles.plist", "SC_particle_bubble.png", bubble,
                    maxParticles=26, duration=0.45, particleLifespan=1.0, particleLifespanVariance=0.3,
                    angle=250.0, angleVariance=60.0, speed=80.0, speedVariance=30.0, gravityy=-90.0,
                    sourcePositionVariancex=30.0, sourcePositionVariancey=10.0,
                    startParticleSize=14.0, startParticleSizeVariance=8.0, finishParticleSize=30.0,
                    **particles.colours(palette.WHITE, palette.lighter(palette.SKY, 0.4), 0.95, 0.0, 0.05))
    particles.write(out, "Broom_Particle.plist", "SC_particle_puff.png", puff,
                    maxParticles=20, duration=0.45, particleLifespan=0.9, particleLifespanVariance=0.3,
                    angle=150.0, angleVariance=40.0, speed=90.0, speedVariance=30.0, gravityy=-30.0,
                    sourcePositionVariancex=20.0, sourcePositionVariancey=4.0,
                    startParticleSize=24.0, startParticleSizeVariance=8.0, finishParticleSize=60.0,
                    **particles.colours(MUD_LIGHT, palette.lighter(MUD_LIGHT, 0.4), 0.75, 0.0, 0.04))
    particles.write(out, "Tool_Complit.plist", "SC_particle_star.png", star,
                    maxParticles=40, duration=0.3, particleLifespan=0.9, particleLifespanVariance=0.3,
                    angle=90.0, angleVariance=180.0, speed=230.0, speedVariance=70.0, gravityy=-200.0,
                    startParticleSize=36.0, startParticleSizeVariance=12.0, finishParticleSize=10.0,
                    rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=360.0, rotationEndVariance=180.0,
                    **particles.colours(palette.GOLD, palette.PINK, 1.0, 0.0, 0.15))
    particles.write(out, "PhaseCompleteParticle.plist", "SC_particle_confetti.png", confetti,
                    maxParticles=220, duration=1.5, particleLifespan=3.2, particleLifespanVariance=0.8,
                    angle=270.0, angleVariance=20.0, speed=90.0, speedVariance=40.0, gravityy=-120.0,
                    sourcePositionx=0.0, sourcePositiony=420.0,
                    sourcePositionVariancex=640.0, sourcePositionVariancey=20.0,
                    startParticleSize=26.0, startParticleSizeVariance=8.0, finishParticleSize=20.0,
                    rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=720.0, rotationEndVariance=360.0,
                    **_confetti_colours())


# --- sounds ---------------------------------------------------------------------------------------------------

def build_sounds(out):
    audio.effect(out, "Web_Clean.mp3",
                 [(["0.32", "pinknoise"], ["bandpass", "2600", "1.2q"]),
                  (["0.32", "sine", "900-1500"], ["vol", "0.12"])],
                 fade=(0.04, 0.32, 0.2))
    audio.effect(out, "kill_germs_3.mp3",
                 [["0.42", "sine", "1300-220"], (["0.42", "triangle", "650-110"], ["vol", "0.35"])],
                 fade=(0.0, 0.42, 0.25), effects=["tremolo", "22", "50"])
    audio.effect(out, "cleaningSpray.mp3",
                 [(["0.8", "whitenoise"], ["highpass", "3200", "tremolo", "4.8", "70"])],
                 fade=(0.02, 0.8, 0.12), gain=-4.0)
    audio.effect(out, "Shovel.mp3",
                 [(["1.0", "brownnoise"], ["bandpass", "500", "1q", "tremolo", "5", "60"]),
                  (["1.0", "pinknoise"], ["bandpass", "1800", "2q", "vol", "0.3"])],
                 fade=(0.03, 1.0, 0.03), gain=-3.0)
    audio.effect(out, "Common_movein.mp3",
                 [["0.45", "sine", "220-880"], (["0.45", "pinknoise"], ["bandpass", "1200", "1q", "vol", "0.5"])],
                 fade=(0.1, 0.45, 0.3))
    audio.effect(out, "tool exit.mp3",
                 [["0.2", "sine", "700-160"], (["0.2", "triangle", "350-80"], ["vol", "0.4"])],
                 fade=(0.0, 0.2, 0.12))


def build(out):
    out.png("SC_BG.png", background())
    # Every picture but the background also goes on one sheet, so the scene's sprites draw in few batches.
    sheet = {}

    def put(name, picture):
        out.png(name, picture)
        sheet[name] = picture

    for k, (seed, w, h) in enumerate(((11, 260, 100), (12, 300, 106), (13, 232, 96)), start=1):
        put(f"SC_Floor_DIRT_{k}.png", floor_dirt(seed, w, h))
    for k, (seed, w, h) in enumerate(((21, 244, 110), (22, 236, 104), (23, 244, 110)), start=1):
        put(f"SC_Grass_Part_{k}.png", floor_hay(seed, w, h))
    stains = ((31, 150, 124), (32, 140, 112), (33, 156, 116), (34, 124, 140), (35, 132, 132), (36, 140, 110),
              (37, 128, 118), (38, 150, 100))
    for k, (seed, w, h) in enumerate(stains, start=1):
        put(f"SC_Wall_Full_Dirt_{k}.png", wall_stain(seed, w, h))
    for k in range(1, 10):
        put(f"SC_Wall_Dirt_{k}.png", wall_smudge(40 + k, 76 + (k % 3) * 8, 76 + (k % 2) * 10))
    for k in range(1, 8):
        put(f"SC_Grass_With_Dirt_{k}.png", dirty_hay(50 + k, 104 + (k % 3) * 6, 62 + (k % 2) * 6))
    for k, (w, h) in enumerate(((176, 150), (170, 142), (168, 146)), start=1):
        put(f"SC_WebDirt_{k}.png", cobweb(60 + k, w, h))
    put("SC_Grass.png", haystack(210, 180))
    put("SC_Bareel.png", barrel(118, 158))
    for k in range(1, 7):
        put(f"SC_Garbage_WS_{k}.png", garbage(k, True))
        if k > 1:
            put(f"SC_Garbage_WOS_{k}.png", garbage(k, False))
    put("SC_Dustbin_Front.png", dustbin_front())
    put("SC_Dustbin_Back.png", dustbin_back())
    put("SC_Trolly_Front.png", trolley_front())
    put("SC_Trolly_Back.png", trolley_back())
    put("SC_Net_Front.png", net_front())
    put("SC_Net_Back.png", net_back())
    put("SC_Spray.png", spray())
    put("SC_Web_Duster.png", web_duster())
    put("SC_Dust_Cleaner.png", dust_cleaner())
    put("SC_BRUSH.png", brush())
    put("SC_Broom.png", broom())
    put("SC_Fork_Shovel.png", fork_shovel())
    atlas.write_sprite_atlas(out, "stable_clean_atlas", sorted(sheet.items()))
    spider_skeleton(out)
    fly_skeleton(out)
    build_particles(out)
    build_sounds(out)

