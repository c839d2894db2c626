"""Drawings of the pony skeleton's own parts, in the shared pony space of artlib.pony (pixels, y down, facing right,
hooves on y = 520): the three-quarter head with two eyes, the make-up variants, the accessories and the bath spots.

Each drawer takes (ctx, look) and draws in pony space; its box (a *_BOX constant or *_box(side)) is where the
part is cut out.
The eye on the far side of the face (nearer the muzzle) is "L" once the pony faces left, the near one "R".
"""
import math

from artlib import palette, shapes

INK = palette.INK

# Eye centres and half sizes in pony space: the far eye is narrower (turned away).
EYES = {"R": (412.0, 150.0, 24.0, 30.0), "L": (464.0, 144.0, 17.0, 27.0)}
MOUTH = (490.0, 240.0)
CHEEKS = ((420.0, 199.0, 22.0, 13.0), (487.0, 187.0, 14.0, 9.0))
CROWN = (402.0, 62.0)
NECKLACE = (378.0, 272.0)
DRESS = (258.0, 300.0)
HOOF_Y = 503.0
WING_PIVOT = (236.0, 268.0)


def _eye_box(side, grow_x=14, grow_top=22, grow_bottom=10):
    cx, cy, rx, ry = EYES[side]
    return (cx - rx - grow_x, cy - ry - grow_top, 2 * (rx + grow_x), 2 * ry + grow_top + grow_bottom)


# --- head -------------------------------------------------------------------------------------------------------

def head(ctx, look):
    shapes.circle(ctx, 400, 168, 92)
    shapes.ellipse(ctx, 470, 206, 70, 54, angle=14)
    shapes.paint(ctx, look.coat, width=4.5)
    shapes.ellipse(ctx, 498, 214, 40, 34, angle=14)
    shapes.flat(ctx, palette.lighter(look.coat, 0.4), 0.7)
    shapes.ellipse(ctx, 522, 200, 6.5, 5, angle=20)
    shapes.flat(ctx, palette.outline_of(look.coat))


def ear_far(ctx, look):
    shapes.blob(ctx, [(392, 96), (410, 30), (436, 92)], tension=0.35)
    shapes.paint(ctx, palette.darker(look.coat, 0.12), width=4.5, gloss=False)
    shapes.blob(ctx, [(402, 88), (410, 50), (426, 88)], tension=0.35)
    shapes.flat(ctx, palette.mix(palette.darker(look.coat, 0.12), palette.ROSE, 0.3))


def mouth(mood):
    def draw(ctx, look):
        x, y = MOUTH
        if mood == "sad":
            shapes.line(ctx, [(x - 18, y + 6), (x, y - 3), (x + 18, y + 4)], INK, 5)
        elif mood == "open":
            shapes.blob(ctx, [(x - 18, y - 6), (x + 18, y - 8), (x + 2, y + 16)], tension=0.5)
            shapes.paint(ctx, palette.ROSE, outline=INK, width=3, gloss=False)
        else:
            shapes.line(ctx, [(x - 22, y - 8), (x - 2, y + 6), (x + 20, y - 4)], INK, 5)
    return draw


MOUTH_BOX = (MOUTH[0] - 34, MOUTH[1] - 24, 68, 50)


def brow(side, mood):
    def draw(ctx, look):
        cx, cy, rx, ry = EYES[side]
        top = cy - ry - 12
        colour = palette.outline_of(look.mane)
        if mood == "sad":
            # Inner ends raised: the inner corner is towards the other eye.
            inner = 1 if side == "R" else -1
            shapes.line(ctx, [(cx - inner * rx, top + 2), (cx + inner * rx * 0.9, top - 10)], colour, 6,
                        smooth=False)
        else:
            shapes.line(ctx, [(cx - rx * 0.8, top - 2), (cx, top - 7), (cx + rx * 0.8, top - 2)], colour, 5)
    return draw


def brow_box(side):
    cx, cy, rx, ry = EYES[side]
    return (cx - rx - 10, cy - ry - 34, 2 * rx + 20, 34)


def dizzy(ctx, look):
    for i in range(3):
        a = math.radians(200 + i * 60)
        shapes.star(ctx, 420 + 90 * math.cos(a), 80 + 22 * math.sin(a), 16, points=5)
        shapes.paint(ctx, palette.GOLD, width=2.5)


DIZZY_BOX = (320, 40, 160, 80)


# --- eyes and make-up ------------------------------------------------------------------------------------------

IRIS = [palette.SKY_DEEP, palette.LEAF, palette.PURPLE, palette.ORANGE, palette.ROSE, palette.TEAL,
        palette.RED, palette.GOLD, palette.BLUE]


def eyeball(side, variant):
    """Variant 10 is the pony's own eye colour; 7 has a heart pupil, 8 a star, 9 a rainbow iris."""
    def draw(ctx, look):
        cx, cy, rx, ry = EYES[side]
        f = rx / 24.0
        shapes.ellipse(ctx, cx, cy, rx, ry)
        shapes.paint(ctx, palette.WHITE, outline=palette.outline_of(look.coat), width=2, gloss=False, shade=False)
        iris = look.eye if variant == 10 else IRIS[variant - 1]
        ix, iy = cx + 4 * f, cy + 4
        shapes.ellipse(ctx, ix, iy, 18.5 * f, 24)
        if variant == 9:
            ctx.set_source(shapes.vertical_gradient(iy - 24, iy + 24, [
                (0.0, palette.RED, 1), (0.3, palette.GOLD, 1), (0.6, palette.LEAF, 1), (1.0, palette.BLUE, 1)]))
            ctx.fill()
        else:
            ctx.set_source(shapes.vertical_gradient(iy - 24, iy + 24, [
                (0.0, palette.darker(iris, 0.3), 1), (1.0, palette.lighter(iris, 0.4), 1)]))
            ctx.fill()
        if variant == 7:
            shapes.heart(ctx, ix + 1 * f, iy + 2, 18)
            shapes.flat(ctx, INK)
        elif variant == 8:
            shapes.star(ctx, ix + 1 * f, iy + 2, 12, points=5)
            shapes.flat(ctx, INK)
        else:
            shapes.ellipse(ctx, ix + 1 * f, iy + 2, 10 * f, 13)
            shapes.flat(ctx, INK)
        shapes.circle(ctx, cx - 3 * f, cy - 8, 7.5 * f + 1)
        shapes.flat(ctx, palette.WHITE)
        shapes.circle(ctx, cx + 11 * f, cy + 15, 3.6)
        shapes.flat(ctx, palette.WHITE, 0.9)
    return draw


def eyeball_box(side):
    return _eye_box(side, 6, 6, 6)


def _outer(side):
    """Which way the outer corner of the eye lies in pony space: the near eye's towards the back of the head."""
    return -1 if side == "R" else 1


def _lid_points(side, lift=3.0, steps=9):
    cx, cy, rx, ry = EYES[side]
    points = []
    for i in range(steps):
        a = math.pi + math.pi * i / (steps - 1)
        points.append((cx + (rx + 1.5) * math.cos(a), cy + (ry + lift) * math.sin(a)))
    return points


LINER = [palette.BROWN, INK, palette.SKY_DEEP, palette.PURPLE, palette.TEAL, palette.GOLD, palette.ROSE,
         palette.LEAF, INK]


def eyeliner(side, variant):
    """10: the plain upper lid line; 11: a drooping sad line; 1..9: coloured liners, most with a wing."""
    def draw(ctx, look):
        cx, cy, rx, ry = EYES[side]
        out = _outer(side)
        lid = _lid_points(side)
        if out < 0:
            lid = lid[::-1]
        if variant == 10:
            shapes.line(ctx, lid, INK, 3.5)
            return
        if variant == 11:
            droop = [(x, y + 10 * max(0.0, (x - cx) * out / rx)) for x, y in lid]
            shapes.line(ctx, droop, INK, 5)
            return
        colour = LINER[variant - 1]
        width = 7.5 if variant in (2, 9) else 6
        tip = lid[-1]
        wing = (tip[0] + out * 14, tip[1] - 12)
        shapes.line(ctx, lid + ([wing] if variant != 1 else []), colour, width)
        if variant == 9:
            shapes.line(ctx, [(tip[0] - out * 4, tip[1] + 6), (tip[0] + out * 12, tip[1] + 2)], colour, 5,
                        smooth=False)
        if variant == 6:
            for i in range(1, len(lid) - 1, 2):
                shapes.sparkle(ctx, lid[i][0], lid[i][1] - 2, 5, palette.WHITE)
    return draw


def eyeliner_box(side):
    return _eye_box(side, 20, 20, 6)


def eyelashes(side, variant):
    """10: two small lashes; 11: lashes drooping down; 1..9: ever longer and curlier lashes."""
    def draw(ctx, look):
        cx, cy, rx, ry = EYES[side]
        out = _outer(side)
        if variant == 11:
            for a in (20, 42):
                bx, by, nx, ny = _rim(side, a)
                shapes.line(ctx, [(bx, by), (bx + out * 9, by + 11)], INK, 4, smooth=False)
            return
        if variant == 10:
            angles, length, curl, colour, width = (28, 56), 12, 0.25, INK, 4
        else:
            count = 3 + (variant - 1) % 3
            first, last = 12, 80 if count > 3 else 66
            angles = [first + (last - first) * i / (count - 1) for i in range(count)]
            length = 13 + variant * 1.4
            curl = 0.3 + 0.04 * variant
            colour = [INK, INK, palette.PURPLE, INK, palette.SKY_DEEP, INK, palette.ROSE, INK, palette.PURPLE][
                variant - 1]
            width = 4 if variant < 5 else 4.5
        for i, a in enumerate(angles):
            bx, by, nx, ny = _rim(side, a)
            # Longest at the outer corner, and curling up and outwards.
            size = length * (1.0 - 0.25 * i / max(1, len(angles) - 1))
            mid = (bx + nx * size * 0.6, by + ny * size * 0.6)
            end = (bx + nx * size + out * size * curl * 0.4, by + ny * size - size * curl)
            shapes.line(ctx, [(bx, by), mid, end], colour, width)
            if variant in (4, 8):
                shapes.circle(ctx, end[0], end[1], 3.2)
                shapes.flat(ctx, palette.ROSE if variant == 4 else palette.GOLD)
    return draw


def _rim(side, t):
    """A point on the eye's rim and the outward direction there, t degrees up from the outer corner (90: top)."""
    cx, cy, rx, ry = EYES[side]
    a = math.radians(180 + t if _outer(side) < 0 else 360 - t)
    x, y = cx + (rx + 1) * math.cos(a), cy + (ry + 1) * math.sin(a)
    nx, ny = math.cos(a) / rx, math.sin(a) / ry
    length = math.hypot(nx, ny)
    return x, y, nx / length, ny / length


def eyelashes_box(side):
    return _eye_box(side, 36, 40, 4)


SHADOW = [palette.PINK, palette.LILAC, palette.SKY, palette.MINT, palette.PEACH, palette.GOLD, palette.PURPLE,
          None, None, palette.STONE]


def eyeshadow(side, variant):
    """A soft lid colour above the eye, drawn behind the eyeball; 8 is rose gold, 9 a rainbow."""
    def draw(ctx, look):
        cx, cy, rx, ry = EYES[side]
        shapes.ellipse(ctx, cx, cy - 14, rx + 11, ry + 14)
        top, bottom = cy - ry - 28, cy
        if variant == 8:
            stops = [(0.0, palette.ROSE, 0.0), (0.45, palette.CORAL, 0.8), (1.0, palette.GOLD, 0.95)]
        elif variant == 9:
            stops = [(0.0, palette.PURPLE, 0.2), (0.35, palette.SKY_DEEP, 0.85), (0.65, palette.GRASS, 0.9),
                     (1.0, palette.GOLD, 0.95)]
        else:
            colour = SHADOW[variant - 1]
            stops = [(0.0, colour, 0.15), (0.4, colour, 0.9), (1.0, palette.darker(colour, 0.15), 1.0)]
        ctx.set_source(shapes.vertical_gradient(top, bottom, stops))
        ctx.fill()
        if variant in (6, 10):
            for dx, dy in ((-0.5, -0.9), (0.2, -1.05), (0.7, -0.75)):
                shapes.sparkle(ctx, cx + dx * rx, cy + dy * ry, 5, palette.WHITE, 0.9)
    return draw


def eyeshadow_box(side):
    return _eye_box(side, 14, 34, 2)


BLUSH = [palette.ROSE, palette.CORAL, palette.RED, palette.PEACH, palette.LILAC, palette.PINK, palette.GOLD,
         palette.RED, None, palette.PINK]


def blush(variant):
    """Both cheeks; 3 and 8 are hearts, 7 stars, 6 with sparkles, 9 a rainbow."""
    def draw(ctx, look):
        for i, (x, y, rx, ry) in enumerate(CHEEKS):
            if variant == 9:
                for j, colour in enumerate((palette.RED, palette.GOLD, palette.SKY_DEEP)):
                    shapes.ellipse(ctx, x, y - ry * 0.6 + j * ry * 0.6, rx, ry * 0.4)
                    shapes.flat(ctx, colour, 0.55)
                continue
            colour = BLUSH[variant - 1]
            if variant in (3, 8):
                shapes.heart(ctx, x, y, ry * 2.3)
                shapes.flat(ctx, colour, 0.6 if variant == 3 else 0.8)
            elif variant == 7:
                shapes.star(ctx, x, y, ry * 1.3, points=5)
                shapes.flat(ctx, colour, 0.8)
            else:
                ctx.save()
                ctx.translate(x, y)
                ctx.scale(rx, ry)
                ctx.arc(0, 0, 1, 0, 2 * math.pi)
                ctx.restore()
                ctx.set_source(shapes.radial_gradient(x, y, rx, [(0.0, colour, 0.85), (0.7, colour, 0.55),
                                                                  (1.0, colour, 0.2)]))
                ctx.fill()
            if variant == 6 and i == 0:
                shapes.sparkle(ctx, x + rx * 0.5, y - ry * 0.6, 6, palette.WHITE)
    return draw


BLUSH_BOX = (CHEEKS[0][0] - 28, CHEEKS[1][1] - 22, CHEEKS[1][0] - CHEEKS[0][0] + 48, 48)

LIPS = [palette.lighter(palette.mix(palette.PINK, palette.ROSE, 0.2), 0.2), palette.RED, palette.CORAL, palette.PURPLE,
        palette.PINK, palette.darker(palette.PURPLE, 0.25), palette.ORANGE, palette.GOLD, palette.ROSE,
        palette.mix(palette.PEACH, palette.ROSE, 0.25)]


def lips(variant):
    """Lipstick over the smile; 9 heart-shaped lips; 11 the sad mouth."""
    def draw(ctx, look):
        x, y = MOUTH
        if variant == 11:
            shapes.blob(ctx, [(x - 18, y + 6), (x, y - 6), (x + 18, y + 4), (x, y + 2)], tension=0.5)
            shapes.paint(ctx, palette.mix(palette.PINK, palette.ROSE, 0.3), outline=INK, width=2.5, gloss=False)
            return
        colour = LIPS[variant - 1]
        if variant == 9:
            shapes.heart(ctx, x, y, 30)
            shapes.paint(ctx, colour, width=2.5)
            return
        ctx.save()
        if variant == 1:
            # The natural lip the bath pony wears: light and small.
            ctx.translate(x, y)
            ctx.scale(0.78, 0.7)
            ctx.translate(-x, -y)
        ctx.move_to(x - 23, y - 8)
        ctx.curve_to(x - 14, y - 14, x - 6, y - 8, x, y - 6)
        ctx.curve_to(x + 6, y - 10, x + 14, y - 14, x + 21, y - 4)
        ctx.curve_to(x + 14, y + 12, x - 6, y + 16, x - 23, y - 8)
        ctx.close_path()
        shapes.paint(ctx, colour, width=2.5, gloss=False)
        shapes.line(ctx, [(x - 21, y - 7), (x - 2, y + 3), (x + 19, y - 4)], palette.darker(colour, 0.35), 2.5)
        shapes.ellipse(ctx, x - 4, y + 7, 6, 2.5)
        shapes.flat(ctx, palette.WHITE, 0.6 if variant in (5, 8) else 0.35)
        ctx.restore()
        if variant == 8:
            for dx in (-12, 2, 12):
                shapes.sparkle(ctx, x + dx, y + 2, 3.5, palette.WHITE)
    return draw


LIPS_BOX = (MOUTH[0] - 32, MOUTH[1] - 22, 64, 44)


# --- accessories ------------------------------------------------------------------------------------------------

def crown(variant):
    """1 gold crown, 2 silver tiara, 3 flower crown, 4 pink crown with a heart, 5 star tiara."""
    def draw(ctx, look):
        x, y = CROWN
        if variant == 3:
            for i, colour in enumerate((palette.ROSE, palette.BUTTER, palette.SKY, palette.LILAC, palette.PEACH)):
                fx = x - 48 + i * 24
                fy = y + 14 - 10 * math.sin(math.pi * i / 4)
                for p in range(5):
                    a = 2 * math.pi * p / 5
                    shapes.circle(ctx, fx + 8 * math.cos(a), fy + 8 * math.sin(a), 7)
                shapes.paint(ctx, colour, width=2.5, gloss=False)
                shapes.circle(ctx, fx, fy, 4.5)
                shapes.flat(ctx, palette.GOLD)
            for lx in (x - 60, x + 58):
                shapes.ellipse(ctx, lx, y + 18, 10, 5, angle=-20 if lx < x else 20)
                shapes.paint(ctx, palette.LEAF, width=2, gloss=False)
            return
        if variant in (2, 5):
            metal = palette.STONE if variant == 2 else palette.GOLD
            ctx.move_to(x - 50, y + 22)
            ctx.curve_to(x - 40, y - 8, x - 16, y - 22, x, y - 34)
            ctx.curve_to(x + 16, y - 22, x + 40, y - 8, x + 50, y + 22)
            ctx.curve_to(x + 20, y + 10, x - 20, y + 10, x - 50, y + 22)
            ctx.close_path()
            shapes.paint(ctx, palette.lighter(metal, 0.3), width=3)
            if variant == 2:
                for dx, dy, r in ((0, -8, 9), (-24, 4, 6), (24, 4, 6)):
                    shapes.circle(ctx, x + dx, y + dy, r)
                    shapes.paint(ctx, palette.SKY, width=2)
            else:
                shapes.star(ctx, x, y - 30, 18, points=5)
                shapes.paint(ctx, palette.BUTTER, outline=palette.ORANGE, width=2.5)
                for dx in (-26, 26):
                    shapes.star(ctx, x + dx, y + 2, 9, points=5)
                    shapes.paint(ctx, palette.BUTTER, outline=palette.ORANGE, width=2)
            return
        metal = palette.GOLD if variant == 1 else palette.PINK
        points = [(x - 46, y + 24), (x - 50, y - 20), (x - 26, y), (x, y - 34), (x + 26, y), (x + 50, y - 20),
                  (x + 46, y + 24)]
        shapes.rounded_polygon(ctx, points, 0.12)
        shapes.paint(ctx, metal, outline=palette.darker(metal, 0.4), width=3)
        shapes.rounded_rect(ctx, x - 48, y + 10, 96, 16, 6)
        shapes.paint(ctx, palette.darker(metal, 0.08), outline=palette.darker(metal, 0.4), width=2.5, gloss=False)
        for px, py in ((x - 50, y - 22), (x, y - 36), (x + 50, y - 22)):
            shapes.circle(ctx, px, py, 6)
            shapes.paint(ctx, palette.WHITE if variant == 1 else palette.GOLD, width=2)
        if variant == 1:
            for dx, colour in ((-24, palette.RED), (0, palette.SKY_DEEP), (24, palette.LEAF)):
                shapes.circle(ctx, x + dx, y + 18, 5)
                shapes.flat(ctx, colour)
        else:
            shapes.heart(ctx, x, y + 2, 22)
            shapes.paint(ctx, palette.ROSE, width=2)
    return draw


CROWN_BOX = (CROWN[0] - 76, CROWN[1] - 58, 152, 92)

DRESS_COLOURS = [(palette.PINK, palette.WHITE), (palette.SKY_DEEP, palette.BUTTER), (palette.PURPLE, palette.LILAC),
                 (palette.MINT, palette.ROSE), (palette.GOLD, palette.ROSE)]


def _dress_outline(ctx, hem_y, scallops):
    ctx.move_to(150, 270)
    ctx.curve_to(180, 236, 330, 226, 374, 268)
    ctx.line_to(384, hem_y)
    width = 384 - 138
    step = width / scallops
    for i in range(scallops):
        x0 = 384 - i * step
        ctx.curve_to(x0 - step * 0.2, hem_y + 18, x0 - step * 0.8, hem_y + 18, x0 - step, hem_y)
    ctx.close_path()


def dress(variant):
    """A dress over the pony's back: 1 dots, 2 stars, 3 ruffles, 4 flowers, 5 hearts."""
    def draw(ctx, look):
        main, trim = DRESS_COLOURS[variant - 1]
        hem = 372
        if variant == 3:
            _dress_outline(ctx, hem + 10, 7)
            shapes.paint(ctx, palette.lighter(main, 0.35), width=3.5)
        _dress_outline(ctx, hem, 6)
        shapes.paint(ctx, main, width=3.5)
        ctx.save()
        _dress_outline(ctx, hem, 6)
        ctx.clip()
        for i in range(6):
            for j in range(3):
                px = 165 + i * 40 + (j % 2) * 20
                py = 275 + j * 34
                if variant == 1:
                    shapes.circle(ctx, px, py, 7)
                    shapes.flat(ctx, trim, 0.9)
                elif variant == 2:
                    shapes.star(ctx, px, py, 10, points=5)
                    shapes.flat(ctx, trim)
                elif variant == 4:
                    for p in range(5):
                        a = 2 * math.pi * p / 5
                        shapes.circle(ctx, px + 6 * math.cos(a), py + 6 * math.sin(a), 5)
                    shapes.flat(ctx, trim, 0.9)
                    shapes.circle(ctx, px, py, 3)
                    shapes.flat(ctx, palette.BUTTER)
                elif variant == 5:
                    shapes.heart(ctx, px, py, 16)
                    shapes.flat(ctx, trim, 0.9)
        ctx.restore()
        if variant == 3:
            for i in range(5):
                shapes.line(ctx, [(170 + i * 45, 300), (180 + i * 45, 330), (170 + i * 45, 360)],
                            palette.lighter(main, 0.45), 5, 0.8)
        shapes.line(ctx, [(154, 268), (200, 244), (300, 236), (372, 266)], trim, 7)
        shapes.line(ctx, [(150, 362), (260, 372), (382, 362)], trim, 6, 0.9)
        bow_x, bow_y = 270, 250
        shapes.blob(ctx, [(bow_x, bow_y), (bow_x - 28, bow_y - 16), (bow_x - 28, bow_y + 14)], tension=0.4)
        shapes.blob(ctx, [(bow_x, bow_y), (bow_x + 28, bow_y - 16), (bow_x + 28, bow_y + 14)], tension=0.4)
        shapes.paint(ctx, trim if variant != 1 else palette.ROSE, width=2.5)
        shapes.circle(ctx, bow_x, bow_y, 7)
        shapes.paint(ctx, palette.darker(trim if variant != 1 else palette.ROSE, 0.1), width=2)
    return draw


DRESS_BOX = (130, 214, 264, 186)


def necklace(variant):
    """1 pearls, 2 heart pendant, 3 gold chain with a star, 4 flower garland, 5 bow-tie collar."""
    def draw(ctx, look):
        x, y = NECKLACE
        ctx.translate(x, y)
        ctx.scale(1.25, 1.25)
        ctx.translate(-x, -y)
        curve = [(x - 44, y - 26), (x - 30, y + 6), (x, y + 20), (x + 28, y + 8), (x + 40, y - 22)]
        if variant == 5:
            shapes.line(ctx, curve, palette.RED, 10)
            for side in (-1, 1):
                shapes.blob(ctx, [(x, y + 20), (x + side * 24, y + 6), (x + side * 24, y + 34)], tension=0.4)
                shapes.paint(ctx, palette.RED, width=2.5)
            shapes.circle(ctx, x, y + 20, 7)
            shapes.paint(ctx, palette.darker(palette.RED, 0.1), width=2)
            return
        steps = 9
        pts = []
        for i in range(steps):
            t = i / (steps - 1)
            seg = min(int(t * 4), 3)
            u = t * 4 - seg
            ax, ay = curve[seg]
            bx, by = curve[seg + 1]
            pts.append((ax + (bx - ax) * u, ay + (by - ay) * u))
        if variant == 1:
            for px, py in pts:
                shapes.circle(ctx, px, py, 7)
                shapes.paint(ctx, palette.CREAM, outline=palette.STONE, width=2)
        elif variant == 4:
            for i, (px, py) in enumerate(pts):
                colour = (palette.ROSE, palette.BUTTER, palette.SKY)[i % 3]
                for p in range(5):
                    a = 2 * math.pi * p / 5
                    shapes.circle(ctx, px + 5 * math.cos(a), py + 5 * math.sin(a), 4.5)
                shapes.flat(ctx, colour)
                shapes.circle(ctx, px, py, 2.5)
                shapes.flat(ctx, palette.GOLD)
        else:
            metal = palette.GOLD if variant == 3 else palette.mix(palette.STONE, palette.SKY_DEEP, 0.25)
            shapes.line(ctx, curve, palette.darker(metal, 0.35), 7)
            shapes.line(ctx, curve, palette.lighter(metal, 0.2), 4)
        if variant == 2:
            shapes.heart(ctx, x, y + 34, 26)
            shapes.paint(ctx, palette.ROSE, width=2.5)
        elif variant == 3:
            shapes.star(ctx, x, y + 34, 15, points=5)
            shapes.paint(ctx, palette.GOLD, outline=palette.ORANGE, width=2.5)
    return draw


NECKLACE_BOX = (NECKLACE[0] - 72, NECKLACE[1] - 52, 144, 124)

SHOE_COLOURS = [palette.RED, palette.PINK, palette.SKY_DEEP, palette.GOLD, palette.PURPLE]


def shoe(variant):
    """Drawn round the hoof of a leg at x = 0: 1 red, 2 pink with a bow, 3 blue sneaker, 4 gold star, 5 boots."""
    def draw(ctx, look):
        colour = SHOE_COLOURS[variant - 1]
        top = HOOF_Y - (62 if variant == 5 else 24)
        shapes.rounded_rect(ctx, -28, top, 56, HOOF_Y + 20 - top, 12)
        shapes.paint(ctx, colour, width=3.5)
        shapes.rounded_rect(ctx, -29, HOOF_Y + 12, 58, 10, 5)
        shapes.paint(ctx, palette.lighter(colour, 0.5) if variant != 3 else palette.WHITE, width=2.5,
                     gloss=False)
        if variant == 2:
            shapes.blob(ctx, [(0, top + 6), (-16, top - 6), (-16, top + 16)], tension=0.4)
            shapes.blob(ctx, [(0, top + 6), (16, top - 6), (16, top + 16)], tension=0.4)
            shapes.paint(ctx, palette.ROSE, width=2)
        elif variant == 3:
            for dy in (6, 14):
                shapes.line(ctx, [(-10, top + dy), (10, top + dy)], palette.WHITE, 3, smooth=False)
        elif variant == 4:
            shapes.star(ctx, 0, top + 16, 10, points=5)
            shapes.paint(ctx, palette.BUTTER, outline=palette.ORANGE, width=2)
        elif variant == 5:
            shapes.line(ctx, [(-26, top + 12), (26, top + 12)], palette.lighter(colour, 0.5), 5, smooth=False)
        else:
            shapes.line(ctx, [(-24, top + 10), (24, top + 10)], palette.darker(colour, 0.2), 4, smooth=False)
            shapes.circle(ctx, 14, top + 10, 4)
            shapes.flat(ctx, palette.GOLD)
    return draw


SHOE_BOX = (-36, HOOF_Y - 76, 72, 104)

WING_COLOURS = [palette.PINK, None, palette.LILAC, None, None]


def _feather_wing(ctx, fill, edge):
    px, py = WING_PIVOT
    feathers = [(px + 14, py - 18), (px - 60, py - 108), (px - 70, py - 68), (px - 98, py - 78), (px - 88, py - 36),
                (px - 112, py - 36), (px - 82, py + 4), (px, py + 18)]
    shapes.blob(ctx, feathers, tension=0.45)
    shapes.paint(ctx, fill, width=4.5)
    shapes.line(ctx, [(px - 4, py - 6), (px - 50, py - 44)], edge, 4, smooth=False)
    shapes.line(ctx, [(px - 4, py + 4), (px - 64, py - 12)], edge, 4, smooth=False)


WING_SIZE = 1.3


def wing(variant):
    """1 pink feathers, 2 butterfly, 3 sparkly lilac feathers, 4 rainbow, 5 the pony's own feathered wing."""
    def draw(ctx, look):
        px, py = WING_PIVOT
        ctx.translate(px, py)
        ctx.scale(WING_SIZE, WING_SIZE)
        ctx.translate(-px, -py)
        if variant == 2:
            for (dx, dy, rx, ry, ang), colour in (((-66, -74, 62, 44, -30), palette.SKY),
                                                   ((-56, -4, 42, 28, 20), palette.LILAC)):
                shapes.ellipse(ctx, px + dx, py + dy, rx, ry, angle=ang)
                shapes.paint(ctx, colour, width=4)
                shapes.circle(ctx, px + dx * 1.15, py + dy * 1.1, ry * 0.4)
                shapes.flat(ctx, palette.WHITE, 0.7)
            shapes.line(ctx, [(px, py), (px - 40, py - 48)], palette.outline_of(palette.SKY), 3, smooth=False)
            return
        if variant == 4:
            _feather_wing(ctx, palette.WHITE, palette.outline_of(palette.STONE))
            ctx.save()
            feathers = [(px + 14, py - 18), (px - 60, py - 108), (px - 70, py - 68), (px - 98, py - 78),
                        (px - 88, py - 36), (px - 112, py - 36), (px - 82, py + 4), (px, py + 18)]
            shapes.blob(ctx, feathers, tension=0.45)
            ctx.clip()
            for i, colour in enumerate(palette.RAINBOW):
                shapes.circle(ctx, px + 10, py + 10, 130 - i * 18)
                shapes.flat(ctx, colour, 0.8)
            ctx.restore()
            shapes.line(ctx, [(px - 4, py - 6), (px - 50, py - 44)], palette.WHITE, 4, 0.8, smooth=False)
            return
        if variant == 5:
            fill = palette.lighter(look.coat, 0.25)
            _feather_wing(ctx, fill, palette.outline_of(look.coat))
            return
        fill = WING_COLOURS[variant - 1]
        _feather_wing(ctx, palette.lighter(fill, 0.2), palette.outline_of(fill))
        if variant == 3:
            for dx, dy, r in ((-60, -70, 7), (-84, -40, 6), (-40, -30, 5), (-70, -10, 5)):
                shapes.sparkle(ctx, px + dx, py + dy, r * 1.4, palette.WHITE)
    return draw


WING_BOX = (WING_PIVOT[0] - 150 * WING_SIZE, WING_PIVOT[1] - 150 * WING_SIZE, 180 * WING_SIZE, 186 * WING_SIZE)


# --- bath spots (each centred on its own point) -----------------------------------------------------------------

def foam(ctx, look):
    for dx, dy, r in ((-14, 4, 13), (6, -6, 15), (18, 8, 11), (-2, 12, 10), (-22, -8, 8)):
        shapes.circle(ctx, dx, dy, r)
    shapes.paint(ctx, palette.WHITE, outline=palette.lighter(palette.SKY_DEEP, 0.2), width=2.5)
    for dx, dy in ((2, -12), (-16, -2), (16, 2)):
        shapes.circle(ctx, dx, dy, 3)
        shapes.flat(ctx, palette.WHITE)


def shampoo(ctx, look):
    for dx, dy, r in ((-16, 4, 12), (4, -8, 15), (20, 6, 12), (0, 12, 11), (-24, -8, 8), (12, -18, 7)):
        shapes.circle(ctx, dx, dy, r)
    shapes.paint(ctx, palette.lighter(palette.PINK, 0.55), outline=palette.lighter(palette.ROSE, 0.1), width=2.5)
    for dx, dy in ((0, -14), (-18, -2), (18, 0)):
        shapes.circle(ctx, dx, dy, 3)
        shapes.flat(ctx, palette.WHITE)


def water_drop(ctx, look):
    ctx.move_to(0, -18)
    ctx.curve_to(8, -6, 12, 2, 12, 7)
    ctx.curve_to(12, 14, 6, 18, 0, 18)
    ctx.curve_to(-6, 18, -12, 14, -12, 7)
    ctx.curve_to(-12, 2, -8, -6, 0, -18)
    ctx.close_path()
    shapes.paint(ctx, palette.lighter(palette.SKY_DEEP, 0.25), width=2.5, gloss=False)
    shapes.ellipse(ctx, -4, 6, 3, 5)
    shapes.flat(ctx, palette.WHITE, 0.85)


def dust(ctx, look):
    mud = palette.mix(palette.BROWN, palette.GREY, 0.35)
    shapes.blob(ctx, [(-24, -2), (-16, -12), (-2, -8), (10, -14), (24, -4), (18, 8), (4, 12), (-12, 10)],
                tension=0.7)
    shapes.flat(ctx, palette.darker(mud, 0.1), 0.7)
    shapes.blob(ctx, [(-12, -2), (-2, -6), (10, -4), (6, 4), (-6, 4)], tension=0.7)
    shapes.flat(ctx, palette.darker(mud, 0.3), 0.55)
    for dx, dy, r in ((-26, 10, 3.5), (26, -12, 3), (28, 8, 2.5), (-20, -14, 2.5)):
        shapes.circle(ctx, dx, dy, r)
        shapes.flat(ctx, palette.darker(mud, 0.15), 0.7)


def dust_hair(ctx, look):
    shapes.blob(ctx, [(-22, -2), (-10, -14), (8, -12), (22, -2), (14, 12), (-6, 14)], tension=0.6)
    shapes.flat(ctx, palette.darker(palette.BROWN, 0.2), 0.8)
    shapes.ellipse(ctx, 10, -10, 10, 5, angle=-30)
    shapes.paint(ctx, palette.LEAF, width=2, gloss=False)
    shapes.line(ctx, [(-18, 8), (-2, -2), (14, 2)], palette.darker(palette.WOOD, 0.3), 3)


SPOT_BOXES = {"foam": (-36, -30, 72, 58), "shampoo": (-38, -34, 76, 64), "water_drop": (-16, -22, 32, 44),
              "dust": (-30, -20, 60, 40), "dust_hair": (-28, -20, 56, 40)}
SPOT_DRAWERS = {"foam": foam, "shampoo": shampoo, "water_drop": water_drop, "dust": dust, "dust_hair": dust_hair}


# --- the ground shadow ------------------------------------------------------------------------------------------

def ground_shadow(ctx, look):
    """White with a soft edge: the scene tints it with the shadow's node colour."""
    ctx.save()
    ctx.translate(262, 516)
    ctx.scale(200, 24)
    ctx.set_source(shapes.radial_gradient(0, 0, 1, [(0.0, palette.WHITE, 0.75), (0.7, palette.WHITE, 0.55),
                                                    (1.0, palette.WHITE, 0.0)]))
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


GROUND_SHADOW_BOX = (58, 488, 408, 56)
