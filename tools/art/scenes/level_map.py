"""Level map: the world tiles (background, sky, mountains), the fifteen houses with their decorations, the
caption cloud, the tree and the house lands.

The world is drawn as one 2600 x 1536 picture covering world x -138..2462 and y 0..1536 (y up) and cut into the
four 1300 x 768 tiles the map places at (512, 384), (1812, 384), (512, 1152), (1812, 1152). The lower tiles are
meadow; the upper ones carry the hill tops and are clear above them, so the sky tiles, mountains, rainbow and
sky particles (drawn behind) show there. Houses stand on their bottom centre (anchor (0.5, 0)); every drawn pixel
has red above 0, since the map hit-tests houses on the red channel.

The caption cloud shares one page with the caption font "LS_Caption.fnt" (vellumy at 25, white, tinted blue by the
scene), so the fifteen clouds and their labels draw in one call. The cloud is as small as the widest and tallest
caption allows; houses 6, 13 and 14, whose captions sit low on them, keep that corner of their picture clear.
"""
import math
import random

import cairo

from artlib import atlas, bmfont, palette, props, scenery, shapes, text
from artlib.imageio import clear_faint, crop

FOLDER = "level_map"

WORLD_W, WORLD_H = 2600, 1536
WORLD_X0 = -138
TILE_W, TILE_H = 1300, 768
RIDGE = 930  # world height of the hill tops

# Where the map puts things (world space), used to keep the meadow art clear of them.
HOUSES = {1: (1974, 352), 2: (345, 344), 3: (1652, 634), 4: (852, 600), 5: (499, 692), 6: (379, 92),
          7: (1223, 640), 8: (99, 1298), 9: (1921, 776), 10: (921, 1150), 11: (1528, 162), 12: (654, 312),
          13: (1599, 1150), 14: (983, 110), 15: (1190, 364)}


def to_canvas(x, y):
    return x - WORLD_X0, WORLD_H - y


def world_ground():
    rng = random.Random(21)
    surface, ctx = shapes.canvas(WORLD_W, WORLD_H)
    ridge_y = WORLD_H - RIDGE
    far = scenery.hill_line(rng, WORLD_W, ridge_y + 20, 60, 7, 0.3)
    scenery.hill(ctx, far, WORLD_H, palette.mix(palette.GRASS, palette.MINT, 0.5))
    near = scenery.hill_line(rng, WORLD_W, ridge_y + 110, 50, 9, 0.0)
    scenery.hill(ctx, near, WORLD_H, palette.GRASS)
    for _ in range(26):
        x, y = rng.uniform(0, WORLD_W), rng.uniform(ridge_y + 180, WORLD_H - 20)
        shapes.ellipse(ctx, x, y, rng.uniform(90, 200), rng.uniform(30, 60))
        shapes.flat(ctx, palette.lighter(palette.GRASS, 0.2), 0.5)
    _paths(ctx)
    _pond(ctx, *to_canvas(1240, 180), 150, 60)
    _pond(ctx, *to_canvas(200, 640), 110, 45)
    for _ in range(220):
        x, y = rng.uniform(0, WORLD_W), rng.uniform(ridge_y + 140, WORLD_H - 10)
        scenery.flower(ctx, x, y, rng.uniform(6, 10), rng.choice([palette.PINK, palette.WHITE, palette.BUTTER,
                                                                  palette.LILAC, palette.CORAL]))
    scenery.grass_tufts(ctx, rng, 0, WORLD_W, ridge_y + 150, count=60)
    for _ in range(18):
        x, y = rng.uniform(0, WORLD_W), rng.uniform(ridge_y + 200, WORLD_H - 30)
        _bush(ctx, x, y, rng.uniform(34, 54), rng)
    return surface


def _paths(ctx):
    """Sandy paths joining neighbouring houses, so the map reads as one village."""
    order = [6, 2, 12, 4, 5, 7, 15, 14, 11, 3, 9, 1]
    points = [to_canvas(*HOUSES[n]) for n in order]
    points = [(x, y - 10) for x, y in points]
    for width, colour, alpha in ((62, palette.darker(palette.WOOD, 0.1), 0.35), (50, palette.lighter(
            palette.WOOD, 0.45), 1.0)):
        shapes.smooth_line(ctx, points)
        ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)
        ctx.set_line_width(width)
        ctx.stroke()


def _pond(ctx, x, y, rx, ry):
    shapes.ellipse(ctx, x, y, rx, ry)
    shapes.paint(ctx, palette.SKY, outline=palette.darker(palette.GRASS, 0.2), width=4)
    shapes.ellipse(ctx, x - rx * 0.3, y - ry * 0.2, rx * 0.35, ry * 0.18)
    shapes.flat(ctx, palette.WHITE, 0.6)


def _bush(ctx, x, y, r, rng):
    for dx, dy, rr in ((-0.6, 0.1, 0.6), (0.6, 0.1, 0.6), (0.0, -0.25, 0.8)):
        shapes.circle(ctx, x + dx * r, y + dy * r, rr * r)
    shapes.paint(ctx, palette.darker(palette.LEAF, 0.05), width=3)
    for _ in range(3):
        shapes.circle(ctx, x + rng.uniform(-0.7, 0.7) * r, y + rng.uniform(-0.5, 0.2) * r, r * 0.1)
        shapes.flat(ctx, palette.ROSE)


def world_sky():
    surface, ctx = shapes.canvas(WORLD_W, WORLD_H)
    scenery.sky(ctx, WORLD_W, WORLD_H, palette.hex_colour("#79c2ff"), palette.hex_colour("#fbe7f5"))
    return surface


def tiles(picture):
    """Cut a world picture into tiles 1..4 (lower left, lower right, upper left, upper right)."""
    return {1: crop(picture, 0, TILE_H, TILE_W, TILE_H), 2: crop(picture, TILE_W, TILE_H, TILE_W, TILE_H),
            3: crop(picture, 0, 0, TILE_W, TILE_H), 4: crop(picture, TILE_W, 0, TILE_W, TILE_H)}


def number_badge(ctx, cx, cy, number, colour):
    shapes.circle(ctx, cx, cy, 26)
    shapes.paint(ctx, colour, outline=palette.WHITE, width=4)
    text.draw_text(ctx, str(number), "PoetsenOne_Regular.ttf", 32, cx, cy - 1, palette.WHITE,
                   palette.outline_of(colour), 3, shadow=False)


def draw_horseshoe(ctx, cx, cy, size):
    """The stable's sign: a golden horseshoe, open side up, with its nail holes."""
    radius, thickness = size * 0.3, size * 0.16
    ctx.new_path()
    ctx.arc_negative(cx, cy - size * 0.02, radius, math.radians(200), math.radians(-20))
    ctx.set_line_width(thickness * 2 + 6)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    colour = palette.outline_of(palette.GOLD)
    ctx.set_source_rgb(*colour)
    ctx.stroke_preserve()
    ctx.set_line_width(thickness * 2)
    ctx.set_source_rgb(*palette.GOLD)
    ctx.stroke()
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    for degrees in (190, 150, 110, 70, 30, -10):
        a = math.radians(degrees)
        shapes.circle(ctx, cx + math.cos(a) * radius, cy - size * 0.02 + math.sin(a) * radius, size * 0.03)
        shapes.flat(ctx, palette.lighter(palette.GOLD, 0.6))


EMBLEMS = dict(props.DRAWERS, horseshoe=draw_horseshoe)


def emblem(prop, **colours):
    def draw(ctx, cx, cy, size):
        shapes.circle(ctx, cx, cy, size * 0.55)
        shapes.paint(ctx, palette.CREAM, width=3, gloss=False)
        EMBLEMS[prop](ctx, cx, cy, size * 0.78, **colours)
    return draw


# house: (width, height, body, roof, roof style, emblem prop)
HOUSE_STYLES = {
    1: (330, 300, palette.lighter(palette.CORAL, 0.35), palette.ROSE, "pointed", "horseshoe"),
    2: (320, 280, palette.lighter(palette.SKY, 0.35), palette.SKY_DEEP, "pointed", "puzzle"),
    3: (340, 300, palette.lighter(palette.TEAL, 0.45), palette.TEAL, "dome", "bubble"),
    4: (320, 290, palette.lighter(palette.PINK, 0.4), palette.PURPLE, "pointed", "card"),
    5: (320, 320, palette.lighter(palette.LILAC, 0.4), palette.ROSE, "round", "lipstick"),
    6: (330, 300, palette.lighter(palette.BUTTER, 0.4), palette.ORANGE, "pointed", "magnifier"),
    7: (330, 340, palette.lighter(palette.PINK, 0.45), palette.LAVENDER, "round", "bow"),
    9: (320, 320, palette.lighter(palette.PEACH, 0.3), palette.PINK, "dome", "cupcake"),
    10: (310, 300, palette.lighter(palette.MINT, 0.3), palette.LEAF, "pointed", "flag"),
    11: (330, 300, palette.lighter(palette.LILAC, 0.45), palette.PURPLE, "round", "magnifier"),
    12: (320, 280, palette.lighter(palette.BUTTER, 0.35), palette.SKY_DEEP, "flat", "blocks"),
    13: (330, 300, palette.lighter(palette.CORAL, 0.45), palette.RED, "pointed", "flag"),
    14: (330, 300, palette.lighter(palette.SKY, 0.45), palette.BLUE, "dome", "bubble"),
    15: (340, 340, palette.lighter(palette.BUTTER, 0.45), palette.ROSE, "round", "blocks"),
}


# Houses whose caption sits low on them: the cottage is drawn narrower at the left of its picture (its caption to
# the right), or raised on a grassy hill (its caption in front of the hill), by this many points.
NARROW = {6: 200}
RAISED = {13: 130, 14: 170}
# Where a house's number badge sits, as shares of its cottage's width and height from the top left: on the wall at
# the right, unless it would be hidden there.
BADGE_AT = {
    10: (0.86, 0.72),  # below its caption cloud
    13: (0.86, 0.72),  # below the highest the map scrolls to, which cuts the raised roof
    14: (0.14, 0.52),  # on the left: its right side stands behind house 15
    15: (0.86, 0.41),  # above the caption cloud of house 11
}


def house(number):
    return clear_faint(_house(number))


def _house(number):
    if number == 8:
        return balloon_house()
    width, height, body, roof, style, prop = HOUSE_STYLES[number]
    cottage_w = NARROW.get(number, width)
    lift = RAISED.get(number, 0)
    cottage = scenery.cottage(cottage_w, height, body, roof, style, sign=emblem(prop))
    badge = number_badge_surface(number, palette.darker(roof, 0.05))
    surface, ctx = shapes.canvas(width, height + lift)
    if lift:
        _hill(ctx, width, height + lift, lift + 16, random.Random(50 + number))
    ctx.set_source_surface(cottage, 0, 0)
    ctx.paint()
    across, down = BADGE_AT.get(number, (0.86, 0.52))
    ctx.set_source_surface(badge, cottage_w * across - badge.get_width() / 2, height * down - badge.get_height() / 2)
    ctx.paint()
    if number == 3:
        _fountain(ctx, 170, height - 4)
    return surface


def number_badge_surface(number, colour):
    surface, ctx = shapes.canvas(64, 64)
    number_badge(ctx, 32, 32, number, colour)
    return surface


def _hill(ctx, width, canvas_h, hill_h, rng):
    """A grassy hill under a raised cottage, from the picture's bottom edge up to the cottage's doorstep."""
    top = canvas_h - hill_h
    ctx.move_to(6, canvas_h - 2)
    ctx.curve_to(10, top + hill_h * 0.3, width * 0.2, top, width * 0.5, top)
    ctx.curve_to(width * 0.8, top, width - 10, top + hill_h * 0.3, width - 6, canvas_h - 2)
    ctx.close_path()
    shapes.paint(ctx, palette.lighter(palette.GRASS, 0.1), width=3)
    scenery.flowers(ctx, rng, width * 0.12, width * 0.88, top + hill_h * 0.35, canvas_h - 12, 6, 8)


def _fountain(ctx, cx, base):
    """The bath house's fountain, whose spout top sits at 120 points above the house's bottom (the scene puts the
    water particles there)."""
    shapes.ellipse(ctx, cx, base - 24, 70, 24)
    shapes.paint(ctx, palette.STONE, width=3)
    shapes.ellipse(ctx, cx, base - 30, 56, 14)
    shapes.flat(ctx, palette.SKY)
    shapes.rounded_rect(ctx, cx - 12, base - 118, 24, 90, 10)
    shapes.paint(ctx, palette.STONE, width=3, gloss=False)
    shapes.ellipse(ctx, cx, base - 116, 30, 10)
    shapes.paint(ctx, palette.STONE, width=3, gloss=False)


def balloon_house():
    """The flying house: a hot-air balloon (the map also puts three smaller copies round it)."""
    surface, ctx = shapes.canvas(220, 320)
    props.draw_balloon(ctx, 110, 160, 300, colour=palette.ROSE, stripes=palette.BUTTER)
    number_badge(ctx, 110, 130, 8, palette.PURPLE)
    return surface


# The map's caption texts, as the scene lays them out (a tab moves on to the next stop of four spaces).
CAPTIONS = ["1.Stable Clean", "2.Jigsaw View", "3.Bath View", "\t \t 4.Card Match\n \t \t View", "5.MakeUp View",
            "\t \t 6.Hidden \n Object View", "7.DressUp View", "8.Flying View", "9.Eating View", "10.Jumping View",
            "\t \t 11.Spot the \n \t difference View", "12.Block Puzzle", "13.Racing View", "14.Bubble \n Shooter",
            "Minigames"]
CAPTION_FONT = ("vellumy.ttf", 25)


def caption_size():
    """The widest line and the most lines of any caption, in points."""
    face = text.font(*CAPTION_FONT)
    stop = 4 * face.getlength(" ")
    widest, lines = 0.0, 1
    for caption in CAPTIONS:
        rows = caption.split("\n")
        lines = max(lines, len(rows))
        for row in rows:
            x = 0.0
            for ch in row:
                x = (math.floor(x / stop) + 1) * stop if ch == "\t" else x + face.getlength(ch)
            widest = max(widest, x)
    ascent, descent = face.getmetrics()
    return widest, lines * (ascent + descent)


def caption_cloud():
    """A cloud just large enough that every caption, centred on it, stays within its body."""
    text_w, text_h = caption_size()
    width, height = int(text_w + 40), int(text_h + 40)
    surface, ctx = shapes.canvas(width, height)
    shapes.cloud(ctx, 4, 3, width - 8, height - 6, 5)
    shapes.paint(ctx, palette.WHITE, outline=palette.lighter(palette.SKY_DEEP, 0.2), width=3)
    return surface


def house_land(number):
    rng = random.Random(30 + number)
    if number == 4:
        surface, ctx = shapes.canvas(420, 220)
        shapes.cloud(ctx, 6, 6, 408, 208, 5)
        shapes.paint(ctx, palette.WHITE, outline=palette.lighter(palette.SKY_DEEP, 0.2), width=4)
        return surface
    sizes = {1: (480, 220), 2: (300, 170), 3: (420, 210)}
    return scenery.island(*sizes[number], rng)


def decorations():
    pics = {
        "LS_Jigsaw_Object.png": props.picture("puzzle", 110, 110),
        "LS_Card.png": props.picture("card", 90, 116),
        "LS_MO_1.png": props.picture("lipstick", 70, 130),
        "LS_MO_2.png": props.picture("mirror", 100, 140),
        "LS_HO_1.png": props.picture("chest", 110, 100),
        "LS_HO_2.png": props.picture("magnifier", 110, 110),
        "LS_HO_3.png": _question_bubble(),
        "LS_STD_Object.png": _twin_pictures(),
        "LS_BS_Object_1.png": props.picture("bubble", 200, 200, colour=palette.PINK),
        "LS_BS_Object_2.png": props.picture("bubble", 200, 200, colour=palette.SKY),
        "LS_BS_Object_3.png": props.picture("bubble", 200, 200, colour=palette.MINT),
    }
    return pics


def _question_bubble():
    surface, ctx = shapes.canvas(90, 90)
    shapes.circle(ctx, 45, 45, 38)
    shapes.paint(ctx, palette.BUTTER, width=3)
    text.draw_text(ctx, "?", "PoetsenOne_Regular.ttf", 52, 45, 44, palette.ORANGE, palette.WHITE, 4, shadow=False)
    return surface


def _twin_pictures():
    surface, ctx = shapes.canvas(130, 120)
    for x, tilt, flower in ((38, -8, palette.PINK), (92, 8, palette.SKY_DEEP)):
        ctx.save()
        ctx.translate(x, 62)
        ctx.rotate(math.radians(tilt))
        shapes.rounded_rect(ctx, -30, -38, 60, 76, 8)
        shapes.paint(ctx, palette.WHITE, outline=palette.outline_of(palette.LILAC), width=3)
        scenery.flower(ctx, 0, 0, 12, flower)
        ctx.restore()
    props.draw_magnifier(ctx, 76, 74, 70)
    return surface


def mountain(number):
    return scenery.mountain(1200, 600, random.Random(40 + number),
                            palette.LAVENDER if number == 1 else palette.mix(palette.LAVENDER, palette.SKY, 0.4),
                            peaks=3 if number == 1 else 4)


def build(out):
    for n, tile in tiles(world_ground()).items():
        out.png(f"LS_bg_Part_{n}.png", tile)
    for n, tile in tiles(world_sky()).items():
        out.png(f"LS_Sky_{n}.png", tile)
    for n in (1, 2):
        out.png(f"LS_Mountain_{n}.png", mountain(n))
    pictures = {f"Level_No_{n}.png": house(n) for n in range(1, 16)}
    cloud = caption_cloud()
    out.png("LS_Cloud_Popup.png", cloud)
    bmfont.write(out, "LS_Caption.fnt", *CAPTION_FONT, bmfont.BASIC, palette.WHITE, outline_width=0, shadow=False,
                 frames=[("LS_Cloud_Popup.png", cloud)])
    pictures["LS_Tree.png"] = scenery.tree(200, 300, random.Random(22))
    for n in range(1, 5):
        pictures[f"LS_HouseLand_{n}.png"] = house_land(n)
    pictures.update(decorations())
    for name, picture in sorted(pictures.items()):
        out.png(name, picture)
    atlas.write_sprite_atlas(out, "level_map_atlas", sorted(pictures.items()))
