"""The ranking boards: the chest that tells a place's reward."""

from builder.catalogue import picture
from parts.light import glow
from parts.objects import chest, fitted
from parts.svg import at


def reward_chest(width, height):
    """A small golden chest in a soft light, at a row's end."""
    return at(width / 2, height / 2, glow(min(width, height) / 2, "#ffe18a", 0.45)) + fitted(width, height, chest, "lacquer")


CATALOGUE = [
    picture("RES_SKYLIST_BAOXIANG", (56, 50), reward_chest),
]
