"""Fringes, the locks that swing behind a head, and beards."""

from .ink import clipped, dark, flat, light, line, mix, put, solid, wash

_DOME = "M-25.5 8C-34-37 32-38 26 4"
_NAPE = "M-26 2C-30-34 30-34 26 0Q26 9 22 13L-12 20Q-25 17-26 2Z"

# Each fringe runs from the far temple back over the brow to the near ear; then the strands drawn on it.
FRINGES = {
    "parted": (
        "Q26 12 22.6 18Q23.4 4 20-4Q11-7 6.5-17Q0-6-12-3Q-15 6-13 19Q-19 12-19 2Q-23 2-25.5 8Z",
        "M6.5-17Q6-22 4-26M2-20Q-8-17-17-5M10-19Q18-15 22-6",
    ),
    "spiky": (
        "L24 10L21.6-5L18.6-1L15-11L9 0L6-11L-1-2.6L-2.6-11L-10.6-1L-12-6L-15.6 13L-19 2Q-23 2-25.5 8Z",
        "M15-11Q13-18 8-23M6-11Q6-17 4-23M-2.6-11Q-2-18 1-23M-12-6Q-11-15-5-22",
    ),
    "swept": (
        "Q25 10 22.6 14Q23 0 17-13Q14-4 5 0Q8-5 8-9Q0-2-11-1Q-15 5-14.4 16Q-19 10-19 2Q-23 2-25.5 8Z",
        "M17-13Q16-19 12-24M8-9Q12-14 12-21M-11-1Q-4-10 6-21",
    ),
    "bangs": (
        "Q27 14 22 22Q23.6 6 20.6-4L15-4.4L14-9L12.4-4.4L1-4L0-9.4L-2-4L-12-3Q-15 9-12 24Q-20 16-19.6 3Q-23 3-25.5 8Z",
        "M14-9Q13-17 9-23M0-9.4Q0-17 3-23M-12-3Q-11-14-4-22",
    ),
    "combed": (
        "L23 6Q23-8 18-14Q11-16 6-12Q-2-17-11-13Q-15-6-14.6 9L-18.6 2Q-23 2-25.5 8Z",
        "M6-12Q4-20 0-26M17-15Q13-22 6-26M-10-14Q-10-20-6-25M-17-6Q-19-15-12-23",
    ),
}
_WILD_DOME = (
    "M-25.5 8Q-30 10-36 8Q-31 4-30-1Q-36-3-41-9Q-34-10-29-13Q-35-18-37-27Q-29-24-22-25Q-25-31-24-39Q-17-32-9-31"
    "Q-8-38-2-44Q-1-36 5-31Q10-35 17-36Q15-31 17-25Q23-25 30-22Q26-19 25-14Q30-10 32-3L26-4V4"
)

# Locks hang from the back of the head at LOCKS_ROOT: the outline and its strands.
LOCKS_ROOT = (-14, -10)
LOCKS = {
    "long": (
        "M-10-4C-18 12-12 30-23 48Q-14 48-10 42Q-10 50-14 56Q0 52 4 42Q8 48 14 48C22 34 30 26 30 4Z",
        "M-7 14Q-6 30-10 42M2 20Q5 32 4 42",
    ),
    "shoulder": ("M-10-2C-15 12-12 26-18 36Q-10 37-6 33L-5 39Q4 37 8 32L32 30L34 4Z", "M-7 14Q-5 24-6 33"),
    "ponytail": (
        "M6-14C0-34-28-30-28-6C-28 10-24 20-35 32Q-25 32-21 26Q-21 36-26 42C-6 34-10 12-9-2Z",
        "M-2-19C-20-26-21-6-19 6Q-18 18-21 26M-6-14Q-15-12-14 12",
    ),
    "braid": (
        "M-6 10Q-15 18-10 24Q-18 30-12 36Q-19 42-14 47L-19 58Q-8 55-9 47Q-2 42-6 36Q2 30-2 24Q6 18 4 10Z",
        "M-10 24L-2 24M-12 36L-6 36M-14 47H-9",
    ),
    "mane": (
        "M-4-10Q-14-2-27 4Q-22 8-16 8Q-20 18-31 25Q-23 28-16 25Q-17 36-25 45Q-14 44-7 36Q-6 44-9 51Q4 46 8 36L30 30V0Z",
        "M-16 8Q-10 7-7 3M-16 25Q-9 21-6 14M-7 36Q-2 30-1 22",
    ),
}

_MOUSTACHE = "M6 12.4C2 11-2 13-7 18C-1 18 3 16 6 14.4C9 16 12 17.6 17 17C13 12.6 9 11 6 12.4Z"
_WHISKERS = "M5 13C0 12-4 15-5 25C-2 18 1 15 5 14.2ZM7.4 13C12 12 15 15 15.6 24C13 18 11 15 7.4 14.2Z"
# The hair of the jaw, its strands and the moustache.
BEARDS = {
    "goatee": ("M2 20.4Q6 19 10 20.4Q10 28 5 34Q2 27 2 20.4Z", "", _WHISKERS),
    "moustache": ("", "", _MOUSTACHE),
    "short": ("M-16 9Q-9 20 0 18.6Q6 21 12 18.6Q19 17 22.6 10Q22 24 6 30Q-13 26-16 9Z", "M6 22V28", _MOUSTACHE),
    "long": (
        "M-14 12Q-7 19 0 18Q6 21 12 18Q18 17 21 12C22 26 14 30 13 40Q11 48 3 54Q4 47 1 42C-3 32-12 27-14 12Z",
        "M6 23Q8 36 6 47M0 22Q1 30 3 36M13 22Q12 28 10 34",
        _MOUSTACHE,
    ),
    "bristling": (
        (
            "M-17 5Q-11 18 0 17.4Q6 22 12 17.4Q20 16 23 7L28 13L24 16L27 23L20 23L20 31L13 28L8 36L3 29L-5 34L-7 26L-16"
            " 28L-15 20L-23 18L-18 13Z"
        ),
        "M-8 21l-3 3M1 23l-1 4M11 23l1 3",
        _MOUSTACHE,
    ),
}


def tress(outline, colour, strands=""):
    return solid(outline, colour, line(strands, dark(colour, 0.5), 0.6, 0.7) if strands else "")


def _sheen(colour):
    band = (
        "M-21-11Q-14-23 2-23Q16-23 22-13L19-14.6L17.4-12L14-17.6L11-15L8-19.6L3-17L-1-20L-5-16L-9-18.4L-13-13L-16-14.6Z"
    )
    return wash(band, mix(light(colour, 0.55), "#a9c4ff", 0.2), 0.42)


def behind_face(look):
    return tress(_NAPE, dark(look.hair, 0.2)) if look.fringe else ""


def fringe(look, face_outline):
    if not look.fringe:
        return ""
    dome, (edge, strands) = (_WILD_DOME, FRINGES["spiky"]) if look.fringe == "wild" else (_DOME, FRINGES[look.fringe])
    shadow = clipped(face_outline, put(-0.6, 2.2, wash(dome + edge, "#a8402e", 0.24)))
    return shadow + solid(dome + edge, look.hair, _sheen(look.hair) + line(strands, dark(look.hair, 0.55), 0.6, 0.8))


def locks(look):
    outline, strands = LOCKS[look.locks]
    return solid(outline, look.hair, line(strands, light(look.hair, 0.35), 0.8, 0.6), depth=3)


def beard(look):
    if not look.beard:
        return ""
    jaw, strands, moustache = BEARDS[look.beard]
    return (tress(jaw, look.hair, strands) if jaw else "") + flat(moustache, look.hair, 0.6)
