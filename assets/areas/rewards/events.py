"""The events window: its tabs, its pages and the wheel of prizes."""

from builder.catalogue import backdrop, picture
from parts.icons import icon
from parts.lettering import lettered
from parts.light import glow, rays, sparkles
from parts.ornament import cell, disc, highlight, inset, panel, sunken
from parts.palette import CREAM, GILT, GOLD, INK, tones
from parts.scenery import cloud, hall, heaven, peaks, tree
from parts.svg import alpha, at, circle, linear, mirrored, radial, rect, shadowed

TAB = (150, 80)
# By the picture number that an event names: its icon and the finish of its tab.
TABS = {
    1: ("upgrade", "jade"),
    2: ("calendar", "azure"),
    3: ("two-coins", "amber"),
    4: ("gold-bar", "lacquer"),
    5: ("trade", "violet"),
    6: ("present", "lacquer"),
    7: ("spinning-wheel", "amber"),
    8: ("laurels-trophy", "azure"),
}
POSTER = (520, 250)
# By poster number: the mood of its sky and what stands in it.
POSTERS = {1: ("dusk", "trophy"), 2: ("day", "hall"), 3: ("night", "chest"), 4: ("dawn", "podium")}


def tab(width, height, name, finish):
    """A lacquered board with the event's medallion at its left; the name is written over its foot."""
    light, middle, dark = tones(finish)
    board = inset(width, height, 2, linear(middle, dark), 10, GOLD, 2) + inset(width, height, 6, None, 7, alpha(light, 0.6))
    board += rect(6, height - 30, width - 12, 24, alpha("#000000", 0.45), 4)
    medal = at(40, 30, disc(22, finish) + icon(name, 28))
    shine = at(width - 30, 22, glow(30, light, 0.35))
    return shadowed(board) + shine + medal + at(70, 8, sparkles(70, 30, 4, size=5))


def selection(width, height):
    return highlight(width + 0, height + 0)


def swirl(width, height):
    """A small bright star, that turns at a tab's edge."""
    return at(width / 2, height / 2, glow(width / 2, "#fff2b0") + rays(width / 2.2, 8, "#ffe48a"))


def title_strip(width, height):
    """A heading strip that fades to the right; its left end is capped in gold."""
    fill = linear("#7a1a14f0", (0.7, "#5a1210c0"), "#5a121000", to=(1, 0))
    return rect(0, 2, width, height - 4, fill, 4) + rect(0, 2, 5, height - 4, GILT, 2) + rect(0, height - 3, width, 1.2, alpha(GOLD, 0.6))


def poster(width, height, mood, subject):
    """The picture of a board's event: a sky with a hall, and a prize in front."""
    ground = heaven(width, height, mood)
    ground += at(0, height * 0.55, peaks(width, height * 0.45, height * 0.35, "#6d8fb8", "#cfe0f0", 3))
    ground += at(width * 0.7, height * 0.72, hall(150, 2, "jade"), 0.9)
    ground += at(width * 0.15, height * 0.82, tree("pink", 4), 0.8)
    prize = {
        "trophy": icon("laurels-trophy", 120),
        "chest": icon("open-treasure-chest", 120),
        "hall": icon("crown-coin", 110),
        "podium": icon("podium", 120),
    }[subject]
    front = at(width * 0.3, height * 0.55, glow(90, "#ffe18a", 0.8) + prize)
    frame = inset(width, height, 1.5, None, 8, GOLD, 3)
    return ground + front + at(width * 0.45, height * 0.2, cloud(), 0.7) + frame


def banner(width, height):
    """The gift-code page's banner: a present among clouds on a night sky."""
    sky = rect(0, 0, width, height, linear("#1c2f58", "#3a2d5e"), 8)
    sky += at(40, 10, sparkles(width - 80, height * 0.6, 14, size=7))
    sky += at(width * 0.62, height * 0.62, cloud(), 0.8) + at(width * 0.88, height * 0.72, cloud(), 0.9)
    # The event's words are written over the foot, on a dark strip.
    sky += rect(2, height - 40, width - 4, 38, alpha("#0a0f20", 0.75), 6)
    gift = at(width * 0.8, height * 0.45, glow(70, "#ffd56e", 0.8) + icon("present", 100))
    return sky + gift + lettered(width * 0.32, height * 0.3, "礼包兑换", 44) + inset(width, height, 1.5, None, 8, GOLD, 2)


def wheel_ground(width, height):
    """Behind the wheel: a dusk sky over a temple yard."""
    ground = heaven(width, height, "dusk", 7)
    ground += rect(0, height * 0.62, width, height * 0.38, linear("#6a2a20", "#3a1412"))
    ground += at(width / 2, height * 0.5, rays(width * 0.7, 18, "#ffd98a"))
    return ground + rect(0, 0, width, height, alpha("#120608", 0.35))


def wheel_base(width, height):
    """The lacquered seat of a cell of the wheel."""
    return shadowed(inset(width, height, 2, radial("#b23a26", "#5e150e"), 10, GOLD, 2.4)) + inset(width, height, 7, None, 6, alpha(CREAM, 0.35))


def wheel_cell(width, height):
    """The ground under a prize of the wheel: gold, whatever its quality, with a lamp at each corner of its slot."""
    lamps = "".join(at(x, y, glow(5, "#fff3b0", 0.9)) for x in (7, width - 7) for y in (7, height - 7))
    return cell(width, height, 5) + lamps


def wheel_light(width, height):
    """The light that runs around the wheel."""
    halo = inset(width, height, 3, None, 12, "#fff0a0", 6, opacity=0.9)
    return at(0, 0, halo) + inset(width, height, 6, alpha("#ffe070", 0.25), 10) + highlight(width, height, "#ffe070")


CATALOGUE = [
    [picture(("RES_ACTIVE_ACTIVE", number), TAB, tab, *look) for number, look in TABS.items()],
    picture("RES_ACTIVE_SELE", (160, 90), selection),
    picture("RES_ACTIVE_RORATE", (56, 56), swirl),
    picture("RES_ACTIVE_XTITLE", (96, 32), title_strip),
    [picture(("RES_ACTIVE_BG", number), POSTER, poster, *look) for number, look in POSTERS.items()],
    picture("RES_ACTIVE_CHENTU", (600, 160), banner),
    backdrop("RES_LOTTERY_BG", (640, 380), wheel_ground),
    picture("RES_LOTTERY_GOODDITU", (84, 80), wheel_base),
    picture("RES_LOTTERY_DOLD", (72, 72), wheel_cell),
    picture("RES_LOTTERY_SELE", (84, 80), wheel_light),
]
