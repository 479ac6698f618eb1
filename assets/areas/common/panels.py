"""Windows, panels, list rows, tabs, bubbles and separators."""

from builder.catalogue import picture
from parts.light import glow
from parts.ornament import (
    RIM,
    band,
    bar_fill,
    bar_track,
    cell,
    corner_piece,
    corners,
    fret,
    gilded,
    highlight,
    inset,
    panel,
    plaque,
    stud,
    sunken,
    window,
)
from parts.palette import GILT, GOLD, OLD_GOLD, PARCHMENT, finish, tones
from parts.scenery import peaks
from parts.svg import alpha, at, clipped, faded, linear, mirrored, path, polygon, rect, shadowed, stroke

BUBBLE = "#27324e"


def blank(width, height, fill="#00000000"):
    return rect(0, 0, width, height, fill)


def window_line(width, height):
    lacquer = rect(2, 0, 11, height, linear("#bd3a2b", "#741713", to=(1, 0)))
    return lacquer + rect(1.5, 0, 2.6, height, GOLD) + rect(12, 0, 1.5, height, GOLD)


def window_corner(width, height):
    """The frame alone, since nothing fills the room between the corners."""
    rim = rect(0, 0, width, 13.5, "#fff") + rect(0, 0, 13.5, height, "#fff")
    return clipped(window(width * 3, height * 3), rim) + corner_piece()


def confirmation_half(width, height):
    """The left half of a hand scroll. It is the one light ground, for a text that is grey."""
    top, tall = 12, height - 16
    silk = rect(16, top, width, tall, finish("lacquer"), 0, RIM, 1.5)
    silk += rect(16, top + 3, width, tall - 6, None, 0, GOLD)
    sheet = rect(38, top + 14, width, tall - 28, PARCHMENT)
    wash = faded(peaks(width + 60, height - 10, 95, "#7d9a94", "#f0e0bc", seed=4), 0.3)
    ruled = rect(38, top + 14, width, tall - 28, None, 0, OLD_GOLD, 2)
    frets = corners(width * 2, 2 * top + tall, at(44, top + 20, fret(20, OLD_GOLD)))
    round_paint = linear("#5e110e", (0.35, "#e0553c"), "#4a0c0a", to=(1, 0))
    knob = rect(10, 1, 18, 12, GILT, 5, RIM) + rect(4, 8, 30, 7, GILT, 3, RIM)
    rod = rect(6, 10, 26, height - 18, round_paint, 3, RIM, 1.4) + knob + at(0, height, knob, (1, -1))
    rod += rect(5, height / 2 - 14, 28, 28, GILT, 3, RIM) + at(19, height / 2, stud(10))
    return silk + sheet + clipped(wash, sheet) + ruled + frets + shadowed(rod, 2, 0)


def floating(width, height, fill):
    """A small gold-edged board that lies over other things."""
    mount = path("M1 17V8Q1 1 8 1H17Q16 6 10 6Q12 12 6 10Q6 16 1 17Z", GILT, RIM, 0.8)
    rim = inset(width, height, 2.5, fill, 7, RIM, 3.4) + inset(width, height, 2.5, None, 7, GILT, 1.8)
    return rim + inset(width, height, 6, None, 4, alpha(GOLD, 0.25), 0.8) + corners(width, height, mount)


def recess(width, height, fill, edge):
    return sunken(width, height, 1.2, 6, fill, 1.8) + inset(width, height, 1.2, None, 6, edge, 1.3)


def row(width, height, colour, edge):
    light, middle, dark = tones(colour)
    face = inset(width, height, 1.5, linear(light, (0.12, middle), dark), 7, "#140a08", 2.4)
    return face + inset(width, height, 1.8, None, 6.5, edge, 1.2) + inset(width, height, 4, None, 5, "#ffffff14")


def tab(width, height, colour, indent):
    """A tab that joins a panel on its right; at rest it stands back by `indent`."""
    left, bottom = 2.5 + indent, height - 3

    def outline(margin):
        x, top, low = left + margin, 3 + margin, bottom - margin
        return f"M{width + 4} {top}H{x + 14}q0 6-6 6q-8 0-8 9V{low - 15}q0 9 8 9q6 0 6 6H{width + 4}Z"

    metal = linear("#c9a45c", "#7a5a28") if indent else GILT
    warmth = at(width * 0.55, height * 0.4, glow(46, "#ffb060", 0.55))
    shine = "" if indent else clipped(warmth, path(outline(2), "#fff"))
    return gilded(outline(0), finish(colour), 2.2, metal) + shine + path(outline(4), None, alpha(GOLD, 0.3), 0.8)


def ribbon_tab(width, height, colour, piece):
    """One of the three pieces of a tab shaped like an arrow."""
    left, right = {"left": (2, width + 60), "middle": (-60, width + 60), "right": (-60, width - 2)}[piece]
    points = [(left, 3), (right - 24, 3), (right, height / 2), (right - 24, height - 3), (left, height - 3)]
    return gilded(polygon(points + [(left + 24, height / 2)]), finish(colour), 2)


def bubble(width, height):
    return inset(width, height, 2, BUBBLE, 16, RIM, 3.4) + inset(width, height, 2, None, 16, GOLD, 1.8)


def bubble_tail(width, height):
    """Its top 10 overlap the bubble and hide the bubble's edge."""
    edge = f"M2 8Q12 {height - 6} {width - 2} {height - 2}Q{width - 14} {height - 10} {width - 12} 8"
    return path(f"{edge}V4H2Z", BUBBLE) + stroke(edge, GOLD, 1.8)


def shout(width, height):
    quarter = [(0.02, 0.5), (0.13, 0.41), (0.03, 0.29), (0.16, 0.26), (0.07, 0.08), (0.25, 0.16), (0.29, 0.03)]
    upper = quarter + [(0.4, 0.14), (0.5, 0.04), (0.6, 0.14)] + [(1 - x, y) for x, y in reversed(quarter)]
    points = upper + [(x, 1 - y) for x, y in reversed(upper[1:-1])]
    return gilded(polygon((x * width, y * height) for x, y in points), linear("#a82820", "#6e1511"), 2.4)


def separator(width, height):
    paint = linear(alpha(GOLD, 0), (0.2, OLD_GOLD), GOLD, (0.8, OLD_GOLD), alpha(GOLD, 0), to=(1, 0))
    return rect(0, height / 2 - 0.7, width, 1.4, paint)


def meander(width, y, colour):
    """A key pattern, 10 high, that tiles every 16."""
    return stroke("".join(f"M{x} {y + 10}h16m-14 0v-10h11v7h-5v-3" for x in range(0, width, 16)), colour, 1.2)


def screen_edge(width, height):
    lacquer = rect(0, 1, width, height, linear("#a82820", "#5e110e"))
    return lacquer + rect(0, 0, width, 4.6, RIM) + rect(0, 0.8, width, 3, GILT) + meander(width, 8, alpha(GOLD, 0.8))


def talk_strip(width, height):
    ground = rect(0, 0, width, height, linear("#1f3552", "#0b1220"))
    return ground + rect(0, 0, width, 4.6, RIM) + rect(0, 0.6, width, 3, GILT) + meander(width, 7, alpha(GOLD, 0.14))


def scene_title(width, height):
    """A name board under a tiled eave."""
    middle = width / 2
    eave = f"M{middle} 1H58Q40 10 14 5Q24 19 50 17H{middle}"
    tiles = "".join(stroke(f"M{x + 4} 2L{x} 16", "#0d5540", 1) for x in range(56, int(middle), 9))
    roof = path(eave, finish("jade")) + tiles + stroke(eave, RIM, 3) + stroke(eave, GOLD, 1.5)
    return at(14, 6, plaque(width - 28, height - 6)) + shadowed(mirrored(roof, middle), 1, 1.5)


def icon_frame(width, height):
    mount = at(0, 0, corner_piece(), 0.42)
    return cell(width, height, 3) + inset(width, height, 2.8, None, 5, GILT, 2.6) + corners(width, height, mount)


CATALOGUE = [
    picture("RES_WIN_BG", (168, 168), window),
    picture("RES_WIN_CORNER", (56, 56), window_corner),
    picture("RES_WIN_LINE", (16, 16), window_line),
    picture("RES_CONFIRM", (260, 280), confirmation_half),
    picture("RES_POP_TITLE", (290, 60), plaque),
    picture("RES_FUNCTION_TITLE", (300, 66), scene_title),
    picture("RES_S_BACK", (66, 66), panel),
    picture("RES_T2_BACK", (48, 48), panel, linear("#33211e", "#251719"), "#7a5a30", False),
    picture("RES_TEXT_BG", (30, 30), recess, "#0a101cb8", "#6f8fb040"),
    picture("RES_INPUT_FRAME", (36, 36), recess, "#120e16e8", OLD_GOLD),
    picture("RES_INPUT_FRAME_ON", (36, 36), recess, "#1c2c48f0", "#ffe9a0"),
    picture("RES_POP_UP_BG", (54, 54), floating, linear("#1c2c48f0", "#0e1626f0")),
    picture("RES_POP_DOWN_BG", (54, 54), floating, linear("#35201ef0", "#1d1216f0")),
    picture("RES_DIALOG_INFO", (72, 72), floating, linear("#1b2f4cf8", "#0c1424f8")),
    picture("RES_DIALOG_ICON", (76, 76), icon_frame),
    picture("RES_BUZHEN", (60, 48), row, "wood", OLD_GOLD),
    picture("RES_BUZHEN_DOWN", (60, 48), row, "night", "#5f7fa0"),
    picture("RES_BUZHEN_SELECTED", (60, 48), row, "lacquer", "#ffe28a"),
    picture("RES_SELECTED", (60, 48), lambda w, h: inset(w, h, 4, "#4aa8ff38", 6) + highlight(w, h, "#4ab8ff")),
    picture("RES_SELECTED_GOLD", (78, 78), highlight, "#ffc83c"),
    picture("RES_TAB_UP", (104, 92), tab, "lacquer", 0),
    picture("RES_TAB_DOWN", (104, 92), tab, "night", 12),
    [
        picture(f"RES_SKY_TAB_{name}{state}", (width, 54), ribbon_tab, colour, piece)
        for name, piece, width in (("LEFT", "left", 41), ("MID", "middle", 24), ("RIGHT", "right", 41))
        for state, colour in (("", "night"), ("_SEL", "lacquer"))
    ],
    picture("RES_BUBBLE_COMMON", (60, 60), bubble),
    picture("RES_BUBBLE_COMMON_TAIL", (34, 30), bubble_tail),
    picture("RES_BUBBLE_SHOUT", (150, 114), shout),
    picture("RES_SEPERATOR", (300, 4), separator),
    picture("RES_SEPERATOR_TITLE", (600, 36), band),
    picture("RES_GUILD_DONATE_TITLE_BG", (240, 30), band, "#8c1f19", 0.92),
    picture("RES_EDGE", (96, 22), screen_edge),
    picture("RES_TALK_BG", (96, 120), talk_strip),
    picture("RES_EXP_RENWU", (30, 14), bar_fill, "jade"),
    picture("RES_EXP_RENWU_BG", (36, 22), bar_track),
    picture("RES_TRANSPARENT", (12, 12), blank, density=1),
    picture("RES_ALPHA", (12, 12), blank, "#00000080", density=1),
]
