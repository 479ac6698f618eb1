"""Frames, plaques, medallions, cells, buttons and bars.

Those that take a width and a height first are recipes, with the origin at the top left. A nine-slice picture
stretches its middle third, so their ornaments keep to the outer thirds.
"""

from .icons import icon
from .lettering import lettered
from .light import glow
from .palette import CREAM, GILT, GOLD, INK, OLD_GOLD, QUALITY, SILVER, finish, tones
from .svg import (
    alpha,
    around,
    at,
    blurred,
    circle,
    clipped,
    darker,
    ellipse,
    faded,
    lighter,
    linear,
    mirrored,
    mix,
    path,
    radial,
    rect,
    shadowed,
    stroke,
)

RIM = "#3a1c0a"
GLOSS = linear("#ffffff78", "#ffffff12")


def inset(width, height, margin, fill, radius=0, stroke=None, line=1, **style):
    """A rectangle `margin` inside the picture's edge."""
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, fill, radius, stroke, line, **style)


def corners(width, height, drawing):
    """A drawing made for the top left corner, mirrored into all four."""
    top = mirrored(drawing, width / 2)
    return top + at(0, height, top, (1, -1))


def gilt_line(d, line=2, metal=GILT):
    return stroke(d, RIM, line + 1.6) + stroke(d, metal, line)


def gilded(d, fill, line=2.4, metal=GILT):
    """A shape in a metal rim."""
    return path(d, fill) + gilt_line(d, line, metal)


def stud(radius, colour="jade"):
    """A polished stone in a gold setting, around the origin."""
    stone = circle(0, 0, radius * 0.7, radial(*tones(colour), centre=(0.4, 0.3), radius=0.75), RIM, 0.5)
    shine = ellipse(-radius * 0.2, -radius * 0.3, radius * 0.25, radius * 0.16, "#ffffffd0")
    return circle(0, 0, radius, GILT, RIM, 0.8) + stone + shine


def fret(size, colour=GOLD, line=1.5):
    """A key-pattern corner that reaches `size` right and down from the origin."""
    return at(0, 0, stroke("M0 24V8H12V0H24M8 12V0H0V4H4M0 8V12H8", colour, line * 24 / size), size / 24)


def scrollwork(metal=GILT):
    """A curl of gold cloud, about 40 long, that trails right from the origin."""
    outline = "M0 5C-3-4 5-11 12-7C15-12 24-10 24-3C29-5 31 0 40-3C36 5 29 4 25 5C20 10 14 8 12 6C8 10 2 9 0 5Z"
    curls = "M12-7C16-2 11 4 7 1C5-1 7-3 9-2M24-3C23 2 18 3 17 0"
    return path(outline, metal, RIM, 1) + stroke(curls, "#8a5516", 1)


def corner_piece():
    """The gold mount of a window's top left corner, about 52 across."""
    arm = at(17, 9.8, scrollwork(), 0.9)
    plate = path("M1 9Q1 1 9 1H20Q25 8 20 14Q24 24 14 20Q8 25 1 20Z", GILT, RIM, 1)
    return shadowed(arm + at(0, 0, arm, (1, -1), 90) + plate + at(11, 11, stud(7)), 1, 0.8)


def sunken(width, height, margin, radius, fill, depth=2.5):
    """A recess with a shadow inside its edge."""
    shadow = blurred(inset(width, height, margin - depth / 2, None, radius, "#000000c0", depth * 2), depth * 0.7, 0.2)
    return inset(width, height, margin, fill, radius) + clipped(shadow, inset(width, height, margin, "#fff", radius))


def window(width, height, fill=linear("#35201e", "#24161a")):
    """Red lacquer and gold around a dark ground; the frame is 14 wide."""
    return (
        inset(width, height, 1.5, linear("#bd3a2b", "#98241d", "#741713"), 10, RIM, 2)
        + inset(width, height, 3, None, 8.5, GILT, 2.6)
        + inset(width, height, 5.6, None, 7, "#ff9a7050", 1)
        + sunken(width, height, 13, 5, fill, 3.5)
        + inset(width, height, 13, None, 5, RIM, 3)
        + inset(width, height, 13, None, 5, "#e0b458", 1.5)
        + corners(width, height, corner_piece())
    )


def panel(width, height, fill=linear("#1f3d5c", "#142840"), edge=OLD_GOLD, frets=True):
    """A dark inner panel in a thin line."""
    lines = inset(width, height, 1.2, None, 7, "#140a08", 2.4) + inset(width, height, 1.4, None, 7, edge, 1.3)
    ornament = corners(width, height, at(5.5, 5.5, fret(13, alpha(GOLD, 0.55), 1))) if frets else ""
    return sunken(width, height, 1.5, 7, fill) + lines + ornament


def band(width, height, colour="#140a08", opacity=0.85, edge=GOLD):
    """A strip for a heading, which fades out at both ends."""

    def fading(paint, strength):
        clear, solid = alpha(paint, 0), alpha(paint, strength)
        return linear(clear, (0.22, solid), (0.78, solid), clear, to=(1, 0))

    lines = "".join(rect(0, y, width, 1.2, fading(edge, 0.9)) for y in (0.5, height - 1.7))
    return rect(0, 1, width, height - 2, fading(colour, opacity)) + lines


def plaque(width, height, colour="lacquer", words=None):
    """A name board with pointed, gold-mounted ends."""
    middle, scale = height / 2, height / 56
    tip, top, bottom = 20 * scale, 7 * scale, height - 7 * scale

    def board(margin):
        left, right, step = tip + margin * 1.3, width - tip - margin * 1.3, 20 * scale - margin * 0.4
        upper, lower, notch = top + margin, bottom - margin, step * 0.45
        return (
            f"M{left} {middle}q{notch} -2 {notch} {(upper - middle) * 0.55}"
            f"Q{left + notch} {upper} {left + step} {upper}"
            f"H{right - step}Q{right - notch} {upper} {right - notch} {middle + (upper - middle) * 0.55}"
            f"Q{right - notch} {middle - 2} {right} {middle}q{-notch} 2 {-notch} {(lower - middle) * 0.55}"
            f"Q{right - notch} {lower} {right - step} {lower}H{left + step}"
            f"Q{left + notch} {lower} {left + notch} {middle + (lower - middle) * 0.55}"
            f"Q{left + notch} {middle + 2} {left} {middle}Z"
        )

    wings = at(38 * scale, middle - 9 * scale, scrollwork(), (-0.8 * scale, 0.9 * scale), 14)
    wings += at(40 * scale, middle + 7 * scale, scrollwork(), (-0.97 * scale, -scale), -6)
    face = gilded(board(0), finish(colour), 3 * scale) + path(board(4.5 * scale), None, alpha(GOLD, 0.5), 0.9)
    gloss = clipped(rect(0, top, width, middle - top, linear("#ffffff38", "#ffffff08")), path(board(3 * scale), "#fff"))
    studs = mirrored(at(tip + 3 * scale, middle, stud(6 * scale)), width / 2)
    caption = lettered(width / 2, middle, words, height * 0.48) if words else ""
    return shadowed(mirrored(wings, width / 2) + face + gloss + studs, 1.2, 1.4) + caption


def button(width, height, colour, rim=True):
    """A glossy face; with `rim`, in a gold mount."""
    light, middle, dark = tones(colour)
    metal = SILVER if colour == "grey" else GILT
    height -= 2
    margin, radius = (5.2 if rim else 2.4), min(height * 0.26, 13)
    base = inset(width, height, 1.8, metal if rim else dark, radius, RIM if rim else darker(dark, 0.5), 1.2)
    paint = linear(light, (0.42, middle), (0.8, dark), darker(middle, 0.15))
    face = inset(width, height, margin, paint, radius - 3, darker(dark, 0.4), 1)
    face += inset(width, height, margin + 1.2, None, radius - 4, alpha(light, 0.55), 0.9)
    gloss = rect(margin + 2, margin + 1.6, width - 2 * margin - 4, height * 0.3, GLOSS, radius - 5, opacity=0.7)
    curl = stroke("M0 0c-1-7 9-9 10-3c0 4-5 4-5 1M10-3c3-4 9-1 8 3c3-1 5 0 7 1", alpha(light, 0.5), 1.2)
    ornament = at(margin + 5, height - margin - 5, curl, height / 56)
    if rim:
        clasp = path("M0-9Q7-7 6-3L10 0L6 3Q7 7 0 9Q-2 0 0-9Z", metal, RIM, 0.8) + circle(3.6, 0, 1.7, dark)
        ornament += at(1.8, height / 2, clasp, height / 56)
    return shadowed(base + face + gloss + mirrored(ornament, width / 2), 0.8, 1.3)


def disc(radius, colour="lacquer"):
    """A round, beaded gold mount about a coloured field, around the origin."""
    field = radius * 0.8
    beads = around(24, circle(0, -radius * 0.9, radius * 0.035, "#8a5516")) if radius > 20 else ""
    return (
        shadowed(circle(0, 0, radius, GILT, RIM, 1.2), 1, 1.2)
        + beads
        + circle(0, 0, field, radial(*tones(colour), centre=(0.5, 0.3), radius=0.75), RIM, 1)
        + ellipse(0, -field * 0.48, field * 0.68, field * 0.44, GLOSS, opacity=0.55)
    )


def medallion(width, height, name, colour="lacquer", words=None):
    """A round button that shows an icon, with an optional caption across its foot."""
    radius = min(width, height) / 2 - 3
    drawing = at(width / 2, radius + 2, disc(radius, colour) + icon(name, radius * 1.3))
    size = min(radius * 0.6, (width - 6) / len(words)) if words else 0
    return drawing + (lettered(width / 2, height - size * 0.7, words, size, CREAM) if words else "")


def cell(width, height, quality):
    """The ground of an item of that quality."""
    colour, deep = QUALITY[quality], "#5a1204" if quality == 5 else "#060a18"
    ground = radial(darker(colour, 0.12), (0.6, mix(colour, deep, 0.6)), mix(colour, deep, 0.85), radius=0.7)
    petals = around(8, path("M0-7Q9-16 0-27Q-9-16 0-7Z", None, lighter(colour), 0.8)) + circle(0, 0, 5, None, colour)
    edge = linear(lighter(colour, 0.55), colour, darker(colour, 0.3))
    mount = path("M1 15V7Q1 1 7 1H15L12 5H8Q5 5 5 8V12Z", lighter(colour, 0.4), "#120c10", 0.7)
    return (
        sunken(width, height, 3, 5, ground, 2)
        + at(width / 2, height / 2, faded(petals, 0.16), width / 72)
        + inset(width, height, 2.8, None, 5, "#120c10", 4.6)
        + inset(width, height, 2.8, None, 5, edge, 2.4)
        + corners(width, height, mount)
    )


def highlight(width, height, colour=GOLD):
    """A glowing outline that marks what is selected."""
    halo = blurred(inset(width, height, 4.5, None, 7, colour, 4.5), 1.8, 0.2)
    bracket = stroke("M3.5 17V9Q3.5 3.5 9 3.5H17", lighter(colour, 0.85), 3)
    return halo + inset(width, height, 4, None, 6, lighter(colour, 0.45), 1.8) + corners(width, height, bracket)


def bar_track(width, height):
    radius = height / 2 - 1.5
    rim = inset(width, height, 1.6, None, radius, RIM, 3) + inset(width, height, 1.6, None, radius, GILT, 1.6)
    return sunken(width, height, 1.5, radius, linear("#120b0a", "#33241e"), 1.5) + rim


def bar_fill(width, height, colour):
    gloss = rect(height * 0.25, height * 0.1, width - height * 0.5, height * 0.36, GLOSS, height * 0.18)
    return rect(0, 0, width, height, finish(colour), height / 2) + gloss


def arrow(length, fill=GILT):
    """An arrow that points up, around the origin."""
    outline = "M0-20L19 2Q12 3 8 1L10 18Q0 14-10 18L-8 1Q-12 3-19 2Z"
    return at(0, 0, shadowed(path(outline, fill, RIM, 2) + stroke("M-13-1L0-16", "#ffffffb0", 1.4), 1, 1), length / 42)


def stamp(width, height, words, colour="#e8402e"):
    """A slanted seal, for "claimed" and the like."""
    w, h = width * 0.86, min(height * 0.62, width * 0.5)
    face = rect(-w / 2, -h / 2, w, h, alpha(INK, 0.6), 5, colour, 3)
    face += rect(4 - w / 2, 4 - h / 2, w - 8, h - 8, None, 2, colour, 1)
    size = min(h * 0.6, (w - 14) / len(words))
    return at(width / 2, height / 2, face + lettered(0, 0, words, size, lighter(colour, 0.4)), turn=-12)


def orb(radius, colour):
    """A glass ball, around the origin."""
    light, middle, dark = tones(colour)
    body = circle(0, 0, radius, radial(light, (0.45, middle), darker(dark), centre=(0.5, 0.75), radius=0.75), INK, 1.2)
    gloss = ellipse(0, -radius * 0.52, radius * 0.6, radius * 0.38, linear("#ffffffd0", "#ffffff10"))
    return body + at(0, radius * 0.45, glow(radius * 0.5, lighter(light), 0.7)) + gloss
