"""The altar on which a role is chosen, and the controls around it."""

import random

from builder.catalogue import backdrop, picture
from parts.lettering import lettered
from parts.light import glow, sparkles, spot
from parts.objects import flame, shape
from parts.ornament import RIM, disc, gilded, panel, stud
from parts.palette import CREAM, GILT, GOLD, INK, SHADE, finish
from parts.scenery import cloud, cloud_bank, hall, island, lantern, peaks, tree, waterfall
from parts.svg import (
    alpha,
    around,
    at,
    blurred,
    circle,
    clipped,
    dimmed,
    ellipse,
    faded,
    haloed,
    hazed,
    linear,
    mirrored,
    path,
    polar,
    radial,
    rect,
    shadowed,
    stroke,
    text,
)

PLATFORM = (900, 420)
# The carousel's slots, from the platform's top left, and the radius of the dais under each.
DAISES = ((150, 202, 112), (727, 213, 112), (450, 297, 176))
# How far the platform's top lies below the band of 640 rows that a 16:9 window shows.
PLATFORM_TOP = 150
# The rows of night above that band, which a 4:3 window shows too. The screen holds the backdrop by its bottom.
ABOVE = 80
AIR = "#4a6cb0"
JOBS = (
    ("WUSHENG", "WUSHEN", "武神", "lacquer", ("力拔山河，勇冠三军", "身披重甲，冲锋在前"), (4, 5, 2)),
    ("DOUHUANG", "DOUHUANG", "斗皇", "azure", ("身法如电，剑出无影", "绝技连环，一击制敌"), (5, 3, 3)),
    ("TIANSHI", "TIANSHI", "天师", "jade", ("参悟天机，呼风唤雨", "道法通玄，横扫群魔"), (3, 2, 5)),
)
# Where the pips of each face lie, in steps from its middle.
PIPS = {
    1: ((0, 0),),
    2: ((-1, -1), (1, 1)),
    3: ((-1, -1), (0, 0), (1, 1)),
    4: ((-1, -1), (1, -1), (-1, 1), (1, 1)),
    5: ((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)),
}


def _trigrams(radius, colour):
    """The eight trigrams in their rings, around the origin."""

    def bar(row, whole):
        y, half = -radius * (0.62 + row * 0.09), radius * 0.15
        return f"M{-half} {y}H{half}" if whole else f"M{-half} {y}h{half * 0.8}M{half} {y}h{-half * 0.8}"

    signs = "".join(
        at(0, 0, path("".join(bar(row, n >> row & 1) for row in range(3)), None, colour, radius * 0.05), turn=n * 45)
        for n in range(8)
    )
    return signs + "".join(circle(0, 0, radius * share, None, colour, radius * 0.014) for share in (0.5, 0.9, 0.95))


def _drum(radius, height, top, side):
    """A round stone seen from a little above, with the middle of its top at the origin."""
    depth = radius * 0.23
    wall = f"M{-radius} 0v{height}a{radius} {depth} 0 0 0 {2 * radius} 0v{-height}Z"
    rim = ellipse(0, 0, radius, depth, top, "#0d1430", 3.6) + ellipse(0, 0, radius, depth, None, GILT, 2)
    studs = "".join(
        at(x, y * 0.23 + height * 0.56, stud(height * 0.24)) for x, y in (polar(radius, a) for a in range(108, 260, 18))
    )
    return path(wall, side, "#0d1430", 1.5) + path(wall, SHADE) + studs + rim


def _dais(radius):
    stone = _drum(radius, radius * 0.11, radial("#9fe8f0", (0.6, "#4a94c4"), "#2c5c9c"), finish("lacquer"))
    light = glow(radius * 1.5, "#6fd0ff", 0.6)
    return at(0, 14, light, (1, 0.3)) + stone + at(0, 0, _trigrams(radius, "#fff3c9c0"), (1, 0.23))


def platform(width, height):
    return "".join(at(x, y - 6, _dais(radius)) for x, y, radius in DAISES)


def _column(height):
    """A lacquered column wound with gold cloud, under a bowl of fire."""
    shaft = f"M-17 0V{-height}H17V0Z"
    coils = "".join(at(0, -y, cloud(GOLD, "#8a5516"), 0.42, -24) for y in range(50, height - 10, 52))
    bowl = shape("M-34-20H34Q30 2 12 4L22 14H-22L-12 4Q-30 2-34-20Z", "#d49a35")
    fire = at(0, -44, glow(110, "#ff9a40", 0.6) + at(0, 0, flame(), 1.15))
    foot = shape("M-30 6V-12L-21-26H21L30-12V6Z", "#8e9cc0")
    return shape(shaft, "#a82820") + clipped(coils, path(shaft, "#fff")) + foot + at(0, -height - 12, fire + bowl)


def _night(width, height):
    chance = random.Random(6)
    sky = rect(0, 0, width, height, linear("#090e30", (0.3, "#22307a"), (0.55, "#6a78c0"), (0.7, "#44549c"), "#121838"))
    for _ in range(170):
        x, y = chance.uniform(0, width), chance.uniform(0, 280)
        sky += circle(x, y, chance.uniform(0.5, 1.4), "#fff", opacity=chance.uniform(0.2, 1))
    moon = glow(330, "#a8d0ff", 0.7) + blurred(circle(0, 0, 128, radial("#fffdf0", (0.75, "#fdf3d0"), "#e6dcc0")), 1.2)
    sky += at(width / 2, 232, moon + faded(_trigrams(236, "#cfe8ff"), 0.2))
    sky += peaks(width, 400, 170, "#3c4c9c", "#8496d4", 4)
    for x, y, scale, seed in ((128, 190, 0.9, 2), (1000, 176, 0.8, 6)):
        temple = island(190, seed) + at(30, 10, waterfall(14, 120)) + at(-6, 0, hall(80, 2, "amber"), 0.62)
        sky += at(x, y, hazed(temple + at(-62, 4, tree("pink", seed), 0.42), AIR, 0.45), scale)
    for x, y, scale in ((340, 120, 0.5), (400, 64, 0.34), (770, 96, 0.46), (850, 50, 0.3), (720, 170, 0.3)):
        sky += at(x, y, lantern("orange"), scale * 1.8)
    banks = (at(x, 270 + x % 3 * 10, cloud_bank(440, 150, x, "#b8c4f0", "#5868b0")) for x in range(-160, width, 250))
    return sky + "".join(banks)


def _zenith(width):
    chance = random.Random(16)
    sky = rect(0, 0, width, ABOVE + 1, linear("#04071c", "#090e30"))
    for _ in range(50):
        x, y = chance.uniform(0, width), chance.uniform(0, ABOVE)
        sky += circle(x, y, chance.uniform(0.5, 1.4), "#fff", opacity=chance.uniform(0.2, 1))
    return sky


def altar(width, full_height):
    height, middle = full_height - ABOVE, width / 2
    floor = _drum(500, 30, linear("#46589c", "#1c2658"), finish("night"))
    inlay = "".join(circle(0, 0, radius, None, alpha(GOLD, 0.4), 3) for radius in (300, 450, 470))
    floor += at(0, 0, inlay + around(32, stroke("M0-300V-450", "#0d143060", 3)), (1, 0.23))
    columns = mirrored(at(middle - 452, 372, _column(150), 0.8), middle)
    front = (at(x, 470 + x % 3 * 14, cloud_bank(460, 190, x, "#56629f", "#1a2048")) for x in range(-220, width, 275))
    dusk = rect(0, 500, width, height - 500, linear("#0a0e2800", "#0a0e28e8"))
    curls = mirrored(at(70, 500, haloed(cloud("#dfe6ff", "#7484c8"), "#0a0e28", 5, 0.5), 1.3), middle)
    scene = _night(width, height) + at(middle, 410, floor) + columns + "".join(front) + curls + dusk
    daises = at(middle - PLATFORM[0] / 2, PLATFORM_TOP, platform(*PLATFORM))
    return _zenith(width) + at(0, ABOVE, scene + daises + at(middle - 260, 150, sparkles(520, 300, 22, "#bfe8ff", 7)))


def description(width, height, lines, ratings):
    """The right end stays free for the job's name."""
    drawing = panel(width, height, linear("#142440e8", "#0a1224e8"))
    drawing += "".join(text(16, 24 + row * 26, line, 21, CREAM, "start") for row, line in enumerate(lines))
    for row, (quality, rating) in enumerate(zip(("攻击", "防御", "法术"), ratings)):
        y = 80 + row * 22
        drawing += text(16, y, quality, 19, "#9fd0ff", "start")
        drawing += "".join(rect(64 + i * 28, y - 5, 25, 10, GILT if i < rating else "#ffffff20", 3) for i in range(5))
    return drawing


def job_name(width, height, name, colour):
    banner = gilded(f"M5 3H{width - 5}V{height - 16}L{width / 2} {height - 4}L5 {height - 16}Z", finish(colour), 2)
    return shadowed(banner) + "".join(lettered(width / 2, 26 + i * 39, word, 36) for i, word in enumerate(name))


def turn_arrow(width, height):
    outline = "M-22-38Q8-22 26 0Q8 22-22 38Q-14 18 0 0Q-14-18-22-38Z"
    return spot(width, height, haloed(path(outline, GILT, RIM, 2.2) + at(10, 0, stud(6)), "#ffd070", 3, 0.8))


def sex_button(width, height, word, colour, chosen):
    radius = width / 2 - 8
    face = disc(radius, colour) + lettered(0, -1, word, radius * 1.05, CREAM)
    return spot(width, height, haloed(face, "#ffe9a0", 3.5) if chosen else at(0, 0, dimmed(face, 0.6), 0.84))


def die(width, height, faces, turn):
    def side(count, matrix, colour):
        size, ink = (5.5, "#d8281e") if count == 1 else (2.9, "#d8281e" if count == 4 else "#1c3a7c")
        pips = "".join(circle(x * 7.5, y * 7.5, size, ink) for x, y in PIPS[count])
        return f'<g transform="matrix({matrix})">{rect(-14, -14, 28, 28, colour, 3.5)}{pips}</g>'

    cube = path("M0-24L21-12V12L0 24L-21 12V-12Z", "#c8b48c", INK, 3)
    cube += side(faces[0], ".75 .43 -.75 .43 0 -12", "#fffdf4") + side(faces[1], ".75 .43 0 .86 -10.5 6", "#f6ead0")
    cube += side(faces[2], ".75 -.43 0 .86 10.5 6", "#dcc9a2")
    return spot(width, height, shadowed(at(0, 0, cube, turn=turn)))


CATALOGUE = [
    backdrop("RES_CR_BG", (1136, 640 + ABOVE), altar, density=2),
    picture("RES_CR_PLAT", PLATFORM, platform, density=1),
    [picture(f"RES_CR_{key}_DESC", (286, 144), description, lines, ratings) for key, _, _, _, lines, ratings in JOBS],
    [picture(f"RES_CR_JOB_{key}", (58, 106), job_name, name, colour) for _, key, name, colour, _, _ in JOBS],
    picture("RES_CR_ARROW", (68, 92), turn_arrow),
    picture("RES_CR_INPUT", (200, 50), panel, linear("#0a1020f0", "#16223ef0"), GOLD, False),
    [
        picture(f"RES_CR_{key}{ending}", (76, 76), sex_button, word, colour, chosen)
        for key, word, colour in (("MAN", "男", "azure"), ("WOMAN", "女", "#e8508c"))
        for ending, chosen in (("", False), ("_SMALL", True))
    ],
    [
        picture(("RES_CR_SHAIZI_PRE", n), (58, 58), die, faces, turn)
        for n, (faces, turn) in enumerate((((1, 2, 3), 0), ((5, 4, 1), 40), ((3, 5, 4), -25)))
    ],
]
