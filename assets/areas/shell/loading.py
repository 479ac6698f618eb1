"""The posters and the bar of the loading screen."""

import random

from builder.catalogue import backdrop, picture
from figures import draw, look_of, poses
from parts.lettering import lettered
from parts.light import glow, ground_shadow, rays, ring, sparkles
from parts.objects import blossom
from parts.ornament import bar_fill, bar_track, gilded, stud
from parts.palette import CREAM, GOLD, INK, finish
from parts.scenery import cloud, hall, heaven, island, lantern, mist, pine, tree
from parts.svg import at, blurred, circle, ellipse, faded, haloed, linear, path, rect, shadowed, stroke

# Posters are drawn on this canvas. A wide screen crops 50 from its top and bottom.
WIDTH, HEIGHT = 960, 640
FAIRY = poses.HEROIC.but(arm=84, aim=8, off=-62, wind=28, nod=-3)


def hero(x, y, figure, pose, scale, facing=1):
    return at(x, y, haloed(draw(look_of(figure), pose), "#fff6dc", 2.2, 0.9), (scale * facing, scale))


def halo(x, y, colour):
    return at(x, y, faded(rays(430, 18, colour), 0.55) + faded(ring(235, colour, 0.08), 0.7))


def scattered(drawing, count, seed, top=40, bottom=560, turn=180):
    chance = random.Random(seed)
    return "".join(
        at(
            chance.uniform(0, WIDTH),
            chance.uniform(top, bottom),
            drawing,
            chance.uniform(0.5, 1.3),
            chance.uniform(-turn, turn),
        )
        for _ in range(count)
    )


def petals(colour, seed):
    return scattered(path("M0-8Q8-2 0 8Q-7 0 0-8Z", linear("#ffffff", colour)), 46, seed)


def banner(x, name, verse, colour):
    """A hanging name board, with two lines of verse on the side towards the middle."""
    foot = 130 + 92 * len(name)
    board = gilded(f"M-58 96L0 72L58 96V{foot}L0 {foot + 26}L-58 {foot}Z", finish(colour), 4)
    tassel = stroke(f"M0 {foot + 26}v30", GOLD, 2) + path(f"M-4 {foot + 52}h8l6 44h-20Z", finish("lacquer"), INK)
    drawing = shadowed(stroke("M0 0V72", GOLD, 2.5) + tassel + board + at(0, foot + 50, stud(7)), 6, 5)
    drawing += "".join(lettered(0, 160 + 92 * i, character, 84) for i, character in enumerate(name))
    side = 1 if x < WIDTH / 2 else -1
    for column, line in enumerate(verse if side < 0 else verse[::-1]):
        top = 122 + 44 * verse.index(line)
        for row, character in enumerate(line):
            drawing += lettered(side * (94 + 42 * column), top + 35 * row, character, 30, CREAM, "#2a1830")
    return at(x, 0, drawing)


def lotus():
    petal = path("M0 0Q-15-18 0-40Q15-18 0 0Z", linear("#ffffff", "#f77fb0"), "#b0406a", 0.9)
    pad = ellipse(0, 3, 50, 11, finish("jade"), "#0d4030", 1)
    return pad + "".join(at(0, 0, petal, turn=turn) for turn in (-72, 72, -38, 38, 0))


def company():
    scene = heaven(WIDTH, HEIGHT, "day", 3) + halo(480, 250, "#fff0b0")
    scene += at(480, 290, island(430, 4) + at(-150, 4, tree(), 0.8) + at(152, 4, pine(), 0.8) + hall(120, 3, "amber"))
    riders = (
        (130, 290, 166, poses.SOARING, 1.45),
        (835, 290, 285, poses.SOARING, 1.45),
        (105, 520, 62, poses.CHEER, 1.7),
        (855, 520, 14, poses.HEROIC, 1.7),
        (285, 500, 311, poses.HEROIC, 1.9),
        (675, 500, 169, FAIRY, 1.9),
        (475, 545, 63, poses.HEROIC, 2.15),
    )
    for x, y, figure, pose, scale in riders:
        facing = 1 if x < WIDTH / 2 else -1
        scene += at(x, y + 6, cloud(), (scale * 0.62 * facing, scale * 0.62)) + hero(x, y, figure, pose, scale, facing)
    return scene + sparkles(WIDTH, 420, 22, size=9)


def daqiao():
    scene = heaven(WIDTH, HEIGHT, "night", 5) + rect(0, 450, WIDTH, 190, linear("#5a84ac", "#14305a", "#0a1834"))
    scene += at(480, 450, mist(1300, 90, "#a8c8e8", 0.8)) + at(95, 462, hall(96, 2, "azure"), 1.1)
    scene += scattered(stroke("M-34 0H34", "#bfe0ff50", 2), 44, 2, 480, 630, 0)
    scene += scattered(lantern("orange"), 17, 9, 50, 380, 8) + halo(350, 320, "#8ad0ff")
    scene += "".join(at(x, y, lotus(), s) for x, y, s in ((620, 505, 0.7), (110, 560, 1.1), (760, 570, 1.2)))
    scene += at(350, 540, glow(150, "#8ad0ff", 0.6), (1.4, 0.3)) + at(350, 532, lotus(), (3, 1.5))
    return scene + hero(350, 522, 315, FAIRY, 3.5) + banner(840, "大乔", ("一灯照水月", "国色满江东"), "azure")


def zhaoyun():
    pennant = path("M0-150Q40-160 92-128Q50-120 74-92Q36-104 0-84Z", finish("lacquer"), INK, 1.2)
    flag = stroke("M0 0V-164", "#3a2418", 4) + pennant + lettered(30, -121, "赵", 30)
    scene = heaven(WIDTH, HEIGHT, "dusk", 7) + halo(600, 310, "#ffd890")
    scene += at(610, 535, island(760, 2, "#a08a50")) + at(330, 540, flag, 0.9, -8) + at(850, 530, flag, 1.3, 6)
    sweep = path("M850 440Q560 600 350 330Q540 520 850 440Z", linear("#7ac8ff00", "#e8f8ff", to=(1, 0)))
    scene += at(610, 540, ground_shadow(130, 20))
    scene += hero(610, 540, 63, poses.HEROIC.but(mood="fierce", wind=38), 3.4, -1)
    scene += haloed(sweep, "#7ac8ff", 8) + scattered(glow(6, "#ffb040"), 60, 4)
    return scene + banner(120, "赵云", ("银枪破万骑", "一身都是胆"), "lacquer")


def zhuge():
    def trigram(bits):
        bars = ("M-26 {0}H26" if bits >> i & 1 else "M-26 {0}H-6M6 {0}H26" for i in range(3))
        return stroke("".join(bar.format(-196 - 13 * i) for i, bar in enumerate(bars)), CREAM, 6)

    seal = "".join(at(0, 0, trigram(bits), turn=45 * i) for i, bits in enumerate((7, 6, 2, 4, 0, 1, 5, 3)))
    seal += "".join(circle(0, 0, radius, None, CREAM, 2) for radius in (174, 242, 250))
    dipper = ((560, 90), (600, 76), (636, 92), (664, 120), (660, 160), (712, 172), (728, 132))
    scene = heaven(WIDTH, HEIGHT, "dawn", 11) + at(350, 310, glow(330, "#5a7ae0", 0.9) + haloed(seal, "#6aa8ff", 6))
    scene += stroke("M" + "L".join(f"{x} {y}" for x, y in dipper), "#ffffff70", 1.2)
    scene += "".join(at(x, y, glow(12, "#ffffff")) for x, y in dipper)
    scene += at(350, 540, island(620, 6)) + at(95, 540, pine(), 1.9) + at(800, 545, island(170, 3) + hall(60, 1))
    scene += at(350, 545, ground_shadow(120, 18)) + hero(350, 545, 14, poses.HEROIC.but(wind=26), 3.4)
    return scene + banner(850, "诸葛亮", ("羽扇定三分", "东风借一帆"), "night")


def diaochan():
    craters = "".join(circle(x, y, r, "#e8d8b060") for x, y, r in ((-120, -70, 40), (110, -110, 26), (140, 30, 44)))
    moon = glow(420, "#ffe0ec", 0.7) + circle(0, 0, 225, linear("#fffdf0", "#ffe6c0")) + blurred(craters, 5)
    scene = heaven(WIDTH, HEIGHT, "night", 2) + at(610, 290, moon)
    scene += at(905, 520, island(260, 8, "#5a9a78") + tree("pink", 3), 1.5) + at(400, 170, cloud("#f4e6f8"), 1.1)
    scene += at(610, 540, cloud("#fff0f6", "#e08ab0"), (-2.5, 2)) + hero(610, 525, 169, FAIRY.but(roll=-4), 3.5, -1)
    return scene + petals("#f77fb0", 5) + banner(120, "貂蝉", ("起舞云遮月", "回眸倾九州"), "violet")


def xiaoqiao():
    wing = path("M0 0Q-4-20-18-16Q-22-4-8 1Q-18 8-10 13Q-2 12 0 0Z", linear("#fff6a0", "#f58a1f"), INK, 0.8)
    butterfly = wing + at(0, 0, wing, (-1, 1)) + stroke("M0-7V8", INK, 2)
    scene = heaven(WIDTH, HEIGHT, "day", 13) + halo(360, 320, "#ffe0d0") + at(420, 530, island(1000, 5))
    scene += at(610, 500, hall(80, 1, "jade"), 1.1)
    scene += at(90, 530, tree("pink", 2), 2.7) + at(790, 545, tree("pink", 6), 1.4)
    scene += scattered(at(0, 0, blossom(), 0.26), 26, 3, 520, 580)
    scene += at(370, 548, ground_shadow(100, 16)) + hero(370, 570, 170, poses.CHEER.but(roll=4), 3.5)
    scene += scattered(butterfly, 7, 12, 80, 400, 40) + petals("#ffa8c8", 8)
    return scene + banner(850, "小乔", ("桃花随扇起", "一笑满城春"), "jade")


def poster(width, height, scene):
    """The foot darkens, to carry the bar."""
    shade = rect(0, HEIGHT - 120, WIDTH, 120, linear("#0c081800", "#0c0818c0"))
    return at(0, 0, scene() + shade, (width / WIDTH, height / HEIGHT))


POSTERS = {
    "ALL": company,
    "DAQIAO": daqiao,
    "ZHAOYUN": zhaoyun,
    "ZHUGE": zhuge,
    "DIAOCHAN": diaochan,
    "XIAOQIAO": xiaoqiao,
}


def inlaid_fill(width, height):
    """The fill lies over the whole track, so it leaves the track's rim clear itself."""
    return at(4, 4, bar_fill(width - 8, height - 8, "amber"))


CATALOGUE = [
    [backdrop(f"RES_LOADING_BG_{key}", (720, 480), poster, scene, density=2) for key, scene in POSTERS.items()],
    picture("RES_LOADING_BAR_BG", (42, 24), bar_track),
    picture("RES_LOADING_BAR_FILL", (42, 24), inlaid_fill),
]
