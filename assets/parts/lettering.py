"""Words and digits as pictures."""

from builder import fonts

from .palette import GOLD_LEAF
from .svg import group, shadowed, text

OUTLINE = "#4a1508"


def lettered(x, y, words, size, fill=GOLD_LEAF, outline=OUTLINE, weight=0.035, **style):
    """Outlined words centred on (x, y). `weight` fattens the strokes by that share of the size."""

    def layer(paint, spread, drop=0):
        edge = {"stroke": paint, "stroke_width": spread, "stroke_linejoin": "round"}
        return text(x, y + drop, words, size, paint, **edge, **style)

    body, rim = size * weight, size * weight + 1.8 + size * 0.07
    return layer(outline, rim, size * 0.04) + layer(outline, rim) + layer(fill, body)


def title(width, height, words, fill=GOLD_LEAF, outline=OUTLINE):
    """A recipe: words as large as fit the picture."""
    ems = sum(0.6 if character.isascii() else 1 for character in words)
    size = min(height * 0.76, (width - 4) / (ems + 0.2))
    return shadowed(lettered(width / 2, height / 2 - 1, words, size, fill, outline), 1, 1)


def digit(width, height, character, fill=GOLD_LEAF, outline=OUTLINE):
    """A recipe: one fat, slanted character that fills its cell."""
    size = height * 0.98 - 2
    glyph = lettered(0, 0, "−" if character == "-" else character, size, fill, outline, 0.07, font=fonts.PLAIN)
    stretch = width / (size * 0.72 + 2)
    return group(glyph, transform=f"translate({width / 2} {height * 0.48}) skewX(-5) scale({stretch:.3f} 1)")
