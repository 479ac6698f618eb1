"""Whether every key of the client's tables has what it stands for: each text its words, each path a recipe.

A numbered series must have a recipe for every number that the game data can ask of it, such as the icon of each item.
"""

import re

from . import ROOT, tables
from .catalogue import find_rows

_ENTRY = re.compile(r"^(\w+)\(\s*(\w+)\s*(?:,(.*))?\)\s*(?://.*)?$", re.DOTALL)
_QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def _entries(folder):
    """The (kind, key, text after the key) of each entry of the tables in src/content/FOLDER."""
    for file in sorted((ROOT / "src/content" / folder).glob("*.inc")):
        # An entry starts a line, and indented lines continue it.
        text = re.sub(r"\n[ \t]+", " ", file.read_text(encoding="utf-8"))
        for line in text.splitlines():
            match = _ENTRY.match(line.strip())
            if match:
                yield match.group(1), match.group(2), match.group(3) or ""


def text_faults():
    """A line for each strings key that has no words: one still unwritten, or an empty text or list entry."""
    faults = []
    for kind, key, rest in _entries("strings"):
        words = _QUOTED.findall(rest)
        if kind not in ("TEXT", "TEXT_LIST") or not words:
            faults.append(f"strings: {key} has no text")
        elif any(not word.strip() for word in words):
            faults.append(f"strings: {key} has an empty text")
    return faults


def _data_rows(name, table):
    path = ROOT / "data" / f"{name}.json"
    return tables.data(name)[table] if path.exists() else []


# The series whose numbers or names the server takes from a field of the game data: file, table, field, key.
SERIES = (
    ("items", "items", "icon", "RES_ITEM_PRE"),
    ("fates", "fates", "icon", "RES_ITEM_PRE"),
    ("notices", "notices", "picture", "RES_NOTICE_IMAGE"),
    ("notices", "notices", "state", "RES_NOTICE_STATE"),
    ("stores", "stores", "icon", "RES_MYSTERY_SHOP"),
    ("campaigns", "campaigns", "picture", "RES_ACTIVE_ACTIVE"),
    ("campaigns", "campaigns", "poster", "RES_ACTIVE_BG"),
    ("daily_tasks", "todos", "link", "RES_DAILYTASK_ICON"),
)
# Companions and monsters go by their own ids in the server's replies; each has a head, a portrait and a figure.
FIGURES = (("companions", "companions"), ("monsters", "monsters"))


def wanted_values():
    """The values that the game data puts into a series: key -> {tuple of values: what asks for it}."""
    wanted = {}

    def want(key, value, row, name):
        wanted.setdefault(key, {}).setdefault((value,), f"{row.get('name', row.get('id'))} in data/{name}.json")

    for name, table, field, key in SERIES:
        for row in _data_rows(name, table):
            if field in row:
                want(key, row[field], row, name)
    for name, table in FIGURES:
        for row in _data_rows(name, table):
            for key in ("RES_HEAD_PRE", "RES_HALF_PRE", "RES_FIGURE_PRE"):
                want(key, row["id"], row, name)
    return wanted


def file_faults(rows=None):
    """A line for each Resource key, or value of a series that the data asks for, that no catalogue row makes."""
    rows = find_rows() if rows is None else rows
    resources = tables.resources()
    drawn_paths, drawn_values = set(), {}
    for _, row in rows:
        name, values = tables.split_key(row.key)
        drawn_paths.add(resources.get(name, name))
        drawn_values.setdefault(name, set()).add(tuple(str(value) for value in values))

    faults, owners = [], {}
    for key, path in resources.items():
        if path in owners:
            faults.append(f"resources: {key} has the path of {owners[path]}; each key has a file of its own")
            continue
        owners[path] = key
        if path not in drawn_paths:
            faults.append(f"resources: {key} ({path}) has no recipe in assets/areas")
    for key, values in wanted_values().items():
        made = drawn_values.get(key, set())
        for value, reason in values.items():
            if tuple(str(part) for part in value) not in made:
                faults.append(f"resources: {key} {', '.join(map(str, value))} has no recipe, for {reason}")
    return faults
