"""The title backdrop: the palace of heaven at sunrise. It plays "enter" once and then "idle" for ever.

The frame is 854 by 480 and scales to cover the window. A 16:9 window shows all of it and a 4:3 one its middle 640
columns, so everything that must be seen stands there. The scene is laid out in a band of 854 by 480 with 80 rows
of sky above it and 80 of cloud below, shown at three quarters in those middle columns; the columns beside them are
more sky, peaks and cloud. Places are given from the band's top left. The logo lies in the frame above the palace.
"""

import math
import random

from builder.animation import Animation
from builder.catalogue import animation
from figures import draw, look_of, player_look, poses
from parts.brush import swash
from parts.dragon import dragon
from parts.effects import twinkle
from parts.light import glow, rays
from parts.scenery import cloud, crane, hall, island, mist, peaks, pine, tree, waterfall
from parts.svg import at, blurred, circle, ellipse, faded, haloed, hazed, linear, mirrored, mix, path, radial, rect, stroke

WIDTH, BAND = 854, 480
# The rows of sky above the band and of cloud below it.
BEYOND = 80
HEIGHT = BAND + 2 * BEYOND
# The frame, the share of it that the band and its rows take, and the columns of the band's units beside them.
FRAME = (854, 480)
ZOOM = FRAME[1] / HEIGHT
SIDE = (FRAME[0] / ZOOM - WIDTH) / 2
SPAN = WIDTH + 2 * SIDE
# The columns that every window shows, in the frame.
SEEN = 640
ENTER, IDLE = 42, 360
SUN = (427, 262)
HAZE = "#ffc9a0"
WUKONG = 166
# The name of the heroes' tracks.
RIDER = "rider"


def _sky():
    chance = random.Random(4)
    stops = ("#141650", (0.2, "#3a2c84"), (0.42, "#a2488e"), (0.58, "#f58a6a"), (0.72, "#ffd08a"), "#f7b48e")
    sky = rect(-SIDE, 0, SPAN, BAND, linear(*stops))
    for _ in range(150):
        y = chance.uniform(0, 150)
        sky += circle(chance.uniform(-SIDE, WIDTH + SIDE), y, chance.uniform(0.4, 1.1), "#fff", opacity=chance.random() * (1 - y / 160))
    sky += at(*SUN, glow(330, "#ffb860", 0.75) + glow(190, "#fff0c0") + blurred(circle(0, 0, 96, "#fffbe6"), 2))
    for _ in range(22):
        x, y, reach = chance.uniform(-60 - SIDE, WIDTH + SIDE), chance.uniform(90, 270), chance.uniform(110, 260)
        wisp = path(swash(f"M0 0C{reach * 0.3} -9 {reach * 0.6} 7 {reach} -4", chance.uniform(5, 13)), "#ffc2a8")
        sky += at(x, y, faded(blurred(wisp, 2), chance.uniform(0.15, 0.45)))
    sky += at(-SIDE, 0, peaks(SPAN, 372, 130, "#c0709a", HAZE, 7))
    sides = ((-30 - SIDE, 5), (-30, 3), (660, 12), (WIDTH + SIDE - 200, 9))
    sky += "".join(at(x, 0, peaks(230, 430, 250, "#6a4490", "#f0a89c", seed)) for x, seed in sides)
    ground = linear("#ffd8b000", (0.25, "#f7bca4"), (0.62, "#b878a8"), "#6e4890")
    return _zenith() + at(0, BEYOND, sky + rect(-SIDE, 350, SPAN, 130 + BEYOND, ground))


def _zenith():
    """The night that the sunrise has not reached yet, above the band, down to the band's first colour."""
    chance = random.Random(14)
    sky = rect(-SIDE, 0, SPAN, BEYOND + 1, linear("#0a0b36", "#141650"))
    for _ in range(54):
        x, y, radius = chance.uniform(-SIDE, WIDTH + SIDE), chance.uniform(0, BEYOND), chance.uniform(0.4, 1.2)
        sky += circle(x, y, radius, "#fff", opacity=chance.uniform(0.3, 1))
    return sky


def _palace():
    """Stands on the origin; about 380 wide, 150 above and 125 below."""
    wing = at(-128, 0, hall(60, 1, "jade"), 0.6) + at(-80, -4, hall(58, 3, "jade"), 0.56)
    grove = at(-160, 6, tree("pink", 2), 0.36) + at(-50, 14, tree("pink", 5), 0.3) + at(-104, 14, pine(), 0.26)
    steps = path("M-13 0H13L25 28H-25Z", "#fbf0dc", "#9a7c64", 0.8)
    steps += stroke("".join(f"M{-13 - y * 0.43} {y}h{26 + y * 0.86}" for y in range(4, 28, 4)), "#b89c80", 0.7)
    falls = at(-112, 20, waterfall(15, 104)) + at(84, 24, waterfall(20, 100))
    buildings = mirrored(wing) + steps + at(0, 0, hall(128, 3, "amber"), 0.72) + mirrored(grove)
    return haloed(hazed(at(0, 4, island(360, 3)) + falls + buildings, "#e8809a", 0.16), "#fff0c0", 3, 0.9)


def _islet(seed, tiles):
    return hazed(island(120, seed) + at(-8, 0, hall(56, 2, tiles), 0.5) + at(36, 2, tree("pink", seed), 0.3), "#c870a0", 0.38)


def _rider(look, pose, zoom, facing):
    """A hero on a cloud, with the feet at the origin and the sunrise on the outline."""
    figure = haloed(draw(look, pose), "#ffe2a0", 1.6, 0.95)
    return at(0, 0, at(-4, 6, cloud(), (-0.82, 0.72)) + figure + at(22, 16, cloud(), 0.42), (zoom * facing, zoom))


def framed(x, y):
    """A place in the band, as a key's x and y in the frame."""
    return {"x": (x - WIDTH / 2) * ZOOM, "y": (BAND / 2 - y) * ZOOM}


class _Stage:
    """Keys each layer into both movements, so that the entrance ends where the loop begins."""

    def __init__(self):
        self.animation = Animation(*FRAME)
        self.enter = self.animation.movement("enter", ENTER)
        self.idle = self.animation.movement("idle", IDLE, loop=True)

    def soft(self, drawing, size, pivot=None, additive=False):
        """A piece drawn at half its size, to be shown at scale 2."""
        halved = pivot and (pivot[0] / 2, pivot[1] / 2)
        return self.animation.piece(at(0, 0, drawing, 0.5), (size[0] / 2, size[1] / 2), halved, additive)

    def layer(self, piece, place, scale=1, sway=(0, 0), beats=2, lag=0, arrive=(0, 0), start=None, spin=0, name=None):
        """Sways `beats` times a loop. With a `start` frame it fades in, coming from `arrive` away."""
        scale *= ZOOM

        def swayed(frame):
            swing = math.sin(2 * math.pi * (beats * frame / IDLE + lag))
            return framed(place[0] + sway[0] * swing, place[1] - sway[1] * swing)

        rest = swayed(0)
        away = {"x": rest["x"] + arrive[0] * ZOOM, "y": rest["y"] - arrive[1] * ZOOM, "alpha": 1 if start is None else 0}
        entrance = self.enter.track(piece, name=name).key(start or 0, scale, **away, ease="out")
        entrance.key(ENTER if start is None else min(start + 22, ENTER), **rest, alpha=1)
        loop = self.idle.track(piece, name=name)
        for frame in range(0, IDLE + 1, 6 if any(sway) else IDLE):
            loop.key(frame, scale, **swayed(frame), turn=spin * frame / IDLE)

    def drift(self, piece, start, length, origin, goal, scale=1, spin=0):
        """Crosses from `origin` to `goal` once a loop, unseen at both ends."""
        track = self.idle.track(piece)
        for share, alpha in ((0, 0), (0.12, 1), (0.85, 1), (1, 0)):
            place = framed(*(a + (b - a) * share for a, b in zip(origin, goal)))
            track.key(start + length * share, scale * ZOOM, **place, alpha=alpha, turn=spin * share)
        return track


def _billows(lit, shade, seed):
    """Three rows of puffs with the sun on their crowns, about 420 by 140 around the origin."""
    chance, heap = random.Random(seed), ""
    for row, reach in enumerate((110, 150, 165)):
        crown = mix(lit, shade, row * 0.2)
        paint = radial(crown, (0.35, mix(crown, shade, 0.3)), (0.8, shade), centre=(0.5, 0.05), radius=0.75)
        for _ in range(16):
            along = chance.uniform(-1, 1)
            radius = chance.uniform(16, 34) * (1 - 0.35 * abs(along))
            heap += ellipse(along * reach, -34 + row * 26 + along**2 * 34 + chance.uniform(-6, 6), radius * 1.3, radius, paint)
    return blurred(heap, 0.9, 0.1) + at(0, 46, mist(430, 66, shade, 1))


def _clouds(stage, y, scale, tone, count, seed):
    bank = stage.soft(_billows(*tone, seed), (440, 160))
    for i in range(count):
        x = -SIDE / 2 + (WIDTH + SIDE) * i / (count - 1)
        apart = math.copysign(70, WIDTH / 2 - x)
        stage.layer(bank, (x, y + i % 2 * 12), 2 * scale, (16 * scale, 0), 1, i * 0.37, (apart, -24))


def _cranes(stage):
    wings = [stage.animation.piece(crane(lift), (76, 64)) for lift in (1, 0.45, -0.6, 0.3)]
    for i, (x, y, scale) in enumerate(((0, 0, 0.5), (-34, 14, 0.42), (-58, -6, 0.36))):
        flight = stage.drift(None, 10, 340, (150 + x, 300 + y), (760 + x, 190 + y), scale)
        bird = stage.idle.track(wings[0], flight)
        for step in range(IDLE // 6):
            bird.key(step * 6, piece=wings[(step + i) % len(wings)])


def _petals(stage):
    chance = random.Random(8)
    petal = stage.animation.piece(path("M-5 0Q-1-5 5-2L3 0L5 2Q-1 5-5 0Z", linear("#ffffff", "#ff9ab8")), (12, 10))
    for _ in range(40):
        length, x, y = chance.uniform(90, 150), chance.uniform(60, WIDTH + 120), chance.uniform(-10, 330)
        start, size = chance.uniform(0, IDLE - length), chance.uniform(0.6, 1.3)
        stage.drift(petal, start, length, (x, y), (x - length * 1.7, y + length), size, chance.uniform(-600, 600))
    for start in range(0, IDLE - 40, 20):
        x, y = (chance.uniform(-420, 420) * ZOOM, chance.uniform(150, 232) * ZOOM)
        twinkle(stage.animation, stage.idle, start, 40, x, y, 7 * ZOOM)


def title():
    stage = _Stage()
    piece = stage.animation.piece
    stage.layer(stage.soft(at(SIDE, 0, _sky()), (SPAN, HEIGHT), (0, 0)), (-3 - SIDE, -2 - BEYOND), 2.016)
    beams = stage.soft(faded(blurred(rays(130, 12, "#ffb060"), 1.2, 0), 0.42), (264, 264), additive=True)
    stage.layer(beams, SUN, 8, start=0, spin=30)

    spine = "M0 0C50 -14 96 10 84 56C72 100 -4 96 -2 146C0 190 70 180 96 220C112 250 84 280 50 290"
    wyrm = piece(haloed(dragon(spine), "#ffd070", 6, 0.8), (290, 400), (130, 76))
    stage.layer(wyrm, (738, 62), 1, (3, 6), 2, 0.2, (40, 90), start=4)
    stage.layer(piece(_islet(5, "azure"), (136, 120)), (226, 268), 0.8, (0, 4), 2, 0.5, (0, 20))
    stage.layer(piece(_islet(9, "violet"), (136, 120)), (640, 256), 0.66, (0, 4), 3, 0.1, (0, 20))
    _clouds(stage, 384, 0.75, ("#fff4d4", "#f0a098"), 6, 1)
    _cranes(stage)
    stage.layer(piece(_palace(), (390, 290), (195, 150)), (427, 352), 1, (0, 3), 2, 0, (0, 36))
    _clouds(stage, 462, 0.95, ("#ffd2b8", "#8a58a4"), 5, 2)
    _clouds(stage, 548, 1.1, ("#e8aab8", "#5e3c8c"), 5, 3)
    depth = 100 + BEYOND
    shade = linear("#2a145000", (100 / depth, "#2a1450b0"), "#1c0c3ce0")
    stage.layer(stage.soft(rect(0, 0, SPAN + 8, depth, shade), (SPAN + 8, depth), (0, 0)), (-4 - SIDE, BAND - 98), 2)

    heroes = (
        (look_of(WUKONG), poses.SOARING.but(y=0), 0.95, 1, (128, 158)),
        (player_look(2, 0), poses.HEROIC, 1.12, 1, (104, 338)),
        (player_look(2, 1), poses.HEROIC, 1.12, -1, (756, 352)),
        (player_look(1, 1), poses.HEROIC.but(wind=26), 1.42, 1, (196, 432)),
        (player_look(3, 0), poses.HEROIC.but(wind=26), 1.36, -1, (664, 436)),
    )
    for i, (look, pose, zoom, facing, place) in enumerate(heroes):
        rider = piece(_rider(look, pose, zoom, facing), (170 * zoom, 190 * zoom), (85 * zoom, 158 * zoom))
        stage.layer(rider, place, 1, (0, 4), 3, i * 0.3, (-150 * facing, 30), start=8 + i * 3, name=RIDER)
    _petals(stage)
    return stage.animation


CATALOGUE = [animation("RES_LOGIN_BG_ARM", title)]
