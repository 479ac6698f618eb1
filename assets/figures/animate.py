"""Turns a skeleton and the shared poses into the 22 rows of a figure's animation file."""

import functools

from builder.animation import Animation

from . import effects, poses, rig
from .ink import put

SCALE = 1.08  # design units to one unit of the drawings
SIZES = {"hero": (84, 122), "beast": (104, 92)}
ONE_SIDED = ("sit", "play")
LAG = 0.6  # frames by which hair and cloth follow the body
BLINK = 1.2
_AT_REST = {"x": 0, "y": 0, "turn": 0, "sx": 1, "sy": 1}


def _rounded(value, digits):
    value = round(value, digits)
    return int(value) if value == int(value) else value


def _scaled(fields, scale):
    def tidy(name, value):
        return _rounded(value * scale, 1) if name in ("x", "y") else _rounded(value, 2)

    return {name: value if name == "ease" else tidy(name, value) for name, value in fields.items()}


class _Animator:
    def __init__(self, look):
        self.look = look
        self.scale = SCALE * look.scale
        self.animation = Animation(*(round(side * self.scale) for side in SIZES[look.body]))
        self._piece = functools.cache(self._add_piece)

    def _add_piece(self, art, box):
        left, top, right, bottom = (round(edge * self.scale) for edge in box)
        return self.animation.piece(put(0, 0, art, sx=self.scale), (right - left, bottom - top), (-left, -top))

    def add_row(self, name, act, mirror):
        movement = self.animation.movement(name, act.frames, mirror=mirror)
        tracks = {}
        for joint in rig.skeleton(self.look):
            piece = self._piece(joint.art, joint.box) if joint.art and joint.name != "face" else None
            tracks[joint.name] = track = movement.track(piece, tracks.get(joint.parent), joint.z)
            (self._key_face if joint.name == "face" else self._key_joint)(track, joint, act)
        for effect, frame in act.effects:
            for sprite in effects.EFFECTS[effect]:
                self._add_effect(movement, sprite, frame)
        if act.event:
            movement.event(*act.event)
        return movement

    def _key_joint(self, track, joint, act):
        """Writes only what changes from key to key."""
        states = [_scaled(rig.state(joint, pose), self.scale) for _, pose, _ in act.keys]
        for (at, _, ease), before, now, after in zip(act.keys, [_AT_REST, *states], states, [*states[1:], states[-1]]):
            changes = {name: value for name, value in now.items() if value != before[name]}
            if now != after and ease != "linear":
                changes["ease"] = ease
            if changes or now != after:
                track.key(at + LAG if joint.trails and 0 < at < act.frames - LAG else at, **changes)

    def _key_face(self, track, joint, act):
        """A mood is put on halfway to its pose."""
        frames = [at for at, _, _ in act.keys]
        moods = [((before + at) / 2, pose.mood) for before, (at, pose, _) in zip([0, *frames], act.keys)]
        if act.blink:
            moods = [moods[0], (act.blink, "blink"), (act.blink + BLINK, moods[0][1])]
        place = _scaled({"x": joint.root[0], "y": -joint.root[1]}, self.scale)
        shown = None
        for at, mood in moods:
            if mood != shown:
                track.key(_rounded(at, 1), piece=self._piece(joint.art[mood], joint.box), **({} if shown else place))
            shown = mood

    def _add_effect(self, movement, sprite, frame):
        ground = movement.track().key(0, sy=sprite.flatten) if sprite.flatten != 1 else None
        piece = self._piece(sprite.draw(self.look.aura), sprite.box)
        track = movement.track(piece, ground, rig.HELD + 1 if sprite.z > 0 else rig.BEHIND - 1)
        for at, fields in sprite.keys:
            track.key(_rounded(frame + at, 1), **_scaled(fields, self.scale))


def animate(look):
    """Each act faces left in an even row and right in the next, but for the two that have one row each."""
    animator = _Animator(look)
    for name, act in poses.repertoire(rig.style(look)).items():
        if name in ONE_SIDED:
            animator.add_row(name, act, mirror=False)
        else:
            animator.animation.like(f"right_{name}", animator.add_row(f"left_{name}", act, mirror=True))
    return animator.animation
