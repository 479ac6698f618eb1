"""The peach garden: a terrace among the clouds with nine fields in a diamond, its peach trees and money trees in five
grades, the marks that hang on them, and the seed cards of the planting dialogs."""

import random

from builder.animation import Animation
from builder.catalogue import animation, backdrop, picture
from parts.effects import burst, flash, shockwave, twinkle
from parts.lettering import lettered
from parts.light import glow, ground_shadow, sparkles
from parts.objects import coin, fitted, hourglass, peach, shape
from parts.ornament import disc, gilded, plaque
from parts.palette import GOLD, INK, finish, tones
from parts.scenery import cloud, cloud_bank, heaven, roof, tree
from parts.svg import at, circle, ellipse, faded, linear, mirrored, path, polygon, radial, rect, shadowed, stroke

BLOCK = (175, 117)
GROUND = (10, 12, 155, 93)  # the part of a block picture that the farm shows
TREE = (140, 62)
GRADE = (100, 100)
CARD = (124, 250)
FRAME = (130, 256)
CHOICE = (180, 150)

# By grade, 1 to 5: the colour of its card, and how laden its tree is.
GRADES = {1: ("#f1f0f0", 2), 2: ("#67e653", 3), 3: ("#589de3", 4), 4: ("#b426ff", 5), 5: ("#fc970b", 7)}


def diamond(width, height, inset=0):
    """The points of the diamond through the middles of a region's sides, drawn in from them by `inset`."""
    x, y, w, h = GROUND
    cx, cy = x + w / 2, y + h / 2
    half_w, half_h = w / 2 - inset, h / 2 - inset * h / w
    return [(cx, cy - half_h), (cx + half_w, cy), (cx, cy + half_h), (cx - half_w, cy)]


def earth_sides(points, depth, colour):
    """The two front faces of a raised diamond, so that it reads as a bed of earth."""
    top, right, bottom, left = points
    face = f"M{left[0]} {left[1]}L{bottom[0]} {bottom[1]}L{right[0]} {right[1]}L{right[0]} {right[1] + depth}" \
           f"L{bottom[0]} {bottom[1] + depth}L{left[0]} {left[1] + depth}Z"
    return path(face, linear(colour, "#2e1a10"), INK, 1)


def tilled_field(width, height):
    """A raised bed of dark, ploughed earth with a stone rim."""
    points = diamond(width, height, 4)
    bed = earth_sides(points, 8, "#6a4028") + path(polygon(points), linear("#8a5a36", "#5a3820"), "#d9c49a", 2.4)
    chance, furrows = random.Random(3), ""
    top, right, bottom, left = points
    for step in range(1, 7):
        share = step / 7
        start = (top[0] + (left[0] - top[0]) * share, top[1] + (left[1] - top[1]) * share)
        end = (right[0] + (bottom[0] - right[0]) * share, right[1] + (bottom[1] - right[1]) * share)
        furrows += stroke(f"M{start[0]} {start[1]}L{end[0]} {end[1]}", "#3e2414", 2.2, opacity=0.7)
        furrows += stroke(f"M{start[0]} {start[1] + 2.5}L{end[0]} {end[1] + 2.5}", "#b07a4a", 1, opacity=0.6)
    pebbles = "".join(circle(chance.uniform(60, 115), chance.uniform(45, 75), chance.uniform(1, 2), "#c8b08a")
                      for _ in range(8))
    return bed + furrows + pebbles


def grass_field(width, height):
    """A field not yet the player's: wild grass and flowers, with a rope across it."""
    points = diamond(width, height, 4)
    bed = earth_sides(points, 8, "#4f7a3a") + path(polygon(points), linear("#8cc866", "#4f8a3a"), "#2f5a26", 1.6)
    chance, tufts = random.Random(5), ""
    for _ in range(26):
        x, y = chance.uniform(45, 130), chance.uniform(35, 82)
        if abs(x - 87.5) / 77 + abs(y - 58.5) / 46 > 0.82:
            continue
        tufts += stroke(f"M{x - 3} {y}L{x - 1} {y - 7}M{x} {y}V{y - 9}M{x + 3} {y}L{x + 1} {y - 6}", "#2f6a2a", 1.3)
    for x, y, colour in ((70, 50, "#ffd0e0"), (104, 66, "#fff2a0"), (92, 40, "#ffffff"), (60, 68, "#ffd0e0")):
        tufts += circle(x, y, 2.4, colour, INK, 0.4)
    top, right, bottom, left = points
    rope = stroke(f"M{left[0] + 20} {left[1] + 8}Q87 70 {right[0] - 20} {right[1] + 8}", "#d9b26a", 1.8)
    posts = rect(left[0] + 17, left[1] - 8, 5, 18, "#8a5a36", 1, INK, 0.8)
    posts += rect(right[0] - 22, right[1] - 8, 5, 18, "#8a5a36", 1, INK, 0.8)
    return bed + tufts + rope + posts


def peach_tree(width, height, grade):
    """A peach tree pruned low and wide, as orchards keep them, fuller and more laden with each grade; the best glows.

    It stands at its field's far corner, so that the first field's tree keeps under the garden's title."""
    colour, fruit = GRADES[grade]
    chance = random.Random(grade * 7)
    crown = at(0, 0, tree("green", grade + 2), _spread(grade))
    peaches = ""
    for _ in range(fruit):
        peaches += at(chance.uniform(-36, 36), chance.uniform(-38, -20), peach(), 0.26)
    aura = at(0, -28, glow(38, colour, 0.45)) if grade >= 3 else ""
    sparkle = at(-40, -54, sparkles(80, 30, grade, "#fffbe0", 4, grade)) if grade >= 4 else ""
    art = ground_shadow(34, 6) + aura + crown + peaches + sparkle
    return at(width / 2, height - 5, shadowed(art, 1, 1.1))


def money_tree(width, height, grade):
    """A money tree pruned low and wide, in leaf of its grade's metal, hung with coins."""
    metals = {1: "bronze", 2: "steel", 3: "gold", 4: "violet", 5: "gold"}
    colour, count = GRADES[grade]
    chance = random.Random(grade * 11)
    crown = at(0, 0, tree("gold" if grade >= 3 else "green", grade + 4), _spread(grade))
    coins = ""
    for _ in range(count + 1):
        x, y = chance.uniform(-36, 36), chance.uniform(-36, -22)
        coins += stroke(f"M{x} {y - 7}V{y}", "#c0302a", 1.1) + at(x, y + 5, coin("bronze" if grade < 3 else "gold"),
                                                                  0.24)
    aura = at(0, -28, glow(38, colour, 0.45)) if grade >= 3 else ""
    ingot = at(20, -3, coin(metals[grade]), 0.26)
    return at(width / 2, height - 5, shadowed(ground_shadow(34, 6) + aura + crown + coins + ingot, 1, 1.1))


def _spread(grade):
    """A crown wider than it is high, a little larger with each grade."""
    return 0.8 + grade * 0.04, 0.46 + grade * 0.02


def for_sale(width, height):
    """A little signboard on a stake: the field may be broken open."""
    stake = rect(width / 2 - 3, height * 0.45, 6, height * 0.5, linear("#a07044", "#5e3c2a"), 1, INK, 0.8)
    board = gilded(f"M6 6H{width - 6}V{height * 0.52}H6Z", linear("#b0302a", "#7a1a16"), 1.8)
    return shadowed(stake + board + lettered(width / 2, height * 0.3, "可开垦", 15), 1, 1.2)


def speed_up(width, height):
    """A medallion with a winged hourglass: the tree can be made ripe at once."""
    wings = mirrored(path("M6-4Q16-14 22-6Q16-6 14 0Q18 2 12 4Z", "#fffbe8", INK, 0.8))
    art = disc(width / 2 - 2, "azure") + at(0, 0, hourglass("gold"), 0.32) + wings
    return at(width / 2, height / 2, shadowed(art, 1, 1))


def harvest(width, height):
    """A basket brimming with peaches and coins, under a flag that says the tree is ripe."""
    light, middle, dark = tones("wood")
    basket = path("M-24-4H24L18 20H-18Z", linear(light, dark), INK, 1.2)
    weave = "".join(stroke(f"M{x}-4L{x * 0.75} 20", dark, 1) for x in range(-18, 20, 8))
    heap = at(-11, -8, peach(), 0.3) + at(10, -7, coin("gold"), 0.3) + at(-1, -15, peach(), 0.3)
    flag = rect(-20, -40, 40, 17, "#c0302a", 3, GOLD, 1) + lettered(0, -31, "收获", 13)
    art = glow(34, "#fff2a0", 0.6) + heap + basket + weave + flag
    return at(width / 2, height * 0.7, shadowed(art, 1, 1.1), 0.92)


def terrace(width, height):
    """The garden: a floating terrace of heaven with the big bed in its middle, a gate, a pavilion and peach trees."""
    drawing = heaven(width, height, "day", 13)
    cx, cy = 424, height - 226
    ground = [(cx, cy - 175), (cx + 270, cy), (cx, cy + 175), (cx - 270, cy)]
    ground_sides = earth_sides(ground, 30, "#8a6a4a")
    lawn = path(polygon(ground), radial("#b8e08a", "#6aa84a"), "#f3e2c0", 4)
    paving = path(polygon([(x + (cx - x) * 0.06, y + (cy - y) * 0.06) for x, y in ground]), "none", "#fff3d8", 1.4,
                  opacity=0.6)
    drawing += ground_sides + lawn + paving
    for x, y, seed, scale in ((90, 300, 2, 1.1), (770, 300, 4, 1.05), (150, 380, 6, 0.9), (700, 390, 8, 0.95)):
        drawing += at(x, y, tree("pink", seed), scale)
        drawing += "".join(at(x + dx, y + dy, peach(), 0.3) for dx, dy in ((-20, -58), (18, -62), (0, -78)))
    pavilion = at(120, 180, rect(-40, -50, 8, 50, "#b0302a", 1, INK) + rect(32, -50, 8, 50, "#b0302a", 1, INK)
                  + at(0, -50, roof(110, "jade")))
    drawing += pavilion
    for x, y in ((40, 440), (330, 462), (610, 455), (820, 430)):
        drawing += at(x, y, faded(cloud(), 0.9), 1.2)
    drawing += at(300, 20, faded(cloud_bank(260, 60, 3), 0.7)) + at(600, 30, faded(cloud_bank(220, 50, 5), 0.6))
    return drawing


def grade_card(width, height, grade):
    """The face of a grade's card: lacquer of the grade's colour in a gold rim."""
    colour, _ = GRADES[grade]
    face = rect(3, 3, width - 6, height - 6, linear(colour, "#2a1a30"), 10, GOLD, 2.4)
    inner = rect(10, 10, width - 20, height - 20, "none", 7, "#fff3d8", 1, opacity=0.5)
    stars = "".join(at(width / 2 + (i - (grade - 1) / 2) * 16, height - 22, lettered(0, 0, "★", 14)) for i in
                    range(grade))
    return shadowed(face + inner + at(width / 2, height * 0.36, glow(50, "#ffffff", 0.25)) + stars, 1, 1)


def card_frame(width, height):
    """The light around the grade that is drawn: thick glowing gold, nothing in the middle."""
    outer = rect(2, 2, width - 4, height - 4, "none", 12, "#ffe27a", 5)
    glowing = rect(6, 6, width - 12, height - 12, "none", 9, "#fff6c0", 2, opacity=0.8)
    return outer + glowing


def seed_tray(width, height):
    """The board on which the five seed cards lie: dark lacquered wood under a faint band of cloud and blossoms."""
    board = rect(3, 3, width - 6, height - 6, linear("#3a2418", "#1c100a"), 14, GOLD, 2.4)
    board += rect(10, 10, width - 20, height - 20, "none", 10, "#fff3d8", 1, opacity=0.35)
    chance, petals = random.Random(17), ""
    for _ in range(14):
        place = (chance.uniform(20, width - 20), chance.uniform(16, height - 16))
        petals += at(*place, peach(), chance.uniform(0.2, 0.32))
    clouds = at(width * 0.08, height * 0.82, cloud_bank(width * 0.84, height * 0.2, 6, "#5a3e30", "#3a2418"))
    return shadowed(board) + faded(clouds, 0.5) + faded(petals, 0.22)


def grade_picture(width, height, kind, grade):
    recipe = peach_tree if kind == "peach" else money_tree
    return at(0, 0, recipe(width, height, grade))


def separator(width, height):
    line = rect(0, height / 2 - 1, width, 2, linear((0, "#d9b26a00"), (0.5, "#ffe9a0"), (1, "#d9b26a00"), to=(1, 0)))
    return line + at(width / 2, height / 2, path("M-6 0L0-4L6 0L0 4Z", GOLD, INK, 0.6))


def choice(width, height, kind):
    """The chooser's picture of a tree, standing on its little bed."""
    bed = ellipse(width / 2, height - 18, 60, 14, linear("#8a5a36", "#4a2e1a"), INK, 1)
    art = money_tree(width, height - 12, 4) if kind == "money" else peach_tree(width, height - 12, 4)
    return bed + at(0, 0, art)


def planting():
    """Leaves and light spring up where a tree is planted."""
    effect = Animation(180, 180)
    play = effect.movement("play", frames=26)
    flash(effect, play, 0, 14, 70, "#e8ffc0")
    shockwave(effect, play, 2, 18, 80, "#b0f070")
    burst(effect, play, 4, 20, 75, "#ffe9a0", 10)
    for start, x, y in ((6, -40, 10), (10, 36, 30), (14, -10, 50)):
        twinkle(effect, play, start, 12, x, y, 10, "#ffffff")
    play.event(20, "planted")
    return effect


CATALOGUE = [
    backdrop("RES_PANTAO_BG", (854, 480), terrace),
    picture("RES_PANTAO_BLOCK_OPEN", BLOCK, tilled_field),
    picture("RES_PANTAO_BLOCK_CLOSE", BLOCK, grass_field),
    *[picture(("RES_PANTAO_PANTAOTREE_PRE", n), TREE, peach_tree, n) for n in range(1, 6)],
    *[picture(("RES_PANTAO_MONEYTREE_PRE", n), TREE, money_tree, n) for n in range(1, 6)],
    picture("RES_PANTAO_PLANT_KEKAIKEN", (70, 64), for_sale),
    picture("RES_PANTAO_PLANT_ADDSPEED", (40, 40), speed_up),
    picture("RES_PANTAO_PLANT_SHOUHUO", (54, 54), harvest),
    picture("RES_PANTAO_PLANT_XIAN", (560, 10), separator),
    picture("RES_PANTAO_PLANT_ZHONGDITUSMALL", FRAME, card_frame),
    picture("RES_PANTAO_PLANT_DITU", (700, 290), seed_tray),
    *[picture(("RES_PANTAO_PLANT_ZHONGDITU", n), CARD, grade_card, n) for n in range(1, 6)],
    *[picture(key, GRADE, grade_picture, "peach", n) for n, key in enumerate(
        ("RES_PANTAO_PLANT_CANPIN", "RES_PANTAO_PLANT_FANPIN", "RES_PANTAO_PLANT_LIANGPIN", "RES_PANTAO_PLANT_ZHENPIN",
         "RES_PANTAO_PLANT_JIPIN"), 1)],
    *[picture(key, GRADE, grade_picture, "money", n) for n, key in enumerate(
        ("RES_PANTAO_PLANT_CANPIN2", "RES_PANTAO_PLANT_FANPIN2", "RES_PANTAO_PLANT_LIANGPIN2",
         "RES_PANTAO_PLANT_ZHENPIN2", "RES_PANTAO_PLANT_JIPIN2"), 1)],
    picture("RES_PANTAO_SELECT_PLANT_PRE", CHOICE, choice, "peach"),
    picture("RES_PANTAO_SELECT_PLANT_ZHAOCAI", CHOICE, choice, "money"),
    animation("RES_PANTAO_PLANT_EFFECT", planting),
]
