"""The adventure gates: the sky behind the row, the stone desks on which the guardians stand, the prize box, the
ranking's button and the marks of its first three places."""

from builder.animation import Animation
from builder.catalogue import animation, backdrop, picture
from parts.effects import light, twinkle
from parts.icons import icon
from parts.lettering import lettered
from parts.light import glow, ground_shadow, rays
from parts.objects import chest
from parts.ornament import disc, medallion
from parts.palette import GOLD, INK
from parts.scenery import MOODS, cloud, cloud_bank, heaven, peaks
from parts.svg import alpha, at, clipped, ellipse, faded, lighter, linear, mix, path, rect, shadowed

DESK = (150, 70)


def sky_road(width, height):
    """A stretch of the way to the gates: a dawn sky without sun, ranges and a road of clouds. Its halves mirror each
    other, so that the copies that stand side by side meet without a seam."""
    sky, rock = MOODS["dawn"]
    half = width / 2
    drawing = rect(0, 0, half, height, linear(*sky))
    for depth, (base, distance) in enumerate(((0.62, 0.62), (0.8, 0.32), (1.02, 0))):
        drawing += peaks(half, height * base, height * 0.45, mix(rock, sky[1], distance), sky[2], 40 + depth)
        bank = cloud_bank(half * 0.9, height * 0.18, depth + 3, lighter(sky[2], 0.5), mix(sky[2], sky[1], 0.4))
        drawing += at(half * 0.05, height * (base - 0.16), faded(bank, 0.8))
    drawing += at(0, height * 0.78, faded(cloud_bank(half, height * 0.24, 9, "#fff4e6", "#d8b0c0"), 0.9))
    piece = clipped(drawing, rect(0, 0, half, height, "#000"))
    return piece + at(width, 0, piece, (-1, 1))


def desk(width, height):
    """A round altar of grey stone with a gold rim, seen a little from above."""
    top = ellipse(width / 2, height * 0.32, width / 2 - 4, height * 0.26, linear("#b8b2a8", "#8a8478"), INK, 1.5)
    side = path(f"M4 {height * 0.32}V{height * 0.62}Q{width / 2} {height + 4} {width - 4} {height * 0.62}"
                f"V{height * 0.32}Q{width / 2} {height * 0.6} 4 {height * 0.32}Z", linear("#6e685e", "#45403a"), INK, 1.5)
    rim = ellipse(width / 2, height * 0.32, width / 2 - 12, height * 0.18, None, alpha(GOLD, 0.8), 2)
    return at(width / 2, height - 6, ground_shadow(width * 0.5, 8)) + side + top + rim


def box(width, height):
    return at(width / 2, height / 2, glow(min(width, height) * 0.6, "#ffe08a", 0.6)) + at(
        width / 2, height / 2 + 4, chest("lacquer"), min(width, height) / 64)


def list_button(width, height):
    return medallion(width, height, "podium", "night", "排行")


def first_place():
    """A crown of light that turns behind the first place's number."""
    effect = Animation(90, 70)
    shine = effect.movement("shine", 48, loop=True)
    beams = shine.track(light(effect, rays(34, 10, "#ffe28a"), 34))
    beams.key(0, turn=0, alpha=0.8).key(48, turn=90, alpha=0.8)
    crown = shine.track(effect.piece(icon("crown", 40), (44, 44)))
    crown.key(0, y=22, ease="inout").key(24, y=25, ease="inout").key(48, y=22)
    twinkle(effect, shine, 6, 12, -26, 10)
    twinkle(effect, shine, 26, 12, 24, -6)
    return effect


def place_mark(width, height, colour):
    return at(width / 2, height / 2, disc(min(width, height) / 2 - 2, colour))


CATALOGUE = [
    backdrop("RES_ADVENTURE_BACK", (640, 640), sky_road),
    picture("RES_ADVENTURE_DESK", DESK, desk),
    picture("RES_ADVENTURE_BOX", (100, 90), box),
    picture("RES_ADVENTURE_LISTBUTTON", (80, 80), list_button),
    animation("RES_SKYLIST_NO1", first_place),
    picture("RES_SKYLIST_NO2", (54, 54), place_mark, "azure"),
    picture("RES_SKYLIST_NO3", (54, 54), place_mark, "amber"),
]
