"""Text drawn into pictures with the game's own fonts (FreeType through PIL, with the basic layout engine, so that
glyphs do not depend on the machine's font configuration)."""
import math

from PIL import Image, ImageDraw, ImageFont

from artlib import fonts, palette
from artlib.imageio import from_pil

_cache = {}


def font(name, size):
    key = (name, size)
    if key not in _cache:
        _cache[key] = ImageFont.truetype(fonts.path(name), size, layout_engine=ImageFont.Layout.BASIC)
    return _cache[key]


def text_surface(text, font_name, size, fill, outline=None, outline_width=0, shadow=True, spacing=4):
    """A tightly cropped picture of (possibly multi-line, centred) text.

    fill, outline: palette colours; outline_width in pixels; shadow adds a soft plum drop below the letters.
    """
    face = font(font_name, size)
    probe = ImageDraw.Draw(Image.new("L", (1, 1)))
    box = [int(math.floor(v)) if i < 2 else int(math.ceil(v)) for i, v in enumerate(
        probe.multiline_textbbox((0, 0), text, font=face, stroke_width=outline_width, align="center",
                                 spacing=spacing))]
    drop = max(2, size // 14) if shadow else 0
    pad = 2
    width = box[2] - box[0] + pad * 2
    height = box[3] - box[1] + pad * 2 + drop
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    origin = (pad - box[0], pad - box[1])
    if shadow:
        draw.multiline_text((origin[0], origin[1] + drop), text, font=face, fill=palette.rgb8(palette.INK, 110),
                            stroke_width=outline_width, stroke_fill=palette.rgb8(palette.INK, 110), align="center",
                            spacing=spacing)
    stroke = palette.rgb8(outline if outline is not None else fill, 255)
    draw.multiline_text(origin, text, font=face, fill=palette.rgb8(fill, 255), stroke_width=outline_width,
                        stroke_fill=stroke, align="center", spacing=spacing)
    return from_pil(image)


def draw_text(ctx, text, font_name, size, cx, cy, fill, outline=None, outline_width=0, shadow=True, max_width=None):
    """Draw text centred on (cx, cy); shrinks it to max_width pixels when given."""
    surface = text_surface(text, font_name, size, fill, outline, outline_width, shadow)
    scale = 1.0
    if max_width and surface.get_width() > max_width:
        scale = max_width / surface.get_width()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(scale, scale)
    ctx.set_source_surface(surface, -surface.get_width() / 2.0, -surface.get_height() / 2.0)
    ctx.paint()
    ctx.restore()
