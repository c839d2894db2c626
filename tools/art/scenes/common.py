"""Pictures and particle effects that many scenes share: the round setting buttons, the dimming backdrop, sky
clouds, the rainbow, and the particle bursts and streams of the effect functions, map and home screen."""
import math

import cairo

from artlib import atlas, palette, particles, shapes, ui

FOLDER = "common"

BUTTON = 78

# name: (colour, icon)
BUTTONS = {
    "Setting_btn.png": (palette.PURPLE, "gear"),
    "Setting_Home.png": (palette.SKY_DEEP, "home"),
    "Setting_Menu.png": (palette.PINK, "menu"),
    "Setting_More.png": (palette.ORANGE, "more"),
    "Setting_Next.png": (palette.GRASS, "next"),
    "Setting_Volume.png": (palette.TEAL, "sound_on"),
    "Setting_mute.png": (palette.GREY, "sound_off"),
    "Setting_play.png": (palette.GRASS, "play"),
    "Setting_replay.png": (palette.ORANGE, "replay"),
    "setting_Share.png": (palette.ROSE, "rate"),
}


def transparent_bg():
    """The dimming backdrop that catches touches; big enough to cover the squeezed screen at its smallest use
    (scale 2 across and down on the spin wheel: 640 x 384 -> 1280 x 768). Flat black, so that the renderer can
    darken what is below it instead of drawing it."""
    surface, ctx = shapes.canvas(640, 384)
    ctx.set_source_rgba(0.0, 0.0, 0.0, 0.55)
    ctx.paint()
    return surface


def sky_cloud(width, height, bumps):
    surface, ctx = shapes.canvas(width, height)
    shapes.cloud(ctx, 6, 6, width - 12, height - 12, bumps)
    shapes.paint(ctx, palette.WHITE, outline=palette.mix(palette.SKY_DEEP, palette.WHITE, 0.35), width=3)
    return surface


# The home screen and the level map show the rainbow turned 110 degrees anticlockwise.
RAINBOW_SHOWN_TURN = -110.0


def rainbow(size=680):
    """A half-circle rainbow centred on the picture's centre, which a radial progress display sweeps clockwise from
    the picture's 12 o'clock. It is drawn turned back against the scenes' turn, so that on screen it stands as an
    upper half-circle and the sweep, which then starts 20 degrees before its left foot, draws it from left to right."""
    surface, ctx = shapes.canvas(size, size)
    c = size / 2.0
    ctx.translate(c, c)
    ctx.rotate(math.radians(-RAINBOW_SHOWN_TURN))
    ctx.translate(-c, -c)
    band = size * 0.04
    outer = c - 8
    for i, colour in enumerate(palette.RAINBOW):
        r = outer - band * (i + 0.5)
        ctx.new_path()
        ctx.arc(c, c, r, math.pi, 2 * math.pi)
        ctx.set_line_width(band + 1)
        ctx.set_line_cap(cairo.LINE_CAP_BUTT)
        ctx.set_source_rgba(colour[0], colour[1], colour[2], 0.85)
        ctx.stroke()
    for r in (outer, outer - band * len(palette.RAINBOW)):
        ctx.new_path()
        ctx.arc(c, c, r, math.pi, 2 * math.pi)
        ctx.set_line_width(3)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.stroke()
    return surface


def build(out):
    pictures = {}
    for name, (colour, icon_name) in BUTTONS.items():
        pictures[name] = ui.round_button(BUTTON, colour, icon_name)
    pictures["RV_Cloud_1.png"] = sky_cloud(300, 150, 4)
    pictures["RV_Cloud_2.png"] = sky_cloud(220, 112, 3)
    for name, picture in sorted(pictures.items()):
        out.png(name, picture)
    out.png("Transparent_Bg.png", transparent_bg())
    out.png("MS_Rainbow.png", rainbow())
    atlas.write_sprite_atlas(out, "common_buttons", sorted(pictures.items()))
    build_particles(out)


def build_particles(out):
    star, sparkle = particles.texture_star(), particles.texture_sparkle()
    leaf, puff, drop, heart = (particles.texture_leaf(), particles.texture_puff(), particles.texture_drop(),
                               particles.texture_heart())
    particles.write(out, "LS_Click_Particle.plist", "particle_star.png", star,
                    maxParticles=40, duration=0.25, particleLifespan=0.8, particleLifespanVariance=0.25,
                    angle=90.0, angleVariance=180.0, speed=260.0, speedVariance=80.0, gravityy=-350.0,
                    startParticleSize=44.0, startParticleSizeVariance=12.0, finishParticleSize=12.0,
                    rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=360.0, rotationEndVariance=180.0,
                    **particles.colours(palette.PINK, palette.BUTTER, 1.0, 0.0, 0.15))
    particles.write(out, "fallingstar.plist", "particle_star.png", star,
                    maxParticles=60, duration=1.6, particleLifespan=1.8, particleLifespanVariance=0.4,
                    angle=270.0, angleVariance=25.0, speed=120.0, speedVariance=50.0, gravityy=-260.0,
                    sourcePositionVariancex=360.0, sourcePositionVariancey=60.0,
                    startParticleSize=46.0, startParticleSizeVariance=14.0, finishParticleSize=20.0,
                    rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=540.0, rotationEndVariance=180.0,
                    **particles.colours(palette.GOLD, palette.ROSE, 1.0, 0.2, 0.1))
    particles.write(out, "Tool_Complete_Particle.plist", "particle_sparkle.png", sparkle,
                    maxParticles=45, duration=0.3, particleLifespan=0.9, particleLifespanVariance=0.3,
                    angle=90.0, angleVariance=180.0, speed=220.0, speedVariance=70.0, gravityy=-120.0,
                    startParticleSize=50.0, startParticleSizeVariance=14.0, finishParticleSize=8.0,
                    rotationStart=0.0, rotationStartVariance=90.0, rotationEnd=180.0,
                    **particles.colours(palette.WHITE, palette.GOLD, 1.0, 0.0, 0.1))
    particles.write(out, "SkyParticle.plist", "particle_sparkle.png", sparkle,
                    maxParticles=24, duration=-1.0, particleLifespan=2.6, particleLifespanVariance=1.0,
                    angle=90.0, angleVariance=180.0, speed=8.0, speedVariance=6.0,
                    sourcePositionVariancex=620.0, sourcePositionVariancey=360.0,
                    startParticleSize=26.0, startParticleSizeVariance=10.0, finishParticleSize=4.0,
                    **particles.colours(palette.WHITE, palette.BUTTER, 0.9, 0.0, 0.05))
    particles.write(out, "Level_Leaf_Particle.plist", "particle_leaf.png", leaf,
                    maxParticles=10, duration=-1.0, particleLifespan=4.5, particleLifespanVariance=1.0,
                    angle=250.0, angleVariance=25.0, speed=40.0, speedVariance=15.0, gravityy=-18.0,
                    gravityx=-6.0, sourcePositionVariancex=70.0, sourcePositionVariancey=30.0,
                    startParticleSize=26.0, startParticleSizeVariance=6.0, finishParticleSize=22.0,
                    rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=360.0, rotationEndVariance=200.0,
                    **particles.colours(palette.LEAF, palette.GRASS, 1.0, 0.0, 0.08))
    particles.write(out, "Play_Particle.plist", "particle_heart.png", heart,
                    maxParticles=50, duration=0.3, particleLifespan=1.0, particleLifespanVariance=0.3,
                    angle=90.0, angleVariance=180.0, speed=300.0, speedVariance=90.0, gravityy=-250.0,
                    startParticleSize=40.0, startParticleSizeVariance=14.0, finishParticleSize=14.0,
                    rotationStart=0.0, rotationStartVariance=30.0, rotationEnd=0.0, rotationEndVariance=60.0,
                    **particles.colours(palette.ROSE, palette.LILAC, 1.0, 0.0, 0.12))
    particles.write(out, "LS_Fountain.plist", "particle_drop.png", drop,
                    maxParticles=60, duration=-1.0, particleLifespan=0.9, particleLifespanVariance=0.15,
                    angle=90.0, angleVariance=10.0, speed=230.0, speedVariance=30.0, gravityy=-520.0,
                    sourcePositionVariancex=6.0, startParticleSize=18.0, startParticleSizeVariance=5.0,
                    finishParticleSize=10.0,
                    **particles.colours(palette.lighter(palette.SKY, 0.3), palette.SKY_DEEP, 0.95, 0.3, 0.05))
    particles.write(out, "LS_Smoke.plist", "particle_puff.png", puff,
                    maxParticles=18, duration=-1.0, particleLifespan=3.2, particleLifespanVariance=0.6,
                    angle=90.0, angleVariance=12.0, speed=38.0, speedVariance=10.0, gravityx=8.0,
                    sourcePositionVariancex=8.0, startParticleSize=30.0, startParticleSizeVariance=8.0,
                    finishParticleSize=90.0, finishParticleSizeVariance=20.0,
                    **particles.colours(palette.WHITE, palette.STONE, 0.7, 0.0, 0.03))
