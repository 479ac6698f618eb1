"""The sky activities hub: one picture for each activity, all of one size, since the hub scales them alike."""

from builder.catalogue import backdrop
from parts.icons import icon
from parts.lettering import lettered
from parts.light import glow, ground_shadow
from parts.objects import chest, fortune_sticks, gem
from parts.scenery import cloud, hall, heaven, island, tree
from parts.svg import at, faded, linear, rect

SIZE = (560, 190)


def shade(width, height):
    """Darkens the left third, where the name stands."""
    return rect(0, 0, width * 0.55, height, linear("#100810a0", "#10081000", to=(1, 0)))


def scene(width, height, mood, seed, subject, words):
    drawing = heaven(width, height, mood, seed) + shade(width, height)
    drawing += at(width * 0.7, height * 0.58, subject)
    drawing += lettered(30 + len(words) * 22, height / 2 + 14, words, 44)
    return drawing


def escort(width, height):
    wagon = at(0, 10, ground_shadow(90, 14)) + icon("old-wagon", 130)
    clouds = at(-110, 30, faded(cloud(), 0.9), 1.4) + at(120, 40, faded(cloud(), 0.8), 1.1)
    return scene(width, height, "day", 3, clouds + wagon + at(30, -50, glow(30, "#ffe9a0", 0.8)), "天界运宝")


def fortune(width, height):
    temple = at(-90, 50, hall(60, 1, "lacquer"), 0.9)
    sticks = at(60, 0, glow(60, "#ffd86a", 0.45) + fortune_sticks(), 1.8)
    return scene(width, height, "dawn", 5, temple + sticks, "大仙解签")


def adventure(width, height):
    gate = at(0, 60, hall(70, 2, "jade"), 0.95)
    swords = at(110, -20, icon("crossed-swords", 90))
    return scene(width, height, "dusk", 7, gate + swords, "闯天关")


def activity_stage(width, height):
    mountain = at(0, 30, island(220, 4), 0.8) + at(-40, 10, tree("pink", 2), 0.6)
    monkey = at(60, -10, icon("monkey", 80))
    return scene(width, height, "day", 11, mountain + monkey, "活动副本")


def gem_hunt(width, height):
    gems = ""
    for x, y, colour, scale in ((-80, 20, "red", 1.1), (0, -10, "cyan", 1.5), (80, 25, "purple", 1.0),
                                (40, 45, "green", 0.8), (-30, 50, "gold", 0.8)):
        gems += at(x, y, glow(40 * scale, "#ffffff", 0.3) + gem(colour), scale)
    return scene(width, height, "night", 13, gems, "宝石寻宝")


def seize(width, height):
    box = at(-20, 10, glow(70, "#ffd86a", 0.5) + chest("lacquer"), 1.8)
    swords = at(90, -30, icon("sword-clash", 80))
    return scene(width, height, "dusk", 17, box + swords, "夺宝")


PICTURES = {0: escort, 1: fortune, 2: adventure, 3: activity_stage, 4: gem_hunt, 9: seize}

CATALOGUE = [backdrop(("RES_SKY_ACTIVITY_PIC", n), SIZE, recipe) for n, recipe in PICTURES.items()]
