"""The five elements that skills are made of, each drawn around the origin: fire, ice, lightning, blades and healing.

Each element has a motif (a flame, a crystal, a bolt, a slash, a cross), a glow colour and a spark colour.
"""

import random
from typing import NamedTuple

from .light import glow, sparkle
from .svg import alpha, at, haloed, lighter, linear, path, polar, polygon, radial, stroke


class Element(NamedTuple):
    name: str
    colour: str  # the glow
    core: str  # the hot middle
    spark: str


ELEMENTS = {
    "fire": Element("fire", "#ff6a1a", "#ffe07a", "#ffb040"),
    "ice": Element("ice", "#5cc8ff", "#f2fdff", "#b8ecff"),
    "lightning": Element("lightning", "#9a7aff", "#fffbd0", "#e6dcff"),
    "blade": Element("blade", "#6ab8ff", "#ffffff", "#d8eeff"),
    "red_blade": Element("blade", "#ff4a3a", "#fff4e8", "#ffc0a8"),
    "gold_blade": Element("blade", "#ffb72e", "#fffbe8", "#ffe7a0"),
    "heal": Element("heal", "#52e07a", "#f2fff0", "#c8ffc8"),
    "gold": Element("lightning", "#ffc83a", "#fffbe6", "#fff0b0"),
}


def flame_tongue(size, element):
    """A tongue of fire, pointing up, `size` tall."""
    s = size / 56
    tongue = "M2-28C5-17 13-15 13-6Q17-9 17-15C30 4 20 27 0 27S-28 7-16-10Q-15-4-11-2C-14-15-1-17 2-28Z"
    body = path(tongue, linear(element.core, element.spark, element.colour, alpha(element.colour, 0.7)))
    core = at(0, 9, path(tongue, linear("#ffffff", element.core)), 0.55)
    return at(0, 0, body + core, s)


def crystal(size, element, seed=1):
    """A cluster of ice spikes growing up from the origin."""
    chance, drawing = random.Random(seed), ""
    for lean in (-28, -12, 0, 14, 30):
        height = size * chance.uniform(0.55, 1) * (1.0 if lean == 0 else 0.75)
        width = size * 0.13
        spike = polygon([(-width, 0), (0, -height), (width, 0), (0, height * 0.08)])
        facet = polygon([(0, 0), (0, -height), (width, 0)])
        drawing += at(lean * size / 120, 0, path(spike, linear(element.core, element.colour)) + path(facet, "#ffffff55"),
                      1, lean)
    return haloed(drawing, element.colour, 3, 0.8)


def bolt(length, element, seed=1):
    """A jagged bolt from the origin straight down `length`."""
    chance, points, y = random.Random(seed), [(0, 0)], 0
    while y < length:
        y = min(length, y + chance.uniform(length / 9, length / 5))
        points.append((chance.uniform(-length / 10, length / 10), y))
    line = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return haloed(stroke(line, element.colour, length / 22) + stroke(line, element.core, length / 60), element.colour, 4)


def slash(length, element, bend=0.28):
    """A crescent cut, from lower left to upper right, centred on the origin."""
    half, depth = length / 2, length * bend
    arc = f"M{-half} {half * 0.35}Q0 {-depth} {half} {-half * 0.35}Q0 {-depth * 0.55} {-half} {half * 0.35}Z"
    edge = f"M{-half} {half * 0.35}Q0 {-depth} {half} {-half * 0.35}"
    return haloed(path(arc, linear(alpha(element.colour, 0.2), element.core, element.colour, to=(1, 0))) +
                  stroke(edge, "#ffffff", length / 60), element.colour, 4)


def crescent(length, element):
    """A moon-shaped wave, its back to the left, flying to the right."""
    half = length / 2
    moon = f"M{-half * 0.3} {-half}Q{half} 0 {-half * 0.3} {half}Q{half * 0.35} 0 {-half * 0.3} {-half}Z"
    return haloed(path(moon, radial(element.core, (0.6, element.spark), element.colour)), element.colour, 5)


def cross(size, element):
    """The sign of healing."""
    arm = size * 0.18
    shape = (f"M{-arm} {-size / 2}H{arm}V{-arm}H{size / 2}V{arm}H{arm}V{size / 2}H{-arm}V{arm}H{-size / 2}V{-arm}"
             f"H{-arm}Z")
    return haloed(path(shape, linear(element.core, element.colour)), element.colour, 3)


def bell(size, element):
    """A great bronze bell, rimmed with light."""
    s = size / 100
    body = "M-30-40Q-30-50 0-50Q30-50 30-40L36 30Q50 36 50 44H-50Q-50 36-36 30Z"
    bands = stroke("M-33-10H33M-35 14H35", "#7a4a10", 3) + path("M-8-62H8V-50H-8Z", "#9a6a20")
    studs = "".join(at(x, y, glow(4, "#fff0a0")) for x in (-18, 0, 18) for y in (-28, 2))
    drawing = path(body, linear("#ffe08a", "#c88a2a", "#7a4a10"), "#4a2a08", 2) + bands + studs
    return haloed(at(0, 0, drawing, s), element.colour, 6)


def motif(element, size, seed=1):
    """The element's own sprite, about `size` across."""
    if element.name == "fire":
        return flame_tongue(size, element)
    if element.name == "ice":
        return crystal(size, element, seed)
    if element.name == "lightning":
        return at(0, -size / 2, bolt(size, element, seed))
    if element.name == "heal":
        return cross(size * 0.6, element)
    return slash(size, element)


def missile(element, length):
    """A projectile with its head at the right and its trail behind."""
    trail = path(polygon([(-length / 2, 0), (length * 0.2, -length * 0.12), (length * 0.3, 0),
                          (length * 0.2, length * 0.12)]), linear(alpha(element.colour, 0), element.colour, to=(1, 0)))
    if element.name == "fire":
        head = glow(length * 0.2, element.colour) + at(length * 0.25, 0, glow(length * 0.14, element.core))
    elif element.name == "ice":
        head = at(length * 0.25, 0, path(polygon([(-length * 0.12, -length * 0.09), (length * 0.2, 0),
                                                   (-length * 0.12, length * 0.09)]), linear("#ffffff", element.colour)))
    elif element.name == "lightning":
        head = at(length * 0.25, 0, glow(length * 0.16, element.colour) + sparkle(length * 0.12, element.core))
    else:
        head = at(length * 0.2, 0, crescent(length * 0.35, element))
    return haloed(trail, element.colour, 3) + head


def sparks(count, radius, element, seed=1):
    """Points on a circle for sparks to fly to: a list of (x, y)."""
    chance = random.Random(seed)
    return [polar(radius * chance.uniform(0.5, 1), (i + chance.random()) * 360 / count) for i in range(count)]


def halo(radius, element):
    return glow(radius, element.colour) + glow(radius * 0.45, lighter(element.core, 0.5))
