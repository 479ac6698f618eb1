"""The character window: the figure's alcove, the equipment slots, the fight-power plate and the party buttons."""

from builder.animation import Animation
from builder.catalogue import animation, picture
from parts.effects import burst, flash, shockwave, twinkle
from parts.icons import icon, silhouette
from parts.light import glow, spot
from parts.ornament import button, cell, panel, sunken
from parts.scenery import cloud, mist
from parts.svg import at, faded, linear, mirrored, radial, rect

SLOT = (70, 70)
# By slot picture: what belongs there.
SLOTS = {
    "RES_ROLE_NECK": "gem-pendant",
    "RES_ROLE_WEAPON": "broadsword",
    "RES_ROLE_HAND": "mailed-fist",
    "RES_ROLE_HEAD": "visored-helm",
    "RES_ROLE_BODY": "robe",
    "RES_ROLE_FOOT": "leather-boot",
}


def alcove(width, height):
    """A night-blue niche with a moon and clouds, on which the figure stands."""
    sky = radial("#2c4a78", (0.55, "#15243f"), "#0b1222", centre=(0.5, 0.35), radius=0.8)
    moon = at(width / 2, height * 0.3, glow(70, "#ffe6a8", 0.35))
    clouds = mirrored(at(38, height - 34, cloud(), 0.7), width / 2) + at(width / 2, height - 22, cloud(), 0.95)
    ground = at(width / 2 - 85, height - 46, mist(170, 40, "#fff8ea", 0.5))
    return panel(width, height, sky) + moon + ground + clouds


def slot(width, height, name):
    """An empty slot: a dim cell with the outline of what it takes."""
    return cell(width, height, 0) + at(width / 2, height / 2, faded(silhouette(name, width * 0.56, "#d8c8a0"), 0.35))


def force_plate(width, height):
    """A dark plate with flames of fighting spirit at its ends; the number stands in its middle."""
    face = sunken(width, height, 1, height / 2, linear("#3a1412", "#1c0a0a"))
    rim = rect(1, 1, width - 2, height - 2, None, height / 2 - 1, "#e0b458", 1.6)
    flame = at(height / 2 + 4, height / 2, icon("fire", height * 0.7, linear("#ffe27a", "#f0651e")))
    return face + rim + mirrored(flame, width / 2)


def party_button(width, height, colour, name):
    return button(width, height, colour) + at(20, height / 2, icon(name, height * 0.55))


def put_on():
    """A ring of gold that closes on a slot as a piece is put on."""
    effect = Animation(120, 120)
    play = effect.movement("play", frames=20)
    flash(effect, play, 0, 10, 44)
    shockwave(effect, play, 2, 14, 56)
    burst(effect, play, 4, 14, 50, count=10)
    for i, (x, y) in enumerate(((-26, 20), (24, -18), (18, 24))):
        twinkle(effect, play, 6 + i * 3, 10, x, y, 12)
    play.event(18, "done")
    return effect


CATALOGUE = [
    picture("RES_ROLE_BG", (170, 240), alcove),
    [picture(key, SLOT, slot, name) for key, name in SLOTS.items()],
    picture("RES_ROLE_FORCE", (200, 42), force_plate),
    picture("RES_ROLE_RECRUIT", (104, 42), party_button, "jade", "team-upgrade"),
    picture("RES_ROLE_LEAVE", (104, 42), party_button, "lacquer", "exit-door"),
    animation("RES_FATEEFF_EQUIP", put_on),
    picture("RES_GUILD_GONG_ICON", (34, 34), spot, icon("flying-flag", 30, linear("#ffe27a", "#d89030"))),
]
