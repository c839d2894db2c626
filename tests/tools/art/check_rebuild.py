#!/usr/bin/python3
"""Rebuilds every asset into a temporary folder and compares it with the committed assets/.

    /usr/bin/python3 tests/tools/art/check_rebuild.py

Fails when a recipe makes a file that is not committed, a committed file has no recipe, or a text format (skeleton
JSON and atlas, bitmap font, atlas and particle plists, licences) differs: assets were not regenerated after a
recipe changed, or a recipe is not repeatable. Pictures and sounds are compared by name only, since their bytes
also depend on the installed image and sound encoders.
"""
import os
import plistlib
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
TEXT = (".json", ".atlas", ".fnt", ".txt")


def listing(root):
    files = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            files[os.path.relpath(path, root)] = path
    return files


def comparable(path):
    with open(path, "rb") as f:
        data = f.read()
    if path.endswith(".plist"):
        value = plistlib.loads(data)
        value.pop("textureImageData", None)
        return value
    return data


def main():
    committed = os.path.join(ROOT, "assets")
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "tools", "art", "build.py"), "--assets", tmp],
                       check=True, stdout=subprocess.DEVNULL)
        fresh, old = listing(tmp), listing(committed)
        faults = [f"made by a recipe but not committed: {n}" for n in sorted(set(fresh) - set(old))]
        faults += [f"committed but made by no recipe: {n}" for n in sorted(set(old) - set(fresh))]
        for name in sorted(set(fresh) & set(old)):
            if name.endswith(TEXT + (".plist",)) or "licenses" in name:
                if comparable(fresh[name]) != comparable(old[name]):
                    faults.append(f"differs from a fresh build: {name}")
    for fault in faults:
        print(fault)
    print(f"{len(fresh)} files rebuilt, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
