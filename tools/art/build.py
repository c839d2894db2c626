#!/usr/bin/python3
"""Regenerates the game's assets from the recipes in tools/art/scenes.

    /usr/bin/python3 tools/art/build.py              every recipe module
    /usr/bin/python3 tools/art/build.py home pony    only these modules (file names in scenes/, without .py)
    /usr/bin/python3 tools/art/build.py --assets DIR write into DIR instead of assets/ (the rebuild check uses it)

Each recipe module owns its folders under assets/ (FOLDER or FOLDERS) and defines build(out). Files a module no
longer makes are removed from its folders; assets/search_paths.txt lists every folder the game searches.
Runs with Debian's own Python, whose pycairo and PIL come from python3-cairo and python3-pil.
"""
import argparse
import importlib
import multiprocessing
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_ASSETS = os.path.join(ROOT, "assets")

from artlib.output import NameClash, Output, Registry  # noqa: E402

# Folders that hold files for people, not for the game.
NOT_SEARCHED = {"licenses"}


def module_names():
    names = []
    for file_name in sorted(os.listdir(os.path.join(HERE, "scenes"))):
        if file_name.endswith(".py") and not file_name.startswith("_"):
            names.append(file_name[:-3])
    return names


def load(name):
    return importlib.import_module("scenes." + name)


def folders_of(module):
    folders = getattr(module, "FOLDERS", None) or (module.FOLDER,)
    return tuple(folders)


def run_module(name):
    """Build one module in isolation; returns {folder: {file name: bytes}}."""
    module = load(name)
    registry = Registry()
    outputs = {folder: Output(None, folder, registry) for folder in folders_of(module)}
    module.build(outputs if len(outputs) > 1 else next(iter(outputs.values())))
    return {folder: out.files for folder, out in outputs.items()}


def existing_names(assets, folders):
    names = {}
    for folder in folders:
        path = os.path.join(assets, folder)
        if os.path.isdir(path):
            for file_name in os.listdir(path):
                names[file_name] = folder
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("modules", nargs="*", help="recipe modules to rebuild (default: all)")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--assets", default=DEFAULT_ASSETS, help="output folder (default: the repository's assets)")
    args = parser.parse_args()
    assets = os.path.abspath(args.assets)

    all_names = module_names()
    chosen = args.modules or all_names
    unknown = [m for m in chosen if m not in all_names]
    if unknown:
        parser.error(f"unknown recipe modules: {', '.join(unknown)} (known: {', '.join(all_names)})")

    owners = {}
    for name in all_names:
        for folder in folders_of(load(name)):
            if folder in owners:
                sys.exit(f"folder {folder} belongs to both {owners[folder]} and {name}")
            owners[folder] = name

    with multiprocessing.get_context("fork").Pool(args.jobs) as pool:
        results = dict(zip(chosen, pool.map(run_module, chosen)))

    rebuilt = {folder for name in chosen for folder in folders_of(load(name))}
    registry = Registry()
    for file_name, folder in sorted(existing_names(assets, set(owners) - rebuilt).items()):
        registry.claim(file_name, folder)
    try:
        for name in chosen:
            for folder, files in sorted(results[name].items()):
                for file_name in sorted(files):
                    registry.claim(file_name, folder)
    except NameClash as clash:
        sys.exit(f"name clash: {clash}")

    for name in chosen:
        for folder, files in sorted(results[name].items()):
            out = Output(assets, folder, Registry())
            out.files = files
            written, removed = out.sync()
            print(f"{name:>16}: {folder:<18} {len(files):4d} files ({written} written, {removed} removed)")

    searched = sorted(f for f in owners if f not in NOT_SEARCHED)
    with open(os.path.join(assets, "search_paths.txt"), "w") as f:
        f.write("".join(folder + "\n" for folder in searched))


if __name__ == "__main__":
    main()
