"""What the battlefield shows beside the figures: bars, flames, sparks, buffs, words, the controls and the result."""

import math

from builder.catalogue import frames, picture
from figures import draw, look_of, poses
from parts.elements import ELEMENTS, flame_tongue
from parts.lettering import title
from parts.light import glow
from parts.ornament import RIM, disc, plaque
from parts.palette import GILT, GOLD_LEAF, finish
from parts.svg import alpha, around, at, ellipse, haloed, lighter, linear, path, polar, polygon, rect, star
from parts.svg import stroke

FIRE = ELEMENTS["fire"]
# What each buff raises, by its number.
BUFFS = {1: "攻击", 2: "防御", 3: "暴击"}


def hp_board(width, height):
    return rect(0, 0, width, height, "#1a0e0c", 3, "#000000", 1) + rect(1, 1, width - 2, height - 2, None, 2, "#f2cf7466")


def bar(width, height, top, bottom):
    return rect(1, 1, width - 2, height - 2, linear(lighter(top, 0.3), top, bottom), 2)


def rage_flame(width, height, phase, still=False):
    """A small flame beside the bars; the still one has no flicker."""
    sway = 0 if still else math.sin(phase * 2 * math.pi) * 0.12
    return at(width / 2, height * 0.55, flame_tongue(height * 0.9, FIRE), (1 - sway, 1 + sway))


def flickering_flame(width, height, phase):
    """The flame while rage gathers: a quarter turn on from the still one, so that no frame stands still."""
    return rage_flame(width, height, phase + 0.25)


def rage_aura(width, height, phase):
    """Flames that lick round a fighter whose rage is full. The picture is centred on the fighter's feet, so the
    flames fill its upper half and the lower half stays clear."""
    height = height / 2
    drawing = ""
    for i in range(7):
        x = (i - 3) * width / 9
        rise = (phase + i * 0.37) % 1
        drawing += at(width / 2 + x, height * (0.95 - rise * 0.5), flame_tongue(height * 0.28, FIRE), 1 - rise * 0.6)
    return at(width / 2, height / 2, glow(width * 0.45, FIRE.colour, 0.35)) + drawing


def hit_spark(width, height, phase):
    radius = width * (0.25 + phase * 0.3)
    spikes = around(8, path(polygon([(0, 0), (-4, -radius * 0.4), (0, -radius), (4, -radius * 0.4)]), "#fff6d0"),
                    phase * 30)
    return at(width / 2, height / 2, glow(radius, "#ffb040", 1 - phase * 0.5) + spikes)


def block_flash(width, height, phase):
    """A shield of light that flares and fades."""
    shield = "M0-44Q24-38 30-30Q30 10 0 44Q-30 10-30-30Q-24-38 0-44Z"
    fade = 1 - phase
    face = path(shield, linear(alpha("#ffffff", 0.9 * fade), alpha("#6ab8ff", 0.7 * fade)), alpha("#ffffff", fade), 2)
    return at(width / 2, height / 2, glow(width / 2, "#6ab8ff", fade) + at(0, 0, face, 1 + phase * 0.3))


def buff_rings(width, height, phase, colour, rising):
    y = height * (0.8 - phase * 0.6) if rising else height * (0.2 + phase * 0.6)
    fade = 1 - phase * 0.8
    return at(width / 2, y, ellipse(0, 0, width * 0.4, width * 0.12, None, alpha(colour, fade), 4)) + at(
        width / 2, height / 2, glow(width * 0.4, colour, 0.4 * fade))


def buff_arrow(width, height, colour, up):
    outline = "M0-26L18-6H8V26H-8V-6H-18Z"
    return at(width / 2, height / 2, haloed(path(outline, linear(lighter(colour, 0.5), colour), RIM, 1.5), colour, 2),
              (1, 1 if up else -1))


def stun_stars(width, height, phase):
    drawing = ""
    for i in range(3):
        x, y = polar(width * 0.38, phase * 120 + i * 120)
        drawing += at(width / 2 + x, height / 2 + y * 0.3, path(star(5, 8, 3.5), GOLD_LEAF, RIM, 1))
    return drawing


def stun_light(width, height, phase):
    return at(width / 2, height / 2, ellipse(0, 0, width / 2 - 2, height / 2 - 2, None, alpha("#fff07a", 0.5 + 0.4 * phase),
                                             3))


def word(width, height, words, fill):
    return title(width, height, words, fill)


def skill_board(width, height):
    return rect(2, 2, width - 4, height - 4, linear("#2a1208", "#140806"), height / 2, "#f2cf74", 1.5)


def speed_button(width, height, on):
    face = disc(width / 2 - 6, "amber" if on else "night")
    arrows = "".join(at(x, 0, path("M-8-12L6 0L-8 12Z", GOLD_LEAF if on else "#9ab0c8", RIM, 1.2)) for x in (-7, 7))
    label = at(0, height * 0.58, title(width, height * 0.4, "×2" if on else "×1"))
    return at(width / 2, height * 0.42, face + at(0, 0, arrows, 0.8)) + label


def skip_button(width, height):
    return plaque(width, height, "jade", "跳过")


def banner(width, height):
    ribbon = f"M12 {height * 0.2}H{width - 12}L{width - 30} {height / 2}L{width - 12} {height * 0.8}H12L30 {height / 2}Z"
    return path(ribbon, linear(finish("lacquer"), "#7a1a10"), GILT, 2.5) + stroke(
        f"M40 {height * 0.3}H{width - 40}M40 {height * 0.7}H{width - 40}", alpha("#f2cf74", 0.6), 1.2)


def result_person(width, height, won):
    look = look_of(63)
    pose = poses.CHEER if won else poses.FLINCH
    drawing = draw(look, pose)
    halo = glow(width * 0.42, "#ffe07a" if won else "#6a7aa8", 0.6)
    return at(width / 2, height * 0.45, halo) + at(width / 2, height - 10, drawing, width / 150)


CATALOGUE = [
    picture("RES_BATTLE_HPBAR_BG", (84, 16), hp_board),
    picture("RES_BATTLE_HPBAR_FILL", (84, 10), bar, "#ff4a3a", "#a81a10"),
    picture("RES_BATTLE_RAGE", (84, 5), bar, "#ffd84a", "#e88a10"),
    picture(("RES_BATTLE_FIRE_PRE", 0), (26, 34), rage_flame, 0, True),
    frames("RES_BATTLE_FIRE_PRE", (26, 34), 3, flickering_flame, start=1),
    frames("RES_BATTLE_FIRE_FULL_PRE", (150, 300), 6, rage_aura),
    frames("RES_BATTLE_HIT_PRE", (110, 110), 3, hit_spark),
    frames("RES_BATTLE_BLOCK_PRE", (90, 110), 7, block_flash),
    frames("RES_BATTLE_ADDBUFF_PRE", (140, 170), 5, buff_rings, "#6aff8a", True),
    frames("RES_BATTLE_DECBUFF_PRE", (140, 170), 5, buff_rings, "#c86aff", False),
    picture("RES_BATTLE_BUFF_ADD_ARROW", (44, 60), buff_arrow, "#4ad86a", True),
    picture("RES_BATTLE_BUFF_DEC_ARROW", (44, 60), buff_arrow, "#e0503a", False),
    [picture(("RES_BATTLE_BUFF_ADD_PRE", n), (84, 30), word, name + "↑", "#c8ffb0") for n, name in BUFFS.items()],
    [picture(("RES_BATTLE_BUFF_DEC_PRE", n), (84, 30), word, name + "↓", "#ffb0a0") for n, name in BUFFS.items()],
    frames("RES_BATTLE_STUN_PRE", (70, 34), 3, stun_stars),
    frames("RES_BATTLE_STUN_LIGHT_PRE", (90, 28), 2, stun_light),
    picture("RES_BATTLE_TEXT_BLOCK", (96, 46), word, "格挡", "#b8e4ff"),
    picture("RES_BATTLE_TEXT_CRIT", (96, 46), word, "暴击", "#ffd84a"),
    picture("RES_BATTLE_TEXT_MISS", (96, 46), word, "闪避", "#e8f4ff"),
    picture("RES_BATTLE_SKILL_BG", (150, 34), skill_board),
    picture("RES_BATTLE_SKIP", (112, 48), skip_button),
    picture("RES_BATTLE_SPEED_OFF", (84, 84), speed_button, False),
    picture("RES_BATTLE_SPEED_ON", (84, 84), speed_button, True),
    picture("RES_BATTLE_RESULT_WIN_BG", (520, 72), banner),
    picture("RES_BATTLE_RESULT_WIN_TITLE", (220, 84), title, "胜 利"),
    picture("RES_BATTLE_RESULT_LOSE_TITLE", (220, 84), title, "失 败", "#c8d2e0"),
    picture("RES_BATTLE_RESULT_WIN_PERSON", (220, 300), result_person, True),
    picture("RES_BATTLE_RESULT_LOSE_PERSON", (220, 300), result_person, False),
    picture("RES_BATTLE_RESULT_ZHANLIPIN", (120, 34), title, "战利品"),
    picture("RES_BATTLE_RESULT_WIN_EXP", (80, 34), title, "经验"),
]
