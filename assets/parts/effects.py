"""Keyed sprites that effects are put together from. Each adds its tracks to a movement of an animation."""

import random

from .light import WARM, glow, rays, ring, sparkle
from .svg import polar


def light(animation, drawing, radius):
    """A glowing piece drawn around the origin."""
    return animation.piece(drawing, (radius * 2, radius * 2), additive=True)


def flash(animation, movement, start, length, radius, colour=WARM, parent=None):
    track = movement.track(light(animation, glow(radius, colour), radius), parent)
    track.key(start, scale=0.2, alpha=0, ease="out").key(start + length * 0.25, scale=1, alpha=1)
    return track.key(start + length, scale=1.2, alpha=0)


def shockwave(animation, movement, start, length, radius, colour=WARM, parent=None):
    track = movement.track(light(animation, ring(radius, colour), radius), parent)
    track.key(start, scale=0.1, alpha=0).key(start + length * 0.1, scale=0.3, alpha=1, ease="out")
    return track.key(start + length, scale=1, alpha=0)


def burst(animation, movement, start, length, radius, colour=WARM, count=12, parent=None):
    """Sparks that fly outwards."""
    piece, chance = light(animation, sparkle(12, colour), 12), random.Random(count)
    for i in range(count):
        x, y = polar(radius * chance.uniform(0.6, 1), (i + chance.random()) * 360 / count)
        track = movement.track(piece, parent).key(start, scale=0, ease="out")
        track.key(start + length * 0.6, x=x * 0.9, y=y * 0.9, scale=chance.uniform(0.7, 1.2), turn=90)
        track.key(start + length, x=x, y=y, scale=0, turn=150)


def sunburst(animation, movement, length, radius, colour=WARM, parent=None):
    """Rays that turn so as to loop without a jump."""
    count = 12
    track = movement.track(light(animation, rays(radius, count, colour), radius), parent, z=-1)
    return track.key(0).key(length, turn=360 / count)


def twinkle(animation, movement, start, length, x, y, radius=10, colour=WARM, parent=None):
    track = movement.track(light(animation, sparkle(radius, colour), radius), parent, z=1)
    track.key(start, x=x, y=y, scale=0, ease="out").key(start + length / 2, scale=1, turn=45, ease="in")
    return track.key(start + length, scale=0, turn=90)


def pop_in(track, start, length):
    """Keys a track to spring up from nothing."""
    track.key(start, scale=0, ease="out").key(start + length * 0.65, scale=1.2, ease="inout")
    return track.key(start + length, scale=1)
