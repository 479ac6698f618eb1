"""The stores window: the stores' medallions, the goods' ground and buttons, the marks and the keepers' heads."""

from builder.catalogue import picture
from figures import poses, rig
from figures.cast import look_of
from parts.icons import icon
from parts.lettering import lettered
from parts.light import glow, sparkles
from parts.ornament import button, disc, inset, panel, stamp
from parts.palette import CREAM, GOLD, OLD_GOLD, tones
from parts.scenery import cloud, hall, heaven, peaks
from parts.svg import alpha, at, linear, rect, shadowed

ROW_ICON = (150, 80)
# By the name that the server gives a store: its icon and finish.
STORES = {
    "store_mystery": ("crystal-ball", "violet"),
    "store_vip": ("crown", "amber"),
    "store_score": ("scroll-unfurled", "jade"),
}
GOODS_CELL = (296, 124)
HEAD = (620, 128)
KEEPER = (130, 150)
# The VIP store's keeper before the first top-up's gift is claimed, and after.
KEEPERS = {"RES_MYSTERY_SHOP_HEAD1": (169, "#ff8fb4"), "RES_MYSTERY_SHOP_HEAD2": (35, "#ffd966")}


def store_icon(width, height, name, finish):
    """A stall's sign: a medallion with the store's emblem on a lacquered board; its name is written beneath."""
    light, middle, dark = tones(finish)
    board = inset(width, height, 2, linear(middle, dark), 10, GOLD, 2) + inset(width, height, 6, None, 7, alpha(light, 0.5))
    medal = at(width / 2, height * 0.36, glow(height * 0.5, light, 0.35) + disc(height * 0.28, finish) + icon(name, height * 0.36))
    strip = rect(6, height - 30, width - 12, 24, alpha("#000000", 0.45), 4)
    return shadowed(board) + strip + at(10, 6, sparkles(width - 20, height - 36, 5, size=5)) + medal


def goods_ground(width, height):
    """The dark ground of a good, with a gold line."""
    return panel(width, height, linear("#2a1c34", "#17101f"), OLD_GOLD)


def special_goods_ground(width, height):
    """The ground of a good on offer: the plain ground warmed to lacquer red, lit at its left where the item sits."""
    ground = panel(width, height, linear("#4a1a1e", "#22090c"), GOLD)
    return ground + at(height * 0.5, height * 0.5, glow(height * 0.45, "#ffcf70", 0.35))


def buy_button(width, height):
    return button(width, height, "amber") + lettered(width / 2, height / 2 - 1, "购买", height * 0.46, CREAM)


def refresh_button(width, height):
    face = button(width, height, "jade")
    arrows = at(24, height / 2 - 1, icon("cycle", height * 0.55, CREAM))
    return face + arrows + lettered(width / 2 + 12, height / 2 - 1, "刷新", height * 0.44, CREAM)


def corner_mark(width, height, words, colour):
    """A ribbon across a corner, with a word on it."""
    ribbon = f"M{width * 0.25} 0H{width * 0.6}L{width} {height * 0.4}V{height * 0.75}Z"
    return shadowed(f'<path d="{ribbon}" fill="{colour}" stroke="{GOLD}" stroke-width="1.5"/>', 0.6, 0.8) + at(
        width * 0.66, height * 0.3, lettered(0, 0, words, height * 0.28, CREAM), turn=45
    )


def head(width, height, mood, subject):
    """A store's head: its hall under the sky, where the keeper stands and speaks."""
    ground = heaven(width, height, mood, 3)
    ground += at(0, height * 0.5, peaks(width, height * 0.5, height * 0.4, "#6d8fb8", "#cfe0f0", 4))
    ground += at(width * 0.86, height * 0.95, hall(130, 2, subject), 0.9) + at(width * 0.6, height * 0.4, cloud(), 0.6)
    ground += rect(0, 0, width, height, alpha("#0a0818", 0.35))
    return ground + inset(width, height, 1.5, None, 8, GOLD, 2.5)


def keeper(width, height, number, light):
    zoom = height / 175
    figure = at(width / 2, height - 10, rig.draw(look_of(number), poses.CHEER), zoom)
    return at(width / 2, height * 0.55, glow(width * 0.5, light, 0.5)) + figure


def sold_out(width, height):
    return stamp(width, height, "售罄", "#c8c8c8")


CATALOGUE = [
    [picture(("RES_MYSTERY_SHOP", name), ROW_ICON, store_icon, *look) for name, look in STORES.items()],
    picture(("RES_MYSTERY_SHOP", "s100"), GOODS_CELL, goods_ground),
    picture("RES_MYSTERY_SHOP_ITEMBG1", GOODS_CELL, special_goods_ground),
    picture(("RES_MYSTERY_SHOP", "s803"), (96, 44), buy_button),
    picture(("RES_MYSTERY_SHOP", "s300"), (84, 84), sold_out),
    picture(("RES_MYSTERY_SHOP", "new"), (48, 48), corner_mark, "新", "#c8281e"),
    picture(("RES_MYSTERY_SHOP", "hot"), (52, 52), corner_mark, "热卖", "#d2521a"),
    picture(("RES_MYSTERY_SHOP", "discount"), (52, 52), corner_mark, "特惠", "#2c8a4a"),
    picture("RES_MYSTERY_SHOP_TIP1", HEAD, head, "dusk", "amber"),
    picture("RES_MYSTERY_SHOP_TIP2", HEAD, head, "night", "lacquer"),
    [picture(key, KEEPER, keeper, *look) for key, look in KEEPERS.items()],
    picture("RES_MYSTERY_SHOP_REFRESH", (120, 50), refresh_button),
]
