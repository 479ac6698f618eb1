"""The chat's twenty faces: a little monkey in a gold circlet."""

from builder.catalogue import picture
from parts.lettering import lettered
from parts.light import sparkle
from parts.palette import GILT, GOLD_LEAF, INK, SKIN, finish
from parts.svg import at, circle, ellipse, linear, mirrored, path, radial, shadowed, star, stroke

WATER = linear("#d8f4ff", "#4ab0f0")
HEART = "M0 5C-9-1-5-8 0-3.5C5-8 9-1 0 5Z"
DROP = path("M0-6Q5 1 3 3.5Q0 6-3 3.5Q-5 1 0-6Z", WATER, "#1a5a90", 0.7)


def line(d):
    return stroke(d, INK, 1.7)


# One eye, around its own middle, as it is on the right of the picture.
DOT = ellipse(0, 0, 2.5, 3.3, INK) + circle(0.8, -1.2, 1, "#ffffff")
HAPPY = line("M-3.5 1.5Q0-4 3.5 1.5")
SHUT = line("M-3.5 0Q0 3 3.5 0")
SQUEEZED = line("M3.5-3L-3 0L3.5 2.5")
WIDE = circle(0, 0, 4.4, "#ffffff", INK, 1) + circle(0, 0, 1.3, INK)
FIERCE = DOT + stroke("M-4.5-2.5L4-6", INK, 2.2)
SAD = DOT + line("M-3-6.5L4-4")
SIDELONG = line("M-4-1.5H4") + circle(1.5, 0.6, 2, INK)
SPIRAL = stroke("M0 0q2-1 1.5 1.3q-3 2-4-1.5q1-4 5-2.5q3 3 0 6", INK, 1.2)
IN_LOVE = path(HEART, "#f0304a", "#7a0c1c", 0.7)
STARRY = path(star(5, 5.4, 2.5), GOLD_LEAF, "#8a4a08", 0.8)
SHADES = path("M-7-3.5H6Q6 5 0 4.5Q-5 4-5-1H-7Z", "#1a1a24") + stroke("M0-1.5L-2 1.5", "#ffffffa0")
WEEPING = path("M-2.5 0H2.5L4 14H-2Z", WATER) + line("M-4 0H4")

SMILE = line("M-5-1Q0 4 5-1")
LAUGH = path("M-6.5-2.5H6.5Q6 6 0 6T-6.5-2.5Z", "#7a1414", INK, 1) + ellipse(0, 3.6, 3.4, 2, "#ff8a8a")
GRIN = path("M-7.5-2.5H7.5Q6 4.5 0 4.5T-7.5-2.5Z", "#ffffff", INK, 1) + stroke("M-2.5-2v6M2.5-2v6", INK, 0.6)
FROWN = line("M-4.5 2.5Q0-2.5 4.5 2.5")
WAIL = path("M-5.5 4.5Q-5-3 0-3T5.5 4.5Z", "#7a1414", INK, 1)
GASP = ellipse(0, 1.5, 3, 3.8, "#7a1414", INK, 1)
FLAT = line("M-4 1H4")
WOBBLY = line("M-6 1q2-3 4 0t4 0t4 0")
SMIRK = line("M-4 1.5Q2 3 6-2")
TONGUE = path("M-1 1V5Q2 9 5 5V0Z", "#ff6a7a", INK, 0.9) + SMILE
PUCKER = line("M-1-2.5q5 1 0 3q5 2 0 3")

BLUSH = mirrored(ellipse(11, 8, 4.5, 2.8, "#ff5a6a", opacity=0.7))
VEIN = at(15, -15, stroke("M-5-2Q-2-2-2-5M2-5Q2-2 5-2M5 2Q2 2 2 5M-2 5Q-2 2-5 2", "#ff2a1a", 2))

# Left eye, right eye, mouth, and what else there is to see.
FACES = (
    (DOT, DOT, SMILE, ""),
    (HAPPY, HAPPY, LAUGH, ""),
    (HAPPY, HAPPY, GRIN, at(16, 9, sparkle(6))),
    (DOT, SQUEEZED, TONGUE, ""),
    (IN_LOVE, IN_LOVE, LAUGH, ""),
    (SHUT, SHUT, SMILE, BLUSH),
    (SHADES, SHADES, SMIRK, ""),
    (STARRY, STARRY, LAUGH, at(-17, -15, sparkle(6))),
    (SHUT, SHUT, PUCKER, at(15, 12, IN_LOVE, 1.2, 15)),
    (WIDE, WIDE, GASP, lettered(18, -13, "!", 19)),
    (DOT, SIDELONG, FLAT, lettered(17, -13, "?", 19)),
    (SIDELONG, SIDELONG, WOBBLY, at(15, -7, DROP, 1.3)),
    (SAD, SAD, FROWN, at(9, 8, DROP, 0.7)),
    (WEEPING, WEEPING, WAIL, ""),
    (FIERCE, FIERCE, WAIL, circle(0, 1, 17.5, "#ff201050") + VEIN),
    (SPIRAL, SPIRAL, WOBBLY, at(-15, -16, STARRY) + at(15, -17, STARRY, 0.8)),
    (SHUT, SHUT, GASP, lettered(12, -12, "z", 13, WATER) + lettered(18, -17, "Z", 13, WATER)),
    (FIERCE, FIERCE, GRIN, ""),
    (SQUEEZED, SQUEEZED, LAUGH, mirrored(at(16, 7, DROP, 0.9, -50))),
    (HAPPY, HAPPY, SMILE, lettered(13, 13, "赞", 17)),
)


def face(width, height, left, right, mouth, extra):
    ears = mirrored(circle(17, 3, 5, finish("#d98a30"), INK, 1.1) + circle(18, 3, 2.4, "#ffb89a"))
    tuft = path("M-6-14Q-5-21 3-22Q0-19 3-18Q5-20 8-19L5-14Z", "#f0a840", INK, 1.1)
    fur = circle(0, 1, 17.5, radial("#ffd070", "#e8962e", "#b86418", centre=(0.4, 0.25), radius=0.85), INK, 1.2)
    skin = path("M0-4C5-11 15-8 14.5 2C15 12 8 17 0 17S-15 12-14.5 2C-15-8-5-11 0-4Z", linear("#fff0dc", SKIN))
    band = "M-15.5-8Q-9-11.5-2-10.5Q1-14-3-15"
    circlet = mirrored(stroke(band, INK, 3.4)) + mirrored(stroke(band, GILT, 2))
    cheeks = mirrored(ellipse(10, 8, 3, 1.8, "#ff9a8a", opacity=0.7))
    features = at(-6.5, 1.5, left, (-1, 1)) + at(6.5, 1.5, right) + at(0, 10, mouth)
    drawing = ears + tuft + fur + skin + circlet + cheeks + features + extra
    return at(width / 2, height / 2 + 1, shadowed(drawing, 0.6, 0.8), width / 48)


CATALOGUE = [picture(("RES_EMOTION_PRE", number), (48, 48), face, *look) for number, look in enumerate(FACES, 1)]
