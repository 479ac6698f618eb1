"""Torsos, arms and legs. A torso's origin is the hip, an arm's the shoulder and a leg's its top."""

from collections import namedtuple
from dataclasses import replace

from .ink import BLACK, BONE, GOLD, INK, JADE, RED, WHITE, blend, blossom, cord, curl, dark, flame, flat, flesh
from .ink import gem, light, line, oval, put, scales, skull, solid, wash

Outfit = namedtuple("Outfit", "torso arm leg")

HAND = 21  # from the shoulder
_CHEST = "M-7-34Q-13-32-13-24L-11-8H11L12.6-24Q12-32 7-34Z"
_SHORT_SKIRT = "M-11-11Q-15-2-18 8Q0 14 17 8Q14-2 11-11Z"


def _collar(look, colour):
    under = wash("M-5-35L3-24L8-35Z", look.tone) + line("M-4-34L3-25L7-34", WHITE, 2)
    return under + cord("M-6.6-34L2-23", colour, 2.2) + cord("M9-34Q4-21-6-14", colour, 2.2)


def _sash(look, top=-14):
    band = solid(f"M-12 {top}Q0 {top + 2} 12 {top}V{top + 6}Q0 {top + 8}-12 {top + 6}Z", look.accent, depth=1)
    return band + line(f"M-11.6 {top + 3}Q0 {top + 5} 11.6 {top + 3}", look.metal, 0.8)


def _hem(path, look):
    return line(path, look.metal, 6.4) + line(path, look.lining, 4.6)


def _robe(look):
    folds = line("M-8-4Q-11 6-13 16M10-4Q13 6 14 16", dark(look.cloth, 0.4), 0.7, 0.7)
    trim = _hem("M-22 18Q0 25 21 18", look) + curl(-11, 12, look.metal) + curl(14, 11, look.metal, 0.7)
    skirt = solid("M-11-11Q-15 4-21 18Q0 25 20 18Q15 4 11-11Z", look.cloth, folds + trim, 3.4)
    apron = solid(
        "M-2-8H7L9 12L3.4 16L-3 12Z", look.accent, line("M-.4-8L-1 11L3.4 13.8L7.2 11L5.4-8", look.metal, 0.6), 1
    )
    pendant = line("M-7-8V0", RED, 0.7) + gem(-7, 1, 2, JADE)
    return (
        skirt
        + apron
        + pendant
        + solid(_CHEST, look.cloth, _collar(look, look.lining))
        + _sash(look)
        + gem(2.6, -10, 2.4, JADE)
    )


def _gown(look):
    pleats = line("M-3-10Q-6 8-8 22M3-10V23M8-10Q11 8 13 22", dark(look.lining, 0.25), 0.6)
    dye = blend("M-30 2H30V25H-30Z", (look.accent, 0), (look.accent, 0.65))
    under = solid(
        "M-10-16C-13 0-18 12-27 20Q-18 24-11 22Q-3 26 5 23Q14 25 22 20C16 10 13-2 10-16Z", look.lining, dye + pleats, 3
    )
    petals = blossom(-12, 5, 3, WHITE) + blossom(-8, -3, 2, WHITE)
    near = solid(
        "M-10-16C-13-2-17 6-23 13Q-4 14 2-15Z", look.cloth, line("M-23 13Q-4 14 2-15", look.metal, 2.6) + petals, 2
    )
    far = solid("M10-16C13-4 15 4 20 11Q7 10 3-15Z", look.cloth, line("M20 11Q7 10 3-15", look.metal, 2.6), 1)
    bodice = (
        wash("M-5-35H8L7-17H-3Z", look.tone)
        + flat("M-5-25Q2-28 9-25V-14H-5Z", look.lining)
        + cord("M-5.6-34L-3-17M8.6-34L7.6-17", look.metal, 1)
    )
    ties = cord("M2-14C-2-6 3 2-1 12M3.4-14C8-6 4 0 8 8", look.accent, 1.6)
    chest = solid("M-7-34Q-12-32-12-25L-10-14H10L11.6-25Q11-32 7-34Z", look.cloth, bodice)
    return (
        under
        + near
        + far
        + chest
        + ties
        + put(0, 0, _sash(look, -19), sx=0.9, sy=1)
        + blossom(2.6, -15, 3.6, light(look.accent, 0.5))
    )


def _belt(look):
    buckle = flat("M-2-15L3-17L8-15L8.6-9L3-5.4L-2.6-9Z", GOLD) + gem(3, -11.4, 2.2, look.accent)
    return solid("M-12.6-14Q0-12 12.6-14V-8Q0-6-12.6-8Z", dark(look.accent, 0.25), depth=1) + buckle


def _armour(look):
    metal = look.metal
    skirt = solid("M-11-11Q-17 0-20 12Q0 18 19 12Q16 0 11-11Z", look.cloth, line("M-20 12Q0 18 19 12", look.lining, 4))
    tassets = "".join(
        solid(outline, metal, scales(-20, -8, 20, 12, metal) + line(edge, GOLD, 3.2), 1.6)
        for outline, edge in (
            ("M-12-10Q-17-2-19 6Q-10 11-2 8L0-10Z", "M-19 6Q-10 11-2 8"),
            ("M12-10Q16-2 18 6Q13 10 7 8L5-10Z", "M18 6Q13 10 7 8"),
        )
    )
    flap = solid("M-1-8H7L8 10L3 14L-2 10Z", look.accent, curl(3.4, 6, GOLD, 0.6), 1)
    chest = solid(_CHEST, metal, scales(-14, -24, 14, -8, metal) + cord("M-13-24Q-4-20 3-25Q8-21 13-24", GOLD, 1.1))
    mirror = flat(oval(3, -22.4, 4.8), GOLD) + gem(3, -22.4, 3, light(look.aura, 0.3))
    scarf = solid("M-10-35Q2-31 11-35L11-31Q3-25-10-30Z", look.accent, depth=1)
    return skirt + tassets + flap + chest + mirror + scarf + _belt(look)


def _tunic(look):
    slit = _hem("M-18 8Q0 14 17 8", look) + line("M3-8L4 12", dark(look.cloth, 0.5), 0.8) + curl(-8, 3, look.metal, 0.8)
    knot = solid("M-5-9L-11 6L-6 4L-4 8L-1-9Z", look.accent, depth=1) + flat(oval(-3.4, -10, 2.8), look.accent)
    return (
        solid(_SHORT_SKIRT, look.cloth, slit)
        + solid(_CHEST, look.cloth, _collar(look, look.lining))
        + _sash(look)
        + knot
    )


def _soldier(look):
    plates = line(
        "".join(f"M-14 {y}H14" for y in range(-26, 6, 5)) + "".join(f"M{x}-30V6" for x in range(-9, 12, 4)),
        dark(look.metal, 0.5),
        0.6,
    )
    vest = solid("M-9-33L-4-33Q2-26 7-33L11-32L11.6-10L14 3Q0 8-14 3L-11-10Z", look.metal, plates)
    scarf = solid("M-9-35Q2-31 10-35L9-30L3-24L-8-30Z", look.accent, depth=1)
    return solid(_SHORT_SKIRT, look.cloth) + solid(_CHEST, look.cloth) + vest + scarf + _sash(look)


def _pelt(look):
    stripes = wash("M-18-2L-7 0L-18 3ZM17-3L7 0L17 3ZM-4 3L0 12L3 2Z", INK, 0.7)
    return solid("M-11-11Q-16-2-18 7L-12 5L-9 11L-3 7L2 13L7 7L12 10L17 6Q15-2 11-11Z", look.cloth, stripes)


def _bare(look):
    muscles = line("M-8-23Q-2-19 3-23Q7-19 11-23M3-29V-15M-1-17h8", dark(look.tone, 0.4), 0.7)
    return flesh(_CHEST, look.tone, muscles) + _pelt(look) + _belt(look)


def _paunch(look):
    belly = flesh("M-2-34C-3-26-9-20-7-11Q3-3 13-11C15-20 9-26 8-34Z", look.tone, line("M3-14q1.4 1.4 2.4 0", INK, 0.6))
    lapel = cord("M-3-34C-4-26-10-20-8-10", look.lining, 1.8)
    skirt = solid(_SHORT_SKIRT, look.cloth, _hem("M-18 8Q0 14 17 8", look))
    return skirt + solid(_CHEST, look.cloth) + _sash(look, -10) + belly + lapel


def _bib(look):
    def skirt(colour, places):
        leaf = solid("M0-2C-8 4-6 13 0 19C6 13 8 4 0-2Z", colour, line("M0 2V15", dark(colour), 0.5), 1.2)
        return "".join(put(x, -10, leaf, -x * 2.8) for x in places)

    leaves = skirt(look.lining, (-9, 9, -3, 4)) + skirt(light(look.cloth, 0.5), (-6.5, 7, 0.5))
    bib = solid("M-2-31H7L12-19L10-9H-8L-9-19Z", look.cloth, blossom(2, -21, 4, GOLD), 1.4)
    return flesh(_CHEST, look.tone) + bib + leaves + cord("M-6-33Q2-25 9-33", GOLD, 1.4) + _sash(look)


def _bones(look):
    ribs = cord("M1-34V-8", BONE, 2.4) + cord("M-10-29Q1-25 11-29M-10-23Q1-19 11-23M-8-17Q1-14 9-17", BONE, 2)
    return wash(_CHEST, INK, 0.85) + ribs + _pelt(look) + _sash(look)


def _hand(look):
    return flesh(
        oval(0, HAND, 4.3), look.tone, line(f"M1 {HAND - 1}h3M1 {HAND + 1.2}h2.6", dark(look.tone, 0.35), 0.5), 1.2
    )


def _wide_sleeve(look):
    cuff = _hem("M7 16.6Q-3 19-14 23", look) + curl(-2, 10, look.metal, 0.6)
    return _hand(look) + solid("M-4.6-2Q0-6 4.6-2Q6 8 6.6 17Q-2 20-13 24C-13 14-8 6-4.6-2Z", look.cloth, cuff)


def _bracer(colour):
    return solid("M-4.8 11H4.8L4.2 18H-4.2Z", colour, line("M-5 13H5M-5 16H5", dark(colour, 0.4), 0.5), 1.2)


def _tight_sleeve(look):
    return (
        solid("M-4.6-2Q0-6 4.6-2Q7 6 4.6 13H-4.6Q-7 6-4.6-2Z", look.cloth, depth=2) + _bracer(look.metal) + _hand(look)
    )


def _pauldron(look):
    lower = solid("M-7.6 2H7.6L8 8Q0 11-8 8Z", look.metal, line("M-8 8Q0 11 8 8", GOLD, 2.4), 1.2)
    return (
        lower
        + solid("M-8.6 3C-10-9 10-9 8.6 3Q0 7-8.6 3Z", look.metal, line("M-9 3Q0 7 9 3", GOLD, 2.8), 1.6)
        + gem(0, -0.6, 1.8, look.accent)
    )


def _bare_arm(look):
    arm = flesh("M-4.4-2Q0-6 4.4-2Q6 6 3.6 18H-3.6Q-6 6-4.4-2Z", look.tone, depth=1.6)
    return arm + cord("M-4.8 5Q0 6.4 4.8 5M-4 15.4Q0 16.6 4 15.4", look.metal, 1.6) + _hand(look)


def _bone_arm(look):
    return cord("M0 0V18", BONE, 2.8) + flat(oval(0, 0, 3.6) + oval(0, 10, 2.4), BONE) + _hand(look)


def _trousers(colour):
    return solid("M-5.4-3H5.4Q7.4 6 4.4 14H-4.4Q-7.4 6-5.4-3Z", colour, depth=2)


def _boot(look, colour=BLACK):
    sole = line("M-6 23.4H11", WHITE, 2.4) + line("M-5 12.6H5", look.metal, 2.6)
    return solid("M-4.8 11.4H4.8L4.4 17.4Q8 18.6 10.4 17.4Q11.4 23 7 24H-5Z", colour, sole, 1.4)


def _booted_leg(look):
    return _trousers(dark(look.cloth, 0.45)) + _boot(look)


def _greaved_leg(look):
    return (
        _trousers(dark(look.cloth, 0.3))
        + _boot(look, dark(look.metal, 0.35))
        + flat("M-3 9.6L1 7.4L5.4 9.6L4.4 15L1 17L-2.4 15Z", look.metal)
    )


def _slippered_leg(look):
    return flat("M-3-3H3V20H-3Z", look.lining) + solid("M-4 19H3Q7 21 9 19Q10 24 5 24H-4Z", look.accent, depth=1)


def _bare_leg(look):
    foot = flesh(
        "M-4 8H4L3.4 18.4Q10 19 9.4 24H-4.4Z", look.tone, line("M5 22v2M7.2 22v2", dark(look.tone, 0.4), 0.5), 1.4
    )
    return foot + _trousers(dark(look.accent, 0.2)) + cord("M-3.8 17H3.6", look.metal, 1.3)


def _bone_leg(look):
    return cord("M0 0V22H7", BONE, 3) + flat(oval(0, 12, 2.6), BONE)


OUTFITS = {
    "robe": Outfit(_robe, _wide_sleeve, _booted_leg),
    "gown": Outfit(_gown, _wide_sleeve, _slippered_leg),
    "armour": Outfit(_armour, lambda look: _tight_sleeve(look) + _pauldron(look), _greaved_leg),
    "tunic": Outfit(_tunic, _tight_sleeve, _booted_leg),
    "soldier": Outfit(_soldier, _tight_sleeve, _booted_leg),
    "bare": Outfit(_bare, _bare_arm, _bare_leg),
    "paunch": Outfit(_paunch, _wide_sleeve, _booted_leg),
    "bib": Outfit(_bib, _bare_arm, _bare_leg),
    "bones": Outfit(_bones, _bone_arm, _bone_leg),
}


def _kasaya(look):
    bricks = line(
        "M-20-18H20M-20-9H20M-20 0H20M-20 9H20M4-27v9M-4-18v9M8-18v9M-10-9v9M2-9v9M-5 0v9M9 0v9M-12 9v9M2 9v9",
        GOLD,
        0.8,
    )
    outline = "M6-34L12-31Q12-4 19 13Q0 21-19 14L-12-13Q0-20 6-34Z"
    return solid(outline, RED, bricks + line(outline, GOLD, 2.6)) + cord(oval(7, -25, 2.2), JADE, 1.2)


_NECKLACE = ((-8, -30), (10.6, -30), (-5.4, -24.6), (8.6, -24.6), (-1, -20.6), (4.6, -20.6))
EXTRAS = {
    "kasaya": _kasaya,
    "beads": lambda look: "".join(gem(x, y, 2.9, "#8a4426") for x, y in _NECKLACE),
    "skulls": lambda look: "".join(skull(x, y, 0.75) for x, y in _NECKLACE),
    "fur": lambda look: solid(
        "M-14-35H14L16-28L11-28L10-23L5-26L2-21L-2-26L-7-22L-9-27L-16-26Z", look.lining, depth=1.4
    ),
    "pelt": lambda look: _pelt(replace(look, cloth="#f2a23a")) + _belt(look),
    "gourd": lambda look: put(
        -14,
        -2,
        flat("M0-8C4-8 4-3 2-2C8 0 7 9 0 9C-7 9-8 0-2-2C-4-3-4-8 0-8Z", "#e09a3a") + line("M-2.4-2h4.8", RED, 1.4),
        15,
    ),
}


def torso(look):
    art = OUTFITS[look.outfit].torso(look) + "".join(EXTRAS[name](look) for name in look.extras)
    return put(0, 0, art, sx=look.girth, sy=1)


def arm(look):
    return put(0, 0, OUTFITS[look.outfit].arm(look), sx=look.girth**0.7, sy=1)


def leg(look):
    art = put(0, 0, OUTFITS[look.outfit].leg(look), sx=look.girth**0.6, sy=1)
    if look.fire_wheels:
        art += flame(-6, 24, 0.8, "#ff7a2a") + flame(9, 25, 0.6, "#ff7a2a") + cord(oval(2, 26, 8, 3.4), GOLD, 1.8)
    return art
