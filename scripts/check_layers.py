#!/usr/bin/env python3
"""Fails when a source includes a layer that CMakeLists.txt does not allow it, another area, or a hidden library."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^#include (["<])(.+?)[">]', re.M)
HEAVY_LIBRARY = re.compile(r"SDL|asio|curl/|nlohmann/json\.hpp")


def allowed_layers():
    lines = re.findall(r"^add_layer\((\w+) *(?:USES ([a-z ]+))?", (ROOT / "CMakeLists.txt").read_text(), re.M)
    return {name: {name, *uses.split()} for name, uses in lines}


def complaint(file, quote, included, layers):
    layer, target = file.parts[0], Path(included).parts
    if quote == "<":
        if included.startswith("SDL") and layer != "engine":
            return "only the engine sees SDL"
        if HEAVY_LIBRARY.match(included) and file.suffix == ".h" and layer != "server" and file.name != "sdl.h":
            return "this library stays out of headers"
    elif included == "engine/sdl.h" and (layer != "engine" or file.suffix == ".h"):
        return "only the engine's source files see SDL"
    elif target[0] not in layers[layer]:
        return f"{layer} may not include {target[0]}"
    elif layer == target[0] == "features" and file.parts[1] != target[1]:
        return "no area includes another"
    return None


def main():
    layers = allowed_layers()
    failed = False
    for folder, base in (("src", ROOT / "src"), ("server", ROOT)):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for quote, included in INCLUDE.findall(path.read_text()):
                if why := complaint(path.relative_to(base), quote, included, layers):
                    print(f"{path.relative_to(ROOT)}: {included}: {why}")
                    failed = True
    return failed


sys.exit(main())
