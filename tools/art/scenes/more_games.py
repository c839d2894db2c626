"""More-games panel and full-screen promotion: background (a JPEG, as the game loads it), title, close button,
three product banners with their play badge, three promotion pictures and their download buttons.

The panel lies in the squeezed home layer, so its background is 1280 wide; a promotion picture is widened 1.3
times by the game and is 1024 wide. The products are made-up games of the same style.
"""
import random

from artlib import atlas, palette, pony, props, scenery, shapes, text, ui

FOLDER = "more_games"

PRODUCTS = [
    ("Bubble Party", palette.SKY_DEEP, "bubble"),
    ("Pony Dress Up", palette.ROSE, "pony"),
    ("Cupcake Cafe", palette.ORANGE, "cupcake"),
]


def background():
    surface, ctx = shapes.canvas(1280, 768)
    ctx.set_source(shapes.vertical_gradient(0, 768, [(0.0, palette.lighter(palette.LILAC, 0.3), 1.0),
                                                     (1.0, palette.lighter(palette.PINK, 0.5), 1.0)]))
    ctx.paint()
    rng = random.Random(71)
    for _ in range(50):
        x, y = rng.uniform(0, 1280), rng.uniform(0, 768)
        shapes.circle(ctx, x, y, rng.uniform(10, 40))
        shapes.flat(ctx, palette.WHITE, 0.2)
    return surface


def illustration(ctx, kind, cx, cy, size, rng):
    if kind == "bubble":
        for dx, dy, s, colour in ((-0.25, 0.1, 0.5, palette.PINK), (0.22, -0.05, 0.6, palette.SKY),
                                  (0.0, -0.35, 0.4, palette.MINT), (0.3, 0.35, 0.35, palette.BUTTER)):
            props.draw_bubble(ctx, cx + dx * size, cy + dy * size, s * size, colour)
    elif kind == "pony":
        pony.draw(ctx, pony.LOOKS[2], cx, cy + size * 0.42, size / 560.0 * 1.1)
        props.draw_bow(ctx, cx + size * 0.12, cy - size * 0.33, size * 0.25)
    else:
        for dx, dy, s, colour in ((-0.22, 0.1, 0.55, palette.PINK), (0.24, 0.12, 0.5, palette.LILAC),
                                  (0.0, -0.12, 0.62, palette.MINT)):
            props.draw_cupcake(ctx, cx + dx * size, cy + dy * size, s * size, colour)
    for _ in range(5):
        shapes.sparkle(ctx, cx + rng.uniform(-0.5, 0.5) * size, cy + rng.uniform(-0.5, 0.5) * size,
                       rng.uniform(6, 12), palette.WHITE)


def banner(n):
    name, colour, kind = PRODUCTS[n - 1]
    surface, ctx = shapes.canvas(300, 420)
    shapes.rounded_rect(ctx, 6, 6, 288, 408, 30)
    shapes.paint(ctx, palette.lighter(colour, 0.55), outline=colour, width=5)
    illustration(ctx, kind, 150, 200, 200, random.Random(80 + n))
    text.draw_text(ctx, name, "PoetsenOne_Regular.ttf", 40, 150, 56, palette.WHITE, palette.outline_of(colour), 5,
                   max_width=260)
    return surface


def promotion(n):
    name, colour, kind = PRODUCTS[n - 1]
    rng = random.Random(90 + n)
    surface, ctx = shapes.canvas(1024, 768)
    scenery.sky(ctx, 1024, 768, palette.lighter(colour, 0.25), palette.lighter(colour, 0.75))
    points = scenery.hill_line(rng, 1024, 640, 50, 3)
    scenery.hill(ctx, points, 768, palette.GRASS)
    illustration(ctx, kind, 380, 400, 420, rng)
    # Kept clear of the close button, which stands at the top right once the game widens the picture.
    title = ui.title_text(name, 76, palette.WHITE, outline=palette.outline_of(colour), outline_width=8)
    ctx.set_source_surface(title, 440 - title.get_width() / 2.0, 50)
    ctx.paint()
    text.draw_text(ctx, "Free to play!", "vellumy.ttf", 44, 800, 330, palette.WHITE, palette.outline_of(colour), 5)
    return surface


def build(out):
    out.jpg("MA_BG.jpg", background())
    for n in range(1, 4):
        out.png(f"MP_FullAds_BG_{n}.png", promotion(n))
    pictures = {
        # The title stands at y 733 and the panel's close button, shown twice this size, at y 710: both keep below
        # the top of the screen (768).
        "MP_moreLabel.png": ui.ribbon(440, 70, palette.PURPLE, "More Games", font_size=40),
        "MA_close.png": ui.round_button(58, palette.RED, "close"),
        "MA_play.png": ui.pill_button(170, 66, palette.GRASS, "Play", icon_name="play"),
    }
    for n in range(1, 4):
        pictures[f"MA_Banner_{n}.png"] = banner(n)
        pictures[f"MP_FullAds_downlaod_{n}.png"] = ui.pill_button(300, 100, PRODUCTS[n - 1][1], "Download")
    for name, picture in sorted(pictures.items()):
        out.png(name, picture)
    atlas.write_sprite_atlas(out, "more_games_atlas", sorted(pictures.items()))
