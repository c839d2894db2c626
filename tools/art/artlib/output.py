"""Where recipes put their files: assets/<folder>/<name>, found by the game through assets/search_paths.txt.

Every file name must be unique across all folders, since the game looks files up by bare name. A folder belongs to
exactly one recipe module; files in it that the module no longer makes are removed when it is rebuilt.
"""
import os

from artlib import imageio


class NameClash(Exception):
    pass


class Registry:
    """All names written during one build, to catch two recipes making the same bare name."""

    def __init__(self):
        self.owner = {}

    def claim(self, name, where):
        if name in self.owner and self.owner[name] != where:
            raise NameClash(f"{name} is made by both {self.owner[name]} and {where}")
        self.owner[name] = where


class Output:
    def __init__(self, assets_root, folder, registry):
        self.assets_root = assets_root
        self.folder = folder
        self.registry = registry
        self.files = {}

    def write(self, name, data):
        if "/" in name:
            raise ValueError(f"asset names are bare file names: {name}")
        self.registry.claim(name, self.folder)
        self.files[name] = bytes(data)

    def png(self, name, surface):
        self.write(name, imageio.png_bytes(surface))

    def jpg(self, name, surface, quality=88):
        self.write(name, imageio.jpg_bytes(surface, quality))

    def text(self, name, content):
        self.write(name, content.encode("utf-8"))

    def sync(self):
        """Write changed files and drop stale ones; returns (written, removed) counts."""
        target = os.path.join(self.assets_root, self.folder)
        os.makedirs(target, exist_ok=True)
        written = removed = 0
        for name in sorted(os.listdir(target)):
            if name not in self.files and os.path.isfile(os.path.join(target, name)):
                os.remove(os.path.join(target, name))
                removed += 1
        for name in sorted(self.files):
            path = os.path.join(target, name)
            if os.path.exists(path):
                with open(path, "rb") as existing:
                    if existing.read() == self.files[name]:
                        continue
            with open(path, "wb") as f:
                f.write(self.files[name])
            written += 1
        return written, removed
