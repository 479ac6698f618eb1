"""Item cells, and the pictures that present a new item."""

from builder.catalogue import picture
from parts.lettering import lettered
from parts.light import glow, rays, sparkles, spot
from parts.objects import padlock
from parts.ornament import band, cell, gilded
from parts.palette import finish
from parts.scenery import cloud
from parts.svg import at, mirrored, shadowed

CELL = (72, 72)


def lock(width, height):
    return at(width / 2, height / 2, shadowed(padlock("#c9a25a")), 0.68)


def award_stand(width, height):
    """The item appears 30 above the middle, and its name 65 below."""
    middle = width / 2 - 5.5
    clouds = mirrored(at(middle - 82, 104, cloud(), (-0.8, 0.8)), middle) + at(middle, 116, cloud(), 0.9)
    light = at(middle, 70, glow(70, "#ffc860", 0.8)) + at(40, 12, sparkles(width - 80, 80, 12, size=9))
    return light + clouds + at(0, height / 2 + 42, band(width - 11, 46, "#1a0c10", 0.9))


def award_ribbon(width, height):
    middle = width / 2
    tail = gilded("M62 26Q30 24 5 36L22 48L10 68Q40 56 70 60Z", finish("#8c1f19"), 2)
    cloth = gilded(f"M44 16Q{middle} -6 {width - 44} 16L{width - 50} 62Q{middle} 46 50 62Z", finish("lacquer"))
    return shadowed(mirrored(tail, middle) + cloth) + lettered(middle, 30, "恭喜获得", 37, letter_spacing=5)


CATALOGUE = [
    picture("RES_BEAUTY_GREY", CELL, cell, 1),
    picture("RES_BEAUTY_GREEEN", CELL, cell, 2),
    picture("RES_BAG_UNLOCK", CELL, cell, 3),
    picture("RES_BEAUTY_PURPLE", CELL, cell, 4),
    picture("RES_BEAUTY_ORANGE", CELL, cell, 5),
    picture("RES_BAG_LOCK", CELL, lock),
    picture("RES_ACTIVE_AWARDDC", (400, 190), award_stand),
    picture("RES_ACTIVE_AWARDBG", (330, 74), award_ribbon),
    picture("RES_ACTIVE_ROTATE", (280, 280), spot, rays(140, 14, "#ffd060")),
]
