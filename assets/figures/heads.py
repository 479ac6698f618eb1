"""Bare heads, human and animal. All have their eyes in the same place, so that one set of faces serves them."""

from collections import namedtuple

from . import faces, hair, headgear
from .headgear import ear_pair, pointed_ears
from .ink import BLACK, BONE, GOLD, INK, PINK, WHITE, cord, dark, flat, flesh, light, line, mix, oval, put, solid, wash

Head = namedtuple("Head", "draw mouth")

FACE = "M-22-6C-22-29 23-29 23-6C23.6 1 25 8 21.6 13.4C18 19.4 10 22 4 22C-8 22-22 16-22-6Z"
_ROUND = "M-25-2C-26-32 26-32 25-2C27 14 17 23 3 23C-14 23-27 15-25-2Z"
_RUFFED = "M-24-4C-24-32 25-32 24-4L29 6L25 8L27 14Q16 23 3 23Q-10 23-17 19L-27 19L-24 13L-32 9L-26 4Z"


def _human(look):
    nose = line("M7 10.4l1 1.2l-1.2 .5", dark(look.tone, 0.35), 0.6)
    ear = flesh(oval(-20.4, 7, 3.6, 4.8), look.tone, line("M-19.4 5q-3 0-1 4", dark(look.tone, 0.3), 0.6), 1)
    skin = flesh(FACE, look.tone, faces.cheeks(look) + nose)
    return hair.behind_face(look) + skin + ear + hair.fringe(look, FACE)


def _round_ears(colour, inner):
    return ear_pair(solid(oval(0, 0, 8), colour, wash(oval(0.5, 0.5, 4.4), inner)), (-18, -21), (18, -22), 0)


def _drooping_ears(colour):
    ear = solid("M4-5C-6-11-17-6-19 7C-10 11 0 7 5 3Z", colour, wash("M0-1C-6-5-13-2-15 5C-9 7-3 4 0-1Z", PINK, 0.8))
    return ear_pair(ear, (-21, -9), (21, -11), 0)


def _nose(x, y, size=1):
    return put(
        x,
        y,
        flat("M-3.6-1.6Q0-3.2 3.6-1.6Q3 2 0 2.6Q-3 2-3.6-1.6Z", BLACK) + wash(oval(1, -1.2, 1.2, 0.6), "#fff", 0.7),
        sx=size,
    )


def _monkey(look):
    mask = "M5.5-4C0-15-16-12-14 4Q-14 10-9 13C-8 25 20 25 20 12Q24 8 23 0C22-13 10-13 5.5-4Z"
    skin = "#ffd9b4"
    ears = ear_pair(solid(oval(0, 0, 7, 8), look.tone, wash(oval(0, 0, 4.2, 5), skin)), (-27, 3), (25, 1), 0)
    tuft = solid("M-10-22L-11-33L-3-28L1-37L6-28L13-31L11-21Z", look.tone)
    rouge = wash(oval(-4, 3.5, 8, 8.6) + oval(14.6, 3.4, 6.6, 8.4), "#f2584a", 0.4)
    return (
        ears
        + tuft
        + solid(_RUFFED, look.tone)
        + flesh(mask, skin, rouge + line("M5 12l.6 .6M8 12l-.6 .6", INK, 0.8), 1.4)
    )


def _pig(look):
    snout = flesh(
        oval(9, 12.4, 8, 5.6),
        mix(look.tone, "#ff7f8a", 0.45),
        wash(oval(6.4, 12.4, 1.3, 2.1) + oval(12, 12.4, 1.2, 2), "#7a2a34"),
        1.4,
    )
    return flesh(_ROUND, look.tone, faces.cheeks(look)) + _drooping_ears(look.tone) + snout


def _boar(look):
    crest = hair.tress("M-22-14L-27-28L-15-26L-14-39L-4-30L3-40L8-28L17-31L14-18Z", look.hair)
    tusk = flat("M0 0C-7 0-10-7-7-15C-6-8-3-6 2-5Z", BONE)
    return crest + _pig(look) + put(0, 22, tusk) + put(18, 21, tusk, sx=-0.9)


def _bull(look):
    nostrils = wash(oval(5, 14.4, 1.6, 2) + oval(15, 14, 1.5, 2), INK, 0.8)
    muzzle = solid("M-5 16C-5 8 24 7 24 15C25 28-5 29-5 16Z", mix(look.tone, "#f5cdb4", 0.65), nostrils)
    forelock = hair.tress("M-9-22Q2-33 15-22L13-12L8-16L4-8L0-16L-6-12Z", look.hair)
    return (
        _drooping_ears(look.tone)
        + solid(_ROUND, look.tone)
        + forelock
        + muzzle
        + cord("M7 17.6a4.6 5.4 0 1 0 6.4 0", GOLD, 1.4)
    )


def _wolf(look):
    pale = light(look.tone, 0.7)
    bib = wash("M-32 9Q-14 6-6 13Q4 12 6 0Q9 12 29 8V26H-32Z", pale) + wash("M0-26L5.5-9L11-26Z", dark(look.tone, 0.3))
    muzzle = solid("M1 14Q7 8 14 10L27 11Q30 19 19 22Q6 25 1 18", pale, depth=1.4)
    jaw = line("M5 17Q14 20 24 17.4", INK, 0.8) + flat(
        "M9 18.2L10.6 22L12.4 18.8ZM18 18.8L19.4 22L21 18.2Z", WHITE, 0.4
    )
    return pointed_ears(look.tone) + solid(_RUFFED, look.tone, bib) + muzzle + jaw + _nose(25.5, 12)


def _fox(look):
    bib = wash("M-32 9Q-14 6-6 13Q4 12 7 6Q12 12 29 8V26H-32Z", WHITE) + faces.cheeks(look)
    return pointed_ears(look.tone, 1.25) + solid(_RUFFED, look.tone, bib) + _nose(8.5, 13, 0.65)


def _tiger(look):
    stripes = "M-27-8L-14-5L-26-2ZM-30 4L-15 5L-26 10ZM26-9L19-6L26-3ZM-20-20L-11-13L-23-14Z"
    king = line("M0-19H11M1-14.6H10M-.6-10H11.6M5.5-19V-10", INK, 1.7)
    coat = wash("M-32 14Q-10 8 0 13Q7 6 14 12Q22 9 30 11V26H-32Z", WHITE) + wash(stripes, INK) + king
    return _round_ears(look.tone, WHITE) + solid(_RUFFED, look.tone, coat) + _nose(7.5, 12.4, 0.85)


def _bear(look):
    pale = mix(look.tone, "#f5dcb4", 0.7)
    return (
        _round_ears(look.tone, pale)
        + solid(_ROUND, look.tone)
        + solid(oval(8, 16, 10.4, 7.4), pale, depth=1.4)
        + _nose(9, 12.6, 1.1)
    )


def _dragon(look):
    mane = hair.tress("M-14-22L-33-24L-27-14L-40-8L-30-2L-39 10L-27 11L-30 24L-15 20L-8 31L2 24L8 34L16 20Z", look.hair)
    nostrils = wash(oval(19, 11.6, 1.3) + oval(25.4, 10.8, 1.1), INK)
    snout = solid("M0 14Q6 8 14 10Q17 5 21 8Q28 4 30 11Q32 21 19 23Q4 26 0 18", light(look.tone, 0.35), nostrils, 1.6)
    jaw = line("M4 17Q16 21 29 16", INK, 0.8) + flat("M8 18.2L9.6 22.4L11.4 18.8ZM22 18.2L23.6 22L25 17.4Z", WHITE, 0.4)
    barbels = cord("M14 14C2 10-4 30-16 26M29 13C38 10 34 26 42 24", GOLD, 0.8)
    ridge = line("M1-18q4.5 4 9 0M2-13q3.5 3.4 7 0M3-8.4q2.5 2.6 5 0", light(look.tone, 0.5), 1)
    return mane + solid(_ROUND, look.tone, ridge) + snout + jaw + barbels


def _skull(look):
    outline = "M-23-4C-24-31 25-31 24-4Q25 10 18 13L17 22Q6 25-6 22L-8 14Q-22 12-23-4Z"
    bones = line("M-6 17.4H17M-2 15v6M2.4 15.4v7M7 15.4v7M11.6 15.4v6.4M-8-24l3 7l-4 4l2 4", INK, 0.7)
    return solid(outline, BONE, bones + wash("M6 9L8.4 13.4H3.6Z", INK))


def _shrimp(look):
    feelers = cord("M4-30C0-52-22-54-36-42M10-30C14-50 30-52 38-42", look.tone, 0.9)
    shell = "M-24 2C-28-20-8-26 0-28L14-42L13-26C24-22 26-10 24 2C26 16 14 23 3 23C-12 23-24 16-24 2Z"
    bands = wash(oval(6, 14, 20, 15), light(look.tone, 0.55)) + line(
        "M-25-6Q0-16 25-7M-19-17Q0-24 19-18", dark(look.tone), 0.9
    )
    return feelers + solid(shell, look.tone, bands)


def _stump(look):
    boughs = cord("M-14-22L-20-34L-31-38M-20-34L-17-47M12-22L20-36L30-40M20-36L16-47", look.tone, 3.4)
    clump = solid("M-11 4C-17 1-13-6-8-4C-8-11 2-12 4-6C10-10 16-3 11 1C14 7 4 8 2 5C-1 9-8 8-11 4Z", look.hair)
    leaves = "".join(put(x, y, clump) for x, y in ((-31, -38), (-17, -47), (30, -40), (16, -47), (-1, -38)))
    trunk = (
        "M-28 22Q-18 8-23-8Q-21-18-27-29L-14-23L-8-34L0-25L9-35L14-24L26-30Q21-18 24-6Q21 8 29 22L17 21L12 32L3 24L-7"
        " 33L-13 21Z"
    )
    bark = line(
        "M-16-20Q-19 0-16 16M-7-26Q-5-16-8-8M8-28Q5-18 7-9M18-20V-8M-12-5L2 1M9 1L21-5", dark(look.tone, 0.5), 0.9
    )
    return boughs + leaves + solid(trunk, look.tone, bark)


HEADS = {
    "human": Head(_human, (6, 16.2)),
    "monkey": Head(_monkey, (6.4, 16.4)),
    "pig": Head(_pig, (7, 19.6)),
    "boar": Head(_boar, (8, 19.6)),
    "bull": Head(_bull, None),
    "wolf": Head(_wolf, None),
    "fox": Head(_fox, (8, 17.4)),
    "tiger": Head(_tiger, (7.4, 17.4)),
    "bear": Head(_bear, (8.6, 18.4)),
    "dragon": Head(_dragon, None),
    "skull": Head(_skull, None),
    "shrimp": Head(_shrimp, (6, 16)),
    "stump": Head(_stump, (6, 16)),
}


def head(look):
    """Everything of the head that does not move by itself."""
    worn = [headgear.GEAR[name](look) for name in look.gear]
    under = "".join(gear.behind for gear in worn)
    marks = "".join(faces.MARKS[name] for name in look.marks)
    return under + HEADS[look.head].draw(look) + hair.beard(look) + marks + "".join(gear.front for gear in worn)


def face(look, mood):
    return faces.face(look, mood, HEADS[look.head].mouth)
