"""Bitmap fonts: BMFont text `.fnt` files with one page PNG, rendered from one of the game's TTFs.

Glyphs are drawn in their final colours (fill, outline, drop shadow), since the game shows them as they are.
"""
from PIL import Image, ImageDraw

from artlib import atlas, palette, text
from artlib.imageio import from_pil

DIGITS = "0123456789"
BASIC = "".join(chr(c) for c in range(32, 127))


def write(out, fnt_name, font_name, size, chars, fill, outline=palette.INK, outline_width=4, shadow=True,
          frames=()):
    """Write fnt_name (".fnt") and its page (fnt_name without ".fnt" + "_0.png").

    frames: [(name, surface)] pictures to share the font's page, listed in a sprite-frame ".plist" beside the page
    (fnt_name without ".fnt" + ".plist"), so that sprites showing them and labels of the font draw in one call."""
    face = text.font(font_name, size)
    ascent, descent = face.getmetrics()
    pad = outline_width + 2
    drop = max(2, size // 14) if shadow else 0
    line_height = ascent + descent + pad * 2
    glyphs = []
    metrics = {}
    for ch in sorted(set(chars)):
        box = [int(v) for v in face.getbbox(ch, stroke_width=outline_width)]
        advance = int(round(face.getlength(ch)))
        if ch == " " or box[2] <= box[0]:
            metrics[ch] = (None, 0, 0, advance)
            continue
        w, h = box[2] - box[0] + 2, box[3] - box[1] + 2 + drop
        image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        draw = ImageDraw.Draw(image)
        origin = (1 - box[0], 1 - box[1])
        if shadow:
            draw.text((origin[0], origin[1] + drop), ch, font=face, fill=palette.rgb8(palette.INK, 120),
                      stroke_width=outline_width, stroke_fill=palette.rgb8(palette.INK, 120))
        draw.text(origin, ch, font=face, fill=palette.rgb8(fill, 255), stroke_width=outline_width,
                  stroke_fill=palette.rgb8(outline, 255))
        name = "u%04x" % ord(ch)
        glyphs.append((name, from_pil(image)))
        metrics[ch] = (name, box[0] - 1, box[1] - 1 + pad, advance)
    base = fnt_name[:-4]
    pages = atlas.pack(base + "_0", glyphs + list(frames), max_size=1024)
    if len(pages) != 1:
        raise ValueError(f"{fnt_name}: glyphs do not fit one page")
    page = pages[0]
    out.png(page.file_name, page.surface)
    where = {f.name: f for f in page.frames}
    if frames:
        names = {name for name, _ in frames}
        shown = atlas.Page(page.file_name, page.width, page.height, [f for f in page.frames if f.name in names],
                           page.surface)
        out.write(base + ".plist", atlas.frames_plist(shown))
    lines = [
        f'info face="{font_name[:-4]}" size={size} bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 '
        f'aa=1 padding=0,0,0,0 spacing=2,2 outline={outline_width}',
        f"common lineHeight={line_height} base={ascent + pad} scaleW={page.width} scaleH={page.height} pages=1 "
        f"packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0",
        f'page id=0 file="{page.file_name}"',
        f"chars count={len(metrics)}",
    ]
    for ch in sorted(metrics, key=ord):
        name, xoff, yoff, advance = metrics[ch]
        if name is None:
            x = y = w = h = 0
        else:
            f = where[name]
            x, y, w, h = f.x, f.y, f.w, f.h
        lines.append(f"char id={ord(ch)} x={x} y={y} width={w} height={h} xoffset={xoff} yoffset={yoff} "
                     f"xadvance={advance + outline_width} page=0 chnl=15")
    lines.append("kernings count=0")
    out.text(fnt_name, "\n".join(lines) + "\n")
