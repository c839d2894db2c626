"""Small props drawn by many scenes: puzzle piece, playing card, lipstick, hand mirror, magnifier, treasure chest,
cupcake, bubble, bow, flag, blocks, balloon, padlock, shell. Each `draw_<prop>(ctx, cx, cy, size)` draws the prop
about `size` pixels tall centred on (cx, cy); `picture(name, width, height)` gives it as its own picture."""
import math

from artlib import palette, shapes


def draw_puzzle(ctx, cx, cy, size, colour=palette.SKY_DEEP):
    s = size * 0.36
    ctx.move_to(cx - s, cy - s)
    ctx.line_to(cx - s * 0.3, cy - s)
    ctx.arc(cx, cy - s, s * 0.32, math.pi, 2 * math.pi)
    ctx.line_to(cx + s, cy - s)
    ctx.line_to(cx + s, cy - s * 0.3)
    ctx.arc(cx + s, cy, s * 0.32, -math.pi / 2, math.pi / 2)
    ctx.line_to(cx + s, cy + s)
    ctx.line_to(cx + s * 0.3, cy + s)
    ctx.arc_negative(cx, cy + s, s * 0.32, 0, math.pi)
    ctx.line_to(cx - s, cy + s)
    ctx.line_to(cx - s, cy + s * 0.3)
    ctx.arc_negative(cx - s, cy, s * 0.32, math.pi / 2, -math.pi / 2)
    ctx.close_path()
    shapes.paint(ctx, colour, width=3)


def draw_card(ctx, cx, cy, size, colour=palette.WHITE, mark=palette.ROSE):
    w, h = size * 0.7, size
    shapes.rounded_rect(ctx, cx - w / 2, cy - h / 2, w, h, size * 0.1)
    shapes.paint(ctx, colour, outline=palette.outline_of(palette.PINK), width=3)
    shapes.rounded_rect(ctx, cx - w / 2 + size * 0.07, cy - h / 2 + size * 0.07, w - size * 0.14, h - size * 0.14,
                        size * 0.06)
    shapes.flat(ctx, palette.lighter(palette.PINK, 0.6))
    shapes.heart(ctx, cx, cy, size * 0.4)
    shapes.paint(ctx, mark, width=2)


def draw_lipstick(ctx, cx, cy, size, colour=palette.ROSE):
    w = size * 0.3
    shapes.rounded_rect(ctx, cx - w / 2, cy, w, size * 0.48, size * 0.05)
    shapes.paint(ctx, palette.GOLD, width=3)
    shapes.rounded_rect(ctx, cx - w * 0.38, cy - size * 0.16, w * 0.76, size * 0.2, size * 0.03)
    shapes.paint(ctx, palette.lighter(palette.GOLD, 0.3), width=2.5)
    ctx.move_to(cx - w * 0.3, cy - size * 0.14)
    ctx.line_to(cx - w * 0.3, cy - size * 0.34)
    ctx.curve_to(cx - w * 0.1, cy - size * 0.48, cx + w * 0.3, cy - size * 0.5, cx + w * 0.3, cy - size * 0.44)
    ctx.line_to(cx + w * 0.3, cy - size * 0.14)
    ctx.close_path()
    shapes.paint(ctx, colour, width=2.5)


def draw_mirror(ctx, cx, cy, size, colour=palette.LILAC):
    shapes.rounded_rect(ctx, cx - size * 0.07, cy + size * 0.1, size * 0.14, size * 0.4, size * 0.06)
    shapes.paint(ctx, colour, width=3)
    shapes.ellipse(ctx, cx, cy - size * 0.14, size * 0.3, size * 0.34)
    shapes.paint(ctx, colour, width=3)
    shapes.ellipse(ctx, cx, cy - size * 0.14, size * 0.22, size * 0.26)
    shapes.paint(ctx, palette.lighter(palette.SKY, 0.5), outline=palette.outline_of(colour), width=2)
    shapes.line(ctx, [(cx - size * 0.1, cy - size * 0.26), (cx + size * 0.02, cy - size * 0.36)], palette.WHITE,
                size * 0.05, smooth=False)


def draw_magnifier(ctx, cx, cy, size, colour=palette.ORANGE):
    r = size * 0.28
    gx, gy = cx - size * 0.1, cy - size * 0.1
    hx, hy = gx + r * 0.8, gy + r * 0.8
    shapes.line(ctx, [(hx, hy), (cx + size * 0.42, cy + size * 0.42)], palette.outline_of(colour), size * 0.17,
                smooth=False)
    shapes.line(ctx, [(hx, hy), (cx + size * 0.42, cy + size * 0.42)], colour, size * 0.11, smooth=False)
    shapes.circle(ctx, gx, gy, r)
    shapes.paint(ctx, palette.lighter(palette.SKY, 0.45), outline=palette.outline_of(colour), width=size * 0.05)
    ctx.new_path()
    ctx.arc(gx, gy, r, 0, 2 * math.pi)
    ctx.set_source_rgb(*colour)
    ctx.set_line_width(size * 0.06)
    ctx.stroke()
    shapes.line(ctx, [(gx - r * 0.5, gy - r * 0.1), (gx - r * 0.15, gy - r * 0.5)], palette.WHITE, size * 0.05)


def draw_chest(ctx, cx, cy, size, colour=palette.WOOD):
    w, h = size * 1.1, size * 0.75
    shapes.rounded_rect(ctx, cx - w / 2, cy - h * 0.1, w, h * 0.6, size * 0.06)
    shapes.paint(ctx, colour, width=3)
    ctx.move_to(cx - w / 2, cy - h * 0.1)
    ctx.curve_to(cx - w / 2, cy - h * 0.6, cx + w / 2, cy - h * 0.6, cx + w / 2, cy - h * 0.1)
    ctx.close_path()
    shapes.paint(ctx, palette.darker(colour, 0.08), width=3)
    shapes.rounded_rect(ctx, cx - size * 0.1, cy - h * 0.2, size * 0.2, size * 0.24, size * 0.04)
    shapes.paint(ctx, palette.GOLD, width=2)
    for x in (cx - w * 0.3, cx + w * 0.3):
        shapes.rounded_rect(ctx, x - size * 0.04, cy - h * 0.5, size * 0.08, h * 0.92, size * 0.03)
        shapes.flat(ctx, palette.GOLD)


def draw_cupcake(ctx, cx, cy, size, frosting=palette.PINK):
    w = size * 0.8
    ctx.move_to(cx - w * 0.42, cy)
    ctx.line_to(cx + w * 0.42, cy)
    ctx.line_to(cx + w * 0.32, cy + size * 0.42)
    ctx.line_to(cx - w * 0.32, cy + size * 0.42)
    ctx.close_path()
    shapes.paint(ctx, palette.BUTTER, width=3, gloss=False)
    for i in range(4):
        x = cx - w * 0.25 + i * w * 0.17
        shapes.line(ctx, [(x, cy + size * 0.04), (x + w * 0.02, cy + size * 0.38)], palette.darker(palette.BUTTER),
                    2, smooth=False)
    for dx, dy, r in ((-0.25, 0.0, 0.22), (0.25, 0.0, 0.22), (0.0, -0.12, 0.28), (0.0, -0.32, 0.16)):
        shapes.circle(ctx, cx + dx * size, cy + dy * size, r * size)
    shapes.paint(ctx, frosting, width=3)
    shapes.circle(ctx, cx + size * 0.04, cy - size * 0.48, size * 0.08)
    shapes.paint(ctx, palette.RED, width=2)


def draw_bubble(ctx, cx, cy, size, colour=palette.SKY):
    r = size / 2.0
    shapes.circle(ctx, cx, cy, r * 0.94)
    ctx.set_source(shapes.radial_gradient(cx - r * 0.3, cy - r * 0.3, r * 1.3,
                                          [(0.0, palette.WHITE, 0.95), (0.45, colour, 0.85),
                                           (1.0, palette.darker(colour, 0.15), 0.95)]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*palette.outline_of(colour), 1.0)
    ctx.set_line_width(max(2.0, size * 0.03))
    ctx.stroke()
    shapes.ellipse(ctx, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.15, angle=-35)
    shapes.flat(ctx, palette.WHITE, 0.9)


def draw_bow(ctx, cx, cy, size, colour=palette.ROSE):
    for side in (-1, 1):
        shapes.blob(ctx, [(cx, cy), (cx + side * size * 0.5, cy - size * 0.32), (cx + side * size * 0.5,
                          cy + size * 0.3)], tension=0.6)
        shapes.paint(ctx, colour, width=3)
    shapes.circle(ctx, cx, cy, size * 0.13)
    shapes.paint(ctx, palette.darker(colour, 0.1), width=3)


def draw_flag(ctx, cx, cy, size, colour=palette.RED):
    pole_x = cx - size * 0.3
    shapes.line(ctx, [(pole_x, cy + size * 0.5), (pole_x, cy - size * 0.5)], palette.INK, size * 0.06,
                smooth=False)
    cols, rows = 4, 3
    w, h = size * 0.7 / cols, size * 0.45 / rows
    for r in range(rows):
        for c in range(cols):
            x = pole_x + c * w
            y = cy - size * 0.48 + r * h + math.sin(c * 1.3) * size * 0.03
            ctx.rectangle(x, y, w + 0.5, h + 0.5)
            shapes.flat(ctx, palette.WHITE if (r + c) % 2 else palette.INK)
    shapes.circle(ctx, pole_x, cy - size * 0.5, size * 0.05)
    shapes.flat(ctx, colour)


def draw_blocks(ctx, cx, cy, size):
    s = size * 0.34
    for (dx, dy), colour in (((-0.5, 0.5), palette.ROSE), ((0.5, 0.5), palette.SKY_DEEP), ((0.0, -0.5),
                                                                                          palette.BUTTER)):
        shapes.rounded_rect(ctx, cx + dx * s * 1.05 - s / 2, cy + dy * s * 1.05 - s / 2, s, s, s * 0.18)
        shapes.paint(ctx, colour, width=3)


def draw_balloon(ctx, cx, cy, size, colour=palette.ROSE, stripes=palette.BUTTER):
    r = size * 0.36
    top = cy - size * 0.12
    ctx.move_to(cx, top + r * 1.35)
    ctx.curve_to(cx - r * 1.5, top + r * 0.5, cx - r * 1.15, top - r * 1.2, cx, top - r * 1.05)
    ctx.curve_to(cx + r * 1.15, top - r * 1.2, cx + r * 1.5, top + r * 0.5, cx, top + r * 1.35)
    ctx.close_path()
    shapes.paint(ctx, colour, width=3)
    for dx in (-0.45, 0.45):
        ctx.move_to(cx, top - r * 1.0)
        ctx.curve_to(cx + dx * r * 1.6, top - r * 0.6, cx + dx * r * 1.4, top + r * 0.6, cx, top + r * 1.3)
        ctx.set_source_rgb(*stripes)
        ctx.set_line_width(r * 0.22)
        ctx.stroke()
    basket_y = cy + size * 0.36
    for dx in (-0.3, 0.3):
        shapes.line(ctx, [(cx + dx * r * 0.8, top + r * 1.25), (cx + dx * r * 1.1, basket_y)], palette.INK, 2.5,
                    smooth=False)
    shapes.rounded_rect(ctx, cx - r * 0.42, basket_y, r * 0.84, size * 0.13, size * 0.03)
    shapes.paint(ctx, palette.WOOD, width=2.5, gloss=False)


def draw_shell(ctx, cx, cy, size, colour=palette.PEACH):
    """A scallop shell (the reward clam)."""
    r = size * 0.5
    ctx.move_to(cx - r * 0.15, cy + r * 0.7)
    ctx.line_to(cx - r * 0.95, cy)
    ctx.curve_to(cx - r * 0.9, cy - r * 0.9, cx + r * 0.9, cy - r * 0.9, cx + r * 0.95, cy)
    ctx.line_to(cx + r * 0.15, cy + r * 0.7)
    ctx.close_path()
    shapes.paint(ctx, colour, width=3)
    for i in range(5):
        a = math.radians(-150 + i * 30)
        shapes.line(ctx, [(cx, cy + r * 0.6), (cx + math.cos(a) * r * 0.75, cy + math.sin(a) * r * 0.65)],
                    palette.outline_of(colour), 2.5, smooth=False)
    shapes.rounded_rect(ctx, cx - r * 0.3, cy + r * 0.6, r * 0.6, r * 0.3, r * 0.1)
    shapes.paint(ctx, palette.darker(colour, 0.1), width=2.5, gloss=False)


DRAWERS = {
    "puzzle": draw_puzzle, "card": draw_card, "lipstick": draw_lipstick, "mirror": draw_mirror,
    "magnifier": draw_magnifier, "chest": draw_chest, "cupcake": draw_cupcake, "bubble": draw_bubble,
    "bow": draw_bow, "flag": draw_flag, "blocks": draw_blocks, "balloon": draw_balloon, "shell": draw_shell,
}


def picture(name, width, height, size=None, **colours):
    surface, ctx = shapes.canvas(width, height)
    DRAWERS[name](ctx, width / 2.0, height / 2.0, size or min(width, height) * 0.86, **colours)
    return surface
