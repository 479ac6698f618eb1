"""The five chests, each finer than the last, that stand along the bars of the sign-in and the daily tasks."""
from builder.catalogue import picture
from parts.objects import chest, fitted, shape
from parts.ornament import stud
from parts.palette import GILT, INK, tones
from parts.svg import at, darker, hazed, linear, mirrored, path, rect

FINISHES = ("brown", "jade", "blue", "purple", "lacquer")
SIZE = (84, 84)


def emptied(colour):
    """A chest already opened and taken: its lid thrown back on a bare inside, its finish gone grey with a hint left."""
    light, middle, dark = tones(colour)
    lid = shape("M-24-1L-27-22Q0-29 27-22L24-1Z", linear(darker(dark, 0.3), dark))
    lid += path("M-20-3L-22-19Q0-24 22-19L20-3Z", "#241a18")
    box = shape("M-25 2H25L23 24H-23Z", linear(middle, dark)) + rect(-27, -1, 54, 5, GILT, 1.5, INK, 0.9)
    drawing = lid + box + mirrored(rect(-20, 4, 6, 20, GILT, 0, INK, 0.9)) + at(0, 9, stud(5))
    return hazed(drawing, "#8c8c94", 0.62)


CATALOGUE = [
    [picture(("RES_SIGN_BOX_CLOSE", box), SIZE, fitted, chest, finish) for box, finish in enumerate(FINISHES, 1)],
    [picture(("RES_SIGN_BOX_OPENHUISE", box), SIZE, fitted, emptied, finish) for box, finish in enumerate(FINISHES, 1)],
]
