"""The monthly sign-in: the calendar's days and the bar of signed days."""

from builder.catalogue import picture
from parts.icons import icon
from parts.light import glow
from parts.ornament import bar_fill, bar_track, inset
from parts.palette import GOLD
from parts.svg import alpha, at, linear, rect, shadowed

TILE = (70, 46)


def day(width, height, ground, edge):
    """A day of the calendar, dark enough for its number."""
    return inset(width, height, 1.5, ground, 6, edge, 1.6) + rect(4, 4, width - 8, height * 0.35, alpha("#ffffff", 0.08), 4)


def gift(width, height):
    """Today's prize, still to sign for."""
    return at(width / 2, height / 2, glow(width * 0.5, "#ffd770", 0.7) + shadowed(icon("present", width * 0.8)))


CATALOGUE = [
    picture("RES_SIGN_EVERYDAY_SIGN", TILE, day, linear("#2f5a3a", "#1c3a24"), GOLD),
    picture("RES_SIGN_EVERYDAY_ANSIGN", TILE, day, linear("#4a2020", "#2c1010"), "#a85a4a"),
    picture("RES_SIGN_EVERYDAY_CANNOTSIGN", TILE, day, linear("#262a38", "#171a24"), "#5a6078"),
    picture("RES_SIGN_PRIZE_ICON", (32, 32), gift),
    picture("RES_SIGN_PRIZE_LOAD_DOWN", (200, 22), bar_track),
    picture("RES_SIGN_PRIZE_LOAD_UP", (200, 16), bar_fill, "green"),
]
