"""The make-up (level 5) and dress-up (level 7) studio: the salon and the boutique, the two panel boards, the round
backdrop of a category button, the category buttons, every item thumbnail, the video badge, the Done button and the
burst of a put-on item. The item pictures are the pony's own slot drawings, so a thumbnail shows what the pony wears.

Geometry the scenes rely on (points, as the scenes place things):
- category buttons are 133 x 133 (make-up) and 105 x 105 (dress-up); the scenes put a button's round backdrop
  20 points below its centre, so the backdrop's disc sits 20 pixels above the picture's centre;
- thumbnails are 128 x 110 (make-up) and 128 x 112 (dress-up), their video badge centred at (100, 30) from the
  lower left, on the corner beside the item's picture;
- the main board is centred at panel (74, 408) with its face over x -4..140 round the category buttons, the side
  board at (258, 409) with its face over x 115..320 round the item lists (x 130..303).
"""
import math

from artlib import palette, particles, shapes, text, ui
from artlib.pony import LOOKS

from scenes import _pony_parts as parts

FOLDER = "look_studio"

LOOK = LOOKS[0]

MV_CATEGORY = 133
DV_CATEGORY = 105
MV_THUMB = (128, 110)
DV_THUMB = (128, 112)
# The video badge sits on a thumbnail's lower right corner, centred at (100, 30) from its lower left; the item is
# drawn left of it and the number above it, so a locked item still shows what it is.
BADGE = 44
BADGE_CENTRE = (100, 30)
DONE = (116, 100)
# The visible disc of a category button inside its picture, and the round backdrop's disc: the dress-up buttons
# stand 105 points apart, so neighbouring backdrops only just touch.
MV_DISC = 106
DV_DISC = 92
BACKDROP_RADIUS = 56
BACKDROP_DROP = 20

# Make-up categories: (list prefix, icon name, colour, how an item is drawn).
MAKEUP = [
    ("MV_EYELINER", "MV_EYELINER.png", palette.PURPLE),
    ("MV_EYELASH", "MV_EYELASH.png", palette.ROSE),
    ("MV_EYESHADOW", "MV_EYESHADOW.png", palette.LAVENDER),
    ("MV_BLUSH", "MV_BLUSH.png", palette.CORAL),
    ("MV_LIPSTICK", "MV_LIPSTICK.png", palette.RED),
    ("MV_EYEBALL", "MV_EYEBALL.png", palette.SKY_DEEP),
]
DRESSUP = [
    ("DV_CROWN", "DV_CROWN.png", palette.GOLD),
    ("DV_DRESS", "DV_DRESS.png", palette.PINK),
    ("DV_NACKLACE", "DV_NACKLACE.png", palette.TEAL),
    ("DV_SHOOES", "DV_SHOOES.png", palette.ORANGE),
    ("DV_WING", "DV_WING.png", palette.LAVENDER),
]


# --- drawing a slot variant into a box --------------------------------------------------------------------------

def _fit(ctx, box, target, draw):
    """Draws pony-space art whose box is `box` scaled to fit the target rectangle, centred."""
    bx, by, bw, bh = box
    tx, ty, tw, th = target
    s = min(tw / bw, th / bh)
    ctx.save()
    ctx.translate(tx + tw / 2.0, ty + th / 2.0)
    ctx.scale(s, s)
    ctx.translate(-(bx + bw / 2.0), -(by + bh / 2.0))
    draw(ctx)
    ctx.restore()


def _eye_patch(ctx, side):
    """The coat round an eye, so that eye make-up shows on the pony's own colour."""
    cx, cy, rx, ry = parts.EYES[side]
    shapes.ellipse(ctx, cx, cy - 6, rx + 26, ry + 26)
    shapes.flat(ctx, LOOK.coat)


def makeup_drawing(category, variant):
    """(box, draw) of item `variant` of make-up category 1..6, on the near eye or the muzzle."""
    side = "R"
    eye = parts.eyeball(side, 10)
    if category == 1:
        layers = [eye, parts.eyeliner(side, variant)]
        box = parts.eyeliner_box(side)
    elif category == 2:
        layers = [eye, parts.eyeliner(side, 10), parts.eyelashes(side, variant)]
        box = parts.eyelashes_box(side)
    elif category == 3:
        layers = [parts.eyeshadow(side, variant), eye, parts.eyeliner(side, 10)]
        box = parts.eyeshadow_box(side)
    elif category == 4:
        layers = [parts.blush(variant)]
        box = parts.BLUSH_BOX
    elif category == 5:
        layers = [parts.lips(variant)]
        box = parts.LIPS_BOX
    else:
        layers = [parts.eyeball(side, variant), parts.eyeliner(side, 10)]
        box = parts.eyeball_box(side)

    def draw(ctx):
        if category in (4, 5):
            x, y, w, h = box
            shapes.ellipse(ctx, x + w / 2.0, y + h / 2.0, w * 0.62, h * 0.75)
            shapes.flat(ctx, LOOK.coat)
        else:
            _eye_patch(ctx, side)
        for layer in layers:
            layer(ctx, LOOK)
    return box, draw


def dressup_drawing(category, variant):
    """(box, draw) of item `variant` of dress-up category 1..5."""
    if category == 1:
        return parts.CROWN_BOX, lambda ctx: parts.crown(variant)(ctx, LOOK)
    if category == 2:
        return parts.DRESS_BOX, lambda ctx: parts.dress(variant)(ctx, LOOK)
    if category == 3:
        return parts.NECKLACE_BOX, lambda ctx: parts.necklace(variant)(ctx, LOOK)
    if category == 4:
        x, y, w, h = parts.SHOE_BOX

        def pair(ctx):
            # Two shoes side by side, as a pair in a shop.
            for dx in (-0.3, 0.3):
                ctx.save()
                ctx.translate(dx * w * 1.25, 0)
                parts.shoe(variant)(ctx, LOOK)
                ctx.restore()
        return (x - w * 0.4, y, w * 1.8, h), pair
    return parts.WING_BOX, lambda ctx: parts.wing(variant)(ctx, LOOK)


# --- buttons -----------------------------------------------------------------------------------------------------

def category_button(size, disc, colour, box, draw):
    """A round button of diameter `disc` in the middle of a size x size picture (the touch area)."""
    surface, ctx = shapes.canvas(size, size)
    offset = (size - disc) / 2.0
    ctx.set_source_surface(ui.round_button(disc, colour), offset, offset)
    ctx.paint()
    c = size / 2.0
    shapes.circle(ctx, c, c, disc * 0.38)
    shapes.flat(ctx, palette.WHITE, 0.85)
    inner = disc * 0.62
    _fit(ctx, box, (c - inner / 2.0, c - inner / 2.0, inner, inner), draw)
    return surface


def thumbnail(size, colour, box, draw, number):
    w, h = size
    surface, ctx = shapes.canvas(w, h)
    shapes.rounded_rect(ctx, 6, 9, w - 12, h - 12, 24)
    shapes.flat(ctx, palette.INK, 0.2)
    shapes.rounded_rect(ctx, 6, 5, w - 12, h - 12, 24)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(colour, 0.2), width=3, gloss=False)
    shapes.rounded_rect(ctx, 14, 13, w - 28, h - 28, 18)
    ctx.set_source(shapes.vertical_gradient(13, h - 15, [(0.0, palette.lighter(colour, 0.7), 1.0),
                                                         (1.0, palette.lighter(colour, 0.4), 1.0)]))
    ctx.fill()
    # The item left of the badge's corner, the number above the badge; the coat round an eye stays on the card.
    badge_left = BADGE_CENTRE[0] - BADGE / 2.0
    ctx.save()
    shapes.rounded_rect(ctx, 14, 13, w - 28, h - 28, 18)
    ctx.clip()
    _fit(ctx, box, (16, 15, badge_left - 16, h - 30), draw)
    ctx.restore()
    nx, ny = BADGE_CENTRE[0], 26
    shapes.circle(ctx, nx, ny, 13)
    shapes.paint(ctx, colour, width=2, gloss=False)
    text.draw_text(ctx, str(number), "PoetsenOne_Regular.ttf", 17, nx, ny - 1, palette.WHITE,
                   palette.outline_of(colour), 2, shadow=False)
    return surface


def backdrop():
    """The round plate under a category button: its disc 20 pixels above the picture's centre."""
    r = BACKDROP_RADIUS
    w, h = 2 * r + 8, 2 * r + 8 + 2 * BACKDROP_DROP
    surface, ctx = shapes.canvas(w, h)
    cx, cy = w / 2.0, r + 4
    shapes.circle(ctx, cx, cy + 5, r)
    shapes.flat(ctx, palette.INK, 0.18)
    shapes.circle(ctx, cx, cy, r)
    shapes.paint(ctx, palette.lighter(palette.PINK, 0.55), outline=palette.darker(palette.PINK, 0.15), width=3,
                 gloss=False)
    for i in range(12):
        a = 2 * math.pi * i / 12
        shapes.circle(ctx, cx + (r - 9) * math.cos(a), cy + (r - 9) * math.sin(a), 3.5)
        shapes.flat(ctx, palette.WHITE, 0.85)
    return surface


def board(width, face, height, colour, trim):
    """A panel board whose face covers the picture's x 0..face; the rest of its width stays clear, so that the
    scene's centred placement puts the face where the lists are."""
    surface, ctx = shapes.canvas(width, height)
    width = face
    shapes.rounded_rect(ctx, 8, 14, width - 14, height - 20, 46)
    shapes.flat(ctx, palette.INK, 0.22)
    shapes.rounded_rect(ctx, 4, 6, width - 14, height - 20, 46)
    shapes.paint(ctx, colour, width=3)
    shapes.rounded_rect(ctx, 18, 20, width - 42, height - 48, 34)
    shapes.paint(ctx, palette.lighter(colour, 0.6), outline=palette.darker(colour, 0.2), width=2.5, gloss=False)
    hearts = [(0.2, 0.06), (0.75, 0.12), (0.3, 0.5), (0.8, 0.7), (0.25, 0.93), (0.7, 0.96)]
    for fx, fy in hearts:
        shapes.heart(ctx, 18 + fx * (width - 42), 20 + fy * (height - 48), 14)
        shapes.flat(ctx, trim, 0.6)
    return surface


def video_badge():
    return ui.round_button(BADGE, palette.ORANGE, "video", icon_scale=0.55)


def done_button():
    """A square green button, the tick above the word: the scenes centre it 114 points left of the settings gear
    (78 across), so it must stay under 124 points wide to keep clear of it."""
    w, h = DONE
    surface, ctx = shapes.canvas(w, h)
    shapes.rounded_rect(ctx, 3, 8, w - 6, h - 11, 30)
    shapes.flat(ctx, palette.darker(palette.GRASS, 0.35))
    shapes.rounded_rect(ctx, 3, 3, w - 6, h - 11, 30)
    shapes.paint(ctx, palette.GRASS, width=3)
    ui.icon(ctx, "tick", w / 2.0, 34, 40)
    text.draw_text(ctx, "Done", "PoetsenOne_Regular.ttf", 28, w / 2.0, 72, palette.WHITE,
                   palette.outline_of(palette.GRASS), 2, shadow=False, max_width=w - 20)
    return surface


# --- rooms -------------------------------------------------------------------------------------------------------

W, H = 1280, 768


def _wall(ctx, top, bottom, stripe_a, stripe_b):
    ctx.rectangle(0, 0, W, H)
    ctx.set_source(shapes.vertical_gradient(0, H, [(0.0, top, 1.0), (1.0, bottom, 1.0)]))
    ctx.fill()
    for x in range(0, W, 80):
        ctx.rectangle(x, 0, 40, H)
        ctx.set_source_rgba(*stripe_a, 0.35)
        ctx.fill()
    for i in range(40):
        x, y = (i * 197) % W, 40 + (i * 89) % 460
        shapes.sparkle(ctx, x, y, 7 + (i % 3) * 3, stripe_b, 0.55)


def _floor(ctx, floor_top, colour):
    ctx.rectangle(0, floor_top, W, H - floor_top)
    ctx.set_source(shapes.vertical_gradient(floor_top, H, [(0.0, colour, 1.0),
                                                            (1.0, palette.darker(colour, 0.15), 1.0)]))
    ctx.fill()
    for x in range(-200, W + 200, 120):
        shapes.line(ctx, [(x + 60, floor_top), (x - 120, H)], palette.darker(colour, 0.1), 3, 0.5, smooth=False)
    shapes.line(ctx, [(0, floor_top), (W, floor_top)], palette.darker(colour, 0.25), 6, 0.8, smooth=False)


def salon():
    """The make-up salon: striped pink wall, a big vanity mirror with bulbs behind the pony's head, a dresser with
    brushes and bottles; the left third stays calm behind the panels."""
    surface, ctx = shapes.canvas(W, H)
    _wall(ctx, palette.lighter(palette.PINK, 0.55), palette.lighter(palette.LILAC, 0.35),
          palette.WHITE, palette.WHITE)
    floor_top = 600
    _floor(ctx, floor_top, palette.lighter(palette.WOOD, 0.2))
    # The mirror.
    mx, my, mw, mh = 560, 70, 620, 420
    shapes.rounded_rect(ctx, mx, my, mw, mh, 60)
    shapes.paint(ctx, palette.GOLD, outline=palette.darker(palette.GOLD, 0.35), width=4)
    shapes.rounded_rect(ctx, mx + 30, my + 30, mw - 60, mh - 60, 40)
    ctx.set_source(shapes.vertical_gradient(my, my + mh, [(0.0, palette.lighter(palette.SKY, 0.6), 1.0),
                                                           (1.0, palette.lighter(palette.LILAC, 0.5), 1.0)]))
    ctx.fill()
    for k in range(3):
        x0 = mx + 120 + k * 160
        shapes.line(ctx, [(x0, my + 60), (x0 - 70, my + mh - 60)], palette.WHITE, 18, 0.35, smooth=False)
    for i in range(9):
        bx = mx + 30 + i * (mw - 60) / 8.0
        for by in (my + 14, my + mh - 14):
            shapes.circle(ctx, bx, by, 11)
            shapes.paint(ctx, palette.BUTTER, outline=palette.ORANGE, width=2)
    for j in range(1, 5):
        by = my + j * mh / 5.0
        for bx in (mx + 14, mx + mw - 14):
            shapes.circle(ctx, bx, by, 11)
            shapes.paint(ctx, palette.BUTTER, outline=palette.ORANGE, width=2)
    # The dresser under it.
    dy = 500
    shapes.rounded_rect(ctx, 520, dy, 700, 40, 14)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(palette.PINK, 0.2), width=3)
    shapes.rounded_rect(ctx, 560, dy + 40, 620, 80, 10)
    shapes.paint(ctx, palette.lighter(palette.PINK, 0.3), width=3)
    for k in range(3):
        shapes.circle(ctx, 660 + k * 210, dy + 80, 9)
        shapes.paint(ctx, palette.GOLD, width=2)
    for k, colour in enumerate((palette.ROSE, palette.SKY_DEEP, palette.PURPLE, palette.MINT)):
        bx = 600 + k * 36
        shapes.rounded_rect(ctx, bx, dy - 56, 26, 56, 8)
        shapes.paint(ctx, colour, width=2.5)
        shapes.rounded_rect(ctx, bx + 6, dy - 70, 14, 16, 4)
        shapes.paint(ctx, palette.GOLD, width=2)
    shapes.rounded_rect(ctx, 1080, dy - 60, 70, 60, 14)
    shapes.paint(ctx, palette.WHITE,
                 outline=palette.darker(palette.STONE, 0.2), width=2.5)
    for k in range(3):
        shapes.line(ctx, [(1095 + k * 18, dy - 55), (1090 + k * 22, dy - 110)], palette.WOOD, 6, smooth=False)
        shapes.circle(ctx, 1090 + k * 22, dy - 114, 9)
        shapes.paint(ctx, (palette.PINK, palette.LILAC, palette.PEACH)[k], width=2, gloss=False)
    # A rug.
    shapes.ellipse(ctx, 820, 690, 360, 50)
    shapes.paint(ctx, palette.lighter(palette.ROSE, 0.35), outline=palette.darker(palette.ROSE, 0.1), width=3,
                 gloss=False)
    return surface


def boutique():
    """The dress-up boutique: a mint wall with curtains, a rail of little dresses, a round stage where the pony
    stands, a hat stand with a crown."""
    surface, ctx = shapes.canvas(W, H)
    _wall(ctx, palette.lighter(palette.MINT, 0.5), palette.lighter(palette.SKY, 0.4), palette.WHITE, palette.GOLD)
    floor_top = 560
    _floor(ctx, floor_top, palette.lighter(palette.LAVENDER, 0.35))
    # Curtains at the top.
    for i in range(16):
        x = i * 82
        shapes.blob(ctx, [(x - 6, -10), (x + 88, -10), (x + 70, 60), (x + 41, 80), (x + 12, 60)], tension=0.4)
        shapes.paint(ctx, palette.ROSE if i % 2 else palette.PINK, width=3, gloss=False)
    # The rail of dresses.
    shapes.line(ctx, [(470, 170), (1230, 170)], palette.darker(palette.GOLD, 0.2), 10, smooth=False)
    for k in range(6):
        x = 520 + k * 120
        shapes.line(ctx, [(x, 170), (x, 200)], palette.STONE, 4, smooth=False)
        main, trim = parts.DRESS_COLOURS[k % 5]
        shapes.blob(ctx, [(x - 26, 200), (x + 26, 200), (x + 48, 330), (x, 344), (x - 48, 330)], tension=0.3)
        shapes.paint(ctx, main, width=3)
        shapes.line(ctx, [(x - 44, 322), (x, 334), (x + 44, 322)], trim, 6)
    # A window.
    shapes.rounded_rect(ctx, 250, 120, 170, 210, 80)
    shapes.paint(ctx, palette.WHITE, outline=palette.darker(palette.MINT, 0.35), width=4)
    shapes.rounded_rect(ctx, 266, 136, 138, 178, 66)
    ctx.set_source(shapes.vertical_gradient(136, 314, [(0.0, palette.SKY, 1.0), (1.0, palette.lighter(palette.SKY,
                                                                                               0.5), 1.0)]))
    ctx.fill()
    shapes.cloud(ctx, 290, 200, 90, 45, 3)
    shapes.flat(ctx, palette.WHITE)
    # The stage.
    shapes.ellipse(ctx, 840, 690, 380, 70)
    shapes.flat(ctx, palette.darker(palette.LAVENDER, 0.3))
    shapes.ellipse(ctx, 840, 676, 380, 66)
    shapes.paint(ctx, palette.lighter(palette.PINK, 0.3), outline=palette.darker(palette.PINK, 0.2), width=3,
                 gloss=False)
    for i in range(14):
        a = math.pi * 2 * i / 14
        shapes.star(ctx, 840 + 330 * math.cos(a), 676 + 52 * math.sin(a), 9, points=5)
        shapes.flat(ctx, palette.GOLD)
    # A hat stand on the right.
    shapes.line(ctx, [(1200, 560), (1200, 380)], palette.WOOD, 10, smooth=False)
    shapes.ellipse(ctx, 1200, 565, 40, 10)
    shapes.paint(ctx, palette.WOOD, width=2.5, gloss=False)
    _fit(ctx, parts.CROWN_BOX, (1150, 320, 100, 64), lambda c: parts.crown(1)(c, LOOK))
    return surface


# --- the burst ----------------------------------------------------------------------------------------------------

def build_particles(out):
    particles.write(out, "MV_Particle.plist", "MV_particle_sparkle.png", particles.texture_sparkle(),
                    maxParticles=30, duration=0.25, particleLifespan=0.7, particleLifespanVariance=0.2,
                    angle=90.0, angleVariance=180.0, speed=150.0, speedVariance=50.0, gravityy=-80.0,
                    sourcePositionVariancex=12.0, sourcePositionVariancey=12.0,
                    startParticleSize=34.0, startParticleSizeVariance=10.0, finishParticleSize=6.0,
                    rotationStart=0.0, rotationStartVariance=90.0, rotationEnd=180.0,
                    **particles.colours(palette.WHITE, palette.PINK, 1.0, 0.0, 0.1))


def build(out):
    out.png("MV_BG.png", salon())
    out.png("DV_BG.png", boutique())
    # The main board's face spans panel x -4..140 round the category buttons, the side board's 115..320 round the
    # item lists.
    out.png("MV_MAIN_PANEL.png", board(156, 144, 640, palette.PINK, palette.WHITE))
    out.png("MV_SIDE_PANEL.png", board(286, 205, 620, palette.LILAC, palette.WHITE))
    out.png("MV_PANEL_ROUND.png", backdrop())
    out.png("Common_Video_Btn.png", video_badge())
    out.png("Common_Done.png", done_button())
    for c, (prefix, icon, colour) in enumerate(MAKEUP, start=1):
        box, draw = makeup_drawing(c, 2 if c != 6 else 1)
        out.png(icon, category_button(MV_CATEGORY, MV_DISC, colour, box, draw))
        for n in range(1, 10):
            box, draw = makeup_drawing(c, n)
            out.png("%s_%d_%d.png" % (prefix, c, n), thumbnail(MV_THUMB, colour, box, draw, n))
    for c, (prefix, icon, colour) in enumerate(DRESSUP, start=1):
        box, draw = dressup_drawing(c, 1)
        out.png(icon, category_button(DV_CATEGORY, DV_DISC, colour, box, draw))
        for n in range(1, 6):
            box, draw = dressup_drawing(c, n)
            out.png("%s_%d_%d.png" % (prefix, c, n), thumbnail(DV_THUMB, colour, box, draw, n))
    build_particles(out)
