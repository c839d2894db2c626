"""The bath (level 3): the bathroom, the tub in three layers with its water, the three-page tool panel with its
plates and arrows, the eight tools at rest and in the hand, their particle effects and the bath's own sounds (the
shared "tool exit.mp3", "cleaningSpray.mp3" and "PhaseCompleteParticle.plist" come with the stable).

Geometry the scene relies on (points, y up, as the scene places things):
- the tub's front picture is 720 x 480, centred at (570, 254) of the scene layer, so the tub's own space starts at
  layer (210, 14); inside it the back (centred at (319, 237)), the water (bottom centre at (343, 229) and
  (311, 256)) and the tap water (from (567, 451), the tap's spout) are drawn for that space;
- the water picture is squeezed to 0.8 wide and 0.4 high at the start and rises to full size;
- a plate's disc is centred on (80, 78), where the tools rest on it;
- in-hand tools carry their particle emitters at fixed points of their pictures: the soap's middle (80, 65), the
  shower head (50, 225) with its water fan at (73, 215), the towel's lower-left corner (50, 0), the shampoo's nozzle
  (30, 200), the spray's nozzle (62, 178) with its shine (0, 178) where the mist lands.
"""
import math

import cairo

from artlib import audio, palette, particles, shapes, ui

FOLDER = "bath"

TUB_W, TUB_H = 720, 480
# The opening of the tub in the tub's space (y up): the water surface's outline and the rim round it.
OPENING = (320.0, 300.0, 285.0, 70.0)
RIM = 16.0
WATER_W, WATER_H = 560, 130
BACK_W, BACK_H = 600, 300
BACK_CENTRE = (319.0, 237.0)

TUB_PINK = palette.mix(palette.LAVENDER, palette.LILAC, 0.45)
ENAMEL = palette.hex_colour("#fffafc")
INSIDE = palette.hex_colour("#f7e6f3")
WATER = palette.hex_colour("#8fd8ff")
WATER_DEEP = palette.hex_colour("#5fb6ee")
TILE = palette.hex_colour("#c9efff")
TILE_LINE = palette.hex_colour("#a6dcf3")
FLOOR_A = palette.hex_colour("#fff4e2")
FLOOR_B = palette.hex_colour("#ffe6c4")


def up(height, y):
    """A y of the scene's space (up from the bottom) in the picture's pixels (down from the top)."""
    return height - y


# --- the room ----------------------------------------------------------------------------------------------

def background():
    """1280 x 768 (the squeezed layer shows x -128..1152): tiled wall, a window, a towel rack and a shelf on the
    right, a pink baseboard and a chequered floor with the bath mat where the pony stands after the bath."""
    w, h = 1280, 768
    surface, ctx = shapes.canvas(w, h)
    floor_top = up(h, 262)
    ctx.rectangle(0, 0, w, floor_top)
    ctx.set_source(shapes.vertical_gradient(0, floor_top, [(0.0, palette.lighter(TILE, 0.35), 1.0),
                                                            (1.0, TILE, 1.0)]))
    ctx.fill()
    tile = 64
    for row in range(int(floor_top // tile) + 1):
        for col in range(w // tile + 1):
            x, y = col * tile, floor_top - (row + 1) * tile
            shapes.rounded_rect(ctx, x + 3, y + 3, tile - 6, tile - 6, 10)
            ctx.set_source_rgba(1, 1, 1, 0.28 if (row + col) % 2 else 0.12)
            ctx.fill()
    for x in range(0, w + 1, tile):
        shapes.line(ctx, [(x, 0), (x, floor_top)], TILE_LINE, 2, 0.5, smooth=False)
    for y in range(int(floor_top), 0, -tile):
        shapes.line(ctx, [(0, y), (w, y)], TILE_LINE, 2, 0.5, smooth=False)
    # A band of pink tiles with little hearts at a child's eye level.
    band = up(h, 420)
    ctx.rectangle(0, band - 22, w, 44)
    ctx.set_source_rgba(*palette.lighter(palette.PINK, 0.25), 1.0)
    ctx.fill()
    for x in range(32, w, 64):
        shapes.heart(ctx, x, band, 20)
        shapes.flat(ctx, palette.WHITE, 0.8)
    shapes.line(ctx, [(0, band - 22), (w, band - 22)], palette.darker(palette.PINK, 0.1), 3, 0.6, smooth=False)
    shapes.line(ctx, [(0, band + 22), (w, band + 22)], palette.darker(palette.PINK, 0.1), 3, 0.6, smooth=False)
    _bubbles_on_wall(ctx)
    _window(ctx, 1050, 130, 200, 190)
    _shelf(ctx, 1088, up(h, 470))
    _floor(ctx, w, h, floor_top)
    _towel_rack(ctx, 1160, up(h, 330))
    _bath_mat(ctx, 640, up(h, 128))
    _plant(ctx, 1225, up(h, 120))
    return surface


def _bubbles_on_wall(ctx):
    for x, y, r in ((420, 90, 26), (470, 150, 14), (380, 170, 10), (760, 70, 18), (820, 120, 11), (300, 60, 12),
                    (620, 40, 9), (900, 200, 13)):
        shapes.circle(ctx, x, y, r)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill_preserve()
        ctx.set_source_rgba(1, 1, 1, 0.8)
        ctx.set_line_width(2.5)
        ctx.stroke()
        shapes.ellipse(ctx, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.16, -35)
        shapes.flat(ctx, palette.WHITE, 0.9)


def _window(ctx, x, y, w, h):
    shapes.rounded_rect(ctx, x - 10, y - 10, w + 20, h + 20, 26)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(TILE_LINE, 0.2), width=3)
    shapes.rounded_rect(ctx, x, y, w, h, 18)
    ctx.set_source(shapes.vertical_gradient(y, y + h, [(0.0, palette.SKY_DEEP, 1.0),
                                                        (1.0, palette.lighter(palette.SKY, 0.4), 1.0)]))
    ctx.fill()
    shapes.cloud(ctx, x + 20, y + 40, 110, 56, 3)
    shapes.flat(ctx, palette.WHITE, 0.95)
    shapes.cloud(ctx, x + 110, y + 100, 80, 40, 3)
    shapes.flat(ctx, palette.WHITE, 0.9)
    shapes.circle(ctx, x + w - 40, y + 38, 20)
    shapes.paint(ctx, palette.BUTTER, width=2)
    shapes.line(ctx, [(x + w / 2.0, y), (x + w / 2.0, y + h)], palette.WHITE, 8, smooth=False)
    shapes.line(ctx, [(x, y + h / 2.0), (x + w, y + h / 2.0)], palette.WHITE, 8, smooth=False)
    for side in (-1, 1):
        cx = x + w / 2.0 + side * (w / 2.0 + 6)
        shapes.blob(ctx, [(cx - 22 * side, y - 18), (cx + 26 * side, y - 18), (cx + 34 * side, y + h * 0.5),
                          (cx + 18 * side, y + h + 12), (cx - 8 * side, y + h * 0.6)])
        shapes.paint(ctx, palette.LILAC, width=2.5)
    shapes.rounded_rect(ctx, x - 40, y - 30, w + 80, 20, 10)
    shapes.paint(ctx, palette.LAVENDER, width=2.5)


def _shelf(ctx, cx, y):
    shapes.rounded_rect(ctx, cx - 90, y, 180, 16, 8)
    shapes.paint(ctx, palette.WOOD, width=2.5)
    # A rubber duck and two little bottles.
    shapes.ellipse(ctx, cx - 40, y - 22, 28, 20)
    shapes.circle(ctx, cx - 26, y - 50, 15)
    shapes.paint(ctx, palette.BUTTER, width=2.5)
    shapes.ellipse(ctx, cx - 10, y - 48, 9, 5)
    shapes.paint(ctx, palette.ORANGE, width=2)
    shapes.circle(ctx, cx - 24, y - 54, 3)
    shapes.flat(ctx, palette.INK)
    for bx, colour, height in ((cx + 25, palette.MINT, 46), (cx + 62, palette.LAVENDER, 36)):
        shapes.rounded_rect(ctx, bx - 13, y - height, 26, height, 9)
        shapes.paint(ctx, colour, width=2.5)
        shapes.rounded_rect(ctx, bx - 6, y - height - 10, 12, 12, 4)
        shapes.paint(ctx, palette.WHITE, width=2)


def _floor(ctx, w, h, floor_top):
    ctx.rectangle(0, floor_top, w, h - floor_top)
    ctx.set_source_rgba(*FLOOR_A, 1.0)
    ctx.fill()
    size = 80
    rows = int((h - floor_top) // (size / 2)) + 2
    # Diamonds of every other row: a checkerboard turned by 45 degrees.
    for row in range(1, rows, 2):
        for col in range(-1, w // size + 2):
            cx = col * size + (size / 2 if row % 2 else 0)
            cy = floor_top + row * size / 2
            shapes.polygon(ctx, [(cx, cy - size / 4), (cx + size / 2, cy), (cx, cy + size / 4),
                                 (cx - size / 2, cy)])
            ctx.set_source_rgba(*FLOOR_B, 1.0)
            ctx.fill()
    ctx.rectangle(0, floor_top - 16, w, 22)
    ctx.set_source(shapes.vertical_gradient(floor_top - 16, floor_top + 6,
                                            [(0.0, palette.WHITE, 1.0), (1.0, palette.lighter(palette.PINK, 0.3),
                                                                          1.0)]))
    ctx.fill()
    shapes.line(ctx, [(0, floor_top - 16), (w, floor_top - 16)], palette.darker(palette.PINK, 0.1), 3, 0.7,
                smooth=False)
    shapes.line(ctx, [(0, floor_top + 6), (w, floor_top + 6)], palette.darker(FLOOR_B, 0.15), 3, 0.7,
                smooth=False)


def _towel_rack(ctx, cx, y):
    shapes.rounded_rect(ctx, cx - 80, y, 160, 12, 6)
    shapes.paint(ctx, palette.GREY, width=2)
    for side in (-1, 1):
        shapes.circle(ctx, cx + side * 82, y + 6, 10)
        shapes.paint(ctx, palette.GREY, width=2)
    shapes.rounded_rect(ctx, cx - 60, y - 6, 120, 150, 14)
    shapes.paint(ctx, palette.MINT, width=3)
    for stripe in (95, 115):
        shapes.rounded_rect(ctx, cx - 60, y + stripe, 120, 10, 4)
        shapes.flat(ctx, palette.WHITE, 0.85)


def _bath_mat(ctx, cx, cy):
    shapes.ellipse(ctx, cx, cy, 250, 44)
    shapes.paint(ctx, palette.LILAC, width=3)
    shapes.ellipse(ctx, cx, cy, 215, 32)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.set_line_width(6)
    ctx.set_dash([2, 14])
    ctx.stroke()
    ctx.set_dash([])


def _plant(ctx, cx, base):
    for angle in (-40, -15, 10, 35, 60):
        a = math.radians(angle - 90)
        tip = (cx + math.cos(a) * 120, base - 70 + math.sin(a) * 120)
        shapes.blob(ctx, [(cx, base - 60), (cx + (tip[0] - cx) * 0.5 - 18, (tip[1] + base - 60) / 2), tip,
                          (cx + (tip[0] - cx) * 0.5 + 18, (tip[1] + base - 60) / 2)])
        shapes.paint(ctx, palette.GRASS, width=2.5)
    shapes.rounded_polygon(ctx, [(cx - 42, base - 70), (cx + 42, base - 70), (cx + 32, base), (cx - 32, base)],
                           0.15)
    shapes.paint(ctx, palette.CORAL, width=3)


# --- the tub -------------------------------------------------------------------------------------------------

def _opening_path(ctx, height, grow=0.0, origin=(0.0, 0.0)):
    cx, cy, rx, ry = OPENING
    shapes.ellipse(ctx, cx - origin[0], up(height, cy - origin[1]), rx + grow, ry + grow)


def _near_arc(ctx, height, grow):
    """The near (lower) half of the opening's outline, left to right, as the current path."""
    cx, cy, rx, ry = OPENING
    ctx.save()
    ctx.translate(cx, up(height, cy))
    ctx.scale(rx + grow, ry + grow)
    ctx.arc_negative(0, 0, 1, math.pi, 0)
    ctx.restore()


def tub_front():
    """The near wall of the tub with its rim, claw feet and the tap at its right end; clear above the rim."""
    surface, ctx = shapes.canvas(TUB_W, TUB_H)
    h = TUB_H
    cx, cy, rx, ry = OPENING
    outer = rx + RIM
    # Claw feet.
    for fx in (110, 530):
        shapes.blob(ctx, [(fx - 30, up(h, 70)), (fx + 30, up(h, 70)), (fx + 26, up(h, 18)), (fx + 40, up(h, 4)),
                          (fx - 40, up(h, 4)), (fx - 26, up(h, 18))])
        shapes.paint(ctx, palette.GOLD, width=3)
    # The tap: a column at the right end, its neck curving over to the spout above the water.
    shapes.rounded_rect(ctx, 600, up(h, 455), 30, 170, 13)
    shapes.paint(ctx, palette.GREY, outline=palette.darker(palette.GREY, 0.35), width=3)
    ctx.new_path()
    ctx.move_to(615, up(h, 440))
    ctx.curve_to(615, up(h, 505), 567, up(h, 500), 567, up(h, 466))
    ctx.set_line_width(22)
    ctx.set_source_rgba(*palette.darker(palette.GREY, 0.35), 1.0)
    ctx.stroke_preserve()
    ctx.set_line_width(16)
    ctx.set_source_rgba(*palette.lighter(palette.GREY, 0.3), 1.0)
    ctx.stroke()
    shapes.rounded_rect(ctx, 555, up(h, 466), 24, 14, 5)
    shapes.paint(ctx, palette.GREY, outline=palette.darker(palette.GREY, 0.35), width=2.5)
    for kx, colour in ((588, palette.ROSE), (642, palette.SKY_DEEP)):
        shapes.circle(ctx, kx, up(h, 380), 13)
        shapes.paint(ctx, colour, width=2.5)
    # The body: from the outer rim's near half down to a rounded bottom.
    ctx.new_path()
    ctx.move_to(cx - outer, up(h, cy))
    ctx.curve_to(cx - outer + 4, up(h, 150), cx - outer + 40, up(h, 62), cx - outer + 120, up(h, 56))
    ctx.line_to(cx + outer - 120, up(h, 56))
    ctx.curve_to(cx + outer - 40, up(h, 62), cx + outer - 4, up(h, 150), cx + outer, up(h, cy))
    ctx.save()
    ctx.translate(cx, up(h, cy))
    ctx.scale(outer, ry + RIM)
    ctx.arc(0, 0, 1, 0, math.pi)
    ctx.restore()
    ctx.close_path()
    shapes.paint(ctx, TUB_PINK, width=3.5)
    # Bubbles and hearts on the side.
    for bx, by, r in ((150, 150, 16), (190, 120, 9), (470, 140, 13), (505, 170, 8), (320, 100, 10)):
        shapes.circle(ctx, bx, up(h, by), r)
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.set_line_width(3)
        ctx.stroke()
    for hx, hy in ((250, 150), (390, 140)):
        shapes.heart(ctx, hx, up(h, hy), 30)
        shapes.flat(ctx, palette.WHITE, 0.75)
    # The rim's near half, thick white enamel.
    _near_arc(ctx, h, RIM / 2.0)
    ctx.set_line_width(RIM + 6)
    ctx.set_source_rgba(*palette.darker(TUB_PINK, 0.3), 1.0)
    ctx.stroke()
    _near_arc(ctx, h, RIM / 2.0)
    ctx.set_line_width(RIM)
    ctx.set_source_rgba(*ENAMEL, 1.0)
    ctx.stroke()
    _near_arc(ctx, h, RIM / 2.0 - 3)
    ctx.set_line_width(4)
    ctx.set_source_rgba(1, 1, 1, 1.0)
    ctx.stroke()
    return surface


def tub_back():
    """The inside of the tub and the far half of its rim, seen above the near rim and behind the pony."""
    surface, ctx = shapes.canvas(BACK_W, BACK_H)
    h = BACK_H
    origin = (BACK_CENTRE[0] - BACK_W / 2.0, BACK_CENTRE[1] - BACK_H / 2.0)
    cx, cy, rx, ry = OPENING
    ox, oy = cx - origin[0], up(h, cy - origin[1])
    shapes.ellipse(ctx, ox, oy, rx + RIM, ry + RIM)
    shapes.flat(ctx, palette.darker(TUB_PINK, 0.3))
    shapes.ellipse(ctx, ox, oy, rx + RIM - 3, ry + RIM - 3)
    shapes.flat(ctx, ENAMEL)
    shapes.ellipse(ctx, ox, oy, rx, ry)
    ctx.set_source(shapes.vertical_gradient(oy - ry, oy + ry, [(0.0, palette.darker(INSIDE, 0.12), 1.0),
                                                                (0.6, INSIDE, 1.0), (1.0, ENAMEL, 1.0)]))
    ctx.fill()
    ctx.save()
    ctx.translate(ox, oy)
    ctx.scale(rx + RIM / 2.0, ry + RIM / 2.0)
    ctx.arc(0, 0, 1, math.pi * 1.1, math.pi * 1.45)
    ctx.restore()
    ctx.set_line_width(4)
    ctx.set_source_rgba(1, 1, 1, 1.0)
    ctx.stroke()
    return surface


def tub_water():
    """Bath water with a bubbly top; its sides curve in so that it stays inside the tub at every scale."""
    surface, ctx = shapes.canvas(WATER_W, WATER_H)
    w, h = WATER_W, WATER_H
    left, right, top = 30.0, w - 30.0, 18.0
    ctx.move_to(left, h)
    ctx.curve_to(left - 8, h * 0.55, left + 10, top + 6, left + 60, top)
    ctx.curve_to(w * 0.35, top - 10, w * 0.65, top - 10, right - 60, top)
    ctx.curve_to(right - 10, top + 6, right + 8, h * 0.55, right, h)
    ctx.close_path()
    ctx.set_source(shapes.vertical_gradient(top, h, [(0.0, palette.lighter(WATER, 0.25), 0.95),
                                                      (0.5, WATER, 0.92), (1.0, WATER_DEEP, 0.95)]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*palette.darker(WATER_DEEP, 0.15), 0.8)
    ctx.set_line_width(3)
    ctx.stroke()
    for y, alpha in ((top + 24, 0.55), (top + 50, 0.35), (top + 78, 0.25)):
        for x in range(int(left + 50), int(right - 50), 90):
            shapes.line(ctx, [(x, y), (x + 20, y - 5), (x + 40, y)], palette.WHITE, 4, alpha)
    # Foam bubbles along the surface.
    rng_bubbles = [(70, 12, 14), (105, 8, 18), (150, 4, 13), (200, 2, 16), (250, 0, 12), (300, 0, 17), (350, 2, 13),
                   (400, 4, 16), (445, 8, 13), (485, 12, 15)]
    for x, dy, r in rng_bubbles:
        shapes.circle(ctx, x, top + dy, r)
        shapes.paint(ctx, palette.WHITE, outline=palette.lighter(palette.SKY_DEEP, 0.3), width=2, gloss=False)
        shapes.circle(ctx, x - r * 0.35, top + dy - r * 0.35, r * 0.22)
        shapes.flat(ctx, palette.lighter(palette.SKY, 0.5))
    return surface


# --- the tool panel ------------------------------------------------------------------------------------------

PANEL_W, PANEL_H = 248, 720
PANEL_FACE = 190


def panel_board():
    """The side panel. Its centre stands at panel x 104; the plates and arrows at x 75, so the face is drawn from
    panel x -20 (off the screen's left edge) to 170, centred on them."""
    surface, ctx = shapes.canvas(PANEL_W, PANEL_H)
    shapes.rounded_rect(ctx, 6, 14, PANEL_FACE, PANEL_H - 22, 44)
    shapes.flat(ctx, palette.INK, 0.22)
    shapes.rounded_rect(ctx, 0, 6, PANEL_FACE, PANEL_H - 22, 44)
    shapes.paint(ctx, palette.TEAL, width=3)
    shapes.rounded_rect(ctx, 14, 20, PANEL_FACE - 28, PANEL_H - 50, 34)
    shapes.paint(ctx, palette.lighter(palette.MINT, 0.35), outline=palette.darker(palette.TEAL, 0.2), width=2.5,
                 gloss=False)
    for x, y, r in ((40, 150, 8), (150, 210, 6), (30, 330, 6), (160, 420, 9), (40, 520, 7), (150, 610, 6)):
        shapes.circle(ctx, x, y, r)
        ctx.set_source_rgba(1, 1, 1, 0.8)
        ctx.set_line_width(2.5)
        ctx.stroke()
    return surface


def plate():
    """A round shelf for one tool, its disc centred on (80, 78) where the tool rests."""
    surface, ctx = shapes.canvas(160, 156)
    cx, cy = 80, 156 - 78
    shapes.circle(ctx, cx, cy + 4, 68)
    shapes.flat(ctx, palette.INK, 0.2)
    shapes.circle(ctx, cx, cy, 68)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(palette.TEAL, 0.25), width=3)
    shapes.circle(ctx, cx, cy, 56)
    ctx.set_source(shapes.radial_gradient(cx, cy - 10, 60, [(0.0, palette.lighter(palette.SKY, 0.55), 1.0),
                                                             (1.0, palette.lighter(palette.SKY, 0.15), 1.0)]))
    ctx.fill()
    return surface


def page_arrow():
    """The previous-page arrow, pointing up; the scene flips it for the next-page arrow."""
    surface, ctx = shapes.canvas(110, 90)
    shapes.rounded_rect(ctx, 4, 8, 102, 78, 36)
    shapes.flat(ctx, palette.darker(palette.ORANGE, 0.35))
    shapes.rounded_rect(ctx, 4, 4, 102, 76, 36)
    shapes.paint(ctx, palette.ORANGE, width=3)
    shapes.rounded_polygon(ctx, [(55, 14), (86, 48), (68, 48), (68, 68), (42, 68), (42, 48), (24, 48)], 0.15)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(palette.ORANGE, 0.45), width=2.5, gloss=False)
    return surface


# --- the tools -----------------------------------------------------------------------------------------------

SOAP = palette.hex_colour("#ff9ecf")
SHAMPOO = palette.PURPLE
SPRAY = palette.TEAL
TOWEL = palette.LAVENDER
COMB = palette.CORAL
SHOWER = palette.GREY


def _soap_bar(ctx, cx, cy, w, h, foam=True):
    shapes.rounded_rect(ctx, cx - w / 2, cy - h / 2 + h * 0.12, w, h, h * 0.4)
    shapes.flat(ctx, palette.darker(SOAP, 0.25))
    shapes.rounded_rect(ctx, cx - w / 2, cy - h / 2, w, h * 0.9, h * 0.4)
    shapes.paint(ctx, SOAP, width=3)
    shapes.heart(ctx, cx, cy - h * 0.05, h * 0.45)
    shapes.flat(ctx, palette.WHITE, 0.8)
    if foam:
        for dx, dy, r in ((-0.3, -0.55, 0.2), (-0.05, -0.62, 0.26), (0.22, -0.55, 0.2), (0.38, -0.42, 0.14)):
            shapes.circle(ctx, cx + dx * w, cy + dy * h, r * h)
        shapes.paint(ctx, palette.WHITE, outline=palette.lighter(palette.SKY_DEEP, 0.2), width=2, gloss=False)


def soap_thumb():
    surface, ctx = shapes.canvas(120, 100)
    _soap_bar(ctx, 60, 48, 84, 44)
    return surface


def soap_use():
    surface, ctx = shapes.canvas(160, 130)
    _soap_bar(ctx, 80, 72, 116, 62)
    return surface


def soap_dish():
    """The dish the soap rests in: it stays on the plate while the soap is in the child's hand."""
    surface, ctx = shapes.canvas(130, 110)
    ctx.move_to(10, 64)
    ctx.curve_to(20, 102, 110, 102, 120, 64)
    ctx.close_path()
    shapes.paint(ctx, palette.SKY_DEEP, width=3)
    shapes.ellipse(ctx, 65, 64, 56, 10)
    shapes.paint(ctx, palette.lighter(palette.SKY, 0.4), outline=palette.darker(palette.SKY_DEEP, 0.2), width=2.5,
                 gloss=False)
    for x in (30, 65, 100):
        shapes.circle(ctx, x, 84, 5)
        shapes.flat(ctx, palette.WHITE, 0.7)
    return surface


def _shower(ctx, head, hand, head_r, tilt):
    """A hand shower: a hose curl, the handle from `hand` up to the round head at `head` facing down-left."""
    hx, hy = hand
    ex, ey = head
    shapes.line(ctx, [(hx + 10, hy + 10), (hx + 30, hy + 40), (hx + 10, hy + 70), (hx - 20, hy + 60)],
                palette.darker(SHOWER, 0.35), 11)
    shapes.line(ctx, [(hx + 10, hy + 10), (hx + 30, hy + 40), (hx + 10, hy + 70), (hx - 20, hy + 60)],
                palette.lighter(SHOWER, 0.3), 6)
    ctx.new_path()
    ctx.move_to(hx, hy)
    ctx.line_to(ex + (hx - ex) * 0.15, ey + (hy - ey) * 0.15)
    ctx.set_line_width(head_r * 0.62 + 6)
    ctx.set_source_rgba(*palette.darker(SHOWER, 0.35), 1.0)
    ctx.stroke_preserve()
    ctx.set_line_width(head_r * 0.62)
    ctx.set_source_rgba(*palette.lighter(SHOWER, 0.2), 1.0)
    ctx.stroke()
    shapes.ellipse(ctx, ex, ey, head_r, head_r * 0.8, tilt)
    shapes.paint(ctx, palette.SKY_DEEP, outline=palette.darker(palette.SKY_DEEP, 0.35), width=3)
    shapes.ellipse(ctx, ex - head_r * 0.18, ey + head_r * 0.2, head_r * 0.7, head_r * 0.42, tilt)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(palette.SKY_DEEP, 0.2), width=2, gloss=False)
    for i in range(5):
        a = math.radians(tilt) + i * math.pi * 0.4
        shapes.circle(ctx, ex - head_r * 0.18 + math.cos(a) * head_r * 0.35,
                      ey + head_r * 0.2 + math.sin(a) * head_r * 0.2, 2.5)
        shapes.flat(ctx, palette.SKY_DEEP)


def shower_thumb():
    surface, ctx = shapes.canvas(110, 110)
    _shower(ctx, (40, 34), (82, 84), 28, -25)
    return surface


def shower_use():
    """150 x 260; the head on (50, 225) of the scene's space (y up), the handle down to the right."""
    surface, ctx = shapes.canvas(150, 260)
    _shower(ctx, (50, up(260, 225)), (112, up(260, 64)), 44, -25)
    return surface


def shower_water():
    """The water fan out of the shower head, shown while it runs: 200 x 200 centred on (73, 215) of the shower's
    picture, so the head at (50, 225) is at (77, 90) here and the water falls towards the bottom left."""
    surface, ctx = shapes.canvas(200, 200)
    head = (70, 100)
    for i in range(7):
        t = i / 6.0
        end = (22 + t * 100, 182 + math.sin(t * math.pi) * 10)
        mid = ((head[0] + end[0]) / 2.0 - 6, (head[1] + end[1]) / 2.0)
        shapes.line(ctx, [head, mid, end], palette.SKY_DEEP, 11, 0.45)
        shapes.line(ctx, [head, mid, end], palette.lighter(palette.SKY, 0.5), 5, 0.9)
        shapes.circle(ctx, end[0], end[1] + 4, 5)
        shapes.flat(ctx, palette.lighter(palette.SKY, 0.3), 0.9)
    return surface


def _towel(ctx, x, y, w, h, folded):
    if folded:
        for i, colour in enumerate((palette.lighter(TOWEL, 0.2), TOWEL)):
            top = y + i * h * 0.45
            shapes.rounded_rect(ctx, x, top, w, h * 0.5, h * 0.18)
            shapes.paint(ctx, colour, width=3)
            shapes.rounded_rect(ctx, x + w * 0.12, top + h * 0.3, w * 0.76, h * 0.07, 3)
            shapes.flat(ctx, palette.WHITE, 0.85)
        return
    shapes.blob(ctx, [(x + w * 0.1, y + h * 0.2), (x + w * 0.5, y + h * 0.02), (x + w * 0.92, y + h * 0.18),
                      (x + w * 0.98, y + h * 0.6), (x + w * 0.75, y + h * 0.95), (x + w * 0.3, y + h * 0.98),
                      (x + w * 0.02, y + h * 0.7)])
    shapes.paint(ctx, TOWEL, width=3)
    for t in (0.35, 0.55):
        shapes.line(ctx, [(x + w * 0.12, y + h * (t + 0.1)), (x + w * 0.5, y + h * t), (x + w * 0.9, y + h * (t + 0.08))],
                    palette.WHITE, 7, 0.8)
    for fx in (0.25, 0.45, 0.65):
        shapes.line(ctx, [(x + w * fx, y + h * 0.9), (x + w * (fx + 0.03), y + h * 0.99)], palette.WHITE, 3, 0.7)


def towel_thumb():
    surface, ctx = shapes.canvas(110, 90)
    _towel(ctx, 8, 14, 94, 66, True)
    return surface


def towel_use():
    surface, ctx = shapes.canvas(170, 140)
    _towel(ctx, 8, 8, 154, 124, False)
    return surface


def _bottle(ctx, x, y, w, h, colour, label):
    shapes.rounded_rect(ctx, x + w * 0.3, y, w * 0.4, h * 0.2, 6)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(colour, 0.3), width=2.5)
    shapes.rounded_rect(ctx, x, y + h * 0.16, w, h * 0.84, w * 0.3)
    shapes.paint(ctx, colour, width=3)
    shapes.rounded_rect(ctx, x + w * 0.15, y + h * 0.42, w * 0.7, h * 0.32, w * 0.14)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(colour, 0.2), width=2, gloss=False)
    if label == "heart":
        shapes.heart(ctx, x + w / 2.0, y + h * 0.58, w * 0.34)
        shapes.flat(ctx, palette.ROSE)
    else:
        shapes.star(ctx, x + w / 2.0, y + h * 0.585, w * 0.2, w * 0.09)
        shapes.flat(ctx, palette.GOLD)


def shampoo_thumb():
    surface, ctx = shapes.canvas(90, 112)
    _bottle(ctx, 18, 8, 54, 98, SHAMPOO, "heart")
    shapes.rounded_rect(ctx, 34, 2, 14, 10, 4)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(SHAMPOO, 0.3), width=2)
    return surface


def shampoo_use():
    """130 x 230, tilted so that its nozzle points down-left from (30, 200) of the scene's space (y up)."""
    surface, ctx = shapes.canvas(130, 230)
    ctx.save()
    ctx.translate(72, 126)
    ctx.rotate(math.radians(-38))
    _bottle(ctx, -36, -70, 72, 160, SHAMPOO, "heart")
    shapes.rounded_polygon(ctx, [(-8, -70), (8, -70), (4, -92), (-4, -92)], 0.2)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(SHAMPOO, 0.3), width=2.5)
    ctx.restore()
    return surface


def _comb(ctx, x, y, w, h):
    teeth = 11
    for i in range(teeth):
        tx = x + w * 0.06 + i * (w * 0.88) / (teeth - 1)
        shapes.rounded_rect(ctx, tx - w * 0.025, y + h * 0.35, w * 0.05, h * 0.62, w * 0.025)
        shapes.paint(ctx, COMB, width=2, gloss=False)
    shapes.rounded_rect(ctx, x, y, w, h * 0.45, h * 0.2)
    shapes.paint(ctx, COMB, width=3)
    for i in range(3):
        shapes.circle(ctx, x + w * (0.3 + i * 0.2), y + h * 0.22, h * 0.06)
        shapes.flat(ctx, palette.WHITE, 0.85)


def comb_thumb():
    surface, ctx = shapes.canvas(112, 70)
    _comb(ctx, 6, 8, 100, 56)
    return surface


def comb_use():
    surface, ctx = shapes.canvas(200, 104)
    _comb(ctx, 8, 8, 184, 90)
    return surface


def _spray_bottle(ctx, x, y, w, h, squeezed):
    """A trigger sprayer: the body, the head on top and its nozzle to the left at the head's height."""
    shapes.rounded_rect(ctx, x + w * 0.12, y + h * 0.34, w * 0.8, h * 0.66, w * 0.22)
    shapes.paint(ctx, SPRAY, width=3)
    shapes.rounded_rect(ctx, x + w * 0.24, y + h * 0.52, w * 0.56, h * 0.26, w * 0.1)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(SPRAY, 0.2), width=2, gloss=False)
    shapes.star(ctx, x + w * 0.52, y + h * 0.655, w * 0.13, w * 0.06)
    shapes.flat(ctx, palette.GOLD)
    shapes.rounded_rect(ctx, x + w * 0.3, y + h * 0.24, w * 0.44, h * 0.12, 5)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(SPRAY, 0.3), width=2.5)
    shapes.rounded_polygon(ctx, [(x, y + h * 0.05), (x + w * 0.86, y), (x + w * 0.9, y + h * 0.2),
                                 (x + w * 0.3, y + h * 0.26), (x, y + h * 0.16)], 0.2)
    shapes.paint(ctx, palette.ROSE, width=3)
    trigger_x = x + w * (0.2 if squeezed else 0.1)
    shapes.rounded_polygon(ctx, [(x + w * 0.3, y + h * 0.2), (trigger_x, y + h * 0.36), (trigger_x + w * 0.06,
                                                                                         y + h * 0.42),
                                 (x + w * 0.34, y + h * 0.3)], 0.25)
    shapes.paint(ctx, palette.ROSE, width=2.5)


def spray_thumb():
    surface, ctx = shapes.canvas(90, 112)
    _spray_bottle(ctx, 8, 6, 76, 100, False)
    return surface


def spray_use(squeezed=False):
    """130 x 220 with the nozzle at (62, 178) of the scene's space (y up): the sprayer's head spans from there to
    the right. Squeezed, the trigger is pulled and a little puff leaves the nozzle."""
    surface, ctx = shapes.canvas(130, 220)
    _spray_bottle(ctx, 58, up(220, 192), 70, 186, squeezed)
    if squeezed:
        for dx, dy, r in ((-14, 0, 12), (-30, -6, 9), (-28, 8, 8)):
            shapes.circle(ctx, 62 + dx, up(220, 178) + dy, r)
        shapes.paint(ctx, palette.WHITE, outline=palette.lighter(SPRAY, 0.2), width=2, gloss=False)
    return surface


def dummy_dot():
    """The tool's working area: never drawn, only its size counts (the scene stretches it 3 x 2, to 150 x 100)."""
    surface, ctx = shapes.canvas(50, 50)
    shapes.circle(ctx, 25, 25, 22)
    shapes.flat(ctx, palette.WHITE, 0.5)
    return surface


PICTURES = {
    "BV_BG.png": background,
    "BV_Tub_Front.png": tub_front,
    "BV_Tub_Back.png": tub_back,
    "BV_Tub_Middle.png": tub_water,
    "BV_Panel.png": panel_board,
    "BV_Panel_Round.png": plate,
    "BV_Prev_Button.png": page_arrow,
    "BV_Soap_Thumb.png": soap_thumb,
    "BV_Soap_Use.png": soap_use,
    "BV_Soap_Static_Tool.png": soap_dish,
    "BV_Shower_Thumb.png": shower_thumb,
    "BV_Shower_Use.png": shower_use,
    "BV_Shower_Extra_Part.png": shower_water,
    "BV_Towel_Thumb.png": towel_thumb,
    "BV_Towel_Use.png": towel_use,
    "BV_Shampoo_Thumb.png": shampoo_thumb,
    "BV_Shampoo_Use.png": shampoo_use,
    "BV_Comb_Thumb.png": comb_thumb,
    "BV_Comb_Use.png": comb_use,
    "BV_Spray_Thumb.png": spray_thumb,
    "BV_Spray_Use.png": spray_use,
    "BV_Spray_Use_Anim.png": lambda: spray_use(squeezed=True),
    "dummy_dot.png": dummy_dot,
}


# --- particles -----------------------------------------------------------------------------------------------

def texture_bubble(size=48):
    surface, ctx = shapes.canvas(size, size)
    c = size / 2.0
    shapes.circle(ctx, c, c, c - 3)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.fill_preserve()
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.set_line_width(3)
    ctx.stroke()
    shapes.ellipse(ctx, c - c * 0.35, c - c * 0.35, c * 0.25, c * 0.16, -35)
    shapes.flat(ctx, palette.WHITE)
    return surface


def build_particles(out):
    drop, bubble, sparkle = particles.texture_drop(), texture_bubble(), particles.texture_sparkle()
    puff = particles.texture_puff()
    water = particles.colours(palette.lighter(palette.SKY, 0.35), palette.SKY_DEEP, 0.95, 0.4, 0.05)
    particles.write(out, "BV_Bath_Tap_Particle.plist", "BV_Particle_Drop.png", drop,
                    maxParticles=40, duration=-1.0, particleLifespan=0.5, particleLifespanVariance=0.05,
                    angle=270.0, angleVariance=3.0, speed=120.0, speedVariance=20.0, gravityy=-650.0,
                    sourcePositionVariancex=4.0, startParticleSize=16.0, startParticleSizeVariance=4.0,
                    finishParticleSize=10.0, **water)
    particles.write(out, "BV_Bath_Tub_Particle.plist", "BV_Particle_Drop.png", drop,
                    maxParticles=70, duration=0.2, particleLifespan=0.9, particleLifespanVariance=0.25,
                    angle=90.0, angleVariance=50.0, speed=300.0, speedVariance=100.0, gravityy=-750.0,
                    sourcePositionVariancex=130.0, sourcePositionVariancey=10.0,
                    startParticleSize=26.0, startParticleSizeVariance=10.0, finishParticleSize=12.0,
                    rotationIsDir=True, **water)
    particles.write(out, "BV_Comb_Particle.plist", "BV_Particle_Sparkle.png", sparkle,
                    maxParticles=30, duration=0.25, particleLifespan=0.7, particleLifespanVariance=0.2,
                    angle=90.0, angleVariance=180.0, speed=140.0, speedVariance=50.0, gravityy=-60.0,
                    startParticleSize=40.0, startParticleSizeVariance=12.0, finishParticleSize=6.0,
                    **particles.colours(palette.GOLD, palette.ROSE, 1.0, 0.0, 0.1))
    particles.write(out, "BV_Soap_Particle.plist", "BV_Particle_Bubble.png", bubble,
                    maxParticles=30, duration=-1.0, particleLifespan=1.1, particleLifespanVariance=0.3,
                    angle=90.0, angleVariance=180.0, speed=60.0, speedVariance=30.0, gravityy=40.0,
                    sourcePositionVariancex=40.0, sourcePositionVariancey=20.0,
                    startParticleSize=26.0, startParticleSizeVariance=12.0, finishParticleSize=38.0,
                    finishParticleSizeVariance=10.0,
                    **particles.colours(palette.WHITE, palette.LILAC, 0.95, 0.0, 0.05))
    particles.write(out, "BV_Shower_Particle.plist", "BV_Particle_Drop.png", drop,
                    maxParticles=70, duration=-1.0, particleLifespan=0.34, particleLifespanVariance=0.06,
                    angle=262.0, angleVariance=16.0, speed=260.0, speedVariance=40.0, gravityy=-300.0,
                    sourcePositionVariancex=16.0, sourcePositionVariancey=4.0,
                    startParticleSize=20.0, startParticleSizeVariance=5.0, finishParticleSize=12.0,
                    rotationIsDir=True, **water)
    particles.write(out, "BV_Towel_Particle.plist", "BV_Particle_Drop.png", drop,
                    maxParticles=18, duration=0.3, particleLifespan=0.6, particleLifespanVariance=0.15,
                    angle=270.0, angleVariance=35.0, speed=90.0, speedVariance=40.0, gravityy=-600.0,
                    sourcePositionVariancex=30.0, startParticleSize=18.0, startParticleSizeVariance=5.0,
                    finishParticleSize=10.0, **water)
    particles.write(out, "BV_Shampoo_Particle.plist", "BV_Particle_Bubble.png", bubble,
                    maxParticles=30, duration=-1.0, particleLifespan=0.4, particleLifespanVariance=0.08,
                    angle=243.0, angleVariance=12.0, speed=170.0, speedVariance=30.0, gravityy=-200.0,
                    startParticleSize=18.0, startParticleSizeVariance=6.0, finishParticleSize=28.0,
                    **particles.colours(palette.lighter(palette.PINK, 0.3), palette.LILAC, 1.0, 0.3, 0.05))
    particles.write(out, "BV_Spray_Particle.plist", "BV_Particle_Puff.png", puff,
                    maxParticles=30, duration=-1.0, particleLifespan=0.55, particleLifespanVariance=0.1,
                    angle=185.0, angleVariance=14.0, speed=260.0, speedVariance=50.0,
                    startParticleSize=16.0, startParticleSizeVariance=4.0, finishParticleSize=72.0,
                    finishParticleSizeVariance=16.0,
                    **particles.colours(palette.WHITE, palette.lighter(palette.TEAL, 0.4), 0.75, 0.0, 0.03))
    particles.write(out, "BV_Shine_Particle.plist", "BV_Particle_Sparkle.png", sparkle,
                    maxParticles=16, duration=-1.0, particleLifespan=0.7, particleLifespanVariance=0.2,
                    angle=90.0, angleVariance=180.0, speed=30.0, speedVariance=15.0,
                    sourcePositionVariancex=25.0, sourcePositionVariancey=25.0,
                    startParticleSize=36.0, startParticleSizeVariance=12.0, finishParticleSize=4.0,
                    rotationStart=0.0, rotationStartVariance=45.0, rotationEnd=90.0,
                    **particles.colours(palette.WHITE, palette.BUTTER, 1.0, 0.0, 0.05))


# --- sounds --------------------------------------------------------------------------------------------------

def build_sounds(out):
    audio.effect(out, "Panel Exit.mp3",
                 [(["0.4", "pinknoise"], ["bandpass", "1200", "2q"]), (["0.4", "sine", "900-300"], ["vol", "0.4"])],
                 fade=(0.02, 0.4, 0.3))
    audio.effect(out, "Tube_Water.mp3",
                 [(["1.8", "brownnoise"], ["lowpass", "900", "tremolo", "7", "40"]),
                  (["1.8", "pinknoise"], ["bandpass", "1800", "1q", "tremolo", "11", "60", "vol", "0.5"])],
                 fade=(0.25, 1.8, 0.5))
    audio.effect(out, "Water_Splash.mp3",
                 [(["0.7", "whitenoise"], ["highpass", "700", "fade", "q", "0", "0.7", "0.65"]),
                  (["0.25", "sine", "240-90"], ["vol", "0.8"])],
                 fade=(0.0, 0.7, 0.5))
    audio.effect(out, "Character_jUMP.mp3",
                 [["0.35", "sine", "220-700"], (["0.35", "triangle", "440-1400"], ["vol", "0.25"])],
                 fade=(0.01, 0.35, 0.15))
    # The held tools' loops repeat for as long as the child holds them, so they start and end quietly and evenly.
    audio.effect(out, "rubbing_soap.mp3",
                 [(["0.8", "pinknoise"], ["bandpass", "2600", "3q", "tremolo", "9", "80"]),
                  (["0.8", "sine", "1800-2400"], ["tremolo", "4.5", "90", "vol", "0.15"])],
                 fade=(0.05, 0.8, 0.05))
    audio.effect(out, "Shower.mp3",
                 [(["1.5", "whitenoise"], ["lowpass", "6000", "highpass", "700"]),
                  (["1.5", "pinknoise"], ["bandpass", "3000", "1q", "tremolo", "13", "20", "vol", "0.5"])],
                 fade=(0.03, 1.5, 0.03), gain=-4.0)
    audio.effect(out, "towelRUB.mp3",
                 [(["0.7", "brownnoise"], ["bandpass", "700", "1q", "tremolo", "12", "90"]),
                  (["0.7", "pinknoise"], ["bandpass", "2000", "2q", "tremolo", "12", "90", "vol", "0.4"])],
                 fade=(0.03, 0.7, 0.15))
    audio.tune(out, "brush_comb.mp3", bpm=960, reverb=False, bitrate=64,
               parts=[([("C6", 1), ("E6", 1), ("G6", 1), ("B6", 1), ("D7", 3)], "pluck", 0.0, 0.6)])
    audio.voice(out, "shampoo.mp3", "Shampoo bubbles!")


def build(out):
    for name, make in sorted(PICTURES.items()):
        out.png(name, make())
    build_particles(out)
    build_sounds(out)
