"""What the game shows when the player has done well: a new level, a finished quest, a new function or companion."""

import random

from builder.animation import Animation
from builder.catalogue import animation, picture
from figures import poses, rig
from figures.cast import look_of
from parts.effects import burst, light, pop_in, shockwave, twinkle
from parts.lettering import lettered, title
from parts.light import glow, rays, ring, sparkle, spot
from parts.ornament import corners, fret, gilded, gilt_line, inset, orb
from parts.palette import GOLD, PARCHMENT, finish
from parts.scenery import cloud
from parts.svg import alpha, around, at, clipped, faded, linear, mirrored, path, polar, radial, rect, shadowed, stroke

DIAO_CHAN, FAIRY = 169, 35
CONFETTI = ("#ff8fb4", "#ffd966", "#fff3c9", "#ff6a52")
# The figure and its light take 2.1 s, and the banner leaves with them.
LEVEL_UP_FRAMES = 64


def ribbon(width, words):
    """A swallow-tailed banner of red silk around the origin, 110 high."""
    half = width / 2
    end = half - 58
    tail = f"M{end - 20} -16Q{end + 24} -20 {half - 3} -6L{half - 24} 18L{half - 6} 48Q{end + 24} 36 {end - 20} 42Z"
    fold = f"M{end} 30L{end - 20} 42V22Z"
    back = gilded(tail, linear("#b02a20", "#6e1410"), 2) + path(fold, "#3c0a08")
    face = gilded(f"M{-end} -32Q0 -52 {end} -32V30Q0 10 {-end} 30Z", finish("lacquer"), 3)
    hems = stroke(f"M{7 - end} -26Q0 -45 {end - 7} -26M{7 - end} 22Q0 3 {end - 7} 22", alpha(GOLD, 0.6), 1)
    clouds = at(end - 4, 28, cloud(), (0.42, 0.46))
    size = min(44, (2 * end - 50) / len(words))
    return shadowed(mirrored(back) + face + hems + mirrored(clouds), 2, 3) + lettered(0, -11, words, size)


def banner(width, height, words):
    return spot(width, height, ribbon(width - 8, words))


def confetti(effect, play, start, length, reach, height):
    """Petals thrown up from the origin, which flutter down."""
    chance = random.Random(7)
    for i in range(28):
        petal = effect.piece(path("M0-8Q8-3 0 8Q-7-2 0-8Z", CONFETTI[i % len(CONFETTI)]), (16, 18))
        x, y = chance.uniform(-reach, reach), chance.uniform(0.35, 1) * height
        track = play.track(petal, z=-1).key(start, scale=0, ease="out")
        track.key(start + length * 0.25, x=x * 0.8, y=y, scale=chance.uniform(0.9, 1.5), turn=chance.uniform(90, 300))
        track.key(start + length * 0.8, x=x * 0.95, y=y - 70, turn=chance.uniform(400, 600))
        track.key(start + length, x=x, y=y - 100, alpha=0, turn=700)


def level_up():
    effect = Animation(440, 120)
    play = effect.movement("play", LEVEL_UP_FRAMES)
    confetti(effect, play, 4, 54, 300, 380)
    silk = play.track(effect.piece(ribbon(432, "恭喜升级"), (444, 120)))
    pop_in(silk, 0, 12).key(59).key(63, scale=0)
    burst(effect, play, 8, 22, 220, count=16)
    for i, x in enumerate((-110, 30, 120, -40)):
        twinkle(effect, play, 16 + i * 9, 14, x, 30 - i % 2 * 26, 20)
    return effect


def decree():
    """An open scroll around the origin, 440 by 170."""
    silk = rect(-196, -62, 392, 124, finish("lacquer"), 0, "#4a1508", 1.5)
    frets = at(-178, -50, corners(356, 100, at(5, 5, fret(16, "#c08a3a"))))
    paper = rect(-178, -50, 356, 100, PARCHMENT, 3, GOLD, 2) + frets
    knob = at(0, -74, orb(9, "jade")) + at(0, 74, orb(9, "jade"))
    rod = rect(-10, -68, 20, 136, linear("#7a4c30", "#c08a52", "#3a2016", to=(1, 0)), 4, "#2a1712", 1.5)
    bands = rect(-11, -68, 22, 7, GOLD, 2, "#6a3208") + rect(-11, 61, 22, 7, GOLD, 2, "#6a3208")
    return shadowed(silk + paper + mirrored(at(202, 0, knob + rod + bands)), 2, 3)


def finished_quest(width, height):
    return spot(width, height, decree() + lettered(0, 0, "任务完成", 68))


def quest_finished():
    """The decree unrolls, and the words are stamped on it."""
    effect = Animation(440, 180)
    play = effect.movement("play", 48)
    halo = play.track(light(effect, rays(150), 150), z=-2).key(0, scale=0, ease="out")
    halo.key(12, scale=2, turn=15).key(40, turn=50).key(48, alpha=0, turn=60)
    confetti(effect, play, 13, 34, 330, 230)
    scroll = play.track(effect.piece(decree(), (444, 184))).key(0, sx=0.06, alpha=0).key(2, alpha=1, ease="out")
    scroll.key(9, sx=1).key(13).key(15, y=-5).key(18, y=0).key(41).key(48, y=30, alpha=0)
    words = play.track(effect.piece(lettered(0, 0, "任务完成", 68), (300, 92)), scroll)
    words.key(7, scale=2.6, alpha=0, ease="in").key(13, scale=0.94, alpha=1).key(16, scale=1)
    shockwave(effect, play, 13, 14, 130)
    burst(effect, play, 13, 20, 250, count=18)
    return effect


def new_function():
    """The heading of a panel, which keeps glinting."""
    effect = Animation(400, 120)
    play = effect.movement("shine", 60, loop=True)
    play.track(effect.piece(ribbon(388, "新功能开启"), (400, 120))).key(0)
    for i, x in enumerate((-96, 20, 104, -30)):
        twinkle(effect, play, i * 14, 16, x, 28 - i % 2 * 26, 18)
    return effect


def dancer(width, height, number, facing=1):
    zoom = height / 160
    figure = at(width / 2, height - 14, rig.draw(look_of(number), poses.CHEER), (zoom * facing, zoom))
    return at(width / 2, height - 31, cloud(), (width / 180 * facing, 1)) + figure


def radiance(width, height):
    glints = around(6, at(*polar(width * 0.36, 15), sparkle(7)))
    halo = glow(width / 2, "#ffb040", 0.8) + faded(ring(width * 0.3), 0.5)
    return spot(width, height, halo + rays(width / 2, 14) + glints)


def beams(width, height):
    return spot(width, height, rays(width / 2, 12))


def portrait_frame(width, height):
    """A gilt window on the sky, in which a companion appears."""
    sky = inset(width, height, 8, radial("#7cc4f5", (0.55, "#2a72c4"), "#14284e", centre=(0.5, 0.4), radius=0.7), 16)
    view = at(width / 2, height * 0.42, rays(width * 0.7, 14, "#cfeaff"))
    view += at(34, height - 50, cloud(), 0.6) + at(width - 30, height - 70, cloud(), (-0.55, 0.55))
    edge = f"M24 8H{width - 24}q16 0 16 16V{height - 24}q0 16-16 16H24q-16 0-16-16V24q0-16 16-16Z"
    frame = gilt_line(edge, 5) + corners(width, height, at(17, 17, fret(20)))
    return shadowed(sky, 2, 3) + clipped(view, path(edge, "#fff")) + frame


CATALOGUE = [
    animation("RES_NOTIFY_LEVELUP", level_up),
    animation("RES_NOTIFY_TASK_ARM_FINISH", quest_finished),
    animation("RES_NOTIFY_NEWFUNC_OPEN", new_function),
    picture("RES_NOTIFY_LEVEL_UP", (400, 120), banner, "恭喜升级"),
    picture("RES_NOTIFY_VIPLEVEL_UP", (400, 120), banner, "VIP等级提升"),
    picture("RES_NOTIFY_STAGE_CLEAR", (380, 120), banner, "通关奖励"),
    picture("RES_NOTIFY_TASK_FINISH", (444, 184), finished_quest),
    picture("RES_NOTIFY_NEW_PET", (340, 56), title, "新伙伴可招募"),
    picture("RES_NOTIFY_LIGHT", (280, 280), radiance),
    picture("RES_NOTIFY_DIAOCHAN", (250, 310), dancer, DIAO_CHAN, -1),
    picture("RES_GUILD_GIRL", (250, 310), dancer, FAIRY),
    picture("RES_FENGSHEN_ZHUANGUANG", (128, 128), beams),
    picture("RES_LOADING_PANEL", (264, 264), portrait_frame),
]
