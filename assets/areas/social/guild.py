"""The guild: its map of buildings, the list's and the hall's marks, the donation hall, and the weekly war's bracket.

The map is drawn 960 by 540 and scaled to the screen's width; its buildings stand at points of it, from its bottom left.
The war screen is a 960 by 640 frame of sixteen slots of 130 by 58 joined by lines of 6 across.
"""

import random

from builder.catalogue import backdrop, frames, particles, picture
from parts.icons import icon
from parts.lettering import lettered
from parts.light import glow, ground_shadow, rays, sparkle, sparkles, spot
from parts.objects import book, chest, coins, fitted, gem, ingot, pennant, pouch
from parts.ornament import bar_fill, bar_track, button, disc, medallion, panel, plaque, stamp
from parts.palette import CREAM, GILT, GOLD, INK, finish, tones
from parts.scenery import cloud, cloud_bank, hall, heaven, island, lantern, mist, peaks, pine, roof, tree
from parts.svg import alpha, at, circle, ellipse, faded, linear, mirrored, path, radial, rect, stroke


# The buildings stand at places counted from the picture's foot, so the terrace keeps its height at the bottom.
TERRACE_HEIGHT = 540


def guild_map(width, height):
    """A broad cloud terrace with paths between the buildings' plots, under as much sky as the picture is tall."""
    return heaven(width, height, "day", 12) + at(0, height - TERRACE_HEIGHT, terrace(width, TERRACE_HEIGHT))


def terrace(width, height):
    ground = at(width / 2, height * 0.62, island(width * 1.25, 4, "#96cc6e"))
    paths = stroke(
        f"M{width * 0.2} {height * 0.7}Q{width * 0.45} {height * 0.55} {width * 0.76} {height * 0.7}"
        f"M{width * 0.48} {height * 0.85}Q{width * 0.44} {height * 0.62} {width * 0.35} {height * 0.43}",
        alpha("#f4e6c0", 0.85),
        14,
    )
    chance = random.Random(3)
    trees = "".join(
        at(chance.uniform(0.05, 0.95) * width, height * chance.uniform(0.5, 0.62), tree("pink", seed), 0.45)
        for seed in range(7)
    )
    return ground + paths + trees + at(width / 2, height - 20, mist(width * 1.2, 90, "#ffffff", 0.7))


def _foot(width, height, drawing):
    return at(width / 2, height - 8, ground_shadow(width * 0.4, 9) + drawing)


def hall_of_heroes(width, height):
    banners = mirrored(at(82, -12, stroke("M0 0V-96", "#6a4228", 3) + at(1, -96, pennant("lacquer", "帮"), 0.9)), 0)
    return _foot(width, height, at(0, 0, hall(104, 3, "lacquer"), 0.95) + banners)


def donation_hall(width, height):
    """A counting house with a stack of ledgers and copper at its door."""
    house = at(0, 0, hall(78, 2, "jade"), 0.95)
    ledgers = at(-70, -6, book("blue"), 0.8) + at(-66, -26, book("red"), 0.75)
    money = at(66, -4, coins("gold"), 0.9)
    return _foot(width, height, house + ledgers + money)


def war_arena(width, height):
    """A ring of drums and flags about a raised stage, with crossed blades over it."""
    stage = path("M-86 0L-70-34H70L86 0Z", linear("#b33a2c", "#6e1c16"), INK, 1.2)
    stage += rect(-70, -40, 140, 8, GILT, 2, INK, 0.8)
    flags = mirrored(at(72, -34, stroke("M0 0V-70", "#6a4228", 3) + path("M1-70h24l-6 10 6 10h-24Z",
                                                                         finish("violet"), INK, 1)), 0)
    blades = at(0, -86, icon("crossed-swords", 52))
    return _foot(width, height, stage + flags + blades)


def war_gate(width, height, reach):
    """The entry to a guild war: a fortress gate under crossed banners; the server's own, or the one of all servers
    with a globe of the realms over it."""
    home = reach == "local"
    gate = rect(-64, -70, 128, 70, linear("#8a6a52", "#4a3428"), 2, INK, 1.2)
    gate += path("M-24 0V-36Q0-56 24-36V0Z", "#1e120e", INK, 1)
    gate += at(0, -70, roof(150, "lacquer" if home else "azure"), 1)
    cloth = path("M1-84h28l-7 11 7 11h-28Z", finish("lacquer" if home else "azure"), INK, 1)
    flags = mirrored(at(80, -40, stroke("M0 0V-84", "#6a4228", 3) + cloth), 0)
    sign = at(0, -118, glow(34, "#ffe08a" if home else "#a8d8ff", 0.8))
    sign += at(0, -118, icon("crossed-swords" if home else "globe", 40))
    words = at(-50, -26, plaque(100, 28, "lacquer" if home else "azure", "本服帮战" if home else "跨服帮战"))
    return _foot(width, height, gate + flags + sign + words)


def storehouse(width, height):
    """A granary on stilts, its doors open on chests."""
    legs = stroke("M-44 0V-20M44 0V-20M0 0V-20", "#6a4228", 5)
    body = rect(-56, -84, 112, 64, linear("#c99058", "#8a5a30"), 2, INK, 1.2)
    doors = rect(-20, -72, 40, 52, "#2a1a14", 1, INK, 0.8) + at(0, -24, chest("lacquer"), 0.55)
    return _foot(width, height, legs + body + doors + at(0, -84, roof(112, "azure"), 0.95))


def teaching_hall(width, height):
    return _foot(width, height, at(0, 0, hall(70, 1, "azure"), 0.9))


def lotus_pond(width, height):
    pond = ellipse(0, -12, 62, 16, radial("#9fe2ff", "#3c8cc0"), INK, 1)
    flowers = "".join(at(x, -16, glow(10, "#ffc0e0", 0.8) + circle(0, 0, 6, "#ff9ac8", INK, 0.6), 1)
                      for x in (-30, 0, 28))
    return _foot(width, height, pond + flowers)


def round_icon(width, height, name, colour="lacquer"):
    return at(width / 2, height / 2, disc(min(width, height) / 2 - 1, colour) + icon(name, min(width, height) * 0.62))


def flat_icon(width, height, name, fill=GOLD):
    return at(width / 2, height / 2, icon(name, min(width, height) * 0.92, linear("#fff0b0", fill)))


def speech(width, height):
    return panel(width, height, linear("#2a1a14", "#160c0a"))


def speech_pointer(width, height):
    return path(f"M0 0L{width} 0L{width * 0.3} {height}Z", "#1e120e", GOLD, 1.2)


def donation_face(width, height, tier):
    """What each tier gives: a string of copper, a pouch of premium, a chest that spills gems."""
    if tier == 1:
        drawing = at(0, 6, coins("bronze"), 1.6)
    elif tier == 2:
        drawing = at(0, 4, pouch("lacquer", "天"), 1.5) + at(30, 26, gem("azure"), 0.7)
    else:
        drawing = at(0, 10, chest("lacquer"), 1.4) + "".join(at(x, -30, gem(c), 0.6)
                                                              for x, c in ((-24, "red"), (0, "azure"), (24, "jade")))
    return at(width / 2, height / 2, drawing)


def back_light(width, height, tier):
    colour = ("#ffd780", "#9fd0ff", "#ffb0f0")[tier - 1]
    return spot(width, height, glow(width / 2, colour, 0.9) + rays(width * 0.45, 12, colour))


def prize_button(width, height):
    return medallion(width, height, "laurels-trophy", "lacquer", "发奖")


def champion_trophy(width, height):
    cup = at(width / 2, height / 2 + 6, glow(width * 0.45, "#ffe7a0", 0.8) + icon("trophy-cup", width * 0.78))
    return cup + at(width * 0.15, height - 30, plaque(width * 0.7, 26, "lacquer", "冠军"))


def slot_panel(width, height):
    return panel(width, height, linear("#3a2420", "#1c100e"))


def defeated(width, height):
    return stamp(width, height, "败")


def round_button(width, height, name, colour, words="", pressed=False):
    """A small medallion; one without words leaves its foot to the caption that the screen lays on it."""
    lift = 6 if words else 2
    face = at(width / 2, height / 2 - lift, disc(min(width, height) / 2 - 8, colour) + icon(name, width * 0.44))
    size = width * 0.22
    words_row = lettered(width / 2, height - size * 0.4, words, size, CREAM) if words else ""
    return faded(face, 0.75) + words_row if pressed else face + words_row


def line_piece(width, height, colour):
    return rect(0, 0, width, height, colour, min(width, height) / 2)


def corner_piece(width, height):
    return at(width / 2, height / 2, circle(0, 0, width / 2 - 0.5, radial("#fff6c0", GOLD, "#a0701a"), INK, 0.8))


def load_point(width, height):
    return at(width / 2, height / 2, glow(width / 2, "#ffe0a0", 0.7) + circle(0, 0, width * 0.28, GILT, INK, 1))


def vertical_banner(width, height, colour):
    cloth = path(f"M4 8H{width - 4}V{height - 20}L{width / 2} {height - 6}L4 {height - 20}Z",
                 linear(*tones(colour)[:2]), INK, 1.2)
    pole = rect(0, 2, width, 7, GILT, 3, INK, 0.8)
    return cloth + pole + stroke(f"M8 18H{width - 8}", alpha(GOLD, 0.8), 1.5)


def gamble_board(width, height):
    return panel(width, height, linear("#3c1a16", "#1a0c0a"))


def holdon(width, height):
    return button(width, height, "amber") + lettered(width / 2, height / 2 + 7, "支持", height * 0.46, CREAM)


def first_place(width, height):
    return at(width / 2, height / 2, disc(width / 2 - 1, "amber") + lettered(0, width * 0.16, "1", width * 0.5))


def tick(width, height):
    return at(width / 2, height / 2, icon("check-mark", width * 0.9, linear("#c8ff9a", "#3ab030")))


def fighting(width, height, phase):
    """Two blades that clash, then part."""
    spread = 8 if phase < 0.5 else 2
    left = at(width / 2 - spread, height / 2, icon("ancient-sword", width * 0.7), turn=40)
    right = at(width / 2 + spread, height / 2, icon("ancient-sword", width * 0.7), turn=-40)
    spark = at(width / 2, height * 0.3, sparkle(10 if phase >= 0.5 else 4, "#fff2a0"))
    return left + right + spark


def war_ground(width, height):
    """A red dusk over the battle ground, with banners on the far ridge."""
    sky = heaven(width, height, "dusk", 21)
    shade = rect(0, 0, width, height, alpha("#14070a", 0.55))
    return sky + shade


def star_texture(width, height, colour):
    return spot(width, height, sparkle(width / 2, colour))


def banner_sparks(key, colour, rgb):
    return particles(
        key,
        (20, 20),
        star_texture,
        colour,
        emitterType=0,
        maxParticles=18,
        duration=-1,
        particleLifespan=1.4,
        angle=90,
        angleVariance=20,
        speed=24,
        sourcePositionVariancex=18,
        sourcePositionVariancey=50,
        startParticleSize=12,
        finishParticleSize=2,
        startColor=(*rgb, 1),
        finishColor=(*rgb, 0),
        additive=1,
    )


CATALOGUE = [
    backdrop("RES_GUILD_BG", (960, 640), guild_map),
    picture("RES_GUILD_QUNYINGDIAN", (230, 200), hall_of_heroes),
    picture("RES_GUILD_CHUANGONG", (150, 120), teaching_hall),
    picture("RES_GUILD_LIANHUA", (150, 80), lotus_pond),
    picture("RES_GUILD_BOOK", (200, 150), donation_hall),
    picture("RES_GUILD_WAR", (200, 150), war_arena),
    picture("RES_GUILD_LOCAL_WAR", (220, 190), war_gate, "local"),
    picture("RES_GUILD_WORLD_WAR", (220, 190), war_gate, "world"),
    picture("RES_GUILD_STORAGE", (170, 150), storehouse),
    picture("RES_GUILD_FIND", (28, 28), flat_icon, "magnifying-glass"),
    picture("RES_GUILD_APPLY", (28, 28), flat_icon, "scroll-unfurled"),
    picture("RES_GUILD_ADD_ALREADY", (28, 28), flat_icon, "check-mark", "#5ad04a"),
    picture("RES_GUILD_BUTTON_SIGN1", (36, 36), round_icon, "two-coins", "amber"),
    picture("RES_GUILD_BUTTON_SIGN2", (36, 36), round_icon, "gavel", "lacquer"),
    picture("RES_GUILD_BUTTON_SIGN3", (36, 36), round_icon, "flying-flag", "azure"),
    picture("RES_GUILD_GONG_JUAN", (30, 30), flat_icon, "two-coins"),
    picture("RES_GUILD_DONATE_TIP1", (230, 84), speech),
    picture("RES_GUILD_DONATE_TIP2", (26, 18), speech_pointer),
    [picture(("RES_GUILD_DONATE_FACE1", tier), (130, 110), donation_face, tier) for tier in (1, 2, 3)],
    [picture(("RES_GUILD_BACKLIGHT", tier), (70, 70), back_light, tier) for tier in (1, 2, 3)],
    picture("RES_GUILD_GUILD_PRIZE", (92, 92), prize_button),
    banner_sparks("RES_GUILD_CHAMPAIN_TEXIAO_BENFU", "#ffe08a", (1, 0.85, 0.4)),
    banner_sparks("RES_GUILD_CHAMPAIN_TEXIAO_KUAFU", "#a8d8ff", (0.6, 0.8, 1)),
    picture("RES_GUILD_WAR_GUANJUN1", (40, 128), vertical_banner, "lacquer"),
    picture("RES_GUILD_WAR_GUANJUN2", (40, 128), vertical_banner, "azure"),
    frames("RES_FIGHTING_ANIM", (56, 56), 2, fighting),
    backdrop("RES_GUILD_WAR_BG", (1136, 640), war_ground),
    picture("RES_GUILD_CHAMPION", (150, 150), champion_trophy),
    picture("RES_GUILD_TEXT_PANEL", (130, 58), slot_panel),
    picture("RES_GUILD_WAR_FAIL", (52, 44), defeated),
    picture("RES_GUILD_WAR_GAMUP", (64, 64), round_button, "two-coins", "amber", "下注"),
    picture("RES_GUILD_WAR_GAMDOWN", (64, 64), round_button, "two-coins", "amber", "下注", pressed=True),
    picture("RES_GUILD_WAR_FIGHT_UP", (64, 64), round_button, "crossed-swords", "lacquer", "观战"),
    # One look for a fight looked back on, a battle of the list and a guild's details: words of its own would clash
    # with the caption that the details button lays on it.
    picture("RES_GUILD_WAR_LOOKUP", (64, 64), round_button, "magnifying-glass", "azure"),
    picture("RES_GUILD_WAR_LOOKDOWN", (64, 64), round_button, "magnifying-glass", "azure", pressed=True),
    picture("RES_GUILD_WAR_GRAY_LINE", (6, 6), line_piece, "#7a7a86"),
    picture("RES_GUILD_WAR_LIGHT_LINE", (6, 6), line_piece, "#ffd24a"),
    picture("RES_GUILD_WAR_CORNER", (10, 10), corner_piece),
    picture("RES_GUILD_WAR_LOADING", (300, 18), bar_track),
    picture("RES_GUILD_WAR_LOADINGBUF", (300, 12), bar_fill, "amber"),
    picture("RES_GUILD_WAR_LOADPOINT", (22, 22), load_point),
    picture("RES_GUILD_WAR_GAMBLE", (140, 50), button, "amber"),
    picture("RES_GUILD_WAR_GAMBLE_BG", (765, 539), gamble_board),
    picture("RES_GUILD_WAR_GAMBLE_DOWN", (30, 30), flat_icon, "coins-pile"),
    picture("RES_GUILD_WAR_HOLDON", (96, 40), holdon),
    picture("RES_GUILD_WAR_FINGER", (34, 34), tick),
    picture("RES_GUILD_WAR_FIRST_NUM", (30, 30), first_place),
]
