"""The gem hunt: a cavern of crystal veins under the night sky, its help button, and the six multiplier tiers as
gem-set medallions that grow richer tier by tier, each with a locked face for the tiers that a VIP level hides."""

from builder.catalogue import backdrop, picture
from parts.icons import silhouette
from parts.lettering import lettered
from parts.light import glow, sparkles
from parts.objects import crystal, gem, padlock
from parts.ornament import disc, medallion
from parts.palette import GOLD, GOLD_LEAF, INK
from parts.scenery import heaven, peaks
from parts.svg import at, greyed, linear, path, radial, rect, shadowed

BACKGROUND = (840, 470)
TIER = (96, 96)
# The field and the stone of each tier, from the plainest to the richest.
TIERS = {1: ("night", "white"), 2: ("jade", "green"), 3: ("azure", "blue"), 4: ("violet", "purple"),
         5: ("amber", "orange"), 6: ("lacquer", "red")}


def cavern(width, height):
    """A night sky seen through the mouth of a cave whose walls glitter with veins of crystal."""
    drawing = heaven(width, height, "night", 29)
    drawing += peaks(width, height * 0.62, height * 0.3, "#24304a", "#3a4a6a", 9)
    mouth = (f"M0 0H{width}V{height}H0Z M{width * 0.16} {height}Q{width * 0.12} {height * 0.3} {width * 0.5} "
             f"{height * 0.16}Q{width * 0.88} {height * 0.3} {width * 0.84} {height}Z")
    drawing += path(mouth, linear("#1a1224", "#2a1c30", "#120c18"), INK, 2, **{"fill-rule": "evenodd"})
    floor = rect(0, height * 0.78, width, height * 0.22, linear("#2a1c30", "#100a14"))
    drawing += floor
    for x, y, colour, scale, turn in ((0.06, 0.42, "cyan", 1.3, 12), (0.12, 0.78, "purple", 1.6, -8),
                                      (0.2, 0.2, "blue", 0.9, 150), (0.9, 0.5, "cyan", 1.4, -14),
                                      (0.84, 0.82, "green", 1.5, 6), (0.78, 0.16, "purple", 0.9, -160),
                                      (0.5, 0.9, "gold", 1.0, 0), (0.32, 0.88, "red", 0.8, -10)):
        drawing += at(width * x, height * y, glow(40 * scale, "#9fe8ff", 0.35) + crystal(colour), scale, turn)
    drawing += sparkles(width, height * 0.7, 26, "#cfeaff", 5, 31)
    return drawing + rect(0, 0, width, height, radial("#00000000", (0.7, "#00000030"), "#000000a0"))


def help_button(width, height):
    return medallion(width, height, "scroll-unfurled", "amber")


def tier(width, height, number, locked=False):
    """A gold disc about a field of the tier's colour, set with as many small stones as the tier's number."""
    field, stone = TIERS[number]
    radius = min(width, height) / 2 - 3
    face = disc(radius, field)
    for place in range(number):
        turn = -90 + 360 * place / number
        face += at(0, 0, at(0, -radius * 0.86, gem(stone), 0.16), turn=turn)
    face += at(0, 0, glow(radius * 0.6, "#ffffff", 0.18))
    if locked:
        face = greyed(face) + at(0, radius * 0.05, padlock("gold"), radius / 40)
    return at(width / 2, height / 2, face)


def double_button(width, height):
    """Doubling the find: a gem-red medallion with a rising pair of arrows."""
    drawing = medallion(width, height, "upgrade", "lacquer", "翻倍")
    return drawing


def claim_button(width, height):
    """Taking the gems home: a jade medallion with a purse of stones."""
    return medallion(width, height, "shiny-purse", "jade", "领取")


def multiple_frame(width, height):
    """The plate on which the current multiple is written: dark, in a gold ring, with a gem at either end."""
    plate = rect(4, 4, width - 8, height - 8, linear("#2a1838", "#120a1c"), height / 2 - 4, GOLD, 2.2)
    plate += rect(9, 9, width - 18, height - 18, "none", height / 2 - 9, "#fff3d8", 0.8, opacity=0.45)
    ends = "".join(at(x, height / 2, gem("purple"), 0.2) for x in (height / 2, width - height / 2))
    return shadowed(plate) + ends


def times(width, height):
    return lettered(width / 2, height / 2 + height * 0.3, "×", height * 0.9, GOLD_LEAF)


CATALOGUE = [
    backdrop("RES_GEM_SEEK_BG", BACKGROUND, cavern),
    picture("RES_SEEK_SHUOMING", (72, 72), help_button),
    [picture(("RES_GEM_SEEK_MUL", n), TIER, tier, n) for n in TIERS],
    [picture(("RES_SEEK_MUL_BL", n), TIER, tier, n, True) for n in TIERS],
    picture("RES_SEEK_FONT", (30, 30), times),
    picture("RES_SEEK_ADD_MUL", (84, 84), double_button),
    picture("RES_SEEK_GAIN", (84, 84), claim_button),
    picture("RES_SEEK_MUL", (150, 44), multiple_frame),
]
