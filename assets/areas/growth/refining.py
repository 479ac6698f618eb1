"""Spirit refining: the night of the five nodes, their stars and links, the locks and the reroll's sparks."""

import math

from builder.animation import Animation
from builder.catalogue import animation, backdrop, particles, picture
from parts.effects import light, twinkle
from parts.icons import icon
from parts.light import glow, ring, sparkle, spot
from parts.ornament import panel
from parts.scenery import heaven
from parts.svg import at, circle, linear, path, radial, rect, star

# A node grows brighter and warmer with its stars.
NODE_COLOURS = ("#7d8aa0", "#5fd38a", "#4fb0ff", "#c070ff", "#ffb030")


def spirit_night(width, height):
    """The night sky behind the nodes, over which the role's portrait shows faintly."""
    return heaven(width, height, "night", seed=5) + rect(0, 0, width, height, "#0a1224a0")


def node(level):
    """An orb of spirit that turns slowly, ringed by as many sparks as it has stars."""
    colour = NODE_COLOURS[level]
    effect = Animation(110, 110)
    play = effect.movement("play", frames=60, loop=True)
    halo = play.track(light(effect, glow(50, colour, 0.7), 50))
    halo.key(0, scale=0.9, ease="inout").key(30, scale=1.05, ease="inout").key(60, scale=0.9)
    orb = effect.piece(
        circle(0, 0, 24, radial("#ffffff", (0.35, colour), "#10182a", centre=(0.4, 0.35)), "#f2cf74", 2)
        + at(0, 0, icon("lotus", 30, linear("#fff8e0", colour))),
        (56, 56),
    )
    play.track(orb)
    for i in range(level):
        spark = play.track(light(effect, sparkle(9, colour), 10), z=1)
        turn = i * 90
        for frame in range(0, 61, 15):
            angle = (turn + frame * 6) % 360
            spark.key(frame, x=36 * math.cos(math.radians(angle)), y=36 * math.sin(math.radians(angle)))
    return effect


def link(width, height, bright):
    paint = linear("#fff2b0", "#ffb838", "#fff2b0", to=(0, 1)) if bright else linear("#3a4660", "#1c2436", "#3a4660", to=(0, 1))
    return rect(0, height * 0.3, width, height * 0.4, paint, height * 0.2)


def lock(width, height, locked):
    shackle = "M-9 0V-8Q-9-17 0-17Q9-17 9-8V0" if locked else "M-9 0V-8Q-9-17 0-17Q9-17 9-11"
    body = rect(-12, 0, 24, 18, linear("#f5d27a", "#b8801e"), 3, "#5a3410", 1.5)
    hole = circle(0, 8, 2.6, "#3a2008")
    bar = path(shackle, None, "#dfe6ee", 4)
    return spot(width, height, at(0, 0, bar + body + hole, width / 44))


def star_of(width, height, full):
    paint = linear("#fff3a8", "#ffb020") if full else "#2b3142"
    edge = "#8a5a10" if full else "#6a7288"
    return at(width / 2, height / 2, path(star(5, width * 0.46, width * 0.2), paint, edge, 1.5))


def spark_texture(width, height):
    return spot(width, height, sparkle(width / 2, "#a8e0ff"))


def sparks(key, **motion):
    """Light blue sparks about a line of the operation panel."""
    return particles(key, (24, 24), spark_texture, emitterType=0, angleVariance=180, additive=1, **motion)


def rolling():
    """Sparks that run along a line while it is rerolled."""
    return sparks(
        "RES_YUANSHEN_PE_FRESHING",
        maxParticles=30,
        duration=-1,
        particleLifespan=0.6,
        angle=0,
        speed=30,
        sourcePositionVariancex=110,
        sourcePositionVariancey=8,
        startParticleSize=16,
        finishParticleSize=4,
        startColor=(0.6, 0.9, 1, 1),
        finishColor=(0.6, 0.9, 1, 0),
    )


def finished():
    """A burst over a line when its new value lands."""
    return sparks(
        "RES_YUANSHEN_PE_FRESHOVER2",
        maxParticles=40,
        duration=0.3,
        particleLifespan=0.7,
        angle=90,
        speed=80,
        speedVariance=30,
        sourcePositionVariancex=100,
        startParticleSize=20,
        finishParticleSize=2,
        startColor=(1, 0.85, 0.4, 1),
        finishColor=(1, 0.6, 0.2, 0),
    )


def flame_texture(width, height):
    return spot(width, height, glow(width / 2, "#ff8a30"))


def fire():
    """A flame rising from a point, which the particle editor opens on."""
    return particles(
        "ui_effects/yuanshen/PE_fire.plist",
        (32, 32),
        flame_texture,
        emitterType=0,
        additive=1,
        maxParticles=120,
        duration=-1,
        particleLifespan=1.1,
        particleLifespanVariance=0.3,
        angle=90,
        angleVariance=12,
        speed=70,
        speedVariance=20,
        gravityy=20,
        sourcePositionVariancex=18,
        startParticleSize=40,
        startParticleSizeVariance=8,
        finishParticleSize=10,
        startColor=(1, 0.75, 0.25, 0.9),
        finishColor=(0.9, 0.2, 0.05, 0),
    )


CATALOGUE = [
    backdrop("RES_YUANSHEN_BG", (300, 540), spirit_night),
    [animation(("RES_YUANSHEN_RECRUIT", level), node, level) for level in range(len(NODE_COLOURS))],
    picture("RES_YUANSHEN_BRIGHT_LINE", (64, 20), link, True),
    picture("RES_YUANSHEN_DARK_LINE", (64, 20), link, False),
    picture("RES_YUANSHEN_LOCK_UP", (44, 44), lock, True),
    picture("RES_YUANSHEN_LOCK_DOWN", (44, 44), lock, False),
    picture("RES_YUANSHEN_STAR_FULL", (34, 34), star_of, True),
    picture("RES_YUANSHEN_STAR_EMPTY", (34, 34), star_of, False),
    picture("RES_YUANSHEN_REFINESTAR", (40, 40), star_of, True),
    picture("RES_YUANSHEN_SELECTLIGHT", (130, 130), spot, ring(62, "#ffe08a", 0.25)),
    picture("RES_YUANSHEN_UPSTARBG", (440, 200), panel),
    picture("RES_YUANSHEN_ATT_BG", (440, 300), panel),
    rolling(),
    finished(),
    fire(),
]
