"""Mini-game menu: the background, the nine game tiles "minigame_level_use_%d.png" (picture and key number n) and
the padlock skeleton "Level_Lock_Screen" that a locked tile carries at (182, 61), scaled 0.8, in its setup pose.

Picture numbers: 1 jigsaw, 2 cake serving, 3 memory match, 4 hidden object, 5 flying, 6 race, 7 jump,
8 block puzzle, 9 bubble challenge.
"""
import math
import random

from artlib import atlas, palette, pony, props, scenery, shapes, spine, text

FOLDER = "minigame_menu"

TILE_W, TILE_H = 364, 290

GAMES = {
    1: ("Jigsaw", palette.SKY_DEEP),
    2: ("Cake Shop", palette.PINK),
    3: ("Memory", palette.PURPLE),
    4: ("Find It", palette.ORANGE),
    5: ("Flying", palette.TEAL),
    6: ("Race", palette.RED),
    7: ("Jump", palette.LEAF),
    8: ("Blocks", palette.GOLD),
    9: ("Bubbles", palette.BLUE),
}


def background():
    rng = random.Random(101)
    surface, ctx = shapes.canvas(1280, 768)
    scenery.sky(ctx, 1280, 768, palette.hex_colour("#8fd0ff"), palette.hex_colour("#ffe9f4"))
    for _ in range(8):
        x, y = rng.uniform(0, 1280), rng.uniform(0, 400)
        shapes.cloud(ctx, x, y, rng.uniform(160, 260), rng.uniform(70, 100), 4)
        shapes.flat(ctx, palette.WHITE, 0.8)
    points = scenery.hill_line(rng, 1280, 640, 60, 4)
    scenery.hill(ctx, points, 768, palette.GRASS)
    scenery.flowers(ctx, rng, 0, 1280, 680, 760, 40)
    return surface


def _scene(ctx, n, rng):
    """The little picture of game n, drawn in the tile's picture window (x 22..342, y 70..262)."""
    cx, cy = TILE_W / 2.0, 170
    look = pony.LOOKS[(n - 1) % len(pony.LOOKS)]
    if n == 1:
        for dx, dy, colour in ((-60, -30, palette.SKY_DEEP), (10, -30, palette.PINK), (-60, 40, palette.BUTTER),
                               (10, 40, palette.MINT)):
            props.draw_puzzle(ctx, cx + dx + 25, cy + dy, 78, colour)
    elif n == 2:
        props.draw_cupcake(ctx, cx - 70, cy + 10, 110, palette.PINK)
        props.draw_cupcake(ctx, cx + 70, cy + 14, 100, palette.LILAC)
        props.draw_cupcake(ctx, cx, cy - 4, 130, palette.MINT)
    elif n == 3:
        for i, dx in enumerate((-100, -34, 34, 100)):
            ctx.save()
            ctx.translate(cx + dx, cy)
            ctx.rotate(math.radians((i - 1.5) * 6))
            if i in (1, 2):
                props.draw_card(ctx, 0, 0, 110)
            else:
                shapes.rounded_rect(ctx, -38, -55, 77, 110, 11)
                shapes.paint(ctx, palette.PURPLE, width=3)
                shapes.star(ctx, 0, 2, 22, 10)
                shapes.flat(ctx, palette.WHITE, 0.8)
            ctx.restore()
    elif n == 4:
        props.draw_chest(ctx, cx - 40, cy + 30, 100)
        props.draw_magnifier(ctx, cx + 50, cy - 10, 130)
    elif n == 5:
        shapes.cloud(ctx, cx - 150, cy + 30, 130, 60, 3)
        shapes.flat(ctx, palette.WHITE)
        shapes.cloud(ctx, cx + 30, cy - 80, 120, 56, 3)
        shapes.flat(ctx, palette.WHITE)
        pony.draw(ctx, look, cx, cy + 70, 0.3, replace={"mouth_smile": "mouth_open"})
    elif n == 6:
        props.draw_flag(ctx, cx + 120, cy - 10, 110)
        pony.draw(ctx, look, cx - 20, cy + 80, 0.3)
        for y in (cy + 10, cy + 40):
            shapes.line(ctx, [(cx - 160, y), (cx - 110, y)], palette.WHITE, 6, smooth=False)
    elif n == 7:
        shapes.rounded_rect(ctx, cx + 60, cy + 20, 90, 64, 10)
        shapes.paint(ctx, palette.WOOD, width=3)
        for x in (cx + 75, cx + 105, cx + 135):
            shapes.line(ctx, [(x, cy + 20), (x, cy + 84)], palette.darker(palette.WOOD, 0.2), 3, smooth=False)
        pony.draw(ctx, look, cx - 40, cy + 20, 0.28)
    elif n == 8:
        for (x, y, w, h, colour) in ((-140, -40, 150, 60, palette.ROSE), (20, -40, 60, 130, palette.SKY_DEEP),
                                     (-140, 30, 60, 60, palette.BUTTER), (90, 20, 60, 60, palette.MINT),
                                     (-70, 30, 80, 60, palette.LILAC)):
            shapes.rounded_rect(ctx, cx + x, cy + y, w, h, 14)
            shapes.paint(ctx, colour, width=3)
    else:
        colours = [palette.PINK, palette.SKY, palette.MINT, palette.BUTTER, palette.LILAC]
        for row in range(3):
            for col in range(6 - row % 2):
                x = cx - 130 + col * 52 + (26 if row % 2 else 0)
                props.draw_bubble(ctx, x, cy - 60 + row * 46, 50, colours[(row * 3 + col) % len(colours)])
        props.draw_bubble(ctx, cx, cy + 76, 56, palette.PINK)
    for _ in range(3):
        shapes.sparkle(ctx, rng.uniform(40, TILE_W - 40), rng.uniform(80, 120), rng.uniform(6, 10), palette.WHITE)


def tile(n):
    name, colour = GAMES[n]
    rng = random.Random(110 + n)
    surface, ctx = shapes.canvas(TILE_W, TILE_H)
    shapes.rounded_rect(ctx, 6, 12, TILE_W - 12, TILE_H - 16, 34)
    shapes.flat(ctx, palette.INK, 0.25)
    shapes.rounded_rect(ctx, 6, 6, TILE_W - 12, TILE_H - 16, 34)
    shapes.paint(ctx, colour, width=4)
    shapes.rounded_rect(ctx, 22, 66, TILE_W - 44, TILE_H - 94, 22)
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source(shapes.vertical_gradient(66, TILE_H - 28, [(0.0, palette.lighter(palette.SKY, 0.4), 1.0),
                                                              (1.0, palette.lighter(palette.MINT, 0.3), 1.0)]))
    ctx.fill()
    _scene(ctx, n, rng)
    ctx.restore()
    shapes.rounded_rect(ctx, 22, 66, TILE_W - 44, TILE_H - 94, 22)
    ctx.set_source_rgb(*palette.WHITE)
    ctx.set_line_width(5)
    ctx.stroke()
    text.draw_text(ctx, name, "PoetsenOne_Regular.ttf", 44, TILE_W / 2.0, 36, palette.WHITE,
                   palette.outline_of(colour), 5, shadow=False, max_width=TILE_W - 60)
    return surface


def lock_skeleton(out):
    sk = spine.Skeleton("Level_Lock_Screen", 150, 170)
    shackle, body = _shackle(), _lock_body()
    # The drawn lock stands on its origin, 8 points below it to 154 above, so a badge placed low on a card keeps
    # off the screen's bottom edge and off the card below.
    sk.bone("lock", y=44)
    sk.bone("shackle", parent="lock", y=40)
    sk.slot("Lock_Shackle", "shackle")
    sk.region("Lock_Shackle", "Lock_Shackle", shackle, y=shackle.get_height() / 2.0 - 10)
    sk.slot("Lock_Body", "lock")
    sk.region("Lock_Body", "Lock_Body", body)
    wobble = sk.animation("Idle")
    wobble.rotate("lock", [(0, 0), (0.1, 8), (0.2, -8), (0.3, 5), (0.4, 0), (2.0, 0)])
    # The hidden-object level screen's badge loops this: a gentle nod of the shackle.
    nod = sk.animation("Animation_1")
    nod.rotate("lock", [(0, 0), (0.3, 6), (0.6, -6), (0.9, 0), (1.6, 0)])
    nod.translate("shackle", [(0, 0, 0), (0.3, 0, 6), (0.6, 0, 0), (1.6, 0, 0)])
    sk.write(out)


def _shackle():
    surface, ctx = shapes.canvas(96, 80)
    ctx.new_path()
    ctx.move_to(18, 80)
    ctx.line_to(18, 46)
    ctx.arc(48, 46, 30, math.pi, 2 * math.pi)
    ctx.line_to(78, 80)
    ctx.set_source_rgb(*palette.outline_of(palette.STONE))
    ctx.set_line_width(22)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*palette.lighter(palette.STONE, 0.3))
    ctx.set_line_width(14)
    ctx.stroke()
    return surface


def _lock_body():
    surface, ctx = shapes.canvas(126, 104)
    shapes.rounded_rect(ctx, 6, 6, 114, 92, 24)
    shapes.paint(ctx, palette.GOLD, outline=palette.darker(palette.ORANGE, 0.3), width=4)
    shapes.circle(ctx, 63, 44, 13)
    shapes.flat(ctx, palette.darker(palette.ORANGE, 0.45))
    shapes.rounded_polygon(ctx, [(56, 50), (70, 50), (74, 78), (52, 78)], 0.2)
    shapes.flat(ctx, palette.darker(palette.ORANGE, 0.45))
    return surface


def build(out):
    out.png("minigame_levelscreen_bg.png", background())
    pictures = {f"minigame_level_use_{n}.png": tile(n) for n in range(1, 10)}
    for name, picture in sorted(pictures.items()):
        out.png(name, picture)
    atlas.write_sprite_atlas(out, "minigame_menu_atlas", sorted(pictures.items()))
    lock_skeleton(out)
