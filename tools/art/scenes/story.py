"""The block puzzle's mother-and-baby story: the evening meadow "SV_PONY_FOUND_PATH.png" and the two pony skeletons
"Pony_mom" (facing right, animations "Sad_EB", "Idle_EB", "Speech") and "Baby_Pony_Popoup" (facing left, "Cry",
"Idle_EB", "Speech").

Geometry the overlay relies on (design points; the overlay sits in the puzzle's layer, squeezed to 80 % of its
width, so the scenery is 1280 wide, centred on (512, 384), and picture x = design x + 128, picture y = 768 - design
y):
- each skeleton's origin is the middle of its body, LIFT points of the file above its hooves; read at 0.5 the mother
  is about 240 points tall and the baby about 190;
- the intro: the mother stands on the hill top left at (139, 570), hooves on picture (267, 317), and the baby in the
  meadow by the forest at (885, 256), hooves on picture (1013, 600);
- the ending: both shown at 0.25 (so an eighth of the file) far down the path, the mother at (820, 320) and the baby
  at (895, 305), hooves on picture (948, 478) and (1023, 485);
- the lines are spelled in a light beige with a brown outline on deep plum panels: one over the evening sky for the
  mother's line at (620, 669), one over the meadow for the baby's at (430, 222) and the ending's at (400, 240).

Every animation keys every bone and face slot it could leave changed, so switching animations without mixing never
keeps a pose of the one before.
"""
import math
import random

import cairo

from artlib import imageio, palette, pony, scenery, shapes, spine

FOLDER = "story"

BG_W, BG_H = 1280, 768


# --- the skeletons -----------------------------------------------------------------------------------------------

# bone: its parent; a bone named after a kit part sits at that part's pivot.
BONES = {
    "body": "root",
    "tail": "body",
    "wing": "body",
    "neck": "body",
    "mane_back": "neck",
    "head": "neck",
    "ear": "head",
    "forelock": "head",
    "eye": "head",
    "mouth": "head",
    "blush": "head",
    "tear": "head",
    "leg_back_far": "root",
    "leg_front_far": "root",
    "leg_back_near": "root",
    "leg_front_near": "root",
}

# Pony-space pivots of bones that carry no kit part of the same name.
PIVOTS = {
    "eye": pony.pivot_of("eye_open"),
    "mouth": pony.pivot_of("mouth_smile"),
    "tear": (430.0, 196.0),
}

# Slots back to front: (slot, bone, attachments, the first being the setup one).
SLOTS = [
    ("leg_back_far", "leg_back_far", ["leg_back_far"]),
    ("leg_front_far", "leg_front_far", ["leg_front_far"]),
    ("tail", "tail", ["tail"]),
    ("body", "body", ["body"]),
    ("leg_back_near", "leg_back_near", ["leg_back_near"]),
    ("leg_front_near", "leg_front_near", ["leg_front_near"]),
    ("mane_back", "mane_back", ["mane_back"]),
    ("neck", "neck", ["neck"]),
    ("wing", "wing", ["wing"]),
    ("head", "head", ["head"]),
    ("ear", "ear", ["ear"]),
    ("forelock", "forelock", ["forelock"]),
    ("eye", "eye", ["eye_open", "eye_closed", "eye_sad"]),
    ("blush", "blush", ["blush"]),
    ("mouth", "mouth", ["mouth_smile", "mouth_sad", "mouth_open"]),
    ("tear", "tear", ["tear"]),
]

MOVING_BONES = ("body", "neck", "head", "tail", "wing", "ear")
TEAR_HIDDEN = "ffffff00"


def _pivot(bone):
    return PIVOTS.get(bone) or pony.pivot_of(bone)


def tear_picture(scale):
    w, h = math.ceil(30 * scale) + 8, math.ceil(44 * scale) + 8
    surface, ctx = shapes.canvas(w, h)
    cx, top, r = w / 2.0, 4.0, 13 * scale
    ctx.move_to(cx, top)
    ctx.curve_to(cx + r * 0.4, top + r, cx + r * 1.2, h - 4 - r * 1.4, cx + r, h - 4 - r * 0.6)
    ctx.arc(cx, h - 4 - r, r, 0.15, math.pi - 0.15)
    ctx.curve_to(cx - r * 1.2, h - 4 - r * 1.4, cx - r * 0.4, top + r, cx, top)
    ctx.close_path()
    shapes.paint(ctx, palette.SKY, outline=palette.darker(palette.SKY_DEEP, 0.2), width=2)
    return surface


class Rig:
    """One pony on bones from artlib's parts; `mirror` makes it face left."""

    def __init__(self, name, look, scale, mirror, head_scale):
        self.mirror = mirror
        self.lift = LIFT * scale
        self.sk = spine.Skeleton(name, pony.WIDTH * scale, (pony.GROUND + 20) * scale)
        points = {"root": (0.0, 0.0)}
        for bone, parent in BONES.items():
            x, y = pony.skeleton_point(_pivot(bone), scale)
            if mirror:
                x = -x
            points[bone] = (x, y - self.lift)
            px, py = points[parent]
            size = head_scale if bone == "head" else 1.0
            self.sk.bone(bone, parent, x=x - px, y=y - self.lift - py, scale_x=size, scale_y=size)
        for slot, bone, attachments in SLOTS:
            self.sk.slot(slot, bone, color=TEAR_HIDDEN if slot == "tear" else "ffffffff")
            for attachment in attachments:
                if attachment == "tear":
                    picture, pivot = tear_picture(scale), None
                else:
                    part = pony.part(attachment, look, scale)
                    picture, pivot = part.surface, part.pivot
                if pivot is None:
                    ox, oy = 0.0, -picture.get_height() / 2.0
                else:
                    ox, oy = spine.centre_offset(picture, pivot)
                if mirror:
                    picture, ox = imageio.flipped(picture), -ox
                self.sk.region(slot, attachment, picture, x=ox, y=oy)

    def angle(self, degrees):
        """Degrees of a turn that lifts the front of a right-facing pony, for either facing."""
        return -degrees if self.mirror else degrees

    def animation(self, name, duration, eye="eye_open", mouth="mouth_smile", tear=TEAR_HIDDEN):
        """A new animation that starts from the setup pose: every moving bone keyed, the face set."""
        anim = self.sk.animation(name)
        for bone in MOVING_BONES:
            anim.rotate(bone, [(0, 0), (duration, 0)])
            anim.translate(bone, [(0, 0, 0), (duration, 0, 0)])
            anim.scale(bone, [(0, 1, 1), (duration, 1, 1)])
        anim.attachment("eye", [(0, eye)])
        anim.attachment("mouth", [(0, mouth)])
        anim.color("tear", [(0, tear), (duration, tear)])
        return anim

    def idle(self):
        d = 2.4
        anim = self.animation("Idle_EB", d)
        anim.scale("body", [(0, 1, 1, spine.EASE_IN_OUT), (d / 2, 1.0, 1.03, spine.EASE_IN_OUT), (d, 1, 1)])
        anim.rotate("head", [(0, 0, spine.EASE_IN_OUT), (d / 2, self.angle(4), spine.EASE_IN_OUT), (d, 0)])
        anim.rotate("tail", [(0, 0, spine.EASE_IN_OUT), (d / 2, self.angle(-10), spine.EASE_IN_OUT), (d, 0)])
        anim.rotate("ear", [(0, 0), (1.7, 0), (1.8, self.angle(12)), (1.9, 0), (d, 0)])
        anim.attachment("eye", [(0, "eye_open"), (1.5, "eye_closed"), (1.65, "eye_open")])

    def sad(self):
        d = 3.0
        anim = self.animation("Sad_EB", d, eye="eye_sad", mouth="mouth_sad")
        anim.rotate("neck", [(0, self.angle(-6)), (d, self.angle(-6))])
        anim.rotate("head", [(0, self.angle(-10), spine.EASE_IN_OUT), (d / 2, self.angle(-16), spine.EASE_IN_OUT),
                             (d, self.angle(-10))])
        anim.rotate("ear", [(0, self.angle(-25)), (d, self.angle(-25))])
        anim.rotate("tail", [(0, self.angle(12), spine.EASE_IN_OUT), (d / 2, self.angle(18), spine.EASE_IN_OUT),
                             (d, self.angle(12))])
        anim.scale("body", [(0, 1, 1, spine.EASE_IN_OUT), (d / 2, 1.0, 0.98, spine.EASE_IN_OUT), (d, 1, 1)])

    def speech(self, eye="eye_open"):
        d = 1.2
        anim = self.animation("Speech", d, eye=eye)
        mouth = []
        for i in range(8):
            mouth.append((i * 0.15, "mouth_open" if i % 2 == 0 else "mouth_smile"))
        anim.attachment("mouth", mouth)
        anim.rotate("head", [(0, 0, spine.EASE_IN_OUT), (0.3, self.angle(6), spine.EASE_IN_OUT),
                             (0.6, 0, spine.EASE_IN_OUT), (0.9, self.angle(4), spine.EASE_IN_OUT), (d, 0)])
        anim.rotate("neck", [(0, 0, spine.EASE_IN_OUT), (0.6, self.angle(3), spine.EASE_IN_OUT), (d, 0)])
        anim.rotate("tail", [(0, 0, spine.EASE_IN_OUT), (0.6, self.angle(-8), spine.EASE_IN_OUT), (d, 0)])

    def cry(self, scale):
        d = 1.2
        anim = self.animation("Cry", d, eye="eye_sad", mouth="mouth_open")
        anim.translate("tear", [(0, 0, 0, spine.EASE_IN), (d, 0, -70 * scale)])
        anim.color("tear", [(0, "ffffffff"), (d * 0.7, "ffffffff"), (d, TEAR_HIDDEN)])
        anim.rotate("head", [(0, self.angle(-8)), (0.15, self.angle(-4)), (0.3, self.angle(-8)),
                             (0.45, self.angle(-4)), (0.6, self.angle(-8)), (d, self.angle(-8))])
        anim.translate("body", [(0, 0, 0), (0.1, 0, -3 * scale), (0.2, 0, 0), (0.3, 0, -3 * scale), (0.4, 0, 0),
                                (d, 0, 0)])
        anim.rotate("ear", [(0, self.angle(-20)), (d, self.angle(-20))])


MOM_SCALE = 0.95
BABY_SCALE = 0.7
LIFT = 250.0  # pony-space pixels from the hooves up to the middle of the body


def mom_skeleton():
    rig = Rig("Pony_mom", pony.LOOKS[1], MOM_SCALE, mirror=False, head_scale=1.0)
    rig.sad()
    rig.idle()
    rig.speech()
    return rig.sk


def baby_skeleton():
    rig = Rig("Baby_Pony_Popoup", pony.LOOKS[0], BABY_SCALE, mirror=True, head_scale=1.22)
    rig.cry(BABY_SCALE)
    rig.idle()
    rig.speech(eye="eye_sad")
    return rig.sk


# --- the scenery -------------------------------------------------------------------------------------------------

SKY_TOP = palette.hex_colour("#33407a")
SKY_LOW = palette.hex_colour("#f3a98a")
MEADOW = palette.hex_colour("#3f8a55")
MEADOW_DARK = palette.hex_colour("#2c6a48")
PATH = palette.hex_colour("#d9b27c")


def scenery_picture():
    rng = random.Random(106)
    surface, ctx = shapes.canvas(BG_W, BG_H)
    ctx.rectangle(0, 0, BG_W, BG_H)
    ctx.set_source(shapes.vertical_gradient(0, 380, [(0.0, SKY_TOP, 1.0), (0.55, palette.hex_colour("#7a6aa8"), 1.0),
                                                     (1.0, SKY_LOW, 1.0)]))
    ctx.fill()
    for _ in range(40):
        x, y = rng.uniform(20, BG_W - 20), rng.uniform(10, 190)
        shapes.sparkle(ctx, x, y, rng.uniform(3, 7), palette.CREAM, rng.uniform(0.5, 0.9))
    shapes.circle(ctx, 1190, 80, 40)
    shapes.flat(ctx, palette.CREAM, 0.95)
    shapes.circle(ctx, 1174, 71, 36)
    ctx.set_source_rgba(*SKY_TOP, 1.0)
    ctx.fill()

    far = scenery.hill_line(rng, BG_W, 400, 60, 4, phase=0.3)
    scenery.hill(ctx, far, BG_H, palette.mix(palette.LAVENDER, SKY_TOP, 0.45))
    middle = scenery.hill_line(rng, BG_W, 450, 40, 3, phase=0.7)
    scenery.hill(ctx, middle, BG_H, palette.mix(MEADOW, palette.LAVENDER, 0.35))

    # The forest on the right, where the baby got lost.
    for x, h in ((1240, 250), (1150, 220), (1270, 200), (1080, 170), (1190, 180)):
        tree = scenery.tree(int(h * 0.8), h, rng, crown=palette.mix(MEADOW_DARK, palette.LEAF, 0.3),
                            fruit=palette.CORAL)
        ctx.set_source_surface(tree, x - tree.get_width() / 2.0, 540 - h)
        ctx.paint()

    meadow = [(-40, 470)] + [(x, 470 + 14 * math.sin(x / 170.0)) for x in range(0, BG_W + 41, 40)]
    scenery.hill(ctx, meadow, BG_H, MEADOW)

    # The mother's hill, top left: its crest carries her hooves at (267, 317).
    hill = [(-40, 318), (120, 310), (267, 317), (380, 340), (470, 384), (560, 430), (660, 466), (780, 478)]
    ctx.move_to(-40, BG_H)
    for x, y in hill:
        ctx.line_to(x, y)
    # Its foot runs on under the whole meadow, so no edge shows where the slope ends.
    ctx.line_to(BG_W + 40, 478)
    ctx.line_to(BG_W + 40, BG_H)
    ctx.close_path()
    ctx.set_source(shapes.vertical_gradient(310, 478, [(0.0, palette.mix(MEADOW, palette.GRASS, 0.45), 1.0),
                                                       (1.0, MEADOW, 1.0)]))
    ctx.fill()
    ctx.move_to(*hill[0])
    for x, y in hill[1:]:
        ctx.line_to(x, y)
    ctx.set_source_rgba(*palette.outline_of(MEADOW), 0.6)
    ctx.set_line_width(4)
    ctx.stroke()

    # The meadow darkens towards the front, hill and all, so the lower lines read on it.
    ctx.rectangle(0, 470, BG_W, BG_H - 470)
    ctx.set_source(shapes.vertical_gradient(470, BG_H, [(0.0, MEADOW, 0.0), (0.5, MEADOW_DARK, 0.9),
                                                        (1.0, MEADOW_DARK, 1.0)]))
    ctx.fill()

    # The path from the mother's hill down to the far end by the forest, where the two meet again.
    path = [(330, 326), (420, 360), (500, 410), (600, 460), (740, 492), (880, 494), (1010, 482)]
    for width, colour, alpha in ((46, palette.darker(PATH, 0.35), 0.7), (38, PATH, 1.0)):
        shapes.smooth_line(ctx, path)
        ctx.set_source_rgba(*colour, alpha)
        ctx.set_line_width(width)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
    for _ in range(18):
        t = rng.uniform(0.05, 0.95)
        k = int(t * (len(path) - 1))
        (x0, y0), (x1, y1) = path[k], path[k + 1]
        f = t * (len(path) - 1) - k
        shapes.ellipse(ctx, x0 + (x1 - x0) * f + rng.uniform(-10, 10), y0 + (y1 - y0) * f + rng.uniform(-8, 8),
                       rng.uniform(3, 6), rng.uniform(2, 4))
        shapes.flat(ctx, palette.darker(PATH, 0.25), 0.6)

    # The baby's bushes, behind its hooves at (1013, 600).
    for x, y, r in ((1110, 585, 46), (930, 580, 34), (1200, 600, 40)):
        shapes.circle(ctx, x, y - r * 0.6, r)
        shapes.circle(ctx, x - r * 0.8, y - r * 0.3, r * 0.7)
        shapes.circle(ctx, x + r * 0.8, y - r * 0.3, r * 0.7)
        shapes.paint(ctx, palette.mix(MEADOW_DARK, palette.LEAF, 0.4), width=3)

    scenery.grass_tufts(ctx, rng, 20, 560, 350, palette.mix(MEADOW, palette.GRASS, 0.3), 12, 14)
    scenery.grass_tufts(ctx, rng, 40, BG_W - 40, 700, palette.LEAF, 40, 22)
    for _ in range(26):
        x, y = rng.uniform(30, BG_W - 30), rng.uniform(640, 750)
        scenery.flower(ctx, x, y, rng.uniform(6, 10), rng.choice([palette.PINK, palette.LILAC, palette.BUTTER]))
    for _ in range(14):
        x, y = rng.uniform(640, BG_W - 40), rng.uniform(420, 620)
        shapes.circle(ctx, x, y, 9)
        shapes.flat(ctx, palette.BUTTER, 0.18)
        shapes.circle(ctx, x, y, 3)
        shapes.flat(ctx, palette.BUTTER, 0.9)
    for box in SPEECH_PANELS:
        speech_panel(ctx, *box)
    return surface


# The panels the lines are spelled on (picture boxes x, y, w, h): deep enough that the beige letters stand out
# several times brighter. The mother's line over the sky; one lower panel for the baby's line and the ending's,
# which stand nearly on the same spot.
SPEECH_PANEL = palette.hex_colour("#2e1f3d")
SPEECH_PANELS = ((432, 54, 636, 92), (226, 482, 636, 110))


def speech_panel(ctx, x, y, w, h):
    shapes.rounded_rect(ctx, x, y, w, h, 30)
    shapes.flat(ctx, SPEECH_PANEL, 0.9)
    shapes.rounded_rect(ctx, x + 3, y + 3, w - 6, h - 6, 27)
    ctx.set_source_rgba(*palette.mix(SPEECH_PANEL, palette.CREAM, 0.35), 0.8)
    ctx.set_line_width(3)
    ctx.stroke()


def build(out):
    mom_skeleton().write(out)
    baby_skeleton().write(out)
    out.png("SV_PONY_FOUND_PATH.png", scenery_picture())
