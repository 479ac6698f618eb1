"""The fate palace: its hall, the veiled maiden at each veil quality, her bubbles, the buttons, and the fate effects.

The palace is laid out on 960 by 640 and stretches wider: the grid, its well and the band of lines are placed by the
screen, since the backdrop covers any width. The veil stands with its centre 150 from the right and 185 above the foot;
the bubble leans on the emperor at the lower left.
"""

from builder.animation import Animation
from builder.catalogue import animation, backdrop, picture
from figures import poses, rig
from figures.cast import look_of
from parts.effects import burst, flash, shockwave, twinkle
from parts.light import glow, rays, sparkles
from parts.objects import droplet, fitted, shard
from parts.ornament import RIM, band, corners, inset, medallion, stud, sunken
from parts.palette import GILT, QUALITY
from parts.scenery import cloud, hall, heaven, lantern
from parts.svg import around, at, blurred, circle, ellipse, faded, linear, mirrored, path, rect

MAIDEN = 173
VEIL = (230, 330)
BUTTON = (96, 96)
GOLDEN = ("#ffe07a", "#f5b62a")
# The glow of each result image: the six qualities, then the golden veil's blue and purple.
AURAS = (*QUALITY, "#5fb8ff", "#c58aff")

SHOWN = poses.HEROIC.but(nod=-3, arm=40, aim=20, off=-20, mood="happy")
VEILED = poses.REST.but(nod=6)


def palace_hall(width, height):
    """Dusk over the palace roofs."""
    sky = heaven(width, height, "dusk", 12)
    halls = at(150, height * 0.62, faded(hall(150, 3, "lacquer"), 0.85)) + at(width - 170, height * 0.6, hall(120, 2))
    lanterns = "".join(at(x, 150, lantern("red"), 1.2) for x in (120, 300, 560, 760))
    floor = rect(0, height * 0.7, width, height * 0.3, linear("#3a1c18c0", "#1a0c0cf0"))
    return sky + halls + lanterns + floor


def well(width, height, columns, rows, pitch):
    """The lacquer tray in which the grid's cells lie: a red rim in gold, a dark plum ground, and a gilt-edged socket
    with a faint lotus under each cell, so that an empty grid shows where its fates will land."""
    left, top = (width - columns * pitch) / 2, (height - rows * pitch) / 2
    rim = (
        inset(width, height, 1.5, linear("#bd3a2b", "#98241d", "#741713"), 12, RIM, 2)
        + inset(width, height, 3.2, None, 10, GILT, 2.4)
        + sunken(width, height, 9, 7, linear("#2e1624", "#180b14"), 3)
        + inset(width, height, 9, None, 7, "#e0b45888", 1.2)
        + corners(width, height, at(8, 8, stud(4.5, "jade")))
    )
    lotus = around(6, path("M0-4Q5-10 0-17Q-5-10 0-4Z", None, "#d8a84a30", 1)) + circle(0, 0, 3.5, None, "#d8a84a30", 1)
    side = pitch - 6

    def socket(column, row):
        bed = sunken(side, side, 0, 8, "#0000003a", 2) + inset(side, side, 0.6, None, 8, "#d8a84a50", 1.2)
        return at(left + 3 + column * pitch, top + 3 + row * pitch, bed + at(side / 2, side / 2, lotus, pitch / 76))

    sockets = "".join(socket(c, r) for r in range(rows) for c in range(columns))
    return rim + sockets


def lines_band(width, height):
    """A dark band for the lines below the grid."""
    return band(width, height, "#140a08", 0.75)


def maiden(width, height, pose, aura, intensity):
    """The maiden on her cloud, in a halo of her veil's colour, over a dark plinth for the price and the stars."""
    halo = at(width / 2, height * 0.42, glow(width * 0.46, aura, intensity))
    figure = at(width / 2, height - 86, rig.draw(look_of(MAIDEN), pose), (1.7, 1.7))
    base = at(width / 2, height - 84, cloud(), (1.3, 1))
    plinth = at(12, height - 78, band(width - 24, 70, "#140a08", 0.85))
    return halo + base + figure + plinth


def veiled(width, height, quality):
    if quality == 5:
        return maiden(width, height, VEILED, GOLDEN[0], 1) + at(30, 40, sparkles(width - 60, 160, 10, GOLDEN[0], 7, 5))
    return maiden(width, height, VEILED, QUALITY[quality], 0.35 + quality * 0.12)


def veil_cloth(width, height):
    """A red gauze over the maiden's head, edged with gold."""
    cloth = path(
        f"M{width / 2 - 46} 40Q{width / 2} -4 {width / 2 + 46} 40L{width / 2 + 58} 150"
        f"Q{width / 2} 170 {width / 2 - 58} 150Z",
        linear("#e0553cb0", "#a82820a0"),
        "#f5c245",
        1.6,
    )
    return blurred(cloth, 0.6, 0.9) + at(width / 2, 28, glow(10, "#ffd060", 0.8))


def unveiled(width, height, image):
    aura = AURAS[image]
    light = at(width / 2, height * 0.42, rays(width * 0.44, 14, aura))
    return light + maiden(width, height, SHOWN, aura, 0.9) + at(24, 30, sparkles(width - 48, 170, 9, aura, 6, image))


def bubble(width, height, startled):
    """A cream cloud of speech whose tail points down to the emperor; a startled one has a jagged rim."""
    if startled:
        rim = "".join(
            f"L{width / 2 + (width / 2 - 6) * x} {height / 2 - 6 + (height / 2 - 14) * y}"
            for x, y in ((1, 0), (0.8, 0.55), (0.3, 0.8), (-0.3, 0.85), (-0.8, 0.55), (-1, 0), (-0.8, -0.6),
                         (-0.3, -0.9), (0.3, -0.85), (0.8, -0.6))
        )
        face = path("M" + rim[1:] + "Z", "#fff4dc", "#8a5a30", 2.2)
    else:
        face = ellipse(width / 2, height / 2 - 6, width / 2 - 6, height / 2 - 14, "#fff4dc", "#8a5a30", 2.2)
    tail = path(f"M26 {height - 30}L6 {height - 2}L52 {height - 24}Z", "#fff4dc", "#8a5a30", 2)
    return tail + face


def award(width, height):
    """Light behind the drawn fate, clouds beneath it and a dark band for its name and level."""
    light = at(width / 2, height / 2 + 20, rays(110, 12, "#ffd060") + glow(70, "#ffc860", 0.8))
    clouds = mirrored(at(40, height - 70, cloud(), 0.8), width / 2)
    return light + clouds + at(10, height - 62, band(width - 20, 56, "#1a0c10", 0.9))


def round_button(width, height, name, colour):
    return medallion(width, height, name, colour)


def collect():
    """Sparks as a fate is turned into copper or fragments."""
    effect = Animation(120, 120)
    play = effect.movement("play", frames=18)
    flash(effect, play, 0, 8, 40)
    burst(effect, play, 2, 14, 50, count=10)
    twinkle(effect, play, 6, 10, -22, 18, 12)
    twinkle(effect, play, 8, 10, 20, -16, 12)
    play.event(16, "done")
    return effect


CATALOGUE = [
    backdrop("RES_BEAUTY_BG", (960, 640), palace_hall),
    picture("RES_BEAUTY_WELL", (492, 264), well, 6, 3, 76),
    picture("RES_BEAUTY_LINES", (330, 112), lines_band),
    [picture(("RES_BEAUTY_BELLE_HEAD_ALL", q), VEIL, veiled, q) for q in range(6)],
    [picture(("RES_BEAUTY_BELLE_PRE", k), VEIL, unveiled, k) for k in range(8)],
    picture("RES_BEAUTY_GAITOU4", VEIL, veil_cloth),
    picture("RES_BEAUTY_BUBBLE_0", (280, 130), bubble, True),
    picture("RES_BEAUTY_BUBBLE_1", (280, 130), bubble, False),
    picture("RES_BEAUTY_AWARD", (260, 220), award),
    picture("RES_BEAUTY_4STARS", BUTTON, round_button, "star-swirl", "violet"),
    picture("RES_BEAUTY_4STARS_HUISE", BUTTON, round_button, "star-swirl", "grey"),
    picture("RES_BEAUTY_AUTO", BUTTON, round_button, "rolling-dices", "azure"),
    picture("RES_BEAUTY_AUTO1", BUTTON, round_button, "grab", "jade"),
    picture("RES_BEAUTY_AUTO_HUISE", BUTTON, round_button, "rolling-dices", "grey"),
    picture("RES_BEAUTY_BAG", BUTTON, round_button, "knapsack", "lacquer"),
    picture("RES_BEAUTY_LAZY", (80, 80), round_button, "night-sleep", "night"),
    picture("RES_XUNBAO_EXPLAIN_BTN", (80, 80), round_button, "scroll-unfurled", "amber"),
    picture("RES_BEAUTY_SEG", (30, 30), fitted, shard, "purple"),
    picture("RES_BEAUTY_ESSENCE", (30, 30), fitted, droplet, "cyan"),
    animation("RES_BEAUTY_COLLECT", collect),
]
