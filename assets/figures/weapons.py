"""Weapons and what the other hand holds. Each points up, with the grip at the origin."""

from collections import namedtuple

from parts.svg import mirrored

from .ink import BLACK, BONE, GOLD, INK, IRON, JADE, RED, STEEL, WHITE, WOOD, fanned, blend, blossom
from .ink import cord, curl, dark, flame, flat, gem, glow, light, line, oval, put, skull, solid, star, taiji, wash

# `style` names the attack in poses.py.
Weapon = namedtuple("Weapon", "draw style")


def _blade(outline, look, ridge=""):
    temper = blend(outline, (look.aura, 0.45), (look.aura, 0), (look.aura, 0))
    return solid(outline, STEEL, temper + (line(ridge, "#7c8ba6", 0.7) if ridge else ""), 1.8)


def _hilt(look):
    return (
        cord("M0-5V7", dark(look.accent, 0.4), 2.6) + cord("M0 9Q-4 13-3 19", look.accent, 1.6) + gem(0, 8, 2.2, GOLD)
    )


def _shaft(colour=WOOD, top=-56):
    return cord(f"M0 30V{top}", colour, 2.6) + flat("M-2.2 28H2.2L0 36Z", GOLD) + flat(f"M-2.6 {top}h5.2v5h-5.2Z", GOLD)


def _tuft(look, y=-53):
    return put(0, y, solid("M-2 0C-9 3-7 10-10 14L-4 12L-2 16L2 12L7 14C6 9 8 3 2 0Z", look.accent, depth=1.2))


def _sword(look):
    guard = flat("M-8-10Q-4-7 0-11Q4-7 8-10Q7-3 0-4Q-7-3-8-10Z", GOLD) + gem(0, -7, 1.7, look.aura)
    return _blade("M-3.4-8V-51L0-60L3.4-51V-8Z", look, "M0-10V-55") + _hilt(look) + guard


def _sabre(look):
    return (
        _blade("M-2.6-7Q-2-30-7-48L-3-47L-4-57C10-46 8-26 3.6-7Z", look, "M0-9Q2-32-2-46")
        + _hilt(look)
        + flat(oval(0, -6, 6.4, 2), GOLD)
    )


def _greatsword(look):
    runes = line("M0-16V-54M-2.4-24h4.8M-2.4-33l4.8-3M-2.4-44h4.8", look.aura, 1.3)
    guard = flat("M-12-16Q-7-9 0-14Q7-9 12-16Q12-3 0-4Q-12-3-12-16Z", GOLD) + gem(0, -9, 2.6, look.accent)
    return _blade("M-5.4-10L-7-56L0-70L7-56L5.4-10Z", look) + runes + _hilt(look) + guard


def _spear(look):
    return (
        _shaft(dark(look.cloth, 0.2))
        + _tuft(look)
        + _blade("M0-80Q2-70 5.4-63L0-55L-5.4-63Q-2-70 0-80Z", look, "M0-76V-57")
    )


def _snake_spear(look):
    blade = "M-2.6-56Q-7-61-2.6-66Q0-69-3.6-73Q-5-78-4-85L0-79L4-85Q1-77 3.4-73Q6-69 2.6-65Q0-61 2.6-56Z"
    return _shaft(BLACK) + _tuft(look) + _blade(blade, look)


def _glaive(look):
    blade = _blade("M-2-46L-3-60L-9-64L-3-67Q-3-77-8-87C10-80 16-62 6-46Z", look, "M2-48Q7-64-2-79")
    return (
        _shaft("#2c6a4c", -44)
        + _tuft(look, -41)
        + blade
        + flat("M-5-43Q-6-51 1-52L9-49L5-46L8-43Z", GOLD)
        + gem(0, -48, 1.2, RED)
    )


def _halberd(look):
    moon = cord("M0-60H7M0-53H7", GOLD, 1.2) + _blade("M14-71C3-65 3-48 14-42C9-51 9-62 14-71Z", look)
    return (
        _shaft(dark(RED, 0.3), -64)
        + _tuft(look, -48)
        + mirrored(moon)
        + _blade("M0-86L4-70L0-63L-4-70Z", look, "M0-82V-65")
    )


def _trident(look):
    blade = "M-3-55L-9-61L-9-77L-4-67L0-87L4-67L9-77L9-61L3-55Z"
    return _shaft(IRON) + _blade(blade, look, "M0-80V-57") + gem(0, -56, 2.6, look.accent)


def _cudgel(look):
    def cap(top):
        return solid(
            f"M-3.4 {top}h6.8v15h-6.8Z", GOLD, line(f"M-4 {top + 3}h8M-4 {top + 12}h8", dark(GOLD, 0.5), 0.7), 1.4
        )

    return cord("M0 24V-58", RED, 4) + cap(-70) + cap(20)


def _rake(look):
    teeth = "".join(
        flat(f"M{x - 1.4:g}-60L{x:g}-73L{x + 1.4:g}-60Z", STEEL, 0.5) for x in (i * 3.4 for i in range(-4, 5))
    )
    return _shaft(IRON) + teeth + solid("M-16-62H16V-55H-16Z", IRON, curl(0, -57, GOLD, 0.7), 1.2)


def _moon_spade(look):
    return (
        _shaft(BLACK)
        + _blade("M-14-77C-18-50 18-50 14-77C10-61-10-61-14-77Z", look)
        + cord(oval(-6, -52, 2.6) + oval(6, -52, 2.6), GOLD, 0.8)
    )


def _monk_staff(look):
    loop = cord("M0-54C16-56 14-72 5-70Q2-72 0-77", GOLD, 1.8) + cord(oval(9, -54, 3) + oval(12.6, -58, 2.6), GOLD, 0.7)
    return _shaft(dark(RED, 0.2)) + mirrored(loop) + gem(0, -63, 3, look.aura) + gem(0, -78, 2, GOLD)


def _axe(look):
    bit = _blade("M2-54Q10-55 14-66C27-56 27-38 14-28Q10-40 2-41Z", look, "M15-61C23-54 23-40 15-33")
    return (
        _shaft(BLACK, -60)
        + bit
        + flat("M-2-53L-13-48L-2-42Z", STEEL)
        + flat("M-4-55H5V-40H-4Z", look.metal)
        + gem(0.5, -47.5, 2.2, RED)
    )


def _club(look):
    spikes = "".join(mirrored(flat(f"M5 {y - 3}L13 {y - 1}L5 {y + 3}Z", STEEL)) for y in (-50, -41, -32))
    studs = "".join(gem(0, y, 1.6, STEEL) for y in (-50, -41, -32))
    return cord("M0 12V-24", WOOD, 3.2) + spikes + solid("M-4-22L-8-50Q0-64 8-50L4-22Z", IRON) + studs


def _hammer(look):
    ribs = line("M0-50C-9-46-9-30 0-26C9-30 9-46 0-50V-26", dark(look.metal, 0.4), 0.7)
    return (
        cord("M0 10V-28", dark(RED, 0.3), 3)
        + flat("M-3-49L0-57L3-49Z", STEEL)
        + solid(oval(0, -38, 12.6, 12), look.metal, ribs, 3.4)
    )


def _bow(look):
    limb = (
        cord("M0 0C3-10 1-20-9-28Q-11-32-7-36", look.accent, 2.8)
        + gem(-7, -36, 1.6, GOLD)
        + flat("M0-12L7-17L2-6Z", GOLD)
    )
    return line("M-10-30V30", WHITE, 0.7) + limb + put(0, 0, limb, sy=-1)


def _feather_fan(look):
    feather = solid(
        "M0 0C-7-12-6-26 0-33C6-26 7-12 0 0Z",
        WHITE,
        wash("M-8-34H8V-26L0-23L-8-26Z", IRON, 0.8) + line("M0-2V-28", "#b9b4b0", 0.5),
        1,
    )
    fan = "".join(put(0, -7, feather, turn, 1 - abs(turn) / 190) for turn in (-34, 34, -17, 17, 0))
    return cord("M0 6V-8", WOOD, 2.2) + fan + flat(oval(0, -10, 4.4), GOLD) + gem(0, -10, 2.4, JADE)


def _folding_fan(look):
    ribs = fanned(line("M0 0V-31", dark(look.cloth, 0.3), 0.5), 7, 96)
    leaf = (
        line("M-24-19Q0-43 24-19", look.accent, 6)
        + ribs
        + blossom(-6, -20, 4, look.accent)
        + blossom(8, -17, 3, look.accent)
    )
    return solid("M0 2L-24-19Q0-43 24-19Z", WHITE, leaf, 1.2) + cord("M0 3Q-3 9-2 14", look.accent, 1.4)


def _round_fan(look):
    silk = solid(
        oval(0, -24, 12.6),
        WHITE,
        line("M-9-16Q-2-20 5-31", WOOD, 0.8) + blossom(-2, -22, 4.4, look.accent) + blossom(5, -29, 3, look.accent),
        1.4,
    )
    return cord("M0 7V-12", WOOD, 1.6) + silk + cord(oval(0, -24, 12.6), GOLD, 1)


def _plantain_fan(look):
    veins = line("M0-12V-62" + "".join(f"M-15 {y - 9}L0 {y}L15 {y - 9}" for y in (-20, -29, -38, -47)), "#d9f0a0", 0.8)
    outline = "M0-11C-14-14-11-28-16-40C-20-58-8-66 0-63C8-66 20-58 16-40C11-28 14-14 0-11Z"
    return cord("M0 9V-14", dark(RED, 0.2), 2.4) + solid(outline, "#3fa85c", veins + line(outline, GOLD, 2.6))


def _whisk(look):
    hairs = solid(
        "M0-32C6-46 22-40 21-22Q20-10 26-2Q17-4 15-11Q15-5 16-1C6-10 14-32 2-30Z",
        WHITE,
        line("M5-36Q18-38 16-14", "#b9b4c0", 0.6),
        1.4,
    )
    return cord("M0 8V-30", WOOD, 2.2) + hairs + gem(0, -31, 2.6, GOLD)


def _brush(look):
    tip = solid("M-4-38C-10-48-2-56 1-66C3-56 10-48 4-38Z", WHITE, wash("M-9-70H9V-50Q0-46-9-52Z", RED), 1.4)
    return cord("M0 14V-36", BLACK, 3.6) + tip + flat("M-4.6-39H4.6L3-33H-3Z", GOLD)


def _lotus(look):
    petal = flat("M0 0C-7-5-5-14 0-18C5-14 7-5 0 0Z", "#ffb3cc", 0.6)
    bloom = "".join(put(0, -36, petal, turn) for turn in (-72, 72, -38, 38, 0))
    return glow(0, -44, 20, look.aura, alpha=0.7) + cord("M0 14Q-2-12 0-36", JADE, 1.8) + bloom


def _lantern(look):
    ribs = line("M15-44C9-40 9-28 15-24C21-28 21-40 15-44", GOLD, 0.6) + glow(15, -34, 8, "#fff2b0")
    lamp = (
        solid(oval(15, -34, 9, 9.6), RED, ribs)
        + flat("M11-46h8v3h-8ZM11-25h8v3h-8Z", GOLD)
        + cord("M15-21v8", RED, 1.4)
    )
    return glow(15, -34, 20, "#ffd070", alpha=0.7) + cord("M0 14V-36Q1-56 15-51V-46", WOOD, 1.6) + lamp


def _orb_staff(look):
    crook = cord("M0-52C-14-56-13-74-2-77M0-52C10-54 13-62 10-69", look.metal, 2.4)
    return (
        glow(0, -64, 18, look.aura)
        + _shaft(dark(look.cloth, 0.4), -53)
        + crook
        + gem(0, -64, 6, look.aura)
        + cord("M2-50Q9-44 6-34", look.accent, 1.4)
    )


def _bone_staff(look):
    return (
        cord("M0 30V-52", BONE, 2.6)
        + line("M-2-14h4M-2-26h4M-2-38h4M-2 12h4", INK, 0.6)
        + flame(0, -64, 1.4, look.aura)
        + skull(0, -57, 1.9)
    )


def _banner(look):
    trigrams = line("M8-62h12M8-58h5m2 0h5M8-54h12M8-33h5m2 0h5M8-29h12", BLACK, 1.4) + taiji(14, -43.4)
    return (
        _shaft(WOOD, -72)
        + solid("M3-68H25V-22L14-17L3-22Z", look.lining, trigrams + line("M3-68H25V-22L14-17L3-22Z", look.accent, 3))
        + cord("M-3-69H28", WOOD, 1.6)
    )


def _rod(look):
    knots = "".join(flat(f"M-3.6 {y}h7.2l-1 -6h-5.2Z", GOLD) for y in range(-9, -52, -6))
    return _hilt(look) + knots + gem(0, -59, 2.8, look.aura) + flat(oval(0, -7, 6, 2), JADE)


def _tablet(look):
    return solid("M-3.6 4L-4.6-28L0-34L4.6-28L3.6 4Z", light(JADE, 0.45), curl(0, -20, dark(JADE), 0.55), 1.4)


def _bell(look):
    chasing = line("M-12-24H12M-14-15H14", dark(GOLD, 0.5), 0.8) + curl(0, -17.4, dark(GOLD, 0.5), 0.8)
    body = solid("M-15-8Q-10-14-10-26C-10-38 10-38 10-26Q10-14 15-8Q0-4-15-8Z", GOLD, chasing, 3)
    return put(5, -3, glow(0, -22, 27, look.aura) + cord(oval(0, -38, 3.2), GOLD, 1.4) + body)


def _claws(look):
    return fanned(flat("M-1.6-3Q-3-14 3-24Q1-13 1.6-3Z", STEEL, 0.6), 3, 40)


WEAPONS = {
    "fist": Weapon(lambda look: "", "thrust"),
    "claws": Weapon(_claws, "slash"),
    "sword": Weapon(_sword, "slash"),
    "sabre": Weapon(_sabre, "slash"),
    "rod": Weapon(_rod, "slash"),
    "greatsword": Weapon(_greatsword, "smash"),
    "spear": Weapon(_spear, "thrust"),
    "snake_spear": Weapon(_snake_spear, "thrust"),
    "trident": Weapon(_trident, "thrust"),
    "moon_spade": Weapon(_moon_spade, "thrust"),
    "glaive": Weapon(_glaive, "slash"),
    "halberd": Weapon(_halberd, "slash"),
    "cudgel": Weapon(_cudgel, "smash"),
    "rake": Weapon(_rake, "smash"),
    "axe": Weapon(_axe, "smash"),
    "club": Weapon(_club, "smash"),
    "hammer": Weapon(_hammer, "smash"),
    "bow": Weapon(_bow, "shoot"),
    "monk_staff": Weapon(_monk_staff, "cast"),
    "feather_fan": Weapon(_feather_fan, "cast"),
    "folding_fan": Weapon(_folding_fan, "cast"),
    "round_fan": Weapon(_round_fan, "cast"),
    "plantain_fan": Weapon(_plantain_fan, "slash"),
    "whisk": Weapon(_whisk, "cast"),
    "brush": Weapon(_brush, "slash"),
    "lotus": Weapon(_lotus, "cast"),
    "lantern": Weapon(_lantern, "cast"),
    "orb_staff": Weapon(_orb_staff, "cast"),
    "bone_staff": Weapon(_bone_staff, "cast"),
    "banner": Weapon(_banner, "cast"),
    "tablet": Weapon(_tablet, "cast"),
    "bell": Weapon(_bell, "cast"),
}


def _shield(look):
    boss = wash(star(0, 0, 10, 5, 8), look.accent) + line(oval(0, 0, 12.4), look.metal, 3.4)
    return solid(oval(0, 0, 12.6), WOOD, boss) + gem(0, 0, 3.6, look.metal)


def _rabbit(look):
    ears = flat("M-1-7C-6-18 0-20 2-8ZM3-8C3-20 9-18 6-7Z", WHITE)
    return put(
        0,
        -3,
        solid(oval(-2, 2, 7.4, 5.6), WHITE, depth=1.4)
        + ears
        + flat(oval(3.6, -3.6, 5, 4.4), WHITE)
        + wash(oval(5, -4, 0.9), RED),
    )


HELD = {
    "shield": _shield,
    "ring": lambda look: cord(oval(0, 7, 9), GOLD, 2.4),
    "book": lambda look: put(0, 0, solid("M-6-9H7V8H-6Z", "#2d4a86", wash("M1-7H5V2H1Z", WHITE), 1.2), -10),
    "charm": lambda look: put(
        0, 0, flat("M-3 0H3V17H-3Z", "#f8dc58") + line("M-1.4 4h3M0 3v4l-1.4 2h3L0 11v4", RED, 0.7), 14
    ),
    "fire": lambda look: glow(0, -7, 13, look.aura) + flame(0, -7, 0.8, look.aura),
    "rabbit": _rabbit,
}
