"""Hint overlay: the pointing hand (its fingertip at 30 % of the width on the top edge, where the overlay anchors
it), the ring and the hopping arrow (its tip on the bottom centre)."""
import math

from artlib import atlas, palette, shapes

FOLDER = "hint"

SKIN = palette.hex_colour("#ffe0c8")


def hand():
    w, h = 150, 170
    surface, ctx = shapes.canvas(w, h)
    tip_x = w * 0.3
    skin_outline = palette.darker(palette.CORAL, 0.25)
    shapes.rounded_rect(ctx, tip_x - 15, 4, 30, 92, 15)
    for dx, top in ((26, 66), (52, 74), (76, 86)):
        shapes.rounded_rect(ctx, tip_x - 15 + dx, top, 28, 60, 14)
    shapes.rounded_rect(ctx, tip_x - 22, 70, 110, 84, 34)
    shapes.ellipse(ctx, tip_x - 20, 106, 13, 30, angle=-35)
    shapes.paint(ctx, SKIN, outline=skin_outline, width=3)
    for dx, top in ((26, 66), (52, 74), (76, 86)):
        shapes.line(ctx, [(tip_x - 1 + dx, top + 18), (tip_x - 1 + dx, top + 30)], skin_outline, 2.5, 0.6,
                    smooth=False)
    shapes.ellipse(ctx, tip_x, 18, 8, 9)
    shapes.flat(ctx, palette.WHITE, 0.7)
    shapes.rounded_rect(ctx, tip_x - 26, 146, 118, 22, 10)
    shapes.paint(ctx, palette.SKY_DEEP, width=3)
    return surface


def ring():
    surface, ctx = shapes.canvas(130, 130)
    for r, width, alpha in ((56, 12, 1.0), (40, 5, 0.6)):
        ctx.new_path()
        ctx.arc(65, 65, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*palette.outline_of(palette.BUTTER), alpha)
        ctx.set_line_width(width + 5)
        ctx.stroke()
        ctx.arc(65, 65, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*palette.BUTTER, alpha)
        ctx.set_line_width(width)
        ctx.stroke()
    return surface


def arrow():
    surface, ctx = shapes.canvas(96, 124)
    shapes.rounded_polygon(ctx, [(30, 6), (66, 6), (66, 58), (90, 58), (48, 118), (6, 58), (30, 58)], 0.12)
    shapes.paint(ctx, palette.ORANGE, width=3.5)
    return surface


def build(out):
    pictures = {"Hand_Indication.png": hand(), "Round_indication.png": ring(), "arrow.png": arrow()}
    for name, picture in sorted(pictures.items()):
        out.png(name, picture)
    atlas.write_sprite_atlas(out, "hint_atlas", sorted(pictures.items()))
