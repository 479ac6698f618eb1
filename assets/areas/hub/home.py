"""The hub: a sky in depths, the floating island with its seven buildings, the head frame and every function's icon.

The screen is 640 high. The island's picture stands with its left middle at (80, 340) of the screen, so a building
whose recipe puts its base at the picture's foot stands on the lawn, which lies 380 to 470 from the island's top.
"""

import random

from areas.common.currencies import COPPER
from builder.catalogue import backdrop, picture
from builder.tables import path_of
from parts.icons import icon
from parts.lettering import lettered
from parts.light import glow, ground_shadow, rays, ring, sparkles
from parts.objects import blossom, bun, coins, fitted, flame, gem, ingot, peach
from parts.ornament import bar_fill, bar_track, disc, gilded, medallion, panel, plaque, stud
from parts.palette import CREAM, GILT, GOLD, INK, finish, tones
from parts.scenery import (
    cloud,
    cloud_bank,
    crane,
    hall,
    heaven,
    island,
    lantern,
    mist,
    peaks,
    pine,
    roof,
    tree,
    waterfall,
)
from parts.svg import (
    alpha,
    at,
    blurred,
    circle,
    darker,
    ellipse,
    faded,
    lighter,
    linear,
    mirrored,
    path,
    radial,
    rect,
    shadowed,
    stroke,
)

HEIGHT = 640
LAWN = 430  # the middle of the island's lawn, from its top


# The sky, far to near.


def sky(width, height):
    """Drawn wider than it is, since the hub squeezes it to 0.8 of its width. The sun stands low, behind the island's
    halls, and lights only the sky near it: the tips of a guide over the top row of icons are white words on the
    upper sky, which must stay dark enough to read them by at every window's shape."""
    return at(0, 0, heaven(width * 0.8, height, "day", 7, orb_height=0.5, orb_reach=0.3), (1.25, 1))


def far_range(width, height):
    ridges = peaks(width, height * 0.78, height * 0.42, "#9cb8d8", "#e6eef8", 3)
    temples = "".join(
        at(x, height * y, faded(hall(26, 2, "azure"), 0.55), 0.8) for x, y in ((380, 0.5), (1240, 0.46), (1880, 0.52))
    )
    return ridges + temples + at(width / 2, height * 0.8, mist(width * 1.1, height * 0.3, "#f4f7fc", 0.95))


def near_range(width, height):
    chance = random.Random(5)
    ridges = peaks(width, height * 0.86, height * 0.36, "#5f9a86", "#d8eee4", 11)
    pines = "".join(
        at(chance.uniform(0, width), height * chance.uniform(0.7, 0.8), pine("#3f8a68"), chance.uniform(0.5, 0.8))
        for _ in range(14)
    )
    banks = "".join(
        at(x, height * 0.7, faded(cloud_bank(520, 150, x, "#ffffff", "#d6e4f2"), 0.9)) for x in range(-100, width, 480)
    )
    return ridges + pines + banks + at(width / 2, height * 0.93, mist(width * 1.1, height * 0.2, "#ffffff", 1))


def floating_isles(width, height):
    """Islets that drift between the near hills and the island, hazed by distance, with falls and a few cranes."""
    chance, drawing = random.Random(13), ""
    for x in range(160, width, 420):
        x += chance.uniform(-60, 60)
        y = height * chance.uniform(0.3, 0.5)
        span = chance.uniform(150, 230)
        isle = at(0, 0, island(span, x, "#86c070"), (1, 0.8))
        isle += at(span * chance.uniform(-0.2, 0.2), span * 0.1, waterfall(10, span * 0.45))
        if chance.random() < 0.5:
            isle += at(chance.uniform(-span * 0.25, span * 0.25), -4, pine("#4a8a6a"), 0.45)
        else:
            isle += at(chance.uniform(-span * 0.2, span * 0.2), 0, hall(50, 1, "azure"), 0.8)
        drawing += at(x, y, faded(isle, 0.8))
    flock = "".join(at(chance.uniform(0, width), height * chance.uniform(0.12, 0.28), crane(chance.uniform(-1, 1)), 0.7)
                    for _ in range(5))
    veil = at(width / 2, height * 0.66, mist(width * 1.1, height * 0.24, "#f4f8fc", 0.75))
    return drawing + faded(flock, 0.7) + veil


def foreground(width, height):
    chance = random.Random(9)
    puffs = "".join(
        at(x, height * chance.uniform(0.45, 0.7), cloud_bank(460, 200, x, "#ffffff", "#e2ecf8"))
        for x in range(-120, width, 300)
    )
    return puffs + rect(0, height * 0.75, width, height * 0.25, linear("#ffffff00", "#ffffff"))


def ground(width, height):
    """The sea of cloud on which the party stands."""
    banks = "".join(at(x, 10, cloud_bank(300, height, x, "#ffffff", "#dfe9f6")) for x in range(-60, width, 190))
    return banks + rect(0, height * 0.6, width, height * 0.4, "#ffffff", opacity=0.9)


def island_picture(width, height):
    chance = random.Random(21)
    rock = at(width / 2, LAWN, island(width * 0.98, 4, "#92cf68"), (1, 0.26))
    falls = at(1510, LAWN + 30, waterfall(34, 150)) + at(420, LAWN + 34, waterfall(22, 110))
    grove = ""
    for x in range(60, width - 40, 95):
        kind = chance.random()
        lift = LAWN - 44 + chance.uniform(-6, 6)
        scale = chance.uniform(0.75, 1.05)
        if kind < 0.35:
            grove += at(x, lift, pine(), scale)
        elif kind < 0.7:
            grove += at(x, lift, tree("pink", x), scale)
        else:
            grove += at(x, lift, tree("green", x), scale * 0.9)
    stones = "".join(
        at(chance.uniform(80, width - 80), LAWN + chance.uniform(-10, 26), ground_shadow(18, 5, 0.3)) for _ in range(30)
    )
    flowers = "".join(
        at(chance.uniform(60, width - 60), LAWN + chance.uniform(0, 34), blossom("pink"), 0.35) for _ in range(40)
    )
    path_stones = stroke(
        f"M90 {LAWN + 18}Q600 {LAWN + 44} 1000 {LAWN + 28}T1930 {LAWN + 20}", "#e8dcc0", 16, stroke_linecap="round"
    )
    return at(0, 0, faded(grove, 0.95)) + falls + rock + path_stones + stones + flowers


# The buildings. Each stands on the foot of its picture, with its name board in front.


def _standing(width, height, drawing, name, colour="lacquer", board=76, foot=20):
    """The name hangs `board` above the foot, which stands `foot` above the picture's edge.

    The party's names, in front, cover up to the lowest 50 of a building's drawing, its shadow counted: a board
    hangs at least 54 above that. The buildings at the front of the lawn stand a little further back, by a shorter
    picture or a higher foot, for the names cover more of them. A picture reaches little above its roof, since a mark
    on a building stands on the picture's top corner.
    """
    sign = at(width / 2 - 56, height - foot - board, plaque(112, 30, colour, name))
    return at(width / 2, height - foot, ground_shadow(width * 0.42, 10) + drawing) + sign


def recruitment_hall(width, height):
    banners = mirrored(at(78, -20, _banner("jade")), 0)
    return _standing(width, height, hall(110, 3, "jade") + banners, "封神殿", "jade")


def _banner(colour):
    pole = stroke("M0 0V-110", "#6a4228", 3)
    cloth = path("M1-108h26l-6 12 6 12h-26Z", finish(colour), INK, 1)
    return pole + cloth + circle(0, -112, 3, GILT)


def fate_palace(width, height):
    orb = at(0, -176, glow(44, "#b9a4ff", 0.9) + circle(0, 0, 17, radial("#ffffff", "#a78bff", "#5a3cc0"), INK, 1))
    stars = at(-60, -190, sparkles(120, 60, 8, "#e8dcff", 5, 3))
    return _standing(width, height, hall(104, 2, "azure") + orb + stars, "选秀宫", "azure")


def arena(width, height):
    blades = at(0, -238, icon("crossed-swords", 46))
    flags = mirrored(at(98, -10, _banner("lacquer")), 0)
    return _standing(width, height, hall(150, 3, "amber") + flags + blades, "斗神殿", "amber")


def guild_hall(width, height):
    # A war drum on its stand, seen from the front.
    stand = stroke("M-14 0L-8-22M14 0L8-22", "#5e3c2a", 3)
    skin = circle(0, -34, 17, finish("lacquer"), INK, 1.2) + circle(0, -34, 11, "#f1dfb4", INK, 0.8)
    studs = "".join(circle(x, y, 1.3, GILT) for x, y in ((-15, -34), (15, -34), (0, -49), (0, -19)))
    sticks = stroke("M-20-60L-4-40M20-60L4-40", "#7a4c30", 2.4)
    drum = at(-84, -4, stand + skin + studs + sticks)
    flags = at(70, -6, _banner("violet")) + at(84, -2, _banner("lacquer"))
    return _standing(width, height, hall(108, 2, "lacquer") + drum + flags, "帮会", "lacquer")


def peach_garden(width, height):
    trees = at(-64, -8, tree("pink", 3), 0.95) + at(62, -10, tree("pink", 5), 0.9) + at(0, -30, tree("pink", 8), 1.1)
    fruit = "".join(at(x, y, peach(), 0.45) for x, y in ((-70, -70), (-48, -56), (52, -74), (72, -60), (-6, -104)))
    gate = at(0, 0, rect(-34, -46, 6, 46, "#b0302a", INK, 0.8) + rect(28, -46, 6, 46, "#b0302a", INK, 0.8))
    gate += at(0, -46, roof(62, "jade"), 0.9)
    fence = "".join(rect(x, -12, 4, 12, "#d9c49a", INK, 0.5) for x in range(-100, 100, 9))
    return _standing(width, height, trees + fruit + fence + gate, "蟠桃园", "jade")


def refining_altar(width, height):
    smoke = at(0, -140, faded(cloud("#f1e8ff", "#b9a0e0"), 0.8), 0.9)
    cauldron = path("M-40-70Q-44-20 0-16Q44-20 40-70Z", finish("bronze"), INK, 1.2) + rect(-46, -76, 92, 9, GILT, 3)
    legs = stroke("M-26-20l-8 20M26-20l8 20M0-16v16", "#6a4228", 5)
    flames = at(0, -78, glow(40, "#c79bff", 0.8) + at(0, -14, flame("purple"), 1.6))
    pavilion = at(0, -106, roof(120, "violet"), 1) + rect(-70, -106, 8, 106, "#7a3aa0", INK) + rect(62, -106, 8, 106,
                                                                                                   "#7a3aa0", INK)
    return _standing(width, height, pavilion + legs + cauldron + flames + smoke, "元神炼化", "violet", 100, 32)


def gem_workshop(width, height):
    anvil = at(40, -6, icon("anvil-impact", 58))
    stones = at(-58, -20, gem("red"), 0.9) + at(-30, -16, gem("blue", 8), 0.7) + at(-44, -44, gem("green", 5), 0.8)
    shine = at(-44, -36, sparkles(60, 40, 5, "#ffffff", 4, 2))
    house = hall(86, 2, "night")
    # The gems hang below the foot, so its board may hang lower.
    return _standing(width, height, house + stones + shine + anvil, "宝石镶嵌", "azure", 66)


# The head frame.


def head_frame(width, height):
    # The stamina bar shows through, 24 above the foot.
    slot = f"M52 {height - 33}h175a9 9 0 0 1 0 18h-175a9 9 0 0 1 0-18Z"
    outline = f"M30 6H{width - 14}q10 0 10 10V{height - 8}q0 6-6 6H30Z"
    body = path(outline + slot, linear("#20324ecc", "#101a2ecc"), GOLD, 1.6, fill_rule="evenodd")
    trim = stroke(f"M44 {height / 2 - 2}H{width - 20}", alpha(GOLD, 0.35), 1)
    return shadowed(body, 1.5, 2) + trim


def head_button(width, height):
    return at(width / 2, height / 2, disc(width / 2 - 2, "lacquer") + ring(width / 2 - 6, GOLD, 0.05))


def stamina_track(width, height):
    return bar_track(width, height)


def stamina_fill(width, height):
    return bar_fill(width, height, "orange")


def plus_button(width, height, pressed=False):
    colour = "amber" if pressed else "jade"
    cross = path("M-3-10h6v7h7v6h-7v7h-6v-7h-7v-6h7Z", CREAM, INK, 1)
    return at(width / 2, height / 2, disc(width / 2 - 1, colour) + cross)


def amount_icon(width, height, kind):
    """The currencies as every other screen draws them."""
    drawing, *colour = {"bun": (bun,), "premium": (ingot,), "copper": (coins, COPPER)}[kind]
    return fitted(width, height, drawing, *colour)


# The bottom strip.


def chat_strip(width, height):
    """Dark enough from its top edge for the chat preview's lines, which stand on nothing else."""
    return rect(0, 0, width, height, linear("#0a0f1e60", (0.18, "#0a0f1ec8"), "#0a0f1ef0"))


def exp_track(width, height):
    return rect(0, 0, width, height, "#1a1020", height / 2, INK, 1)


def exp_fill(width, height):
    return rect(0.5, 0.5, width - 1, height - 1, linear("#9ff0c0", "#35b98a", "#1e7a58"), height / 2)


def exp_tick(width, height):
    return rect(0, 0, width, height, "#fff3c9", opacity=0.7)


def active_light(width, height):
    return at(width / 2, height / 2, rays(width / 2, 12, "#fff2b0") + glow(width / 3, "#ffe27a", 0.9))


def platform(width, height):
    """The little cloud on which someone of the party stands."""
    return at(width / 2, height * 0.62, ground_shadow(width * 0.36, height * 0.2, 0.35)) + at(
        width * 0.1, 0, cloud_bank(width * 0.8, height, 17, "#ffffff", "#d8e4f4")
    )


# Icons. A ".pvr.ccz" icon has a twin without its caption.

ROUND = (76, 84)
ICONS = {
    "RES_HOME_RENWU": ("visored-helm", "night", "人物"),
    "RES_HOME_ZHUANGBEI": ("anvil-impact", "night", "装备"),
    "RES_HOME_XIANQI": ("fairy-wand", "night", "仙器"),
    "RES_HOME_ZHENXING": ("yin-yang", "night", "阵型"),
    "RES_HOME_MYSTERYSHOP": ("shop", "night", "神秘商店"),
    "RES_HOME_TIANBANG": ("podium", "night", "天榜"),
    "RES_HOME_XIAJIE": ("mountain-road", "jade", "下界"),
    "RES_HOME_FIRSTCHONGZHI": ("present", "lacquer", "首充"),
    "RES_HOME_JINGCAIHUODONG": ("party-popper", "lacquer", "活动"),
    "RES_HOME_XINFUHUODONG": ("firework-rocket", "lacquer", "新服活动"),
    "RES_HOME_TIANJIEHUODONG": ("cloud-ring", "lacquer", "天界"),
    "RES_HOME_MEIRIQIANDAO": ("calendar", "lacquer", "签到"),
    "RES_HOME_ZAIXIANJIANGLI": ("sands-of-time", "lacquer", "在线奖励"),
    "RES_HOME_LONGZHU": ("crystal-ball", "lacquer", "龙珠"),
    "RES_HOME_YAOQIANSHU": ("fruit-tree", "lacquer", "摇钱树"),
    "RES_HOME_LIANXUDENGLU": ("open-treasure-chest", "lacquer", "七日"),
    "RES_HOME_HAOYOU": ("shaking-hands", "azure", "好友"),
    "RES_HOME_SHILIAN": ("ogre", "azure", "试炼"),
}
SIDE = {
    "RES_HOME_TASK": ("scroll-unfurled", "amber", "任务"),
    "RES_HOME_DAILYTASK": ("checklist", "amber", "每日"),
    "RES_HOME_BOUNTYMISSON": ("wanted-reward", "amber", "悬赏"),
    "RES_HOME_MESSAGE": ("envelope", "amber", "消息"),
    "RES_HOME_CHAT": ("conversation", "azure", "聊天"),
}


def untitled(key):
    path = path_of(key)
    return path.replace(".pvr.ccz", "_notitle.pvr.ccz")


def spirit_icon(width, height):
    """The primal spirit: a figure sitting in meditation inside a violet halo."""
    radius = min(width, height) / 2 - 3
    halo = at(width / 2, radius + 2, glow(radius * 1.05, "#d4b8ff", 0.7))
    return halo + medallion(width, height, "meditation", "violet", "元神")


def vip_gift(width, height, level, words=True):
    drawing = medallion(width, height, "present", "violet", "VIP礼包" if words else None)
    return drawing + lettered(width - 16, 16, f"V{level}", 15, CREAM)


def notice_image(width, height, seed):
    scene = heaven(width, height, ("day", "dusk", "night")[seed % 3], seed)
    return scene + rect(0, 0, width, height, None, 6, GOLD, 3)


def notice_tag(width, height, words, colour):
    return at(0, 0, path(f"M0 0H{width}L0 {height}Z", finish(colour), INK, 1)) + at(
        width * 0.3, height * 0.32, lettered(0, 0, words, height * 0.34, CREAM), 1, -45
    )


def task_mark(width, height, words, colour):
    return at(width / 2, height / 2, disc(width / 2 - 1, colour)) + lettered(width / 2, height / 2, words, height * 0.5)


CATALOGUE = [
    backdrop("RES_HOME_BG", (2000, HEIGHT), sky),
    picture("RES_HOME_LAYER6", (2200, HEIGHT), far_range, density=1),
    picture("RES_HOME_LAYER5", (2600, HEIGHT), near_range, density=1),
    picture("RES_HOME_LAYER4", (2400, HEIGHT), floating_isles, density=1),
    picture("RES_HOME_LAYER3", (2000, 600), island_picture, density=1),
    picture("RES_HOME_LAYER2", (1600, 320), foreground, density=1),
    picture("RES_HOME_LAYER1", (900, 140), ground, density=1),
    picture("RES_HOME_FENGSHEN_PALACE", (220, 250), recruitment_hall),
    picture("RES_HOME_SELECT_ELITE_PALACE", (210, 230), fate_palace),
    picture("RES_HOME_DOUSHEN_PALACE", (260, 300), arena),
    picture("RES_HOME_GUILD_PALACE", (240, 166), guild_hall),
    picture("RES_HOME_PANTAO_GARGON", (230, 230), peach_garden),
    picture("RES_HOME_YUANSHEN_REFINE", (200, 210), refining_altar),
    picture("RES_HOME_YUANSHEN", ROUND, spirit_icon),
    picture("RES_HOME_JEWEL_EMBED", (200, 166), gem_workshop),
    picture("RES_HOME_HEADFRAME", (300, 76), head_frame),
    picture("RES_HOME_HEAD_BUTTON", (70, 70), head_button),
    picture("RES_HOME_HEAD_FORCE_BG", (175, 18), stamina_track),
    picture("RES_HOME_HEAD_FORCE_FILL", (175, 18), stamina_fill),
    picture("RES_HOME_ADD_POWER", (30, 30), plus_button),
    picture("RES_HOME_ADD_POWERX", (30, 30), plus_button, True),
    picture("RES_HOME_HEAD_BAOZI", (28, 28), amount_icon, "bun"),
    picture("RES_HOME_HEAD_TIANBI", (28, 28), amount_icon, "premium"),
    picture("RES_HOME_HEAD_TONGQIAN", (28, 28), amount_icon, "copper"),
    picture("RES_HOME_CHAT_BG", (96, 150), chat_strip, density=1),
    picture("RES_HOME_EXP_BG", (60, 10), exp_track),
    picture("RES_HOME_EXP_FILL", (60, 10), exp_fill),
    picture("RES_HOME_EXP_CURVE", (2, 8), exp_tick),
    picture("RES_HOME_ACTIVE_EFFECT", (120, 120), active_light),
    picture("RES_BATTLE_SHADOW", (150, 50), platform),
    [picture(key, ROUND, medallion, *look) for key, look in {**ICONS, **SIDE}.items()],
    [picture(untitled(key), ROUND, medallion, shape, colour) for key, (shape, colour, _) in ICONS.items()],
    [picture(("RES_HOME_VIP_GIFT", level), ROUND, vip_gift, level) for level in range(2, 13)],
    [picture(untitled(("RES_HOME_VIP_GIFT", level)), ROUND, vip_gift, level, False) for level in range(2, 13)],
    [picture(("RES_NOTICE_IMAGE", n), (520, 150), notice_image, n) for n in range(1, 4)],
    [
        picture(("RES_NOTICE_STATE", n), (60, 60), notice_tag, words, colour)
        for n, (words, colour) in enumerate((("新", "lacquer"), ("热", "amber"), ("荐", "jade")), 1)
    ],
    picture("RES_TASK_NEW", (40, 40), task_mark, "新", "lacquer"),
    picture("RES_TASK_TARGET_FINISH", (40, 40), task_mark, "!", "jade"),
]
