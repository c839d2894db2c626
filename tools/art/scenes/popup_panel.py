"""The activities' popup panel: level popup card, titles, stars, score plate, failed heart, close button, exit
popup, mini-game heads-up display (hearts, coins, timer plate) and the coin figure's bitmap font "font.fnt".

Card "Screen_popup.png" (660 x 540) stands at the screen centre; in its space (origin lower left) the title sits
at (320, 472), star backs at (202, 339) (332, 344) (462, 336), score plate at (330, 260) or (330, 220) with its
text 30 above and the coin figure 34 below, failed heart at (314, 320); the close button lands at the card's top
right corner. The heads-up plate "MG_Heart_Panal.png" (210 x 58) holds hearts at x 32, 79, 126, 174, y 28.
"""
import cairo

from artlib import atlas, bmfont, palette, shapes, text, ui

FOLDER = "popup_panel"


def card():
    return ui.panel(660, 540, palette.CREAM, palette.PINK)


def title(label, colour):
    return ui.ribbon(460, 110, colour, label, font_size=50)


def star_back():
    surface, ctx = shapes.canvas(130, 126)
    shapes.star(ctx, 65, 68, 60, 30)
    shapes.paint(ctx, palette.lighter(palette.GREY, 0.3), outline=palette.darker(palette.GREY, 0.2), width=4,
                 gloss=False)
    shapes.star(ctx, 65, 70, 44, 22)
    shapes.flat(ctx, palette.darker(palette.GREY, 0.05), 0.5)
    return surface


def star_fill():
    surface, ctx = shapes.canvas(130, 126)
    shapes.star(ctx, 65, 68, 60, 30)
    shapes.paint(ctx, palette.GOLD, outline=palette.darker(palette.ORANGE, 0.2), width=4)
    shapes.sparkle(ctx, 48, 52, 9, palette.WHITE, 0.9)
    return surface


def score_back():
    surface, ctx = shapes.canvas(280, 120)
    shapes.rounded_rect(ctx, 6, 6, 268, 108, 40)
    shapes.paint(ctx, palette.lighter(palette.LILAC, 0.45), outline=palette.outline_of(palette.LILAC), width=3,
                 gloss=False)
    ui.icon(ctx, "coin", 48, 74, 56, palette.GOLD)
    return surface


def score_text():
    return ui.title_text("Coins", 38, palette.PURPLE, outline=palette.WHITE, outline_width=5, shadow=False)


def failed_heart():
    surface, ctx = shapes.canvas(210, 190)
    shapes.heart(ctx, 105, 100, 170)
    shapes.paint(ctx, palette.ROSE, width=4)
    points = [(105, 46), (88, 80), (116, 104), (92, 134), (105, 168)]
    shapes.line(ctx, points, palette.CREAM, 12, smooth=False)
    for x, y in ((70, 40), (148, 30)):
        shapes.ellipse(ctx, x, y, 9, 14)
        shapes.flat(ctx, palette.SKY_DEEP, 0.8)
    return surface


def close_button():
    return ui.round_button(80, palette.RED, "close", icon_scale=0.5)


def exit_text():
    surface = ui.panel(700, 170, palette.CREAM, palette.SKY_DEEP)
    ctx = cairo.Context(surface)
    text.draw_text(ctx, "Do you want to leave?", "PoetsenOne_Regular.ttf", 52, 350, 78, palette.PURPLE,
                   palette.WHITE, 5, shadow=False, max_width=620)
    return surface


def hud_plate():
    surface, ctx = shapes.canvas(210, 58)
    shapes.rounded_rect(ctx, 3, 3, 204, 52, 26)
    shapes.paint(ctx, palette.CREAM, outline=palette.outline_of(palette.PINK), width=3, gloss=False)
    return surface


def heart(filled):
    surface, ctx = shapes.canvas(42, 40)
    shapes.heart(ctx, 21, 21, 36)
    if filled:
        shapes.paint(ctx, palette.ROSE, width=2.5)
    else:
        shapes.paint(ctx, palette.lighter(palette.GREY, 0.4), outline=palette.GREY, width=2.5, gloss=False)
    return surface


def build(out):
    pictures = {
        "Screen_popup.png": card(),
        "Level_complete_txt.png": title("Well Done!", palette.GRASS),
        "Level_failed_txt.png": title("Try Again!", palette.ORANGE),
        "Level_pause_txt.png": title("Paused", palette.SKY_DEEP),
        "Star_back.png": star_back(),
        "Star_fill.png": star_fill(),
        "Screen_score_back.png": score_back(),
        "Screen_score_txt.png": score_text(),
        "Screen_failed_heart.png": failed_heart(),
        "Screen_failed_close1.png": close_button(),
        "UP_ExitYes.png": ui.pill_button(200, 110, palette.GRASS, "Yes", icon_name="tick"),
        "UP_ExitNo.png": ui.pill_button(200, 110, palette.RED, "No", icon_name="close"),
        "UP_MoreGamesButon.png": ui.pill_button(200, 90, palette.ORANGE, "More", icon_name="more"),
        "Up_TextExitPopup.png": exit_text(),
        "MG_Heart_Panal.png": hud_plate(),
        "MG_Heart_Blank.png": heart(False),
        "MG_Heart_Fill.png": heart(True),
        "MG_Coins.png": ui.coin(52),
    }
    for name, picture in sorted(pictures.items()):
        out.png(name, picture)
    atlas.write_sprite_atlas(out, "popup_panel_atlas", sorted(pictures.items()))
    bmfont.write(out, "font.fnt", "PoetsenOne_Regular.ttf", 60, bmfont.BASIC, palette.GOLD,
                 outline=palette.darker(palette.ORANGE, 0.45), outline_width=5)
