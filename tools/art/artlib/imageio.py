"""Image surfaces and their files. PNGs carry no time stamp and are written with fixed settings, so a rebuild is
byte-identical.

PNGs are stored premultiplied, the way cairo draws and the game draws, so the game takes their pixels as they are
instead of multiplying every pixel when a scene loads. A PNG is straight alpha by its own standard, so each one says
so in a text chunk (PREMULTIPLIED_KEY = PREMULTIPLIED_VALUE) that the engine's image reader looks for; a PNG without
it is premultiplied when it is loaded.
"""
import io

import cairo
from PIL import Image, PngImagePlugin

PREMULTIPLIED_KEY = "Alpha"
PREMULTIPLIED_VALUE = "premultiplied"


def new_surface(width, height):
    return cairo.ImageSurface(cairo.FORMAT_ARGB32, int(width), int(height))


def to_pil(surface):
    surface.flush()
    size = (surface.get_width(), surface.get_height())
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


def from_pil(image):
    """A cairo surface holding a copy of a PIL image (any mode)."""
    data = image.convert("RGBA").convert("RGBa").tobytes("raw", "BGRa")
    width, height = image.size
    surface = new_surface(width, height)
    stride = surface.get_stride()
    buffer = surface.get_data()
    for row in range(height):
        buffer[row * stride:row * stride + width * 4] = data[row * width * 4:(row + 1) * width * 4]
    surface.mark_dirty()
    return surface


def premultiplied_pil(surface):
    """The surface's own premultiplied pixels as an RGBA image (no round trip through straight alpha)."""
    surface.flush()
    size = (surface.get_width(), surface.get_height())
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRA", surface.get_stride(), 1)


def png_bytes(surface):
    info = PngImagePlugin.PngInfo()
    info.add_text(PREMULTIPLIED_KEY, PREMULTIPLIED_VALUE)
    out = io.BytesIO()
    premultiplied_pil(surface).save(out, format="PNG", optimize=True, pnginfo=info)
    return out.getvalue()


def jpg_bytes(surface, quality=88):
    out = io.BytesIO()
    to_pil(surface).convert("RGB").save(out, format="JPEG", quality=quality, optimize=True)
    return out.getvalue()


def crop(surface, x, y, width, height):
    part = new_surface(width, height)
    ctx = cairo.Context(part)
    ctx.set_source_surface(surface, -x, -y)
    ctx.paint()
    return part


def scaled(surface, factor):
    """A smoothly scaled copy: recipes draw large and shrink for icons and thumbnails."""
    width = max(1, int(round(surface.get_width() * factor)))
    height = max(1, int(round(surface.get_height() * factor)))
    part = new_surface(width, height)
    ctx = cairo.Context(part)
    ctx.scale(width / surface.get_width(), height / surface.get_height())
    ctx.set_source_surface(surface, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    return part


def flipped(surface, horizontal=True, vertical=False):
    width, height = surface.get_width(), surface.get_height()
    part = new_surface(width, height)
    ctx = cairo.Context(part)
    ctx.translate(width if horizontal else 0, height if vertical else 0)
    ctx.scale(-1 if horizontal else 1, -1 if vertical else 1)
    ctx.set_source_surface(surface, 0, 0)
    ctx.paint()
    return part


def tinted_grey(surface):
    """A desaturated copy (same alpha), for locked or disabled pictures drawn as separate files."""
    image = to_pil(surface)
    alpha = image.getchannel("A")
    grey = image.convert("L").convert("RGBA")
    grey.putalpha(alpha)
    return from_pil(grey)


def clear_faint(surface, below=4):
    """Make nearly invisible edge pixels fully transparent, for pictures the game hit-tests pixel by pixel: a
    pixel is then either clearly drawn (with some red) or not drawn at all."""
    image = to_pil(surface)
    alpha = image.getchannel("A").point(lambda a: 0 if a < below else a)
    image.putalpha(alpha)
    return from_pil(image)


def trimmed(surface, pad=2):
    """The drawn part of a picture with `pad` clear pixels round it, and where that part began: (copy, x, y).

    A picture with nothing drawn comes back as one clear pixel at (0, 0).
    """
    box = to_pil(surface).getchannel("A").getbbox()
    if box is None:
        return new_surface(1, 1), 0, 0
    x0, y0 = max(0, box[0] - pad), max(0, box[1] - pad)
    x1, y1 = min(surface.get_width(), box[2] + pad), min(surface.get_height(), box[3] + pad)
    return crop(surface, x0, y0, x1 - x0, y1 - y0), x0, y0
