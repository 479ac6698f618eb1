"""The arena: its hall, the backs of the opponents' cards, the throne with its golden champion, the figures that
crumble when a challenger passes them, and the small marks of the top list."""

from builder.animation import Animation
from builder.catalogue import animation, backdrop, picture
from figures import draw, player_look, poses
from parts.effects import burst, light, shockwave
from parts.icons import icon, silhouette
from parts.lettering import lettered
from parts.light import glow, ground_shadow, rays
from parts.ornament import corners, corner_piece, disc, gilded, inset, plaque, sunken
from parts.palette import GOLD, GOLD_LEAF, INK, finish
from parts.scenery import cloud_bank, hall, heaven, lantern
from parts.svg import alpha, at, clipped, ellipse, faded, filtered, greyed, linear, mirrored, path, polygon, radial, rect

CARD = (146, 300)
FIGURE = (150, 200)
# Jobs 1 to 3 by their names in the keys.
JOBS = {1: "WUSHEN", 2: "DOUHUANG", 3: "TIANSHI"}
SEXES = {1: "NAN", 0: "NV"}
GILDING = ('<feColorMatrix type="matrix" values="0.36 0.5 0.12 0 0.28  0.28 0.4 0.09 0 0.17  '
           '0.06 0.1 0.03 0 0.02  0 0 0 1 0"/>')


def hall_of_duels(width, height):
    """The sky at dusk over a round terrace of stone, with a temple on either side and lanterns on poles."""
    drawing = heaven(width, height, "dusk", 21)
    drawing += at(width * 0.14, height * 0.6, hall(90, 2, "lacquer"), 1.1)
    drawing += at(width * 0.86, height * 0.6, hall(90, 2, "lacquer"), 1.1)
    terrace = ellipse(0, 0, width * 0.48, height * 0.2, radial("#8d7a6a", (0.7, "#5a4a44"), "#2a2026"), INK, 2)
    ring = ellipse(0, -8, width * 0.4, height * 0.15, None, alpha(GOLD, 0.7), 3)
    drawing += at(width / 2, height * 0.83, terrace + ring)
    for x in (0.3, 0.7):
        pole = rect(-3, -150, 6, 150, "#5e3c2a", 1, INK, 1) + at(0, -150, lantern("red"), 1.6)
        drawing += at(width * x, height * 0.8, pole)
    return drawing + rect(0, height * 0.62, width, height * 0.38, linear("#10081000", "#100810d0"))


def card_back(width, height):
    """Red lacquer inside a gold frame, with a sword-clash medallion above the middle and clouds below."""
    face = inset(width, height, 3, linear("#8a1e18", "#4c0c0a"), 10, GOLD, 2.5)
    face += inset(width, height, 10, None, 6, alpha(GOLD, 0.55), 1)
    face += corners(width, height, at(0, 0, corner_piece(), 0.6))
    face += at(width / 2, 58, disc(30, "lacquer") + silhouette("sword-clash", 34, GOLD_LEAF))
    face += at(width / 2, height - 48, faded(cloud_bank(width - 30, 40, 3, "#ffd6a0", "#c0604a"), 0.6), 1)
    return face + at(width / 2, height / 2, glow(60, "#000000", 0.35))


def sword(width, height):
    return at(width / 2, height / 2, icon("broadsword", min(width, height)))


def question(width, height):
    radius = min(width, height) / 2 - 1
    return at(width / 2, height / 2, disc(radius, "azure") + lettered(0, radius * 0.35, "?", radius * 1.5))


def throne(width, height):
    """A golden seat on a dais, facing the viewer."""
    dais = rect(8, height - 26, width - 16, 22, linear("#ffe08a", "#b07820"), 4, INK, 1.5)
    seat = rect(width * 0.25, height * 0.42, width * 0.5, height * 0.3, linear("#f7cc5a", "#a8681a"), 6, INK, 1.5)
    back = path(f"M{width * 0.28} {height * 0.45}Q{width / 2} {-4} {width * 0.72} {height * 0.45}Z",
                linear("#ffe7a0", "#c08428"), INK, 1.5)
    arms = rect(width * 0.14, height * 0.5, width * 0.14, height * 0.26, "#d8a040", 4, INK, 1.2)
    arms += rect(width * 0.72, height * 0.5, width * 0.14, height * 0.26, "#d8a040", 4, INK, 1.2)
    return at(width / 2, height - 10, ground_shadow(width * 0.45, 10)) + back + arms + seat + dais


def list_button(width, height):
    """A plaque of night blue for the caption, between two gold laurels."""
    laurel = icon("laurel-crown", height * 0.5)
    return at(0, 6, plaque(width, height - 12, "night")) + at(height * 0.32, height / 2, laurel) + at(
        width - height * 0.32, height / 2, laurel)


def trend(width, height, direction):
    middle = (width / 2, height / 2)
    if direction == 0:
        return rect(3, height / 2 - 3, width - 6, 6, "#ffd24a", 3, INK, 1)
    colour = "#4ad25a" if direction > 0 else "#e8402e"
    tip, base = (3, height - 3) if direction > 0 else (height - 3, 3)
    points = [(middle[0], tip), (width - 3, height / 2), (width * 0.64, height / 2), (width * 0.64, base),
              (width * 0.36, base), (width * 0.36, height / 2), (3, height / 2)]
    return path(polygon(points), colour, INK, 1)


def champion_piece(effect, job, sex, gilded_figure=True):
    drawing = draw(player_look(job, sex), poses.HEROIC)
    if gilded_figure:
        drawing = filtered(drawing, GILDING, 0.2)
    return effect.piece(drawing, FIGURE, (FIGURE[0] / 2, FIGURE[1] - 12))


def golden_champion(job, sex):
    """The first place stands in gold on the throne, in light that swells and fades."""
    effect = Animation(*FIGURE)
    stand = effect.movement("stand", 60, loop=True)
    halo = stand.track(light(effect, glow(80, "#ffe28a"), 80))
    halo.key(0, y=90, alpha=0.45, ease="inout").key(30, y=90, alpha=0.9, scale=1.12, ease="inout").key(60, alpha=0.45)
    body = stand.track(champion_piece(effect, job, sex))
    body.key(0, y=0, ease="inout").key(30, y=3, ease="inout").key(60, y=0)
    return effect


def crumbling(job, sex):
    """A beaten figure turns to stone, shakes, and falls apart in two halves amid dust."""
    effect = Animation(*FIGURE)
    crush = effect.movement("crush", 30)
    stone = greyed(draw(player_look(job, sex), poses.FLINCH))
    top = clipped(stone, rect(-80, -220, 160, 130, "#000"))
    bottom = clipped(stone, rect(-80, -90, 160, 110, "#000"))
    pivot = (FIGURE[0] / 2, FIGURE[1] - 12)
    upper = crush.track(effect.piece(top, FIGURE, pivot))
    lower = crush.track(effect.piece(bottom, FIGURE, pivot))
    for track in (upper, lower):
        track.key(0, x=0).key(2, x=-3).key(4, x=3).key(6, x=-2).key(8, x=0)
    upper.key(10, y=0, turn=0, ease="in").key(26, x=-26, y=-60, turn=-40, alpha=0.2).key(30, alpha=0)
    lower.key(10, y=0, ease="in").key(26, x=18, y=-20, turn=14, alpha=0.3).key(30, alpha=0)
    shockwave(effect, crush, 8, 16, 80, "#d8c8b0")
    burst(effect, crush, 8, 18, 70, "#c8b89a", count=14)
    crush.event(29, "end")
    return effect


CATALOGUE = [
    backdrop("RES_DOUSHEN_BG", (1136, 640), hall_of_duels),
    picture("RES_DOUSHEN_ROLE_BACK", CARD, card_back),
    picture("RES_DOUSHEN_BAOJIAN", (26, 26), sword),
    picture("RES_DOUSHEN_WENHAO", (26, 26), question),
    picture("RES_DOUSHEN_BAOZUO", (150, 110), throne),
    picture("RES_DOUSHEN_DOUSHENBANG", (170, 52), list_button),
    picture("RES_DOUSHEN_TREND_UP", (26, 26), trend, 1),
    picture("RES_DOUSHEN_TREND_DOWN", (26, 26), trend, -1),
    picture("RES_DOUSHEN_TREND_NORMAL", (26, 26), trend, 0),
    [animation(f"RES_DOUSHEN_GOLD_{JOBS[job]}{SEXES[sex]}", golden_champion, job, sex) for job in JOBS for sex in SEXES],
    [animation(f"RES_DOUSHEN_ARM_{JOBS[job]}{SEXES[sex]}", crumbling, job, sex) for job in JOBS for sex in SEXES],
]
