"""The fortune teller's stall: his table, his face as his notoriety grows, the three cups of sticks and the shaken cup."""

from builder.catalogue import picture
from figures import poses, rig
from figures.cast import look_of
from parts.lettering import lettered
from parts.light import glow, ground_shadow
from parts.objects import shape
from parts.ornament import gilded
from parts.palette import GOLD, INK, finish, tones
from parts.svg import at, linear, path, rect, shadowed, stroke

TELLER = 137
CUP = (110, 110)
BUCKET = (110, 140)
FACE = (150, 150)
DESK = (260, 180)

# A stick's wood and the lacquer of its cup, by stick type.
WOODS = {0: ("#d9c86a", "jade"), 1: ("#f2a0a0", "lacquer"), 2: ("#8a3c3c", "violet")}


def stick(wood):
    body = shape("M-3 12V-40L0-44L3-40V12Z", linear("#fff4d8", wood, to=(1, 0)), 1)
    return body + path("M-3-33V-40L0-44L3-40V-33Z", "#c0302a", INK, 0.8)


def cup_of_sticks(wood, lacquer, spill=0):
    """A lacquered cup with a fan of sticks; `spill` lifts one stick out of it."""
    fan = ((-22, 4), (20, 5), (-9, 1), (8, 0), (-1, -2))
    sticks = "".join(at(0, 10 + drop, stick(wood), turn=turn) for turn, drop in fan)
    if spill:
        sticks += at(spill * 6, -8 - spill * 14, stick(wood), turn=spill * 24)
    cup = shape("M-20-4Q0 1 20-4L17 34Q0 40-17 34Z", finish(lacquer), 1.6)
    cup += stroke("M-19.5-1Q0 4 19.5-1M-17.5 31Q0 37 17.5 31", GOLD, 2.2)
    return sticks + cup + lettered(0, 17, "签", 18)


def cup(width, height, stick_type):
    wood, lacquer = WOODS[stick_type]
    art = at(0, 40, ground_shadow(26, 6)) + glow(36, "#ffe9a0", 0.35) + cup_of_sticks(wood, lacquer)
    return at(width / 2, height / 2 + 2, shadowed(art, 1, 1.2), height / 96)


def bucket(width, height, frame):
    """The cup of bamboo sticks shaken from side to side; in the second frame a stick jumps out."""
    wood, lacquer = WOODS[0]
    turn = -14 if frame == 1 else 14
    art = at(0, 0, cup_of_sticks(wood, lacquer, 1 if frame == 2 else 0), turn=turn)
    lines = stroke("M-34-30Q-40-10-34 8M34-30Q40-10 34 8", "#fff3c9c0", 2.4)
    return at(width / 2, height / 2 + 12, shadowed(lines + art, 1, 1.2), height / 120)


def bandage(x, y, turn):
    strip = rect(-9, -3, 18, 6, "#f3e2c0", 2, "#8a6a44", 0.8)
    return at(x, y, strip + at(0, 0, strip, turn=90), turn=turn)


def teller(width, height, mood, bruises):
    """The teller's head and shoulders; the more his stall is smashed, the worse he looks."""
    look = look_of(TELLER)
    pose = poses.REST.but(arm=24, aim=8, off=-10, mood=mood)
    figure = rig.draw(look, pose, ("weapon", "held"))
    head_y = rig.HIP + rig.NECK + rig.SKULL
    zoom = height / 70
    art = at(width / 2, height * 0.46, at(0, head_y, figure), zoom)
    marks = [bandage(width * 0.36, height * 0.24, 20), bandage(width * 0.62, height * 0.46, -25)]
    for mark in marks[:bruises]:
        art += mark
    if bruises > 1:
        art += at(width * 0.62, height * 0.36, path("M-7 0A7 5 0 1 0 7 0A7 5 0 1 0-7 0Z", "#5a3a6a90"))
    return shadowed(art, 1, 1)


def desk(width, height):
    """A lacquered table with a cup of sticks and the teller's banner; the teller sits behind it, above the top."""
    top = height * 0.52
    light, middle, dark = tones("wood")
    table = rect(12, top, width - 16, 12, linear(light, middle), 3, INK, 1.4)
    cloth = gilded(f"M18 {top + 12}H{width - 10}V{height - 4}H18Z", linear("#5a1a16", "#2e0c0a"))
    fringe = stroke(f"M22 {height - 10}H{width - 14}", GOLD, 1.4)
    pole = rect(6, 6, 6, height - 8, linear(light, dark, to=(1, 0)), 2, INK, 1)
    banner = gilded(f"M12 10H40V{top - 6}L26 {top + 4}L12 {top - 6}Z", linear("#f6ead0", "#e0c890"))
    words = lettered(26, 34, "神", 22) + lettered(26, 60, "算", 22)
    cup_art = at(width - 34, top - 16, cup_of_sticks(*WOODS[1]), 0.5)
    return shadowed(pole + banner + words + table + cloth + fringe + cup_art, 1, 1.2)


CATALOGUE = [
    *[picture(("RES_FORTUNE_QIAN_PRE", n), CUP, cup, n) for n in range(3)],
    *[picture(("RES_FORTUNE_BUCKET_PRE", n), BUCKET, bucket, n) for n in (1, 2)],
    picture("RES_FORTUNE_FACE0", FACE, teller, "happy", 0),
    picture("RES_FORTUNE_FACE1", FACE, teller, "hurt", 1),
    picture("RES_FORTUNE_FACE2", FACE, teller, "hurt", 2),
    picture("RES_FORTUNE_DESK", DESK, desk),
]
