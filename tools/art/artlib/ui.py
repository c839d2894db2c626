"""Buttons, panels, icons and small props in the house style, shared by every scene.

All sizes are pixels of the picture (1 pixel = 1 design point at the game's fixed 1024 x 768 design size).
Icons are drawn by name with `icon(ctx, name, cx, cy, size, colour)`: "home", "menu", "play", "replay", "next",
"sound_on", "sound_off", "more", "rate", "gear", "close", "tick", "lock", "video", "star", "heart", "coin".
"""
import math

from artlib import palette, shapes, text


def round_button(size, colour, icon_name=None, icon_colour=palette.WHITE, icon_scale=0.5):
    """A round candy button: soft outline, lighter rim, gloss; the icon in its middle."""
    surface, ctx = shapes.canvas(size, size)
    c = size / 2.0
    r = c - max(3.0, size * 0.045)
    shapes.circle(ctx, c, c + size * 0.025, r)
    shapes.flat(ctx, palette.darker(colour, 0.35))
    shapes.circle(ctx, c, c, r - size * 0.02)
    shapes.paint(ctx, colour, width=max(2.0, size * 0.025))
    shapes.circle(ctx, c, c, r * 0.8)
    shapes.flat(ctx, palette.lighter(colour, 0.22), 0.55)
    if icon_name:
        icon(ctx, icon_name, c, c, size * icon_scale, icon_colour)
    return surface


def pill_button(width, height, colour, label=None, font="PoetsenOne_Regular.ttf", font_size=None,
                icon_name=None, text_colour=palette.WHITE):
    """A wide rounded button with a label (and an optional icon at its left)."""
    surface, ctx = shapes.canvas(width, height)
    inset = max(3.0, height * 0.06)
    shapes.rounded_rect(ctx, inset, inset + height * 0.05, width - inset * 2, height - inset * 2, height * 0.45)
    shapes.flat(ctx, palette.darker(colour, 0.35))
    shapes.rounded_rect(ctx, inset, inset, width - inset * 2, height - inset * 2 - height * 0.04, height * 0.45)
    shapes.paint(ctx, colour, width=max(2.0, height * 0.035))
    x_text = width / 2.0
    if icon_name:
        icon(ctx, icon_name, height * 0.55, height / 2.0 - height * 0.02, height * 0.5, text_colour)
        x_text = width / 2.0 + height * 0.22
    if label:
        size = font_size or int(height * 0.46)
        text.draw_text(ctx, label, font, size, x_text, height / 2.0 - height * 0.03, text_colour,
                       palette.outline_of(colour), max(2, size // 12), shadow=False,
                       max_width=width - height * (1.3 if icon_name else 0.6))
    return surface


def panel(width, height, colour=palette.CREAM, border=palette.PINK, radius=None, border_width=None):
    """A card with a thick candy border, for popups."""
    surface, ctx = shapes.canvas(width, height)
    radius = radius or min(width, height) * 0.12
    bw = border_width or max(10.0, min(width, height) * 0.045)
    shapes.rounded_rect(ctx, 4, 10, width - 8, height - 14, radius)
    shapes.flat(ctx, palette.INK, 0.25)
    shapes.rounded_rect(ctx, 4, 4, width - 8, height - 14, radius)
    shapes.paint(ctx, border, width=3)
    shapes.rounded_rect(ctx, 4 + bw, 4 + bw, width - 8 - bw * 2, height - 14 - bw * 2, radius - bw * 0.6)
    shapes.paint(ctx, colour, outline=palette.darker(border, 0.25), width=2.5, gloss=False)
    return surface


def ribbon(width, height, colour, label, font="PoetsenOne_Regular.ttf", font_size=None,
           text_colour=palette.WHITE):
    """A banner ribbon with folded ends and a title."""
    surface, ctx = shapes.canvas(width, height)
    tail = width * 0.1
    for side in (-1, 1):
        x_outer = 4 if side < 0 else width - 4
        x_inner = x_outer - side * tail * 1.6
        shapes.polygon(ctx, [(x_outer, height * 0.3), (x_inner, height * 0.3), (x_inner, height * 0.92),
                             (x_outer, height * 0.92), (x_outer + side * -tail * 0.45, height * 0.61)])
        shapes.paint(ctx, palette.darker(colour, 0.18), width=3, gloss=False)
    shapes.rounded_rect(ctx, tail, 6, width - tail * 2, height * 0.72, height * 0.18)
    shapes.paint(ctx, colour, width=3)
    size = font_size or int(height * 0.4)
    text.draw_text(ctx, label, font, size, width / 2.0, height * 0.42, text_colour, palette.outline_of(colour),
                   max(2, size // 10), max_width=width - tail * 2.6)
    return surface


def title_text(label, size, fill, outline=None, font="PoetsenOne_Regular.ttf", outline_width=None, shadow=True):
    """Big title lettering as its own picture."""
    return text.text_surface(label, font, size, fill, outline or palette.outline_of(fill),
                             outline_width or max(3, size // 9), shadow)


def coin(size, colour=palette.GOLD):
    surface, ctx = shapes.canvas(size, size)
    icon(ctx, "coin", size / 2.0, size / 2.0, size * 0.9, colour)
    return surface


def icon(ctx, name, cx, cy, size, colour=palette.WHITE):
    """Draw icon `name` centred on (cx, cy), about size pixels across."""
    s = size / 2.0
    shadow = palette.darker(colour, 0.55) if colour != palette.WHITE else palette.INK
    _ICONS[name](ctx, cx, cy, s, colour, shadow)


def _at(cx, cy, s, points):
    """Icon points given in units of the icon's half size, about its centre."""
    return [(cx + x * s, cy + y * s) for x, y in points]


def _fill(ctx, colour, shadow, width):
    shapes.paint(ctx, colour, outline=shadow, width=width, gloss=False, shade=False)


def _home(ctx, cx, cy, s, colour, shadow):
    shapes.rounded_polygon(ctx, [(cx, cy - s * 0.95), (cx + s * 0.95, cy - s * 0.05), (cx + s * 0.7, cy - s * 0.05),
                                 (cx + s * 0.7, cy + s * 0.85), (cx - s * 0.7, cy + s * 0.85),
                                 (cx - s * 0.7, cy - s * 0.05), (cx - s * 0.95, cy - s * 0.05)], 0.12)
    _fill(ctx, colour, shadow, s * 0.08)
    shapes.rounded_rect(ctx, cx - s * 0.22, cy + s * 0.25, s * 0.44, s * 0.6, s * 0.18)
    shapes.flat(ctx, shadow, 0.8)


def _menu(ctx, cx, cy, s, colour, shadow):
    for dy in (-0.55, 0.0, 0.55):
        shapes.rounded_rect(ctx, cx - s * 0.85, cy + dy * s - s * 0.16, s * 1.7, s * 0.32, s * 0.16)
        _fill(ctx, colour, shadow, s * 0.07)


def _play(ctx, cx, cy, s, colour, shadow):
    shapes.rounded_polygon(ctx, [(cx - s * 0.55, cy - s * 0.85), (cx + s * 0.9, cy), (cx - s * 0.55, cy + s * 0.85)],
                           0.18)
    _fill(ctx, colour, shadow, s * 0.08)


def _next(ctx, cx, cy, s, colour, shadow):
    shapes.rounded_polygon(ctx, [(cx - s * 0.85, cy - s * 0.3), (cx + s * 0.05, cy - s * 0.3),
                                 (cx + s * 0.05, cy - s * 0.8), (cx + s * 0.9, cy), (cx + s * 0.05, cy + s * 0.8),
                                 (cx + s * 0.05, cy + s * 0.3), (cx - s * 0.85, cy + s * 0.3)], 0.1)
    _fill(ctx, colour, shadow, s * 0.08)


def _replay(ctx, cx, cy, s, colour, shadow):
    ctx.new_path()
    ctx.arc(cx, cy, s * 0.68, math.radians(-60), math.radians(220))
    ctx.set_line_width(s * 0.34)
    ctx.set_source_rgb(*shadow)
    ctx.stroke()
    ctx.arc(cx, cy, s * 0.68, math.radians(-60), math.radians(220))
    ctx.set_line_width(s * 0.2)
    ctx.set_source_rgb(*colour)
    ctx.stroke()
    tip = (cx + s * 0.68 * math.cos(math.radians(-60)), cy + s * 0.68 * math.sin(math.radians(-60)))
    shapes.rounded_polygon(ctx, [(tip[0] - s * 0.45, tip[1] - s * 0.3), (tip[0] + s * 0.42, tip[1] - s * 0.42),
                                 (tip[0] + s * 0.12, tip[1] + s * 0.42)], 0.15)
    _fill(ctx, colour, shadow, s * 0.07)


def _speaker(ctx, cx, cy, s, colour, shadow):
    shapes.rounded_polygon(ctx, _at(cx, cy, s, [(-0.85, -0.3), (-0.4, -0.3), (0.1, -0.8), (0.1, 0.8), (-0.4, 0.3),
                                                 (-0.85, 0.3)]), 0.12)
    _fill(ctx, colour, shadow, s * 0.08)


def _sound_on(ctx, cx, cy, s, colour, shadow):
    _speaker(ctx, cx - s * 0.1, cy, s, colour, shadow)
    for r in (0.45, 0.8):
        ctx.new_path()
        ctx.arc(cx + s * 0.05, cy, s * r, math.radians(-45), math.radians(45))
        ctx.set_source_rgb(*shadow)
        ctx.set_line_width(s * 0.22)
        ctx.stroke()
        ctx.arc(cx + s * 0.05, cy, s * r, math.radians(-45), math.radians(45))
        ctx.set_source_rgb(*colour)
        ctx.set_line_width(s * 0.12)
        ctx.stroke()


def _sound_off(ctx, cx, cy, s, colour, shadow):
    _speaker(ctx, cx - s * 0.2, cy, s, colour, shadow)
    for a, b in (((0.3, -0.35), (0.95, 0.35)), ((0.3, 0.35), (0.95, -0.35))):
        shapes.line(ctx, [(cx + a[0] * s, cy + a[1] * s), (cx + b[0] * s, cy + b[1] * s)], shadow, s * 0.3,
                    smooth=False)
    for a, b in (((0.3, -0.35), (0.95, 0.35)), ((0.3, 0.35), (0.95, -0.35))):
        shapes.line(ctx, [(cx + a[0] * s, cy + a[1] * s), (cx + b[0] * s, cy + b[1] * s)], palette.RED, s * 0.16,
                    smooth=False)


def _more(ctx, cx, cy, s, colour, shadow):
    for dx, dy in ((-0.45, -0.45), (0.45, -0.45), (-0.45, 0.45), (0.45, 0.45)):
        shapes.rounded_rect(ctx, cx + dx * s - s * 0.36, cy + dy * s - s * 0.36, s * 0.72, s * 0.72, s * 0.2)
        _fill(ctx, colour, shadow, s * 0.07)


def _rate(ctx, cx, cy, s, colour, shadow):
    shapes.star(ctx, cx, cy + s * 0.08, s * 0.98, s * 0.46)
    _fill(ctx, colour, shadow, s * 0.08)


def _star(ctx, cx, cy, s, colour, shadow):
    shapes.star(ctx, cx, cy + s * 0.08, s * 0.98, s * 0.48)
    shapes.paint(ctx, colour, outline=shadow, width=s * 0.07)


def _gear(ctx, cx, cy, s, colour, shadow):
    teeth = 8
    points = []
    for i in range(teeth * 2):
        a = i * math.pi / teeth
        r = s * (0.95 if i % 2 == 0 else 0.72)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    shapes.rounded_polygon(ctx, points, 0.22)
    _fill(ctx, colour, shadow, s * 0.08)
    shapes.circle(ctx, cx, cy, s * 0.3)
    shapes.flat(ctx, shadow, 0.85)


def _close(ctx, cx, cy, s, colour, shadow):
    for a, b in (((-0.6, -0.6), (0.6, 0.6)), ((-0.6, 0.6), (0.6, -0.6))):
        shapes.line(ctx, [(cx + a[0] * s, cy + a[1] * s), (cx + b[0] * s, cy + b[1] * s)], shadow, s * 0.48,
                    smooth=False)
    for a, b in (((-0.6, -0.6), (0.6, 0.6)), ((-0.6, 0.6), (0.6, -0.6))):
        shapes.line(ctx, [(cx + a[0] * s, cy + a[1] * s), (cx + b[0] * s, cy + b[1] * s)], colour, s * 0.3,
                    smooth=False)


def _tick(ctx, cx, cy, s, colour, shadow):
    points = [(cx - s * 0.7, cy + s * 0.02), (cx - s * 0.2, cy + s * 0.55), (cx + s * 0.75, cy - s * 0.6)]
    shapes.line(ctx, points, shadow, s * 0.5, smooth=False)
    shapes.line(ctx, points, colour, s * 0.3, smooth=False)


def _lock(ctx, cx, cy, s, colour, shadow):
    ctx.new_path()
    ctx.arc(cx, cy - s * 0.2, s * 0.45, math.pi, 2 * math.pi)
    ctx.set_source_rgb(*shadow)
    ctx.set_line_width(s * 0.3)
    ctx.stroke()
    ctx.arc(cx, cy - s * 0.2, s * 0.45, math.pi, 2 * math.pi)
    ctx.set_source_rgb(*palette.STONE)
    ctx.set_line_width(s * 0.16)
    ctx.stroke()
    shapes.rounded_rect(ctx, cx - s * 0.75, cy - s * 0.2, s * 1.5, s * 1.1, s * 0.25)
    shapes.paint(ctx, colour, outline=shadow, width=s * 0.07)
    shapes.circle(ctx, cx, cy + s * 0.25, s * 0.16)
    shapes.flat(ctx, shadow)
    shapes.rounded_rect(ctx, cx - s * 0.06, cy + s * 0.3, s * 0.12, s * 0.3, s * 0.05)
    shapes.flat(ctx, shadow)


def _video(ctx, cx, cy, s, colour, shadow):
    shapes.rounded_rect(ctx, cx - s * 0.95, cy - s * 0.55, s * 1.3, s * 1.1, s * 0.25)
    _fill(ctx, colour, shadow, s * 0.08)
    shapes.rounded_polygon(ctx, _at(cx, cy, s, [(0.4, -0.1), (0.95, -0.5), (0.95, 0.5), (0.4, 0.1)]), 0.15)
    _fill(ctx, colour, shadow, s * 0.08)
    shapes.rounded_polygon(ctx, _at(cx, cy, s, [(-0.45, -0.3), (0.05, 0.0), (-0.45, 0.3)]), 0.15)
    shapes.flat(ctx, palette.RED)


def _heart(ctx, cx, cy, s, colour, shadow):
    shapes.heart(ctx, cx, cy, s * 1.9)
    shapes.paint(ctx, colour, outline=shadow, width=s * 0.07)


def _coin(ctx, cx, cy, s, colour, shadow):
    shapes.circle(ctx, cx, cy + s * 0.06, s * 0.94)
    shapes.flat(ctx, palette.darker(colour, 0.35))
    shapes.circle(ctx, cx, cy, s * 0.92)
    shapes.paint(ctx, colour, outline=palette.darker(colour, 0.45), width=s * 0.05)
    shapes.circle(ctx, cx, cy, s * 0.66)
    shapes.paint(ctx, palette.lighter(colour, 0.15), outline=palette.darker(colour, 0.2), width=s * 0.04,
                 gloss=False)
    shapes.star(ctx, cx, cy + s * 0.04, s * 0.45, s * 0.22)
    shapes.paint(ctx, palette.darker(colour, 0.08), outline=palette.darker(colour, 0.3), width=s * 0.03,
                 gloss=False)


_ICONS = {
    "home": _home, "menu": _menu, "play": _play, "next": _next, "replay": _replay, "sound_on": _sound_on,
    "sound_off": _sound_off, "more": _more, "rate": _rate, "gear": _gear, "close": _close, "tick": _tick,
    "lock": _lock, "video": _video, "star": _star, "heart": _heart, "coin": _coin,
}
