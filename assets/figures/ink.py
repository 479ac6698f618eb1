"""The brushes of the figures: outlined, cel-shaded shapes."""

import functools
import math

from parts import svg
from parts.svg import mix

GOLD = "#f3c24f"
STEEL = "#d5e2ee"
IRON = "#5d6478"
WOOD = "#8a4a2b"
BONE = "#f3ead3"
JADE = "#43c79a"
RED = "#dc3a2e"
PINK = "#f5a0a0"
WHITE = "#fdfaf2"
BLACK = "#2f2a3c"
INK = "#26121a"

_EVERYWHERE = "M-300-300H300V300H-300Z"


def dark(colour, share=0.3):
    return mix(colour, "#2a0f2e", share)


def light(colour, share=0.3):
    return mix(colour, "#fffdf0", share)


def put(x, y, art, turn=0, sx=1, sy=None):
    """A negative `sx` alone mirrors without turning upside down."""
    return svg.at(x, y, art, (sx, abs(sx) if sy is None else sy), turn)


def fanned(art, count, span):
    """`count` copies of `art` spread evenly over `span` degrees about the upright."""
    return "".join(put(0, 0, art, span * (i / (count - 1) - 0.5)) for i in range(count))


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0Z"


def star(x, y, outer, inner, points=4):
    corners = (svg.polar(inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))
    return svg.polygon((x + dx, y + dy) for dx, dy in corners)


def wash(outline, colour, alpha=None):
    """Plain colour without a contour."""
    return svg.path(outline, colour, fill_opacity=alpha)


@functools.cache
def line(path, colour=INK, width=1, alpha=None):
    return svg.stroke(path, colour, width, stroke_opacity=alpha)


def contour(colour):
    return mix(colour, INK, 0.78)


def cord(path, colour, width=2):
    """A stroke with a contour and a highlight: shafts, rings, ribbons."""
    shine = line(path, light(colour, 0.5), width * 0.3, 0.7)
    return line(path, contour(colour), width + 1.5) + line(path, colour, width) + shine


@functools.cache
def blend(outline, *stops, across=False):
    """Fills with a gradient of (colour, alpha) stops, from the top or from the left."""
    return wash(outline, svg.linear(*(svg.alpha(*stop) for stop in stops), to=(1, 0) if across else (0, 1)))


def glow(x, y, radius, colour, core=None, alpha=1):
    stops = ((core or colour, alpha), (colour, alpha * 0.6), (colour, alpha * 0.18), (colour, 0))
    return svg.circle(x, y, radius, svg.radial(*(svg.alpha(*stop) for stop in stops)))


def clipped(outline, art):
    return svg.clipped(art, svg.path(outline, "#000"))


def _ground(outline, colour):
    return blend(outline, (light(colour, 0.2), 1), (colour, 1), (dark(colour, 0.1), 1))


@functools.cache
def flat(outline, colour, width=0.7):
    """A small outlined shape."""
    return _ground(outline, colour) + line(outline, contour(colour), width)


def _rim(outline, dx, dy, colour, alpha):
    """Covers what the shape uncovers when it is moved by (dx, dy)."""
    return put(dx, dy, svg.path(_EVERYWHERE + outline, colour, fill_rule="evenodd", fill_opacity=alpha))


@functools.cache
def solid(outline, colour, inside="", depth=2.4, shade="#43154a"):
    """A main shape, lit from the upper right; `inside` is painted on it and cut to its edge."""
    lighting = _rim(outline, depth, -depth * 0.7, shade, 0.22) + _rim(outline, -1.2, 1.3, "#fff", 0.28)
    return _ground(outline, colour) + clipped(outline, inside + lighting) + line(outline, contour(colour), 1.1)


def flesh(outline, colour, inside="", depth=2.2):
    return solid(outline, colour, inside, depth, shade=mix(dark(colour, 0.45), "#d0402a", 0.4))


def gem(x, y, radius, colour):
    return flat(oval(x, y, radius), colour, 0.6) + wash(
        oval(x + radius * 0.3, y - radius * 0.35, radius * 0.33), "#fff", 0.9
    )


def blossom(x, y, radius, colour):
    petal = flat(oval(0, -radius * 0.58, radius * 0.42, radius * 0.48), colour, 0.45)
    return put(x, y, svg.around(5, petal, 12) + flat(oval(0, 0, radius * 0.26), GOLD, 0.4))


def curl(x, y, colour, size=1, alpha=0.85):
    """The cloud scroll that is embroidered on cloth and chased on metal."""
    scroll = "M-6 2H2C6 2 6-3 2.6-3C2-6-3-6-3-2.4C-3 0 .6 0 .4-2"
    return put(x, y, line(scroll, colour, 0.8, alpha), sx=size)


def scales(left, top, right, bottom, colour, size=4):
    """Rows of armour scales over a box; meant for the inside of a solid."""
    rows = range(math.ceil((bottom - top) / (size * 0.75)))
    arcs = f"a{size / 2:g} {size * 0.62:g} 0 0 0 {size:g} 0" * math.ceil((right - left) / size + 1)
    path = "".join(f"M{left - row % 2 * size / 2:g} {top + row * size * 0.75:g}{arcs}" for row in rows)
    return put(0, -0.6, line(path, light(colour, 0.6), 0.5, 0.7)) + line(path, dark(colour, 0.55), 0.55, 0.8)


def skull(x, y, size=1):
    shape = flat("M-4 0C-5-6 5-6 4 0L2.4 2V4H-2.4V2Z", BONE, 0.6)
    return put(
        x,
        y,
        shape + wash(oval(-1.7, -0.5, 1.2) + oval(1.7, -0.5, 1.2), INK) + line("M-.8 2.6v1M.8 2.6v1", INK, 0.4),
        sx=size,
    )


def taiji(x, y):
    yin = wash("M0-4.6A4.6 4.6 0 0 1 0 4.6A2.3 2.3 0 0 1 0 0A2.3 2.3 0 0 0 0-4.6Z", BLACK)
    return put(x, y, flat(oval(0, 0, 4.6), WHITE) + yin)


def flame(x, y, size, colour):
    tongue = "M0 5C-7 5-8-2-4-7C-4-4-2-4-2-6C-2-10 1-12 2-15C3-10 8-7 7-1C7 3 4 5 0 5Z"
    core = put(0, 2, wash(tongue, light(colour, 0.75)), sx=0.55)
    return put(x, y, wash(tongue, colour) + line(tongue, dark(colour, 0.3), 0.6) + core, sx=size)
