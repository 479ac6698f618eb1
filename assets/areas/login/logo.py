"""The game's logo and the light that runs behind its blade.

Both lie in the title backdrop's frame and at its scale: the logo at `PLACE` from the frame's middle, and the light
in a frame of its own as large as the backdrop's, so that it runs along the blade whatever the window's shape. The
light lies under the logo: the blade hides its core, and what shines is the halo that it spreads past the blade's
edges onto the sky and the star that flares beyond the point.
"""

from builder.animation import Animation
from builder.catalogue import animation, picture
from parts.brush import penned, swash
from parts.effects import burst, twinkle
from parts.light import sparkle
from parts.ornament import RIM, stud
from parts.palette import GILT, GOLD, finish
from parts.scenery import cloud
from parts.svg import at, ellipse, filtered, linear, path, radial, rect, shadowed, stroke, text

_ARCH = "M{0} -40C{1} -58 {2} -72 {2} -44L{2} {3}"
_STEM = "M-9 -51L0 -60L0 0"
_FOOT = "C{0} 0 {1} 2 {2} -9"
# Where each letter starts, its pen's width, and its strokes. The baseline is y = 0.
LETTERS = (
    (0, 27, ("M-30 -98C-14 -122 6 -124 14 -98L46 8", "M46 8C58 -36 76 -84 98 -108C110 -120 124 -124 140 -120")),
    (99, 18, ("M4 -27C22 -29 42 -38 40 -50C37 -67 12 -63 4 -44C-4 -24 4 0 22 0C32 0 40 -5 46 -12",)),
    (171, 18, ("M-10 -88L0 -98L0 -12" + _FOOT.format(0, 8, 18),)),
    (212, 18, (_STEM, _ARCH.format(0, 10, 31, 0), _ARCH.format(31, 41, 62, -12) + _FOOT.format(62, 70, 79))),
    (304, 18, ("M26 -61C8 -61 0 -46 0 -31C0 -14 10 0 25 0C43 0 51 -16 51 -31C51 -48 41 -61 26 -61",)),
    (386, 18, (_STEM, "M0 -38C8 -54 18 -64 26 -60C29 -58 32 -55 36 -56")),
    (435, 18, ("M42 -56C16 -70 0 -46 0 -26C0 4 22 8 40 -22", "M42 -60L41 -12" + _FOOT.format(41, 49, 57))),
    (513, 18, (_STEM, _ARCH.format(0, 11, 34, -12) + "C34 2 48 2 64 -14")),
)
LEAF = linear("#fffdf0", (0.42, "#ffe27a"), (0.62, "#ffc53e"), (0.68, "#e88a1a"), (0.86, "#f7b63c"), "#ffe9a0")
LOGO = (414, 127)
# The logo's middle from the frame's middle, y up. The frame is the title backdrop's.
FRAME, PLACE = (854, 480), (0, 128)
# Where the art's origin lies in the logo, as shares of its size, and the art's width at scale 1.
ORIGIN, ART_WIDTH = (0.095, 0.64), 740
# The sword's guard in the art, and the length of its blade.
GUARD, REACH = (76, 30), 504
BEVEL = (
    '<feGaussianBlur in="SourceAlpha" stdDeviation="1.8"/>'
    '<feSpecularLighting surfaceScale="5" specularConstant="0.95" specularExponent="16" lighting-color="#fffbe6">'
    '<feDistantLight azimuth="235" elevation="32"/></feSpecularLighting>'
    '<feComposite in2="SourceAlpha" operator="in"/>'
    '<feComposite in2="SourceGraphic" operator="arithmetic" k2="1" k3="1"/>'
)


def _word():
    outline = "".join(penned(d, nib, x) for x, nib, strokes in LETTERS for d in strokes)
    depth = "".join(at(0, drop, path(outline, "#2c0a08", "#2c0a08", 15)) for drop in (0, 3, 6))
    rim = path(outline, "#e9b24a", "#e9b24a", 11.5) + at(0, 1, path(outline, "#6e130e", "#6e130e", 9))
    return depth + rim + filtered(path(outline, LEAF, LEAF, 3), BEVEL, 0.05)


def _sword():
    """Lies level, with its guard at the origin and its point 500 to the right."""
    blade = path("M0-10H462L504 0L462 10H0Z", linear("#ffffff", (0.5, "#cfe6f7"), (0.5, "#6f9cc8"), "#b4d4ee"), "#16223e", 2.4)
    inlay = stroke("M40 0H300", "#2a72c4", 1.6, stroke_dasharray="18 5 3 5")
    grip = rect(-62, -6.5, 58, 13, finish("lacquer"), 3, RIM, 2)
    grip += stroke("".join(f"M{x}-6l6 12m0-12l-6 12" for x in range(-56, -12, 9)), GOLD, 1.1)
    guard = path("M-10-9C-16-24-2-30 8-24C2-20 6-13 16-11L30 0L16 11C6 13 2 20 8 24C-2 30-16 24-10 9Z", GILT, RIM, 2)
    tassel = "".join(path(swash(f"M-68 2C-92 8-78 {y - 8} -108 {y}", 8), finish("lacquer"), RIM, 1) for y in (14, 26))
    return tassel + blade + inlay + grip + guard + at(4, 0, stud(9)) + at(-66, 0, stud(9, "lacquer"))


def logo(width, height):
    sweeps = (("M-40 -10C120 -96 400 -92 640 -64", 74), ("M-20 24C180 -30 420 -10 636 -30", 56))
    ink = "".join(path(swash(d, size), linear("#7a1014", "#c42a1e", "#7a1014", to=(1, 0))) for d, size in sweeps)
    clouds = at(290, -92, cloud(), 0.72) + at(470, -82, cloud(), (-0.95, 0.9)) + at(560, 20, cloud(), 0.6)
    seal = rect(-17, -17, 34, 34, finish("lacquer"), 5, GOLD, 1.8) + text(0, 0, "仙", 26, "#fff3c9")
    glints = at(136, -124, sparkle(18)) + at(578, -16, sparkle(12))
    word = _word() + at(329.5, -30.5, stud(11)) + at(572, -92, seal, turn=8)
    # The sword casts only a tight shadow, so that the light behind it shines right from the blade's edges.
    sword = shadowed(at(*GUARD, _sword()), 1.2, 1.2, "#1a0620", 0.6)
    art = shadowed(ink + clouds, 7, 4, "#1a0620", 0.7) + sword + shadowed(word, 7, 4, "#1a0620", 0.7)
    origin = (width * ORIGIN[0], height * ORIGIN[1])
    return at(*origin, art + glints, width / ART_WIDTH)


def sword_light():
    """A light that runs behind the logo's blade, from the guard to the point, in the backdrop's frame."""
    width, height = LOGO
    zoom = width / ART_WIDTH
    # The light was drawn for a logo 620 wide.
    size = width / 620
    guard = PLACE[0] + width * (ORIGIN[0] - 0.5) + GUARD[0] * zoom
    tip = guard + REACH * zoom
    y = PLACE[1] + height * (0.5 - ORIGIN[1]) - GUARD[1] * zoom
    effect = Animation(*FRAME)
    play = effect.movement("play", frames=36)
    # A halo far taller than the blade, whose core is white where the blade's edges meet the sky.
    halo = ellipse(0, 0, 180, 32, radial("#ffffff", (0.3, "#eaf7ffff"), (0.55, "#9fdcffa0"), "#58b8ff00"))
    halo += ellipse(0, 0, 130, 16, radial("#ffffff", (0.6, "#f4fbffff"), "#bfe8ff00"))
    blade = play.track(effect.piece(at(0, 0, halo, size), (364 * size, 68 * size), additive=True))
    blade.key(0, x=guard + 14 * size, y=y, alpha=0, sx=0.3, ease="in").key(5, x=guard + 60 * size, alpha=1, sx=1)
    blade.key(15, x=tip - 30 * size, ease="out").key(22, x=tip, alpha=0, sx=0.2)
    # The star stands just past the point, where the blade no longer hides its heart.
    point = play.track().key(0, x=tip + 16 * size, y=y)
    twinkle(effect, play, 14, 20, 0, 0, 46 * size, "#bfe8ff", point)
    burst(effect, play, 15, 20, 90 * size, "#bfe8ff", 9, point)
    return effect


CATALOGUE = [
    picture("RES_LOGIN_LOGO", LOGO, logo),
    animation("RES_LOGIN_BG_DAOGUANG", sword_light),
]
