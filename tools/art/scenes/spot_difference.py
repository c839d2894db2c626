"""Spot the difference and its level screen: ten bright pony pictures with their ten difference drawings each, the
level decorations, the frame, the upper panel with its five backs, the time bar with its pony, the lives heart, the
marks and rings, the two particle effects, the level cards with stars and locks, and the game's three sounds.

Sizes follow how the scenes place things (layer space, y up, the squeezed layer shows x -128..1152):
- The pictures stand at (253, 392) and (773, 392) and are 470 x 540, so they span x 18..488 and 538..1008 and
  y 122..662; the frame is 8 pixels wider on every side, and the time bar (34 wide) fits in the gap at x 514.
- A difference is at most 52 x 52 around its point (the game's reach of 28 points with a margin).
- The time bar's fill is 444 high: the marker steps 3.95 points per 0.89 %.
- The upper panel is 1000 x 90 around x 648: its backs sit at x 75..480 and the pause button at 585 of it.
- A level card is 131 x 150, standing on its bottom centre; its number sits at (65, 92) and its stars on y 29.5.
"""
import math
import random

import cairo

from artlib import audio, imageio, palette, particles, pony, props, scenery, shapes, spine, ui
from scenes.common import rainbow

FOLDER = "spot_difference"

PICTURE_W, PICTURE_H = 470, 540
FRAME_BORDER = 8
OBJECT = 52
BG_W, BG_H = 1280, 768
BAR_FILL_H = 444

# Sky top, sky bottom, hills and flower colours of each level's picture.
SCENES = [
    (palette.SKY_DEEP, palette.lighter(palette.SKY, 0.6), palette.GRASS, palette.ROSE),
    (palette.hex_colour("#ff9fc4"), palette.hex_colour("#ffe1ec"), palette.MINT, palette.PURPLE),
    (palette.LAVENDER, palette.hex_colour("#f4e8ff"), palette.GRASS, palette.BUTTER),
    (palette.hex_colour("#ffb36b"), palette.hex_colour("#fff0c9"), palette.LEAF, palette.RED),
    (palette.TEAL, palette.hex_colour("#e2fbf7"), palette.hex_colour("#b6e86f"), palette.PINK),
    (palette.SKY, palette.WHITE, palette.hex_colour("#e7f6ff"), palette.BLUE),
    (palette.PURPLE, palette.hex_colour("#ffd6f0"), palette.GRASS, palette.ORANGE),
    (palette.hex_colour("#7fc8ff"), palette.hex_colour("#fff7b0"), palette.hex_colour("#f3d27a"), palette.CORAL),
    (palette.hex_colour("#ff8fa8"), palette.hex_colour("#ffe6c2"), palette.LEAF, palette.LILAC),
    (palette.BLUE, palette.hex_colour("#d9e4ff"), palette.MINT, palette.GOLD),
]

OBJECT_COLOURS = [palette.ROSE, palette.ORANGE, palette.BUTTER, palette.SKY_DEEP, palette.PURPLE, palette.RED,
                  palette.TEAL, palette.PINK, palette.GOLD, palette.LEAF, palette.CORAL, palette.BLUE]


# --- the difference drawings ------------------------------------------------------------------------------------

def _flower(ctx, c, s, colour):
    for i in range(6):
        a = i * math.pi / 3
        shapes.circle(ctx, c + math.cos(a) * s * 0.24, c + math.sin(a) * s * 0.24, s * 0.17)
    shapes.paint(ctx, colour, width=2.5)
    shapes.circle(ctx, c, c, s * 0.14)
    shapes.paint(ctx, palette.BUTTER, width=2)


def _star(ctx, c, s, colour):
    shapes.star(ctx, c, c, s * 0.46, s * 0.22)
    shapes.paint(ctx, colour, width=2.5)


def _heart(ctx, c, s, colour):
    shapes.heart(ctx, c, c + s * 0.04, s * 0.82)
    shapes.paint(ctx, colour, width=2.5)


def _butterfly(ctx, c, s, colour):
    for side in (-1, 1):
        shapes.ellipse(ctx, c + side * s * 0.22, c - s * 0.12, s * 0.2, s * 0.16, angle=side * 25)
        shapes.ellipse(ctx, c + side * s * 0.18, c + s * 0.16, s * 0.14, s * 0.12, angle=-side * 25)
    shapes.paint(ctx, colour, width=2.5)
    shapes.rounded_rect(ctx, c - s * 0.05, c - s * 0.3, s * 0.1, s * 0.6, s * 0.05)
    shapes.paint(ctx, palette.INK, gloss=False)


def _apple(ctx, c, s, colour):
    shapes.circle(ctx, c, c + s * 0.06, s * 0.36)
    shapes.paint(ctx, colour, width=2.5)
    shapes.ellipse(ctx, c + s * 0.12, c - s * 0.34, s * 0.12, s * 0.06, angle=-30)
    shapes.paint(ctx, palette.LEAF, width=2)


def _mushroom(ctx, c, s, colour):
    shapes.rounded_rect(ctx, c - s * 0.12, c, s * 0.24, s * 0.4, s * 0.08)
    shapes.paint(ctx, palette.CREAM, width=2.5)
    ctx.new_path()
    ctx.arc(c, c + s * 0.05, s * 0.42, math.pi, 2 * math.pi)
    ctx.close_path()
    shapes.paint(ctx, colour, width=2.5)
    for dx in (-0.2, 0.12):
        shapes.circle(ctx, c + dx * s, c - s * 0.14, s * 0.06)
        shapes.flat(ctx, palette.WHITE)


def _gem(ctx, c, s, colour):
    shapes.rounded_polygon(ctx, [(c - s * 0.4, c - s * 0.12), (c - s * 0.2, c - s * 0.36), (c + s * 0.2, c - s * 0.36),
                                 (c + s * 0.4, c - s * 0.12), (c, c + s * 0.42)], 0.1)
    shapes.paint(ctx, colour, width=2.5)


def _prop(name):
    return lambda ctx, c, s, colour: props.DRAWERS[name](ctx, c, c, s * 0.92, colour)


KINDS = [_flower, _star, _heart, _butterfly, _apple, _mushroom, _gem, _prop("balloon"), _prop("bow"),
         _prop("cupcake"), _prop("shell"), _prop("bubble")]


def difference(kind, colour):
    surface, ctx = shapes.canvas(OBJECT, OBJECT)
    KINDS[kind](ctx, OBJECT / 2.0, OBJECT - 8, colour)
    # The game hit-tests these on their red channel.
    return imageio.clear_faint(surface, below=24)


def level_differences(level):
    """Ten (kind, colour) choices; no kind twice in a level."""
    rng = random.Random(1100 + level)
    kinds = list(range(len(KINDS)))
    rng.shuffle(kinds)
    return [(kinds[k], rng.choice(OBJECT_COLOURS)) for k in range(10)]


# --- the pictures -----------------------------------------------------------------------------------------------

def level_picture(level):
    top, bottom, hills, flower = SCENES[level - 1]
    rng = random.Random(1000 + level)
    surface, ctx = shapes.canvas(PICTURE_W, PICTURE_H)
    scenery.sky(ctx, PICTURE_W, PICTURE_H, top=top, bottom=bottom)
    shapes.circle(ctx, PICTURE_W - 70, 70, 34)
    shapes.paint(ctx, palette.GOLD, outline=palette.ORANGE, width=2)
    for _ in range(3):
        w = rng.uniform(80, 120)
        shapes.cloud(ctx, rng.uniform(0, PICTURE_W - w), rng.uniform(20, 150), w, w * 0.45, 4)
        shapes.paint(ctx, palette.WHITE, outline=palette.mix(top, palette.WHITE, 0.4), width=2)
    back = scenery.hill_line(rng, PICTURE_W, 280, 40, 2, phase=level * 0.3)
    scenery.hill(ctx, back, PICTURE_H, palette.mix(hills, palette.TEAL, 0.3))
    front = scenery.hill_line(rng, PICTURE_W, 360, 26, 3, phase=level * 0.7)
    scenery.hill(ctx, front, PICTURE_H, hills)
    scenery.grass_tufts(ctx, rng, 0, PICTURE_W, 400, palette.LEAF, count=24, height=16)
    scenery.flowers(ctx, rng, 6, PICTURE_W - 6, 380, PICTURE_H - 6, 30, size=8)
    for x in (30, PICTURE_W - 30):
        shapes.circle(ctx, x, PICTURE_H - 26, 9)
        shapes.paint(ctx, flower, width=2)
    ctx.rectangle(0, 0, PICTURE_W, PICTURE_H)
    ctx.set_source_rgba(*palette.WHITE, 0.9)
    ctx.set_line_width(6)
    ctx.stroke()
    return surface


def frame():
    w, h = PICTURE_W + 2 * FRAME_BORDER, PICTURE_H + 2 * FRAME_BORDER
    surface, ctx = shapes.canvas(w, h)
    shapes.rounded_rect(ctx, 2, 2, w - 4, h - 4, 18)
    shapes.rounded_rect(ctx, FRAME_BORDER + w - 2 * FRAME_BORDER, FRAME_BORDER, -(w - 2 * FRAME_BORDER),
                        h - 2 * FRAME_BORDER, 4)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    shapes.paint(ctx, palette.PINK, outline=palette.outline_of(palette.ROSE), width=2.5)
    return surface


def decorations():
    rng = random.Random(1200)
    made = {
        "STD_Pony.png": pony.picture(pony.LOOKS[0], 0.26),
        "STD_Pony_2.png": pony.picture(pony.LOOKS[1], 0.3, mirror=True),
        "STD_3.png": scenery.castle(180, 190),
        "STD_4.png": scenery.tree(150, 190, rng, crown=palette.LEAF, fruit=palette.RED),
        "STD_6.png": scenery.tree(110, 200, rng, crown=palette.mix(palette.GRASS, palette.TEAL, 0.3),
                                  fruit=palette.BUTTER),
        "STD_Pony_7_2.png": pony.picture(pony.LOOKS[2], 0.3),
        "STD_Pony_8.png": pony.picture(pony.LOOKS[3], 0.3, mirror=True),
        "STD_9.png": scenery.cottage(170, 170, palette.CREAM, palette.ROSE),
        "STD_10.png": pony.picture(pony.LOOKS[1], 0.3),
    }
    arch = rainbow(230)
    half, ctx = shapes.canvas(230, 130)
    ctx.set_source_surface(arch, 0, 0)
    ctx.paint()
    made["STD_Pony_7_1.png"] = half
    return made


# --- the upper panel, its backs and its icons -------------------------------------------------------------------

def upper_panel():
    surface, ctx = shapes.canvas(1000, 90)
    shapes.rounded_rect(ctx, 4, 4, 992, 82, 34)
    shapes.paint(ctx, palette.LILAC, outline=palette.outline_of(palette.PURPLE), width=3)
    rng = random.Random(1300)
    for _ in range(12):
        shapes.sparkle(ctx, rng.uniform(660, 980), rng.uniform(16, 74), rng.uniform(3, 6), palette.WHITE, 0.8)
    return surface


def panel_back(colour, width=112, height=50):
    surface, ctx = shapes.canvas(width, height)
    shapes.rounded_rect(ctx, 2, 2, width - 4, height - 4, 20)
    shapes.paint(ctx, colour, width=2.5)
    return surface


def panel_badge():
    surface, ctx = shapes.canvas(60, 60)
    shapes.heart(ctx, 30, 32, 44)
    shapes.paint(ctx, palette.ROSE, width=2.5)
    return surface


def _pause():
    surface, ctx = shapes.canvas(70, 70)
    shapes.circle(ctx, 35, 35, 31)
    shapes.paint(ctx, palette.ORANGE, width=3)
    for x in (24, 39):
        shapes.rounded_rect(ctx, x, 20, 8, 30, 3)
        shapes.flat(ctx, palette.WHITE)
    return surface


def hint_icon():
    surface, ctx = shapes.canvas(38, 38)
    props.draw_magnifier(ctx, 19, 19, 34, palette.GOLD)
    return surface


def plus_sign():
    surface, ctx = shapes.canvas(24, 24)
    shapes.rounded_polygon(ctx, [(9, 2), (15, 2), (15, 9), (22, 9), (22, 15), (15, 15), (15, 22), (9, 22), (9, 15),
                                 (2, 15), (2, 9), (9, 9)], 0.15)
    shapes.paint(ctx, palette.LEAF, width=2)
    return surface


def heart_picture(size):
    surface, ctx = shapes.canvas(size, size)
    shapes.heart(ctx, size / 2.0, size / 2.0 + 1, size * 0.86)
    shapes.paint(ctx, palette.RED, width=2.5)
    return surface


def heart_skeleton(out):
    sk = spine.Skeleton("Heart", 50, 100)
    sk.bone("heart", y=50)
    sk.slot("Heart", "heart")
    sk.region("Heart", "Heart", heart_picture(46))
    sk.animation("Animation_0").scale("heart", [(0, 1, 1), (0.3, 1, 1)])
    sk.animation("Animation_1").scale("heart", [(0, 1, 1), (0.1, 1.35, 0.7), (0.25, 0.7, 1.25), (0.4, 1, 1)]) \
        .rotate("heart", [(0, 0), (0.1, 14), (0.2, -14), (0.3, 8), (0.4, 0)])
    sk.animation("Animation_2").scale("heart", [(0, 1, 1), (0.15, 1.15, 1.15), (0.3, 1, 1), (0.45, 1.1, 1.1),
                                                (0.6, 1, 1), (1.2, 1, 1)])
    sk.write(out)


# --- the time bar -----------------------------------------------------------------------------------------------

def bar_back():
    surface, ctx = shapes.canvas(34, BAR_FILL_H + 16)
    shapes.rounded_rect(ctx, 2, 2, 30, BAR_FILL_H + 12, 14)
    shapes.paint(ctx, palette.CREAM, outline=palette.outline_of(palette.PURPLE), width=3, gloss=False)
    return surface


def bar_fill():
    surface, ctx = shapes.canvas(22, BAR_FILL_H)
    ctx.set_source(shapes.vertical_gradient(0, BAR_FILL_H, [(0.0, palette.GRASS, 1.0), (0.55, palette.BUTTER, 1.0),
                                                            (1.0, palette.RED, 1.0)]))
    shapes.rounded_rect(ctx, 0, 0, 22, BAR_FILL_H, 10)
    ctx.fill()
    return surface


def bar_marker():
    surface, ctx = shapes.canvas(44, 26)
    shapes.rounded_polygon(ctx, [(2, 4), (42, 4), (22, 24)], 0.2)
    shapes.paint(ctx, palette.ROSE, width=2.5)
    return surface


def bar_pony():
    return pony.part("head", pony.LOOKS[0], 0.3).surface


# --- marks, rings and effects -----------------------------------------------------------------------------------

def wrong_mark():
    surface, ctx = shapes.canvas(72, 72)
    for angle in (45, -45):
        ctx.save()
        ctx.translate(36, 36)
        ctx.rotate(math.radians(angle))
        shapes.rounded_rect(ctx, -30, -8, 60, 16, 8)
        ctx.restore()
    shapes.union_fill(ctx)
    shapes.paint(ctx, palette.RED, width=3)
    return surface


def found_ring():
    surface, ctx = shapes.canvas(72, 72)
    ctx.arc(36, 36, 30, 0, 2 * math.pi)
    ctx.set_source_rgba(*palette.outline_of(palette.LEAF), 1.0)
    ctx.set_line_width(9)
    ctx.stroke()
    ctx.arc(36, 36, 30, 0, 2 * math.pi)
    ctx.set_source_rgba(*palette.GRASS, 1.0)
    ctx.set_line_width(5)
    ctx.stroke()
    return surface


def effects(out):
    particles.write(out, "ColorRing.plist", "spot_ring_spark.png", particles.texture_sparkle(),
                    emitterType=particles.RADIAL, maxParticles=40, duration=-1.0, particleLifespan=1.0,
                    particleLifespanVariance=0.1, angle=0.0, angleVariance=180.0, maxRadius=70.0, minRadius=60.0,
                    rotatePerSecond=180.0, startParticleSize=30.0, finishParticleSize=18.0,
                    **particles.colours(palette.BUTTER, palette.PINK, 1.0, 0.3, 0.2))
    particles.write(out, "SPD_cLICK.plist", "spot_click_star.png", particles.texture_star(),
                    maxParticles=30, duration=0.2, particleLifespan=0.7, angle=90.0, angleVariance=180.0,
                    speed=160.0, speedVariance=40.0, startParticleSize=26.0, finishParticleSize=8.0,
                    **particles.colours(palette.GOLD, palette.ROSE, 1.0, 0.0, 0.2))


# --- the level screen -------------------------------------------------------------------------------------------

def game_bg():
    rng = random.Random(1450)
    surface, ctx = shapes.canvas(BG_W, BG_H)
    scenery.sky(ctx, BG_W, BG_H, top=palette.hex_colour("#ffb8d8"), bottom=palette.hex_colour("#fff0f6"))
    for _ in range(40):
        shapes.heart(ctx, rng.uniform(0, BG_W), rng.uniform(0, BG_H), rng.uniform(14, 30))
        shapes.flat(ctx, palette.WHITE, 0.35)
    return surface


def level_screen_bg():
    rng = random.Random(1400)
    surface, ctx = shapes.canvas(BG_W, BG_H)
    scenery.sky(ctx, BG_W, BG_H, top=palette.LAVENDER, bottom=palette.hex_colour("#ffe6f2"))
    for _ in range(6):
        w = rng.uniform(140, 220)
        shapes.cloud(ctx, rng.uniform(0, BG_W - w), rng.uniform(90, 260), w, w * 0.4, 4)
        shapes.paint(ctx, palette.WHITE, outline=palette.LILAC, width=2)
    hills = scenery.hill_line(rng, BG_W, BG_H - 160, 40, 4)
    scenery.hill(ctx, hills, BG_H, palette.GRASS)
    scenery.flowers(ctx, rng, 10, BG_W - 10, BG_H - 130, BG_H - 10, 60, size=10)
    for _ in range(30):
        shapes.sparkle(ctx, rng.uniform(0, BG_W), rng.uniform(0, 420), rng.uniform(3, 7), palette.WHITE, 0.8)
    return surface


def level_title():
    # Narrow enough to end before the coin box, which stands 156 points right of its centre.
    return ui.title_text("Spot the Difference", 28, palette.WHITE, palette.outline_of(palette.PURPLE))


def level_card():
    surface, ctx = shapes.canvas(131, 150)
    shapes.rounded_rect(ctx, 3, 3, 125, 144, 26)
    shapes.paint(ctx, palette.WHITE, outline=palette.outline_of(palette.PINK), width=3)
    shapes.rounded_rect(ctx, 12, 12, 107, 88, 20)
    shapes.paint(ctx, palette.PINK, width=2)
    return surface


def level_lock():
    surface, ctx = shapes.canvas(64, 74)
    ctx.arc(32, 30, 17, math.pi, 2 * math.pi)
    ctx.set_line_width(9)
    ctx.set_source_rgb(*palette.outline_of(palette.GREY))
    ctx.stroke()
    ctx.arc(32, 30, 17, math.pi, 2 * math.pi)
    ctx.set_line_width(5)
    ctx.set_source_rgb(*palette.STONE)
    ctx.stroke()
    shapes.rounded_rect(ctx, 8, 30, 48, 40, 10)
    shapes.paint(ctx, palette.GOLD, width=3)
    shapes.circle(ctx, 32, 48, 6)
    shapes.flat(ctx, palette.INK)
    return surface


def level_star():
    surface, ctx = shapes.canvas(34, 34)
    shapes.star(ctx, 17, 18, 15, 7)
    shapes.paint(ctx, palette.GOLD, outline=palette.ORANGE, width=2)
    return surface


def sounds(out):
    audio.effect(out, "Wrong 1.mp3", [["0.35", "square", "220-120"], (["0.35", "sine", "160-90"], ["vol", "0.6"])],
                 fade=(0.01, 0.35, 0.15), gain=-8.0)
    audio.effect(out, "RightTap.mp3", [["0.3", "sine", "660-1320"], (["0.3", "triangle", "990-1980"], ["vol", "0.4"])],
                 fade=(0.005, 0.3, 0.15))
    audio.voice(out, "spot_view.mp3", "Find the ten differences!")


def build(out):
    for level in range(1, 11):
        out.png(f"spot_use_bg_{level}.png", level_picture(level))
        for k, (kind, colour) in enumerate(level_differences(level), start=1):
            out.png(f"STD_Object_{level}_{k}.png", difference(kind, colour))
    changed = level_differences(7)
    out.png("STD_Object_7_11.png", difference(changed[2][0], palette.mix(changed[2][1], palette.TEAL, 0.7)))
    out.png("STD_Object_7_12.png", difference(changed[5][0], palette.mix(changed[5][1], palette.PURPLE, 0.7)))
    for name, picture in sorted(decorations().items()):
        out.png(name, picture)
    out.png("STD_Frame.png", frame())

    out.png("spot_back_bg.png", game_bg())
    out.png("spot_upar_panal.png", upper_panel())
    for n, colour in enumerate((palette.PINK, palette.SKY_DEEP, palette.BUTTER, palette.MINT), start=1):
        out.png(f"spot_panal_back_{n}.png", panel_back(colour))
    out.png("spot_panal_back_5.png", panel_badge())
    out.png("Common_pause.png", _pause())
    out.png("spot_hint.png", hint_icon())
    out.png("spot_hint_plus_sign.png", plus_sign())
    out.png("spot_life.png", heart_picture(30))
    heart_skeleton(out)
    out.png("spot_progress_back.png", bar_back())
    out.png("spot_progress_fill_img.png", bar_fill())
    out.png("spot_progress_img.png", bar_marker())
    out.png("STD_Progress_Pony.png", bar_pony())
    out.png("Level_Wrong.png", wrong_mark())
    out.png("spot_ring.png", found_ring())
    effects(out)

    out.png("STDL_bg.png", level_screen_bg())
    out.png("STDL_Label.png", level_title())
    out.png("STDL_Level_1.png", level_card())
    out.png("STDL_Lock.png", level_lock())
    out.png("STDL_Star.png", level_star())
    sounds(out)
