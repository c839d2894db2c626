"""The game's three TTF names and the free Debian fonts that stand behind them.

Each entry: the file name the game loads, the Debian package (listed in tools/install-deps.sh), the installed font
file, the package's copyright file, and the credit line written to assets/licenses/CREDITS.
"""
from dataclasses import dataclass


@dataclass(frozen=True)
class GameFont:
    name: str
    package: str
    source: str
    copyright: str
    credit: str


FONTS = {
    font.name: font for font in (
        GameFont("PoetsenOne_Regular.ttf", "fonts-cherrybomb",
                 "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf",
                 "/usr/share/doc/fonts-cherrybomb/copyright",
                 "PoetsenOne_Regular.ttf is Cherry Bomb One by The Cherry Bomb Project Authors "
                 "(SIL Open Font License 1.1), from Debian's fonts-cherrybomb."),
        GameFont("vellumy.ttf", "fonts-comfortaa",
                 "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                 "/usr/share/doc/fonts-comfortaa/copyright",
                 "vellumy.ttf is Comfortaa Bold by Johan Aakerlund (SIL Open Font License 1.1), "
                 "from Debian's fonts-comfortaa."),
        GameFont("bauhaus 93.ttf", "fonts-quicksand",
                 "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                 "/usr/share/doc/fonts-quicksand/copyright",
                 "bauhaus 93.ttf is Quicksand Bold by The Quicksand Project Authors "
                 "(SIL Open Font License 1.1), from Debian's fonts-quicksand."),
    )
}


def path(name):
    """The font file behind a game font name, for recipes that draw text into pictures."""
    return FONTS[name].source
