"""Rounded shapes with soft outlines: the look of every picture in the game.

Path builders (`rounded_rect`, `ellipse`, `blob`, `star`, `heart`, `cloud`, ...) only lay down a path in image space
(pixels, y down). `paint` then fills the current path with a gentle top-to-bottom gradient, adds a soft highlight
and strokes a warm outline of the fill's own hue.
"""
import math

import cairo

from artlib import palette
from artlib.imageio import new_surface

OUTLINE = 3.0


def canvas(width, height):
    """A transparent surface and its context, with round line caps and joins."""
    surface = new_surface(width, height)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(angle))
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ellipse(ctx, cx, cy, r, r)


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def blob(ctx, points, tension=0.5):
    """A smooth closed curve through the points (Catmull-Rom turned into Bezier segments)."""
    n = len(points)
    ctx.move_to(*points[0])
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3.0, p1[1] + (p2[1] - p0[1]) * tension / 3.0)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3.0, p2[1] - (p3[1] - p1[1]) * tension / 3.0)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    ctx.close_path()


def smooth_line(ctx, points, tension=0.5):
    """An open smooth curve through the points."""
    ctx.move_to(*points[0])
    n = len(points)
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3.0, p1[1] + (p2[1] - p0[1]) * tension / 3.0)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3.0, p2[1] - (p3[1] - p1[1]) * tension / 3.0)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])


def star(ctx, cx, cy, r_out, r_in=None, points=5, angle=0.0, roundness=0.25):
    """A star with softly rounded tips; angle 0 puts a tip straight up."""
    r_in = r_out * 0.5 if r_in is None else r_in
    corners = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(angle) - math.pi / 2 + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    _rounded_polygon(ctx, corners, roundness)


def _rounded_polygon(ctx, corners, roundness):
    n = len(corners)
    for i in range(n):
        prev, cur, nxt = corners[i - 1], corners[i], corners[(i + 1) % n]
        a = (cur[0] + (prev[0] - cur[0]) * roundness, cur[1] + (prev[1] - cur[1]) * roundness)
        b = (cur[0] + (nxt[0] - cur[0]) * roundness, cur[1] + (nxt[1] - cur[1]) * roundness)
        if i == 0:
            ctx.move_to(*a)
        else:
            ctx.line_to(*a)
        ctx.curve_to(cur[0], cur[1], cur[0], cur[1], b[0], b[1])
    ctx.close_path()


def rounded_polygon(ctx, corners, roundness=0.2):
    _rounded_polygon(ctx, corners, roundness)


def heart(ctx, cx, cy, size):
    """A plump heart of about size x size, centred on (cx, cy)."""
    s = size / 2.0
    ctx.move_to(cx, cy + s * 0.95)
    ctx.curve_to(cx - s * 1.25, cy + s * 0.1, cx - s * 1.0, cy - s * 1.05, cx, cy - s * 0.45)
    ctx.curve_to(cx + s * 1.0, cy - s * 1.05, cx + s * 1.25, cy + s * 0.1, cx, cy + s * 0.95)
    ctx.close_path()


def cloud(ctx, x, y, w, h, bumps=4):
    """A fluffy cloud filling the box (x, y, w, h): a flat-ish bottom and round bumps on top."""
    base_y = y + h * 0.72
    ctx.new_sub_path()
    rounded_rect(ctx, x + w * 0.04, y + h * 0.45, w * 0.92, h * 0.53, h * 0.26)
    for i in range(bumps):
        t = (i + 0.5) / bumps
        r = h * (0.30 + 0.16 * math.sin(math.pi * t))
        circle(ctx, x + w * (0.12 + 0.76 * t), base_y - r * 0.55, r)


def union_fill(ctx):
    """Fill rule for paths made of overlapping pieces (clouds, manes): treat them as one shape."""
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)


def vertical_gradient(y0, y1, stops):
    """stops: [(offset 0..1, colour, alpha)] from y0 (top) to y1 (bottom)."""
    gradient = cairo.LinearGradient(0, y0, 0, y1)
    for offset, colour, alpha in stops:
        gradient.add_color_stop_rgba(offset, colour[0], colour[1], colour[2], alpha)
    return gradient


def radial_gradient(cx, cy, r, stops):
    gradient = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    for offset, colour, alpha in stops:
        gradient.add_color_stop_rgba(offset, colour[0], colour[1], colour[2], alpha)
    return gradient


def paint(ctx, fill, outline=None, width=OUTLINE, gloss=True, shade=True, alpha=1.0):
    """Fill the current path in the house style and consume it.

    The outline is stroked first at twice its width and the fill laid over it, so a shape built from overlapping
    pieces (head and muzzle, cloud bumps) gets one outline round the whole, never lines inside it.
    fill: a colour; outline: a colour, False for none, None for the fill's own soft outline; width in pixels.
    """
    union_fill(ctx)
    x0, y0, x1, y1 = ctx.fill_extents()
    if outline is not False and width > 0:
        colour = palette.outline_of(fill) if outline is None else outline
        ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)
        ctx.set_line_width(width * 2)
        ctx.stroke_preserve()
    top = palette.lighter(fill, 0.18) if shade else fill
    bottom = palette.darker(fill, 0.10) if shade else fill
    ctx.set_source(vertical_gradient(y0, y1, [(0.0, top, alpha), (1.0, bottom, alpha)]))
    ctx.fill_preserve()
    if gloss and (x1 - x0) > 12 and (y1 - y0) > 12:
        ctx.save()
        ctx.clip()
        w, h = x1 - x0, y1 - y0
        ctx.set_source(radial_gradient(x0 + w * 0.32, y0 + h * 0.22, max(w, h) * 0.42,
                                       [(0.0, palette.WHITE, 0.45 * alpha), (1.0, palette.WHITE, 0.0)]))
        ctx.paint()
        ctx.restore()
    ctx.new_path()


def flat(ctx, colour, alpha=1.0):
    """Fill the current path with one plain colour and consume it."""
    union_fill(ctx)
    ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)
    ctx.fill()


def line(ctx, points, colour, width, alpha=1.0, smooth=True):
    if smooth and len(points) > 2:
        smooth_line(ctx, points)
    else:
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
    ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def sparkle(ctx, cx, cy, r, colour=palette.WHITE, alpha=1.0):
    """A four-pointed twinkle."""
    points = []
    for i in range(8):
        rr = r if i % 2 == 0 else r * 0.22
        ang = -math.pi / 2 + i * math.pi / 4
        points.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    _rounded_polygon(ctx, points, 0.12)
    flat(ctx, colour, alpha)


def soft_shadow(ctx, cx, cy, rx, ry, alpha=0.22):
    """A blurred oval shadow on the ground under an object."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.set_source(radial_gradient(0, 0, 1, [(0.0, palette.INK, alpha), (0.7, palette.INK, alpha * 0.6),
                                             (1.0, palette.INK, 0.0)]))
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()
