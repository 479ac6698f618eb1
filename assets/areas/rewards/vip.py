"""The VIP pages and the first top-up's gift: their grounds, buttons, ornaments, the progress bar and the pictures
that the server names."""

from areas.common.buttons import close
from builder.catalogue import picture
from figures import poses, rig
from figures.cast import look_of
from parts.icons import icon
from parts.lettering import lettered
from parts.light import glow, rays, sparkles
from parts.ornament import bar_fill, bar_track, button, corners, disc, fret, inset, scrollwork
from parts.palette import CREAM, GILT, GOLD, INK, finish
from parts.scenery import cloud, cloud_bank, heaven
from parts.svg import alpha, at, circle, linear, radial, rect, shadowed

BACK = (880, 560)
FIRST_BACK = (820, 500)
# The portrait that the VIP pages open with, and the picture of the first top-up's gift, by the names the server gives.
PORTRAITS = {"vip_fairy": 35}


def lacquer_ground(width, height, mood, orb=True):
    """A lacquered frame about a night sky, dark enough for light words."""
    sky = heaven(width - 24, height - 24, mood, 5, orb)
    sky += rect(0, 0, width - 24, height - 24, alpha("#0b0a1c", 0.7))
    ground = inset(width, height, 2, finish("lacquer"), 22, GOLD, 3) + at(12, 12, sky)
    ground += inset(width, height, 12, None, 14, GILT, 2.5)
    return shadowed(ground, 3, 4) + corners(width, height, at(18, 18, fret(26)))


def vip_back(width, height):
    # No moon: it would sit right behind the progress and the privileges' frame.
    return lacquer_ground(width, height, "night", orb=False)


def cloud_strip(width, height):
    return cloud_bank(width, height, 4, "#fff6e6", "#d8c4a0")


def vip_close(width, height):
    return close(width, height)


def award(width, height, colour):
    return button(width, height, colour)


def ornament(width, height):
    """A curl of gold that flanks a page's title."""
    return at(width - 4, height / 2, scrollwork(), (-width / 40, height / 26))


def rule(width, height):
    fade = linear(alpha(GOLD, 0), (0.2, GOLD), (0.8, GOLD), alpha(GOLD, 0), to=(1, 0))
    return rect(0, height / 2 - 1, width, 2, fade) + rect(0, height / 2 + 1.5, width, 1, alpha("#000000", 0.5))


def check(width, height):
    return button(width, height, "azure") + lettered(width / 2, height / 2 - 1, "详情", height * 0.44, CREAM)


def pack_banner(width, height):
    """The plaque of a level's gift pack: a present between clouds; its caption is written at its top."""
    board = inset(width, height, 2, linear("#5a1a3a", "#2a0c1c"), 10, GOLD, 2)
    present = at(width * 0.14, height * 0.55, glow(height * 0.5, "#ffd56e", 0.6) + icon("present", height * 0.6))
    return shadowed(board) + at(8, 8, sparkles(width - 16, height - 16, 6, size=5)) + present


def progress_track(width, height):
    return bar_track(width, height)


def progress_fill(width, height):
    return bar_fill(width, height, "amber")


def level_mark(width, height, reached):
    """A pearl that marks a VIP level along the progress: dull and dark before it is reached, lit after."""
    radius = min(width, height) / 2 - 2
    setting = circle(0, 0, radius, linear("#fff0b0", GOLD, "#8a5a14"), INK, 1)
    if reached:
        pearl = glow(radius * 1.1, "#ffd6ff", 0.6)
        pearl += circle(0, 0, radius * 0.62, radial("#ffffff", "#e6a8ff", "#8a3ac8"))
    else:
        pearl = circle(0, 0, radius * 0.62, radial("#8a8498", "#4a4658", "#262434"))
    return at(width / 2, height / 2, shadowed(setting + pearl, 1, 1))


def portrait(width, height, number):
    zoom = height / 170
    figure = at(width / 2, height - 8, rig.draw(look_of(number), poses.CHEER), zoom)
    return at(width / 2, height * 0.5, glow(width * 0.55, "#ffe9a0", 0.55)) + at(width / 2, height - 24, cloud(), 0.7) + figure


def first_back(width, height):
    """The first top-up's panel: a dusk sky with a banner lettered at its top, and a dark strip for the gifts."""
    ground = lacquer_ground(width, height, "dusk")
    strip = rect(width * 0.37, height * 0.54, width * 0.6, height * 0.26, alpha("#0c0814", 0.6), 12, alpha(GOLD, 0.5), 1.2)
    words = lettered(width * 0.7, 78, "首充大礼", 58) + lettered(width * 0.7, 136, "任意充值即可领取", 26, CREAM)
    return ground + strip + words


def first_picture(width, height):
    """The hero that the first top-up brings, in a burst of light."""
    zoom = height / 230
    figure = at(width / 2, height - 16, rig.draw(look_of(166), poses.CHEER), zoom)
    return at(width / 2, height * 0.5, rays(width * 0.5, 14, "#ffe08a") + glow(width * 0.45, "#fff0b0", 0.7)) + figure


def claim(width, height):
    return button(width, height, "amber") + lettered(width / 2, height / 2 - 1, "立即领取", height * 0.4, CREAM)


def gift_back(width, height):
    """The first top-up's gift panel in its second form: dawn over a hall, the gift's title at the top right."""
    ground = lacquer_ground(width, height, "dawn")
    chest = glow(width * 0.16, "#ffe08a", 0.6) + icon("open-treasure-chest", width * 0.22)
    strip = rect(width * 0.37, height * 0.5, width * 0.58, height * 0.3, alpha("#0c0814", 0.62), 12, alpha(GOLD, 0.5))
    words = lettered(width * 0.66, 80, "首充豪礼", 56) + lettered(width * 0.66, 134, "充值任意金额即送", 26, CREAM)
    glints = at(30, 30, sparkles(width - 60, height - 60, 14, size=6, seed=8))
    return ground + glints + at(width * 0.2, height * 0.62, chest) + strip + words


def gift_close(width, height):
    """The first top-up's close button, on a lacquer disc to match its panel."""
    return at(width / 2, height / 2 - 1, disc(min(width, height) / 2 - 2, "lacquer")) + close(width, height)


def change_button(width, height):
    """Shows another of the gifts to choose from."""
    face = button(width, height, "azure")
    arrows = at(height * 0.55, height / 2 - 1, icon("cycle", height * 0.5, CREAM))
    return face + arrows + lettered(width / 2 + height * 0.2, height / 2 - 1, "换一换", height * 0.38, CREAM)


def receive_button(width, height):
    return button(width, height, "lacquer") + lettered(width / 2, height / 2 - 1, "领 取", height * 0.42, CREAM)


CATALOGUE = [
    picture("RES_CHARGE_VIP_BACK", BACK, vip_back),
    picture("RES_CHARGE_VIP_CLOUD", (760, 60), cloud_strip),
    picture("RES_CHARGE_VIP_CLOSE", (60, 60), vip_close),
    picture("RES_CHARGE_VIP_AWARD", (130, 52), award, "jade"),
    picture("RES_CHARGE_VIP_AWARDHS", (130, 52), award, "grey"),
    picture("RES_CHARGE_VIP_BIAN", (40, 26), ornament),
    picture("RES_CHARGE_VIP_LINE", (560, 6), rule),
    picture("RES_CHARGE_VIP_CHECK", (90, 44), check),
    picture("RES_CHARGE_VIP_CHENTU", (230, 60), pack_banner),
    picture("RES_CHARGE_VIP_PRO_BG", (330, 24), progress_track),
    picture("RES_CHARGE_VIP_PRO_FG", (324, 18), progress_fill),
    picture("RES_CHARGE_VIP_PROCESS1", (28, 28), level_mark, False),
    picture("RES_CHARGE_VIP_PROCESS2", (28, 28), level_mark, True),
    [picture(("RES_CHARGE_VIP_PORTRAIT", name), (170, 200), portrait, number) for name, number in PORTRAITS.items()],
    picture("RES_CHARGE_VIP_FIRST_BACK", FIRST_BACK, first_back),
    picture(("RES_CHARGE_VIP_FIRST_PICTURE", "first_charge"), (300, 340), first_picture),
    picture("RES_CHARGE_VIP_FIRST_CLOSE", (60, 60), vip_close),
    picture("RES_CHARGE_VIP_FIRST_AWARD2", (170, 60), claim),
    picture("RES_FIRST_CHARGE_BG", FIRST_BACK, gift_back),
    picture("RES_FIRST_CHARGE_CLOSE", (60, 60), gift_close),
    picture("RES_FIRST_CHARGE_CHANGE", (150, 56), change_button),
    picture("RES_FIRST_CHARGE_RECEIVE", (150, 56), receive_button),
]
