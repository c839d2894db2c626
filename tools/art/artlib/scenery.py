"""Landscape pieces shared by the backgrounds: sky, rolling hills, grass, flowers, trees, mountains, floating
islands, a castle and little houses. Every function either draws into a context (image space, y down) or returns
its own picture; randomness comes from the `random.Random` the caller passes, so pictures are repeatable."""
import math

from artlib import palette, shapes


def sky(ctx, width, height, top=palette.SKY_DEEP, bottom=palette.lighter(palette.SKY, 0.55), y0=0.0):
    ctx.rectangle(0, y0, width, height)
    ctx.set_source(shapes.vertical_gradient(y0, y0 + height, [(0.0, top, 1.0), (1.0, bottom, 1.0)]))
    ctx.fill()


def hill_line(rng, width, base_y, amplitude, bumps, phase=0.0):
    """Points of a gentle wavy ridge from x = -40 to width + 40."""
    points = []
    steps = max(8, bumps * 6)
    offsets = [rng.uniform(-0.35, 0.35) for _ in range(bumps + 2)]
    for i in range(steps + 1):
        x = -40 + (width + 80) * i / steps
        t = i / steps * bumps
        k = int(t)
        wave = math.sin((t + phase) * math.pi) * (1.0 + offsets[k])
        points.append((x, base_y - amplitude * abs(wave)))
    return points


def hill(ctx, points, bottom, colour, outline=True):
    """Fill under a ridge down to `bottom`, with a soft edge line along the ridge."""
    ctx.move_to(points[0][0], bottom)
    ctx.line_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.line_to(points[-1][0], bottom)
    ctx.close_path()
    ctx.set_source(shapes.vertical_gradient(min(p[1] for p in points), bottom,
                                            [(0.0, palette.lighter(colour, 0.15), 1.0), (1.0, colour, 1.0)]))
    ctx.fill()
    if outline:
        ctx.new_path()
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.set_source_rgba(*palette.outline_of(colour), 0.55)
        ctx.set_line_width(4)
        ctx.stroke()


def grass_tufts(ctx, rng, x0, x1, y, colour=palette.LEAF, count=30, height=18):
    for _ in range(count):
        x = rng.uniform(x0, x1)
        h = height * rng.uniform(0.6, 1.2)
        for dx in (-5, 0, 5):
            ctx.move_to(x + dx * 0.6, y)
            ctx.curve_to(x + dx * 0.8, y - h * 0.5, x + dx * 1.6, y - h * 0.8, x + dx * 2.0, y - h)
        ctx.set_source_rgba(*palette.darker(colour, 0.1), 0.8)
        ctx.set_line_width(3)
        ctx.stroke()


def flower(ctx, x, y, r, petal, centre=palette.BUTTER):
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        shapes.circle(ctx, x + math.cos(a) * r * 0.9, y + math.sin(a) * r * 0.9, r * 0.7)
    shapes.paint(ctx, petal, width=1.5, gloss=False)
    shapes.circle(ctx, x, y, r * 0.55)
    shapes.paint(ctx, centre, width=1.2, gloss=False)


def flowers(ctx, rng, x0, x1, y0, y1, count, size=9):
    colours = [palette.PINK, palette.LILAC, palette.BUTTER, palette.WHITE, palette.CORAL]
    for _ in range(count):
        flower(ctx, rng.uniform(x0, x1), rng.uniform(y0, y1), size * rng.uniform(0.7, 1.2), rng.choice(colours))


def tree(width, height, rng, crown=palette.GRASS, fruit=palette.ROSE):
    """A round friendly tree standing on the bottom centre of its picture."""
    surface, ctx = shapes.canvas(width, height)
    cx = width / 2.0
    trunk_w = width * 0.16
    shapes.rounded_rect(ctx, cx - trunk_w / 2, height * 0.5, trunk_w, height * 0.48, trunk_w * 0.4)
    shapes.paint(ctx, palette.BROWN, width=3, gloss=False)
    blobs = [(cx, height * 0.32, width * 0.34), (cx - width * 0.22, height * 0.42, width * 0.24),
             (cx + width * 0.22, height * 0.42, width * 0.25), (cx - width * 0.1, height * 0.18, width * 0.24),
             (cx + width * 0.14, height * 0.2, width * 0.22)]
    for x, y, r in blobs:
        shapes.circle(ctx, x, y, r)
    shapes.paint(ctx, crown, width=3)
    for _ in range(6):
        x = cx + rng.uniform(-0.3, 0.3) * width
        y = height * rng.uniform(0.15, 0.5)
        shapes.circle(ctx, x, y, width * 0.035)
        shapes.paint(ctx, fruit, width=1.5, gloss=False)
    return surface


def mountain(width, height, rng, colour=palette.LAVENDER, snow=palette.WHITE, peaks=3):
    """A range of soft rounded peaks with snowy caps; the base is the picture's bottom edge."""
    surface, ctx = shapes.canvas(width, height)
    xs = sorted(rng.uniform(0.15, 0.85) * width for _ in range(peaks))
    for i, x in enumerate(xs):
        top = height * rng.uniform(0.05, 0.35)
        spread = width * rng.uniform(0.22, 0.34)
        shade = palette.mix(colour, palette.SKY_DEEP, 0.15 * (i % 2))
        pts = [(x - spread * 1.6, height + 4), (x - spread * 0.35, top + (height - top) * 0.25), (x, top),
               (x + spread * 0.35, top + (height - top) * 0.25), (x + spread * 1.6, height + 4)]
        shapes.rounded_polygon(ctx, pts, 0.28)
        shapes.paint(ctx, shade, width=3)
        cap = [(x - spread * 0.34, top + (height - top) * 0.24), (x, top + 2), (x + spread * 0.34,
               top + (height - top) * 0.24), (x + spread * 0.15, top + (height - top) * 0.3),
               (x, top + (height - top) * 0.22), (x - spread * 0.15, top + (height - top) * 0.3)]
        shapes.rounded_polygon(ctx, cap, 0.3)
        shapes.flat(ctx, snow, 0.95)
    return surface


def island(width, height, rng, grass=palette.GRASS, earth=palette.WOOD):
    """A floating grassy island: flat grassy top at 35 % of the height, rocky rounded underside."""
    surface, ctx = shapes.canvas(width, height)
    top = height * 0.32
    under = [(8, top), (width * 0.2, height * 0.7), (width * 0.42, height * 0.96), (width * 0.6, height * 0.86),
             (width * 0.8, height * 0.62), (width - 8, top)]
    shapes.blob(ctx, under, tension=0.4)
    shapes.paint(ctx, earth, width=3)
    for _ in range(5):
        shapes.ellipse(ctx, rng.uniform(0.25, 0.75) * width, rng.uniform(0.45, 0.75) * height,
                       width * 0.04, height * 0.035)
        shapes.flat(ctx, palette.darker(earth, 0.15), 0.7)
    shapes.rounded_rect(ctx, 4, top - height * 0.14, width - 8, height * 0.26, height * 0.13)
    shapes.paint(ctx, grass, width=3)
    flowers(ctx, rng, width * 0.1, width * 0.9, top - height * 0.08, top + height * 0.02, max(3, width // 70), 7)
    return surface


def castle(width, height, wall=palette.lighter(palette.LILAC, 0.3), roof=palette.ROSE, window=palette.SKY_DEEP,
           door=palette.WOOD, flag=palette.BUTTER, heart=palette.PINK, gloss=True):
    """A fairy-tale castle standing on the bottom edge of its picture.

    gloss: False paints every part in its own colours only (no shading towards white, no gloss), for a castle the
    scene tints."""
    surface, ctx = shapes.canvas(width, height)
    base = height - 6
    towers = [(0.16, 0.55, 0.16), (0.84, 0.55, 0.16), (0.5, 0.38, 0.2), (0.33, 0.5, 0.13), (0.67, 0.5, 0.13)]
    shapes.rounded_rect(ctx, width * 0.12, height * 0.58, width * 0.76, base - height * 0.58, 14)
    shapes.paint(ctx, wall, width=3, gloss=gloss, shade=gloss)
    for fx, fy, fw in towers:
        x0 = width * (fx - fw / 2)
        shapes.rounded_rect(ctx, x0, height * fy, width * fw, base - height * fy, 10)
        shapes.paint(ctx, wall, width=3, gloss=gloss, shade=gloss)
        ctx.move_to(x0 - width * 0.02, height * fy + 6)
        ctx.curve_to(x0 + width * fw * 0.35, height * fy - height * 0.05, width * fx - 4,
                     height * (fy - 0.2), width * fx, height * (fy - 0.24))
        ctx.curve_to(width * fx + 4, height * (fy - 0.2), x0 + width * fw * 0.65, height * fy - height * 0.05,
                     x0 + width * fw + width * 0.02, height * fy + 6)
        ctx.close_path()
        shapes.paint(ctx, roof, width=3, gloss=gloss, shade=gloss)
        shapes.line(ctx, [(width * fx, height * (fy - 0.24)), (width * fx, height * (fy - 0.3))], palette.INK, 3,
                    smooth=False)
        shapes.polygon(ctx, [(width * fx, height * (fy - 0.3)), (width * fx + 18, height * (fy - 0.285)),
                             (width * fx, height * (fy - 0.27))])
        shapes.flat(ctx, flag)
        shapes.rounded_rect(ctx, width * fx - 9, height * (fy + 0.07), 18, 26, 9)
        shapes.paint(ctx, window, width=2, gloss=False, shade=gloss)
    door_w = width * 0.16
    ctx.move_to(width / 2 - door_w / 2, base)
    ctx.line_to(width / 2 - door_w / 2, base - height * 0.12)
    ctx.arc(width / 2, base - height * 0.12, door_w / 2, math.pi, 2 * math.pi)
    ctx.line_to(width / 2 + door_w / 2, base)
    ctx.close_path()
    shapes.paint(ctx, door, width=3, gloss=False, shade=gloss)
    heart_y = height * 0.5
    shapes.heart(ctx, width / 2, heart_y, width * 0.08)
    shapes.paint(ctx, heart, width=2, gloss=gloss, shade=gloss)
    return surface


def cottage(width, height, body, roof, roof_style="pointed", door=palette.WOOD, sign=None):
    """A small house standing on the bottom edge of its picture: body, roof of a style, door, windows.

    roof_style: "pointed", "round", "dome" or "flat"; sign: a function(ctx, cx, cy, size) drawing an emblem on the
    roof or the wall. Every pixel drawn has some red, so pixel hit tests on it work.
    """
    surface, ctx = shapes.canvas(width, height)
    base = height - 4
    body_top = height * 0.45
    bx0, bx1 = width * 0.14, width * 0.86
    shapes.rounded_rect(ctx, bx0, body_top, bx1 - bx0, base - body_top, 18)
    shapes.paint(ctx, body, width=3)
    if roof_style == "pointed":
        shapes.rounded_polygon(ctx, [(width * 0.04, body_top + 14), (width / 2, height * 0.06),
                                     (width * 0.96, body_top + 14)], 0.12)
    elif roof_style == "round":
        ctx.move_to(width * 0.05, body_top + 16)
        ctx.curve_to(width * 0.05, height * 0.02, width * 0.95, height * 0.02, width * 0.95, body_top + 16)
        ctx.close_path()
    elif roof_style == "dome":
        shapes.ellipse(ctx, width / 2, body_top + 6, width * 0.4, height * 0.32)
    else:
        shapes.rounded_rect(ctx, width * 0.08, body_top - height * 0.1, width * 0.84, height * 0.14, 10)
    shapes.paint(ctx, roof, width=3)
    door_w, door_h = width * 0.2, (base - body_top) * 0.52
    ctx.move_to(width / 2 - door_w / 2, base)
    ctx.line_to(width / 2 - door_w / 2, base - door_h + door_w / 2)
    ctx.arc(width / 2, base - door_h + door_w / 2, door_w / 2, math.pi, 2 * math.pi)
    ctx.line_to(width / 2 + door_w / 2, base)
    ctx.close_path()
    shapes.paint(ctx, door, width=3, gloss=False)
    shapes.circle(ctx, width / 2 + door_w * 0.28, base - door_h * 0.42, 3.5)
    shapes.flat(ctx, palette.BUTTER)
    for wx in (0.27, 0.73):
        shapes.rounded_rect(ctx, width * wx - width * 0.075, body_top + (base - body_top) * 0.2, width * 0.15,
                            width * 0.13, 10)
        shapes.paint(ctx, palette.lighter(palette.SKY, 0.3), outline=palette.outline_of(body), width=2.5)
        shapes.line(ctx, [(width * wx, body_top + (base - body_top) * 0.2),
                          (width * wx, body_top + (base - body_top) * 0.2 + width * 0.13)],
                    palette.outline_of(body), 2, smooth=False)
    if sign:
        sign(ctx, width / 2, body_top - height * 0.13, width * 0.26)
    return surface
