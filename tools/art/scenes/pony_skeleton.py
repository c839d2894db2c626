"""The pony skeleton: "Character_Anim_1".."Character_Anim_4" (four colourings of one rig) and its ground shadow
"Character_Anim_1_Shadow" (the same bones and animations, with a soft oval the scene tints), and the same rig drawn
smaller for the scenes that show the pony large ("Character_Anim_Customer", "_Stable", "_Face"; see FITS).

The pony faces left with the midpoint of its hooves at the skeleton's origin and stands about 700 points tall; the
scenes show it at scales 0.1 (flying in the sky) to 1.5 (the make-up close-up). Its accessories, make-up, foam,
water and dirt are slots in numbered families, shown and hidden by the game through the slot's alpha alone, so
every family slot's setup alpha is exactly 0 or 1 and no animation keys a slot colour.

All four JSON files are the same rig; each atlas holds its own coat-coloured page plus the shared page of the
make-up and dress-up variants ("Character_Anim_Parts.png"), so the home screen can dress pony 1's data in pony 2's
atlas and a scene with four ponies loads the variants once. Everything a pony shows outside the make-up and
dress-up choices (its plain face, mouths, the bath's spots, the home and flying wings) is copied onto each pony's
own page, so a pony at rest draws from one page in one batch.

Animation list order matters: the idle loop waits for the animation at position k of the list after queueing
"Animation_k", so "Idle" comes first and "Animation_1".."Animation_5" take positions 1 to 5.
"""
import json
import math

from artlib import atlas, imageio, pony, shapes, spine
from scenes import _pony_parts as parts

FOLDER = "pony"

K = 1.4              # skeleton points per pixel of artlib's pony space
FACE_DENSITY = 1.5   # face pictures carry 1.5 pixels per point for the make-up close-up at scale 1.5
MARGIN = 6
SHARED_PAGE = "Character_Anim_Parts"
# The variants show only in the make-up and dress-up scenes, yet every pony scene loads them: pages of at most
# 1024 x 1024 leave less of them empty than one 2048 x 2048 page would.
VARIANT_PAGE = 1024
# Pictures alike on every pony that also go on each pony's own page (see the module's comment).
ON_EVERY_PAGE = frozenset(
    [f"{family}_{side}_{v}" for family in ("EyeLiner", "EyeLess") for side in "LR" for v in (1, 10)]
    + ["Lips_1", "mouth_smile", "mouth_sad", "mouth_open", "dizzy_stars", "wing_2", "wing_3"]
    + ["spot_dust", "spot_dust_hair", "spot_foam", "spot_shampoo", "spot_water_drop"])

EASE = spine.EASE_IN_OUT

# The same rig drawn smaller for the scenes that show the pony large ("Character_Anim_<fit>.json", worn with any
# pony's atlas): its root bone is scaled about a point of pony space that stays where it was. At full size the
# cake's customer and the stable's pony stand about half the scene's height, and the make-up close-up lifts its
# ears into the Done button when the idle animations raise the head: the close-up also bobs and hops lower, its
# body's lifts kept to a quarter. (fit, scale, fixed point, share of the body's lifts)
FITS = [
    ("Customer", 0.66, (270.0, 520.0), 1.0),  # the hooves
    ("Stable", 0.72, (270.0, 520.0), 1.0),
    ("Face", 0.84, (430.0, 200.0), 0.25),     # the middle of the face, so the make-up stays in the mirror
]


def to_skeleton(px, py):
    """A point of the pony space (y down, facing right, hooves' midpoint at (270, 520)) in skeleton points."""
    return (-(px - 270.0) * K, (520.0 - py) * K)


# --- bones ---------------------------------------------------------------------------------------------------

# The ears sit this much lower and the tail hangs this many degrees further down (clockwise) than artlib's pony,
# so the pony keeps inside the scenes that show it large: the cake's customer at scale 1 stands with its hooves
# 80 points above the bottom edge, and its tail reached well past the right edge.
EAR_DROP = 10.0
TAIL_HANG = -22.0
BONE_ROTATION = {"tail": TAIL_HANG}

LEGS = {"back_far": 150.0, "front_far": 330.0, "back_near": 192.0, "front_near": 372.0}
WING_FAR_SHIFT = (22.0, -14.0)

BONES = [
    ("ground", "root", (270.0, 520.0)),
    ("body", "root", (255.0, 320.0)),
    ("belly", "body", (255.0, 320.0)),
    ("tail", "body", (116.0, 276.0)),
    ("dress", "body", parts.DRESS),
    ("wing_far", "body", (parts.WING_PIVOT[0] + WING_FAR_SHIFT[0], parts.WING_PIVOT[1] + WING_FAR_SHIFT[1])),
    ("wing_near", "body", parts.WING_PIVOT),
    ("neck", "body", (360.0, 300.0)),
    ("necklace", "neck", parts.NECKLACE),
    ("head", "neck", (380.0, 240.0)),
    ("mane", "head", (340.0, 120.0)),
    ("ear_far", "head", (412.0, 92.0 + EAR_DROP)),
    ("ear", "head", (372.0, 92.0 + EAR_DROP)),
    ("forelock", "head", (372.0, 84.0)),
    ("crown", "head", parts.CROWN),
    ("eye_L", "head", parts.EYES["L"][:2]),
    ("eye_R", "head", parts.EYES["R"][:2]),
    ("cheeks", "head", (450.0, 196.0)),
    ("mouth", "head", parts.MOUTH),
    ("dizzy", "head", (420.0, 80.0)),
]
for _leg, _x in LEGS.items():
    BONES.append((f"leg_{_leg}", "body", (_x, 340.0 if "far" in _leg else 356.0)))
    BONES.append((f"hoof_{_leg}", f"leg_{_leg}", (_x, parts.HOOF_Y)))

# Bath spots: centre of each spot in pony space and the bone it rides on. The game reads a spot's place as its
# bone's position plus (40, -30) points, so each spot has its own bone there and its picture at that offset.
SPOT_OFFSET = (40.0, -30.0)
SPOTS = {
    "Shop": ("foam", [
        ("belly", 150, 275), ("belly", 185, 262), ("belly", 220, 255), ("belly", 255, 252), ("belly", 290, 256),
        ("belly", 325, 264), ("belly", 130, 302), ("belly", 175, 300), ("belly", 215, 294), ("belly", 260, 292),
        ("belly", 302, 298), ("neck", 362, 236), ("neck", 396, 252), ("neck", 372, 282), ("head", 392, 204),
        ("head", 356, 152)]),
    "water_drop": ("water_drop", [
        ("belly", 140, 285), ("belly", 166, 268), ("belly", 200, 280), ("belly", 236, 266), ("belly", 270, 278),
        ("belly", 306, 270), ("belly", 340, 284), ("belly", 122, 322), ("belly", 190, 316), ("belly", 250, 312),
        ("belly", 310, 320), ("neck", 350, 215), ("neck", 386, 232), ("neck", 410, 272), ("head", 376, 118),
        ("head", 438, 208), ("head", 348, 176), ("head", 504, 176)]),
    "shampoo": ("shampoo", [
        ("mane", 300, 110), ("mane", 320, 166), ("mane", 300, 214), ("mane", 278, 254), ("forelock", 392, 80),
        ("forelock", 432, 96), ("head", 362, 104), ("ear", 374, 64 + EAR_DROP), ("tail", 96, 270), ("tail", 74, 306),
        ("head", 344, 136), ("mane", 334, 238)]),
    "Dust": ("dust", [
        ("head", 378, 118), ("neck", 366, 252), ("belly", 172, 280), ("belly", 242, 262), ("belly", 300, 286),
        ("belly", 140, 318)]),
    # Where the bath's comb bursts its particles when the pony stands on the floor: forelock, mane, tail.
    "Dust_Hair": ("dust_hair", [("forelock", 462, 99), ("mane", 290, 143), ("tail", 113, 282)]),
}


def spot_point(px, py):
    """The bone position of a spot centred on (px, py) in pony space."""
    sx, sy = to_skeleton(px, py)
    return sx - SPOT_OFFSET[0], sy - SPOT_OFFSET[1]


# --- pictures ------------------------------------------------------------------------------------------------

def cut(drawer, look, box, density=1.0):
    """Draw a part of the pony space (box x, y, w, h in the drawer's own space), facing left.

    Returns the picture and its centre in the drawer's space.
    """
    bx, by, bw, bh = box
    scale = K * density
    width, height = math.ceil((bw + MARGIN * 2) * scale), math.ceil((bh + MARGIN * 2) * scale)
    surface, ctx = shapes.canvas(width, height)
    ctx.scale(scale, scale)
    ctx.translate(MARGIN - bx, MARGIN - by)
    drawer(ctx, look)
    return _trim(imageio.flipped(surface), bx - MARGIN, by - MARGIN, scale)


def _trim(mirrored, left, top, scale):
    """Crop a mirrored picture whose unmirrored top-left corner is (left, top) in pony space; its centre there."""
    picture, x0, y0 = imageio.trimmed(mirrored)
    width = mirrored.get_width()
    # Mirrored: picture column u shows pony x = left + (width - u) / scale.
    cx = left + (width - x0 - picture.get_width() / 2) / scale
    cy = top + (y0 + picture.get_height() / 2) / scale
    return picture, (cx, cy)


def kit_part(name, look):
    """A part of artlib's pony, facing left, with its centre in pony space."""
    part = pony.part(name, look, K)
    return _trim(imageio.flipped(part.surface), part.box[0] / K, part.box[1] / K, K)


class Slot:
    def __init__(self, name, bone, visible=True, tint="ffffff"):
        self.name, self.bone, self.visible, self.tint = name, bone, visible, tint
        # (attachment, maker(look) -> (picture, its centre in the maker's space), density, per look, setup,
        #  where the maker's origin lies in pony space). Slots showing the same picture share its attachment name.
        self.regions = []

    def add(self, attachment, maker, density=1.0, per_look=False, setup=True, origin=(0.0, 0.0)):
        self.regions.append((attachment, maker, density, per_look, setup, origin))


def _family(slots, fmt, count, bone, maker, visible=(), per_look=(), density=1.0, tint="ffffff", picture=None,
            origin=(0.0, 0.0)):
    """Slots fmt % 1..count; picture: the attachment name format when several families show the same pictures."""
    for v in range(1, count + 1):
        name = fmt % v
        slot = Slot(name, bone, v in visible, tint)
        slot.add((picture or fmt) % v, maker(v), density, v in per_look, True, origin)
        slots.append(slot)


def _single(slots, name, bone, maker, per_look=True, density=1.0):
    slot = Slot(name, bone)
    slot.add(name, maker, density, per_look)
    slots.append(slot)


FAR = "dcd4dc"  # tint of the far legs' shoes: the far side of the pony lies in its own shade


def _shoes(slots, code, leg):
    """One shoe picture per variant, shown on each hoof."""
    _family(slots, f"Shoes_{code}_%d", 5, f"hoof_{leg}",
            lambda v: lambda look: cut(parts.shoe(v), look, parts.SHOE_BOX), picture="shoe_%d",
            origin=(LEGS[leg], 0.0), tint=FAR if "far" in leg else "ffffff")


SPOT_ORDER = ("Dust", "Shop", "shampoo", "water_drop", "Dust_Hair")


def _spot_slots(spot_bones):
    """The slot of every bath spot, grouped by the part they ride on, and each spot's own bone."""
    by_part = {}
    for family in SPOT_ORDER:
        kind, spots = SPOTS[family]
        box, drawer = parts.SPOT_BOXES[kind], parts.SPOT_DRAWERS[kind]
        for i, (part, px, py) in enumerate(spots, start=1):
            name = f"{family}_{i}"
            bone = f"spot_{name}"
            # Dirt on the coat arrives with the pony; foam, water and dirt in the mane come with the bath.
            slot = Slot(name, bone, visible=family == "Dust")
            slot.add(f"spot_{kind}", lambda look, d=drawer, b=box: cut(d, look, b), origin=(px, py))
            spot_bones.append((bone, part, (px, py)))
            by_part.setdefault(part, []).append(slot)
    return by_part


def slots_and_spot_bones():
    """The slots back to front, and the spot bones they need."""
    slots, spot_bones = [], []
    face = FACE_DENSITY

    _family(slots, "Wing_R_%d", 5, "wing_far", lambda v: lambda look: cut(parts.wing(v), look, parts.WING_BOX),
            visible=(5,), per_look=(5,), tint="d6cce0", picture="wing_%d", origin=WING_FAR_SHIFT)
    _single(slots, "leg_back_far", "leg_back_far", lambda look: kit_part("leg_back_far", look))
    _shoes(slots, "BL", "back_far")
    _single(slots, "leg_front_far", "leg_front_far", lambda look: kit_part("leg_front_far", look))
    _shoes(slots, "FL", "front_far")
    _single(slots, "tail", "tail", lambda look: kit_part("tail", look))
    _single(slots, "body", "belly", lambda look: kit_part("body", look))
    by_bone = _spot_slots(spot_bones)
    slots += by_bone.pop("belly", [])
    _single(slots, "leg_back_near", "leg_back_near", lambda look: kit_part("leg_back_near", look))
    _shoes(slots, "BR", "back_near")
    _single(slots, "leg_front_near", "leg_front_near", lambda look: kit_part("leg_front_near", look))
    _shoes(slots, "FR", "front_near")
    _family(slots, "Dress_%d", 5, "dress", lambda v: lambda look: cut(parts.dress(v), look, parts.DRESS_BOX))
    slots += by_bone.pop("tail", [])
    _single(slots, "mane_back", "mane", lambda look: kit_part("mane_back", look))
    slots += by_bone.pop("mane", [])
    _single(slots, "neck", "neck", lambda look: kit_part("neck", look))
    slots += by_bone.pop("neck", [])
    _family(slots, "Necklesh_%d", 5, "necklace",
            lambda v: lambda look: cut(parts.necklace(v), look, parts.NECKLACE_BOX))
    _family(slots, "Wing_%d", 5, "wing_near", lambda v: lambda look: cut(parts.wing(v), look, parts.WING_BOX),
            visible=(5,), per_look=(5,), picture="wing_%d")
    ear_far = Slot("ear_far", "ear_far")
    ear_far.add("ear_far", lambda look: cut(parts.ear_far, look, (386, 22, 56, 80)), per_look=True,
                origin=(0.0, EAR_DROP))
    slots.append(ear_far)
    _single(slots, "head", "head", lambda look: cut(parts.head, look, (302, 70, 248, 196), face), density=face)
    slots += by_bone.pop("head", [])
    for side in ("L", "R"):
        bone = f"eye_{side}"
        _family(slots, f"EyeShadow_{side}_%d", 10, bone,
                lambda v, s=side: lambda look: cut(parts.eyeshadow(s, v), look, parts.eyeshadow_box(s), face),
                density=face)
        _family(slots, f"EyeBall_{side}_%d", 10, bone,
                lambda v, s=side: lambda look: cut(parts.eyeball(s, v), look, parts.eyeball_box(s), face),
                visible=(10,), per_look=(10,), density=face)
        _family(slots, f"EyeLiner_{side}_%d", 11, bone,
                lambda v, s=side: lambda look: cut(parts.eyeliner(s, v), look, parts.eyeliner_box(s), face),
                visible=(1, 10), density=face)
        _family(slots, f"EyeLess_{side}_%d", 11, bone,
                lambda v, s=side: lambda look: cut(parts.eyelashes(s, v), look, parts.eyelashes_box(s), face),
                visible=(1, 10), density=face)
        brow = Slot(f"brow_{side}", bone)
        brow.add(f"brow_{side}_sad", lambda look, s=side: cut(parts.brow(s, "sad"), look, parts.brow_box(s), face),
                 face, per_look=True, setup=False)
        slots.append(brow)
    _family(slots, "Blush_%d", 10, "cheeks",
            lambda v: lambda look: cut(parts.blush(v), look, parts.BLUSH_BOX, face), density=face)
    mouth = Slot("mouth", "mouth")
    for mood, setup in (("smile", True), ("sad", False), ("open", False)):
        mouth.add(f"mouth_{mood}", lambda look, m=mood: cut(parts.mouth(m), look, parts.MOUTH_BOX, face), face,
                  setup=setup)
    slots.append(mouth)
    _family(slots, "Lips_%d", 11, "mouth",
            lambda v: lambda look: cut(parts.lips(v), look, parts.LIPS_BOX, face), visible=(1,), density=face)
    ear = Slot("ear", "ear")
    ear.add("ear", lambda look: kit_part("ear", look), per_look=True, origin=(0.0, EAR_DROP))
    slots.append(ear)
    _single(slots, "forelock", "forelock", lambda look: kit_part("forelock", look))
    slots += by_bone.pop("forelock", [])
    slots += by_bone.pop("ear", [])
    _family(slots, "Crown_%d", 5, "crown", lambda v: lambda look: cut(parts.crown(v), look, parts.CROWN_BOX))
    dizzy = Slot("dizzy", "dizzy")
    dizzy.add("dizzy_stars", lambda look: cut(parts.dizzy, look, parts.DIZZY_BOX), setup=False)
    slots.append(dizzy)
    if by_bone:
        raise ValueError(f"spots on bones without a place in the draw order: {sorted(by_bone)}")
    return slots, spot_bones


# --- animations ----------------------------------------------------------------------------------------------
# Angles in degrees counter-clockwise. The pony faces left, so a positive angle on a leg swings its hoof back, on
# the head or neck dips the nose, on the body tips the front down, on a wing or the tail lifts it.

def eased(keys):
    """Ease in and out between every pair of keys."""
    return [tuple(k) + (EASE,) for k in keys[:-1]] + [tuple(keys[-1])]


def blinks(anim, times):
    keys = [(0, 1, 1)]
    for t in times:
        keys += [(t, 1, 1), (t + 0.06, 1, 0.12), (t + 0.14, 1, 1)]
    end = max(times) + 0.14
    for eye in ("eye_L", "eye_R"):
        anim.scale(eye, keys if keys[-1][0] >= end else keys + [(end, 1, 1)])


def breathe(anim, duration, lift=3.0):
    half = duration / 2
    anim.scale("belly", eased([(0, 1, 1), (half, 1.0, 1.025), (duration, 1, 1)]))
    anim.translate("body", eased([(0, 0, 0), (half, 0, lift), (duration, 0, 0)]))


def hold(duration, value):
    return [(0, value), (duration, value)]


def hold_scale(duration, value):
    return [(0, value, value), (duration, value, value)]


def walk(anim, period, amplitude, drop, sad=False):
    for leg, sign in (("front_near", 1), ("back_far", 1), ("front_far", -1), ("back_near", -1)):
        anim.rotate(f"leg_{leg}", eased([(0, -sign * amplitude), (period / 2, sign * amplitude),
                                         (period, -sign * amplitude)]))
    q = period / 4
    anim.translate("body", eased([(0, 0, -drop), (q, 0, 0), (2 * q, 0, -drop), (3 * q, 0, 0), (period, 0, -drop)]))
    anim.rotate("body", eased([(0, 1.5), (2 * q, -1.5), (period, 1.5)]))
    nod = 12 if sad else 0
    anim.rotate("neck", eased([(0, nod * 0.5 - 2), (q, nod * 0.5 + 2), (2 * q, nod * 0.5 - 2), (3 * q, nod * 0.5 + 2),
                               (period, nod * 0.5 - 2)]))
    anim.rotate("head", eased([(0, nod + 1.5), (q, nod - 1.5), (2 * q, nod + 1.5), (3 * q, nod - 1.5),
                               (period, nod + 1.5)]))
    tail = -14 if sad else 0
    anim.rotate("tail", eased([(0, tail - 7), (2 * q, tail + 7), (period, tail - 7)]))
    anim.rotate("mane", eased([(0, -2), (2 * q, 2), (period, -2)]))
    anim.rotate("ear", hold(period, -16) if sad else eased([(0, 0), (2 * q, 4), (period, 0)]))
    anim.rotate("ear_far", hold(period, -14) if sad else eased([(0, 0), (2 * q, 4), (period, 0)]))
    anim.scale("ground", eased([(0, 1.0, 1.0), (q, 0.97, 1.0), (2 * q, 1.0, 1.0), (3 * q, 0.97, 1.0),
                                (period, 1.0, 1.0)]))
    if sad:
        anim.attachment("mouth", [(0, "mouth_sad")])
        for side in ("L", "R"):
            anim.attachment(f"brow_{side}", [(0, f"brow_{side}_sad")])


def tucked(anim, duration, front=-42, back=40, wiggle=5):
    half = duration / 2
    for leg, angle in (("front_near", front), ("front_far", front + 6), ("back_near", back), ("back_far", back - 6)):
        anim.rotate(f"leg_{leg}", eased([(0, angle), (half, angle + wiggle), (duration, angle)]))


def idle(anim):
    breathe(anim, 2.0)
    anim.rotate("head", eased([(0, 0), (1.0, -2), (2.0, 0)]))
    anim.rotate("tail", eased([(0, 0), (1.0, 6), (2.0, 0)]))
    blinks(anim, [1.3])


def look_around(anim):
    """Animation_1, 2.0 s: looks up and about, an ear twitches, blinks."""
    breathe(anim, 2.0)
    anim.rotate("neck", eased([(0, 0), (0.5, -5), (1.4, -5), (2.0, 0)]))
    anim.rotate("head", eased([(0, 0), (0.5, -4), (0.9, 4), (1.4, -3), (2.0, 0)]))
    anim.rotate("ear", eased([(0, 0), (0.6, 0), (0.7, 14), (0.8, 0), (0.9, 10), (1.0, 0), (2.0, 0)]))
    anim.rotate("tail", eased([(0, 0), (0.8, 8), (1.6, -4), (2.0, 0)]))
    blinks(anim, [1.55])


def happy_nod(anim):
    """Animation_2, 2.4 s: two happy nods with an open mouth, a tail wag."""
    breathe(anim, 2.4, 2.0)
    anim.rotate("head", eased([(0, 0), (0.3, 9), (0.6, 0), (0.9, 9), (1.2, 0), (2.4, 0)]))
    anim.rotate("neck", eased([(0, 0), (0.3, 3), (0.6, 0), (0.9, 3), (1.2, 0), (2.4, 0)]))
    anim.rotate("mane", eased([(0, 0), (0.4, 5), (0.7, -2), (1.0, 5), (1.3, -2), (1.6, 0), (2.4, 0)]))
    anim.rotate("tail", eased([(0, 0), (0.25, 14), (0.5, -8), (0.75, 14), (1.0, -8), (1.25, 14), (1.5, 0),
                               (2.4, 0)]))
    anim.attachment("mouth", [(0, "mouth_smile"), (0.2, "mouth_open"), (1.4, "mouth_smile")])
    blinks(anim, [1.9])


def hop(anim):
    """Animation_3, 1.6 s: a happy little hop on the spot."""
    anim.translate("body", eased([(0, 0, 0), (0.2, 0, -6), (0.5, 0, 56), (0.8, 0, 0), (0.92, 0, -5), (1.1, 0, 0),
                                  (1.6, 0, 0)]))
    anim.rotate("body", eased([(0, 0), (0.2, 2), (0.5, -5), (0.8, 0), (1.6, 0)]))
    for leg, angle in (("front_near", -26), ("front_far", -20), ("back_near", 24), ("back_far", 18)):
        anim.rotate(f"leg_{leg}", eased([(0, 0), (0.25, 0), (0.5, angle), (0.78, 0), (1.6, 0)]))
    anim.rotate("tail", eased([(0, 0), (0.5, 22), (0.9, -6), (1.2, 0), (1.6, 0)]))
    anim.rotate("mane", eased([(0, 0), (0.5, -5), (0.85, 6), (1.1, 0), (1.6, 0)]))
    anim.rotate("ear", eased([(0, 0), (0.5, -10), (0.85, 8), (1.1, 0), (1.6, 0)]))
    anim.scale("ground", eased([(0, 1, 1), (0.2, 1.04, 1.04), (0.5, 0.72, 0.72), (0.8, 1, 1), (1.6, 1, 1)]))
    anim.attachment("mouth", [(0, "mouth_smile"), (0.25, "mouth_open"), (1.0, "mouth_smile")])
    blinks(anim, [1.3])


def tail_wag(anim):
    """Animation_4, 3.0 s: calm breathing, a tilt of the head, a long tail wag, two blinks."""
    breathe(anim, 3.0)
    anim.rotate("head", eased([(0, 0), (1.0, 6), (2.2, 6), (3.0, 0)]))
    anim.rotate("neck", eased([(0, 0), (1.0, -3), (2.2, -3), (3.0, 0)]))
    anim.rotate("tail", eased([(0, 0), (0.4, 12), (0.8, -6), (1.2, 12), (1.6, -6), (2.0, 12), (2.4, 0), (3.0, 0)]))
    anim.rotate("ear_far", eased([(0, 0), (1.8, 0), (1.9, 12), (2.0, 0), (3.0, 0)]))
    blinks(anim, [0.8, 2.5])


def hoof_tap(anim):
    """Animation_5, 2.2 s: looks down and taps a front hoof twice."""
    breathe(anim, 2.2, 2.0)
    anim.rotate("leg_front_near", eased([(0, 0), (0.35, -28), (0.55, 0), (0.85, -28), (1.05, 0), (2.2, 0)]))
    anim.rotate("neck", eased([(0, 0), (0.3, 6), (1.3, 6), (1.7, 0), (2.2, 0)]))
    anim.rotate("head", eased([(0, 0), (0.3, 8), (1.3, 8), (1.7, 0), (2.2, 0)]))
    anim.rotate("tail", eased([(0, 0), (0.6, -6), (1.2, 10), (1.8, 0), (2.2, 0)]))
    blinks(anim, [1.85])


def run(anim):
    """Run, 0.5 s loop: a gallop, front legs and back legs in pairs."""
    p = 0.5
    for leg, lag, front in (("front_near", 0.0, True), ("front_far", 0.04, True), ("back_near", 0.0, False),
                            ("back_far", 0.04, False)):
        a, b = (-38, 30) if front else (34, -36)
        keys = [(0, a), (p / 2, b), (p, a)]
        if lag:
            keys = [(0, a + (b - a) * 0.2), (lag, a), (p / 2 + lag, b), (p, a + (b - a) * 0.2)]
        anim.rotate(f"leg_{leg}", eased(keys))
    anim.translate("body", eased([(0, 0, 4), (p / 4, 0, 22), (p / 2, 0, 4), (3 * p / 4, 0, 22), (p, 0, 4)]))
    anim.rotate("body", eased([(0, 4), (p / 2, -4), (p, 4)]))
    anim.rotate("neck", eased([(0, -4), (p / 2, 0), (p, -4)]))
    anim.rotate("head", eased([(0, 2), (p / 2, -2), (p, 2)]))
    anim.rotate("tail", eased([(0, 18), (p / 2, 28), (p, 18)]))
    anim.rotate("mane", eased([(0, -4), (p / 2, -8), (p, -4)]))
    anim.rotate("ear", hold(p, -12))
    anim.rotate("ear_far", hold(p, -10))
    anim.scale("ground", eased([(0, 1, 1), (p / 4, 0.9, 0.9), (p / 2, 1, 1), (3 * p / 4, 0.9, 0.9), (p, 1, 1)]))


def run_jump_take_off(anim):
    """Run_Jump_1, 0.2 s once: pushes off and stretches out."""
    anim.translate("body", eased([(0, 0, 4), (0.2, 0, 26)]))
    anim.rotate("body", eased([(0, 2), (0.2, -10)]))
    for leg, angle in (("front_near", -48), ("front_far", -40), ("back_near", 40), ("back_far", 34)):
        anim.rotate(f"leg_{leg}", eased([(0, 0), (0.2, angle)]))
    anim.rotate("tail", eased([(0, 18), (0.2, 30)]))
    anim.scale("ground", eased([(0, 1, 1), (0.2, 0.8, 0.8)]))
    anim.attachment("mouth", [(0, "mouth_open")])


def run_jump_air(anim):
    """Run_Jump_2, 0.4 s loop: in the air, legs stretched, mouth open."""
    anim.translate("body", eased([(0, 0, 26), (0.2, 0, 30), (0.4, 0, 26)]))
    anim.rotate("body", eased([(0, -10), (0.2, -7), (0.4, -10)]))
    for leg, angle in (("front_near", -48), ("front_far", -40), ("back_near", 40), ("back_far", 34)):
        anim.rotate(f"leg_{leg}", eased([(0, angle), (0.2, angle + 6), (0.4, angle)]))
    anim.rotate("tail", eased([(0, 30), (0.2, 36), (0.4, 30)]))
    anim.rotate("mane", eased([(0, -6), (0.2, -9), (0.4, -6)]))
    anim.rotate("ear", hold(0.4, -14))
    anim.scale("ground", hold_scale(0.4, 0.8))
    anim.attachment("mouth", [(0, "mouth_open")])


def run_jump_landing(anim):
    """Run_Jump_3, 0.25 s once: lands on its front hooves and settles."""
    anim.translate("body", eased([(0, 0, 20), (0.1, 0, -8), (0.25, 0, 4)]))
    anim.rotate("body", eased([(0, -6), (0.1, 5), (0.25, 2)]))
    for leg, angle in (("front_near", -30), ("front_far", -24), ("back_near", 30), ("back_far", 24)):
        anim.rotate(f"leg_{leg}", eased([(0, angle), (0.1, angle * -0.3), (0.25, 0)]))
    anim.rotate("tail", eased([(0, 28), (0.25, 18)]))
    anim.scale("ground", eased([(0, 0.85, 0.85), (0.1, 1.05, 1.05), (0.25, 1, 1)]))


LYING = {"body_y": -150, "body_rotate": 6, "front": -74, "back": 76, "neck": 22, "head": 8}


def fall_down(anim):
    """Fall_Dowan_1, 0.6 s once: trips and flops down on its tummy, dizzy."""
    lying = LYING["body_y"]
    anim.translate("body", eased([(0, 0, 0), (0.15, 0, 20), (0.45, 0, lying - 10), (0.6, 0, lying)]))
    anim.rotate("body", eased([(0, 0), (0.15, -8), (0.4, 14), (0.6, LYING["body_rotate"])]))
    for leg, angle in (("front_near", LYING["front"]), ("front_far", LYING["front"] + 6),
                       ("back_near", LYING["back"]), ("back_far", LYING["back"] - 6)):
        anim.rotate(f"leg_{leg}", eased([(0, 0), (0.45, angle * 1.05), (0.6, angle)]))
    anim.rotate("neck", eased([(0, 0), (0.4, LYING["neck"] + 6), (0.6, LYING["neck"])]))
    anim.rotate("head", eased([(0, 0), (0.4, LYING["head"] + 6), (0.6, LYING["head"])]))
    anim.rotate("tail", eased([(0, 0), (0.3, 30), (0.6, -10)]))
    anim.rotate("ear", eased([(0, 0), (0.6, -18)]))
    anim.scale("ground", eased([(0, 1, 1), (0.15, 0.9, 0.9), (0.6, 1.1, 1.1)]))
    anim.attachment("mouth", [(0, "mouth_open"), (0.45, "mouth_sad")])
    anim.attachment("dizzy", [(0, None), (0.45, "dizzy_stars")])


def lie_dizzy(anim):
    """Fall_Dowan_2, 1.5 s loop: lies where it fell, head wobbling, stars going round."""
    d = 1.5
    anim.translate("body", [(0, 0, LYING["body_y"]), (d, 0, LYING["body_y"])])
    anim.rotate("body", hold(d, LYING["body_rotate"]))
    for leg, angle in (("front_near", LYING["front"]), ("front_far", LYING["front"] + 6),
                       ("back_near", LYING["back"]), ("back_far", LYING["back"] - 6)):
        anim.rotate(f"leg_{leg}", hold(d, angle))
    anim.rotate("neck", hold(d, LYING["neck"]))
    anim.rotate("head", eased([(0, LYING["head"]), (d / 4, LYING["head"] + 5), (d / 2, LYING["head"]),
                               (3 * d / 4, LYING["head"] - 4), (d, LYING["head"])]))
    anim.rotate("tail", eased([(0, -10), (d / 2, -4), (d, -10)]))
    anim.rotate("ear", hold(d, -18))
    anim.rotate("dizzy", eased([(0, -10), (d / 2, 10), (d, -10)]))
    anim.scale("dizzy", eased([(0, 1, 1), (d / 4, 1.1, 0.9), (d / 2, 1, 1), (3 * d / 4, 0.9, 1.1), (d, 1, 1)]))
    anim.scale("ground", hold_scale(d, 1.1))
    anim.attachment("mouth", [(0, "mouth_sad")])
    anim.attachment("dizzy", [(0, "dizzy_stars")])
    blinks(anim, [0.6])


def jump(anim):
    """Jump, 1.0 s once: crouches, leaps with legs tucked, lands and settles (the scene moves the pony)."""
    anim.translate("body", eased([(0, 0, 0), (0.2, 0, -10), (0.45, 0, 64), (0.82, 0, 0), (0.92, 0, -8), (1.0, 0, 0)]))
    anim.rotate("body", eased([(0, 0), (0.2, 4), (0.45, -8), (0.82, 2), (1.0, 0)]))
    for leg, angle in (("front_near", -34), ("front_far", -28), ("back_near", 32), ("back_far", 26)):
        anim.rotate(f"leg_{leg}", eased([(0, 0), (0.2, 0), (0.45, angle), (0.8, 0), (1.0, 0)]))
    anim.rotate("tail", eased([(0, 0), (0.45, 26), (0.85, -6), (1.0, 0)]))
    anim.rotate("mane", eased([(0, 0), (0.45, -6), (0.85, 5), (1.0, 0)]))
    anim.rotate("ear", eased([(0, 0), (0.45, -12), (0.85, 6), (1.0, 0)]))
    anim.scale("ground", eased([(0, 1, 1), (0.2, 1.05, 1.05), (0.45, 0.7, 0.7), (0.82, 1, 1), (1.0, 1, 1)]))
    anim.attachment("mouth", [(0, "mouth_smile"), (0.2, "mouth_open"), (0.9, "mouth_smile")])


def fly(anim):
    """Flay, 0.6 s loop: wings beating, legs tucked, the body lifting with each down-stroke."""
    p = 0.6
    anim.rotate("wing_near", eased([(0, 38), (p / 2, -30), (p, 38)]))
    anim.rotate("wing_far", eased([(0, 30), (p / 2, -24), (p, 30)]))
    anim.translate("body", eased([(0, 0, 20), (p / 2, 0, 4), (0.8 * p, 0, 24), (p, 0, 20)]))
    anim.rotate("body", eased([(0, -3), (p / 2, -1), (p, -3)]))
    tucked(anim, p)
    anim.rotate("tail", eased([(0, 22), (p / 2, 30), (p, 22)]))
    anim.rotate("mane", eased([(0, -3), (p / 2, -7), (p, -3)]))
    anim.rotate("ear", eased([(0, -6), (p / 2, -10), (p, -6)]))
    anim.scale("ground", eased([(0, 0.62, 0.62), (p / 2, 0.66, 0.66), (p, 0.62, 0.62)]))


# In this order: the idle loop reads the wait for "Animation_k" at list position k.
ANIMATIONS = [
    ("Idle", idle),
    ("Animation_1", look_around),
    ("Animation_2", happy_nod),
    ("Animation_3", hop),
    ("Animation_4", tail_wag),
    ("Animation_5", hoof_tap),
    ("Walk_2", lambda a: walk(a, 1.0, 20, 12)),
    ("Walk_2_Sad", lambda a: walk(a, 1.3, 13, 6, sad=True)),
    ("Run", run),
    ("Run_Jump_1", run_jump_take_off),
    ("Run_Jump_2", run_jump_air),
    ("Run_Jump_3", run_jump_landing),
    ("Fall_Dowan_1", fall_down),
    ("Fall_Dowan_2", lie_dizzy),
    ("Jump", jump),
    ("Flay", fly),
]


# --- assembly ------------------------------------------------------------------------------------------------

def bone_positions(spot_bones):
    """Every bone with its parent and its place in skeleton points."""
    placed = [("root", None, (0.0, 0.0))]
    for name, parent, point in BONES:
        placed.append((name, parent, to_skeleton(*point)))
    for name, parent, point in spot_bones:
        placed.append((name, parent, spot_point(*point)))
    return placed


def rig(name, slots, spot_bones, picture_of):
    """A Skeleton with every bone and animation and the given slots; picture_of(region) -> (picture, centre)."""
    sk = spine.Skeleton(name, width=980, height=760)
    world = {}
    for bone, parent, (x, y) in bone_positions(spot_bones):
        world[bone] = (x, y)
        if parent is not None:
            px, py = world[parent]
            sk.bone(bone, parent=parent, x=x - px, y=y - py, rotation=BONE_ROTATION.get(bone, 0.0))
    for slot in slots:
        sk.slot(slot.name, slot.bone, color=slot.tint + ("ff" if slot.visible else "00"))
        bx, by = world[slot.bone]
        for region in slot.regions:
            attachment, _, density, _, setup, origin = region
            picture, (cx, cy) = picture_of(region)
            x, y = to_skeleton(cx + origin[0], cy + origin[1])
            sk.region(slot.name, attachment, picture, x=x - bx, y=y - by, scale_x=1 / density, scale_y=1 / density,
                      setup=setup)
    for anim_name, make in ANIMATIONS:
        anim = sk.animation(anim_name)
        make(anim)
        # The shadow shares the bones' keys; the face slots it lacks keep theirs only on the pony.
        anim.slots = {slot: keys for slot, keys in anim.slots.items() if slot in sk.slot_names}
    return sk


def fitted(data, scale, fixed, lift):
    """Skeleton data drawn at scale about the pony-space point fixed, by the root bone alone, with the body's
    vertical moves times lift."""
    fx, fy = to_skeleton(*fixed)
    root = data["bones"][0]
    if root["name"] != "root" or any(bone.get("parent") is None for bone in data["bones"][1:]):
        raise ValueError("the fit scales the root bone, so every other bone needs a parent")
    root.update({"x": round(fx * (1 - scale), 2), "y": round(fy * (1 - scale), 2), "scaleX": scale, "scaleY": scale})
    for animation in data["animations"].values():
        for key in animation.get("bones", {}).get("body", {}).get("translate", []):
            key["y"] = round(key.get("y", 0) * lift, 2)
    header = data["skeleton"]
    for key in ("x", "y", "width", "height"):
        header[key] = round(header[key] * scale, 2)
    return data


class Pictures:
    """Each picture drawn once: shared ones for every pony, the others once per pony."""

    def __init__(self):
        self.shared = {}
        self.own = {}

    def get(self, region, look):
        attachment, maker, _, per_look, _, _ = region
        store = self.own if per_look else self.shared
        if attachment not in store:
            store[attachment] = maker(look)
        return store[attachment]


def build(out):
    slots, spot_bones = slots_and_spot_bones()
    pictures = Pictures()
    for slot in slots:
        for region in slot.regions:
            if not region[3]:
                pictures.get(region, pony.LOOKS[0])
    unknown = ON_EVERY_PAGE - pictures.shared.keys()
    if unknown:
        raise ValueError(f"no shared pictures named {sorted(unknown)}")
    shared_pages = atlas.pack(SHARED_PAGE, sorted((a, p[0]) for a, p in pictures.shared.items()
                                                  if a not in ON_EVERY_PAGE), VARIANT_PAGE)
    on_every_page = [(a, p[0]) for a, p in pictures.shared.items() if a in ON_EVERY_PAGE]
    for page in shared_pages:
        out.png(page.file_name, page.surface)

    for fit, scale, fixed, lift in FITS:
        sk = rig(f"Character_Anim_{fit}", slots, spot_bones, lambda region: pictures.get(region, pony.LOOKS[0]))
        out.text(f"Character_Anim_{fit}.json", json.dumps(fitted(sk.to_json(), scale, fixed, lift), indent=1) + "\n")

    for number, look in enumerate(pony.LOOKS, start=1):
        name = f"Character_Anim_{number}"
        pictures.own = {}
        sk = rig(name, slots, spot_bones, lambda region, look=look: pictures.get(region, look))
        own_pages = atlas.pack(name, sorted([(a, p[0]) for a, p in pictures.own.items()] + on_every_page))
        for page in own_pages:
            out.png(page.file_name, page.surface)
        out.text(name + ".atlas", atlas.spine_atlas(own_pages + shared_pages))
        out.text(name + ".json", json.dumps(sk.to_json(), indent=1) + "\n")

    shadow_slot = Slot("shadow", "ground")
    shadow_slot.add("shadow", lambda look: cut(parts.ground_shadow, look, parts.GROUND_SHADOW_BOX))
    rig("Character_Anim_1_Shadow", [shadow_slot], spot_bones,
        lambda region: pictures.get(region, pony.LOOKS[0])).write(out)
