"""Currencies: small beside an amount, large in the notice of a gain, and as words."""

from builder.catalogue import picture
from parts import objects
from parts.lettering import lettered, title
from parts.objects import fitted
from parts.ornament import orb
from parts.palette import GILT, INK
from parts.svg import path, star

SMALL, LARGE, WORD = (30, 30), (56, 56), (48, 28)
COPPER = "#dc9440"


def experience():
    return orb(26, "jade") + lettered(0, 0, "EXP", 22, outline="#0d3a2a")


def event_mark(words):
    burst = path(star(14, 29, 24), GILT, INK, 1.2) + orb(21, "red")
    return burst + lettered(0, -8, words, 15) + lettered(0, 8, "加成", 15, "#ffffff")


CATALOGUE = [
    picture("RES_TONGBI", SMALL, fitted, objects.coin, COPPER),
    picture("RES_TIANBI", SMALL, fitted, objects.ingot),
    picture("RES_ESSENCE", SMALL, fitted, objects.droplet),
    picture("RES_SEGMENT", SMALL, fitted, objects.shard),
    picture("RES_SHOUHUN", SMALL, fitted, objects.spirit),
    picture("RES_SHENGWANG", SMALL, fitted, objects.medal),
    picture("RES_SHOP_SHENGWANG", SMALL, fitted, objects.medal),
    picture("RES_YUELI_TEXT", SMALL, fitted, objects.book),
    picture("RES_TASK_BONUS_NEWEXP", SMALL, fitted, experience),
    picture("RES_TIP_TONGBI", LARGE, fitted, objects.coins, COPPER),
    picture("RES_TIP_TIANBI", LARGE, fitted, objects.ingot),
    picture("RES_TIP_JINGHUA", LARGE, fitted, objects.droplet),
    picture("RES_TIP_SUIPIAN", LARGE, fitted, objects.shard),
    picture("RES_TIP_SHOUHUN", LARGE, fitted, objects.spirit),
    picture("RES_TIP_SHEANGWANG", LARGE, fitted, objects.medal),
    picture("RES_TIP_JINGYAN", LARGE, fitted, experience),
    picture("RES_TIP_TILI", LARGE, fitted, objects.bun),
    picture("RES_TIP_BANGGONG", LARGE, fitted, objects.pennant),
    picture("RES_TIP_LVSE_PAIZI", LARGE, fitted, objects.tablet, "jade"),
    picture("RES_TIP_LANSE_PAIZI", LARGE, fitted, objects.tablet, "azure"),
    picture("RES_TIP_ZISE_PAIZI", LARGE, fitted, objects.tablet, "violet"),
    picture("RES_TIP_CHENGSE_PAIZI", LARGE, fitted, objects.tablet, "amber"),
    picture("RES_TONGBI_TEXT", WORD, title, "铜钱"),
    picture("RES_TIANBI_TEXT", WORD, title, "天币"),
    picture("RES_SHENGWANG_TEXT", WORD, title, "声望"),
    picture("RES_TILI_TEXT", WORD, title, "体力"),
    picture(("RES_ACTIVE_Mark", "exp"), (48, 48), fitted, event_mark, "经验"),
    picture(("RES_ACTIVE_Mark", "money"), (48, 48), fitted, event_mark, "铜钱"),
]
