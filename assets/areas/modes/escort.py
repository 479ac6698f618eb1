"""The treasure escort: the road of cloud across the sky with a gate at each end, the carriers of each quality (the
player's own ones ringed in gold and flying a 我 pennant), the quality seals and the buttons of the board. The
quality cards and the rule of the treasure dialog are the peach garden's."""

from builder.catalogue import backdrop, picture
from parts.lettering import lettered
from parts.light import glow, ground_shadow, ring
from parts.objects import chest, ingot, pennant
from parts.ornament import disc, medallion
from parts.palette import GOLD, GOLD_LEAF, QUALITY
from parts.scenery import cloud, cloud_bank, hall, heaven
from parts.svg import alpha, at, faded, linear, rect, stroke

CARRIER = (132, 100)
SEAL = (96, 96)
# Each quality's name, the colour of its pennant and of its card, as the escort shows them.
QUALITIES = {
    "fu": ("福", "white", QUALITY[1]),
    "lu": ("禄", "green", QUALITY[2]),
    "shou": ("寿", "blue", QUALITY[3]),
    "xi": ("喜", "purple", QUALITY[4]),
    "cai": ("财", "orange", QUALITY[5]),
}
OWN = {"fu": "fuzi", "lu": "luzi", "shou": "shouzi", "xi": "xizi", "cai": "caizi"}


def highway(width, height):
    """A day sky over a broad road of cloud, with the heavenly gate it leaves from and the hall it reaches."""
    drawing = heaven(width, height, "day", 37)
    road = at(0, height * 0.36, faded(cloud_bank(width, height * 0.5, 5, "#ffffff", "#d8e2f4"), 0.95))
    drawing += road
    # The gates stand low at the road's two ends, so that the carriers ride above their roofs.
    drawing += at(width * 0.06, height * 0.68, hall(110, 2, "lacquer"), 1.0)
    drawing += at(width * 0.95, height * 0.68, hall(110, 3, "jade"), 1.0)
    edge = stroke(f"M0 {height * 0.83}Q{width / 2} {height * 0.78} {width} {height * 0.83}", alpha(GOLD, 0.5), 3)
    drawing += edge
    return drawing + rect(0, height * 0.62, width, height * 0.38, linear("#10081000", "#10081060"))


def carrier(width, height, key, own=False):
    """A treasure riding a cloud, under its pennant."""
    if key == "caishen":
        load, word, colour = at(0, -10, ingot("gold"), 1.3), "财", "gold"
    else:
        word, colour, _ = QUALITIES[key]
        load = at(0, -8, chest("lacquer"), 0.85)
    art = at(0, 26, ground_shadow(46, 6, 0.25)) + at(0, 22, cloud(), 0.5)
    if own:
        art = at(0, 0, glow(54, "#ffe08a", 0.55)) + at(0, 6, ring(44, GOLD, 0.12)) + art
    art += at(-30, -20, pennant(colour, word), 0.62) + load
    if key == "caishen":
        art += at(30, -22, pennant("red", "神"), 0.5)
    if own:
        art += at(32, -18, pennant("red", "我"), 0.55)
    return at(width / 2, height / 2 + 4, art)


def seal(width, height, key):
    word, _, colour = QUALITIES[key]
    radius = min(width, height) / 2 - 3
    return at(width / 2, height / 2, disc(radius, colour) + lettered(0, radius * 0.32, word, radius * 1.1, GOLD_LEAF))


def change_button(width, height):
    return medallion(width, height, "cycle", "azure")


CATALOGUE = [
    backdrop("RES_XUNBAO_BACKGROUND", (1136, 640), highway),
    [picture(("RES_SKY_TREASURE_PRE", f"yunbao_{key}"), CARRIER, carrier, key) for key in (*QUALITIES, "caishen")],
    [picture(("RES_SKY_TREASURE_PRE", f"myself_{OWN[key]}"), CARRIER, carrier, key, True) for key in QUALITIES],
    picture(("RES_SKY_TREASURE_PRE", "myself_caishen"), CARRIER, carrier, "caishen", True),
    [picture(f"RES_XUNBAO_{key.upper()}", SEAL, seal, key) for key in QUALITIES],
    picture("RES_XUNBAO_CHANGE_BTN", (80, 80), change_button),
]
