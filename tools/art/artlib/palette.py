"""The game's warm pastel palette. Recipes take their colours from here so that every scene matches.

Colours are (r, g, b) floats in 0..1, the form cairo wants; `rgb8` gives 0..255 for text and file formats.
"""


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a towards b by t (0 keeps a, 1 gives b)."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(c, t=0.35):
    return mix(c, (1.0, 1.0, 1.0), t)


def darker(c, t=0.3):
    return mix(c, INK, t)


def outline_of(c):
    """The soft outline that goes round a filled shape: the fill pulled towards a warm plum, never black."""
    return mix(c, INK, 0.55)


def rgb8(c, alpha=None):
    values = tuple(int(round(max(0.0, min(1.0, x)) * 255)) for x in c)
    return values if alpha is None else values + (alpha,)


# Warm plum used for outlines and text shadows instead of black, which looks harsh to small children.
INK = hex_colour("#5a2f4f")
WHITE = (1.0, 1.0, 1.0)
CREAM = hex_colour("#fff6e3")

PINK = hex_colour("#ff9ec7")
ROSE = hex_colour("#ff6f9f")
PEACH = hex_colour("#ffc09a")
CORAL = hex_colour("#ff8a7a")
ORANGE = hex_colour("#ffad4d")
BUTTER = hex_colour("#ffe27a")
GOLD = hex_colour("#ffc93c")
MINT = hex_colour("#9ee8c4")
GRASS = hex_colour("#8fd672")
LEAF = hex_colour("#5fbf5a")
TEAL = hex_colour("#62d1c9")
SKY = hex_colour("#9fdcff")
SKY_DEEP = hex_colour("#6bb8f2")
BLUE = hex_colour("#7a9cff")
LAVENDER = hex_colour("#c7a6ff")
LILAC = hex_colour("#e2b8ff")
PURPLE = hex_colour("#a77bea")
BROWN = hex_colour("#c98f63")
WOOD = hex_colour("#e0a96d")
STONE = hex_colour("#c9c1d6")
GREY = hex_colour("#bdb6c4")
RED = hex_colour("#ff5d73")

RAINBOW = [RED, ORANGE, BUTTER, GRASS, SKY_DEEP, PURPLE]
