"""Home screen: the landscape layers, play and spin buttons, light beam, and the animated title skeleton
"Tumbleberry_Tital" ("Animation_1" intro, "Animation_2" loop).

Layer space (points, y up) of the squeezed home layer shows x -128..1152; items are placed by the scene:
sky and background at (512, 384), castle (463, 357), land (183, 341), tree (1010, 384), bottom grass (827, 79),
front grass (-130, 84), play button (503, 189), spin tab anchored at its right edge at (-50, 700), title (611, 463).
The two grass strips are wide enough to meet behind the play button.

What the scene draws next to each other shares the one sheet "home_atlas", so it draws in few calls. The sky is
stored only down to where the background's meadow is opaque, and the background only from its hill tops down:
their sprites keep the whole pictures' size and place, and the screen is filled once where the two meet.
The castle, which the scene tints at random, is painted in colours without green, so that any tint of its range
gives a clean pink, red, purple or blue, never a grey or an olive.
"""
import math
import random

from artlib import atlas, palette, scenery, shapes, spine, text, ui

FOLDER = "home"

TITLE = "Pony Care"
TITLE_COLOURS = [palette.ROSE, palette.ORANGE, palette.GOLD, palette.LEAF, palette.SKY_DEEP, palette.PURPLE,
                 palette.ROSE, palette.ORANGE]


def sky():
    surface, ctx = shapes.canvas(1280, 768)
    scenery.sky(ctx, 1280, 768, palette.hex_colour("#7cc6ff"), palette.hex_colour("#fde9f3"))
    ctx.set_source(shapes.radial_gradient(1050, 120, 260, [(0.0, palette.BUTTER, 0.9), (0.35, palette.BUTTER, 0.5),
                                                           (1.0, palette.BUTTER, 0.0)]))
    ctx.paint()
    shapes.circle(ctx, 1050, 120, 62)
    shapes.paint(ctx, palette.BUTTER, outline=palette.lighter(palette.ORANGE, 0.3), width=3)
    return surface


def background():
    """Hills and meadow; transparent above the hills so the sky, rainbow and island show."""
    rng = random.Random(11)
    surface, ctx = shapes.canvas(1280, 768)
    far = scenery.hill_line(rng, 1280, 470, 70, 3, 0.2)
    scenery.hill(ctx, far, 768, palette.mix(palette.MINT, palette.SKY, 0.35))
    mid = scenery.hill_line(rng, 1280, 540, 60, 4, 0.6)
    scenery.hill(ctx, mid, 768, palette.mix(palette.GRASS, palette.MINT, 0.4))
    near = scenery.hill_line(rng, 1280, 640, 40, 3, 0.1)
    scenery.hill(ctx, near, 768, palette.GRASS)
    ctx.move_to(560, 768)
    ctx.curve_to(600, 700, 640, 640, 600, 580)
    ctx.line_to(640, 580)
    ctx.curve_to(700, 640, 700, 700, 760, 768)
    ctx.close_path()
    shapes.flat(ctx, palette.lighter(palette.WOOD, 0.45))
    scenery.flowers(ctx, rng, 0, 1280, 600, 760, 60, 8)
    scenery.grass_tufts(ctx, rng, 0, 1280, 700, count=40)
    return surface


def light_beam():
    """Soft rays fanning out from the left middle edge (the scene grows it from that edge)."""
    surface, ctx = shapes.canvas(1000, 420)
    for a0, a1, alpha in ((-6, 4, 0.35), (8, 16, 0.28), (20, 30, 0.22), (34, 40, 0.18)):
        ctx.move_to(0, 210)
        ctx.line_to(1000, 210 + math.tan(math.radians(a0)) * 1000)
        ctx.line_to(1000, 210 + math.tan(math.radians(a1)) * 1000)
        ctx.close_path()
        ctx.set_source(shapes.radial_gradient(0, 210, 1000, [(0.0, palette.WHITE, alpha), (1.0, palette.WHITE, 0.0)]))
        ctx.fill()
    return surface


def land():
    rng = random.Random(12)
    return scenery.island(300, 200, rng)


# No green in any part: a tint times these keeps its red and blue only, so no tint turns it grey or olive.
CASTLE_COLOURS = dict(wall=(1.0, 0.0, 0.8), roof=(0.55, 0.0, 1.0), window=(0.25, 0.0, 0.85), door=(0.6, 0.0, 0.4),
                      flag=(1.0, 0.0, 0.35), heart=(1.0, 0.0, 0.55))


def castle():
    return scenery.castle(320, 380, gloss=False, **CASTLE_COLOURS)


# The grass strips as the scene places them (centre x, centre y in layer points) with their sizes. Side by side they
# span the whole squeezed layer (x -128..1152), so below their opaque parts nothing drawn before them shows.
GRASS_STRIPS = {"MS_Bottom_grass.png": (827, 79, 980, 170), "MS_Front_grass.png": (-130, 84, 980, 180)}
LAYER_LEFT, LAYER_RIGHT = -128, 1152


def grass_covers_up_to(pictures):
    """The layer height (points, from the bottom edge) up to which the two grass strips hide everything behind."""
    spans = sorted((x - w / 2, x + w / 2) for x, _, w, _ in GRASS_STRIPS.values())
    if spans[0][0] > LAYER_LEFT or spans[-1][1] < LAYER_RIGHT or spans[0][1] < spans[1][0]:
        raise ValueError("the grass strips no longer span the home layer")
    return min(y + h / 2 - opaque_from(pictures[name]) for name, (_, y, _, h) in GRASS_STRIPS.items())


def opaque_from(picture):
    """The first row from which the picture is opaque all the way down and across."""
    data, stride = picture.get_data(), picture.get_stride()
    width, height = picture.get_width(), picture.get_height()
    row = height
    while row > 0 and all(data[(row - 1) * stride + x * 4 + 3] == 255 for x in range(width)):
        row -= 1
    return row


def drawn_from(picture):
    """The first row with a drawn pixel."""
    data, stride = picture.get_data(), picture.get_stride()
    for row in range(picture.get_height()):
        if any(data[row * stride + x * 4 + 3] for x in range(picture.get_width())):
            return row
    return picture.get_height()


def tree():
    return scenery.tree(360, 740, random.Random(14))


def grass_strip(width, height, seed, flip=False):
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(width, height)
    points = scenery.hill_line(rng, width, height * 0.35, height * 0.2, 3, 0.3)
    scenery.hill(ctx, points, height, palette.darker(palette.GRASS, 0.05))
    scenery.grass_tufts(ctx, rng, 0, width, height * 0.4, count=int(width / 14), height=28)
    scenery.flowers(ctx, rng, 20, width - 20, height * 0.45, height * 0.9, int(width / 40), 10)
    return surface


def play_button():
    return ui.round_button(210, palette.GRASS, "play", icon_scale=0.52)


def ray():
    surface, ctx = shapes.canvas(380, 380)
    for i in range(12):
        a0 = i * math.pi / 6
        ctx.move_to(190, 190)
        ctx.arc(190, 190, 188, a0, a0 + math.pi / 12)
        ctx.close_path()
    ctx.set_source(shapes.radial_gradient(190, 190, 190, [(0.0, palette.BUTTER, 0.95), (0.6, palette.BUTTER, 0.6),
                                                          (1.0, palette.BUTTER, 0.0)]))
    ctx.fill()
    return surface


def spin_tab():
    """A tab that comes out of the left edge: the picture is only the part that shows, no wider than the room
    between the squeezed home layer's left edge and where the scene puts the tab's right side (78 points), with the
    wheel icon at (32, 32) from its bottom left (the scene adds the turning wheel there) and a star above."""
    surface, ctx = shapes.canvas(76, 112)
    shapes.rounded_rect(ctx, -40, 4, 112, 104, 30)
    shapes.paint(ctx, palette.ORANGE, width=3)
    shapes.circle(ctx, 32, 112 - 32, 30)
    shapes.flat(ctx, palette.lighter(palette.ORANGE, 0.45))
    shapes.star(ctx, 52, 28, 16, 8)
    shapes.paint(ctx, palette.BUTTER, width=2)
    return surface


def title_skeleton(out):
    sk = spine.Skeleton("Tumbleberry_Tital", 640, 260)
    size = 112
    face = text.font("PoetsenOne_Regular.ttf", size)
    letters = [(i, ch) for i, ch in enumerate(TITLE) if ch != " "]
    widths = [face.getlength(ch) for ch in TITLE]
    total = sum(widths) + 4 * (len(TITLE) - 1)
    x = -total / 2.0
    centres = {}
    for i, ch in enumerate(TITLE):
        centres[i] = x + widths[i] / 2.0
        x += widths[i] + 4

    plate = _title_plate(int(total + 90), 190)
    sk.bone("title", y=0)
    sk.bone("plate", parent="title", y=4)
    sk.slot("Title_Plate", "plate")
    sk.region("Title_Plate", "Title_Plate", plate)
    heart = _heart(70)
    sk.bone("heart", parent="title", x=total / 2.0 + 10, y=70)
    sk.slot("Title_Heart", "heart")
    sk.region("Title_Heart", "Title_Heart", heart)
    for n, (i, ch) in enumerate(letters, start=1):
        picture = ui.title_text(ch, size, TITLE_COLOURS[(n - 1) % len(TITLE_COLOURS)], outline=palette.WHITE,
                                outline_width=9, shadow=False)
        sk.bone(f"letter_{n}", parent="title", x=centres[i], y=-4)
        sk.slot(f"Letter_{n}", f"letter_{n}")
        sk.region(f"Letter_{n}", f"Letter_{n}", picture)
    sparkle_places = [(-total / 2.0 - 20, 60), (total / 2.0 - 40, -70), (-40, 96)]
    for n, (sx, sy) in enumerate(sparkle_places, start=1):
        sk.bone(f"sparkle_{n}", parent="title", x=sx, y=sy)
        sk.slot(f"Sparkle_{n}", f"sparkle_{n}")
        sk.region(f"Sparkle_{n}", f"Sparkle_{n}", _sparkle(44 if n != 2 else 34))

    intro = sk.animation("Animation_1")
    intro.scale("plate", [(0, 0, 0), (0.3, 1.12, 1.12, spine.EASE_OUT), (0.45, 1, 1)])
    intro.scale("heart", [(0, 0, 0), (0.9, 0, 0), (1.1, 1.3, 1.3), (1.25, 1, 1)])
    for n in range(1, len(letters) + 1):
        start = 0.15 + 0.08 * n
        intro.translate(f"letter_{n}", [(0, 0, 420), (start, 0, 420), (start + 0.25, 0, -12, spine.EASE_IN),
                                        (start + 0.35, 0, 8), (start + 0.45, 0, 0)])
        intro.scale(f"letter_{n}", [(0, 1, 1), (start + 0.25, 1, 1), (start + 0.3, 1.15, 0.85),
                                    (start + 0.45, 1, 1)])
    end = 0.15 + 0.08 * len(letters) + 0.45
    for n in range(1, 4):
        intro.color(f"Sparkle_{n}", [(0, "ffffff00"), (end - 0.2, "ffffff00"), (end, "ffffffff")])

    loop = sk.animation("Animation_2")
    period = 2.4
    for n in range(1, len(letters) + 1):
        d = 0.1 * n
        loop.translate(f"letter_{n}", [(0, 0, 0), (d, 0, 0), (d + 0.3, 0, 16, spine.EASE_OUT),
                                       (d + 0.6, 0, 0, spine.EASE_IN), (period, 0, 0)])
    loop.scale("heart", [(0, 1, 1), (0.2, 1.2, 1.2), (0.4, 1, 1), (0.6, 1.15, 1.15), (0.8, 1, 1), (period, 1, 1)])
    for n in range(1, 4):
        d = 0.6 * (n - 1)
        loop.scale(f"sparkle_{n}", [(0, 1, 1), (d, 1, 1), (d + 0.4, 0.3, 0.3), (d + 0.8, 1, 1), (period, 1, 1)])
        loop.rotate(f"sparkle_{n}", [(0, 0), (period, -180)])
    sk.write(out)


def _title_plate(width, height):
    surface, ctx = shapes.canvas(width, height)
    shapes.cloud(ctx, 6, 6, width - 12, height - 12, 6)
    shapes.paint(ctx, palette.WHITE, outline=palette.lighter(palette.PINK, 0.1), width=5)
    return surface


def _heart(size):
    surface, ctx = shapes.canvas(size, size)
    shapes.heart(ctx, size / 2.0, size / 2.0 + 2, size * 0.86)
    shapes.paint(ctx, palette.ROSE, outline=palette.WHITE, width=4)
    return surface


def _sparkle(size):
    surface, ctx = shapes.canvas(size, size)
    shapes.sparkle(ctx, size / 2.0, size / 2.0, size / 2.0 - 1, palette.BUTTER)
    return surface


def build(out):
    sky_picture, background_picture = sky(), background()
    pictures = {
        "MS_Sky.png": sky_picture,
        "MS_BG.png": background_picture,
        "MS_Light_Effect.png": light_beam(),
        "MS_Land.png": land(),
        "MS_Castle.png": castle(),
        "MS_Play.png": play_button(),
        "MS_Ray.png": ray(),
        "MainSpin_Back_Button.png": spin_tab(),
        "MS_Bottom_grass.png": grass_strip(*GRASS_STRIPS["MS_Bottom_grass.png"][2:], 15),
        "MS_Front_grass.png": grass_strip(*GRASS_STRIPS["MS_Front_grass.png"][2:], 16),
    }
    out.png("MS_Tree.png", tree())
    for name, picture in sorted(pictures.items()):
        out.png(name, picture)
    # Whole rows, an even count of them, so the cut frames stay centred on whole pixels.
    sky_rows = opaque_from(background_picture) // 2 * 2 + 2
    background_top = drawn_from(background_picture) // 2 * 2
    background_bottom = background_picture.get_height() - grass_covers_up_to(pictures) // 2 * 2
    trims = {"MS_Sky.png": (0, 0, sky_picture.get_width(), sky_rows),
             "MS_BG.png": (0, background_top, background_picture.get_width(), background_bottom - background_top)}
    atlas.write_sprite_atlas(out, "home_atlas", sorted(pictures.items()), trims=trims)
    title_skeleton(out)
