"""The treasure pavilion: its hall of shelves and lanterns, and the piles of plates of its four tiers."""

from areas.common.cards import CARD, TIERS, face_down
from builder.catalogue import backdrop, picture
from parts.icons import icon
from parts.light import glow, rays, sparkles
from parts.lettering import lettered
from parts.ornament import band, inset, plaque, sunken
from parts.palette import GILT, OLD_GOLD
from parts.scenery import lantern
from parts.svg import alpha, at, faded, linear, radial, rect, stroke

PILE = (150, 120)
# The light of each tier's pile.
LIGHTS = {"GREEN": "#7ee08a", "BLUE": "#6ab4ff", "PURPLE": "#c88aff", "ORANGE": "#ffb44a"}
TREASURES = ("jewel-crown", "gem-pendant", "dragon-orb", "emerald-necklace", "crystal-wand", "cauldron")


def shelf(width, height, seed):
    """A lacquer cabinet of treasures against the wall."""
    case = sunken(width, height, 0, 4, linear("#4a1c16", "#2a0e0c"))
    rows = "".join(rect(6, y, width - 12, 4, "#6a3020") for y in (height * 0.36, height * 0.7))
    goods = ""
    for row, y in enumerate((height * 0.3, height * 0.64)):
        for column in range(3):
            name = TREASURES[(seed + row * 3 + column) % len(TREASURES)]
            goods += at(width * (0.2 + column * 0.3), y - 18, icon(name, 34))
    return case + rows + goods + inset(width, height, 1, None, 4, OLD_GOLD, 2)


def pavilion_hall(width, height):
    """A warm hall of red lacquer and shelves of treasures; the screen lays its own table where the plates are dealt."""
    wall = rect(0, 0, width, height, linear("#5a1e18", (0.5, "#3a1210"), "#1c0808"))
    beams = "".join(rect(x, 0, 26, height * 0.72, linear("#8a2a20", "#4a1410")) for x in (40, width - 66))
    shelves = at(70, 150, shelf(150, 250, 0)) + at(width - 220, 150, shelf(150, 250, 3))
    lanterns = "".join(at(x, 70, lantern("red"), 1.3) for x in (width / 2 - 190, width / 2 + 190))
    light = at(width / 2, height * 0.55, glow(360, "#ffd890", 0.35))
    floor = rect(0, height * 0.86, width, height * 0.14, linear("#1a0a08", "#0a0404"))
    name = at(width / 2 - 130, 22, plaque(260, 60, "lacquer", "鉴宝阁"))
    return wall + beams + shelves + light + lanterns + floor + name


def pile(width, height, tier):
    """Three face-down plates of a tier, fanned on a dark stand."""
    colour, beast = TIERS[tier]
    plate = face_down(*CARD, colour, beast)
    drawing = at(width / 2, height - 14, faded(glow(width * 0.42, "#000000", 0.6), 0.6))
    for turn, shift in ((-14, -22), (0, 0), (14, 22)):
        drawing += at(width / 2 + shift - CARD[0] * 0.28, height * 0.1 + abs(shift) * 0.3, plate, 0.56, turn)
    return drawing


def pile_glow(width, height, tier):
    light = LIGHTS[tier]
    return at(width / 2, height / 2, glow(width * 0.5, light, 0.8)) + sparkles(width, height, 6, light, 5, seed=len(tier))


CATALOGUE = [
    backdrop("RES_JIANBAOGE_BG", (1136, 640), pavilion_hall),
    [picture(f"RES_JIANBAOGE_BTN{tier}PLATE", PILE, pile, tier) for tier in TIERS],
    [picture(f"RES_JIANBAOGE_BTN{tier}PLATE1", PILE, pile_glow, tier) for tier in TIERS],
]
