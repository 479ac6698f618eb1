"""What hangs, floats or grows behind a body. The origin is where it is fixed to the torso."""

from collections import namedtuple

from parts.svg import around

from .ink import BLACK, GOLD, RED, WHITE, WOOD, blend, cord, curl, dark, flat, glow, light, line, oval, put
from .ink import solid, star, wash

# `sway` is the share of the wind that turns it.
Trapping = namedtuple("Trapping", "draw box root sway")


def _cape(look):
    hem = "M-38 42Q-28 41-23 48Q-12 44-4 50Q6 46 16 46"
    folds = line("M-8 8Q-14 28-23 46M-2 10Q-3 30-4 48", dark(look.accent, 0.45), 1, 0.7) + line(hem, GOLD, 3.4)
    return put(0, 0, solid(hem + "L9-1H-9C-20 8-22 28-38 42Z", look.accent, folds, 4), sx=look.girth**0.6, sy=1)


def _ribbon(look):
    colour = light(look.accent, 0.15)
    near = "M0-6C-20-16-42-12-37 6C-34 17-24 22-33 32Q-39 38-49 35Q-38 45-28 37C-15 25-29 15-31 4C-33-8-16-8 0-1Z"
    silk = solid(near, colour, blend("M-52 14H0V46H-52Z", (WHITE, 0), (WHITE, 0.7)), 1.2)
    return silk + put(2, 2, silk, 4, -0.85)


def _wings(look):
    def feather(turn, length, colour):
        return put(-14, -10, solid(f"M0 4Q{-length / 2} 9 {-length} 0Q{-length / 2}-7 0-4Z", colour, depth=1.4), turn)

    quills = "".join(feather(turn, 44 - abs(turn - 40) / 4.4, look.lining) for turn in (-50, -30, -10, 10, 30, 50))
    wing = quills + "".join(feather(turn, 22, look.accent) for turn in (-45, -15, 15, 45))
    return put(4, 2, wing, 0, -0.8) + put(-2, 2, wing)


def _halo(look):
    rays = around(20, wash("M-1.4-37L0-45L1.4-37Z", light(look.aura, 0.4), 0.9))
    return (
        glow(0, 0, 52, look.aura, alpha=0.9)
        + line(oval(0, 0, 36), look.aura, 2.6, 0.9)
        + line(oval(0, 0, 36), WHITE, 0.9)
        + rays
    )


def _flags(look):
    flag = cord("M0 0V-58", WOOD, 1.2) + solid(
        "M0-57L-20-42L0-33Z",
        look.cloth,
        line("M0-57L-20-42L0-33", GOLD, 3) + wash(oval(-6, -44, 2.4), look.accent),
        1.2,
    )
    return put(0, 8, flag, -58, 0.9) + put(0, 8, flag, -34) + put(4, 8, flag, 40, -0.9)


def _quiver(look):
    arrows = "".join(
        line(f"M{x} -18V-30", WOOD, 1) + flat(f"M{x} -26l-2.4-4v-6l2.4 3l2.4-3v6Z", WHITE, 0.5) for x in (-3.4, 3.4, 0)
    )
    return put(-10, 10, arrows + solid("M-5.4-20H5.4L4 14H-4Z", WOOD, line("M-6-17H6M-6 9H6", GOLD, 2)), -42)


def _sword_case(look):
    hilts = "".join(cord(f"M{x} -20V-32", RED, 1.6) + cord(f"M{x - 2.4} -24h4.8", GOLD, 1) for x in (-4, 4))
    return put(-12, 10, hilts + solid("M-8-21H8V20H-8Z", BLACK, curl(0, -10, GOLD) + line("M-8-18H8", GOLD, 1.4)), -38)


def brush_tail(colour, tip):
    return solid(
        "M2 2C-14 8-34 0-32-22Q-31-32-38-40C-18-40-10-28-10-16Q-9-6 2-4Z",
        colour,
        wash("M-44-44H-10L-15-27L-21-31L-23-23L-28-28L-36-20Z", tip),
    )


def _fox_tails(look):
    tail = brush_tail(look.lining, look.accent)
    return "".join(
        put(0, 0, tail, turn, size) for turn, size in ((60, 1.2), (-52, 0.85), (34, 1.2), (-26, 1), (4, 1.15))
    )


def _thin_tail(look):
    return cord("M0 0C-14 8-28 2-26-12C-25-22-36-26-37-17", look.tone if look.head != "human" else look.hair, 3.4)


def _dragon_tail(look):
    tuft = solid("M-30-14L-42-16L-37-21L-44-30L-34-28L-33-37L-26-24Z", look.hair, depth=1.2)
    spines = "".join(flat(star(x, y, 5, 2.4, 3), look.metal, 0.5) for x, y in ((-10, -3), (-18, -5), (-23, -12)))
    return (
        tuft
        + spines
        + solid("M2 6C-18 12-34 2-31-22C-24-6-14-2 2-5Z", look.tone if look.head != "human" else look.accent)
    )


TRAPPINGS = {
    "halo": Trapping(_halo, (-53, -53, 53, 53), (0, -55), 0),
    "flags": Trapping(_flags, (-58, -48, 46, 14), (-2, -26), 0.15),
    "wings": Trapping(_wings, (-62, -48, 54, 30), (-2, -26), 0.35),
    "cape": Trapping(_cape, (-52, -4, 24, 54), (-2, -31), 1),
    "ribbon": Trapping(_ribbon, (-52, -14, 46, 46), (0, -27), 0.4),
    "quiver": Trapping(_quiver, (-42, -24, 8, 28), (-4, -26), 0),
    "sword_case": Trapping(_sword_case, (-42, -22, 12, 34), (-4, -26), 0),
    "fox_tails": Trapping(_fox_tails, (-64, -72, 32, 26), (-7, -3), -0.5),
    "brush_tail": Trapping(
        lambda look: put(0, 0, brush_tail(look.tone, light(look.tone, 0.75)), -12, 0.8),
        (-42, -34, 6, 12),
        (-8, -2),
        -0.8,
    ),
    "thin_tail": Trapping(_thin_tail, (-42, -26, 4, 8), (-9, -1), -0.9),
    "dragon_tail": Trapping(_dragon_tail, (-48, -40, 6, 10), (-9, 0), -0.6),
    "stub_tail": Trapping(lambda look: solid(oval(-3, -1, 5), look.tone), (-10, -8, 4, 6), (-8, -2), -1),
}
