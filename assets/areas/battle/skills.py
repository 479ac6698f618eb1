"""The skill effects, each made of one element (fire, ice, lightning, blades or healing) in one shape.

A placed effect plays once, sends "hit" (or "hit30" and "hit70") when its blow lands, and ends with nothing showing.
A projectile loops while it flies; its head is at the right.
"""

import random

from builder.animation import Animation
from builder.catalogue import animation, picture
from parts.effects import burst, flash, light, shockwave
from parts.elements import ELEMENTS, bell, bolt, crescent, cross, crystal, flame_tongue, halo, missile, slash
from parts.light import glow, ring, sparkle
from parts.svg import at, haloed, linear, path, polar, polygon

FIRE, ICE, BOLT, BLADE, HEAL = (ELEMENTS[name] for name in ("fire", "ice", "lightning", "blade", "heal"))
RED, GOLD_BLADE, GOLD = ELEMENTS["red_blade"], ELEMENTS["gold_blade"], ELEMENTS["gold"]
CHEST = 60  # where a blow lands, above the target's feet


def blank_at(track, end):
    return track.key(end, alpha=0)


def strike(effect, play, element, start, x=0, y=0, size=120, seed=1):
    """The element's blow at one point; it lands at `start` + 6."""
    name = element.name
    if name == "fire":
        for i, (dx, height) in enumerate(((-26, 0.8), (0, 1.2), (24, 0.9))):
            tongue = effect.piece(flame_tongue(size * height, element), (size, size * 1.3), (size / 2, size * 1.1),
                                  additive=True)
            track = play.track(tongue).key(start + i, x=x + dx, y=y - 10, sx=0.3, sy=0, alpha=0, ease="out")
            track.key(start + 6 + i, y=y, sx=1, sy=1, alpha=1).key(start + 12 + i, sy=1.15)
            blank_at(track, start + 18 + i)
    elif name == "ice":
        spikes = effect.piece(crystal(size, element, seed), (size * 1.2, size * 1.2), (size * 0.6, size * 1.1))
        track = play.track(spikes).key(start, x=x, y=y - 8, sx=0.6, sy=0, ease="out").key(start + 6, sy=1.1, sx=1)
        track.key(start + 12, sy=1).key(start + 14, alpha=1).key(start + 18, sy=1.2, sx=1.3, alpha=0)
    elif name == "lightning":
        length = size * 2.6
        for i, seed_ in enumerate((seed, seed + 7)):
            piece = effect.piece(bolt(length, element, seed_), (size, length + 20), (size / 2, 10), additive=True)
            track = play.track(piece).key(0, x=x + (i * 14 - 7), y=y + length + CHEST * 0.3, alpha=0)
            track.key(start + 4 + i, alpha=0).key(start + 5 + i, alpha=1).key(start + 8 + i, alpha=0.4)
            track.key(start + 9 + i, alpha=1)
            blank_at(track, start + 13 + i)
    elif name == "heal":
        for i in range(5):
            plus = effect.piece(cross(size * 0.35, element), (size * 0.4, size * 0.4))
            dx = (i - 2) * size * 0.18
            track = play.track(plus).key(start + i * 2, x=x + dx, y=y + 10, scale=0.2, alpha=0, ease="out")
            track.key(start + i * 2 + 4, y=y + CHEST, scale=1, alpha=1)
            blank_at(track.key(start + i * 2 + 10, y=y + CHEST * 2), start + i * 2 + 12)
        base = play.track(light(effect, ring(size * 0.7, element.colour, 0.3), size * 0.7))
        blank_at(base.key(start, x=x, y=y, sx=0.2, sy=0.08, alpha=0).key(start + 6, sx=1, sy=0.35, alpha=1), start + 20)
    else:
        for i, turn in enumerate((-30, 35)):
            cut = effect.piece(slash(size * 1.4, element), (size * 1.6, size * 1.2), additive=True)
            track = play.track(cut).key(start + i * 4, x=x - size * 0.4, y=y + CHEST + size * 0.3, turn=turn, alpha=0,
                                        sx=0.4)
            track.key(start + i * 4 + 4, x=x, y=y + CHEST, alpha=1, sx=1.1).key(start + i * 4 + 8, x=x + size * 0.3,
                                                                                  alpha=0.8)
            blank_at(track, start + i * 4 + 11)
    centre = play.track().key(0, x=x, y=y + CHEST)
    flash(effect, play, start + 5, 12, size * 0.7, element.colour, parent=centre)
    burst(effect, play, start + 6, 12, size * 0.8, element.spark, count=10, parent=centre)


def placed(element, size, frames, blows, hit_splits=False):
    """`blows` are (frame, x, y, size); the first lands the hit, or two land 30 and 70 per cent."""
    effect = Animation(*size)
    play = effect.movement("play", frames)
    for n, (start, x, y, scale) in enumerate(blows):
        strike(effect, play, element, start, x, y, scale, seed=n + 1)
    first = blows[0][0] + 6
    if hit_splits:
        play.event(first, "hit30").event(first + 6, "hit70")
    else:
        play.event(first, "hit")
    # The last frame shows nothing, so the effect may stay where it is.
    play.track(light(effect, glow(4, element.colour), 4)).key(0, alpha=0).key(frames, alpha=0)
    return effect


def single(element, splits=False):
    return placed(element, (240, 300), 30, [(0, 0, 0, 120)], splits)


def rank(element):
    """Up a rank of the field, from its top slot to its bottom one."""
    blows = [(i * 2, 0, y, 110) for i, y in enumerate((130, 0, -130))]
    return placed(element, (200, 480), 34, blows)


def lane(element):
    """Along a lane, from the front slot outwards."""
    blows = [(i * 2, x, -20, 110) for i, x in enumerate((30, 170, 310))]
    return placed(element, (560, 260), 34, blows)


# A side's slots about its middle one: its ranks lie 190 px to either side, its lanes 128 px above and below.
SIDE_REACH = (190, 128)


def side(element, scale=1, seeds=7):
    """Over a whole side, and no further once the field has scaled it up by `scale`."""
    chance = random.Random(seeds)
    reach_x, reach_y = (reach / scale for reach in SIDE_REACH)
    blows = [(chance.randint(0, 6), chance.uniform(-reach_x, reach_x), chance.uniform(-reach_y, reach_y * 0.8),
              100 / scale) for _ in range(seeds)]
    blows.sort()
    return placed(element, (520 / scale, 460 / scale), 36, blows)


def bell_drop():
    """The bell of the Eastern Emperor falls on the whole side and rings."""
    effect = Animation(520, 460)
    play = effect.movement("play", 40)
    body = effect.piece(bell(220, GOLD), (260, 280), (130, 200))
    track = play.track(body).key(0, y=280, alpha=0).key(3, y=250, alpha=1, ease="in").key(10, y=40, ease="out")
    track.key(13, y=52, ease="inout").key(30, y=40, alpha=1)
    blank_at(track, 38)
    rim = play.track().key(0, y=40)
    for start in (12, 18, 24):
        shockwave(effect, play, start, 14, 260, GOLD.colour, parent=rim)
    burst(effect, play, 12, 16, 240, GOLD.spark, count=16, parent=rim)
    # One blow, so that the prologue's last numbers read its whole damage.
    play.event(12, "hit")
    play.track(light(effect, glow(4), 4)).key(0, alpha=0).key(40, alpha=0)
    return effect


def charge():
    """The glow that gathers round a fighter before a skill."""
    effect = Animation(220, 240)
    play = effect.movement("play", 24)
    for i in range(8):
        spark = light(effect, sparkle(12, GOLD.core), 12)
        x, y = polar(95, i * 45)
        track = play.track(spark).key(i, x=x, y=y, scale=0.3, alpha=0, ease="in")
        blank_at(track.key(i + 8, x=0, y=0, scale=1, alpha=1), i + 12)
    flash(effect, play, 6, 18, 110, GOLD.colour)
    shockwave(effect, play, 10, 14, 120, GOLD.colour)
    return effect


def flying(element, length=120, spin=False):
    """A missile that loops while it flies."""
    effect = Animation(length, length * 0.6)
    fly = effect.movement("fly", 12, loop=True)
    body = effect.piece(missile(element, length), (length * 1.3, length * 0.7), additive=True)
    turn = 360 if spin else 0
    fly.track(body).key(0, scale=1, turn=0).key(6, scale=1.08, turn=turn / 2).key(12, scale=1, turn=turn)
    fly.track(light(effect, sparkle(12, element.spark), 12)).key(0, x=length * 0.3, alpha=1).key(6, alpha=0.4)
    return effect


def big_wave(element):
    effect = Animation(300, 420)
    fly = effect.movement("fly", 12, loop=True)
    moon = effect.piece(crescent(380, element), (300, 420), additive=True)
    fly.track(moon).key(0, sx=1, sy=1).key(6, sx=0.92, sy=1.05).key(12, sx=1, sy=1)
    return effect


def arrow_picture(width, height, shaft="#8a6a3a", head="#d8e2ec"):
    drawing = path("M4 -2H{0}V2H4Z".format(width - 24), shaft) + path(polygon([(width - 26, -7), (width - 2, 0),
                                                                               (width - 26, 7)]), head, "#2a2a2a", 1)
    drawing += path("M0 -6L12 -1V1L0 6L4 0Z", "#f2ead8", "#6a5a3a", 1)
    return at(0, height / 2, haloed(drawing, "#ffffff", 1.5, 0.5))


def light_arrow_picture(width, height):
    return at(0, height / 2, haloed(path(polygon([(0, -3), (width - 20, -3), (width - 20, -9), (width, 0),
                                                  (width - 20, 9), (width - 20, 3), (0, 3)]),
                                         linear("#fff6c8", "#ffc83a", to=(1, 0))), "#ffc83a", 4))


def flame_drop_picture(width, height):
    return at(width / 2, height / 2, haloed(at(0, 0, flame_tongue(height * 0.8, ELEMENTS["ice"]), 1, 90), "#5cc8ff", 3))


def orb_picture(width, height):
    return at(width / 2, height / 2, halo(width / 2, BOLT) + sparkle(width * 0.35, BOLT.core))


# By key: the recipe and its element, and for the singles whether the blow lands in two parts. The prologue's own
# skills land once, so that its numbers read the whole of each blow.
SINGLES = {
    "SINGLE_LIGHTING": (BOLT, False), "SINGLE_THORN": (BLADE, False), "SINGLE_LIGHT": (GOLD_BLADE, False),
    "SINGLE_KAN": (BLADE, True), "SINGLE_CI": (BLADE, False), "SINGLE_ZA": (GOLD_BLADE, False),
    "SINGLE_HUIFU": (HEAL, False), "SINGLE_FIRE_BALL_EXPLODE": (FIRE, False), "SINGLE_ICE_RAIN_EXPLODE": (ICE, False),
    "SINGLE_DOUHUANG_NV": (ELEMENTS["red_blade"], True), "SINGLE_XIAOLONGNV": (ICE, False),
    "SINGLE_NIUMOWANG": (FIRE, False), "SINGLE_XIAOBAILONG": (ICE, False), "SINGLE_HEISHANLAOYAO": (BOLT, False),
    "SINGLE_WUSHEN": (RED, True), "SINGLE_TANGSENG": (GOLD, False), "SINGLE_DONGZHUOJINENG": (FIRE, False),
    "SINGLE_ZHANGFEIJINENG": (RED, False), "SINGLE_LVBUJINENG": (RED, False), "SINGLE_MACHAOJINENG": (BLADE, True),
    "SINGLE_HUAMULANJINENG": (GOLD_BLADE, True), "SINGLE_XIAOBAILONGJINENG": (ICE, False),
    "SINGLE_ERLANGSHENJINENG": (BOLT, False), "SINGLE_DAJIJINENG": (FIRE, False), "SINGLE_CHANG_E": (HEAL, False),
}
RANKS = {"ROW_FIREWALL": FIRE, "ROW_HENGSAO": RED}
LANES = {
    "COLUMN_FIRE": FIRE, "COLUMN_SHAHESHANG": ICE, "COLUMN_DOUHUANG_NAN": BLADE, "COLUMN_GUANYU": GOLD_BLADE,
    "COLUMN_YUMIANHULI": FIRE, "COLUMN_HUANGYUEYING": BOLT, "COLUMN_DAQIAO": ICE, "COLUMN_YANCHIXIA": BLADE,
    "COLUMN_WANYAOHUANG": BOLT, "COLUMN_NEZHA": FIRE,
}
# By key: the element, and the scale at which the field shows it.
SIDES = {
    "ALL_KNIFE_BLUE": (BLADE, 1), "ALL_KNIFE_RED": (RED, 1), "ALL_BAIGUJING": (ICE, 1),
    "ALL_ZIXIAXIANZI": (HEAL, 1.3), "ALL_TIANSHI": (BOLT, 1.2), "ALL_SUNWUKONG": (GOLD_BLADE, 2),
    "ALL_YANLUOWANG": (FIRE, 1),
}
MISSILES = {
    "PROJECTILE_BOMB": (FIRE, 80, True), "PROJECTILE_FIRE_BALL": (FIRE, 110, False),
    "PROJECTILE_ICE_RAIN": (ICE, 110, False), "LINE_MOON_CUT": (BLADE, 140, False),
    "LINE_ZHUBAJIE": (GOLD_BLADE, 140, False), "LINE_TIESHANGONGZHU": (ICE, 150, False),
    "LINE_HUAMULAN": (RED, 140, False),
}




PATHS = {
    "SINGLE_LIGHTING": "leiguang", "SINGLE_THORN": "Thorn", "SINGLE_LIGHT": "shoushenciji", "SINGLE_KAN": "kan",
    "SINGLE_CI": "ci", "SINGLE_ZA": "za", "SINGLE_HUIFU": "dantihuifu", "SINGLE_FIRE_BALL_EXPLODE": "baozha",
    "SINGLE_ICE_RAIN_EXPLODE": "bingzhubaopo", "SINGLE_DOUHUANG_NV": "03douhuangnv",
    "SINGLE_XIAOLONGNV": "09xiaolongnvjineng", "SINGLE_NIUMOWANG": "15niumowangjineng",
    "SINGLE_XIAOBAILONG": "11xiaobailongjineng01", "SINGLE_HEISHANLAOYAO": "18heishanlaoyaojineng",
    "SINGLE_WUSHEN": "22wushenjineng01", "SINGLE_TANGSENG": "Blackd hole", "SINGLE_DONGZHUOJINENG": "dongzhuojineng",
    "SINGLE_ZHANGFEIJINENG": "37zhangfeijineng", "SINGLE_LVBUJINENG": "41lvbujineng",
    "SINGLE_MACHAOJINENG": "42machaojineng", "SINGLE_HUAMULANJINENG": "43huamulanjineng",
    "SINGLE_XIAOBAILONGJINENG": "44xiaobailongjineng", "SINGLE_ERLANGSHENJINENG": "45erlangshenjineng",
    "SINGLE_DAJIJINENG": "49dajijineng", "SINGLE_CHANG_E": "47changejineng", "ROW_FIREWALL": "firewall",
    "ROW_HENGSAO": "quntishouji", "COLUMN_FIRE": "wlgcq", "COLUMN_SHAHESHANG": "07shaheshang",
    "COLUMN_DOUHUANG_NAN": "02douhuangnan", "COLUMN_GUANYU": "13guanyujineng", "COLUMN_YUMIANHULI": "14yumianhulijineng",
    "COLUMN_HUANGYUEYING": "19huangyueyingjineng", "COLUMN_DAQIAO": "21daqiaojineng",
    "COLUMN_YANCHIXIA": "35yanchixiajineng", "COLUMN_WANYAOHUANG": "40wanyaohuangjineng",
    "COLUMN_NEZHA": "48nezhajineng", "ALL_KNIFE_BLUE": "Knife light", "ALL_KNIFE_RED": "quntidaoguang",
    "ALL_BAIGUJING": "06baigujingjineng", "ALL_ZIXIAXIANZI": "08zixiaxianzitexiao", "ALL_TIANSHI": "04tianshijineng",
    "ALL_SUNWUKONG": "10sunwukong", "ALL_YANLUOWANG": "17yanluowangjineng01", "ALL_DONGHUANGZHONG": "36donghuangzhong",
    "PROJECTILE_BOMB": "Bomb", "PROJECTILE_FIRE_BALL": "huoqiu", "PROJECTILE_ICE_RAIN": "bingzhu",
    "LINE_MOON_CUT": "crescent moon", "LINE_ZHUBAJIE": "12zhubajiejineng02", "LINE_TIESHANGONGZHU":
    "16tieshangongzhujineng", "LINE_HUAMULAN": "16huamulan", "BIGLINE_MOON_CUT": "01dadaofeng",
}


def effect_file(key):
    return f"skill_effects/{PATHS[key]}.ExportJson"


CATALOGUE = [
    [animation(effect_file(key), single, element, splits) for key, (element, splits) in SINGLES.items()
     if key != "SINGLE_DAJI"],
    [animation(effect_file(key), rank, element) for key, element in RANKS.items()],
    [animation(effect_file(key), lane, element) for key, element in LANES.items()],
    [animation(effect_file(key), side, element, scale) for key, (element, scale) in SIDES.items()],
    animation(effect_file("ALL_DONGHUANGZHONG"), bell_drop),
    [animation(effect_file(key), flying, element, length, spin) for key, (element, length, spin) in MISSILES.items()],
    animation(effect_file("BIGLINE_MOON_CUT"), big_wave, BLADE),
    animation("RES_EFFECT_SKILL_PREPARE", charge),
    picture("projectile/arrow.pvr.ccz", (90, 18), arrow_picture),
    picture("projectile/light_arrow.pvr.ccz", (100, 22), light_arrow_picture),
    picture("projectile/blue_fire.pvr.ccz", (70, 40), flame_drop_picture),
    picture("projectile/tianshi_01.png", (56, 56), orb_picture),
]
