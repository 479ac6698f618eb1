"""The rows of an area's CATALOGUE, and the search for areas.

A row starts with a key: "RES_X", a literal path, or a tuple that fills a pattern, such as ("RES_ITEM_PRE", 101).
Arguments after the recipe are handed on to it. Recipes run only when the row is built.
"""

import importlib
import json
import plistlib
import posixpath
from typing import Callable, NamedTuple

from . import ASSETS, raster
from .cache import Output
from .document import document
from .tables import path_of, split_key


class Row(NamedTuple):
    key: object
    kind: str
    outputs: Callable[[], list]


def dense_name(path):
    folder, name = posixpath.split(path)
    stem, dot, ending = name.partition(".")
    return posixpath.join(folder, f"{stem}@2x{dot}{ending}")


def _drawn(path, width, height, drawing, density, render=raster.png):
    return Output(dense_name(path) if density == 2 else path, document(width, height, drawing), render, (density,))


def _companion(path, suffix):
    folder, name = posixpath.split(path)
    name = f"{name.partition('.')[0]}_{suffix}.png"
    return name, posixpath.join(folder, name)


def picture(key, size, recipe, *args, density=2, **options):
    """A PNG. `recipe(width, height, ...)` returns SVG with its origin at the top left."""
    return Row(key, "picture", lambda: [_drawn(path_of(key), *size, recipe(*size, *args, **options), density)])


def backdrop(key, size, recipe, *args, density=1, **options):
    """An opaque, soft picture, stored as JPEG."""
    return Row(
        key, "picture", lambda: [_drawn(path_of(key), *size, recipe(*size, *args, **options), density, raster.jpeg)]
    )


def frames(key, size, count, recipe, *args, start=0, **options):
    """The rows of a frame sequence. `recipe(width, height, phase, ...)` gets a phase from 0 up to, not including, 1."""
    name, values = split_key(key)
    return [picture((name, *values, start + i), size, recipe, i / count, *args, **options) for i in range(count)]


def animation(key, recipe, *args, **options):
    """An armature or a figure with its sheet. `recipe(...)` returns an Animation."""

    def outputs():
        path, made = path_of(key), recipe(*args, **options)
        sheet_name, sheet_path = _companion(path, "sheet")
        value, sheet = made.export(sheet_name)
        text = json.dumps(value, separators=(",", ":"), ensure_ascii=False)
        return [Output(path, text.encode()), _drawn(sheet_path, *sheet, made.density)]

    return Row(key, "animation", outputs)


def particles(key, size, recipe, *args, **fields):
    """A particle file whose texture `recipe(width, height, ...)` draws.

    A colour field takes all its channels at once: startColor=(1, 0.8, 0.2, 1).
    """

    def outputs():
        path = path_of(key)
        texture_name, texture_path = _companion(path, "texture")
        flat = {"textureFileName": texture_name}
        for name, value in fields.items():
            if isinstance(value, tuple):
                flat.update(zip((name + channel for channel in ("Red", "Green", "Blue", "Alpha")), value))
            else:
                flat[name] = value
        return [Output(path, plistlib.dumps(flat)), _drawn(texture_path, *size, recipe(*size, *args), 2)]

    return Row(key, "particles", outputs)


def raw(key, recipe, *args, **options):
    """A file of the bytes that `recipe(...)` returns."""
    return Row(key, "file", lambda: [Output(path_of(key), recipe(*args, **options))])


def rendered(key, render, recipe, *args, **options):
    """A file that is costly to make, such as a sound: `render(recipe(...))`, both returning bytes.

    `render` runs again only when the recipe's bytes or the source file that defines `render` change.
    """
    return Row(key, "file", lambda: [Output(path_of(key), recipe(*args, **options), render)])


def _flatten(rows):
    for row in rows:
        yield from [row] if isinstance(row, Row) else _flatten(row)


def find_rows(area=""):
    """Every (area, row) of the modules at or under areas/AREA. A CATALOGUE may nest lists of rows."""
    found = []
    for file in sorted((ASSETS / "areas").rglob("*.py")):
        name = file.relative_to(ASSETS / "areas").with_suffix("").as_posix().removesuffix("/__init__")
        if not area or f"{name}/".startswith(f"{area}/"):
            module = importlib.import_module("areas." + name.replace("/", "."))
            found += [(name, row) for row in _flatten(getattr(module, "CATALOGUE", ()))]
    return found
