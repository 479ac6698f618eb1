"""The divine-beast altar: a tall card for each of the four beasts of the quarters, their names and the bonus panel."""

from builder.catalogue import picture
from parts.dragon import dragon
from parts.icons import silhouette
from parts.light import glow, sparkles
from parts.lettering import title
from parts.ornament import panel
from parts.scenery import cloud, mist, peaks
from parts.svg import at, haloed, hazed, linear, mirrored, radial, rect, stroke

CARD = (166, 330)
NAME = (70, 34)

# By beast: its sky from the top down, its glow, and the light of its quarter.
SKIES = {
    "QINGLONG": (("#143a5a", "#0b2238", "#07121f"), "#6fe0c8"),
    "BAIHU": (("#2c3446", "#1a1f2c", "#0c0f18"), "#e8f0ff"),
    "ZHUQUE": (("#5a1a18", "#34100f", "#180607"), "#ff8a4a"),
    "XUANWU": (("#1c2a3a", "#101a26", "#070b12"), "#7aa0d0"),
}


def sky(width, height, name):
    """A night of the beast's quarter over dim peaks, dark enough for the level beside the name."""
    (top, middle, bottom), light = SKIES[name]
    ground = rect(0, 0, width, height, linear(top, (0.55, middle), bottom), 8)
    ranges = peaks(width, height - 20, 90, bottom, light, seed=len(name))
    halo = at(width / 2, height * 0.52, glow(width * 0.62, light, 0.4))
    stars = sparkles(width, height * 0.4, 9, light, 3, seed=len(name) + 3)
    edge = rect(1, 1, width - 2, height - 2, None, 8, "#e0b458", 2)
    return ground + stars + halo + ranges + at(width / 2 - 60, height - 36, mist(120, 30, light, 0.3)), edge


def qinglong(width, height):
    ground, edge = sky(width, height, "QINGLONG")
    spine = "M0 0C40 -10 70 14 60 48C50 84 -10 80 -8 120C-6 156 50 150 70 182C82 206 60 228 34 236"
    wyrm = hazed(dragon(spine, 26), "#3ad0b0", 0.35)
    return ground + at(width / 2 - 12, 78, haloed(wyrm, "#9affe0", 4, 0.7), 0.82) + edge


def baihu(width, height):
    ground, edge = sky(width, height, "BAIHU")
    tiger = silhouette("tiger", width * 0.95, linear("#ffffff", "#c9d2e4", "#8d98b0"))
    rocks = at(width / 2, height * 0.74, cloud("#dfe6f6", "#8090b0"), 1.3)
    return ground + rocks + at(width / 2, height * 0.55, haloed(tiger, "#ffffff", 4, 0.6)) + edge


def zhuque(width, height):
    ground, edge = sky(width, height, "ZHUQUE")
    bird = silhouette("eagle-emblem", width * 0.9, linear("#ffe27a", "#ff7a2a", "#c81e1e"))
    flames = at(width / 2, height * 0.78, silhouette("fire", width * 0.5, linear("#ffe27a", "#f0651e")))
    return ground + flames + at(width / 2, height * 0.48, haloed(bird, "#ffb060", 5, 0.8)) + edge


def xuanwu(width, height):
    ground, edge = sky(width, height, "XUANWU")
    shell = silhouette("tortoise", width * 0.92, linear("#7fa4c4", "#3c5a78", "#1a2a3c"))
    serpent = silhouette("snake", width * 0.6, linear("#b8f0d0", "#3a9870"))
    waves = "".join(stroke(f"M0 {y}Q{width / 4} {y - 8} {width / 2} {y}T{width} {y}", "#9ac0e8", 2) for y in (250, 262))
    body = at(width / 2, height * 0.56, haloed(shell, "#9ac0ff", 4, 0.6)) + at(width / 2 + 18, height * 0.4, serpent)
    return ground + waves + body + edge


def bonus_panel(width, height):
    """The dark plate of the bonus lines."""
    return panel(width, height, linear("#2a1a14", "#160c0a"), frets=False)


CATALOGUE = [
    picture("RES_SHENSHOU_QINGLONG", CARD, qinglong),
    picture("RES_SHENSHOU_BAIHU", CARD, baihu),
    picture("RES_SHENSHOU_ZHUQUE", CARD, zhuque),
    picture("RES_SHENSHOU_XUANWU", CARD, xuanwu),
    [
        picture(f"RES_SHENSHOU_{key}_TITLE", NAME, title, words)
        for key, words in (("QINGLONG", "青龙"), ("BAIHU", "白虎"), ("ZHUQUE", "朱雀"), ("XUANWU", "玄武"))
    ],
    picture("RES_SHENSHOU_DC", (166, 70), bonus_panel),
]
