"""The keyed poses that every figure shares. A frame lasts a tenth of a second, and the figure faces right."""

from typing import NamedTuple


class Pose(NamedTuple):
    """Angles are in degrees. Limbs count forwards from hanging straight down; the rest counts clockwise."""

    x: float = 0
    y: float = 0
    roll: float = 0  # of the whole figure, about its feet
    stretch: float = 0  # share by which it is taller and thinner
    dip: float = 0  # how far the body sinks between the legs
    lean: float = 0
    nod: float = 0
    reach: float = 0  # how far the weapon shoulder is pushed forwards
    arm: float = 58
    aim: float = 20  # of the weapon against the upright, whatever the arm does
    off: float = -16  # the other arm
    front: float = 4
    rear: float = -6
    wind: float = 0  # lifts hair, cape and plume
    mood: str = "calm"

    def but(self, **changes):
        return self._replace(**changes)


class Act(NamedTuple):
    """`keys` are (frame, pose, ease to the next); `effects` are (name in effects.py, the frame it is timed by)."""

    keys: tuple
    event: tuple = None
    effects: tuple = ()
    blink: float = None  # the frame at which the eyes shut for a moment

    @property
    def frames(self):
        return self.keys[-1][0]


REST = Pose()
BREATH = Pose(dip=1.6, lean=1.5, nod=2, arm=53, aim=24, off=-21, wind=6, stretch=-0.015)
CHEER = Pose(
    y=14, stretch=0.06, lean=-5, nod=-6, reach=4, arm=118, aim=24, off=-115, front=24, rear=-28, wind=20, mood="happy"
)
CROUCH = Pose(stretch=-0.11, dip=3, lean=8, nod=6, arm=34, aim=42, off=18, front=14, rear=-16, wind=-4, mood="blink")
DASH = Pose(y=5, lean=22, nod=-14, arm=70, aim=58, off=-62, front=42, rear=-52, wind=36, mood="fierce")
RETREAT = Pose(y=9, roll=-9, lean=-3, nod=8, arm=72, aim=10, off=34, front=34, rear=14, wind=-12)
FLINCH = Pose(x=-11, roll=-8, lean=-15, nod=-13, arm=92, aim=34, off=48, front=30, rear=4, wind=-14, mood="hurt")
FALLEN = Pose(x=50, y=13, roll=-80, nod=4, arm=14, aim=84, off=26, front=8, rear=-6, wind=-22, mood="fallen")
SEATED = Pose(y=-13, lean=-2, arm=40, aim=24, off=30, front=82, rear=70, wind=14, mood="blink")
SOARING = Pose(
    y=20, stretch=0.05, lean=-7, nod=-7, reach=5, arm=116, aim=16, off=-100, front=26, rear=-14, wind=30, mood="fierce"
)
HEROIC = Pose(lean=-3, nod=2, reach=2, arm=68, aim=17, off=-34, front=12, rear=-16, wind=14)

_LUNGE = Pose(x=18, dip=3, lean=18, nod=-12, reach=3, off=-64, front=36, rear=-42, wind=32, mood="fierce")
_COIL = Pose(x=-8, dip=2, lean=-15, nod=8, off=38, front=22, rear=-8, wind=-8, mood="fierce")


class Blow(NamedTuple):
    wind_up: Pose
    strike: Pose
    follow: Pose
    effect: str
    twirls: bool = False


BLOWS = {
    "slash": Blow(
        _COIL.but(reach=-19, arm=238, aim=-52, stretch=0.04),
        _LUNGE.but(arm=88, aim=98),
        _LUNGE.but(x=21, lean=22, arm=66, aim=116, wind=18),
        "arc",
        twirls=True,
    ),
    "thrust": Blow(
        _COIL.but(x=-13, arm=-26, aim=84, stretch=-0.05),
        _LUNGE.but(x=22, arm=104, aim=90, stretch=-0.06),
        _LUNGE.but(x=25, arm=100, aim=92, wind=18),
        "streak",
        twirls=True,
    ),
    "smash": Blow(
        _COIL.but(x=0, y=26, reach=-19, arm=236, aim=-66, front=40, rear=-30, stretch=0.08),
        _LUNGE.but(lean=24, arm=84, aim=104, stretch=-0.13),
        _LUNGE.but(lean=22, arm=76, aim=108, wind=12),
        "crash",
        twirls=True,
    ),
    "shoot": Blow(
        _COIL.but(x=-3, lean=-8, reach=8, arm=80, aim=0, off=76),
        _COIL.but(x=-8, lean=-3, reach=8, arm=88, aim=4, off=-78, wind=24),
        _COIL.but(x=-10, lean=-6, reach=7, arm=90, aim=-4, off=-62, wind=10),
        "arrow",
    ),
    "cast": Blow(
        _COIL.but(y=6, reach=6, arm=104, aim=0, off=-50, mood="blink"),
        _LUNGE.but(x=10, y=3, lean=12, arm=100, aim=66, front=20, rear=-30),
        _LUNGE.but(x=12, lean=14, arm=88, aim=80, front=20, rear=-24, wind=16),
        "bolt",
    ),
    "pounce": Blow(
        CROUCH.but(x=-12, lean=14, nod=-6, arm=86, off=10, mood="fierce"),
        _LUNGE.but(x=26, y=14, dip=0, lean=-22, nod=18, arm=125, off=40, front=-44, rear=-58),
        _LUNGE.but(x=30, lean=10, nod=0, arm=80, off=4, front=-20, rear=-30, stretch=-0.08),
        "rake",
    ),
}


def _attack(blow):
    keys = (
        (0, REST, "out"),
        (1.7, blow.wind_up, "linear"),
        (2.2, blow.wind_up.but(lean=blow.wind_up.lean - 3), "in"),
        (3, blow.strike, "out"),
        (4.6, blow.follow, "inout"),
        (7, REST, "linear"),
    )
    return Act(keys, (3, "attack"), ((blow.effect, 3),))


def _skill(blow, aloft):
    def twirled(pose, **changes):
        return pose.but(aim=pose.aim + 360 * blow.twirls, **changes)

    keys = (
        (0, REST, "out"),
        (1.4, CROUCH, "out"),
        (4, twirled(aloft), "inout"),
        (5.2, twirled(blow.wind_up, y=aloft.y + 5, wind=22, mood="fierce"), "in"),
        (6, twirled(blow.strike), "out"),
        (8, twirled(blow.follow), "inout"),
        (11, twirled(REST), "linear"),
    )
    return Act(keys, (6, "skill"), (("seal", 0), ("aura", 0), ("motes", 0), (blow.effect, 6), ("burst", 6)))


def _loop(beat, *poses, ease="inout"):
    return Act(tuple((i * beat, pose, ease) for i, pose in enumerate((*poses, poses[0]))))


def _breathing(breath):
    return _loop(7, REST, breath, REST, breath)._replace(blink=17)


def _walk():
    step = Pose(lean=5, nod=-2, arm=46, aim=28, off=22, front=28, rear=-28, wind=8)
    passing = step.but(y=3.5, nod=1, arm=58, aim=24, off=-10, front=0, rear=0, wind=16)
    return _loop(2, step, passing, step.but(arm=70, aim=20, off=-42, front=-28, rear=28), passing, ease="linear")


def _flinch(pose):
    reeling = pose.but(x=-14, roll=pose.roll / 3, lean=-6, nod=5, wind=12)
    return Act(
        ((0, pose.but(x=-5, stretch=-0.07), "out"), (0.8, pose, "inout"), (2.4, reeling, "inout"), (4, REST, "linear"))
    )


def _fall(flinch, fallen):
    toppling = flinch.but(x=fallen.x / 4, y=20, roll=fallen.roll / 2, aim=50)
    bounce = fallen.but(y=fallen.y + 6, front=fallen.front + 24, rear=fallen.rear + 20, nod=fallen.nod + 8)
    keys = (0, flinch, "out"), (1.2, toppling, "in"), (2.6, fallen, "out"), (3.5, bounce, "in"), (4.5, fallen, "linear")
    return Act((*keys, (6, fallen, "linear")), effects=(("dust", 2.6),))


def _hop(cheer):
    landing = CROUCH.but(mood="happy")
    return Act(((0, REST, "out"), (1, landing, "out"), (3, cheer, "in"), (5, landing, "out"), (7, REST, "linear")))


def _dance(cheer):
    left, right = CROUCH.but(roll=-5, lean=-6, mood="happy"), CROUCH.but(roll=5, mood="happy")
    return _loop(2.5, left, cheer.but(roll=6), right, cheer.but(roll=-6, aim=-10))


def repertoire(style):
    """The twelve acts of a figure whose blow is `style`, in the order of their rows."""
    flinch, fallen, seated, aloft, cheer = FLINCH, FALLEN, SEATED, SOARING, CHEER
    if style == "pounce":
        flinch = FLINCH.but(roll=0, arm=86, off=10)
        fallen = Pose(y=-15, nod=24, lean=5, arm=135, off=62, front=-76, rear=-84, wind=30, mood="fallen")
        seated = SEATED.but(lean=-32, nod=26, arm=28, off=-44)
        aloft = SOARING.but(y=4, lean=-52, nod=26, off=60, front=8)
        cheer = CHEER.but(lean=-24, nod=12, off=30)
    blow = BLOWS[style]
    return {
        "walk": _walk(),
        "wait": _breathing(BREATH),
        "attack": _attack(blow),
        "skill": _skill(blow, aloft),
        "attacked": _flinch(flinch),
        "failed": _fall(flinch, fallen),
        "stand": _breathing(REST.but(dip=0.7, wind=4)),
        "sit": _loop(9, seated, seated.but(dip=1.2, nod=seated.nod + 5, wind=18)),
        "play": _dance(cheer),
        "forward": _loop(1.5, DASH, DASH.but(y=8, front=-24, rear=30, wind=46)),
        "backward": _loop(1.5, RETREAT, RETREAT.but(y=12, front=22, wind=-18)),
        "clicked": _hop(cheer),
    }
