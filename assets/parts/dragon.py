"""A dragon of heaven, laid along any path."""

import math

from .brush import ribbon, stations, swash
from .palette import CREAM
from .svg import at, circle, clipped, ellipse, linear, path, stroke

LINE = "#6a2a14"
HIDE = linear("#ffe98c", "#f3b53c", "#d9801e")
MANE = linear("#ff8a4a", "#d8322a")


def _head():
    """Faces left, with the nape at the origin; about 95 long."""
    locks = ("M-14-14C8-30 22-14 48-30", "M-10-8C14-16 26 0 54-10", "M-10 2C12 2 24 16 50 10", "M-16 10C2 20 14 32 38 30")
    mane = "".join(path(swash(lock, 15), MANE, LINE, 1) for lock in (*locks, "M-30 16C-22 30-12 40 8 44"))
    antler = "M-26-17C-16-36 0-46 24-54C8-44 2-41-2-37C6-38 12-37 18-34C6-34-2-32-8-28C-12-24-15-19-17-14Z"
    horns = at(-9, -1, path(antler, "#e8cf9a", LINE, 1), turn=-12) + path(antler, CREAM, LINE, 1)
    beard = "".join(path(swash(f"M{x} 20C{x - 4} 32 {x + 4} 36 {x + 10} 44", 7), MANE, LINE, 0.8) for x in (-66, -58, -50))
    mouth = path("M-78 0L-32 0L-30 12L-70 20Z", "#7a1418") + path(swash("M-38 8C-56 16-66 4-84 14", 5), "#f0504a")
    jaw = path("M-28 4C-42 14-58 18-73 15C-77 18-74 25-66 25C-48 27-28 24-12 16L-10 2Z", HIDE, LINE, 1.2)
    fangs = "".join(path(f"M{x} 0l3 {size}l3.5-{size}Z", "#fff", LINE, 0.6) for x, size in ((-76, 10), (-64, 5), (-55, 5)))
    fangs += path("M-70 17l2-8l4 8ZM-58 16l2-5l3 4Z", "#fff", LINE, 0.6)
    skull = (
        "M2-10C-6-22-24-25-36-21C-44-20-46-12-56-11C-62-10-66-12-69-17C-76-23-87-17-85-8C-86-2-80 3-73 1"
        "C-60 4-48-1-38 4C-32 8-30 14-18 16C-4 16 6 6 2-10Z"
    )
    face = path(skull, HIDE, LINE, 1.2) + stroke("M-80-11c1-4 7-4 6 1M-64-8l2 4M-58-7l2 4M-26 8C-16 10-10 2-14-4", LINE, 1)
    eye = path("M-47-10Q-40-19-29-15Q-34-5-47-10Z", "#fffef0", LINE, 1) + circle(-38, -12, 3, "#c01818")
    eye += ellipse(-38, -12, 0.9, 2.4, "#200") + path(swash("M-51-11C-42-22-30-18-14-29", 6), MANE, LINE, 0.8)
    whiskers = "".join(
        path(swash(d, 2.6), CREAM, LINE, 0.4)
        for d in ("M-76-8C-100-6-104-30-92-38C-84-44-92-56-104-52", "M-68-3C-60 14-92 24-92 40C-92 52-78 52-76 62")
    )
    return mane + horns + beard + mouth + jaw + fangs + face + eye + whiskers


def _leg():
    """Hangs from the origin and grasps to the left."""
    talon = path("M0-3C-8-7-14-6-17-3C-21-3-24 1-24 6C-21 2-18 2-15 2C-10 0-5 2 0 4Z", HIDE, LINE, 1)
    claws = "".join(at(-16, 32, talon, 0.85, turn) for turn in (28, -14, -56, -125))
    tuft = path(swash("M4 20C14 26 22 20 32 28", 9), MANE, LINE, 0.8)
    return tuft + claws + path("M-9-4C-8 6-4 12-3 17L-19 28L-14 36L10 25C14 16 12 4 9-6Z", HIDE, LINE, 1.1)


def dragon(spine, girth=34, legs=(0.16, 0.55)):
    """`spine` runs from the nape to the tip of the tail, and sets out to the right."""

    def width(t):
        return girth * (0.72 + 0.28 * math.sin(min(t / 0.25, 1) * math.pi / 2)) * min(1, (1.06 - t) / 0.5)

    def along(gap, draw):
        return "".join(at(x, y, draw(t), width(t) / 34, turn) for x, y, turn, t in reversed(stations(spine, gap)))

    fin = path("M-8-14C-6-24 2-29 12-31C8-25 8-20 10-14Z", MANE, LINE, 1)
    scale = path("M-4-4.6C5-5.6 8 0 8 0C8 0 5 5.6-4 4.6Z", linear("#d9801e", "#ffe58a", to=(1, 0)), "#a85a18", 0.7)
    rows = ["".join(at(shift, y + shift, scale) for y in (-17, -8.5, 0, 8.5)) for shift in (0, 4.2)]
    body, marks = ribbon(spine, width), stations(spine, 2)
    skin = along(girth / 4.2, lambda t: rows[1] + rows[0])
    skin += path(ribbon(spine, width, 0.2), "#fff0c0", LINE, 0.9) + along(6, lambda t: stroke("M0 7q2 5 0 10", "#c98a3c"))
    skin += path(ribbon(spine, width, 0.38), "#a0401030") + path(ribbon(spine, width, -0.36, -0.2), "#ffffff48")
    x, y, turn, _ = marks[-1]
    tail = "".join(at(x, y, path(swash("M-8 0C10-10 24 10 46 0", 13), MANE, LINE, 1), 1, turn + fan) for fan in (-30, 30, 0))
    limbs = "".join(
        at(x, y, at(0, 10, _leg()), girth / 34, turn) for x, y, turn, _ in (marks[int(t * len(marks))] for t in legs)
    )
    trunk = path(body, "#f3b53c") + clipped(skin, path(body, "#fff")) + path(body, None, LINE, 1.3)
    return tail + along(13, lambda t: fin) + limbs + trunk + at(marks[0][0] + 4, marks[0][1], _head(), girth / 32, -8)
