"""The friendly-pony drawing kit: one side-view pony (facing right) drawn from parts, in four colourings.

Parts are drawn in one shared "pony space" (pixels, y down, 560 x 540, hooves on y = 520, facing right) and cut out
with their own box, so a rig can put each part on a bone at its pivot and the parts meet exactly as in the
composed picture.

    look = pony.LOOKS[0]
    part = pony.part("head", look, scale=0.5)     # Part(surface, pivot, box)
    pony.draw(ctx, look, x, y, scale=0.4)          # the whole pony, hooves' midpoint at (x, y)

`part` names: PARTS (see below). Moods of the face parts: "eye_open", "eye_closed" (happy), "eye_sad",
"mouth_smile", "mouth_sad", "mouth_open".
"""
import math
from dataclasses import dataclass

import cairo

from artlib import palette, shapes
from artlib.imageio import new_surface

WIDTH, HEIGHT = 560, 540
GROUND = 520


@dataclass(frozen=True)
class Look:
    name: str
    coat: tuple
    mane: tuple
    mane_light: tuple
    hoof: tuple
    eye: tuple


LOOKS = [
    Look("pink", palette.hex_colour("#ffc2dc"), palette.hex_colour("#b77ce8"), palette.hex_colour("#ff8fc8"),
         palette.hex_colour("#d98fb5"), palette.hex_colour("#6a5acd")),
    Look("lavender", palette.hex_colour("#dcc8ff"), palette.hex_colour("#4fc9c0"), palette.hex_colour("#9ef0e0"),
         palette.hex_colour("#a98bd8"), palette.hex_colour("#2f8f83")),
    Look("mint", palette.hex_colour("#c6f2dc"), palette.hex_colour("#ff7fb0"), palette.hex_colour("#ffd07a"),
         palette.hex_colour("#86c9a6"), palette.hex_colour("#d0477e")),
    Look("peach", palette.hex_colour("#ffd9b8"), palette.hex_colour("#6fa8ff"), palette.hex_colour("#b9a6ff"),
         palette.hex_colour("#e0a27a"), palette.hex_colour("#3f6fd1")),
]


@dataclass
class Part:
    surface: object
    pivot: tuple
    box: tuple


def _leg(ctx, look, x, top, far):
    coat = palette.darker(look.coat, 0.12) if far else look.coat
    hoof = palette.darker(look.hoof, 0.12) if far else look.hoof
    shapes.rounded_rect(ctx, x - 22, top, 44, GROUND - top - 22, 20)
    shapes.paint(ctx, coat, width=4, gloss=False)
    shapes.rounded_rect(ctx, x - 24, GROUND - 34, 48, 34, 12)
    shapes.paint(ctx, hoof, width=4, gloss=False)


def _body(ctx, look):
    shapes.ellipse(ctx, 255, 320, 150, 88)
    shapes.paint(ctx, look.coat, width=4.5)
    shapes.ellipse(ctx, 250, 352, 95, 34)
    shapes.flat(ctx, palette.lighter(look.coat, 0.45), 0.6)


def _neck(ctx, look):
    shapes.blob(ctx, [(318, 250), (352, 196), (400, 170), (430, 215), (405, 292), (352, 318)])
    shapes.paint(ctx, look.coat, width=4.5, gloss=False)


def _head(ctx, look):
    shapes.circle(ctx, 400, 168, 92)
    shapes.ellipse(ctx, 468, 208, 72, 56, angle=12)
    shapes.paint(ctx, look.coat, width=4.5)
    shapes.ellipse(ctx, 500, 214, 40, 34, angle=12)
    shapes.flat(ctx, palette.lighter(look.coat, 0.4), 0.7)
    shapes.ellipse(ctx, 516, 200, 7, 5, angle=20)
    shapes.flat(ctx, palette.outline_of(look.coat))


def _ear(ctx, look):
    shapes.blob(ctx, [(350, 96), (358, 30), (395, 84)], tension=0.35)
    shapes.paint(ctx, look.coat, width=4.5, gloss=False)
    shapes.blob(ctx, [(360, 88), (362, 48), (384, 84)], tension=0.35)
    shapes.flat(ctx, palette.mix(look.coat, palette.ROSE, 0.35))


def _mane_back(ctx, look):
    shapes.blob(ctx, [(336, 86), (388, 70), (352, 150), (338, 230), (300, 282), (262, 262), (292, 200),
                      (300, 130)])
    shapes.paint(ctx, look.mane, width=4.5)
    shapes.line(ctx, [(340, 110), (322, 180), (292, 250)], palette.lighter(look.mane_light, 0.1), 9, 0.8)


def _forelock(ctx, look):
    shapes.blob(ctx, [(352, 80), (420, 66), (452, 96), (420, 104), (430, 132), (392, 112), (370, 120)])
    shapes.paint(ctx, look.mane, width=4.5)
    shapes.line(ctx, [(380, 82), (412, 84), (432, 100)], look.mane_light, 7, 0.8)


def _tail(ctx, look):
    shapes.blob(ctx, [(118, 262), (80, 250), (44, 290), (48, 380), (22, 440), (80, 430), (100, 360),
                      (120, 300)])
    shapes.paint(ctx, look.mane, width=4.5)
    shapes.line(ctx, [(96, 272), (70, 320), (64, 390)], look.mane_light, 9, 0.8)


def _eye(ctx, look, mood):
    cx, cy = 426, 152
    if mood == "eye_closed":
        shapes.line(ctx, [(cx - 24, cy + 6), (cx, cy - 12), (cx + 24, cy + 6)], palette.INK, 7)
        shapes.line(ctx, [(cx + 18, cy - 2), (cx + 30, cy - 14)], palette.INK, 5, smooth=False)
        return
    shapes.ellipse(ctx, cx, cy, 27, 33)
    shapes.paint(ctx, palette.WHITE, outline=palette.INK, width=5, gloss=False, shade=False)
    shapes.ellipse(ctx, cx + 6, cy + 4, 19, 25)
    shapes.flat(ctx, look.eye)
    shapes.ellipse(ctx, cx + 8, cy + 7, 10, 13)
    shapes.flat(ctx, palette.INK)
    shapes.circle(ctx, cx + 1, cy - 6, 7)
    shapes.flat(ctx, palette.WHITE)
    shapes.circle(ctx, cx + 14, cy + 14, 3.5)
    shapes.flat(ctx, palette.WHITE)
    shapes.line(ctx, [(cx + 18, cy - 26), (cx + 32, cy - 36)], palette.INK, 5, smooth=False)
    shapes.line(ctx, [(cx + 24, cy - 18), (cx + 38, cy - 24)], palette.INK, 5, smooth=False)
    if mood == "eye_sad":
        shapes.line(ctx, [(cx - 26, cy - 40), (cx + 10, cy - 48)], palette.INK, 6, smooth=False)
        ctx.move_to(cx - 30, cy - 34)
        ctx.line_to(cx + 30, cy - 46)
        ctx.line_to(cx + 30, cy - 10)
        ctx.line_to(cx - 30, cy - 14)
        ctx.close_path()
        shapes.flat(ctx, look.coat)


def _mouth(ctx, look, mood):
    if mood == "mouth_sad":
        shapes.line(ctx, [(470, 244), (488, 236), (506, 242)], palette.INK, 5)
    elif mood == "mouth_open":
        shapes.blob(ctx, [(470, 236), (508, 232), (492, 256)], tension=0.5)
        shapes.paint(ctx, palette.ROSE, outline=palette.INK, width=4, gloss=False)
    else:
        shapes.line(ctx, [(466, 232), (486, 246), (510, 236)], palette.INK, 5)


def _blush(ctx, look):
    shapes.ellipse(ctx, 448, 206, 18, 11)
    shapes.flat(ctx, palette.ROSE, 0.45)


def _wing(ctx, look, far=False):
    feathers = [(250, 250), (176, 170), (168, 206), (142, 196), (152, 236), (130, 234), (160, 272), (236, 286)]
    if far:
        feathers = [(x + 40, y - 14) for x, y in feathers]
    shapes.blob(ctx, feathers, tension=0.45)
    shapes.paint(ctx, palette.darker(look.coat, 0.1) if far else palette.lighter(look.coat, 0.25), width=4.5)
    if far:
        return
    shapes.line(ctx, [(232, 262), (186, 224)], palette.outline_of(look.coat), 4, smooth=False)
    shapes.line(ctx, [(232, 272), (172, 256)], palette.outline_of(look.coat), 4, smooth=False)


# name: (box x, y, w, h in pony space, pivot x, y in pony space, drawing function)
PARTS = {
    "leg_back_far": ((118, 330, 64, 200), (150, 340), lambda c, l: _leg(c, l, 150, 340, True)),
    "leg_front_far": ((298, 330, 64, 200), (330, 340), lambda c, l: _leg(c, l, 330, 340, True)),
    "tail": ((12, 240, 118, 210), (116, 276), _tail),
    "body": ((98, 226, 314, 190), (255, 320), _body),
    "leg_back_near": ((160, 346, 64, 184), (192, 356), lambda c, l: _leg(c, l, 192, 356, False)),
    "leg_front_near": ((340, 346, 64, 184), (372, 356), lambda c, l: _leg(c, l, 372, 356, False)),
    "mane_back": ((252, 60, 146, 232), (340, 120), _mane_back),
    "neck": ((308, 160, 132, 168), (360, 300), _neck),
    "head": ((300, 70, 252, 200), (380, 240), _head),
    "ear": ((340, 20, 64, 88), (372, 92), _ear),
    "forelock": ((344, 58, 116, 82), (372, 84), _forelock),
    "eye_open": ((390, 104, 80, 92), (426, 152), lambda c, l: _eye(c, l, "eye_open")),
    "eye_closed": ((390, 104, 80, 92), (426, 152), lambda c, l: _eye(c, l, "eye_closed")),
    "eye_sad": ((390, 100, 80, 96), (426, 152), lambda c, l: _eye(c, l, "eye_sad")),
    "blush": ((424, 190, 48, 32), (448, 206), _blush),
    "mouth_smile": ((458, 224, 60, 30), (488, 240), lambda c, l: _mouth(c, l, "mouth_smile")),
    "mouth_sad": ((458, 224, 60, 30), (488, 240), lambda c, l: _mouth(c, l, "mouth_sad")),
    "mouth_open": ((458, 224, 60, 40), (488, 240), lambda c, l: _mouth(c, l, "mouth_open")),
    "wing": ((120, 160, 140, 136), (236, 268), _wing),
    "wing_far": ((160, 146, 140, 136), (276, 254), lambda c, l: _wing(c, l, far=True)),
}

# Drawing order of the composed pony, back to front ("wing_far" is for rigs that show both wings).
ORDER = ["leg_back_far", "leg_front_far", "tail", "body", "leg_back_near", "leg_front_near", "mane_back", "neck",
         "wing", "head", "ear", "forelock", "eye_open", "blush", "mouth_smile"]


def part(name, look, scale=1.0):
    """One part cut out at scale; pivot is in the part picture's pixels (y down), box is where the picture lies in
    pony space (scaled). For a skeleton, put the part's bone at its pivot and attach the picture at
    `spine.centre_offset(part.surface, part.pivot)`."""
    (bx, by, bw, bh), (px, py), drawer = PARTS[name]
    margin = 6
    surface, ctx = shapes.canvas(math.ceil((bw + margin * 2) * scale), math.ceil((bh + margin * 2) * scale))
    ctx.scale(scale, scale)
    ctx.translate(margin - bx, margin - by)
    drawer(ctx, look)
    return Part(surface, ((px - bx + margin) * scale, (py - by + margin) * scale),
                ((bx - margin) * scale, (by - margin) * scale, (bw + margin * 2) * scale, (bh + margin * 2) * scale))


def skeleton_point(point, scale=1.0):
    """A point of pony space in a skeleton's space (y up) whose origin is the midpoint of the hooves, where
    `draw` puts (x, y) too."""
    return ((point[0] - (WIDTH / 2.0 - 10)) * scale, (GROUND - point[1]) * scale)


def pivot_of(name):
    """The pony-space pivot of a part, for placing its bone with `skeleton_point`."""
    return PARTS[name][1]


def draw(ctx, look, x, y, scale=1.0, order=ORDER, replace=None, mirror=False):
    """Draw the composed pony with the midpoint of its hooves at (x, y) in ctx's space.

    replace: {part in ORDER: other part} for moods, e.g. {"eye_open": "eye_closed"}; mirror faces it left.
    """
    replace = replace or {}
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(-scale if mirror else scale, scale)
    ctx.translate(-WIDTH / 2.0 + 10, -GROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for name in order:
        name = replace.get(name, name)
        PARTS[name][2](ctx, look)
    ctx.restore()


def picture(look, scale=1.0, replace=None, mirror=False, order=ORDER, shadow=True):
    """The composed pony as its own picture, hooves resting on the picture's bottom edge."""
    w, h = math.ceil(WIDTH * scale), math.ceil((GROUND + 16) * scale)
    surface = new_surface(w, h)
    ctx = cairo.Context(surface)
    if shadow:
        shapes.soft_shadow(ctx, w / 2.0, h - 12 * scale, 200 * scale, 16 * scale)
    draw(ctx, look, w / 2.0, h - 12 * scale, scale, order, replace, mirror)
    return surface
