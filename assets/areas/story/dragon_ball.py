"""The kettle that stores experience while the player is away."""

import math

from builder.catalogue import frames, picture
from parts.lettering import title
from parts.light import glow
from parts.palette import GILT, INK
from parts.svg import at, circle, ellipse, linear, path, radial, stroke

WATER = (120, 24)


def kettle(width, height, divine):
    """A round-bellied bronze kettle with a window in its belly for the ball, and a spout and a handle."""
    metal = linear("#fff0b0", "#d8a040", "#8a5a1a") if divine else linear("#e8c090", "#b07a3a", "#6a4020")
    cx, belly = width / 2, height * 0.5
    rx, ry = width * 0.4, height * 0.34
    body = ellipse(cx, belly, rx, ry, metal, INK, 2)
    rim = ellipse(cx, height * 0.14, rx * 0.5, height * 0.05, metal, INK, 2)
    neck = path(f"M{cx - rx * 0.45} {height * 0.15}L{cx - rx * 0.6} {belly - ry * 0.7}H{cx + rx * 0.6}L{cx + rx * 0.45} {height * 0.15}Z", metal, INK, 1.5)
    spout = path(f"M{cx + rx * 0.85} {belly}Q{width * 0.98} {belly - ry * 0.4} {width - 4} {belly - ry * 0.9}L{width - 14} {belly - ry * 0.8}Q{cx + rx} {belly - ry * 0.2} {cx + rx * 0.8} {belly - ry * 0.3}Z", metal, INK, 1.5)
    handle = stroke(f"M{cx - rx * 0.9} {belly - ry * 0.5}Q{4} {belly} {cx - rx * 0.9} {belly + ry * 0.5}", INK, 9) + stroke(
        f"M{cx - rx * 0.9} {belly - ry * 0.5}Q{4} {belly} {cx - rx * 0.9} {belly + ry * 0.5}", GILT, 5
    )
    feet = "".join(ellipse(cx + dx * rx * 0.6, belly + ry - 2, rx * 0.18, 8, metal, INK, 1.2) for dx in (-1, 1))
    window = ellipse(cx, belly - ry * 0.05, rx * 0.58, ry * 0.6, "#000000", INK, 3)
    # The ball shows through the window: it is drawn behind, so the window is cut out.
    cut = f'<mask id="w{int(divine)}"><rect width="{width}" height="{height}" fill="#fff"/>{ellipse(cx, belly - ry * 0.05, rx * 0.55, ry * 0.57, "#000")}</mask>'
    solid = f'<g mask="url(#w{int(divine)})">{handle + spout + feet + neck + body + rim}</g>'
    trim = ellipse(cx, belly - ry * 0.05, rx * 0.58, ry * 0.6, None, GILT, 4)
    crown = at(cx, height * 0.08, glow(width * 0.2, "#ffe080", 0.8)) if divine else ""
    return cut + crown + solid + trim


def ball(width, height):
    """A clear pearl, the shape of the water within."""
    r = min(width, height) / 2 - 2
    return circle(width / 2, height / 2, r, radial("#ffffff30", (0.7, "#bfe8ff40"), "#5aa0d0a0", centre=(0.4, 0.35)), "#e8f8ff", 2) + ellipse(
        width * 0.38, height * 0.3, r * 0.35, r * 0.2, "#ffffffa0"
    )


def water(width, height, phase):
    """The water's surface, a wave that runs across as the frames go by, over its body."""
    turn = phase * 2 * math.pi
    crest = "".join(f"L{x} {6 + 3 * math.sin(x / width * 4 * math.pi + turn)}" for x in range(0, width + 1, 6))
    return path(f"M0 {height}{crest}L{width} {height}Z", linear("#8ae0ff", "#2a8ad0", "#1a5aa0"))


CATALOGUE = [
    picture("RES_DRAGON_KETTLE", (184, 200), kettle, False),
    picture("RES_DRAGON_KETTLE2", (300, 280), kettle, True),
    picture("RES_DRAGON_BALL", (130, 130), ball),
    frames("RES_DRAGON_WATER_PRE", WATER, 8, water),
    picture("RES_DRAGON_TITLE_NORMAL", (200, 52), title, "龙珠"),
    picture("RES_DRAGON_TITLE_GOD", (200, 52), title, "神龙珠"),
]
