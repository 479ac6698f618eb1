"""The formation board: its diagram in four mirrored quarters, the slots, the attack-order badge and the highlight."""

import math

from builder.catalogue import picture
from parts.icons import silhouette
from parts.light import glow, ring, sparkle
from parts.ornament import RIM, disc
from parts.palette import GOLD
from parts.svg import alpha, around, at, circle, faded, greyed, path, radial, rect, stroke

QUARTER = (270, 215)
SLOT = (100, 100)
TRIGRAMS = ("111", "110", "101", "100", "011", "010", "001", "000")


def diagram_quarter(width, height):
    """A quarter of a bagua of gold on night blue, whose centre is the bottom left corner."""
    ground = rect(0, 0, width, height, radial("#233a66", (0.6, "#14213f"), "#0b1226", centre=(0, 1), radius=1.2))
    drawing = ground
    for radius, line, opacity in ((70, 2, 0.8), (150, 1.5, 0.6), (210, 3, 0.7), (250, 1, 0.4)):
        drawing += circle(0, height, radius, None, GOLD, line, opacity=opacity)
    for degrees in range(0, 91, 15):
        x, y = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        drawing += stroke(f"M{70 * x} {height - 70 * y}L{250 * x} {height - 250 * y}", alpha(GOLD, 0.35), 1)
    # Two trigrams of the eight lie in each quarter, between the middle rings.
    for n, degrees in enumerate((22.5, 67.5)):
        bars = ""
        for k, bit in enumerate(TRIGRAMS[n]):
            y = k * 9 - 9
            bars += rect(-14, y - 2.5, 28, 5, GOLD, 1) if bit == "1" else rect(-14, y - 2.5, 11, 5, GOLD, 1)
            bars += "" if bit == "1" else rect(3, y - 2.5, 11, 5, GOLD, 1)
        x, y = 180 * math.cos(math.radians(degrees)), height - 180 * math.sin(math.radians(degrees))
        drawing += at(x, y, faded(bars, 0.75), 1, 90 - degrees)
    drawing += at(0, height, glow(60, "#7ab0ff", 0.35))
    return drawing


def dais(width, height, locked=False):
    """A round stone dais with a gold rim, on which a member stands; a locked one is grey and padlocked."""
    radius = min(width, height) / 2 - 4
    stone = circle(0, 0, radius, radial("#3b4c72", (0.7, "#1d2744"), "#0c1228", centre=(0.5, 0.35)), RIM, 1.5)
    rim = circle(0, 0, radius - 3, None, GOLD, 2.5) + circle(0, 0, radius * 0.62, None, alpha(GOLD, 0.5), 1)
    petals = around(8, path("M0-12Q7-22 0-34Q-7-22 0-12Z", None, alpha(GOLD, 0.45), 1))
    drawing = stone + rim + faded(petals, 0.8)
    if locked:
        drawing = greyed(drawing) + silhouette("padlock", radius * 0.8, "#c8c0b0")
    return at(width / 2, height / 2, drawing)


def badge(width, height):
    return at(width / 2, height / 2, disc(min(width, height) / 2 - 1, "lacquer"))


def highlight(width, height):
    """A ring of gold light with glints on its rim; it turns under the slot that a dragged member is over."""
    radius = min(width, height) / 2
    glints = around(6, at(0, -radius * 0.8, sparkle(9)))
    return at(width / 2, height / 2, ring(radius, "#ffd86a", 0.25) + glints)


CATALOGUE = [
    picture("RES_BUZHEN_BEIJING", QUARTER, diagram_quarter, density=1),
    picture("RES_BUZHEN_HEAD_BEIJING", SLOT, dais),
    picture("RES_BUZHEN_HEAD_BEIJING_LOCK", SLOT, dais, True),
    picture("RES_BUZHEN_ATTACKORDER_BG", (32, 32), badge),
    picture("RES_BUZHEN_PEN_EFFECT", (116, 116), highlight),
]
