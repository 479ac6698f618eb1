"""The prologue's pictures: the comic strip before the battle, the rising stars and the closing picture."""

import json
import random

from builder.animation import Animation
from builder.catalogue import animation, backdrop, picture, raw
from builder.tables import data
from figures import draw, look_of, poses
from parts.effects import flash, light, shockwave
from parts.lettering import lettered
from parts.light import glow, sparkle
from parts.scenery import cloud_bank, hall, heaven
from parts.svg import alpha, at, faded, linear, path, polygon, rect

SOLDIER, EMPEROR, LEFT_GENERAL, RIGHT_GENERAL = 38, 36, 62, 311
STAR = "#ffe98a"
# What the soldier and the emperor say, by the number of the picture.
WORDS = {1: "众星将听令，速去南天门迎敌！", 2: "报——！", 3: "万妖皇杀上天庭了！"}


def figure_piece(effect, number, pose, zoom, mirror=False):
    size = (150 * zoom, 175 * zoom)
    drawing = at(0, 0, draw(look_of(number), pose), (-zoom if mirror else zoom, zoom))
    # The figure's middle, not its feet, lands on the origin, so that the strip can place it by its box.
    return effect.piece(drawing, size, (size[0] / 2, size[1] / 2 + 75 * zoom))


def walking_figure(number, pose, zoom=1.3, mirror=False):
    """A figure of the strip that bobs as it goes, drawn round the middle of its box."""
    effect = Animation(150 * zoom, 175 * zoom)
    move = effect.movement("go", 16, loop=True)
    body = figure_piece(effect, number, pose, zoom, mirror)
    move.track(body).key(0, y=0, ease="inout").key(8, y=6 * zoom, ease="inout").key(16, y=0)
    return effect


def speech(width, height, words, tail_right=False):
    """A bubble whose tail points down at the speaker, on its left or, with `tail_right`, on its right."""
    bubble = rect(2, 2, width - 4, height - 12, "#fffaf0", 14, "#4a2a14", 2.5)
    a, b, c = (0.8, 0.86, 0.68) if tail_right else (0.2, 0.14, 0.32)
    tail = path(f"M{width * a} {height - 11}L{width * b} {height - 1}L{width * c} {height - 11}Z", "#fffaf0",
                "#4a2a14", 2)
    size = min((height - 14) * 0.5, (width - 16) / max(len(words), 1))
    return bubble + tail + lettered(width / 2, (height - 10) / 2, words, size, "#e0392d", "#3a0a04")


def pillar_of_light():
    """Light falls on a hero's slot; at its foot the picture breaks."""
    effect = Animation(160, 520)
    fall = effect.movement("fall", 30)
    beam = effect.piece(rect(-30, -520, 60, 520, linear(alpha(STAR, 0), alpha(STAR, 0.9), alpha("#ffffff", 1))),
                        (60, 520), (30, 520), additive=True)
    fall.track(beam).key(0, sx=0.2, alpha=0).key(6, sx=1, alpha=1).key(20, sx=0.6, alpha=0.8).key(30, alpha=0)
    foot = fall.track().key(0, y=20)
    flash(effect, fall, 6, 20, 90, STAR, parent=foot)
    shockwave(effect, fall, 8, 20, 110, STAR, parent=foot)
    fall.event(8, "hit")
    return effect


def shatter():
    """The strip breaks into pieces that fall away."""
    effect = Animation(854, 480)
    fall = effect.movement("break", 36)
    chance = random.Random(5)
    for row in range(4):
        for column in range(6):
            w, h = 854 / 6, 480 / 4
            shard = polygon([(-w / 2, -h / 2), (w / 2 + chance.uniform(-10, 10), -h / 2), (w / 2, h / 2),
                             (-w / 2 + chance.uniform(-10, 10), h / 2)])
            piece = effect.piece(path(shard, linear("#1a1a2a", "#0a0a14"), alpha(STAR, 0.6), 2), (w + 24, h + 24))
            x, y = -427 + w * (column + 0.5), 240 - h * (row + 0.5)
            track = fall.track(piece).key(0, x=x, y=y).key(4 + chance.randint(0, 4), x=x, y=y, ease="in")
            track.key(36, x=x * 1.4, y=y - 600, turn=chance.uniform(-90, 90), alpha=0)
    return effect


def rising_star():
    """A star gathers over a fallen hero and rises."""
    effect = Animation(120, 200)
    rise = effect.movement("rise", 30)
    body = light(effect, sparkle(30, STAR), 30)
    track = rise.track(body).key(0, y=20, scale=0, alpha=0, ease="out").key(10, y=60, scale=1, alpha=1)
    track.key(24, y=160, scale=0.8).key(30, y=200, alpha=0)
    flash(effect, rise, 0, 14, 50, STAR)
    return effect


def ring_star():
    """A star that twinkles on the ring."""
    effect = Animation(80, 80)
    shine = effect.movement("shine", 24, loop=True)
    shine.track(light(effect, glow(30, STAR), 30)).key(0, alpha=0.5).key(12, alpha=1).key(24, alpha=0.5)
    shine.track(light(effect, sparkle(24, STAR), 24)).key(0, scale=0.8, turn=0).key(12, scale=1.1).key(24, scale=0.8,
                                                                                                        turn=90)
    return effect


def night_of_stars(width, height):
    drawing = heaven(width, height, "night", 9)
    chance = random.Random(9)
    for _ in range(9):
        drawing += at(chance.uniform(0, width), chance.uniform(0, height * 0.5), sparkle(chance.uniform(6, 14), STAR))
    return drawing


def heaven_below(width, height):
    """The battlefield's ground as seen from above, sinking into cloud."""
    drawing = rect(0, 0, width, height, linear("#6a8cb0", "#10223e"))
    drawing += at(width / 2, height * 0.2, hall(360, 3, "jade"), 0.8)
    drawing += faded(at(0, height * 0.25, cloud_bank(width, height * 0.3, 4, "#dfe8f8", "#8aa0c8")), 0.9)
    return drawing


CATALOGUE = [
    animation("RES_FIRST_CARTOON_XIAOBING", walking_figure, SOLDIER, poses.DASH),
    animation("RES_FIRST_CARTOON_YUDI", walking_figure, EMPEROR, poses.REST, 1.1, True),
    animation("RES_FIRST_CARTOON_LEFT_PET", walking_figure, LEFT_GENERAL, poses.HEROIC, 1.25, True),
    animation("RES_FIRST_CARTOON_RIGHT_PET", walking_figure, RIGHT_GENERAL, poses.HEROIC, 1.25),
    # The Emperor speaks from the right of his words, the soldier from their left.
    [picture(("RES_FIRST_CARTOON_TEXT", n), (36 + 26 * len(words), 64), speech, words, n == 1)
     for n, words in WORDS.items()],
    animation("RES_FIRST_CARTOON_LIGHT", pillar_of_light),
    animation("RES_FIRST_CARTOON_BROKEN", shatter),
    animation("RES_FIRST_BATTLE_STAR1", rising_star),
    animation("RES_FIRST_BATTLE_STAR2", ring_star),
    backdrop("RES_FIRST_BATTLE_PASS", (854, 480), night_of_stars),
    backdrop("RES_FIRST_BATTLE_BG", (854, 480), heaven_below),
    raw("config/prologue.json", lambda: json.dumps(data("prologue"), ensure_ascii=False).encode()),
]
