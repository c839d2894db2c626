"""Seven-day login reward: the panel, the seven day cards (clam at (59, 49) and tick at (59, 120) of each card,
from its lower left), the grey and green clams, the dark cover and the tick.

The tick's picture stands where the game puts it, over the card's "Day" and coin lines, but draws its mark lower
down, on the clam, so both lines stay readable on a collected day."""
import random

import cairo

from artlib import atlas, palette, pony, props, shapes, text, ui

FOLDER = "daily_reward"

COINS = [5, 15, 20, 25, 35, 45, 50]
DAY_COLOURS = [palette.SKY_DEEP, palette.TEAL, palette.GRASS, palette.ORANGE, palette.ROSE, palette.PURPLE,
               palette.GOLD]
CARD_W, CARD_H = 118, 160


def panel():
    surface = ui.panel(980, 440, palette.CREAM, palette.ORANGE)
    ctx = cairo.Context(surface)
    banner = ui.ribbon(520, 110, palette.ROSE, "Daily Reward", font_size=54)
    ctx.set_source_surface(banner, 490 - 260, 8)
    ctx.paint()
    text.draw_text(ctx, "Come back every day for more coins!", "vellumy.ttf", 30, 490, 142, palette.PURPLE,
                   palette.WHITE, 4, shadow=False)
    rng = random.Random(61)
    for _ in range(10):
        shapes.sparkle(ctx, rng.uniform(60, 920), rng.uniform(120, 170), rng.uniform(6, 11), palette.GOLD)
    pony.draw(ctx, pony.LOOKS[1], 900, 132, 0.2, mirror=True)
    return surface


def day_card(day):
    colour = DAY_COLOURS[day - 1]
    surface, ctx = shapes.canvas(CARD_W, CARD_H)
    shapes.rounded_rect(ctx, 4, 4, CARD_W - 8, CARD_H - 8, 20)
    shapes.paint(ctx, palette.lighter(colour, 0.6), outline=colour, width=4)
    shapes.rounded_rect(ctx, 10, 10, CARD_W - 20, 36, 14)
    shapes.paint(ctx, colour, width=2, gloss=False)
    text.draw_text(ctx, f"Day {day}", "PoetsenOne_Regular.ttf", 26, CARD_W / 2, 28, palette.WHITE,
                   palette.outline_of(colour), 3, shadow=False)
    ui.icon(ctx, "coin", 32, 68, 26, palette.GOLD)
    text.draw_text(ctx, f"+{COINS[day - 1]}", "PoetsenOne_Regular.ttf", 28, 74, 68, palette.ORANGE, palette.WHITE, 4,
                   shadow=False)
    return surface


def clam(colour):
    return props.picture("shell", 90, 70, size=84, colour=colour)


def cover():
    surface, ctx = shapes.canvas(CARD_W, CARD_H)
    shapes.rounded_rect(ctx, 4, 4, CARD_W - 8, CARD_H - 8, 20)
    shapes.flat(ctx, (0.05, 0.02, 0.08))
    return surface


TICK_PLACE_Y = 120  # the tick sprite's centre on the card, from its bottom
CLAM_Y = 49


def tick():
    size = 60
    height = 2 * (TICK_PLACE_Y - CLAM_Y) + size
    surface, ctx = shapes.canvas(size, height)
    cx, cy = size / 2.0, height - size / 2.0
    shapes.circle(ctx, cx, cy, 25)
    shapes.paint(ctx, palette.GRASS, outline=palette.WHITE, width=4)
    ui.icon(ctx, "tick", cx, cy + 1, 33, palette.WHITE)
    return surface


def build(out):
    out.png("Daily_Reward_Panel_popup.png", panel())
    pictures = {f"DailyDay{day}.png": day_card(day) for day in range(1, 8)}
    pictures["DailyClamGray.png"] = clam(palette.GREY)
    pictures["DailyClamGreen.png"] = clam(palette.GRASS)
    pictures["DailyBlack.png"] = cover()
    pictures["DailyPopupRight.png"] = tick()
    for name, picture in sorted(pictures.items()):
        out.png(name, picture)
    atlas.write_sprite_atlas(out, "daily_reward_atlas", sorted(pictures.items()))
