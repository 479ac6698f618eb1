"""The money tree: a golden-leaved tree hung with copper coins on its mound of roots, the phone that shakes it, the
coin that rains from it and the stars that twinkle around it."""

import random

from builder.animation import Animation
from builder.catalogue import animation, picture
from parts.effects import twinkle
from parts.light import glow, ground_shadow
from parts.objects import coin, fitted, shape
from parts.palette import GOLD, INK, tones
from parts.scenery import tree
from parts.svg import at, circle, linear, path, rect, shadowed, stroke

TREE = (400, 380)
ROOT = (300, 70)


def money_tree(width, height):
    """The gold tree, three times the size of a garden tree, with coins on red strings."""
    chance = random.Random(9)
    crown = at(0, 0, tree("gold", 4), 3.1)
    strings = ""
    for x, y in ((-120, -210), (-70, -250), (-10, -290), (60, -260), (110, -205), (-40, -190), (30, -200), (95, -250),
                 (-95, -160), (80, -155), (0, -235), (-135, -245), (140, -270)):
        drop = chance.uniform(16, 28)
        strings += stroke(f"M{x} {y - drop}V{y}", "#c0302a", 1.6) + at(x, y + 14, coin("bronze"), 0.5)
    glowing = glow(170, "#ffe9a0", 0.35)
    return at(width / 2, height - 8, at(0, -150, glowing) + crown + strings)


def root_mound(width, height):
    """A mound of earth with gnarled roots, on which the tree stands."""
    light, middle, dark = tones("brown")
    mound = path(f"M6 {height - 4}Q{width * 0.2} 10 {width / 2} 8Q{width * 0.8} 10 {width - 6} {height - 4}Z",
                 linear("#7ab05a", "#4f7a3a", (0.5, middle), dark))
    roots = ""
    for x, bend in ((0.3, -30), (0.42, -12), (0.58, 14), (0.7, 32)):
        roots += stroke(f"M{width / 2} 14Q{width * x} 24 {width * x + bend} {height - 10}", "#4e2d1e", 5)
    nuggets = "".join(at(width * x, height * y, coin("gold"), 0.32) for x, y in ((0.22, 0.7), (0.78, 0.66), (0.62, 0.8)))
    return shadowed(mound + roots + nuggets, 1, 1.2)


def phone(width, height):
    """A handset whose screen shows the tree: shaking it shakes the tree."""
    body = shape(f"M14 4H{width - 14}Q{width - 4} 4 {width - 4} 14V{height - 14}Q{width - 4} {height - 4} "
                 f"{width - 14} {height - 4}H14Q4 {height - 4} 4 {height - 14}V14Q4 4 14 4Z", "#2a2a34", 1.6)
    screen = rect(10, 16, width - 20, height - 36, linear("#6fbcf5", "#2a72c4"), 3)
    shown = at(width / 2, height - 26, at(0, 0, tree("gold", 4), 0.34))
    lines = stroke(f"M-6 {height * 0.3}Q-14 {height / 2}-6 {height * 0.7}", "#fff3c9", 2.4)
    lines += stroke(f"M{width + 6} {height * 0.3}Q{width + 14} {height / 2} {width + 6} {height * 0.7}", "#fff3c9", 2.4)
    button = circle(width / 2, height - 10, 4, "#4a4a58", INK, 1)
    return shadowed(body + screen + shown + button + lines, 1, 1.2)


def twinkling_star():
    effect = Animation(60, 60)
    play = effect.movement("play", frames=40, loop=True)
    twinkle(effect, play, 0, 24, 0, 0, 14, GOLD)
    twinkle(effect, play, 18, 22, 12, -8, 8, "#ffffff")
    return effect


CATALOGUE = [
    picture("RES_MONEYTREE_TREE", TREE, money_tree),
    picture("RES_MONEYTREE_ROOT", ROOT, root_mound),
    picture("RES_MONEYTREE_PHONE", (90, 150), phone),
    picture("RES_MONEYTREE_TONG_MONEY", (120, 120), fitted, coin, "bronze"),
    animation("RES_MONEYTREE_CTN", twinkling_star),
]
