"""The battlefields: each chapter, mode and the prologue fights in a place of its own.

The fighters stand on the lower two thirds, so the ground reaches up to the horizon at about a third from the top.
"""

import random

from builder.catalogue import backdrop
from parts.elements import ELEMENTS, flame_tongue
from parts.light import glow
from parts.scenery import cloud_bank, hall, peaks, pine, tree
from parts.svg import alpha, at, circle, ellipse, faded, linear, mix, path, rect, stroke

SIZE = (1136, 640)
HORIZON = 0.36


class Place:
    def __init__(self, sky, far, ground, near, seed, extras=()):
        self.sky, self.far, self.ground, self.near, self.seed, self.extras = sky, far, ground, near, seed, extras


def ground_band(width, height, place, chance):
    top = height * HORIZON
    drawing = rect(0, top, width, height - top, linear(place.ground, place.near))
    for _ in range(40):
        x, y = chance.uniform(0, width), chance.uniform(top + 20, height)
        size = (y - top) / height * 30
        drawing += ellipse(x, y, size * 2, size * 0.4, alpha("#000000", 0.08))
    return drawing


def banners(width, height, chance, colour="#f2c53a", word="黄"):
    drawing = ""
    for i in range(6):
        x = width * (0.05 + i * 0.18) + chance.uniform(-20, 20)
        base = height * (HORIZON + 0.04)
        drawing += stroke(f"M{x} {base}V{base - 90}", "#4a2a14", 3)
        drawing += path(f"M{x} {base - 90}h34l-6 14l6 14h-34Z", colour, "#6a3a08", 1)
    return drawing


def fires(width, height, chance):
    """Distant blazes along the horizon: small and dim, so that none is taken for a skill's fire on the field."""
    element = ELEMENTS["fire"]
    return faded("".join(at(chance.uniform(0, width), height * chance.uniform(HORIZON, HORIZON + 0.02),
                            flame_tongue(chance.uniform(14, 30), element)) for _ in range(9)), 0.7)


def bones(width, height, chance):
    drawing = ""
    for _ in range(14):
        x, y = chance.uniform(0, width), chance.uniform(height * 0.45, height)
        drawing += at(x, y, path("M-12-2h24v4h-24Z", "#e8e0c8") + circle(-12, -2, 3, "#e8e0c8") + circle(12, 2, 3, "#e8e0c8"),
                      1, chance.uniform(-60, 60))
    return drawing


def waves(width, height, chance):
    drawing = ""
    for row in range(5):
        y = height * (HORIZON + 0.02 + row * 0.03)
        line = "M0 {0}".format(y) + "".join(f"q{30} -8 {60} 0" for _ in range(int(width / 60) + 1))
        drawing += stroke(line, alpha("#e8fbff", 0.5 - row * 0.08), 2)
    return drawing


def temple(width, height, chance):
    return at(width * 0.5, height * (HORIZON + 0.02), hall(340, 2, "amber"), 0.9)


def gate(width, height, chance):
    return at(width * 0.5, height * (HORIZON + 0.03), hall(420, 3, "jade"), 0.95) + faded(
        at(0, height * 0.26, cloud_bank(width, height * 0.16, 3, "#ffffff", "#cfdcf0")), 0.8)


def pagoda(width, height, chance):
    return at(width * 0.5, height * (HORIZON + 0.02), hall(160, 5, "violet"), 1)


def orchard(width, height, chance):
    return "".join(at(chance.uniform(0, width), height * (HORIZON + 0.02), tree("pink", i), chance.uniform(0.8, 1.3))
                   for i in range(6))


def forest(width, height, chance):
    return "".join(at(chance.uniform(0, width), height * (HORIZON + 0.02), pine(), chance.uniform(1, 1.6))
                   for _ in range(8))


def road(width, height, chance):
    return path(f"M{width * 0.45} {height * HORIZON}L{width * 0.55} {height * HORIZON}L{width * 0.9} {height}"
                f"L{width * 0.1} {height}Z", alpha("#c8a070", 0.45))


def battlefield(width, height, place):
    chance = random.Random(place.seed)
    sky = rect(0, 0, width, height, linear(*place.sky))
    sun = at(width * chance.uniform(0.6, 0.85), height * 0.12, glow(height * 0.3, mix(place.sky[-1], "#ffffff", 0.5), 0.6))
    far = peaks(width, height * (HORIZON + 0.02), height * 0.3, place.far, place.sky[-1], place.seed)
    drawing = sky + sun + far + ground_band(width, height, place, chance)
    for extra in place.extras:
        drawing += extra(width, height, chance)
    return drawing


PLACES = {
    44: Place(("#3a6ab8", "#9ac8f0", "#f0f4ff"), "#8a9ac8", "#e8e4f0", "#b8c0d8", 44, (gate,)),
    201: Place(("#7ab8e8", "#d8ecf8"), "#6a8a5a", "#a8b870", "#7a8a48", 201, (road, banners)),
    202: Place(("#6a3a3a", "#e08a4a"), "#5a3a30", "#a08060", "#6a4a34", 202, (temple, fires)),
    203: Place(("#4a4a6a", "#a8a0b8"), "#5a5468", "#8a8478", "#5a544c", 203, (forest, bones)),
    204: Place(("#a03a1a", "#f0a050"), "#8a2a1a", "#c86a3a", "#8a3a1a", 204, (fires,)),
    205: Place(("#2a6ab0", "#8ad0f0"), "#3a7aa0", "#3a90c0", "#1a5a8a", 205, (waves,)),
    206: Place(("#1a1438", "#6a4a9a"), "#3a2a5a", "#8a84b0", "#4a3a6a", 206, (gate, fires)),
    211: Place(("#2a2040", "#7a5aa0"), "#4a3a6a", "#7a6a8a", "#4a3a5a", 211, (pagoda,)),
    212: Place(("#b8a0e0", "#f8e8ff"), "#a890c8", "#e0d8f0", "#b8a8d0", 212, (orchard,)),
    221: Place(("#5ab0e0", "#e0f4ff"), "#4a9a5a", "#8ac860", "#5a9a40", 221, (orchard, forest)),
    231: Place(("#e0a060", "#fff0d0"), "#b08a6a", "#d8c098", "#a88a60", 231, (temple,)),
    232: Place(("#8ac0e8", "#f0f8ff"), "#7a9a6a", "#b8b078", "#8a8a50", 232, (road, forest)),
}

CATALOGUE = [backdrop(("image/stageImage/image_%d.jpg", number), SIZE, battlefield, place)
             for number, place in PLACES.items()]
