"""The glints, glows, clouds and small animations that many screens share."""

import math

from builder.animation import Animation
from builder.catalogue import animation, frames, particles, picture
from parts.effects import light, twinkle
from parts.light import glow, rays, sparkle, spot
from parts.objects import shape
from parts.ornament import RIM, inset
from parts.palette import COLOURS, GOLD_LEAF, INK, finish
from parts.scenery import cloud, mist
from parts.svg import around, at, blurred, circle, haloed, lighter, linear, path, polar, polygon, shadowed, star, stroke

# By a role's quality.
AURAS = ("white", "green", "blue", "purple", "orange", "red", "gold", "gold")
CLOUD_WIDTHS = (270, 210, 330, 240, 300, 390)


def item_effect(colour):
    """Two comets that chase each other round a cell."""
    effect, half, lap, tail = Animation(72, 72), 33, 60, 9
    chase = effect.movement("chase", lap, loop=True)
    halo = at(-44, -44, blurred(inset(88, 88, 11, None, 6, colour, 5), 3, 0.2))
    pulse = chase.track(light(effect, halo, 44)).key(0, alpha=0.35, ease="inout")
    pulse.key(lap / 2, alpha=0.9, ease="inout").key(lap, alpha=0.35)
    head, ember = light(effect, sparkle(12, colour), 12), light(effect, glow(7, lighter(colour)), 7)
    route = ((-half, half), (half, half), (half, -half), (-half, -half))

    def place(frame):
        side, share = divmod(frame % lap * 4 / lap, 1)
        (x0, y0), (x1, y1) = route[int(side)], route[(int(side) + 1) % 4]
        return {"x": x0 + (x1 - x0) * share, "y": y0 + (y1 - y0) * share}

    for lead in (0, lap / 2):
        for i in range(tail):
            track, lag = chase.track(ember if i else head), i * 0.9
            for frame in sorted({0, lap, *(lag + side * lap / 4 for side in range(4))}):
                track.key(frame, scale=1 - i / tail * 0.6, alpha=1 - i / tail * 0.8, **place(frame + lead - lag))
    return effect


def exclamation():
    sign = Animation(44, 60)
    bounce = sign.movement("bounce", 30, loop=True)
    mark = path("M-9-46Q0-52 9-46L4-17Q0-15-4-17Z", GOLD_LEAF, RIM, 2) + circle(0, -7, 5.6, GOLD_LEAF, RIM, 2)
    bounce.track(light(sign, glow(30, "#ff8a30"), 30)).key(0, alpha=0.5).key(8, alpha=1).key(30, alpha=0.5)
    hop = bounce.track(sign.piece(haloed(mark, "#ff3a1a", 2), (34, 62), (17, 56)))
    hop.key(0, y=-26, sx=1.15, sy=0.85, ease="out").key(8, y=-16, sx=0.95, sy=1.05, ease="in")
    hop.key(15, y=-26, sx=1.1, sy=0.9, ease="out").key(20, scale=1).key(26, ease="in").key(30, sx=1.15, sy=0.85)
    twinkle(sign, bounce, 6, 14, 10, 22)
    return sign


def rank_star(width, height, phase):
    """The first frame is the star at rest; a glint crosses the others."""
    facets = around(5, path(polygon([(0, 0), (0, -16), polar(7.6, 36)]), "#b8600c58"))
    body = path(star(5, 16, 7.6), GOLD_LEAF) + facets + path(star(5, 16, 7.6), None, "#6a3208", 1.4)
    glint = at(phase * 20 - 10, -5, sparkle(15), math.sin(phase * math.pi), phase * 90) if phase else ""
    return spot(width, height + 2, shadowed(body, 1, 1) + glint)


def messenger_bird(width, height, phase):
    plume = finish("cyan")
    feather = shape("M0 0Q10-6 21 0Q10 4 0 0Z", finish("azure"), 0.9)
    tail = "".join(at(9, 4, feather, turn=turn) for turn in (-12, 22, 5))
    body = shape("M-16-6C-16-17-2-16-1-6Q8-3 13 4Q4 15-7 10Q-15 6-16-6Z", plume, 1.1)
    belly = path("M-14-1Q-5-2 2 10Q-11 11-14-1Z", "#fff6dc")
    face = path("M-15-9L-23-6L-15-4Z", COLOURS["orange"], INK, 0.8) + circle(-11, -8, 1.7, INK)
    crest = stroke("M-9-14Q-8-20-2-20M-7-13Q-4-17 0-16", COLOURS["red"], 1.8)
    wing = shape("M0 0Q-3-14 12-21Q14-17 11-14Q16-13 12-8Q14-2 0 0Z", linear("#ffffff", COLOURS["cyan"]), 1)
    bird = tail + crest + body + belly + face + at(-3, 1, wing, (1, -0.9 if phase else 1))
    return at(width / 2 - 3, height / 2 + (-1 if phase else 1), bird)


def drifting_cloud(width, height, number):
    side, scale = (1 if number % 2 else -1), width / 300
    curls = ((-58, -4, -0.85), (10 - number * 6, -14, 1.15), (66, 6, 0.8), (-14, 16, 0.9 * side))
    far, near = cloud("#ffffff", "#c4b8d8"), cloud("#ffffff", "#dcc08c")
    heap = "".join(at(x, y, far if y < 0 else near, (size, abs(size))) for x, y, size in curls)
    return at(width / 2, height * 0.6, mist(300, 70) + heap, (scale * side, scale))


def aura(quality):
    """Motes about a role: they drift from its middle, or for the higher qualities rise from its feet."""
    tint = tuple(channel / 255 for channel in bytes.fromhex(lighter(COLOURS[AURAS[quality]], 0.2)[1:]))
    if quality < 3:
        motion = dict(angleVariance=180, speed=22, sourcePositionVariancex=50, sourcePositionVariancey=70)
    else:
        motion = dict(angleVariance=8, speed=70, speedVariance=30, gravityy=20, sourcePositionVariancex=75)
    return particles(
        ("RES_TEXIAO", quality),
        (32, 32),
        spot,
        sparkle(16, "#ffffff"),
        emitterType=0,
        maxParticles=14 + quality * 9,
        duration=-1,
        particleLifespan=2,
        particleLifespanVariance=0.6,
        angle=90,
        startParticleSize=24,
        startParticleSizeVariance=10,
        finishParticleSize=6,
        rotationEndVariance=120,
        startColor=(*tint, 1),
        finishColor=(*tint, 0),
        additive=1,
        **motion,
    )


CATALOGUE = [
    animation("RES_ITEM_EFFECT_BLUE", item_effect, "#40b8ff"),
    animation("RES_ITEM_EFFECT_PURPLE", item_effect, "#e060ff"),
    animation("RES_ITEM_EFFECT_GOLD", item_effect, "#ffc030"),
    animation("RES_TANHAO", exclamation),
    picture(("RES_LIGHT_PRE", 0), (160, 160), spot, rays(80, 10)),
    picture("RES_LOADING_HEAD", (20, 20), at, sparkle(20, "#ffd870") + glow(14, "#ffffff")),
    frames("RES_FENGSHEN_STAR_PREFFIEX", (46, 46), 4, rank_star),
    frames("RES_XITONG_BIRD", (56, 44), 2, messenger_bird),
    [picture(("RES_HOME_CLOUD_PRE", n), (w, w // 3 + 8), drifting_cloud, n) for n, w in enumerate(CLOUD_WIDTHS)],
    [aura(quality) for quality in range(len(AURAS))],
]
