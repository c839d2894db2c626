"""Race and jump runners: the sky with its far hills, the two track tiles, the obstacles of both runners, the coin
and heart on the track, the coin sparkle and the hit sound.

The scene layer is squeezed to 80 % about x 512, so it shows layer x -128..1152: the sky is 1280 wide and centred
at (512, 635), reaching down to layer y 225. A track tile is 1024 x 1040, centred at y 340, so tile row iy (from
the top) shows at layer y 860 - iy and the pony's hooves (layer y 235) stand on row 625. Tiles follow one another
1024 apart, except that the tile taken round to the front overlaps the one before it by up to 130 points: the
outer 150 points of each tile are plain ground, alike in every row, so the seam never shows. The rainbow's centre
sits on tile row 510 of tiles 2 and 4; their hills hide its feet.

Obstacles are centred at layer y 270; their drawn part stands on the picture's bottom row (the ground) and is at
most 40 points tall, low enough for a single jump (the pony's hit region starts 25 points above its hooves).
Coins and the heart are hung at tile y 620 (layer y 440): above the running pony, caught with a jump.
"""
import random

from artlib import audio, palette, particles, scenery, shapes, ui

FOLDER = "runner"

SKY_W, SKY_H = 1280, 820
TILE_W, TILE_H = 1024, 1040
GROUND_ROW = 625          # the hooves' row in a tile
EDGE = 150                # plain ground at both ends of a tile
OBSTACLE_W, OBSTACLE_H = 110, 70

TRACK = palette.mix(palette.PEACH, palette.WOOD, 0.45)
SOIL = palette.darker(palette.BROWN, 0.1)


def sky():
    rng = random.Random(1301)
    surface, ctx = shapes.canvas(SKY_W, SKY_H)
    scenery.sky(ctx, SKY_W, SKY_H, top=palette.SKY_DEEP, bottom=palette.lighter(palette.SKY, 0.7))
    # A soft sun top left and far lilac hills along the bottom.
    ctx.set_source(shapes.radial_gradient(180, 150, 150, [(0.0, palette.BUTTER, 1.0), (0.55, palette.BUTTER, 0.9),
                                                         (1.0, palette.BUTTER, 0.0)]))
    ctx.paint()
    far = scenery.hill_line(rng, SKY_W, SKY_H - 230, 90, 4)
    scenery.hill(ctx, far, SKY_H, palette.lighter(palette.LAVENDER, 0.35))
    near = scenery.hill_line(rng, SKY_W, SKY_H - 150, 70, 6, phase=0.4)
    scenery.hill(ctx, near, SKY_H, palette.lighter(palette.MINT, 0.2))
    return surface


def ground(ctx, rng):
    """Grass top, the sandy track the pony runs on, and soil: the same in every column."""
    top = GROUND_ROW - 14
    ctx.rectangle(0, top, TILE_W, TILE_H - top)
    ctx.set_source(shapes.vertical_gradient(top, TILE_H, [
        (0.0, palette.GRASS, 1.0), (12 / (TILE_H - top), palette.LEAF, 1.0),
        (14 / (TILE_H - top), TRACK, 1.0), (84 / (TILE_H - top), palette.darker(TRACK, 0.08), 1.0),
        (90 / (TILE_H - top), palette.LEAF, 1.0), (200 / (TILE_H - top), palette.darker(palette.LEAF, 0.12), 1.0),
        (210 / (TILE_H - top), SOIL, 1.0), (1.0, palette.darker(SOIL, 0.25), 1.0)]))
    ctx.fill()
    for y, alpha in ((top, 0.7), (GROUND_ROW + 70, 0.35)):
        ctx.rectangle(0, y, TILE_W, 3)
        ctx.set_source_rgba(*palette.outline_of(palette.LEAF), alpha)
        ctx.fill()
    # Pebbles on the track and flowers in the grass, away from the tile's ends.
    for _ in range(26):
        x = rng.uniform(EDGE + 10, TILE_W - EDGE - 10)
        shapes.ellipse(ctx, x, rng.uniform(GROUND_ROW + 12, GROUND_ROW + 60), rng.uniform(5, 10), rng.uniform(3, 6))
        shapes.flat(ctx, palette.darker(TRACK, 0.18), 0.8)
    scenery.flowers(ctx, rng, EDGE + 10, TILE_W - EDGE - 10, GROUND_ROW + 100, GROUND_ROW + 180, 16, size=8)


def tile(seed, hills, trees, bushes):
    """hills: (centre x, half width, top row); trees and bushes: centre x."""
    rng = random.Random(seed)
    surface, ctx = shapes.canvas(TILE_W, TILE_H)
    base = GROUND_ROW - 10
    for cx, half, top in hills:
        ctx.move_to(cx - half, base)
        ctx.curve_to(cx - half * 0.55, top, cx + half * 0.55, top, cx + half, base)
        ctx.close_path()
        shapes.paint(ctx, palette.lighter(palette.GRASS, 0.1), outline=palette.darker(palette.LEAF, 0.2), width=4)
        scenery.flowers(ctx, rng, cx - half * 0.4, cx + half * 0.4, top + 40, base - 20, 5, size=7)
    for cx in trees:
        picture = scenery.tree(150, 230, rng)
        ctx.set_source_surface(picture, cx - 75, base - 225)
        ctx.paint()
    for cx in bushes:
        for dx, r in ((-26, 26), (0, 34), (26, 26)):
            shapes.circle(ctx, cx + dx, base - r * 0.6, r)
        shapes.union_fill(ctx)
        shapes.paint(ctx, palette.LEAF, outline=palette.darker(palette.LEAF, 0.3), width=3)
        for _ in range(4):
            shapes.circle(ctx, cx + rng.uniform(-40, 40), base - rng.uniform(10, 50), 5)
            shapes.flat(ctx, palette.ROSE)
    ground(ctx, rng)
    return surface


def obstacle_canvas():
    return shapes.canvas(OBSTACLE_W, OBSTACLE_H)


def hurdle(colour, stripe):
    """A low striped hurdle on two feet."""
    surface, ctx = obstacle_canvas()
    for x in (18, 92):
        shapes.rounded_rect(ctx, x - 6, 32, 12, 38, 5)
        shapes.paint(ctx, palette.WHITE, width=2.5)
    shapes.rounded_rect(ctx, 6, 34, 98, 16, 7)
    shapes.paint(ctx, colour, width=3)
    for x in range(16, 100, 22):
        shapes.polygon(ctx, [(x, 36), (x + 10, 36), (x + 4, 48), (x - 6, 48)])
        shapes.flat(ctx, stripe, 0.9)
    return surface


def hay_bale():
    surface, ctx = obstacle_canvas()
    shapes.rounded_rect(ctx, 10, 32, 90, 38, 10)
    shapes.paint(ctx, palette.BUTTER, width=3)
    for x in (34, 76):
        shapes.rounded_rect(ctx, x - 4, 32, 8, 38, 3)
        shapes.flat(ctx, palette.ORANGE, 0.9)
    return surface


def log():
    surface, ctx = obstacle_canvas()
    shapes.rounded_rect(ctx, 8, 36, 94, 34, 16)
    shapes.paint(ctx, palette.WOOD, width=3)
    shapes.ellipse(ctx, 88, 53, 13, 16)
    shapes.paint(ctx, palette.lighter(palette.WOOD, 0.35), width=2.5, gloss=False)
    shapes.circle(ctx, 88, 53, 6)
    shapes.flat(ctx, palette.darker(palette.WOOD, 0.2), 0.7)
    return surface


def rock():
    surface, ctx = obstacle_canvas()
    shapes.blob(ctx, [(12, 70), (20, 44), (44, 32), (72, 34), (94, 48), (100, 70)])
    shapes.paint(ctx, palette.STONE, width=3)
    shapes.ellipse(ctx, 48, 46, 10, 5, -0.3)
    shapes.flat(ctx, palette.WHITE, 0.5)
    return surface


def mushroom():
    surface, ctx = obstacle_canvas()
    shapes.rounded_rect(ctx, 44, 46, 22, 24, 8)
    shapes.paint(ctx, palette.CREAM, width=2.5)
    shapes.ellipse(ctx, 55, 46, 40, 16)
    shapes.paint(ctx, palette.RED, width=3)
    for x, y, r in ((38, 42, 5), (56, 36, 6), (72, 44, 4.5)):
        shapes.circle(ctx, x, y, r)
        shapes.flat(ctx, palette.WHITE)
    return surface


def heart(size=64):
    surface, ctx = shapes.canvas(size, size)
    shapes.heart(ctx, size / 2.0, size / 2.0 + 2, size * 0.86)
    shapes.paint(ctx, palette.ROSE, outline=palette.WHITE, width=4)
    shapes.sparkle(ctx, size * 0.34, size * 0.34, size * 0.1)
    return surface


def build(out):
    out.png("RV_Sky.png", sky())
    out.png("RV_Bg_1.png", tile(1302, hills=[(380, 230, 470), (700, 160, 520)], trees=[620], bushes=[260, 830]))
    out.png("RV_Bg_2.png", tile(1303, hills=[(300, 150, 500), (720, 190, 390)], trees=[430], bushes=[560]))
    out.png("RV_Object_1.png", hurdle(palette.ROSE, palette.WHITE))
    out.png("RV_Object_2.png", hay_bale())
    out.png("JV_Object_1.png", log())
    out.png("JV_Object_2.png", rock())
    out.png("JV_Object_3.png", mushroom())
    out.png("Common_Coin.png", ui.coin(64))
    out.png("Common_Heart_Image.png", heart())
    particles.write(out, "RV_Coin_Collect.plist", "RV_particle_star.png", particles.texture_star(),
                    maxParticles=24, duration=0.15, particleLifespan=0.6, particleLifespanVariance=0.2,
                    angle=90.0, angleVariance=180.0, speed=180.0, speedVariance=60.0, gravityy=-200.0,
                    startParticleSize=26.0, startParticleSizeVariance=8.0, finishParticleSize=8.0,
                    rotationEnd=180.0, rotationEndVariance=90.0,
                    **particles.colours(palette.GOLD, palette.BUTTER, 1.0, 0.0, 0.05))
    audio.effect(out, "scale_down.mp3",
                 [["0.45", "square", "620-140"], (["0.45", "sine", "310-70"], ["vol", "0.5"])],
                 fade=(0.0, 0.45, 0.3), gain=-6.0)
