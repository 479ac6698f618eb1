"""Glows, rays and sparkles, all drawn around the origin."""

import random

from builder.document import define

from .svg import alpha, around, at, circle, ellipse, group, lighter, path, polar, polygon, radial

WARM = "#ffe9a0"


def glow(radius, colour=WARM, opacity=1):
    stops = ((0, 1), (0.25, 0.72), (0.5, 0.33), (0.75, 0.09), (1, 0))
    return circle(0, 0, radius, radial(*((offset, alpha(colour, share * opacity)) for offset, share in stops)))


def sparkle(radius, colour=WARM):
    """A four-pointed glint."""
    r, waist = radius, radius * 0.04
    points = f"M0 {-r}Q{waist} {-waist} {r} 0Q{waist} {waist} 0 {r}Q{-waist} {waist} {-r} 0Q{-waist} {-waist} 0 {-r}Z"
    paint = radial("#ffffff", (0.22, "#ffffff"), (0.6, lighter(colour)), alpha(colour, 0.6))
    return glow(r * 0.85, colour, 0.85) + path(points, paint)


def sparkles(width, height, count, colour=WARM, size=6, seed=1):
    """Glints scattered over a box whose top left is the origin."""
    chance = random.Random(seed)
    return "".join(
        at(chance.uniform(0, width), chance.uniform(0, height), sparkle(size, colour), chance.uniform(0.4, 1))
        for _ in range(count)
    )


def rays(radius, count=12, colour=WARM):
    """A sunburst of long and short beams."""

    def beams(reach, share, start):
        stops = f'<stop stop-color="{lighter(colour, 0.6)}"/><stop offset=".45" stop-color="{alpha(colour, 0.55)}"/>'
        stops += f'<stop offset="1" stop-color="{alpha(colour, 0)}"/>'
        paint = define("radialGradient", f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{reach}"', stops)
        half = share * 180 / count
        return around(count, path(polygon([(0, 0), polar(reach, -half), polar(reach, half)]), paint), start)

    return group(beams(radius, 0.42, 0), beams(radius * 0.75, 0.2, 180 / count), glow(radius * 0.6, colour))


def ring(radius, colour=WARM, thickness=0.2):
    """A soft band of light whose outer edge fades out at `radius`."""
    clear, crest = alpha(colour, 0), 1 - thickness / 2
    stops = ((1 - thickness * 1.6, clear), (crest - thickness / 5, colour), (crest, lighter(colour, 0.8)), (1, clear))
    return circle(0, 0, radius, radial(*stops))


def ground_shadow(rx, ry, opacity=0.4):
    return ellipse(0, 0, rx, ry, radial(alpha("#000000", opacity), (0.6, alpha("#000000", opacity * 0.7)), "#00000000"))


def spot(width, height, drawing):
    """A recipe: a drawing made around the origin, in the middle of the picture."""
    return at(width / 2, height / 2, drawing)
