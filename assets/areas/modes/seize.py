"""Seize treasure: the bosses' tablets in the ladder, the stage where a boss stands, the prize panel with its
ornaments and gift box, the challenge and start buttons, and the card game: its faces, its back, the light of a best
card and the gift box that bursts open to deal the cards."""

from builder.animation import Animation
from builder.catalogue import animation, frames, picture
from parts.effects import burst, flash, sunburst
from parts.icons import icon, silhouette
from parts.lettering import lettered
from parts.light import glow, ground_shadow, rays
from parts.objects import gift, padlock
from parts.ornament import button, corner_piece, corners, highlight, inset, medallion, panel, plaque, sunken
from parts.palette import GOLD, GOLD_LEAF, INK
from parts.scenery import heaven
from parts.svg import alpha, at, clipped, faded, linear, radial, rect

ROW = (200, 96)
CARD = (140, 200)
# The silhouette and the field of each boss's tablet, in the order of the ladder.
BOSSES = {
    "1": ("flame", "lacquer"),
    "2": ("feather", "jade"),
    "3": ("bull-horns", "wood"),
    "4": ("daemon-skull", "violet"),
    "5": ("sea-dragon", "azure"),
    "6": ("crossed-axes", "amber"),
    "7": ("crowned-skull", "night"),
    "8": ("dragon-head", "grey"),
    "9": ("spiked-dragon-head", "lacquer"),
}


def tablet(width, height, key):
    shape, colour = BOSSES[key]
    drawing = at(0, 4, plaque(width, height - 8, colour))
    drawing += at(width / 2, height / 2 - 4, glow(36, "#ffe9a0", 0.25) + icon(shape, height * 0.56))
    return drawing


def selected_row(width, height):
    return highlight(width, height, GOLD)


def stage(width, height):
    """A dark hall of the demons with a round dais lit from above, where the boss stands."""
    drawing = heaven(width, height, "night", 43)
    drawing += rect(0, 0, width, height, linear("#10081880", "#2a0c18e0"))
    drawing += at(width / 2, height * 0.1, rays(height * 0.9, 10, "#ffd8a0"))
    dais = at(width / 2, height * 0.74, ground_shadow(width * 0.38, 22, 0.6))
    dais += at(width * 0.15, height * 0.72 - 15, inset(width * 0.7, 30, 0, radial("#6a4a5a", "#2a1a24"), 15, GOLD, 2))
    return sunken(width, height, 2, 10, "#00000000", 3) + drawing + dais + corners(width, height, at(0, 0, corner_piece(), 0.5))


def help_button(width, height):
    return medallion(width, height, "scroll-unfurled", "amber")


def prize_panel(width, height):
    return panel(width, height, linear("#2c1a20", "#170d12"))


def ornament(width, height):
    return at(2, 2, corner_piece(), width / 28)


def gift_box(width, height):
    return at(width / 2, height / 2 + 8, glow(40, "#ffd86a", 0.5) + gift("red"), height / 58)


def labelled_button(width, height, words, colour):
    return button(width, height, colour) + lettered(width / 2, height / 2, words, height * 0.44)


def lock(width, height):
    return at(width / 2, height / 2 + 4, padlock("gold"), width / 48)


def card_front(width, height):
    face = inset(width, height, 2, linear("#fff3d2", "#e8cf96"), 10, GOLD, 3)
    face += inset(width, height, 9, None, 6, alpha("#a06a20", 0.6), 1.2)
    face += corners(width, height, at(0, 0, corner_piece(), 0.45))
    return face + at(width / 2, height / 2 + 4, glow(44, "#fff8e0", 0.8))


def card_back(width, height):
    face = inset(width, height, 2, linear("#f0d9a0", "#d0aa60"), 10, GOLD, 3)
    face += inset(width, height, 9, None, 6, alpha("#8a1e18", 0.55), 1.5)
    face += corners(width, height, at(0, 0, corner_piece(), 0.45))
    return face + at(width / 2, height / 2, faded(silhouette("open-treasure-chest", 96, "#8a1e18"), 0.22))


def card_light(width, height, phase):
    """A gold glow that runs round the card's edge."""
    halo = inset(width, height, 3, None, 10, alpha("#ffe070", 0.5 + 0.4 * abs(phase - 0.5) * 2), 5)
    spot_x = width / 2 + (width / 2 - 6) * (1 if phase < 0.5 else -1) * (1 - abs(phase % 0.5 - 0.25) * 4)
    spot_y = 6 + (height - 12) * (phase * 2 if phase < 0.5 else (1 - phase) * 2)
    return halo + at(spot_x, spot_y, glow(16, "#fffbe0"))


def opening_box():
    """The gift box shakes, bursts open in light and is gone."""
    effect = Animation(420, 320)
    play = effect.movement("open", 36)
    box = play.track(effect.piece(at(0, 0, glow(60, "#ffd86a", 0.6) + gift("red"), 2.6), (200, 200)))
    box.key(0, scale=0.6, alpha=0.2).key(8, scale=1.1, alpha=1).key(12, turn=-8).key(15, turn=8).key(18, turn=-6)
    box.key(21, turn=0, scale=1.15).key(26, scale=1.8, alpha=0)
    flash(effect, play, 20, 12, 160, "#fff2b0")
    sunburst(effect, play, 16, 190, "#ffd86a")
    burst(effect, play, 21, 14, 170, "#ffe28a", count=16)
    play.event(35, "end")
    return effect


CATALOGUE = [
    [picture(("RES_SEIZE_ACTIVE", key), ROW, tablet, key) for key in BOSSES],
    picture("RES_SEIZE_LIST_SELE", ROW, selected_row),
    picture("RES_SEIZE_DITU", (270, 340), stage),
    picture("RES_SEIZE_SHUOMING", (56, 56), help_button),
    picture("RES_SEIZE_DIBAN", (120, 120), prize_panel),
    picture("RES_SEIZE_BIAN", (48, 48), ornament),
    picture("RES_SEIZE_GIFTBOX", (90, 76), gift_box),
    picture("RES_SEIZE_PK", (160, 62), labelled_button, "挑 战", "lacquer"),
    picture("RES_SEIZE_STARTBTN", (180, 62), labelled_button, "开始翻牌", "amber"),
    picture("RES_HOME_STRUCTURE_LOCK", (64, 64), lock),
    picture("RES_SEIZE_CARD_FRONT", CARD, card_front),
    picture("RES_SEIZE_CARD_BACK", CARD, card_back),
    frames("RES_SEIZE_CARD_LIGHT", CARD, 10, card_light),
    animation("RES_SEIZE_GIFT", opening_box),
]
