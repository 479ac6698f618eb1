"""The skeletons: which pieces a body has, what they hang on, and how a pose turns them."""

import functools
from typing import Callable, NamedTuple

from . import beasts, faces, hair, headgear, heads, outfits, trappings, weapons
from .ink import put
from .poses import REST

# Drawing order, from the back.
BEHIND, LOCKS, FAR_LEG, NEAR_LEG, WEAPON, FAR_ARM, TORSO, PLUME, HEAD, NEAR_ARM, HELD = range(11)

HIP = 24
NECK = 32  # above the hip
SKULL = 21  # from the neck to the middle of the head


class Joint(NamedTuple):
    """`move(pose)` gives the key fields of a pose, with x and y (up) counted from `root`, where y runs down."""

    name: str
    parent: str
    root: tuple
    move: Callable
    art: object = ""  # a drawing, or one for each mood
    box: tuple = None  # left, top, right, bottom
    z: int = 0
    trails: bool = False  # follows the body a moment late


def _still(pose):
    return {}


def _stance(pose):
    return {"x": pose.x, "y": pose.y, "turn": pose.roll, "sx": 1 - pose.stretch * 0.7, "sy": 1 + pose.stretch}


def _swing(share):
    return lambda pose: {"turn": pose.wind * share} if share else {}


def _shine(pose):
    """A halo swells with the wind and goes out with its owner."""
    size = 0.01 if pose.mood == "fallen" else 1 + pose.wind / 200
    return {"sx": size, "sy": size}


def _limb(angle):
    return lambda pose: {"turn": -angle(pose)}


def _head(look, neck):
    def raised(art):
        return put(0, -SKULL, art)

    moods = {mood: heads.face(look, mood) for mood in faces.MOODS}
    yield Joint(
        "head", "body", neck, lambda pose: {"turn": pose.nod}, raised(heads.head(look)), (-48, -82, 48, 36), HEAD
    )
    yield Joint("face", "head", (0, -SKULL), _still, moods, (-21, -12, 26, 27), HEAD)
    if look.locks:
        x, y = hair.LOCKS_ROOT
        yield Joint("locks", "head", (x, y - SKULL), _swing(0.7), hair.locks(look), (-38, -28, 37, 60), LOCKS, True)
    if look.plume:
        (x, y), draw = headgear.PLUMES[look.plume]
        yield Joint("plume", "head", (x, y - SKULL), _swing(0.6), draw(look), (-55, -36, 14, 28), PLUME, True)


def _trappings(look, shift=(0, 0)):
    for name in look.back:
        draw, box, (x, y), sway = trappings.TRAPPINGS[name]
        yield Joint(
            name,
            "body",
            (x + shift[0], y + shift[1]),
            _shine if name == "halo" else _swing(sway),
            draw(look),
            box,
            BEHIND,
            bool(sway),
        )


def _arms(look):
    def grip(pose):
        return {"turn": pose.aim + pose.arm - pose.lean - pose.roll}

    def swing(pose):
        return {"x": pose.reach * look.girth, "turn": -pose.arm}

    arm, box, hand = outfits.arm(look), (-20, -8, 14, 28), (0, outfits.HAND)
    shoulder = 10 * look.girth
    yield Joint("arm", "body", (shoulder, -27), swing, arm, box, FAR_ARM)
    yield Joint("off", "body", (-shoulder, -27), _limb(lambda pose: pose.off), arm, box, NEAR_ARM)
    if weapon := weapons.WEAPONS[look.weapon].draw(look):
        yield Joint("weapon", "arm", hand, grip, weapon, (-27, -90, 37, 39), WEAPON)
    if look.held:
        held = weapons.HELD[look.held](look)
        yield Joint("held", "off", hand, lambda pose: {"turn": pose.off}, held, (-15, -22, 15, 19), HELD)


def _hero(look):
    leg, box, apart = outfits.leg(look), (-14, -5, 16, 32), 5.5 * look.girth
    yield Joint("front", "root", (apart, -HIP), _limb(lambda pose: pose.front), leg, box, FAR_LEG)
    yield Joint("rear", "root", (-apart, -HIP), _limb(lambda pose: pose.rear), leg, box, NEAR_LEG)
    torso = outfits.torso(look)
    yield Joint(
        "body", "root", (0, -HIP), lambda pose: {"y": -pose.dip, "turn": pose.lean}, torso, (-35, -38, 35, 28), TORSO
    )
    yield from _trappings(look)
    yield from _head(look, (0, -NECK))
    yield from _arms(look)


def _beast(look):
    """The forelegs take the angles of the arms, less those of the rest pose."""

    def pitch(pose):
        return {"y": -pose.dip, "turn": pose.lean if pose.lean < 0 else pose.lean * 0.4}

    near, far, box = beasts.leg(look, False), beasts.leg(look, True), (-14, -9, 15, 27)
    yield Joint("front", "root", (-15, -26), _limb(lambda pose: pose.front), far, box, FAR_LEG)
    yield Joint("body", "root", (-26, -26), pitch, beasts.body(look), (-17, -50, 57, 19), TORSO)
    yield Joint("rear", "root", (-28, -25), _limb(lambda pose: pose.rear), near, box, TORSO)
    yield Joint("arm", "body", (44, 0), _limb(lambda pose: pose.arm - REST.arm), far, box, FAR_LEG)
    yield Joint("off", "body", (30, 1), _limb(lambda pose: pose.off - REST.off), near, box, TORSO)
    yield from _trappings(look, (-3, -8))
    yield from _head(look, (46, -6))


_BODIES = {"hero": _hero, "beast": _beast}


@functools.cache
def skeleton(look):
    """The joints of a figure, each after its parent."""
    return (Joint("root", None, (0, 0), _stance), *_BODIES[look.body](look))


def state(joint, pose):
    fields = {"x": 0, "y": 0, "turn": 0, "sx": 1, "sy": 1, **joint.move(pose)}
    return {**fields, "x": joint.root[0] + fields["x"], "y": fields["y"] - joint.root[1]}


def style(look):
    return "pounce" if look.body == "beast" else weapons.WEAPONS[look.weapon].style


def draw(look, pose=REST, without=()):
    """A figure as SVG, facing right with its feet at the origin; about 105 high to the top of the hair."""
    joints = {joint.name: joint for joint in skeleton(look)}

    def placed(joint, art):
        at = state(joint, pose)
        art = put(at["x"], -at["y"], art, at["turn"], at["sx"], at["sy"])
        return placed(joints[joint.parent], art) if joint.parent else art

    shown = sorted(
        (joint for joint in joints.values() if joint.art and joint.name not in without), key=lambda joint: joint.z
    )
    return "".join(placed(joint, joint.art[pose.mood] if joint.name == "face" else joint.art) for joint in shown)
