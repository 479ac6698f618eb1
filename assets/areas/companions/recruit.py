"""The recruitment hall: its hall of jade roofs, the companions' cards and their lights, the job badges, and the
reveal of a companion who joins."""

from builder.catalogue import backdrop, picture
from parts.icons import icon
from parts.light import glow, rays, sparkle, sparkles
from parts.lettering import lettered
from parts.ornament import RIM, corners, disc, fret, inset, medallion, plaque, sunken
from parts.palette import GILT, GOLD, OLD_GOLD, QUALITY
from parts.scenery import cloud, hall, heaven, lantern, mist
from parts.objects import tablet
from parts.svg import alpha, at, faded, linear, radial, rect, shadowed, stroke

CARD = (112, 150)
# The reveal's backdrop glows in the colour of the companion's quality, 0 to 5.
REVEAL_LIGHTS = ("#d8dde6", "#ffffff", "#7ee08a", "#6ab4ff", "#c88aff", "#ffb44a")
JOBS = (("RES_WUSHENX", "battle-axe", "lacquer"), ("RES_DOUHUANGX", "crossed-swords", "azure"),
        ("RES_TIANSHIX", "crystal-wand", "violet"))


def hall_court(width, height):
    """Dawn over the hall of jade roofs, a stone court for the figure, and a dark floor where the cards lie."""
    sky = heaven(width, height, "dawn", 4)
    halls = at(width * 0.3, height * 0.52, faded(hall(230, 3, "jade"), 0.95))
    halls += at(60, height * 0.5, faded(hall(110, 2, "jade"), 0.7)) + at(width - 70, height * 0.48, hall(120, 2))
    lanterns = "".join(at(x, 120, lantern("red"), 1.1) for x in (90, 250, 470, 650, 880))
    court = rect(0, height * 0.52, width, height * 0.48, linear("#5a3a32c8", "#2a1614f0"))
    dais = at(width * 0.3, height * 0.66, glow(170, "#ffe9b0", 0.45))
    floor = rect(0, height * 0.72, width, height * 0.28, linear("#1e0f0ee8", "#0e0708"))
    return sky + halls + lanterns + court + dais + at(width * 0.3, height * 0.6, mist(300, 40, "#fff3d8", 0.35)) + floor


def reveal_backdrop(width, height, quality):
    light = REVEAL_LIGHTS[quality]
    ground = rect(0, 0, width, height, radial(alpha(light, 0.55), (0.35, "#2a2440"), "#08070f", radius=0.75))
    return ground + sparkles(width, height, 40, light, 4, seed=quality + 7)


def card_face(width, height, selected):
    """A dark night-blue card in a thin gold line, whose window above the name strip frames the portrait's face; the
    selected one in full gilt, lit from below."""
    paint = linear("#25385c", "#101a30") if not selected else linear("#3a4f80", "#182648")
    drawing = sunken(width, height, 2, 9, paint)
    # Behind the face, where a portrait leaves the window open.
    drawing += at(width / 2, height * 0.42, glow(width * 0.5, "#9fb8e8", 0.35))
    if selected:
        drawing += at(width / 2, height - 30, glow(width * 0.6, "#ffe08a", 0.45))
    drawing += rect(5, height - 36, width - 10, 30, alpha("#07050a", 0.6), 6)
    drawing += stroke(f"M7 {height - 35}H{width - 7}", GILT if selected else OLD_GOLD, 1.4)
    drawing += inset(width, height, 1.5, None, 9, GILT if selected else OLD_GOLD, 3 if selected else 1.6)
    return drawing + corners(width, height, at(8, 8, fret(12, alpha(GOLD, 0.8 if selected else 0.45), 1)))


def quality_glow(width, height, quality):
    return at(width / 2, height / 2, glow(width / 2, QUALITY[quality], 0.9))


def name_frame(width, height):
    return plaque(width, height, "wood")


def banner(width, height):
    """"恭喜获得" in gold over a ribbon of clouds."""
    clouds = at(40, height * 0.6, cloud(), 0.5) + at(width - 40, height * 0.6, cloud(), (-0.5, 0.5))
    return clouds + lettered(width / 2, height * 0.5, "恭喜获得", height * 0.56)


def pavilion_button(width, height):
    return medallion(width, height, "gem-pendant", "amber")


def biography_tab(width, height):
    """The tab that turns a companion's card to the story of their life: an open book on a wooden plaque."""
    board = plaque(width, height, "wood")
    book = at(width * 0.34, height / 2, glow(height * 0.4, "#ffe9b0", 0.45) + icon("open-book", height * 0.56))
    return board + book + lettered(width * 0.62, height / 2, "传记", height * 0.4)


def job_badge(width, height, shape, colour):
    radius = min(width, height) / 2 - 2
    return at(width / 2, height / 2, disc(radius, colour) + icon(shape, radius * 1.2))


def twinkle(width, height):
    return at(width / 2, height / 2, sparkle(width / 2))


CATALOGUE = [
    backdrop("RES_FENGSHEN_BG", (960, 640), hall_court),
    [backdrop(("RES_FENGSHEN_BACK", q), (960, 640), reveal_backdrop, q) for q in range(6)],
    picture("RES_FENGSHEN_UNSELECT", CARD, card_face, False),
    picture("RES_FENGSHEN_SELECT", CARD, card_face, True),
    [picture(("RES_FENGSHEN_ZHUANGUANGBG", q), (90, 90), quality_glow, q) for q in range(6)],
    picture("RES_FENGSHEN_BIAOTIKUANG", (320, 56), name_frame),
    picture("RES_FENGSHEN_BIAOYU", (260, 64), banner),
    picture("RES_FENGSHEN_JIANBAO", (96, 96), pavilion_button),
    picture("RES_FENGSHEN_SHANGUANG", (40, 40), twinkle),
    picture("RES_FENGSHEN_ZHUANJI", (140, 48), biography_tab),
    [picture(key, (56, 56), job_badge, shape, colour) for key, shape, colour in JOBS],
]


def token(width, height, colour):
    """A jade tablet of one colour, the price of companions."""
    return at(width / 2, height / 2, shadowed(tablet(colour)), height / 64)


TOKEN_COLOURS = ("jade", "azure", "violet", "amber")
CATALOGUE.append([picture(("RES_JIANBAOGE_PAIZI", c), (32, 44), token, colour) for c, colour in enumerate(TOKEN_COLOURS)])
