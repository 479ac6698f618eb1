"""The equipment workshop: its panel buttons, the forge glow behind a piece, the compound altar with its material
boxes and rays, the gem sockets, and the effects of enhancing and compounding."""

from builder.animation import Animation
from builder.catalogue import animation, particles, picture
from parts.effects import burst, flash, pop_in, shockwave, sunburst, twinkle
from parts.icons import icon, silhouette
from parts.lettering import lettered
from parts.light import glow, rays, ring, sparkle
from parts.ornament import button, panel, sunken
from parts.svg import at, circle, ellipse, faded, linear, path, radial, rect

PANEL_BUTTON = (148, 54)


def panel_button(width, height, colour, name):
    """A glossy button with its tool at the left; the title is the client's."""
    return button(width, height, colour) + at(24, height / 2, icon(name, height * 0.56))


def forge_glow(width, height):
    """The warm light of a forge behind the piece being worked on."""
    centre = at(width / 2, height / 2, glow(width / 2, "#ffb347", 0.8) + rays(width / 2, 16, "#ffd27a"))
    return centre + at(width / 2, height / 2, ring(width * 0.36, "#ffe6a0", 0.06))


def workshop_ground(width, height):
    """The night-blue board of the right-hand panel, with an anvil's faint outline in its lower corner."""
    board = panel(width, height, linear("#1d3454", "#0f1c30"))
    anvil = at(width - 70, height - 60, faded(silhouette("anvil", 100, "#d8c8a0"), 0.08))
    return board + anvil


def altar(width, height):
    """The compound altar: a half ring of runes above a stone step, about the result's box."""
    cx, cy = width / 2, height - 20
    arc = path(f"M{cx - 170} {cy}A170 170 0 0 1 {cx + 170} {cy}", None, "#e0b458", 2)
    arc += path(f"M{cx - 130} {cy}A130 130 0 0 1 {cx + 130} {cy}", None, "#8a6a30", 1.2)
    runes = "".join(at(cx + 150 * c, cy - 150 * s, circle(0, 0, 4, "#f2cf74", opacity=0.6))
                    for c, s in ((1, 0), (0.87, 0.5), (0.5, 0.87), (0, 1), (-0.5, 0.87), (-0.87, 0.5), (-1, 0)))
    step = rect(cx - 190, cy, 380, 14, linear("#4a3a30", "#2a1e18"), 4, "#8a6a30", 1)
    mist = ellipse(cx, cy - 40, 160, 60, radial("#6fa8ff30", "#6fa8ff00"))
    return mist + arc + runes + step


def material_box(width, height):
    """A square setting of bronze for one material."""
    return sunken(width, height, 2, 8, linear("#2a2030", "#120c18"), 2) + rect(
        3, 3, width - 6, height - 6, None, 7, "#c8a060", 2)


def result_box(width, height):
    """The larger setting of the piece that the compound makes, with a halo."""
    halo = at(width / 2, height / 2, glow(width / 2, "#ffe08a", 0.5))
    return halo + at(10, 10, material_box(width - 20, height - 20))


def ray(width, height):
    """A beam of light from a material to the centre, lying along x."""
    beam = rect(0, height / 2 - height * 0.3, width, height * 0.6, linear("#fff2c000", "#fff2c0c0", to=(1, 0)),
                height * 0.3)
    return beam + rect(0, height / 2 - 1, width, 2, linear("#ffffff00", "#ffffffe0", to=(1, 0)))


def empty_desk(width, height):
    """A scribe's desk with an empty scroll: no design map yet."""
    desk = rect(10, height - 60, width - 20, 40, linear("#5a3a24", "#2e1c12"), 6, "#a07040", 1.5)
    scroll = at(width / 2, height / 2 - 10, faded(silhouette("scroll-unfurled", height * 0.6, "#f0e0b8"), 0.35))
    return desk + scroll


def socket(width, height):
    """A gem socket: a round bezel of gold in a dark stone."""
    stone = sunken(width, height, 3, 14, radial("#3a3446", "#141018"), 2.5)
    bezel = at(width / 2, height / 2, circle(0, 0, width * 0.3, None, "#d8a84a", 3) + circle(
        0, 0, width * 0.24, radial("#1c1626", "#08060c")))
    return stone + bezel


def gem_button(width, height):
    return button(width, height, "violet") + at(26, height / 2, icon("gems", height * 0.56))


def spark_texture(width, height):
    return at(width / 2, height / 2, sparkle(width / 2, "#ffe6a0"))


def hammer_blows():
    """A hammer that strikes the piece again and again, with sparks at each blow."""
    effect = Animation(160, 160)
    play = effect.movement("play", frames=18, loop=True)
    hammer = play.track(effect.piece(icon("hammer-drop", 70), (80, 80), pivot=(20, 60)))
    hammer.key(0, x=30, y=36, turn=30).key(8, x=18, y=14, turn=-20, ease="in").key(10, x=20, y=18, turn=-10)
    hammer.key(18, x=30, y=36, turn=30)
    burst(effect, play, 8, 10, 46, "#ffd27a", count=8)
    flash(effect, play, 8, 8, 30, "#ffb347")
    return effect


def enhanced(words, scale):
    """Words of gold that spring up amid sparks; `scale` grows with the crit."""
    def recipe():
        effect = Animation(320, 200)
        play = effect.movement("play", frames=36)
        sunburst(effect, play, 36, 90 * scale, "#ffe08a")
        flash(effect, play, 0, 14, 80 * scale)
        shockwave(effect, play, 2, 16, 100 * scale)
        burst(effect, play, 4, 20, 90 * scale, count=10 + 4 * int(scale * 2))
        title = play.track(effect.piece(lettered(0, 0, words, 44), (300, 70)), z=2)
        pop_in(title, 2, 10).key(28).key(36, y=30, alpha=0)
        play.event(34, "done")
        return effect
    return recipe


def failed():
    """Grey words that sink, with a puff of smoke."""
    effect = Animation(320, 200)
    play = effect.movement("play", frames=30)
    smoke = play.track(effect.piece(glow(80, "#8a8a96", 0.7), (160, 160)))
    smoke.key(0, scale=0.3, alpha=0).key(6, scale=1, alpha=0.8).key(30, scale=1.6, alpha=0, y=20)
    words = lettered(0, 0, "强化失败", 52, fill=linear("#e0e0e8", "#8a8a96"))
    title = play.track(effect.piece(words, (320, 90)), z=2)
    pop_in(title, 0, 8).key(22).key(30, y=-30, alpha=0)
    play.event(28, "done")
    return effect


def merge():
    """A swirl that closes on what has just been made of others."""
    effect = Animation(140, 140)
    play = effect.movement("play", frames=24)
    shockwave(effect, play, 0, 14, 60, "#c58aff")
    flash(effect, play, 6, 12, 46, "#ffe07a")
    burst(effect, play, 8, 14, 56, "#ffe07a", count=12)
    for i, (x, y) in enumerate(((-30, 22), (26, -20), (20, 28))):
        twinkle(effect, play, 10 + i * 3, 10, x, y, 12)
    play.event(20, "done")
    return effect


CATALOGUE = [
    picture("RES_EQUIP_ENHANCE_BTN", PANEL_BUTTON, panel_button, "jade", "anvil-impact"),
    picture("RES_EQUIP_COMB_BTN", PANEL_BUTTON, panel_button, "amber", "upgrade"),
    picture("RES_EQUIP_ENBED_BTN", PANEL_BUTTON, panel_button, "violet", "cut-diamond"),
    picture("RES_EQUIP_ENHANCE_BTN_BIG", (170, 64), panel_button, "lacquer", "hammer-drop"),
    picture("RES_EQUIP_COMB_JEWEL_BTN", (170, 58), gem_button),
    picture("RES_EQUIP_BACKLIGHT", (150, 150), forge_glow),
    picture("RES_EQUIP_ENHANCE_BG", (490, 410), workshop_ground),
    picture("RES_EQUIP_COMB_BG", (420, 210), altar),
    picture("RES_EQUIP_COMB_BOX_MID", (110, 110), result_box),
    picture("RES_EQUIP_LIGHT", (140, 18), ray),
    picture("RES_EQUIP_NOCOMBG", (300, 180), empty_desk),
    picture("RES_EQUIP_STON", (84, 84), socket),
    particles("RES_EQUIP_KUANG_TEXIAO", (24, 24), spark_texture, emitterType=0, angleVariance=180, additive=1,
              maxParticles=30, duration=-1, particleLifespan=1.2, speed=20, speedVariance=10,
              sourcePositionVariancex=40, sourcePositionVariancey=40, startParticleSize=14, finishParticleSize=2,
              startColor=(1, 0.85, 0.4, 1), finishColor=(1, 0.6, 0.2, 0)),
    animation("RES_EQUIP_ENHANCE_ENHANCING", hammer_blows),
    animation("RES_EQUIP_ENHANCE_SUCCEED", enhanced("强化成功", 1)),
    animation("RES_EQUIP_ENHANCE_SUCCEEDX2", enhanced("暴击 强化+2", 1.3)),
    animation("RES_EQUIP_ENHANCE_SUCCEEDX3", enhanced("大暴击 强化+3", 1.6)),
    animation("RES_EQUIP_ENHANCE_FAILED", failed),
    animation("RES_EQUIP_COMPOUND", merge),
]
