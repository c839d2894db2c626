"""Particle effects in the common particle `.plist` format, with a small drawn texture.

`emitter(...)` returns the property list bytes; every key of the format is written (the defaults below), and the
texture is both named (textureFileName, a PNG shipped beside it) and embedded (textureImageData: gzip + base64 of
the same PNG), so a reader may use either. Angles in degrees (0 to the right, 90 up), speeds in points per second,
colours 0..1, times in seconds; duration -1 emits forever. emissionRate (particles per second) defaults to all
particles within a burst's duration, or maxParticles alive at once for an endless stream.
"""
import base64
import gzip
import math

from artlib import palette, plistio, shapes
from artlib.imageio import png_bytes

GRAVITY = 0
RADIAL = 1

# Blend factors as GL numbers: ONE, SRC_ALPHA, ONE_MINUS_SRC_ALPHA.
ONE = 1
SRC_ALPHA = 770
ONE_MINUS_SRC_ALPHA = 771

DEFAULTS = {
    "emitterType": GRAVITY, "maxParticles": 50, "duration": -1.0, "emissionRate": None,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.3,
    "angle": 90.0, "angleVariance": 20.0, "speed": 100.0, "speedVariance": 30.0,
    "gravityx": 0.0, "gravityy": 0.0, "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "startParticleSize": 32.0, "startParticleSizeVariance": 8.0,
    "finishParticleSize": 16.0, "finishParticleSizeVariance": 4.0,
    "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0, "startColorVarianceBlue": 0.0,
    "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0, "finishColorVarianceBlue": 0.0,
    "finishColorVarianceAlpha": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0, "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "maxRadius": 100.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "rotationIsDir": False, "yCoordFlipped": 1,
    "blendFuncSource": SRC_ALPHA, "blendFuncDestination": ONE_MINUS_SRC_ALPHA,
    "blendAdditive": 0, "configName": "", "textureFileName": "",
}


def colours(start, finish, start_alpha=1.0, finish_alpha=0.0, variance=0.0):
    """The colour keys for a start and a finish palette colour; variance applies to each channel."""
    keys = {}
    for prefix, colour, alpha in (("startColor", start, start_alpha), ("finishColor", finish, finish_alpha)):
        for channel, value in zip(("Red", "Green", "Blue"), colour):
            keys[prefix + channel] = round(value, 4)
            keys[prefix + "Variance" + channel] = variance
        keys[prefix + "Alpha"] = alpha
    return keys


def emitter(name, texture_name, texture_png, **settings):
    unknown = set(settings) - set(DEFAULTS)
    if unknown:
        raise ValueError(f"{name}: unknown particle keys {sorted(unknown)}")
    values = dict(DEFAULTS)
    values.update(settings)
    if values["emissionRate"] is None:
        # A burst lets all its particles out within its duration; a stream keeps maxParticles alive.
        span = values["duration"] if values["duration"] > 0 else values["particleLifespan"]
        values["emissionRate"] = values["maxParticles"] / max(span, 0.01)
    values["configName"] = name
    values["textureFileName"] = texture_name
    values["textureImageData"] = base64.b64encode(gzip.compress(texture_png, mtime=0)).decode("ascii")
    for key, value in values.items():
        if isinstance(value, float):
            values[key] = round(value, 4)
    return plistio.dumps(values)


def write(out, name, texture_name, texture_surface, **settings):
    """Write name (".plist" included) and its texture, once per texture name within this output."""
    png = png_bytes(texture_surface)
    if texture_name not in out.files:
        out.write(texture_name, png)
    out.write(name, emitter(name, texture_name, png, **settings))


# Textures: white shapes, so the emitter's colours tint them.

def texture_dot(size=32):
    surface, ctx = shapes.canvas(size, size)
    c = size / 2.0
    ctx.set_source(shapes.radial_gradient(c, c, c, [(0.0, palette.WHITE, 1.0), (0.55, palette.WHITE, 0.8),
                                                    (1.0, palette.WHITE, 0.0)]))
    ctx.paint()
    return surface


def texture_star(size=48):
    surface, ctx = shapes.canvas(size, size)
    shapes.star(ctx, size / 2.0, size / 2.0 + 1, size * 0.46, size * 0.22, roundness=0.2)
    shapes.flat(ctx, palette.WHITE)
    return surface


def texture_sparkle(size=48):
    surface, ctx = shapes.canvas(size, size)
    c = size / 2.0
    ctx.set_source(shapes.radial_gradient(c, c, c * 0.6, [(0.0, palette.WHITE, 0.9), (1.0, palette.WHITE, 0.0)]))
    ctx.paint()
    shapes.sparkle(ctx, c, c, c * 0.95)
    return surface


def texture_heart(size=48):
    surface, ctx = shapes.canvas(size, size)
    shapes.heart(ctx, size / 2.0, size / 2.0, size * 0.9)
    shapes.flat(ctx, palette.WHITE)
    return surface


def texture_leaf(size=40):
    surface, ctx = shapes.canvas(size, size)
    c = size / 2.0
    ctx.move_to(c, size * 0.06)
    ctx.curve_to(size * 0.95, size * 0.3, size * 0.8, size * 0.85, c, size * 0.95)
    ctx.curve_to(size * 0.2, size * 0.85, size * 0.05, size * 0.3, c, size * 0.06)
    ctx.close_path()
    shapes.flat(ctx, palette.WHITE)
    shapes.line(ctx, [(c, size * 0.15), (c, size * 0.9)], palette.mix(palette.WHITE, palette.INK, 0.25), 2)
    return surface


def texture_puff(size=64):
    """A soft round cloud puff (smoke, splashes)."""
    surface, ctx = shapes.canvas(size, size)
    c = size / 2.0
    for dx, dy, r in ((0, 0, 0.42), (-0.18, 0.08, 0.3), (0.2, 0.06, 0.32)):
        ctx.set_source(shapes.radial_gradient(c + dx * size, c + dy * size, r * size,
                                              [(0.0, palette.WHITE, 0.9), (0.7, palette.WHITE, 0.6),
                                               (1.0, palette.WHITE, 0.0)]))
        ctx.paint()
    return surface


def texture_drop(size=40):
    surface, ctx = shapes.canvas(size, size)
    c = size / 2.0
    ctx.move_to(c, size * 0.05)
    ctx.curve_to(c + size * 0.1, size * 0.3, c + size * 0.38, size * 0.5, c + size * 0.36, size * 0.68)
    ctx.arc(c, size * 0.66, size * 0.36, 0, math.pi)
    ctx.curve_to(c - size * 0.38, size * 0.5, c - size * 0.1, size * 0.3, c, size * 0.05)
    ctx.close_path()
    shapes.flat(ctx, palette.WHITE, 0.95)
    return surface
