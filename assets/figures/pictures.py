"""Heads, half-body portraits and full-length pictures, cut from the same drawings as the moving figure."""

from parts import svg

from . import poses, rig
from .ink import glow, light, put

_HEAD_AT = {"hero": (0, -rig.HIP - rig.NECK - rig.SKULL), "beast": (20, -53)}
_LEVEL = poses.REST.but(arm=20)
_POSED = poses.HEROIC.but(lean=0, nod=-3, reach=0, arm=58, aim=11, off=-20, wind=0)
# A portrait's pose, and where the head is as shares of the width and height.
_FRAMING = {"hero": (_POSED, 0.53, 0.5), "beast": (poses.REST.but(nod=-4), 0.38, 0.56)}


def _close_up(look, pose, x, y, zoom, without=()):
    """The figure with the middle of its head at (x, y); a negative zoom makes it look to the left."""
    head_x, head_y = _HEAD_AT[look.body]
    return put(x, y, put(-head_x, -head_y, rig.draw(look, pose, without)), sx=zoom)


def _softened(art, width, height, side, bottom):
    """Fades whatever reaches the picture's edge: by `side` at the top and sides, by `bottom` below."""

    def fade(length, start, end, to):
        stops = (0, "#000"), (start / length, "#fff"), (1 - end / length, "#fff"), (1 - 0.5 / length, "#000")
        return svg.rect(0, 0, width, height, svg.linear(*stops, to=to))

    return svg.masked(svg.masked(art, fade(width, side, side, (1, 0))), fade(height, side, bottom, (0, 1)))


def _rimmed(art, look, blur):
    """A faint light around the outline keeps dark hair apart from the dark panels."""
    return svg.haloed(art, light(look.aura, 0.5), blur, 0.8)


def head(width, height, look):
    """The face sits low, because the role tabs crop the top quarter away."""
    art = _close_up(look, _LEVEL, width * 0.5, height * 0.58, height / 80, ("weapon", "held", *look.back))
    return _softened(_rimmed(art, look, 1.2), width, height, 4, 7)


def portrait(width, height, look):
    """Looks to the left: the talk panel mirrors it for a speaker on the left."""
    pose, across, down = _FRAMING[look.body]
    art = _close_up(look, pose, width * across, height * down, -height / 108)
    return _softened(_rimmed(art, look, 2.4), width, height, 10, 12)


def full_length(width, height, look, facing):
    zoom = height / 152
    art = put(width / 2 - facing * 4 * zoom, height - 5 * zoom, rig.draw(look, poses.HEROIC), sx=facing * zoom)
    return glow(width / 2, height * 0.55, width / 2, look.aura, alpha=0.45) + art
