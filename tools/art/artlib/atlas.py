"""Atlas pages: packing pictures into power-of-two pages, cut to the rows and columns they fill, and writing the two
index formats the engine reads. Pages are never mipmapped nor repeated, so any size serves; a page's memory is its
size, so the clear rest of a power-of-two page is not kept.

- Sprite-frame atlas (`frames_plist`): a `.plist` beside its page, frame names equal to the single pictures' file
  names, so a scene can use a frame or the file alike.
- Skeleton atlas (`spine_atlas`): the text atlas of the skeleton runtime.
Frames are stored untrimmed and unrotated: their pixels are the single pictures' pixels, which pixel-exact hit
tests rely on. A sheet asked to trim (`write_sprite_atlas(..., trim=True)`) keeps only each picture's drawn part, with
its offset and untrimmed size, so a mostly clear picture fills only what it draws; not for hit-tested pictures. Should a frame ever be stored turned, the two formats turn opposite ways: the skeleton atlas's
`rotate: true` region is the picture turned 90 degrees counter-clockwise, the plist's `rotated` frame the picture
turned 90 degrees clockwise (its width running down the page); both keep the upright size in `size` / `frame`.
"""
from dataclasses import dataclass

import cairo

from artlib import imageio, plistio
from artlib.imageio import crop, new_surface

PADDING = 2


@dataclass
class Frame:
    name: str
    x: int
    y: int
    w: int
    h: int


@dataclass
class Page:
    file_name: str
    width: int
    height: int
    frames: list
    surface: object


class _Skyline:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.segments = [(0, 0, width)]

    def place(self, w, h):
        best = None
        for i in range(len(self.segments)):
            x = self.segments[i][0]
            if x + w > self.width:
                break
            y = self._fit_height(i, w)
            if y + h > self.height:
                continue
            if best is None or (y + h, x) < (best[1] + h, best[0]):
                best = (x, y, i)
        if best is None:
            return None
        x, y, _ = best
        self._add(x, y + h, w)
        return x, y

    def _fit_height(self, index, w):
        x0 = self.segments[index][0]
        y = 0
        for sx, sy, sw in self.segments[index:]:
            if sx >= x0 + w:
                break
            y = max(y, sy)
        return y

    def _add(self, x, top, w):
        result = []
        for sx, sy, sw in self.segments:
            end = sx + sw
            if end <= x or sx >= x + w:
                result.append((sx, sy, sw))
                continue
            if sx < x:
                result.append((sx, sy, x - sx))
            if end > x + w:
                result.append((x + w, sy, end - (x + w)))
        result.append((x, top, w))
        result.sort()
        merged = []
        for seg in result:
            if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
                merged[-1] = (merged[-1][0], seg[1], merged[-1][2] + seg[2])
            else:
                merged.append(seg)
        self.segments = merged


def pack(base_name, pictures, max_size=2048):
    """Pack [(name, surface)] into pages named base_name.png, base_name_2.png, ... (largest first, stable order)."""
    items = sorted(pictures, key=lambda p: (-p[1].get_height(), -p[1].get_width(), p[0]))
    names = [p[0] for p in items]
    if len(set(names)) != len(names):
        raise ValueError(f"duplicate picture names in atlas {base_name}")
    for name, surface in items:
        if surface.get_width() + PADDING > max_size or surface.get_height() + PADDING > max_size:
            raise ValueError(f"{name} is larger than an atlas page")
    pages = []
    remaining = items
    while remaining:
        page_index = len(pages) + 1
        file_name = f"{base_name}.png" if page_index == 1 else f"{base_name}_{page_index}.png"
        placed, remaining, width, height = _fill_page(remaining, max_size)
        width, height = _filled_size(placed, width, height)
        surface = new_surface(width, height)
        ctx = cairo.Context(surface)
        frames = []
        for (name, picture), (x, y) in placed:
            ctx.set_source_surface(picture, x, y)
            ctx.paint()
            frames.append(Frame(name, x, y, picture.get_width(), picture.get_height()))
        frames.sort(key=lambda f: f.name)
        pages.append(Page(file_name, width, height, frames, surface))
    return pages


def _filled_size(placed, width, height):
    """The page cut to its pictures and their padding, in whole multiples of 4 pixels."""
    def cut(end, size):
        return min(size, -(-(end + PADDING // 2) // 4) * 4)
    return (cut(max(x + picture.get_width() for (_, picture), (x, _) in placed), width),
            cut(max(y + picture.get_height() for (_, picture), (_, y) in placed), height))


def _fill_page(items, max_size):
    """Smallest power-of-two page (up to max_size) that takes every item, else a full page and the rest."""
    area = sum((s.get_width() + PADDING) * (s.get_height() + PADDING) for _, s in items)
    sizes = []
    w = h = 64
    while w <= max_size:
        sizes.append((w, h))
        if w == h:
            w *= 2
        else:
            h *= 2
    sizes.sort(key=lambda s: (s[0] * s[1], s[0]))
    for width, height in sizes:
        if width * height < area:
            continue
        placed = _try(items, width, height)
        if len(placed) == len(items):
            return placed, [], width, height
    placed = _try(items, max_size, max_size)
    placed_names = {p[0][0] for p in placed}
    return placed, [it for it in items if it[0] not in placed_names], max_size, max_size


def _try(items, width, height):
    sky = _Skyline(width, height)
    placed = []
    for item in items:
        spot = sky.place(item[1].get_width() + PADDING, item[1].get_height() + PADDING)
        if spot is not None:
            placed.append((item, (spot[0] + PADDING // 2, spot[1] + PADDING // 2)))
    return placed


def frames_plist(page, trims=None):
    """trims: {name: (x, y, width, height)} of frames stored cut out of a larger picture: the rectangle kept (pixels,
    y down) and the whole picture's size, so a sprite of the frame keeps the whole picture's size and place."""
    frames = {}
    for f in page.frames:
        x, y, width, height = (trims or {}).get(f.name, (0, 0, f.w, f.h))
        offset_x = x + f.w / 2.0 - width / 2.0
        offset_y = height / 2.0 - (y + f.h / 2.0)
        frames[f.name] = {
            "frame": plistio.rect(f.x, f.y, f.w, f.h),
            "offset": plistio.pair(_whole(offset_x), _whole(offset_y)),
            "rotated": False,
            "sourceColorRect": plistio.rect(x, y, f.w, f.h),
            "sourceSize": plistio.pair(width, height),
        }
    return plistio.dumps({
        "frames": frames,
        "metadata": {
            "format": 2,
            "realTextureFileName": page.file_name,
            "size": plistio.pair(page.width, page.height),
            "textureFileName": page.file_name,
        },
    })


def write_sprite_atlas(out, base_name, pictures, max_size=2048, trims=None, trim=False):
    """Pack pictures into base_name pages and write each page with its .plist (base_name.plist, base_name_2.plist).

    trims: {name: (x, y, width, height)}: only that rectangle of the picture (pixels, y down) is stored, for a picture
    partly covered or partly clear, whose sprite still takes the whole picture's size and place. trim=True cuts every
    picture to its drawn pixels the same way."""
    trims = dict(trims or {})
    if trim:
        trims.update({name: _drawn_rect(surface) for name, surface in pictures if name not in trims})
    stored = [(name, crop(surface, *trims[name][:2], *trims[name][2:]) if name in trims else surface)
              for name, surface in pictures]
    sizes = {name: (*trims[name][:2], surface.get_width(), surface.get_height())
             for name, surface in pictures if name in trims}
    pages = pack(base_name, stored, max_size)
    for page in pages:
        out.png(page.file_name, page.surface)
        out.write(page.file_name[:-4] + ".plist", frames_plist(page, sizes))
    return pages


def _whole(v):
    if not float(v).is_integer():
        raise ValueError("a trimmed frame's centre must stay on whole pixels: keep its size's parity")
    return int(v)


def _drawn_rect(surface):
    """The rectangle of the drawn pixels, widened by a pixel where needed so the frame's centre stays whole."""
    part, x, y = imageio.trimmed(surface)
    w, h = part.get_width(), part.get_height()
    w += (surface.get_width() - w) % 2
    h += (surface.get_height() - h) % 2
    return min(x, surface.get_width() - w), min(y, surface.get_height() - h), w, h


def spine_atlas(pages):
    lines = []
    for page in pages:
        lines += ["", page.file_name, f"size: {page.width},{page.height}", "format: RGBA8888",
                  "filter: Linear,Linear", "repeat: none", "pma: true"]
        for f in page.frames:
            lines += [f.name, "  rotate: false", f"  xy: {f.x}, {f.y}", f"  size: {f.w}, {f.h}",
                      f"  orig: {f.w}, {f.h}", "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"
