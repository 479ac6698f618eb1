"""Digit sets, the VIP badge and the round counter."""

from builder.animation import Animation
from builder.catalogue import animation, picture
from parts.lettering import digit, title
from parts.light import sparkle
from parts.ornament import RIM, gilded, inset, scrollwork, stud
from parts.palette import GILT, GOLD, GOLD_LEAF, finish
from parts.svg import alpha, at, linear, mirrored, path, rect

DIGITS = "0123456789"
HIGHEST_LEVEL = 30

WHITE = (linear("#ffffff", "#f0e6c8"), "#1a1010")
RED = (linear("#ffe0b0", (0.4, "#ff5a34"), "#d01414"), "#3a0606")
GREEN = (linear("#f2ffd0", (0.4, "#8cf05a"), "#22b038"), "#0a3010")
CYAN = (linear("#ffffff", (0.4, "#9aeaff"), "#38a0f0"), "#0a2248")
YELLOW = (GOLD_LEAF, "#4a1508")

SETS = {
    "RES_BAG": ((12, 18), WHITE),
    "RES_BIG_RED": ((36, 50), RED),
    "RES_BIG_YELLOW": ((28, 40), YELLOW),
    "RES_HP": ((26, 36), RED),
    "RES_HP46": ((34, 46), RED),
    "RES_MP": ((40, 46), GREEN),
    "RES_SHENSHOU": ((20, 28), CYAN),
}


def digit_row(width, height, characters, paints):
    """Characters side by side in the middle of the picture, each two thirds as wide as high."""
    step = height * 2 / 3
    left = (width - step * len(characters)) / 2
    return "".join(at(left + i * step, 0, digit(step, height, c, *paints)) for i, c in enumerate(characters))


def vip_badge():
    badge = Animation(52, 28)
    letters = "".join(at(x, -13, digit(w, 26, c)) for c, x, w in (("V", -25, 18), ("I", -10, 17), ("P", 5, 19)))
    crown = path("M-7 4L-9-4L-4-1L0-6L4-1L9-4L7 4Z", GOLD_LEAF, RIM, 1)
    shine = badge.movement("shine", 60, loop=True)
    shine.track(badge.piece(letters + at(-19, -12, crown, 0.75, -22), (58, 40)))
    glint = shine.track(badge.piece(sparkle(10), (20, 20), additive=True))
    glint.key(0, x=-20, y=7, scale=0).key(10, x=0, scale=1, turn=90).key(20, x=20, scale=0, turn=180)
    return badge


def round_card(width, height):
    face = inset(width, height, 3, finish("night"), 12, RIM, 4.4) + inset(width, height, 3, None, 12, GILT, 2.6)
    fold = rect(5, height / 2 - 0.7, width - 10, 1.4, "#00000090")
    fold += rect(5, height / 2 + 0.7, width - 10, 0.8, "#ffffff30")
    return face + fold + mirrored(rect(1, height / 2 - 6, 6, 12, GILT, 2, RIM, 0.8), width / 2)


def round_board(width, height):
    def outline(margin):
        left, right, low = 8 + margin, width - 8 - margin, height - 8 - margin
        return f"M{left} -9V{low - 22}q0 10 10 10q0 12 14 12H{right - 24}q14 0 14-12q10 0 10-10V-9Z"

    board = gilded(outline(0), finish("lacquer"), 3) + path(outline(4.5), None, alpha(GOLD, 0.45), 0.9)
    foot = mirrored(at(width / 2 + 4, height - 8, scrollwork(), 0.7), width / 2)
    return board + foot + at(width / 2, height - 8, stud(7))


CATALOGUE = [
    [picture((key, c), size, digit, c, *paints) for key, (size, paints) in SETS.items() for c in DIGITS + "+-"],
    picture("RES_BAG_CELL", (120, 18), digit_row, DIGITS, WHITE),
    [picture(("RES_NUMBER", n), (18 * len(str(n)), 27), digit_row, str(n), YELLOW) for n in range(HIGHEST_LEVEL + 1)],
    [picture(("RES_VIP_NEWNUMBER", n), (18, 26), digit, str(n)) for n in range(10)],
    animation("RES_VIP_ARM", vip_badge),
    [picture(("RES_ROUND_NUM", n), (30, 50), digit, str(n)) for n in range(10)],
    picture("RES_ROUND_CARD", (77, 77), round_card),
    picture("RES_ROUND_BG", (212, 128), round_board),
    picture("RES_ROUND_CURR", (96, 28), title, "当前回合"),
    picture("RES_ROUND_MAX", (96, 28), title, "最大回合"),
]
