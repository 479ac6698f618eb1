"""Keyed sprite animations, in the format of docs/formats.md.

    flash = Animation(120, 120)
    star = flash.piece(sparkle(20), (40, 40), additive=True)
    play = flash.movement("play", frames=12)
    play.track(star).key(0, scale=0, ease="out").key(6, scale=2).key(12, alpha=0, turn=90)
    play.event(6, "peak")
"""

import math
from typing import NamedTuple

from . import BuildError

EASES = ("linear", "in", "out", "inout", "hold")
_FIELDS = {"x", "y", "turn", "sx", "sy", "alpha", "tint", "piece", "ease"}
_GUTTER = 2


class _Piece(NamedTuple):
    drawing: str
    width: int
    height: int
    pivot: tuple
    additive: bool


def _tidy(value):
    return round(value, 3) if isinstance(value, float) else value


class Track:
    def __init__(self, index, fields):
        self.index = index
        self.fields = fields

    def key(self, at, scale=None, **pose):
        """Adds a key of x, y (up), turn, sx, sy or scale, alpha, tint ("#rrggbb" will do), piece and ease."""
        if scale is not None:
            pose = {"sx": scale, "sy": scale, **pose}
        if isinstance(pose.get("tint"), str):
            pose["tint"] = list(bytes.fromhex(pose["tint"][1:]))
        keys = self.fields["keys"]
        if pose.keys() - _FIELDS or pose.get("ease", "linear") not in EASES:
            raise BuildError(f"a key cannot hold {pose}")
        if keys and _tidy(at) < keys[-1]["at"]:
            raise BuildError(f"the key at {at} follows the key at {keys[-1]['at']}")
        keys.append({name: _tidy(value) for name, value in {"at": at, **pose}.items()})
        return self


class Movement:
    def __init__(self, index, fields):
        self.index = index
        self.fields = fields

    def track(self, piece=None, parent=None, z=0, name=None):
        """Adds a sprite, or without a piece a joint. `parent` is an earlier track."""
        tracks = self.fields["tracks"]
        fields = {"name": name, "piece": piece, "parent": parent.index if parent else None, "z": z or None, "keys": []}
        tracks.append({field: value for field, value in fields.items() if value is not None})
        return Track(len(tracks) - 1, tracks[-1])

    def event(self, at, name):
        self.fields.setdefault("events", []).append({"at": _tidy(at), "name": name})
        return self


class Animation:
    def __init__(self, width, height, density=2):
        self.size = (width, height)
        self.density = density
        self._pieces = []
        self._movements = []

    def piece(self, drawing, size, pivot=None, additive=False):
        """Adds a sprite and returns its number. The drawing's origin lands on `pivot`, by default the middle."""
        width, height = map(math.ceil, size)
        piece = _Piece(drawing, width, height, tuple(pivot or (width / 2, height / 2)), additive)
        if piece not in self._pieces:
            self._pieces.append(piece)
        return self._pieces.index(piece)

    def movement(self, name, frames, fps=30, loop=False, mirror=False):
        return self._add({"name": name, "frames": frames, "fps": fps, "loop": loop, "mirror": mirror, "tracks": []})

    def like(self, name, movement, mirror=False):
        """Adds a movement that repeats an earlier one."""
        return self._add({"name": name, "like": movement.index, "mirror": mirror})

    def export(self, sheet_name):
        """Returns the animation's JSON value, and the width, height and drawing of its sheet."""
        width, height, corners = self._pack()
        drawing, pieces = "", []
        for piece, (x, y) in zip(self._pieces, corners):
            view = f"{-piece.pivot[0]} {-piece.pivot[1]} {piece.width} {piece.height}"
            drawing += f'<svg x="{x}" y="{y}" width="{piece.width}" height="{piece.height}" viewBox="{view}">'
            drawing += f"{piece.drawing}</svg>"
            fields = {"rect": [x, y, piece.width, piece.height], "pivot": [_tidy(value) for value in piece.pivot]}
            pieces.append({**fields, "blend": "add"} if piece.additive else fields)
        value = {"size": list(self.size), "sheet": sheet_name, "pieces": pieces, "movements": self._movements}
        return value, (width, height, drawing)

    def _add(self, fields):
        self._movements.append(fields)
        return Movement(len(self._movements) - 1, fields)

    def _pack(self):
        """Lays the pieces on shelves, tallest first, in a roughly square sheet."""
        cells = [(piece.width + _GUTTER, piece.height + _GUTTER) for piece in self._pieces]
        room = max([math.isqrt(sum(w * h for w, h in cells)) * 6 // 5] + [w for w, _ in cells])
        corners = [None] * len(cells)
        x = y = bottom = 0
        for index in sorted(range(len(cells)), key=lambda index: -cells[index][1]):
            width, height = cells[index]
            if x + width > room:
                x, y = 0, bottom
            corners[index] = (x + _GUTTER, y + _GUTTER)
            x, bottom = x + width, max(bottom, y + height)
        return room + _GUTTER, bottom + _GUTTER, corners
