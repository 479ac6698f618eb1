"""Silhouettes of the icon set, outlined and embossed, around the origin."""

from builder import icon_set

from .palette import GOLD_LEAF, INK
from .svg import at, filtered, group, shadowed


def silhouette(name, size, fill, **style):
    """A flat icon in a square of `size`."""
    return at(-size / 2, -size / 2, group(icon_set.outline(name), fill=fill, **style), size / icon_set.SIZE)


def embossed(drawing, depth=1):
    """Lights a shape's upper left edges and shades its lower right ones."""

    def edge(name, shift, colour, opacity):
        return (
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{depth * 0.45}"/>'
            f'<feOffset dx="{shift * 0.7}" dy="{shift}" result="moved"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="moved" operator="out"/>'
            f'<feComposite in2="SourceAlpha" operator="in" result="{name}"/>'
        )

    merge = "".join(f'<feMergeNode in="{name}"/>' for name in ("SourceGraphic", "shade", "light"))
    edges = edge("shade", -depth * 1.3, "#30100a", 0.45) + edge("light", depth, "#ffffff", 0.8)
    return filtered(drawing, f"{edges}<feMerge>{merge}</feMerge>", 0.1)


def icon(name, size, fill=GOLD_LEAF, outline=INK):
    rim = silhouette(name, size, outline, stroke=outline, stroke_width=30, stroke_linejoin="round")
    return shadowed(rim + embossed(silhouette(name, size, fill), size / 56), size / 50, size / 45)
