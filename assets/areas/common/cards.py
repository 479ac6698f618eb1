"""The flip cards that hide jade tablets."""

from builder.catalogue import picture
from parts.icons import icon
from parts.light import glow, rays
from parts.objects import tablet
from parts.ornament import RIM, corners, disc, fret, inset, scrollwork
from parts.palette import GILT, GOLD, finish, tones
from parts.svg import alpha, at, clipped, mirrored, shadowed, stroke

CARD = (112, 160)
TIERS = {
    "GREEN": ("jade", "turtle"),
    "BLUE": ("azure", "tiger-head"),
    "PURPLE": ("violet", "eagle-emblem"),
    "ORANGE": ("amber", "dragon-spiral"),
}


def card(width, height, colour, pattern):
    face = inset(width, height, 3, finish(colour), 9)
    rim = inset(width, height, 3, None, 9, RIM, 5) + inset(width, height, 3, None, 9, GILT, 3)
    return face + clipped(pattern, face) + rim + corners(width, height, at(9, 9, fret(18, GOLD, 1.3)))


def face_down(width, height, colour, beast):
    diagonals = "".join(f"M0 {y}l{width} {width}" for y in range(-width, height, 16))
    lattice = stroke(diagonals, alpha(tones(colour)[0], 0.25))
    curl = mirrored(at(0, -50, scrollwork(), 0.7))
    emblem = curl + at(0, 0, curl, (1, -1)) + disc(38, tones(colour)[2]) + icon(beast, 50)
    return card(width, height, colour, mirrored(lattice, width / 2)) + at(width / 2, height / 2, emblem)


def face_up(width, height):
    return card(width, height, "wood", at(width / 2, height / 2, rays(90, 12, "#e0a040") + glow(40)))


def prize(width, height, colour):
    return at(width / 2, height / 2, shadowed(tablet(colour)), height / 62)


CATALOGUE = [
    picture("RES_JIANBAOGE_PLATEBG", CARD, face_up),
    [picture(f"RES_JIANBAOGE_{tier}PLATE", CARD, face_down, *look) for tier, look in TIERS.items()],
    [picture(f"RES_JIANBAOGE_RES{tier}PLATE", (64, 92), prize, colour) for tier, (colour, _) in TIERS.items()],
]
