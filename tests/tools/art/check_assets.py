#!/usr/bin/python3
"""Checks the generated assets the way the engine will read them, without the engine.

    /usr/bin/python3 tests/tools/art/check_assets.py assets

- search_paths.txt names existing folders and every file name is unique across them (the game looks files up by
  bare name);
- every sprite-frame atlas .plist parses, its page exists and every frame lies inside the page;
- every skeleton .json has the skeleton format's structure (bones before their children, slots on known bones,
  setup attachments in the default skin, animation keys in time order on known bones, slots and attachments) and
  its .atlas lists every region the skin attaches, each inside an existing page;
- every particle .plist has the full key set and a texture that exists or is embedded;
- every bitmap font's page exists and its glyphs lie inside it;
- the skeletons the game's scenes drive have the animations and slots they ask for (REQUIRED below);
- pictures the game hit-tests on their red channel (HIT_TESTED) are clear at the corners and have red in every
  drawn pixel.
Exit status 1 with one line per fault.
"""
import base64
import gzip
import json
import os
import plistlib
import re
import struct
import sys

# Skeleton file -> animations and slots the game's code asks for by name.
REQUIRED = {
    "Loading_Screen": {"animations": ["Loading", "Open_map"], "slots": []},
    "Tumbleberry_Tital": {"animations": ["Animation_1", "Animation_2"], "slots": []},
    "Level_Lock_Screen": {"animations": ["Animation_1"], "slots": []},
    "SC_Fly": {"animations": ["Normal_Walk", "Normal_Sad"], "slots": []},
    "SC_Spider": {"animations": ["Normal_Walk", "Oh_Walk"], "slots": []},
    "Heart": {"animations": ["Animation_0", "Animation_1", "Animation_2"], "slots": []},
    "Top_View_Poby": {"animations": ["Animation_2"], "slots": []},
    "Pony_mom": {"animations": ["Sad_EB", "Idle_EB", "Speech"], "slots": []},
    "Baby_Pony_Popoup": {"animations": ["Cry", "Idle_EB", "Speech"], "slots": []},
}

# Pictures hit-tested pixel by pixel: a transparent pixel or a drawn pixel without red counts as a miss.
HIT_TESTED = [f"Level_No_{n}.png" for n in range(1, 16)]
HIT_TESTED += [f"STD_Object_{level}_{k}.png" for level in range(1, 11) for k in range(1, 11)]
HIT_TESTED += ["STD_Object_7_11.png", "STD_Object_7_12.png"]

PARTICLE_KEYS = [
    "emitterType", "maxParticles", "duration", "particleLifespan", "particleLifespanVariance", "angle",
    "angleVariance", "speed", "speedVariance", "gravityx", "gravityy", "radialAcceleration",
    "tangentialAcceleration", "startParticleSize", "finishParticleSize", "startColorRed", "startColorGreen",
    "startColorBlue", "startColorAlpha", "startColorVarianceRed", "finishColorRed", "finishColorGreen",
    "finishColorBlue", "finishColorAlpha", "rotationStart", "rotationEnd", "sourcePositionVariancex",
    "sourcePositionVariancey", "maxRadius", "minRadius", "rotatePerSecond", "blendFuncSource",
    "blendFuncDestination", "textureFileName",
]

RECT = re.compile(r"^\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}$")
PAIR = re.compile(r"^\{(-?\d+),(-?\d+)\}$")


# Skeletons that have no atlas of their own: the pony's fitted rigs are worn with a numbered pony's pictures.
WORN_WITH = {f"Character_Anim_{fit}": "Character_Anim_1" for fit in ("Customer", "Stable", "Face")}

class Checker:
    def __init__(self, root):
        self.root = root
        self.faults = []
        self.files = {}

    def fault(self, where, message):
        self.faults.append(f"{where}: {message}")

    def path(self, name):
        return self.files.get(name)

    def index(self):
        listing = os.path.join(self.root, "search_paths.txt")
        if not os.path.isfile(listing):
            self.fault("search_paths.txt", "missing")
            return
        with open(listing) as f:
            folders = [line.strip() for line in f if line.strip()]
        for folder in folders:
            directory = os.path.join(self.root, folder)
            if not os.path.isdir(directory):
                self.fault("search_paths.txt", f"folder {folder} does not exist")
                continue
            for name in sorted(os.listdir(directory)):
                if name in self.files:
                    self.fault(name, f"in both {os.path.dirname(self.files[name])} and {directory}")
                self.files[name] = os.path.join(directory, name)

    def png_size(self, name, where):
        path = self.path(name)
        if path is None:
            self.fault(where, f"page {name} not found")
            return None
        with open(path, "rb") as f:
            head = f.read(24)
        if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
            self.fault(where, f"{name} is not a PNG")
            return None
        return struct.unpack(">II", head[16:24])

    def check_all(self):
        self.index()
        for name, path in sorted(self.files.items()):
            if name.endswith(".plist"):
                self.check_plist(name, path)
            elif name.endswith(".json"):
                self.check_skeleton(name, path)
            elif name.endswith(".fnt"):
                self.check_font(name, path)
        for skeleton, needs in sorted(REQUIRED.items()):
            if skeleton + ".json" not in self.files:
                self.fault(skeleton, "skeleton missing")
        for name in HIT_TESTED:
            if name in self.files:
                self.check_hit_picture(name, self.files[name])

    def check_hit_picture(self, name, path):
        from PIL import Image
        image = Image.open(path).convert("RGBA")
        w, h = image.size
        if any(image.getpixel(p)[3] for p in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1))):
            self.fault(name, "corners are not transparent")
        redless = sum(1 for r, _, _, a in image.getdata() if a > 0 and r == 0)
        if redless:
            self.fault(name, f"{redless} drawn pixels without red would not count as hits")

    def check_plist(self, name, path):
        try:
            with open(path, "rb") as f:
                data = plistlib.load(f)
        except Exception as error:  # any parse failure is the fault being looked for
            self.fault(name, f"does not parse: {error}")
            return
        if "frames" in data:
            self.check_frames(name, data)
        elif "maxParticles" in data:
            self.check_particles(name, data)

    def check_frames(self, name, data):
        meta = data.get("metadata", {})
        page = meta.get("textureFileName")
        size = self.png_size(page, name) if page else None
        if page is None:
            self.fault(name, "metadata has no textureFileName")
        if size and PAIR.match(meta.get("size", "")):
            declared = tuple(int(v) for v in PAIR.match(meta["size"]).groups())
            if declared != size:
                self.fault(name, f"metadata size {declared} but the page is {size}")
        for frame_name, frame in sorted(data["frames"].items()):
            match = RECT.match(frame.get("frame", ""))
            if not match:
                self.fault(name, f"frame {frame_name} has no frame rectangle")
                continue
            x, y, w, h = (int(v) for v in match.groups())
            if frame.get("rotated"):
                w, h = h, w
            if size and (x < 0 or y < 0 or x + w > size[0] or y + h > size[1]):
                self.fault(name, f"frame {frame_name} {x},{y} {w}x{h} outside the page {size}")
            for key in ("offset", "sourceSize", "sourceColorRect"):
                if key not in frame:
                    self.fault(name, f"frame {frame_name} lacks {key}")

    def check_particles(self, name, data):
        for key in PARTICLE_KEYS:
            if key not in data:
                self.fault(name, f"particle key {key} missing")
        texture = data.get("textureFileName", "")
        embedded = data.get("textureImageData")
        if embedded:
            try:
                png = gzip.decompress(base64.b64decode(embedded))
                if png[:8] != b"\x89PNG\r\n\x1a\n":
                    self.fault(name, "textureImageData is not a PNG")
            except Exception as error:  # a broken embedding is the fault being looked for
                self.fault(name, f"textureImageData does not decode: {error}")
        elif texture not in self.files:
            self.fault(name, f"texture {texture} not found")

    def check_skeleton(self, name, path):
        base = name[:-5]
        try:
            with open(path) as f:
                data = json.load(f)
        except ValueError as error:
            self.fault(name, f"does not parse: {error}")
            return
        if not isinstance(data, dict) or "skeleton" not in data or "bones" not in data:
            return
        version = str(data["skeleton"].get("spine", ""))
        if not version.startswith("3.8"):
            self.fault(name, f"skeleton version {version!r}, expected 3.8")
        bones = set()
        for i, bone in enumerate(data["bones"]):
            bone_name = bone.get("name")
            if bone_name in bones:
                self.fault(name, f"bone {bone_name} twice")
            parent = bone.get("parent")
            if i == 0 and parent is not None:
                self.fault(name, "the first bone has a parent")
            if i > 0 and parent not in bones:
                self.fault(name, f"bone {bone_name} comes before its parent {parent}")
            bones.add(bone_name)
        skins = data.get("skins", [])
        default = next((s for s in skins if s.get("name") == "default"), None)
        if default is None:
            self.fault(name, "no default skin")
            return
        attachments = default.get("attachments", {})
        slots = {}
        for slot in data.get("slots", []):
            slot_name = slot.get("name")
            if slot_name in slots:
                self.fault(name, f"slot {slot_name} twice")
            if slot.get("bone") not in bones:
                self.fault(name, f"slot {slot_name} on unknown bone {slot.get('bone')}")
            colour = slot.get("color", "ffffffff")
            if not re.fullmatch(r"[0-9a-fA-F]{8}", colour):
                self.fault(name, f"slot {slot_name} colour {colour!r} is not RRGGBBAA")
            setup = slot.get("attachment")
            if setup is not None and setup not in attachments.get(slot_name, {}):
                self.fault(name, f"slot {slot_name} setup attachment {setup} not in the skin")
            slots[slot_name] = slot
        for slot_name in attachments:
            if slot_name not in slots:
                self.fault(name, f"skin attaches to unknown slot {slot_name}")
        regions = self.read_spine_atlas(WORN_WITH.get(base, base))
        if regions is not None:
            for slot_name, entries in sorted(attachments.items()):
                for att_name, att in sorted(entries.items()):
                    if att.get("type", "region") != "region":
                        continue
                    region = att.get("path", att_name)
                    if region not in regions:
                        self.fault(base + ".atlas", f"lacks region {region} (slot {slot_name})")
                    elif (att.get("width"), att.get("height")) != regions[region]:
                        self.fault(name, f"attachment {att_name} is {att.get('width')}x{att.get('height')} but "
                                         f"its region is {regions[region][0]}x{regions[region][1]}")
        for anim_name, anim in sorted(data.get("animations", {}).items()):
            self.check_animation(name, anim_name, anim, bones, slots, attachments)
        needs = REQUIRED.get(base)
        if needs:
            for anim_name in needs["animations"]:
                if anim_name not in data.get("animations", {}):
                    self.fault(name, f"animation {anim_name} missing")
            for slot_name in needs["slots"]:
                if slot_name not in slots:
                    self.fault(name, f"slot {slot_name} missing")

    def check_animation(self, name, anim_name, anim, bones, slots, attachments):
        where = f"{name} animation {anim_name}"
        for bone, timelines in anim.get("bones", {}).items():
            if bone not in bones:
                self.fault(where, f"unknown bone {bone}")
            for kind, keys in timelines.items():
                if kind not in ("rotate", "translate", "scale", "shear"):
                    self.fault(where, f"bone {bone} has unknown timeline {kind}")
                self.check_times(where, f"{bone} {kind}", keys)
        for slot, timelines in anim.get("slots", {}).items():
            if slot not in slots:
                self.fault(where, f"unknown slot {slot}")
                continue
            for kind, keys in timelines.items():
                if kind not in ("color", "attachment", "twoColor"):
                    self.fault(where, f"slot {slot} has unknown timeline {kind}")
                self.check_times(where, f"{slot} {kind}", keys)
                if kind == "attachment":
                    for key in keys:
                        if key.get("name") is not None and key["name"] not in attachments.get(slot, {}):
                            self.fault(where, f"slot {slot} shows unknown attachment {key['name']}")

    def check_times(self, where, what, keys):
        times = [key.get("time", 0) for key in keys]
        if times != sorted(times) or any(t < 0 for t in times):
            self.fault(where, f"{what} keys are not in time order")

    def read_spine_atlas(self, base):
        name = base + ".atlas"
        path = self.path(name)
        if path is None:
            self.fault(base + ".json", f"atlas {name} not found")
            return None
        regions = {}
        page_size = None
        current = None
        with open(path) as f:
            lines = f.read().split("\n")
        expect_page = True
        for line in lines:
            if not line.strip():
                expect_page = True
                continue
            if expect_page:
                page_size = self.png_size(line.strip(), name)
                expect_page = False
                current = None
                continue
            if ":" in line and (line.startswith(" ") or current is None):
                key, value = (part.strip() for part in line.split(":", 1))
                if current is None:
                    continue
                numbers = [int(v) for v in value.split(",")] if key in ("xy", "size", "orig") else None
                current[key] = numbers if numbers is not None else value
                if key == "size":
                    regions[current["name"]] = tuple(numbers)
                if key == "size" and page_size and "xy" in current:
                    x, y = current["xy"]
                    w, h = (numbers[1], numbers[0]) if current.get("rotate") == "true" else numbers
                    if x < 0 or y < 0 or x + w > page_size[0] or y + h > page_size[1]:
                        self.fault(name, f"region {current['name']} outside its page")
            else:
                current = {"name": line.strip()}
        return regions

    def check_font(self, name, path):
        with open(path) as f:
            lines = f.read().split("\n")
        pages = {}
        width = height = None
        for line in lines:
            fields = dict(re.findall(r'(\w+)=("[^"]*"|\S+)', line))
            if line.startswith("common "):
                width, height = int(fields["scaleW"]), int(fields["scaleH"])
            elif line.startswith("page "):
                page = fields["file"].strip('"')
                pages[fields["id"]] = page
                size = self.png_size(page, name)
                if size and (width, height) != size:
                    self.fault(name, f"common scale {width}x{height} but page {page} is {size}")
            elif line.startswith("char "):
                x, y, w, h = (int(fields[k]) for k in ("x", "y", "width", "height"))
                if fields["page"] not in pages:
                    self.fault(name, f"char {fields['id']} on unknown page {fields['page']}")
                elif x < 0 or y < 0 or x + w > width or y + h > height:
                    self.fault(name, f"char {fields['id']} outside its page")
        if not pages:
            self.fault(name, "no page")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "..",
                                                              "assets")
    checker = Checker(os.path.abspath(root))
    checker.check_all()
    for fault in checker.faults:
        print(fault)
    print(f"{len(checker.files)} asset files checked, {len(checker.faults)} faults")
    return 1 if checker.faults else 0


if __name__ == "__main__":
    sys.exit(main())
