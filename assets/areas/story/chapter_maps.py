"""The painted page of every chapter, and the picture that opens it."""

import random

from builder.catalogue import backdrop
from builder.tables import data
from parts.light import glow
from parts.palette import GILT, INK
from parts.scenery import cloud, cloud_bank, crane, hall, heaven, island, peaks, pine, tree, waterfall
from parts.svg import alpha, at, blurred, circle, clipped, darker, ellipse, linear, path, rect, stroke

MAP = (1136, 640)
OPENING = (360, 220)
VOID = "#3a2a6a"  # the violet that dims a page of the heavens under its stages


def _sky(width, height, mood, seed):
    """The sky of a page, lit by a sun or moon that stands just above it: a guide's white words over a stage of the
    top row would stand on a sun in the sky, and a tall window's darker bands, which show more of the same sky, would
    show it a second time."""
    return heaven(width, height, mood, seed, orb_height=-0.08)


def _hills(width, height, top, colour, seed, bumps=5):
    """Rolling ground from about `top` down, darkening towards the front."""
    chance = random.Random(seed)
    xs = [width * i / bumps for i in range(bumps + 1)]
    ys = [top + chance.uniform(-height * 0.05, height * 0.05) for _ in xs]
    crests = "".join(
        f"Q{(x0 + x1) / 2} {min(y0, y1) - 30} {x1} {y1}" for x0, y0, x1, y1 in zip(xs, ys, xs[1:], ys[1:])
    )
    return path(f"M0 {height}L0 {ys[0]}{crests}L{width} {height}Z", linear(colour, darker(colour, 0.35)))


def _road(width, height, colour, seed):
    """A winding track across the ground, on which the stages lie."""
    chance = random.Random(seed)
    y = height * 0.86
    d = f"M-20 {y}"
    for x in range(0, width + 200, 200):
        d += f"Q{x + 100} {y + chance.uniform(-90, 30)} {x + 200} {height * chance.uniform(0.45, 0.9)}"
    return stroke(d, alpha(darker(colour, 0.25), 0.55), 46) + stroke(d, alpha(colour, 0.6), 34)


def _scatter(width, top, bottom, count, drawing, seed, scale=(0.6, 1.1)):
    chance = random.Random(seed)
    items = []
    for _ in range(count):
        y = chance.uniform(top, bottom)
        items.append((y, at(chance.uniform(0, width), y, drawing(chance), chance.uniform(*scale) * (0.6 + y / bottom * 0.5))))
    return "".join(item for _, item in sorted(items))


def _banner(colour):
    return stroke("M0 0V-60", "#5e3c2a", 3) + path("M1-60L28-54L1-44Z", colour, INK, 1)


def yellow_turbans(width, height):
    """Spring fields outside Zhuo, peach trees, a village and the turbans' altar of yellow flags."""
    drawing = _sky(width, height, "day", 3)
    drawing += _hills(width, height, height * 0.52, "#8cc866", 31)
    for row in range(6):
        y = height * (0.66 + row * 0.055)
        drawing += stroke(f"M0 {y}Q{width / 2} {y - 16} {width} {y}", alpha("#5f9a3a", 0.45), 3)
    drawing += _road(width, height, "#e6c98a", 32)
    drawing += at(width * 0.13, height * 0.6, hall(70, 1, "lacquer"), 0.8) + at(width * 0.22, height * 0.62, hall(54, 1))
    drawing += at(width * 0.84, height * 0.46, hall(80, 2, "gold") + _banner("#f2c230"), 0.9)
    drawing += _scatter(width, height * 0.58, height * 0.95, 9, lambda c: tree("pink", c.randint(1, 9)), 33, (0.55, 0.9))
    drawing += "".join(at(width * x, height * 0.44, _banner("#f2c230"), 0.8) for x in (0.74, 0.78, 0.92, 0.96))
    return drawing


def tiger_pass(width, height):
    """The walls of Hulao at dusk, the gate tower, and Luoyang's smoke beyond."""
    drawing = _sky(width, height, "dusk", 5)
    for x in (0.62, 0.78, 0.9):
        drawing += at(width * x, height * 0.4, blurred(ellipse(0, -120, 40, 140, alpha("#3a2a2a", 0.6)), 16))
        drawing += at(width * x, height * 0.42, glow(60, "#ff7a2a", 0.7))
    drawing += _hills(width, height, height * 0.5, "#8a7a5a", 51)
    wall = rect(0, height * 0.34, width, height * 0.1, linear("#a89878", "#6e604a"), 0, INK, 1.5)
    merlons = "".join(rect(x, height * 0.32, 16, 14, "#a89878", 0, INK, 1) for x in range(0, width, 30))
    drawing += wall + merlons + at(width * 0.52, height * 0.36, hall(90, 2, "night"), 1.1)
    drawing += _road(width, height, "#d8b47a", 52)
    drawing += _scatter(width, height * 0.6, height * 0.95, 7, lambda c: pine("#3b6a4a"), 53, (0.5, 0.8))
    drawing += "".join(at(width * x, height * 0.6, _banner("#c0322a"), 0.9) for x in (0.1, 0.3, 0.7, 0.88))
    return drawing


def bone_ridge(width, height):
    """Bare grey ridges under the moon, graves, old bones and will-o'-the-wisps."""
    drawing = _sky(width, height, "night", 7)
    drawing += _hills(width, height, height * 0.5, "#6a6a78", 71)
    drawing += _road(width, height, "#a8a290", 72)

    def grave(chance):
        return path("M-14 0V-22Q0-36 14-22V0Z", linear("#b8b4a8", "#6a665c"), INK, 1.2) + stroke("M-6-18H6M0-24V-10", INK, 1.4)

    def bones(chance):
        return stroke("M-14 0L14-6M-10-8L10 2", "#eeeadc", 3) + circle(16, -8, 5, "#eeeadc", INK, 0.8)

    def wisp(chance):
        return glow(18, "#7affc0", 0.8) + circle(0, 0, 3, "#d8fff0")

    drawing += _scatter(width, height * 0.55, height * 0.95, 9, grave, 73)
    drawing += _scatter(width, height * 0.6, height * 0.95, 8, bones, 74)
    drawing += _scatter(width, height * 0.35, height * 0.8, 14, wisp, 75)
    drawing += at(width * 0.76, height * 0.42, hall(70, 1, "night"), 0.9)
    return drawing


def flame_mountains(width, height):
    """Red peaks that have burnt for five hundred years, and the fires at their feet."""
    drawing = _sky(width, height, "dusk", 9)
    drawing += peaks(width, height * 0.62, height * 0.45, "#c0442a", "#ffb060", 91)
    drawing += _hills(width, height, height * 0.56, "#b4582a", 92)
    drawing += _road(width, height, "#e8a86a", 93)

    def fire(chance):
        tongue = path("M0 0C-18-10-12-30-4-46C-2-30 6-34 4-52C16-36 20-14 0 0Z", linear("#fff0a0", "#ff8a20", "#c0322a"))
        return at(0, -10, glow(34, "#ff9a3a", 0.6)) + tongue

    drawing += _scatter(width, height * 0.55, height * 0.95, 12, fire, 94)
    drawing += at(width * 0.83, height * 0.45, path("M-60 0Q-50-70 0-80Q50-70 60 0Z", "#3a1a10", INK, 2) + glow(30, "#ff6a2a", 0.8))
    return drawing


def dragon_sea(width, height):
    """Under the Eastern Sea: light from above, coral, bubbles and the crystal palace."""
    drawing = rect(0, 0, width, height, linear("#3aa8d8", "#1a5a9a", "#0a2450"))
    chance = random.Random(11)
    for _ in range(6):
        x = chance.uniform(0, width)
        drawing += path(f"M{x} 0L{x + 60} 0L{x + 220} {height}L{x + 120} {height}Z", alpha("#bfefff", 0.08))
    drawing += _hills(width, height, height * 0.6, "#d8c08a", 111)
    drawing += _road(width, height, "#f0e0b0", 112)
    drawing += at(width * 0.8, height * 0.5, hall(100, 2, "azure"), 1.0) + at(width * 0.8, height * 0.36, glow(120, "#bfefff", 0.4))

    def coral(chance):
        tone = chance.choice(("#ff6a7a", "#ff9a5a", "#c85ad8"))
        return stroke("M0 0V-30M0-18L-12-34M0-12L12-30M-12-34L-18-44M12-30L16-42", tone, 5)

    def bubble(chance):
        return circle(0, 0, chance.uniform(3, 9), alpha("#ffffff", 0.15), "#e0f8ff", 1)

    drawing += _scatter(width, height * 0.62, height * 0.98, 14, coral, 113)
    drawing += _scatter(width, height * 0.05, height * 0.9, 30, bubble, 114)
    return drawing


def heaven_court(width, height):
    """The Southern Gate and the halls of Lingxiao, on a sea of cloud in the lilac shade of the dawn, so that a guide's
    white words stand out over the stages."""
    drawing = _sky(width, height, "dawn", 13) + rect(0, 0, width, height, alpha(VOID, 0.3))
    drawing += at(0, height * 0.5, cloud_bank(width, height * 0.6, 131, "#c4a2cc", "#8e76b0"))
    for x, y, size, tiles in ((0.15, 0.5, 70, "gold"), (0.5, 0.4, 110, "gold"), (0.86, 0.52, 80, "lacquer")):
        drawing += at(width * x, height * y, island(size * 2.6, 132) + hall(size, 2, tiles), 0.8)
    drawing += _road(width, height, "#d8a860", 133)
    drawing += "".join(at(width * x, height * y, cloud(), 0.8) for x, y in ((0.3, 0.7), (0.7, 0.78), (0.1, 0.86)))
    return drawing


def demon_tower(width, height):
    """The Tower that holds the demons, under a purple storm."""
    drawing = _sky(width, height, "night", 17) + rect(0, 0, width, height, alpha("#5a1a7a", 0.35))
    drawing += _hills(width, height, height * 0.55, "#4a3a5a", 171)
    tower = "".join(at(0, -i * 46, hall(90 - i * 10, 1, "night"), 1) for i in range(5))
    drawing += at(width * 0.55, height * 0.62, glow(160, "#c05aff", 0.5) + tower)
    drawing += _road(width, height, "#9a8aa8", 172)
    drawing += _scatter(width, height * 0.6, height * 0.95, 8, lambda c: pine("#2a4a4a"), 173, (0.5, 0.8))
    return drawing


def illusion_realm(width, height):
    """Floating isles of the Great Void, and cranes between them, over a sea of cloud that the void's violet dims, so
    that a guide's white words stand out over the stages."""
    drawing = _sky(width, height, "dawn", 19) + rect(0, 0, width, height, alpha(VOID, 0.3))
    for x, y, size, seed in ((0.18, 0.4, 260, 1), (0.5, 0.58, 320, 2), (0.82, 0.36, 240, 3), (0.35, 0.8, 300, 4), (0.78, 0.78, 280, 5)):
        drawing += at(width * x, height * y, island(size, seed, "#6aa860") + at(0, -6, tree("pink", seed), 0.6))
    drawing += "".join(at(width * x, height * y, crane(lift), 0.8) for x, y, lift in ((0.3, 0.2, 1), (0.62, 0.16, -0.5)))
    return drawing


def flower_fruit_mountain(width, height):
    """The waterfall of the Water Curtain Cave and the peach groves around it."""
    drawing = _sky(width, height, "day", 23)
    drawing += peaks(width, height * 0.55, height * 0.4, "#3a8a5a", "#fdeccb", 231)
    drawing += at(width * 0.5, height * 0.2, waterfall(90, height * 0.4))
    drawing += _hills(width, height, height * 0.58, "#7ac05a", 232)
    drawing += at(width * 0.5, height * 0.6, ellipse(0, 0, 140, 20, linear("#9fe0f0", "#5ab0d0")))
    drawing += _road(width, height, "#e8d8a0", 233)

    def peach_tree(chance):
        peaches = "".join(circle(chance.uniform(-30, 30), chance.uniform(-80, -45), 4.5, "#ff8a8a", INK, 0.6) for _ in range(7))
        return tree("green", chance.randint(1, 9)) + peaches

    drawing += _scatter(width, height * 0.6, height * 0.95, 10, peach_tree, 234, (0.55, 0.9))
    return drawing


SCENES = {
    1: yellow_turbans,
    2: tiger_pass,
    3: bone_ridge,
    4: flame_mountains,
    5: dragon_sea,
    6: heaven_court,
    11: demon_tower,
    12: illusion_realm,
    21: flower_fruit_mountain,
}


def opening(width, height, scene):
    """A chapter's scene in a gilded frame, for its opening."""
    inner = (width - 24, height - 24)
    scale = max(inner[0] / MAP[0], inner[1] / MAP[1])
    painting = at((inner[0] - MAP[0] * scale) / 2, (inner[1] - MAP[1] * scale) / 2, scene(*MAP), scale)
    frame = rect(0, 0, width, height, GILT, 10, INK, 2) + rect(8, 8, width - 16, height - 16, INK, 6)
    return frame + at(12, 12, clipped(painting, rect(0, 0, *inner, "#fff", 4)))


def _chapters():
    rows = data("chapters")
    return [chapter for kind in ("common", "elite", "activity") for chapter in rows[kind]]


CATALOGUE = [
    [backdrop(("RES_STAGE_IMAGE_PRE", chapter["map"]), MAP, SCENES[chapter["map"]]) for chapter in _chapters()],
    [backdrop(("RES_STAGE_IMAGE_PRE", chapter["opening"]), OPENING, opening, SCENES[chapter["map"]], density=2) for chapter in _chapters()],
]
