"""What is worn on the head, and the plumes that sway above it."""

from collections import namedtuple

from parts.svg import mirrored

from .hair import tress
from .ink import BLACK, BONE, GOLD, JADE, PINK, RED, WHITE, fanned, blossom, cord, curl, dark, flame, flat
from .ink import gem, glow, light, line, oval, put, scales, skull, solid, taiji, wash

Gear = namedtuple("Gear", "front behind", defaults=("", ""))

_BROW_BAND = "M-26.6-5Q2-17 26-8L25-14.6Q0-24-25.4-12Z"


def ear_pair(ear, near, far, tilt):
    return put(*far, ear, tilt, -0.9) + put(*near, ear, -tilt)


def pointed_ears(colour, length=1):
    ear = solid("M-9 5Q-9-10-1-20Q8-10 9 4Z", colour, wash("M-4.6 4Q-5-6-1-13Q4-6 4.6 4Z", PINK))
    return ear_pair(put(0, 0, ear, sy=length), (-15, -20), (15, -21), 20)


def _topknot(look):
    return Gear(
        flat("M-8-25Q-1-28 6-25.6L5.4-30Q-1-32-7.4-29.4Z", look.accent),
        tress(oval(-1, -34, 8, 7.4), look.hair, "M-4-40Q-6-34-3-28M2-40Q4-34 2-28"),
    )


def _buns(look):
    bun = tress(oval(0, 0, 9.4), look.hair, "M-5 3C-8-6 5-8 5-1C5 3-1 4-1 0")
    bow = (
        flat("M0 0L-7-3L-6 4ZM0 0L6-5L7 2Z", look.accent)
        + cord("M0 0Q-5 7-3 14", look.accent, 1.3)
        + gem(0, 0, 1.8, GOLD)
    )
    return Gear(put(-21, -17, bow, -25) + put(22, -18, bow, 25, -0.9), put(-20, -26, bun) + put(19, -27, bun))


def _loops(look):
    loop = cord("M0 0C-14-10-12-26-3-24C5-22 5-10 0 0", look.hair, 5)
    return Gear(behind=put(-5, -23, loop, -16) + put(4, -23, loop, 16, -1))


def _chignon(look):
    pins = (
        cord("M-27-35L-6-27M-28-26L-8-25M22-37L4-28", look.metal, 1.2)
        + gem(-27, -35, 2, look.accent)
        + gem(22, -37, 2, look.accent)
    )
    drop = line("M-28-26v9", look.metal, 0.7) + gem(-28, -16, 1.7, JADE)
    knot = tress("M-18-22C-26-40-8-49 1-42C14-46 20-32 12-22Z", look.hair, "M1-42Q-6-36-4-26M-12-38Q-14-30-10-24")
    return Gear(behind=pins + drop + knot)


def _crown(look):
    cap = solid(
        "M-8-24L-10-37Q-5-36-4-41Q0-46 4-41Q5-36 10-37L8-24Q0-22-8-24Z",
        look.metal,
        line("M-9-28Q0-26 9-28", dark(look.metal), 0.7),
        1.6,
    )
    return Gear(cord("M-17-31H17", JADE, 1.5) + cap + gem(0.6, -33, 2.5, look.accent))


def _tiara(look):
    feather = flat("M0 0Q-4-8 0-15Q4-8 0 0Z", look.metal, 0.6) + gem(0, -9.5, 1.2, look.accent)
    return Gear(
        put(4, -21, fanned(feather, 5, 124))
        + cord("M-14-19Q3-26 19-19", look.metal, 1.6)
        + gem(4, -22, 2.8, look.accent)
    )


def _flower(look):
    leaf = flat("M-20-14Q-31-15-32-7Q-23-6-20-14Z", JADE, 0.5)
    return Gear(leaf + blossom(-18, -17, 8, light(look.accent, 0.35)) + blossom(-23, -7, 4.6, WHITE))


def _crescent(look):
    moon = flat("M-3-42A10 10 0 1 0 11-42A7.6 7.6 0 1 1-3-42Z", "#fff0a8")
    return Gear(glow(4, -34, 17, "#fff3b8") + moon + gem(4, -24, 2.4, look.accent))


def _headband(look):
    return Gear(
        solid(_BROW_BAND, look.accent, depth=1.2) + flat("M6-20L11-15L6-10L1-15Z", look.metal) + gem(6, -15, 1.7, JADE)
    )


def _circlet(look):
    return Gear(cord("M-25-8Q-12-15 1-13C7-13 6-21 1.6-19M25-9Q18-14 11-13C5-13 6-21 10.4-19", GOLD, 2.4))


def _turban(look):
    folds = line("M-26-11Q-4-17 14-29M-20-22Q-8-24 2-31M0-15Q14-18 22-22", dark(look.accent, 0.35), 0.8)
    wrap = solid("M-27.6-1C-35-40 32-41 26.6-6Q2-17-27.6-1Z", look.accent, folds)
    return Gear(wrap + flat("M8-19L3-29L11-24L18-30L15-18Z", look.accent) + flat(oval(11.4, -18, 3.2), look.accent))


def _hood(look):
    crown = solid(oval(-5, -32, 11, 9), look.cloth)
    cap = solid("M-29 16C-38-42 32-42 26.6-6Q4-17-15-8Q-16 8-21 20Z", look.cloth, curl(-20, -14, look.metal))
    return Gear(cap + cord("M-15-8Q4-17 26-7", look.metal, 2) + gem(6, -15, 3.2, RED), crown)


def _helm(look):
    metal = look.metal
    guard = solid("M-27-8L-33 15Q-24 21-15 16L-14-8Z", metal, scales(-34, -6, -12, 22, metal)) + cord(
        "M-33 15Q-24 21-15 16", look.accent, 1.4
    )
    ribs = line("M0-33Q-13-26-15-10M2-33Q16-26 19-12", dark(metal, 0.4), 0.8) + wash(oval(12, -24, 5, 2), "#fff", 0.55)
    bowl = solid("M-28-3C-33-42 31-42 27-5Q15-12 6-6Q-6-13-28-3Z", metal, ribs, 3.2)
    wing = flat("M0 4C-8 4-13-4-15-15Q-10-13-8-9Q-9-15-7-20Q-2-14-1-8Q5-4 0 4Z", light(metal, 0.35))
    badge = flat("M6-30Q8-24 11-22Q16-17 10-12L6-8L2-12Q-4-17 1-22Q4-24 6-30Z", GOLD) + gem(6, -17, 2.7, look.accent)
    brim = cord("M-27.6-4Q-6-13 6-6.6Q15-12 26.6-5.6", GOLD, 1.8)
    spike = flat("M-4-31L-2-37L0-44L2-37L4-31Z", GOLD)
    far = solid("M22-8L29-6L30 12L22 16Z", dark(metal, 0.2)) + put(25, -9, wing, 0, -0.8)
    return Gear(guard + spike + bowl + brim + put(-21, -5, wing) + gem(-21, -5, 2.2, look.accent) + badge, far)


def _pot_helm(look):
    flap = solid("M-27-8L-31 14Q-23 18-16 13L-15-8Z", look.cloth)
    rivets = "".join(wash(oval(x, y, 0.9), WHITE, 0.8) for x, y in ((-18, -13), (-8, -15.4), (3, -16), (14, -15)))
    bowl = solid(
        "M-26-7C-26-26-8-31-2-33L0-40L2-33C12-31 26-26 26-8Z",
        look.metal,
        rivets + line("M0-33Q5-24 6-12", dark(look.metal), 1),
        3,
    )
    return Gear(flap + bowl + solid("M-31-3Q0-19 31-6Q0-11-31-3Z", light(look.metal, 0.2), depth=1))


def _scholar(look):
    pleats = line("M-11-16Q-17-34-9-44M-2-18Q-5-36 0-47M8-18Q9-36 8-46M16-16Q21-32 15-42", look.metal, 0.9)
    hat = solid("M-21-13C-28-36-16-48 1-48C19-48 27-34 22-14Q2-22-21-13Z", look.accent, pleats, 3)
    return Gear(hat + cord("M-22-13Q2-22 22.6-14", look.lining, 2.6) + gem(5, -18, 2.8, JADE))


def _official(look):
    wing = cord("M18-22H28", BLACK, 1.6) + solid(oval(35, -23, 9, 4.2), BLACK, curl(36, -21.6, look.metal, 0.7), 1)
    cap = solid(
        "M-25-7C-28-24-18-27-15-28C-17-48 15-48 14-29C22-27 27-20 25-9Q2-18-25-7Z",
        BLACK,
        line("M-15-28Q0-32 14-29", look.metal, 1),
    )
    return Gear(cap + cord("M-25-8Q2-18 25-9.6", look.metal, 1.6) + gem(6, -20, 3, JADE), mirrored(wing))


def _emperor(look):
    beads = "".join(
        line(f"M{x} {top}v15", GOLD, 0.5)
        + "".join(gem(x, top + 4 + 4 * i, 1.3, (JADE, RED, WHITE)[i]) for i in range(3))
        for x, top in ((-29, -37), (-25, -37), (-21, -37), (20, -40), (24, -40), (28, -40), (32, -40))
    )
    cap = solid("M-16-19L-13-39H14L17-20Q2-26-16-19Z", BLACK, curl(1, -29, GOLD, 1.2)) + cord(
        "M-17-19Q2-26 18-20", GOLD, 2.2
    )
    return Gear(cap + beads + solid("M-32-36L-26-43L30-46L35-40Z", BLACK, depth=1) + cord("M-32-36L35-40", GOLD, 1.2))


def _lotus_crown(look):
    inlay = flat(oval(0, -11, 2.8, 4.4), RED, 0.5) + wash(oval(0, -12, 1, 1.8), GOLD)
    petal = solid("M-6 0L-7.4-14Q-5-20 0-24Q5-20 7.4-14L6 0Z", GOLD, inlay, 1.2)
    petals = "".join(
        put(x, y, petal, turn, size)
        for x, y, turn, size in (
            (-19, -10, -24, 0.85),
            (22, -11, 22, 0.8),
            (-8, -13, -10, 0.95),
            (14, -14, 11, 0.92),
            (3.4, -14, 0, 1.1),
        )
    )
    streamer = solid("M-25-8L-30 30L-25 34L-21 29L-19-8Z", WHITE, line("M-23 0L-25 26", RED, 1.2), 1)
    return Gear(streamer + petals + cord("M-25-8Q2-18 25-10", RED, 2.4), solid(oval(0, -24, 18, 14), RED))


def _taoist(look):
    hat = solid(
        "M-17-17L-14-38L0-46L16-38L19-18Q2-24-17-17Z",
        look.accent,
        line("M-11-20L-10-36L0-42L12-36L14-21", look.metal, 0.9),
    )
    return Gear(hat + taiji(2, -30))


def _straw_hat(look):
    weave = line("M0-37L-26-9M0-37L-10-11M0-37L8-12M0-37L26-11M-20-20Q0-26 21-22", "#8a6230", 0.6, 0.8)
    return Gear(solid("M-40-6Q-16-22 0-38Q18-24 40-10Q0-18-40-6Z", "#dcb46a", weave) + gem(0, -38, 2.2, look.accent))


def _skullcap(look):
    return Gear(
        solid("M-19-15C-24-40 20-43 20-17Q0-24-19-15Z", BLACK)
        + cord("M-19-15Q0-24 20-17", look.accent, 1.8)
        + gem(4, -25, 2.6, JADE)
    )


def _corpse_hat(look):
    charm = flat("M1-19H10L11 9L1 10Z", "#f8dc58") + line(
        "M3.4-15h4.4M5.6-16v6l-2 2h4l-4 4h4l-2 2v9M3.4 2h4.6", RED, 0.8
    )
    brim = solid("M-24-7L-30-23Q0-32 30-24L24-9Q0-17-24-7Z", BLACK)
    return Gear(solid("M-20-22C-14-42 14-42 20-23Z", RED) + gem(0, -39, 3, GOLD) + brim + charm)


def _horns(look, size=1):
    horn = solid(
        "M4 4C-14 6-26-6-20-28C-17-14-8-9 5-8Z", BONE, line("M-5-10L-7 4M-11-13L-16-1M-16-18L-21-12", "#a08a60", 0.8), 2
    )
    return Gear(behind=put(-18, -17, horn, 0, size) + put(18, -18, horn, 0, -size * 0.92))


def _antlers(look):
    antler = cord("M0 0Q-3-10-11-20M-3-8L3-16M-7-15L-15-14", light(look.metal, 0.3), 2.8)
    return Gear(behind=put(-10, -23, antler) + put(12, -23, antler, 0, -0.95))


def _demon_crown(look):
    spikes = solid(
        "M-22-12L-28-34L-16-25L-12-43L-3-28L4-51L11-28L19-42L21-25L29-32L24-13Q2-21-22-12Z", look.metal, depth=2
    )
    return Gear(
        spikes
        + glow(4, -26, 10, look.aura)
        + gem(4, -26, 3.6, look.aura)
        + gem(-13, -21, 1.8, RED)
        + gem(18, -22, 1.7, RED)
    )


GEAR = {
    "topknot": _topknot,
    "buns": _buns,
    "loops": _loops,
    "chignon": _chignon,
    "crown": _crown,
    "tiara": _tiara,
    "flower": _flower,
    "crescent": _crescent,
    "headband": _headband,
    "circlet": _circlet,
    "turban": _turban,
    "hood": _hood,
    "helm": _helm,
    "pot_helm": _pot_helm,
    "scholar": _scholar,
    "official": _official,
    "emperor": _emperor,
    "lotus_crown": _lotus_crown,
    "taoist": _taoist,
    "straw_hat": _straw_hat,
    "skullcap": _skullcap,
    "corpse_hat": _corpse_hat,
    "horns": _horns,
    "small_horns": lambda look: Gear(behind=put(0, -12, _horns(look).behind, sx=0.62, sy=0.7)),
    "fox_ears": lambda look: Gear(behind=pointed_ears(look.hair)),
    "antlers": _antlers,
    "demon_crown": _demon_crown,
    "skull_pin": lambda look: Gear(skull(-17, -18, 1.7) + skull(-23, -7, 1)),
}


def _tassel(look):
    strands = line("M-2-4Q-14-12-26 2M-4-2Q-14-5-20 8", dark(look.accent, 0.4), 0.6)
    return solid("M2 1C4-14-16-18-25-7Q-29-1-36 1Q-30 5-25 3Q-25 9-29 13C-16 13-14 0-2 3Z", look.accent, strands)


def _pheasant(look):
    def feather(path):
        bars = (
            f'<path d="{path}" fill="none" stroke="{dark(look.accent, 0.6)}" stroke-width="2.2" stroke-dasharray="1.2'
            ' 4"/>'
        )
        return cord(path, look.accent, 2.2) + bars

    return feather("M3 0C10-30-20-40-44-20") + feather("M-2 0C-6-26-40-26-52 6")


def _ribbons(look):
    upper = solid("M0-2C-10-8-16 4-30-3L-26 3L-30 8C-16 10-10 0 0 2Z", look.accent, depth=1)
    return put(0, 0, upper, -42, 0.9) + upper


# The point of the head that a plume swings from, and its drawing.
PLUMES = {
    "tassel": ((0, -39), _tassel),
    "pheasant": ((0, -30), _pheasant),
    "ribbons": ((-23, -9), _ribbons),
    "flame": ((0, -27), lambda look: flame(0, -4, 1.5, look.aura)),
}
