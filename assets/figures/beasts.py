"""The body and legs of what walks on four. The body's origin is the hind hip."""

from .ink import (
    BLACK,
    GOLD,
    INK,
    WHITE,
    cord,
    curl,
    dark,
    flame,
    flat,
    gem,
    light,
    line,
    oval,
    put,
    scales,
    solid,
    wash,
)

_BARREL = "M-14-6C-14-24 8-22 20-24C40-32 56-20 54-2C52 14 36 14 22 11C8 14-14 16-14-6Z"
_STRIPES = "M-8-20L-3-4L0-22ZM6-23L11-3L14-24ZM20-25L23-7L27-27ZM-15-8L-6 1L-15 0Z"


def _saddle(look):
    cloth = "M4-23Q14-23 24-26L27 1Q16 7 4 2Z"
    return solid(cloth, look.cloth, line(cloth, GOLD, 3.4) + curl(15, -6, GOLD)) + cord(
        "M8 4v6M16 5v6M24 3v6", look.accent, 1.4
    )


def _bristles(look):
    return solid("M-10-16L-11-27L-2-22L1-33L9-25L15-37L21-27L30-38L36-20Q10-12-10-16Z", look.hair)


def _flames(look):
    return "".join(put(x, -22, flame(0, 0, size, look.aura), -40) for x, size in ((-4, 0.8), (8, 1), (20, 1.2)))


# What is drawn behind the barrel, on its hide and over it.
COATS = {
    "plain": lambda look: ("", line("M-4-12l3 4l2-4M10-14l3 4l2-4", dark(look.tone, 0.4), 0.8), ""),
    "striped": lambda look: ("", wash(_STRIPES, INK, 0.9), ""),
    "saddled": lambda look: ("", "", _saddle(look)),
    "bristly": lambda look: ("", "", _bristles(look)),
    "scaled": lambda look: (_flames(look), scales(-16, -30, 56, 4, look.tone, 6), ""),
    "marked": lambda look: ("", curl(2, -8, look.accent, 1.7) + curl(20, -10, look.accent, 1.1), ""),
}
_HOOFED = ("bull", "boar", "dragon")


def body(look):
    behind, hide, over = COATS[look.outfit](look)
    belly = wash(oval(26, 15, 34, 11), light(look.tone, 0.6))
    bell = cord("M28-8Q38 8 53 0", look.accent, 2.6) + gem(45, 6, 3.6, GOLD) if "bell" in look.extras else ""
    return put(0, 0, behind + solid(_BARREL, look.tone, hide + belly, 4) + over + bell, sx=1, sy=look.girth**0.5)


def leg(look, far):
    """Open at the top, where it merges into the body."""
    colour = dark(look.tone, 0.25 if far else 0.04)
    if look.head in _HOOFED:
        foot = flat("M-5 19H5L7 25H-5.4Z", GOLD if look.head == "dragon" else BLACK)
    else:
        claws = "".join(flat(f"M{x} 21.4L{x + 3.4} 25H{x - 1}Z", WHITE, 0.4) for x in (0, 3.4, 6.8))
        foot = flat("M-5 19Q2 16 7 19Q10 22 8 25H-5Z", light(colour, 0.25), 1) + claws
    sides = "M-8.6-4Q-10 6-5 13V21H5V12Q9 5 8.6-4"
    limb = wash(sides + "Q0-10-8.6-4Z", colour) + wash("M-8.6-4Q-10 6-5 13V21H-2V12Q-7 5-8.6-4Z", INK, 0.2)
    return put(0, 0, limb + line(sides, dark(colour, 0.8), 1.1) + foot, sx=look.girth**0.6, sy=1)
