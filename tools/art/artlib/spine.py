"""Skeletons in the Spine 3.8 JSON layout with a text atlas, built from drawn pictures.

Coordinates follow the skeleton format: points with y up, rotations in degrees counter-clockwise, the root bone at
the skeleton's origin. A region attachment is centred on (x, y) in its bone's space and keeps the size of its
picture, so the atlas region and the attachment always agree.

    sk = Skeleton("Loading_Screen", width=1280, height=768)
    sk.bone("cloud", parent="root", x=100, y=200)
    sk.slot("cloud", "cloud")
    sk.region("cloud", "cloud_big", picture, x=0, y=0)      # first region of a slot is its setup attachment
    anim = sk.animation("Loading")
    anim.rotate("cloud", [(0, 0), (1, 10), (2, 0)])
    sk.write(out)      # Loading_Screen.json, Loading_Screen.atlas, Loading_Screen.png
"""
import json

from artlib import atlas


def centre_offset(picture, pivot):
    """Where a region attachment goes in its bone's space (y up) when the bone sits on `pivot`, a point of the
    picture in pixels (y down)."""
    return (picture.get_width() / 2.0 - pivot[0], pivot[1] - picture.get_height() / 2.0)


def _num(v):
    v = round(float(v), 3)
    return int(v) if v == int(v) else v


class Animation:
    def __init__(self):
        self.bones = {}
        self.slots = {}

    def _bone(self, bone, kind, keys):
        self.bones.setdefault(bone, {})[kind] = keys

    def rotate(self, bone, keys):
        """keys: [(time s, angle degrees ccw)] or with a third item: curve ("stepped" or [c1, c2, c3, c4])."""
        self._bone(bone, "rotate", [_key(k, ("angle",)) for k in keys])
        return self

    def translate(self, bone, keys):
        """keys: [(time, x, y)] (+ curve), offsets from the setup position."""
        self._bone(bone, "translate", [_key(k, ("x", "y")) for k in keys])
        return self

    def scale(self, bone, keys):
        """keys: [(time, x, y)] (+ curve), factors of the setup scale."""
        self._bone(bone, "scale", [_key(k, ("x", "y")) for k in keys])
        return self

    def color(self, slot, keys):
        """keys: [(time, "RRGGBBAA")] (+ curve)."""
        out = []
        for k in keys:
            entry = {"time": _num(k[0]), "color": k[1]}
            if len(k) > 2:
                _curve(entry, k[2])
            out.append(entry)
        self.slots.setdefault(slot, {})["color"] = out
        return self

    def attachment(self, slot, keys):
        """keys: [(time, attachment name or None)]."""
        self.slots.setdefault(slot, {})["attachment"] = [{"time": _num(t), "name": n} for t, n in keys]
        return self

    def duration(self):
        times = [0.0]
        for timelines in list(self.bones.values()) + list(self.slots.values()):
            for keys in timelines.values():
                times += [k["time"] for k in keys]
        return max(times)

    def to_json(self):
        result = {}
        if self.slots:
            result["slots"] = self.slots
        if self.bones:
            result["bones"] = self.bones
        return result


def _key(k, fields):
    entry = {"time": _num(k[0])}
    for name, value in zip(fields, k[1:1 + len(fields)]):
        entry[name] = _num(value)
    if len(k) > 1 + len(fields):
        _curve(entry, k[1 + len(fields)])
    return entry


def _curve(entry, curve):
    if curve == "stepped":
        entry["curve"] = "stepped"
    elif curve is not None:
        entry["curve"] = _num(curve[0])
        entry["c2"], entry["c3"], entry["c4"] = (_num(c) for c in curve[1:4])


# Bezier handles for the usual easings (Spine 3.8 curve c1..c4).
EASE_IN_OUT = (0.42, 0.0, 0.58, 1.0)
EASE_OUT = (0.0, 0.0, 0.58, 1.0)
EASE_IN = (0.42, 0.0, 1.0, 1.0)


class Skeleton:
    def __init__(self, name, width, height):
        self.name = name
        self.width, self.height = width, height
        self.bones = [{"name": "root"}]
        self.bone_names = {"root"}
        self.slots = []
        self.slot_names = set()
        self.attachments = {}
        self.pictures = {}
        self.animations = {}

    def bone(self, name, parent="root", x=0.0, y=0.0, rotation=0.0, length=0.0, scale_x=1.0, scale_y=1.0):
        if name in self.bone_names:
            raise ValueError(f"{self.name}: bone {name} twice")
        if parent not in self.bone_names:
            raise ValueError(f"{self.name}: bone {name} has unknown parent {parent}")
        bone = {"name": name, "parent": parent}
        for key, value, default in (("length", length, 0), ("x", x, 0), ("y", y, 0), ("rotation", rotation, 0),
                                    ("scaleX", scale_x, 1), ("scaleY", scale_y, 1)):
            if value != default:
                bone[key] = _num(value)
        self.bones.append(bone)
        self.bone_names.add(name)
        return name

    def slot(self, name, bone, color="ffffffff", blend="normal"):
        """Slots draw in the order they are added (first at the back)."""
        if name in self.slot_names:
            raise ValueError(f"{self.name}: slot {name} twice")
        if bone not in self.bone_names:
            raise ValueError(f"{self.name}: slot {name} on unknown bone {bone}")
        slot = {"name": name, "bone": bone}
        if color.lower() != "ffffffff":
            slot["color"] = color.lower()
        if blend != "normal":
            slot["blend"] = blend
        self.slots.append(slot)
        self.slot_names.add(name)
        return name

    def region(self, slot, attachment, picture, x=0.0, y=0.0, rotation=0.0, scale_x=1.0, scale_y=1.0, setup=None):
        """Add a region attachment of `picture` (a cairo surface) to slot; the atlas region has the same name.

        setup: whether it is the slot's setup attachment; by default the slot's first region is.
        """
        if slot not in self.slot_names:
            raise ValueError(f"{self.name}: region {attachment} on unknown slot {slot}")
        if attachment in self.pictures and self.pictures[attachment] is not picture:
            raise ValueError(f"{self.name}: two pictures named {attachment}")
        self.pictures[attachment] = picture
        entry = {"x": _num(x), "y": _num(y)}
        if rotation:
            entry["rotation"] = _num(rotation)
        if scale_x != 1:
            entry["scaleX"] = _num(scale_x)
        if scale_y != 1:
            entry["scaleY"] = _num(scale_y)
        entry["width"] = picture.get_width()
        entry["height"] = picture.get_height()
        slot_attachments = self.attachments.setdefault(slot, {})
        slot_attachments[attachment] = entry
        slot_entry = next(s for s in self.slots if s["name"] == slot)
        if setup or (setup is None and "attachment" not in slot_entry):
            slot_entry["attachment"] = attachment
        return attachment

    def animation(self, name):
        if name not in self.animations:
            self.animations[name] = Animation()
        return self.animations[name]

    def to_json(self):
        ordered_slots = []
        for s in self.slots:
            entry = {"name": s["name"], "bone": s["bone"]}
            for key in ("color", "attachment", "blend"):
                if key in s:
                    entry[key] = s[key]
            ordered_slots.append(entry)
        skins = [{"name": "default", "attachments": {
            slot["name"]: self.attachments[slot["name"]] for slot in self.slots if slot["name"] in self.attachments}}]
        data = {
            "skeleton": {"hash": self.name, "spine": "3.8.99", "x": _num(-self.width / 2), "y": 0,
                         "width": _num(self.width), "height": _num(self.height), "images": "", "audio": ""},
            "bones": self.bones,
            "slots": ordered_slots,
            "skins": skins,
            "animations": {name: anim.to_json() for name, anim in self.animations.items()},
        }
        self._check(data)
        return data

    def _check(self, data):
        for name, anim in self.animations.items():
            for bone in anim.bones:
                if bone not in self.bone_names:
                    raise ValueError(f"{self.name}: animation {name} moves unknown bone {bone}")
            for slot, timelines in anim.slots.items():
                if slot not in self.slot_names:
                    raise ValueError(f"{self.name}: animation {name} uses unknown slot {slot}")
                for key in timelines.get("attachment", []):
                    if key["name"] is not None and key["name"] not in self.attachments.get(slot, {}):
                        raise ValueError(f"{self.name}: animation {name} shows unknown attachment {key['name']}")

    def write(self, out, max_page=2048):
        """Write NAME.json, NAME.atlas and the atlas pages NAME.png (NAME_2.png, ...)."""
        pages = atlas.pack(self.name, sorted(self.pictures.items()), max_page)
        for page in pages:
            out.png(page.file_name, page.surface)
        out.text(self.name + ".atlas", atlas.spine_atlas(pages))
        out.text(self.name + ".json", json.dumps(self.to_json(), indent=1) + "\n")
        return pages
