"""Eyes, brows and mouths in every mood. The origin is the middle of a head that looks to the right."""

from .ink import GOLD, INK, RED, WHITE, blend, clipped, dark, flat, glow, light, line, mix, oval, put, wash

MOODS = ("calm", "blink", "fierce", "hurt", "fallen", "happy")

# An eye's upper lid and the lower edge that closes it; +x is the outer corner.
EYES = {
    "bright": ("M-5-.5C-4.8-7.5 4.5-7.8 5.8-1.5", "C6.2 7.5-5 8-5-.5Z"),
    "keen": ("M-5.2-.8C-3-4 2-5.8 6.3-4.6", "C6.5 7-4.8 7.6-5.2-.8Z"),
    "lady": ("M-5 .5C-4.4-6.4 3.5-7.4 6.4-2.6", "C6.4 7.5-4.6 8-5 .5Z"),
    "sly": ("M-5.2 1.5C-3-3.4 2.5-4.4 7-4", "C6 5.5-3 6.5-5.2 1.5Z"),
    "narrow": ("M-5.4 1.2C-2-1.8 3-2.6 6.8-2.6", "C5.4 4.4-2.4 4.8-5.4 1.2Z"),
    "glare": ("M-5.4-1C-2-3.6 2-5.8 5.8-4.6", "C8 7-5.4 8-5.4-1Z"),
    "demon": ("M-5.4 2C-2-1 2-3.6 6.8-4.8", "C7 5-1 6.4-5.4 2Z"),
}
BROWS = {
    "plain": "M-4.5 .6Q0-2.4 5.5-.2Q0-.6-4.5 1.6Z",
    "fine": "M-4 .2Q1-2.6 5.6 .4Q1-1.5-4 .8Z",
    "sword": "M-5 2.4L3-2.4L7.4-2.2L3-.4L-4.6 3.6Z",
    "bushy": "M-5.6 2L-3-1.4L-2.4-.6L1-4L1.4-2.6L7.6-5L6.4-1.4L3 1L-4.6 4.4Z",
    "sage": "M-4.4 1C-2-4 7-4 9.6 7C6 1.6 1 0-4.4 2.4Z",
    "none": "",
}
BROW_TILTS = {"fierce": (-16, 1.2), "hurt": (26, -0.6), "fallen": (22, 0), "happy": (6, -1.2)}
SHUT_EYES = {
    "blink": "M-5 2Q0 5.6 5.8 1.4",
    "happy": "M-4.8 3Q0-4 5.2 3",
    "hurt": "M5-3L-4 1.6L5 4.6",
    "fallen": "M-3.6-2.4L3.6 4.8M3.6-2.4L-3.6 4.8",
}

_LIP = "#8d2f2c"
_FANGS = flat("M-4 .2L-3 3.4L-1.8 .6ZM2 .6L3.2 3.4L4 0Z", WHITE, 0.4)


def _open_mouth(outline, teeth=True):
    inside = wash(oval(0, 4.4, 3, 2.2), "#f2777a") + (wash("M-6-3H6V.1H-6Z", "#fff") if teeth else "")
    return wash(outline, "#6e1a24") + clipped(outline, inside) + line(outline, "#4a1219", 0.7)


MOUTHS = {
    "smile": line("M-2.6-.2Q0 2 2.8-.5", _LIP, 0.95),
    "firm": line("M-2.6 .8Q0-.3 2.6 .6", _LIP, 1),
    "smirk": line("M-2.6 .6Q1 1.6 3.4-1.2", _LIP, 1),
    "lips": wash("M-2.5 0Q-1-1.3 0-.5Q1-1.3 2.5-.2Q0 3-2.5 0Z", "#e2485a"),
    "grin": _open_mouth("M-3.8-1.2Q0-.4 3.8-1.5C3.4 4-3 4.2-3.8-1.2Z"),
    "fangs": line("M-5-.6Q0 1.6 5-.8", INK, 1) + _FANGS,
    "none": "",
}
MOOD_MOUTHS = {
    "fierce": _open_mouth("M-3.4-1.6Q0-2.6 3.6-1.8C5 5.6-4.6 5.8-3.4-1.6Z"),
    "hurt": _open_mouth("M-4 2.8C-4-3 4-3.4 4 2.6Q0 1.4-4 2.8Z"),
    "fallen": line("M-3.6 1q1.2-1.8 2.4 0t2.4 0t2.4 0", _LIP, 0.9),
    "happy": _open_mouth("M-3.6-1.2Q0-.2 3.6-1.4C3.4 5.6-3 5.6-3.6-1.2Z", teeth=False),
}

_THIRD_EYE = "M5.5-15Q9.6-9.4 5.5-4Q1.4-9.4 5.5-15Z"
MARKS = {
    "third_eye": glow(5.5, -9.5, 9, GOLD) + flat(_THIRD_EYE, "#fff3b8") + wash(oval(5.5, -9.5, 1.2, 2.2), "#b3261e"),
    "dot": wash(oval(5.5, -5.5, 1.5), RED),
    "petal": put(
        5.5, -4.5, wash("M0-5Q2-2 0 0Q-2-2 0-5ZM.6 0Q2-3 3.6-2.4Q3 0 .6 0ZM-.6 0Q-2-3-3.6-2.4Q-3 0-.6 0Z", "#e8385a")
    ),
    "moon": wash("M5-11A3.6 3.6 0 1 0 9-6A3 3 0 0 1 5-11Z", "#ffe9a0"),
    "scar": line("M-11 9L-6 16M-10.6 13L-7.6 11.4", "#a8483c", 0.8),
    "whiskers": line("M-16 11l6 .8M-15 15l5.4-1M18 12l4-1M18 14.4l3 .6", "#c2504a", 0.9),
    "paint": wash("M-16 9L-7 13L-15 13.4ZM23 9L16 13L21.6 13.4ZM5.5-13L8-7L5.5-3L3-7Z", RED, 0.9),
    "wrinkles": line("M0-10Q5-11.4 11-10M1.6-7.6Q5-8.6 9.4-7.6", "#a8684c", 0.5, 0.7),
    "beak": flat("M0 12Q6 7 12 10Q17 13 15 20Q11 16 7 17Q2 17 0 12Z", GOLD) + line("M2 13Q8 13 13 16", INK, 0.5),
    "tusks": flat("M-2 18Q-4 13-2.4 10.6Q0 14 1 18ZM11 18Q12 14 14 10.6Q15.4 14 13.6 17.6Z", WHITE, 0.5),
}


def _eyeball(look, kind, side):
    if kind == "demon":
        return blend(oval(0, 1, 9), (look.iris, 1), (light(look.iris, 0.7), 1)) + wash(oval(side, 1, 0.9, 3.4), INK)
    if kind == "glare":
        return flat(oval(side * 0.9, 1, 2.3), look.iris) + wash(oval(side * 0.9, 1, 1.2), INK)
    iris = blend(oval(0, 0.8, 3.9, 5.4), (dark(look.iris, 0.8), 1), (look.iris, 1), (light(look.iris, 0.5), 1))
    sparkle = wash(oval(side * 1.5, -1.2, 1.5) + oval(-side * 1.6, 3.4, 0.7), "#fff")
    return put(side * 0.6, 0, iris + wash(oval(0, 0.4, 1.8, 2.7), INK) + sparkle)


def _eye(look, mood, side):
    """`side` is 1 for the far eye and -1 for the near one, which is drawn mirrored."""
    kind = look.eyes
    if kind == "hollow":
        ember = (
            ""
            if mood in ("blink", "fallen")
            else glow(0, 1, 7, look.iris) + wash(oval(0, 1.2, 1.9), light(look.iris, 0.6))
        )
        return wash("M-5.4-1L5-4.4C9 7-6 9-5.4-1Z", INK) + ember
    if kind == "serene":
        kind, mood = "narrow", "blink" if mood == "calm" else mood
    if mood in SHUT_EYES:
        return line(SHUT_EYES[mood], INK, 1.5)
    if mood == "fierce" and kind in ("bright", "lady"):
        kind = "keen"
    lid, lower = EYES[kind]
    ball = wash(lid + lower, "#fff") + clipped(lid + lower, _eyeball(look, kind, side) + line(lid, INK, 4, 0.16))
    lashes = ""
    if look.eyes in ("lady", "sly"):
        lashes = put(0.6, -1.2, line(lid, "#f0647a", 2.2, 0.45)) + wash("M4-5.2L9-5.4L6-1.8Z", INK)
    return lashes + ball + line(lid + lower, INK, 0.4, 0.6) + line(lid, INK, 1.6)


def _brow(look, mood):
    if not BROWS[look.brows]:
        return ""
    tilt, drop = BROW_TILTS.get(mood, (0, 0))
    colour = look.hair if look.brows in ("sage", "bushy") else dark(look.hair, 0.4)
    return put(0, drop - 8.4, flat(BROWS[look.brows], colour, 0.35), tilt)


def face(look, mood, mouth_at):
    """The part of a head that changes with its mood; `mouth_at` is None for a head whose mouth is fixed."""
    art = put(-4, 5.5, _eye(look, mood, -1) + _brow(look, mood), sx=-1)
    art += put(14.6, 5.3, _eye(look, mood, 1) + _brow(look, mood), sx=0.84, sy=0.97)
    if mouth_at and look.mouth != "none":
        art += put(*mouth_at, MOOD_MOUTHS.get(mood, MOUTHS[look.mouth]))
    if mood == "hurt":
        art += flat("M-16-9Q-11-1-16 0Q-21-1-16-9Z", "#a5e2ff", 0.5)
    return art


def cheeks(look):
    rouge = mix(look.tone, "#ff4a5a", 0.6)
    alpha = 0.75 if look.eyes in ("lady", "sly", "bright") else 0.35
    return put(-9, 13.4, glow(0, 0, 7, rouge, alpha=alpha), sy=0.6) + put(
        19, 13, glow(0, 0, 5, rouge, alpha=alpha), sy=0.7
    )
