"""What stands on a chapter's page, and the pictures of a stage's window and its sweep."""

from builder.catalogue import animation, backdrop, picture
from builder.tables import data
from figures.animate import animate
from figures.cast import look_of
from parts.lettering import lettered, title
from parts.light import glow, rays
from parts.objects import chest, coins, fitted, open_chest, padlock, shape
from parts.ornament import arrow, band, stamp, stud, sunken
from parts.palette import GILT, GOLD, INK
from parts.svg import alpha, at, circle, ellipse, linear, path, rect, shadowed, star, stroke


def _stage_icons():
    rows = data("chapters")
    kinds = ("common", "elite", "activity")
    return sorted({stage["icon"] for kind in kinds for chapter in rows[kind] for stage in chapter["stages"]})


def locked_gate(width, height):
    """A stone gate shut with a padlock."""
    stone = linear("#8a8c94", "#50525c")
    gate = shape(f"M8 {height - 6}V22Q{width / 2} 0 {width - 8} 22V{height - 6}Z", stone, 2)
    doors = rect(20, 34, width - 40, height - 40, linear("#5a2a1c", "#2e140c"), 3, INK, 1.5)
    doors += stroke(f"M{width / 2} 34V{height - 6}", INK, 1.5)
    doors += "".join(circle(x, y, 2, GOLD) for x in (28, width - 28) for y in (46, 62, 78) if y < height - 10)
    return shadowed(gate + doors + at(width / 2, height * 0.55, padlock(), 0.7), 1.5, 2)


def path_dot(width, height):
    return circle(width / 2, height / 2, width / 2 - 1, linear("#fff2b0", "#d08a2a"), INK, 1)


def fight_mark(width, height, won):
    """A star for a won fight, a dim one for another."""
    fill = linear("#fff6b0", "#f0a020") if won else linear("#8a8a8a", "#4a4a4a")
    return at(width / 2, height / 2 + 1, path(star(5, width / 2 - 1, width / 4 - 0.5), fill, INK, 1))


def page_arrow(width, height):
    """Points right, to the next page."""
    return at(width / 2, height / 2, arrow(height * 0.9), turn=90)


def flag(width, height, cloth, tick=False):
    """A fight's pennant on its pole."""
    pole = rect(8, 4, 4, height - 8, linear("#e8d8b0", "#8a6a3a"), 1, INK, 0.8) + circle(10, 5, 4, GILT, INK, 0.8)
    banner = path(f"M12 9L{width - 4} 16L{width - 12} 24L{width - 4} 34L12 38Z", cloth, INK, 1.2)
    base = ellipse(10, height - 4, 10, 3.5, alpha(INK, 0.4))
    mark = ""
    if tick:
        mark = stroke(f"M{width * 0.38} 24L{width * 0.5} 31L{width * 0.72} 14", INK, 6) + stroke(
            f"M{width * 0.38} 24L{width * 0.5} 31L{width * 0.72} 14", GOLD, 3.2
        )
    return base + pole + banner + mark


def reward_chest(width, height, opened):
    """Shut, or open on its gold: both stand on the foot of the picture, the lid of the open one within its top."""
    scale = width / 70
    foot = height - 3 - 25 * scale
    if not opened:
        return at(width / 2, foot, chest(), scale)
    return at(width / 2, height * 0.4, glow(width * 0.5, "#ffe080", 0.9)) + at(width / 2, foot, open_chest(), scale)


def chevrons(width, height):
    """The marks between a window's fight flags."""
    d = f"M4 6L{width / 2} {height / 2}L4 {height - 6}M{width / 2} 6L{width - 4} {height / 2}L{width / 2} {height - 6}"
    return stroke(d, INK, 6) + stroke(d, GOLD, 3.4)


def finish_glow(width, height):
    return at(width / 2, height / 2, glow(width / 2, "#fff0a0", 0.8) + rays(width / 2, 16, "#ffe080"))


def name_plate(width, height):
    """The dark strip under a stage's name and stars, which fades at both ends."""
    return band(width, height, "#140a08", 0.9, GOLD)


def material_box(width, height):
    """The setting of a compound's piece or material, on the map that the workshop sent the player to."""
    return sunken(width, height, 2, 8, linear("#2a2030", "#120c18"), 2) + rect(3, 3, width - 6, height - 6, None, 7, "#c8a060", 2)


def copper_coins(width, height):
    return fitted(width, height, coins)


CATALOGUE = [
    [animation(("RES_STAGE_ICON_PRE", icon), animate, look_of(icon)) for icon in _stage_icons()],
    picture("RES_STAGE_CLOSESTAGE", (76, 84), locked_gate),
    picture("RES_STAGE_POINT", (9, 9), path_dot),
    picture("RES_STAGE_PROGRESS_FIN", (16, 16), fight_mark, True),
    picture("RES_STAGE_PROGRESS_GRAY", (16, 16), fight_mark, False),
    picture("RES_STAGE_TONGGUAN", (60, 34), stamp, "通关"),
    picture("RES_STAGE_NAME_BG", (120, 36), name_plate),
    picture("RES_EQUIP_COMB_BOX", (84, 84), material_box),
    picture("RES_STAGE_ARROW", (56, 84), page_arrow),
    picture("RES_FUBEN1_FLAG", (48, 58), flag, linear("#9a9a9a", "#5a5a5a")),
    picture("RES_FUBEN1_FLAG_PASS", (48, 58), flag, linear("#ff6a4a", "#b0221a")),
    picture("RES_FUBEN1_FLAG_PASSED", (48, 58), flag, linear("#ff6a4a", "#b0221a"), True),
    picture("RES_FUBEN1_BOX", (84, 72), reward_chest, False),
    picture("RES_FUBEN1_BOX_OPEN", (84, 72), reward_chest, True),
    picture("RES_EQUIP_SIGN", (30, 26), chevrons),
    picture("RES_FUBEN2_SHINE", (200, 200), finish_glow),
    picture("RES_FUBEN2_TAOFA_FINISH", (200, 64), title, "讨伐完成"),
    picture("RES_FUBEN2_TONGMONEY", (40, 40), copper_coins),
]
