"""What the tutorial and the hints point with."""

from builder.animation import Animation
from builder.catalogue import animation, frames, picture
from parts.effects import flash, light, shockwave, twinkle
from parts.light import ring
from parts.objects import pointing_hand, shape
from parts.ornament import arrow, band, disc, gilt_line, stud
from parts.palette import finish
from parts.svg import at, ellipse, haloed, mirrored, radial, rect, shadowed, stroke

# The mask and the hole are drawn at one scale, so they must have one size.
MASK = (128, 128)


def hand(width, height):
    """The fingertip is at the top left corner."""
    return at(4, 4, shadowed(pointing_hand()), 0.95, -32)


def finger(width, height, phase):
    pointer = shadowed(pointing_hand())
    return at(32, 26, ring(25) + at(0, 0, pointer, 1.05, -20)) if phase else at(36, 14, pointer, 1.15, -12)


def bracket(width, height):
    return haloed(gilt_line("M14 40V22Q14 14 22 14H40", 4.5) + at(16, 16, stud(6.5, "red")), "#ffc83c", 2.2)


def tap_circle():
    """Ripples twice in 1.5 s, in step with the hand's double tap."""
    circle = Animation(110, 110)
    tap = circle.movement("tap", 45, loop=True)
    tap.track(light(circle, ring(26, "#ffb030", 0.3), 26))
    for start in (7, 25):
        flash(circle, tap, start, 12, 30)
        shockwave(circle, tap, start, 20, 56, "#ffc850")
    return circle


def garden_hint():
    hint = Animation(130, 130)
    bob = hint.movement("bob", 30, loop=True)
    shockwave(hint, bob, 0, 30, 64, "#b0f070", bob.track().key(0, y=-10, sy=0.45))
    pointer = bob.track(hint.piece(at(0, 0, arrow(50), turn=180), (56, 56)))
    pointer.key(0, y=20, ease="inout").key(15, y=38, ease="inout").key(30, y=20)
    for start, x, y in ((0, -38, 4), (8, 34, 22), (16, -22, 40)):
        twinkle(hint, bob, start, 14, x, y)
    return hint


def seedling(width, height):
    leaf = shape("M0-1C-2-15 10-20 19-17C19-6 10 0 0-1Z", finish("green")) + stroke("M2-3L13-13", "#1d5a26")
    sprout = ellipse(0, 15, 15, 6, finish("brown"), "#2a1a14") + stroke("M0 14V-1", "#3f9a3a", 3.4) + mirrored(leaf)
    return at(width / 2, height / 2 - 1, disc(width / 2 - 3, "amber") + at(0, 0, sprout, 0.92))


CATALOGUE = [
    picture("RES_GUIDE_MASK", MASK, lambda w, h: rect(0, 0, w, h, "#000000"), density=1),
    picture("RES_GUIDE_CLIP", MASK, lambda w, h: rect(0, 0, w, h, radial((0.5, "#00000000"), "#000000")), density=1),
    picture("RES_GUIDE_HAND", (74, 74), hand),
    picture("RES_GUIDE_TIP", (340, 70), band),
    picture("RES_GUIDE_TIP_CORNER", (48, 48), bracket),
    animation("RES_GUIDE_CIRCLE", tap_circle),
    frames("RES_FINGER_PRE", (96, 104), 2, finger),
    animation("RES_PANTAO_GARDEN_EFFECT", garden_hint),
    picture("RES_PANTAO_PLANT_PLANT", (66, 66), seedling),
]
