"""The icon of every item and fate, from the rows of data/icons.json."""

from builder.catalogue import picture
from builder.tables import data
from parts.icons import icon, silhouette
from parts.light import glow, rays, sparkle
from parts.objects import OBJECTS, gem, shape, shard
from parts.ornament import orb
from parts.palette import GILT, INK, PARCHMENT, colour, tones
from parts.svg import around, at, circle, haloed, lighter, linear, mix, path, rect, shadowed, star

SIZE = (64, 64)


def subject(row, size):
    if row["shape"] in OBJECTS:
        words = [row["word"]] if "word" in row else []
        return at(0, 0, shadowed(OBJECTS[row["shape"]](row["colour"], *words), 1, 1.2), size / 58)
    light, middle, dark = tones(row["colour"])
    if "accent" in row:
        accent = tones(row["accent"])
        paint = linear(lighter(light), (0.45, middle), (0.68, accent[1]), mix(accent[1], accent[2], 0.5))
    else:
        paint = linear(lighter(light), (0.5, middle), mix(middle, dark, 0.7))
    return icon(row["shape"], size, paint)


def aura_of(row):
    return lighter(colour(row.get("accent", row["colour"])), 0.35)


def plain(row):
    return subject(row, 54)


def radiant(row):
    glints = at(19, -19, sparkle(9)) + at(-20, 15, sparkle(6))
    return rays(32, 10, aura_of(row)) + haloed(subject(row, 52), aura_of(row), 2) + glints


def fate(row):
    """A treasure sealed in a sphere."""
    tint = row["colour"]
    petals = around(8, path("M-11-21Q-10-29 0-31.5Q10-29 11-21Z", linear(*tones(tint)[:2]), tones(tint)[2], 0.8))
    sphere = orb(25, mix(colour(tint), "#101030", 0.5)) + circle(0, 0, 25, None, GILT, 1.8)
    treasure = subject({**row, "colour": row.get("accent", "gold"), "accent": row.get("accent", "gold")}, 39)
    return petals + sphere + glow(22, colour(tint), 0.8) + treasure + at(15, -16, sparkle(7))


def design(row):
    """The drawing from which a piece of equipment is made."""
    _, middle, dark = tones(row.get("accent", row["colour"]))
    sheet = path("M-22-23H22Q20 0 22 23H-22Q-20 0-22-23Z", PARCHMENT, INK, 1.2)
    rods = "".join(
        rect(-28, y + 1.5, 56, 4, GILT, 2, INK, 0.9) + shape(f"M-23 {y}h46v7h-46Z", middle, 1) for y in (-28, 21)
    )
    return at(0, 0, shadowed(sheet + silhouette(row["shape"], 36, mix(dark, INK, 0.3)) + rods), turn=-5)


def fragment(row):
    return at(-3, -3, subject(row, 48)) + at(17, 17, shadowed(shard(row["colour"])), 0.46)


def jewel(row):
    """A gem that grows with its level, and gains a setting and a blaze."""
    level, light = row["level"], tones(row["colour"])[0]
    stone = gem(row["colour"], row["sides"])
    if level >= 5:
        points = 8 if level < 8 else 12
        stone = path(star(points, 31, 23.5), GILT, INK, 1.2) + circle(0, 0, 21, INK) + at(0, 0, stone, 0.88)
    blaze = rays(32, 10, light) if level >= 7 else glow(30, light, level / 9)
    places = ((11, -13, 9), (-15, 11, 7), (17, 15, 6), (-16, -17, 6))[: (level + 2) // 3]
    glints = "".join(at(x, y, sparkle(size, light)) for x, y, size in places)
    return blaze + at(0, 0, shadowed(stone), 0.66 + level * 0.032) + glints


STYLES = {"plain": plain, "radiant": radiant, "fate": fate, "design": design, "shard": fragment, "gem": jewel}


def item(width, height, row):
    return at(width / 2, height / 2, STYLES[row.get("style", "plain")](row))


CATALOGUE = [picture(("RES_ITEM_PRE", row["id"]), SIZE, item, row) for row in data("icons")["icons"]]
