"""The quest window's badges, marks and frames."""

from builder.catalogue import picture
from parts import objects
from parts.lettering import lettered
from parts.light import sparkle
from parts.ornament import disc, plaque
from parts.palette import GILT, GOLD, INK
from parts.svg import at, circle, linear, rect, stroke


def line_badge(width, height, colour):
    """The board on which a quest's line is named."""
    return plaque(width, height, colour)


def condition_mark(width, height, met):
    """A tick once a condition is met, a turning hourglass until then."""
    if met:
        tick = f"M{width * 0.2} {height * 0.55}L{width * 0.42} {height * 0.78}L{width * 0.82} {height * 0.24}"
        return at(width / 2, height / 2, disc(width / 2 - 1, "jade")) + stroke(tick, INK, 6) + stroke(tick, GOLD, 3.4)
    return at(width / 2, height / 2, objects.hourglass(), width / 56)


def portrait_frame(width, height):
    """A round gilt frame for the giver's head."""
    return (
        circle(width / 2, height / 2, width / 2 - 2, GILT, INK, 1.5)
        + circle(width / 2, height / 2, width / 2 - 7, linear("#24406a", "#0e1a2e"), INK, 1)
    )


def copper_bonus(width, height):
    """The copper that a quest gives, glinting as a prize does."""
    glint = at(width * 0.78, height * 0.22, sparkle(width * 0.16))
    return objects.fitted(width, height, objects.coins, "bronze") + glint


CATALOGUE = [
    picture("RES_TASK_MAIN", (64, 34), line_badge, "lacquer"),
    picture("RES_TASK_BRANCH", (64, 34), line_badge, "night"),
    picture("RES_TASK_FINISH", (30, 30), condition_mark, True),
    picture("RES_TASK_TARGET_DOING", (30, 30), condition_mark, False),
    picture("RES_TASK_HEAD_BG", (96, 96), portrait_frame),
    picture("RES_TASK_BONUS_NEWMONEY", (40, 40), copper_bonus),
]
