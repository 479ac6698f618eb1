"""Trails, spell light and dust, in the colour of a figure's aura. Keys count from the frame that times the effect."""

from typing import NamedTuple

from parts.svg import around

from .ink import GOLD, STEEL, WHITE, WOOD, blend, cord, flat, glow, light, line, oval, put, star, wash


class Sprite(NamedTuple):
    draw: object
    box: tuple
    keys: tuple
    z: int = 1
    flatten: float = 1  # below 1 lays it on the ground


def _arc(colour):
    sweep = "M-22-33C16-44 48-10 30 30C32-4 10-28-22-33Z"
    wake = blend("M-22-33C16-44 48-10 30 30C18 4 8-16-22-33Z", (colour, 0), (colour, 0.45), (colour, 0.6))
    return wake + blend(sweep, (colour, 0.2), (colour, 1), (WHITE, 1)) + line("M6-32C30-22 40 4 30 30", WHITE, 1.2)


def _streak(colour):
    cone = blend("M-44-11L40 0L-44 11Z", (colour, 0), (colour, 0.7), (colour, 1), across=True)
    core = blend("M-34-3L40 0L-34 3ZM-30-16L14-9L-30-13ZM-30 16L14 9L-30 13Z", (WHITE, 0), (WHITE, 1), across=True)
    return cone + core + line("M14-13Q26 0 14 13", light(colour, 0.6), 1.4)


def _claw_marks(colour):
    mark = "M-14-22Q10-8 10 22Q3-4-14-22Z"
    return "".join(put(x, y, line(mark, colour, 2.6, 0.8) + wash(mark, WHITE)) for x, y in ((-9, 5), (0, 0), (9, -5)))


def _spark(colour):
    return glow(0, 0, 27, colour, WHITE) + wash(star(0, 0, 27, 5, 8), colour, 0.8) + wash(star(0, 0, 22, 3.6), WHITE)


def _arrow(colour):
    wake = blend("M-38-4L20 0L-38 4Z", (colour, 0), (colour, 0.9), across=True)
    return (
        wake + cord("M-18 0H20", WOOD, 1.2) + flat("M18-3L28 0L18 3Z", STEEL) + flat("M-21-4L-12 0L-21 4L-18 0Z", GOLD)
    )


def _bolt(colour):
    tail = blend("M-36 0Q-6-13 6-8V8Q-6 13-36 0Z", (colour, 0), (colour, 0.9), across=True)
    return tail + glow(4, 0, 18, colour, WHITE) + wash(oval(4, 0, 5.4) + star(4, 0, 13, 2), WHITE)


def _seal(colour):
    pale = light(colour, 0.6)
    trigram = line("M-5-29H5M-5-32H-1M1-32H5M-5-35H5", pale, 1.4)
    rings = oval(0, 0, 40) + oval(0, 0, 25)
    figure = line(rings, colour, 4, 0.6) + line(rings + star(0, 0, 25, 19, 8), pale, 1.2)
    return glow(0, 0, 43, colour, alpha=0.8) + figure + around(8, trigram)


def _motes(colour):
    places = ((-26, 14, 5), (-17, -16, 3.4), (-28, -6, 2.6), (24, 20, 3.6), (28, -4, 5), (16, -22, 3), (2, 26, 2.6))
    return "".join(glow(x, y, size * 1.4, colour) + wash(star(x, y, size, size / 4), WHITE) for x, y, size in places)


def _dust(colour):
    return "".join(
        wash(oval(x, y, r), "#efe3cc", 0.8) for x, y, r in ((-26, 0, 6), (-18, -3, 8), (19, -2, 7), (27, 1, 5))
    )


def _flash(start, peak, end, lead=0.5, linger=2):
    """Keys that bring a sprite in just before its frame and fade it afterwards."""
    return (-lead, {**start, "alpha": 0}), (0, {**peak, "alpha": 1, "ease": "out"}), (linger, {**end, "alpha": 0})


def _spark_at(x, y, size):
    keys = _flash({"x": x, "y": y, "scale": size / 3}, {"scale": size}, {"scale": size * 1.5, "turn": 40}, 0.2, 2.4)
    return Sprite(_spark, (-28, -28, 28, 28), keys)


def _flying(draw, box, y):
    return Sprite(draw, box, _flash({"x": 36, "y": y}, {"x": 72}, {"x": 150}, 0.4, 1.8))


_ARC_KEYS = _flash({"x": 0, "y": 62, "turn": -75, "scale": 1.6}, {"x": 44, "turn": 4, "scale": 2}, {"turn": 26}, 0.6)
_ARC = Sprite(_arc, (-24, -40, 42, 32), _ARC_KEYS, z=-1)
_STREAK = Sprite(
    _streak, (-45, -18, 42, 18), _flash({"x": 40, "y": 42}, {"x": 92, "scale": 1.3}, {"x": 112, "sy": 0.5})
)
_RAKE = Sprite(_claw_marks, (-26, -30, 22, 30), _flash({"x": 80, "y": 70}, {"x": 92, "y": 52, "scale": 1.5}, {"y": 44}))
_SEAL_KEYS = (0, {"alpha": 0, "scale": 0.4}), (2, {"alpha": 1, "scale": 1.4, "turn": 50}), (7, {"turn": 170})
_AURA_KEYS = (
    (1, {"alpha": 0, "y": 50, "ease": "out"}),
    (5, {"alpha": 1, "y": 80, "scale": 4}),
    (8, {"alpha": 0, "y": 60}),
)
_MOTE_KEYS = (
    (1, {"alpha": 0, "y": 24, "scale": 1.9}),
    (3, {"alpha": 1, "y": 52}),
    (7, {"alpha": 0, "y": 112, "scale": 1.5}),
)

EFFECTS = {
    "arc": (_ARC,),
    "streak": (_STREAK,),
    "crash": (_ARC, _spark_at(92, 14, 1.2)),
    "rake": (_RAKE,),
    "arrow": (_flying(_arrow, (-39, -6, 30, 6), 52),),
    "bolt": (_flying(_bolt, (-37, -19, 23, 19), 56),),
    "burst": (_spark_at(78, 54, 1.7),),
    "seal": (Sprite(_seal, (-44, -44, 44, 44), (*_SEAL_KEYS, (10, {"alpha": 0, "scale": 1.8, "turn": 240})), -1, 0.3),),
    "aura": (Sprite(lambda colour: glow(0, 0, 22, colour, WHITE), (-23, -23, 23, 23), _AURA_KEYS, -1),),
    "motes": (Sprite(_motes, (-35, -28, 36, 31), _MOTE_KEYS),),
    "dust": (Sprite(_dust, (-33, -12, 33, 8), _flash({"y": 4}, {"scale": 1.5}, {"y": 12, "scale": 2.2}, 0.2, 3)),),
}
