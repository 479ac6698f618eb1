"""Skies, peaks, clouds, halls and trees. Things that stand have their origin at the middle of their foot."""

import random

from .light import glow
from .objects import shape
from .palette import GILT, GOLD, INK, finish, tones
from .svg import (
    alpha,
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
    polar,
    polygon,
    radial,
    rect,
    stroke,
)

# The sky from the zenith to the horizon, then the colour of the nearest peaks.
MOODS = {
    "day": (("#2f74b0", "#86c8dc", "#fdeccb", "#f9d7ae"), "#1f7470"),
    "dawn": (("#5a6fb5", "#e9a7b8", "#ffe0b0", "#ffd0a8"), "#5a5590"),
    "dusk": (("#3a2a66", "#c2566a", "#ffb060", "#f7c890"), "#4a2c52"),
    "night": (("#080f2c", "#1b3566", "#47709c", "#6a8cb0"), "#10223e"),
}
PILLAR = "#c0322a"


def _rugged(points, chance, roughness=0.16, passes=3):
    """Breaks a line up by nudging the middle of each stretch aside, again and again."""
    for _ in range(passes):
        broken = points[:1]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            nudge = chance.uniform(-roughness, roughness)
            broken += [((x0 + x1) / 2 + (y1 - y0) * nudge, (y0 + y1) / 2 - (x1 - x0) * nudge), (x1, y1)]
        points = broken
    return points


def _flank(half, height, chance):
    """From beside the summit down to the foot, by cliffs and ledges. A negative `half` runs left."""
    steps = ((0.1, 0.97), (0.2, 0.78), (0.33, 0.7), (0.44, 0.44), (0.62, 0.36), (0.76, 0.15), (1.1, 0))
    wide, tall = chance.uniform(0.8, 1.25), chance.uniform(0.6, 1.5)
    return _rugged([(half * x * wide, -height * y**tall) for x, y in steps], chance)


def _crag(half, height, colour, haze, chance):
    def fading(tone):
        return linear(tone, (0.4, mix(tone, haze, 0.2)), (0.85, alpha(haze, 0.95)), alpha(haze, 0))

    left, right = _flank(-half, height, chance), _flank(half, height, chance)
    body = path(polygon([*reversed(left), (0, -height), *right]), fading(mix(colour, haze, 0.16)))
    shadows, dark = "", darker(colour, 0.22)
    for x, y in ((0, -height), left[16], left[32], right[16], right[32]):
        spine = _rugged([(x, y), (x * 1.1 + half * 0.06, y * 0.6), (x * 0.9 - half * 0.1, y * 0.15)], chance, 0.22)
        reach = half * (0.3 if x else 1.2)
        face = polygon([*spine, (x + reach, y * 0.15), (x + reach * 0.5, y)])
        shadows += path(face, linear(alpha(dark, 0.45 if x else 0.7), alpha(dark, 0)))
    fir = path("M0-9L2.2-4H1L3.6 1H-3.6L-1-4H-2.2Z", dark)
    woods = "".join(at(*chance.choice(side[:24]), fir, height / 230) for side in (left, right) for _ in range(6))
    return woods + body + clipped(shadows, body)


def peaks(width, base, height, colour, haze, seed=1):
    """A range from x = 0 to `width` whose feet dissolve into `haze` at y = `base`."""
    chance, crags, x = random.Random(seed), [], -20
    while x < width + 40:
        tall = height * chance.uniform(0.4, 1)
        half = chance.uniform(0.55, 0.8) * tall
        crags.append((-tall, at(x, base, _crag(half, tall, colour, haze, chance))))
        x += half * chance.uniform(0.6, 1.5)
    return "".join(drawing for _, drawing in sorted(crags))


def mist(width, height, colour="#fff8ea", opacity=0.9):
    """A soft bank around the origin."""
    paint = radial(alpha(colour, opacity), (0.5, alpha(colour, opacity * 0.65)), alpha(colour, 0))
    return ellipse(0, 0, width / 2, height / 2, paint)


def cloud(fill="#fffaf0", edge="#d9b26a"):
    """A curled cloud, about 160 by 56, around the origin."""
    outline = (
        "M-76 12C-58 12-54 7-48 3C-56-14-32-25-22-14C-22-39 18-39 19-14C33-25 52-11 43 2C56 1 62 9 84 6"
        "C66 21 46 13 34 17C24 25 8 23 3 18C-8 25-24 23-29 17C-44 20-62 19-76 12Z"
    )
    curls = (
        "M-22-14C-23 1-1 5 4-8C7-18-8-21-9-12C-9-8-4-8-3-11M19-14C14-1 29 5 33-5C34-9 28-11 27-7"
        "M-48 3C-42 11-30 7-33-1C-35-4-39-2-38 0M3 18C0 11 10 7 13 12"
    )
    paint = linear(fill, (0.55, fill), mix(fill, edge, 0.45))
    return path(outline, paint, edge, 1.3) + stroke(curls, edge, 1.3)


def cloud_bank(width, height, seed=1, fill="#ffffff", shade="#cfdcf0"):
    """A soft heap of cloud that fills a box from the top left."""
    chance, puffs = random.Random(seed), []
    for _ in range(26):
        along = chance.uniform(-1, 1)
        radius = height * (0.3 - 0.2 * abs(along)) * chance.uniform(0.7, 1.1)
        rise = chance.uniform(0.3, 1.2) * radius
        puffs.append((height * 0.7 - rise, width * (0.5 + along * 0.36), radius))
    paint = radial(fill, (0.65, fill), shade, centre=(0.42, 0.25), radius=0.8)
    heap = "".join(ellipse(x, y, radius * 1.35, radius, paint) for y, x, radius in sorted(puffs))
    return blurred(heap, height / 70, 0.2) + at(width / 2, height * 0.72, mist(width, height * 0.45, fill, 1))


def heaven(width, height, mood="day", seed=1, orb=True, orb_height=0.24, orb_reach=0.5):
    """A recipe: sky, sun or moon (unless `orb` is false) at `orb_height` of the height, its light reaching
    `orb_reach` of the height around it, three ranges and a sea of cloud."""
    sky, rock = MOODS[mood]
    haze, chance = sky[2], random.Random(seed)
    drawing = rect(0, 0, width, height, linear(*sky))
    if mood == "night":
        for _ in range(90):
            x, y = chance.uniform(0, width), chance.uniform(0, height * 0.55)
            drawing += circle(x, y, chance.uniform(0.4, 1.3), "#ffffff", opacity=chance.uniform(0.3, 1))
    sun = glow(height * orb_reach, "#fff6dc", 0.35 if mood == "night" else 0.8) + circle(0, 0, height * 0.07, "#fffbe8")
    place = width * chance.uniform(0.6, 0.8)
    if orb:
        drawing += at(place, height * orb_height, sun)
    for depth, (base, distance) in enumerate(((0.68, 0.62), (0.86, 0.32), (1.08, 0))):
        colour = mix(rock, sky[1], distance)
        drawing += peaks(width, height * base, height * 0.5, colour, haze, seed * 10 + depth)
        for i in range(4):
            bank = cloud_bank(width * 0.42, height * 0.2, chance.random(), lighter(haze, 0.5), mix(haze, sky[1], 0.4))
            drawing += at(width * (i * 0.3 - chance.uniform(0.1, 0.25)), height * (base - 0.2), faded(bank, 0.75))
    return drawing


def lantern(colour="red"):
    """About 20 across; it hangs from the origin."""
    body = ellipse(0, 13, 9.5, 8, radial("#ffd98a", *tones(colour)[1:], radius=0.65), INK, 0.8)
    ribs = ellipse(0, 13, 4.5, 8, None, alpha(GOLD, 0.7), 0.6)
    caps = "".join(rect(-4, y, 8, 2.6, GILT, 1, INK, 0.5) for y in (3.6, 19.8))
    return at(0, 13, glow(20, "#ffb060", 0.5)) + stroke("M0 0V30", "#c0322a", 1.4) + body + ribs + caps


def roof(width, tiles="jade"):
    """A hipped roof with upturned eaves, 30 high, over a wall of that width."""
    half, ridge = width / 2, width * 0.28
    eave = f"M{-half - 24} -13Q{-half - 14} 2 {-half + 6} 0H{half - 6}Q{half + 14} 2 {half + 24} -13"
    outline = f"{eave}Q{half - 4} -8 {ridge} -28H{-ridge}Q{-half + 4} -8 {-half - 24} -13Z"
    count = int(half / 4.5)
    ribs = "".join(
        stroke(f"M{ridge * t} -28Q{half * t * 0.8} -10 {(half + 18) * t} 0", "#00000048", 1.1)
        for t in (k / count for k in range(-count, count + 1))
    )
    crest = f"M{-ridge - 3} -36q-5 8 5 8H{ridge - 2}q10 0 5-8"
    trim = stroke(eave, INK, 4) + stroke(eave, GOLD, 2.2) + stroke(crest, INK, 5) + stroke(crest, GOLD, 3.2)
    return shape(outline, finish(tiles)) + clipped(ribs, path(outline, "#fff")) + trim


def _storey(width, door):
    half, bays = width / 2, 5 if width > 64 else 3
    drawing = shape(f"M{-half} 0v-30H{half}v30Z", "#f3d9a0")
    bay = (width - 4) / bays
    for i in range(bays):
        left = -half + 4 + i * bay
        if door and i == bays // 2:
            drawing += rect(left, -22, bay - 4, 22, linear("#3a120c", "#e0903a"))
        else:
            drawing += rect(left + 1.5, -19, bay - 7, 11, "#ffe9a8", 0, "#7a2a1c", 0.9)
            drawing += stroke(f"M{left + bay / 2 - 2} -19v11M{left + 1.5} -13.5h{bay - 7}", "#7a2a1c", 0.7)
    drawing += "".join(rect(-half + i * bay, -30, 4, 30, PILLAR, 0, INK, 0.6) for i in range(bays + 1))
    drawing += rect(-half - 3, -28, width + 6, 6, "#1f6a78", 0, INK, 0.7)
    return drawing + stroke(f"M{-half} -24.5H{half}", GOLD, 1.4, stroke_dasharray="2 4")


def hall(width, storeys=2, tiles="jade"):
    """A temple on a terrace. It is 1.5 times `width` across, and 12 + 48 a storey + 16 high."""
    terrace = shape(f"M{-width * 0.72} 0l4-12H{width * 0.72 - 4}l4 12Z", "#e8dfcf")
    steps = shape("M-15 1L-11-12H11L15 1Z", "#fbf5e8", 0.9) + stroke("M-12-8H12M-13-4H13", "#9a8f7c", 0.8)
    drawing, y = terrace + steps, -12
    for level in range(storeys):
        lanterns = mirrored(at(width / 2 + 14, -30, lantern(), 0.5))
        drawing += at(0, y, _storey(width, level == 0) + lanterns + at(0, -28, roof(width, tiles)))
        y, width = y - 48, width * 0.72
    return drawing + circle(0, y - 12, 3.6, GILT, INK, 0.8)


def tree(colour="pink", seed=1):
    """A gnarled tree in blossom or in leaf, about 110 wide and 100 high."""
    chance, (light, middle, dark) = random.Random(seed), tones(colour)
    trunk = shape("M-9 0Q2-14-5-30L-24-52L-20-55L0-38L3-68H8L7-40L26-56L29-52L7-28Q6-10 12 0Z", "#5e3c2a", 1)
    crown = ""
    for tone, lift, count, size in ((mix(middle, dark, 0.45), 0, 9, 10), (middle, 4, 10, 8), (light, 9, 11, 4.5)):
        for x, y in ((-28, -56), (29, -58), (2, -76), (0, -60)):
            for _ in range(count):
                dx, dy = chance.uniform(-17, 17), chance.uniform(-8, 8) - lift
                crown += circle(x + dx, y + dy + abs(dx) * 0.25, size * chance.uniform(0.6, 1), tone)
    return trunk + crown


def pine(colour="#2f7a5c"):
    """A leaning pine with flat pads of needles, about 110 wide and 100 high."""
    trunk = shape("M-8 0Q8-22-4-44Q-8-62 6-82L10-80Q0-62 6-46Q18-22 8 0Z", "#5e3c2a", 1)
    boughs = stroke("M2-40Q-14-48-30-44M3-58Q18-64 30-60", "#4a2f25", 3.5)
    pad = path("M-27 3Q-28-6-17-6Q-14-15-3-12Q6-18 13-9Q26-10 27 3Q0 9-27 3Z", finish(colour), darker(colour, 0.55), 1)
    pads = ((-30, -48, 0.9), (30, -63, 0.85), (-12, -71, 0.7), (7, -85, 0.95))
    return trunk + boughs + "".join(at(x, y, pad, scale) for x, y, scale in pads)


def island(width, seed=1, turf="#8cc866"):
    """A floating rock whose grassy top is centred on the origin. It hangs a third of its width down."""
    chance, half, rocks = random.Random(seed), width / 2, ""
    for place in sorted((i / 6 - 1 for i in range(1, 12)), key=abs, reverse=True):
        x, reach, depth = place * half, half * 0.16, width * (0.34 - 0.28 * abs(place)) * chance.uniform(0.7, 1.05)
        tip = (x * 0.88, depth)
        left = _rugged([(x - reach, 0), (x * 0.92 - reach * 0.7, depth * 0.65), tip], chance)
        right = _rugged([tip, (x * 0.92 + reach * 0.8, depth * 0.55), (x + reach, 0)], chance)
        rocks += path(polygon(left + right), linear("#b09474", "#7a6658", "#484060"), "#2f2a38", 1)
        rocks += path(polygon(_rugged([(x, 0), tip], chance) + right), "#20182c48")
    rim = [(x * chance.uniform(0.97, 1.02), y * 0.15) for x, y in (polar(half, turn) for turn in range(0, 360, 10))]
    fringe = "".join(
        ellipse(x * 0.97, y + width * 0.006, width * 0.036, width * chance.uniform(0.01, 0.024), darker(turf, 0.4))
        for x, y in rim[9:28]
    )
    lawn = linear(lighter(turf, 0.35), turf, darker(turf, 0.15))
    return rocks + fringe + path(polygon(_rugged(rim + rim[:1], chance, 0.08, 2)), lawn, darker(turf, 0.45), 1)


def waterfall(width, height):
    """Falls from the origin and thins into spray."""
    half = width / 2
    sheet = f"M{-half} 0Q0-4 {half} 0L{half * 1.3} {height}H{-half * 1.3}Z"
    threads = "".join(
        rect(half * x, 2, 1, height * reach, linear("#ffffff", "#ffffff00"))
        for x, reach in ((-0.7, 0.7), (-0.2, 0.9), (0.3, 0.6), (0.7, 0.85))
    )
    return path(sheet, linear("#9fe0f0", (0.5, "#e4f6ffd0"), "#ffffff00")) + threads


def crane(lift=1):
    """In flight to the right, about 70 long, around the origin. `lift` takes the wings from -1 (down) to 1 (up)."""
    feathers = path("M8 0C10-12 2-24-14-30L-11-24L-17-23L-12-18L-17-15L-11-11L-14-7L-7 0Z", "#2a2438")
    wing = feathers + path("M8 0C10-12 3-22-8-27C-5-18-7-8-6 0Z", "#ffffff")
    body = stroke("M-12 2L-34 6M-12 3L-33 9", "#2a2438", 0.9) + path("M-19 0Q-4-7 12-1Q2 8-19 0Z", "#ffffff")
    neck = stroke("M10-1Q18 0 26-4", "#2a2438", 2.2) + stroke("M27-4L35-3", GOLD, 1.2) + circle(26, -5, 1.7, "#e0392d")
    return at(5, -1, wing, (0.85, lift * 0.85)) + body + neck + at(0, 0, wing, (1, lift))
