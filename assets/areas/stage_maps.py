"""The three stage map files, from the chapters of data/chapters.json."""

import struct

from builder.catalogue import raw
from builder.tables import data

HEADER = b"VMAP\x01"
STAMINA_PER_FIGHT = 5
FILES = {"common": "stage.info", "elite": "eliteStage.info", "activity": "activityStage.info"}


def ints(*values):
    return struct.pack(f">{len(values)}i", *values)


def text(value):
    encoded = value.encode()
    return struct.pack(">H", len(encoded)) + encoded


def stage(row):
    fights = [bytes([number]) + ints(STAMINA_PER_FIGHT) + text("") for number in range(1, len(row["fights"]) + 1)]
    figures = ints(*(row[key] for key in ("level", "x", "y", "icon", "copper", "exp")))
    return ints(row["id"]) + text(row["name"]) + text(row["desc"]) + figures + bytes([len(fights)]) + b"".join(fights)


def chapter(row):
    profile = ints(row["id"]) + text(row["name"]) + ints(row["map"], row["opening"]) + text(row["desc"])
    return profile + ints(len(row["stages"])) + b"".join(map(stage, row["stages"]))


def map_file(kind):
    chapters = data("chapters")[kind]
    return HEADER + ints(len(chapters)) + b"".join(map(chapter, chapters))


CATALOGUE = [raw(f"image/stageImage/{name}", map_file, kind) for kind, name in FILES.items()]
