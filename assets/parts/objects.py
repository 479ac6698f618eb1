"""Painted things. Each takes a colour and fits a square of SIZE around the origin."""

from .lettering import lettered
from .light import glow, sparkle
from .ornament import orb, stud
from .palette import GILT, GOLD, GOLD_LEAF, INK, PAPER, PARCHMENT, SHADE, finish, tones
from .svg import (
    around,
    at,
    circle,
    darker,
    ellipse,
    lighter,
    linear,
    mirrored,
    mix,
    path,
    polar,
    polygon,
    radial,
    rect,
    shadowed,
    star,
    stroke,
    text,
)

SIZE = 60
CORD = "#d8322a"


def shape(d, fill, line=1.3):
    """An inked shape, lit from the left."""
    return path(d, fill) + path(d, SHADE, INK, line)


def _shine(d, line=1.8):
    return stroke(d, "#ffffffb8", line)


def coin(colour="bronze"):
    light, middle, dark = tones(colour)
    marks = "".join(text(*polar(13.5, turn), word, 10.5, darker(dark)) for turn, word in zip((0, 180, 90, 270), "天元通宝"))
    return (
        circle(1.2, 2, 25, dark, INK, 1.5)
        + circle(0, 0, 25, linear(lighter(light), light, middle, to=(0.6, 1)), INK, 1.5)
        + circle(0, 0, 20.5, linear(middle, light), dark, 1.3)
        + marks
        + rect(-7, -7, 14, 14, light, 1, dark)
        + rect(-4.6, -4.6, 9.2, 9.2, INK)
        + _shine("M-20-10A22.5 22.5 0 0 1-5-22")
    )


def coins(colour="bronze"):
    return at(-11, -9, coin(colour), 0.64, -20) + at(13, -4, coin(colour), 0.6, 25) + at(-2, 10, coin(colour), 0.72)


def ingot(colour="gold"):
    light, middle, dark = tones(colour)
    hull = "M-28-9Q-14 5 0 5T28-9Q26 8 17 17Q0 25-17 17Q-26 8-28-9Z"
    return (
        path("M-28-9Q-22-15-10-9H10Q22-15 28-9Q14 9 0 8T-28-9Z", linear(light, dark), INK, 1.5)
        + ellipse(0, -5, 13.5, 14, radial("#ffffff", light, middle, dark, centre=(0.38, 0.25), radius=0.9), INK, 1.3)
        + path(hull, linear(lighter(light), (0.5, middle), mix(dark, "#c05a10", 0.5)), INK, 1.5)
        + stroke("M-9 14q-4-5 1-5t3 4q5 4 10 0q-2-4 3-4t1 5", dark, 1.1)
        + _shine("M-23-1Q-21 8-16 13")
        + at(15, -14, sparkle(8))
    )


def gem(colour="red", sides=6):
    light, middle, dark = tones(colour)
    start = 180 / sides if sides in (6, 8) else 0
    outer, inner = ([polar(radius, start + i * 360 / sides) for i in range(sides)] for radius in (26, 14.5))
    facets = ""
    for i in range(sides):
        j = (i + 1) % sides
        facing = -(outer[i][1] + outer[j][1] + (outer[i][0] + outer[j][0]) * 0.6) / 58
        paint = mix(middle, lighter(light) if facing > 0 else darker(dark, 0.2), min(abs(facing), 1))
        facets += path(polygon([outer[i], outer[j], inner[j], inner[i]]), paint, lighter(middle), 0.5)
    table = path(polygon(inner), linear(darker(middle, 0.15), middle, light, to=(0.7, 1)), lighter(light), 0.9)
    glint = path(polygon([inner[-1], inner[0], inner[-2]]), "#ffffff55")
    return facets + table + glint + path(polygon(outer), None, darker(dark, 0.55), 1.6)


def crystal(colour="cyan"):
    light, middle, dark = tones(colour)
    prism = path("M-8 0V-34L0-46L8-34V0L0 5Z", linear(light, middle), darker(dark, 0.5), 1.5)
    prism += path("M0-46L8-34V0L0 5L2-32Z", dark, opacity=0.6) + _shine("M-5-8V-32L-1-39", 1.3)
    cluster = at(-5, 21, prism, 0.74, -32) + at(6, 22, prism, 0.68, 36) + at(0, 21, prism, 1.05, 3)
    return cluster + at(9, -14, sparkle(8, light))


def shard(colour="purple"):
    light, middle, dark = tones(colour)
    piece = path("M-4-26L17-12L12-2L21 8L2 25L-4 13L-19 10L-13-6Z", linear(light, middle, dark), darker(dark, 0.5), 1.6)
    facets = path("M-4-26L0-2L-19 10L-13-6Z", "#ffffff60") + path("M0-2L21 8L2 25L-4 13Z", "#00000038")
    return piece + facets + at(-20, -18, piece, 0.26, 40) + at(21, 22, piece, 0.22, -30) + at(8, -13, sparkle(8, light))


def flame(colour="orange"):
    light, middle, dark = tones(colour)
    tongue = "M2-28C5-17 13-15 13-6Q17-9 17-15C30 4 20 27 0 27S-28 7-16-10Q-15-4-11-2C-14-15-1-17 2-28Z"
    core = at(0, 8, path(tongue, linear(light, "#ffffff")), 0.6)
    return path(tongue, linear(light, middle, mix(middle, dark, 0.5)), darker(dark, 0.4), 1.5) + core


def spirit(colour="cyan"):
    return flame(colour) + mirrored(path("M-10 8L-2 12Q-9 16-10 8Z", tones(colour)[2]))


def droplet(colour="cyan"):
    light, middle, dark = tones(colour)
    paint = radial("#ffffff", (0.3, light), (0.65, middle), dark, centre=(0.5, 0.78), radius=0.75)
    body = path("M0-28C6-14 20-5 20 8A20 19 0 0 1-20 8C-20-5-6-14 0-28Z", paint, darker(dark, 0.4), 1.6)
    return body + _shine("M-14 7Q-14-2-5-11", 2.8) + at(13, -13, sparkle(9, light))


def pill(colour="red"):
    swirl = stroke("M-14 4C-12 16 10 16 10 4C10-4-2-5-3 2C-3 6 3 6 3 3", GOLD, 1.8)
    return glow(30, tones(colour)[0], 0.8) + orb(20, colour) + swirl + at(15, -15, sparkle(8))


def peach(colour="pink"):
    _, middle, dark = tones(colour)
    paint = linear(mix(middle, "#e8304a", 0.5), (0.45, lighter(middle, 0.2)), "#fff0c0")
    fruit = path("M3-26C10-17 25-11 24 5C23 21 8 24 0 21C-10 25-24 18-24 3C-24-13-5-16 3-26Z", paint, INK, 1.4)
    leaf = shape("M0 21Q12 9 28 19Q15 32 0 21Z", finish("green")) + stroke("M2 21Q13 18 23 20", "#1d5a26")
    return fruit + stroke("M3-23Q12-2 2 18", dark, 1.2, opacity=0.6) + _shine("M-18 0Q-16-8-9-12", 2.4) + mirrored(leaf)


def bun(colour="white"):
    paint = radial("#ffffff", (0.6, lighter(tones(colour)[1], 0.4)), "#dcb98a", centre=(0.4, 0.3), radius=0.8)
    body = path("M-6-15L-5-21Q0-18 5-21L6-15C20-11 27 1 26 11C24 25-24 25-26 11C-27 1-20-11-6-15Z", paint, INK, 1.5)
    pleats = mirrored(stroke("M-5-14Q-15-8-17 1M-2-13Q-7-5-7 3", "#b98d5e", 1.4))
    return body + pleats + circle(0, 11, 3, CORD)


def tablet(colour="jade", word="令"):
    """A jade token on a cord."""
    light, middle, dark = tones(colour)
    outline = "M0-25Q6-25 8-20Q17-21 17-12V19Q17 23 12 23L0 28L-12 23Q-17 23-17 19V-12Q-17-21-8-20Q-6-25 0-25Z"
    body = path(outline, linear(light, middle, dark, to=(0.5, 1)), INK, 3.6) + path(outline, None, GILT, 1.8)
    field = rect(-12, -12, 24, 30, dark, 3, light, 0.8, fill_opacity=0.45)
    cord = stroke("M0-19C-9-31 9-31 0-19", CORD, 2) + circle(0, -18.5, 2.2, INK)
    return body + field + cord + lettered(0, 3, word, 18, outline=darker(dark))


def scroll(colour="red", word=""):
    sheet = shape("M-21-19Q0-15 21-19V19Q0 23-21 19Z", PARCHMENT)
    rod = rect(-24.5, -27, 5, 54, GILT, 2.5, INK) + shape("M-27-22H-17V22H-27Z", tones(colour)[1])
    lines = stroke("M-10-9V12M-3-8V6M4-8V13M11-9V2", "#8a6a48", 1.8, stroke_dasharray="4 3")
    return sheet + (text(0, 1, word, 27, tones(colour)[2]) if word else lines) + mirrored(rod)


def book(colour="blue"):
    pages = shape("M-17-21H22V26H-15Q-20 25-20 20Z", PAPER) + stroke("M-14 23.5H20", "#b09870", 0.8)
    cover = shape("M-20-25H19V21H-20Z", finish(colour)) + stroke("M-14-25V21M-20-16h6M-20-2h6M-20 12h6", PAPER, 1.1)
    label = rect(2, -21, 13, 28, PAPER, 0, INK, 0.8) + text(8.5, -13, "天", 11, INK) + text(8.5, -1, "书", 11, INK)
    return at(0, 0, pages + cover + label, turn=-8)


def chest(colour="lacquer"):
    light, middle, dark = tones(colour)
    box = shape("M-25 0H25L23 22H-23Z", linear(middle, dark))
    lid = shape("M-26 0C-27-15-21-21-14-21H14C21-21 27-15 26 0Z", linear(light, middle))
    strap = path("M-17-21H-11Q-15-12-14 0V22H-20V0Q-22-14-17-21Z", GILT, INK, 0.9)
    strap += "".join(circle(-17, y, 1.1, "#7a4a12") for y in (-9, 8, 14)) + path("M-25 25V18H-14V25Z", GILT, INK, 0.9)
    lock = rect(-27, -2.5, 54, 5, GILT, 1.5, INK, 0.9) + path("M0-9Q11-8 9 2Q8 10 0 13Q-8 10-9 2Q-11-8 0-9Z", GILT, INK)
    return box + lid + _shine("M-8-17H8") + mirrored(strap) + lock + at(0, 1, stud(5))


def open_chest(colour="lacquer"):
    """The chest with its lid thrown back over a heap of gold."""
    light, middle, dark = tones(colour)
    # The lid shows its inside, in shadow, and leans back wider than the box.
    lid = shape("M-26-4C-29-17-27-28-19-31H19C27-28 29-17 26-4Z", linear(darker(dark, 0.3), dark))
    lid += stroke("M-16-30Q-19-17-20-4M16-30Q19-17 20-4", GILT, 3) + _shine("M-10-26H10")
    mouth = shape("M-26-4H26L25 2H-25Z", "#2a0c06")
    hoard = at(-11, -3, coin("gold"), 0.36, -15) + at(11, -2, coin("gold"), 0.34, 20) + at(0, -7, coin("gold"), 0.42)
    box = shape("M-25 0H25L23 22H-23Z", linear(middle, dark))
    strap = path("M-20 0H-14V22H-20Z", GILT, INK, 0.9) + path("M-25 25V18H-14V25Z", GILT, INK, 0.9)
    lock = path("M0 1Q8 2 7 8Q6 13 0 15Q-6 13-7 8Q-8 2 0 1Z", GILT, INK)
    return lid + mouth + hoard + at(0, 12, sparkle(6)) + box + mirrored(strap) + lock + at(0, 7, stud(4))


def gift(colour="red"):
    light, middle, dark = tones(colour)
    box = shape("M-21-3H21V25H-21Z", linear(dark, (0.3, middle), dark))
    box += shape("M-25-12H25V0H-25Z", linear(light, middle))
    loop = path("M0-12C-4-30-26-30-18-16Q-12-11 0-12Z", GOLD_LEAF, INK, 1.2) + stroke("M-3-14Q-9-21-14-21", "#b8761c")
    return box + rect(-4.5, -12, 9, 37, GILT, 0, INK, 0.9) + mirrored(loop) + circle(0, -13, 4.5, GOLD_LEAF, INK)


def pouch(colour="red", word="福"):
    light, middle, dark = tones(colour)
    paint = radial(light, middle, dark, centre=(0.38, 0.35), radius=0.75)
    frill = shape("M-8-12L-16-24Q-9-28-5-24Q0-30 5-24Q9-28 16-24L8-12Z", middle)
    sack = path("M-8-13C-30-2-30 26-8 26H8C30 26 30-2 8-13Z", paint, INK, 1.4)
    cord = stroke("M8-12Q20-14 23-5", GOLD, 1.8) + rect(-11, -15, 22, 5, GILT, 2.5, INK, 0.9) + at(23, -3, stud(3.5))
    return frill + sack + cord + lettered(0, 9, word, 19, outline=darker(dark))


def gourd(colour="orange"):
    light, middle, dark = tones(colour)
    paint = radial(light, middle, dark, centre=(0.35, 0.4), radius=0.75)
    body = path("M-3-23C-15-20-13-8-6-5C-24 2-20 28 0 28S24 2 6-5C13-8 15-20 3-23Z", paint, INK, 1.4)
    ribbon = stroke("M-7-5Q0-2 7-5Q18-8 21 3M7-5Q14 0 13 10", CORD, 2.6)
    return at(0, 0, shape("M-4-29H4L3-22H-3Z", "#8a5a30") + body + _shine("M-12 14Q-13 6-7 2") + ribbon, turn=16)


def fortune_sticks(colour="red"):
    stick = shape("M-3 10V-36L0-40L3-36V10Z", "#f0d29a", 1) + path("M-3-30V-36L0-40L3-36V-30Z", tones(colour)[1], INK)
    sticks = "".join(at(0, 12 + drop, stick, turn=turn) for turn, drop in ((-20, 3), (19, 4), (-7, 1), (6, -1)))
    cup = shape("M-15-5Q0-1 15-5L13 26Q0 31-13 26Z", finish(colour))
    cup += stroke("M-14.5-3Q0 1 14.5-3M-13 24Q0 29 13 24", GOLD, 2)
    return sticks + cup + lettered(0, 13, "签", 15)


def medal(colour="red"):
    tail = shape("M-3 4L-14 0L-20 25L-12 22L-7 29Z", finish(colour))
    sun = path(star(12, 23, 18.5), GILT, INK, 1.2) + circle(0, 0, 14.5, finish(colour), INK, 1)
    return mirrored(tail) + at(0, -5, sun + path(star(5, 12, 5.2), GOLD_LEAF, INK, 0.8))


def pennant(colour="blue", word="帮"):
    cloth = shape("M-17-22H19V17L1 28L-17 17Z", finish(colour)) + path("M-13-18H15V15L1 23L-13 15Z", None, GOLD, 1)
    return cloth + rect(-23, -26, 48, 5, GILT, 2.5, INK) + lettered(1, -1, word, 21)


def padlock(colour="gold"):
    shackle = "M-11-2V-12A11 11 0 0 1 11-12V-2"
    body = shape("M-16-5H16Q21-5 21 1V13Q21 24 0 26Q-21 24-21 13V1Q-21-5-16-5Z", finish(colour), 1.6)
    keyhole = circle(0, 7, 4, INK) + path("M-1.5 8L-3 18H3L1.5 8Z", INK)
    curl = mirrored(stroke("M-9 14c-8 2-9-8-3-8c3 0 3 4 0 4", tones(colour)[2], 1.2))
    return stroke(shackle, INK, 8) + stroke(shackle, "#c4ccd6", 5) + body + curl + keyhole + _shine("M-16-1H12", 1.2)


def hourglass(colour="gold"):
    glass = path("M-13-21H13Q14-6 2 0Q14 6 13 21H-13Q-14 6-2 0Q-14-6-13-21Z", "#cfeeffb0", INK, 1.3)
    sand = path("M-9-10H9Q6-4 0-1Q-6-4-9-10ZM-12 21Q-7 12 0 10Q7 12 12 21Z", finish(colour)) + stroke("M0-1V11", GOLD)
    caps = "".join(rect(-20, y, 40, 6, GILT, 2.5, INK, 1.2) for y in (-27, 21))
    return glass + sand + mirrored(rect(-18.5, -22, 3.4, 44, CORD, 0, INK)) + caps


def blossom(colour="pink"):
    light, middle, dark = tones(colour)
    petal = path("M0 0C-17-8-14-28 0-25C14-28 17-8 0 0Z", linear(lighter(light), middle), dark, 1.2)
    stamens = around(10, stroke("M0 0V-9", dark, 0.8) + circle(0, -10, 1.5, GOLD))
    return around(5, petal) + stamens + circle(0, 0, 4, GOLD_LEAF, dark)


def pointing_hand():
    """A hand in a red cuff whose fingertip is the origin; it reaches 70 down."""
    outline = (
        "M-5.5 5C-5.5-2 5.5-2 5.5 5V21C8 17 14 18 15 23C18 20 23 21 24 26C28 24 32 26 32 32V42Q31 52 25 57H1"
        "Q-6 51-16 38C-20 31-12 27-5.5 37Z"
    )
    hand = path(outline, linear("#fff6e6", "#ffd0a0", to=(1, 0.8)), "#5a2a14", 2)
    creases = stroke("M5.5 21V31M15 23V32M24 26V33", "#b9784a", 1.4) + rect(-3, 2.5, 6, 7, "#ffffffb0", 3)
    return hand + creases + shape("M-3 55H29L32 69H-6Z", finish("lacquer"), 1.8) + rect(-4, 53, 34, 5, GILT, 2, INK)


OBJECTS = {
    f"painted-{draw.__name__.replace('_', '-')}": draw
    for draw in (
        *(coin, coins, ingot, gem, crystal, shard, flame, spirit, droplet, pill, peach, bun, tablet, scroll, book),
        *(chest, gift, pouch, gourd, fortune_sticks, medal, pennant, padlock, hourglass, blossom),
    )
}


def fitted(width, height, draw, *args):
    """A recipe: one object that fills the picture."""
    return at(width / 2, height / 2, shadowed(draw(*args), 1, 1.2), min(width, height) / (SIZE + 2))
