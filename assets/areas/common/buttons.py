"""Buttons, toggles and small signs."""

from builder.catalogue import picture
from parts.lettering import lettered
from parts.light import glow, spot
from parts.objects import fitted, hourglass
from parts.ornament import RIM, arrow, button, disc, inset, stud, sunken
from parts.palette import CREAM, GILT, GOLD_LEAF, finish
from parts.scenery import cloud, hall
from parts.svg import around, at, circle, dimmed, linear, path, polar, shadowed, stroke

TICK = "M-15 0L-10-5L-4 3Q4-10 15-16L17-13Q5-2-3 14Q-8 6-15 0Z"
CROSS = "M0-6L-9-15L-15-9L-6 0L-15 9L-9 15L0 6L9 15L15 9L6 0L15-9L9-15Z"
PLUS = "M-4-14H4V-4H14V4H4V14H-4V4H-14V-4H-4Z"
EQUALS = "M-13-10H13V-3H-13ZM-13 3H13V10H-13Z"


def sign(width, height, outline, fill):
    return at(width / 2, height / 2, shadowed(path(outline, fill, RIM, 1.8), 0.8, 1), width / 38)


def close(width, height, pressed=False):
    petals = around(8, path("M-9-21Q-7-27 0-27Q7-27 9-21L0 0Z", GILT, RIM, 1), 22.5)
    drawing = shadowed(petals, 1, 1) + disc(22.5) + at(0, 0, path(CROSS, GOLD_LEAF, RIM, 1.6), 0.76)
    return at(width / 2, height / 2 - 1, dimmed(drawing) if pressed else drawing)


def back_arrow(width, height):
    outline = "M-30-4L-7-24V-13C18-15 33 2 25 24C21 9 10 4-7 6V16Z"
    face = path(outline, None, RIM, 7) + path(outline, finish("jade"), GILT, 3.6)
    return at(width / 2 + 1, height / 2 - 1, shadowed(face + stroke("M-22-5L-11-15M-5-9Q12-10 20 0", "#ffffff90", 1.6)))


def back_to_sky(width, height):
    scene = at(0, 0, glow(28)) + at(0, 17, hall(60, 2, "amber"), 0.4) + at(-1, 20, cloud(), 0.42)
    return at(width / 2, 37, disc(34, "azure") + scene)


def tick_box(width, height):
    rim = inset(width, height, 5, None, 6, RIM, 4) + inset(width, height, 5, None, 6, GILT, 2.2)
    return sunken(width, height, 5, 6, linear("#0d1b30", "#27496b")) + rim


def badge(width, height):
    dot = circle(0, 0, width / 2 - 2.5, linear("#ff5a40", "#c8140c"), CREAM, 1.6)
    return spot(width, height, shadowed(dot, 0.7, 0.7))


def spinner(width, height):
    beads = (circle(*polar(height / 2 - 8, i * 30), 1.5 + i * 0.4, CREAM, opacity=(i + 2) / 13) for i in range(12))
    return spot(width, height, "".join(beads))


def fighting_mark(width, height):
    return spot(width, height - 1, disc(width / 2 - 2) + lettered(0, 0, "战", width * 0.54))


CATALOGUE = [
    picture("RES_BTN_GREEN", (126, 54), button, "jade"),
    picture("RES_BTN_ORANGE", (126, 54), button, "amber"),
    picture("RES_BTN_BLUE", (126, 54), button, "azure"),
    picture("RES_BTN_GRAY", (126, 54), button, "grey"),
    picture("RES_BTN_BLUE_BIG", (168, 64), button, "azure"),
    picture("RES_BTN_SMALL", (84, 46), button, "jade"),
    picture("RES_DIALOG_BTN", (90, 44), button, "lacquer"),
    picture("RES_BTN_NOBORDER", (108, 44), button, "jade", rim=False),
    picture("RES_BTN_NOBORDER_DOWN", (108, 44), button, "amber", rim=False),
    picture("RES_BTN_NOBORDER_DISABLE", (108, 44), button, "grey", rim=False),
    picture("RES_CLOSE", (58, 60), close),
    picture("RES_CLOSE_DOWN", (58, 60), close, pressed=True),
    picture("RES_BACK_ARROW", (74, 62), back_arrow),
    picture("RES_BACK_TO_SKY", (76, 84), back_to_sky),
    picture("RES_ARROW_UP", (44, 44), spot, arrow(42)),
    picture("RES_LEVELUP_SIGN", (28, 28), spot, arrow(27, finish("#4be04a"))),
    picture("RES_CHECKBOX_BG", (42, 42), tick_box),
    picture("RES_CHECKBOX", (38, 38), sign, TICK, finish("#4be04a")),
    picture("RES_ERROR", (36, 36), sign, CROSS, finish("#f0402e")),
    picture("RES_JIA", (34, 34), sign, PLUS, GOLD_LEAF),
    picture("RES_DENGHAO", (34, 34), sign, EQUALS, GOLD_LEAF),
    picture("RES_PAGE_HINT", (14, 14), spot, stud(6.5, "#ff9a2a")),
    picture("RES_PAGE_HINT2", (14, 14), spot, circle(0, 0, 4.8, "#101826", "#9a7a44", 1.3)),
    picture("RES_TIP_NUM_BG", (28, 28), badge),
    picture("RES_OVER_ON_BATTLE", (32, 32), fighting_mark),
    picture("RES_LOADING", (64, 64), spinner),
    picture("RES_PANTAO_PLANT_SHALOU", (30, 30), fitted, hourglass),
]
