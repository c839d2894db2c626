"""The game's TTF fonts (copied from Debian's font packages under the names the game loads) and their licences."""
import gzip

from artlib import fonts

FOLDERS = ("fonts", "licenses")


def _read(path):
    with open(path, "rb") as f:
        data = f.read()
    return gzip.decompress(data) if path.endswith(".gz") else data


def build(outs):
    credits = []
    for name, font in sorted(fonts.FONTS.items()):
        outs["fonts"].write(name, _read(font.source))
        outs["licenses"].write(font.package + ".copyright.txt", _read(font.copyright))
        credits.append(font.credit)
    outs["licenses"].text("CREDITS", "\n".join(credits) + "\n")
