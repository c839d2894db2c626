#!/usr/bin/python3
"""The asset checker finds each kind of fault it exists for, on copies of real assets broken one way each."""
import json
import os
import plistlib
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.abspath(os.path.join(HERE, "..", "..", "..", "assets"))
sys.path.insert(0, HERE)

import check_assets  # noqa: E402


def edit_json(path, change):
    with open(path) as f:
        data = json.load(f)
    change(data)
    with open(path, "w") as f:
        json.dump(data, f)


def edit_plist(path, change):
    with open(path, "rb") as f:
        data = plistlib.load(f)
    change(data)
    with open(path, "wb") as f:
        plistlib.dump(data, f)


def frame_outside(root):
    def change(data):
        first = sorted(data["frames"])[0]
        data["frames"][first]["frame"] = "{{4000,0},{10,10}}"
    edit_plist(os.path.join(root, "common", "common_buttons.plist"), change)


def region_missing(root):
    path = os.path.join(root, "loading", "Loading_Screen.atlas")
    with open(path) as f:
        lines = f.read().split("\n")
    start = lines.index("Loading_Text")
    with open(path, "w") as f:
        f.write("\n".join(lines[:start] + lines[start + 7:]))


def slot_on_unknown_bone(root):
    edit_json(os.path.join(root, "loading", "Loading_Screen.json"),
              lambda d: d["slots"][0].update(bone="nowhere"))


def keys_out_of_order(root):
    def change(data):
        keys = data["animations"]["Loading"]["bones"]["pony"]["translate"]
        keys.reverse()
    edit_json(os.path.join(root, "loading", "Loading_Screen.json"), change)


def animation_missing(root):
    edit_json(os.path.join(root, "loading", "Loading_Screen.json"),
              lambda d: d["animations"].pop("Open_map"))


def particle_key_missing(root):
    edit_plist(os.path.join(root, "common", "fallingstar.plist"), lambda d: d.pop("gravityy"))


def name_in_two_folders(root):
    shutil.copy(os.path.join(root, "common", "Setting_Home.png"), os.path.join(root, "loading", "Setting_Home.png"))


def house_pixel_without_red(root):
    from PIL import Image
    path = os.path.join(root, "level_map", "Level_No_1.png")
    image = Image.open(path).convert("RGBA")
    image.putpixel((image.width // 2, image.height // 2), (0, 0, 255, 255))
    image.save(path)


def page_missing(root):
    os.remove(os.path.join(root, "loading", "Loading_Screen.png"))


CASES = [
    ("frame outside its page", frame_outside, "outside the page"),
    ("skeleton region missing from its atlas", region_missing, "lacks region Loading_Text"),
    ("slot on an unknown bone", slot_on_unknown_bone, "on unknown bone nowhere"),
    ("animation keys out of time order", keys_out_of_order, "not in time order"),
    ("animation the game plays is missing", animation_missing, "animation Open_map missing"),
    ("particle key missing", particle_key_missing, "particle key gravityy missing"),
    ("same name in two folders", name_in_two_folders, "Setting_Home.png: in both"),
    ("atlas page missing", page_missing, "page Loading_Screen.png not found"),
    ("hit-tested house with a pixel the hit test misses", house_pixel_without_red, "1 drawn pixels without red"),
]


class CheckAssetsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        for folder in ("common", "loading"):
            shutil.copytree(os.path.join(ASSETS, folder), os.path.join(self.tmp, folder))
        os.mkdir(os.path.join(self.tmp, "level_map"))
        shutil.copy(os.path.join(ASSETS, "level_map", "Level_No_1.png"), os.path.join(self.tmp, "level_map"))
        with open(os.path.join(self.tmp, "search_paths.txt"), "w") as f:
            f.write("common\nlevel_map\nloading\n")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def faults(self):
        checker = check_assets.Checker(self.tmp)
        checker.check_all()
        # Only three folders are copied: the skeletons the other scenes drive are missing here by design.
        return [f for f in checker.faults if not f.endswith(": skeleton missing")]

    def test_intact_assets_pass(self):
        self.assertEqual(self.faults(), [])

    def test_each_fault_is_reported(self):
        for description, breaker, expected in CASES:
            with self.subTest(description):
                self.tearDown()
                self.setUp()
                breaker(self.tmp)
                faults = self.faults()
                self.assertTrue(any(expected in f for f in faults), f"{expected!r} not in {faults}")


if __name__ == "__main__":
    unittest.main()
