"""Plain SVG: elements, paints, transforms and filters. Drawings are strings, joined with +; y runs down."""

import math
from xml.sax.saxutils import escape

from builder import fonts
from builder.document import define


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else value


def element(tag, content="", **attributes):
    """An underscore in an attribute's name becomes a hyphen; None leaves the attribute out."""
    pairs = "".join(
        f' {name.replace("_", "-")}="{_value(value)}"' for name, value in attributes.items() if value is not None
    )
    return f"<{tag}{pairs}>{content}</{tag}>" if content else f"<{tag}{pairs}/>"


def _painted(tag, fill, stroke, line, **attributes):
    if stroke:
        attributes = {"stroke": stroke, "stroke_width": line, "stroke_linejoin": "round", **attributes}
    return element(tag, fill=fill or "none", **attributes)


def rect(x, y, width, height, fill, radius=0, stroke=None, line=1, **style):
    return _painted("rect", fill, stroke, line, x=x, y=y, width=width, height=height, rx=radius or None, **style)


def circle(x, y, radius, fill, stroke=None, line=1, **style):
    return _painted("circle", fill, stroke, line, cx=x, cy=y, r=radius, **style)


def ellipse(x, y, rx, ry, fill, stroke=None, line=1, **style):
    return _painted("ellipse", fill, stroke, line, cx=x, cy=y, rx=rx, ry=ry, **style)


def path(d, fill, stroke=None, line=1, **style):
    return _painted("path", fill, stroke, line, d=d, **style)


def stroke(d, colour, line=1, **style):
    """An open line with round ends. A gradient needs a path that is neither level nor upright."""
    return path(d, None, colour, line, **{"stroke_linecap": "round", **style})


def polygon(points):
    """The path data through some points."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(points, outer, inner):
    """The path data of a star around the origin."""
    return polygon(polar(inner if i % 2 else outer, i * 180 / points) for i in range(points * 2))


def text(x, y, words, size, fill, anchor="middle", font=fonts.TITLE, **style):
    """One line, with y at the middle of its height."""
    style = {"font_family": font, "font_weight": "bold", "font_size": size, "text_anchor": anchor, **style}
    return element("text", escape(str(words)), x=x, y=y + size * 0.36, fill=fill, **style)


def group(*drawings, **style):
    return element("g", "".join(drawings), **style)


def at(x, y, drawing, scale=1, turn=0):
    """Moves a drawing's origin to (x, y). `scale` may be a pair; `turn` is in degrees clockwise."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(drawing, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})")


def mirrored(drawing, x=0):
    """A drawing and its reflection in the upright line at x."""
    return drawing + at(2 * x, 0, drawing, (-1, 1))


def around(count, drawing, start=0):
    """Copies of a drawing, turned evenly about the origin."""
    return "".join(at(0, 0, drawing, turn=start + i * 360 / count) for i in range(count))


def faded(drawing, opacity):
    return group(drawing, opacity=opacity)


def clipped(drawing, outline):
    """The part of a drawing inside `outline`, which is made of plain shapes."""
    return group(drawing, clip_path=define("clipPath", "", outline))


def masked(drawing, mask):
    """A drawing that shows where `mask` is white."""
    region = 'maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="6000" height="6000"'
    return group(drawing, mask=define("mask", region, mask))


def mix(first, second, share):
    """The colour `share` of the way from one "#rrggbb" to another."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour, share=0.3):
    return mix(colour, "#ffffff", share)


def darker(colour, share=0.3):
    return mix(colour, "#000000", share)


def alpha(colour, opacity):
    return f"{colour[:7]}{round(opacity * 255):02x}"


def _stops(stops):
    even = [stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop) for i, stop in enumerate(stops)]
    return "".join(element("stop", offset=offset, stop_color=colour) for offset, colour in even)


def linear(*stops, to=(0, 1)):
    """A gradient, top to bottom unless `to` says otherwise. A stop is a colour or (offset, colour)."""
    return define("linearGradient", f'x2="{to[0]}" y2="{to[1]}"', _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


def filtered(drawing, primitives, margin=0.5):
    """Runs filter primitives over a drawing's box, widened by `margin` of its size on each side."""
    region = f'x="{-margin}" y="{-margin}" width="{1 + 2 * margin}" height="{1 + 2 * margin}"'
    return group(drawing, filter=define("filter", f'{region} color-interpolation-filters="sRGB"', primitives))


def blurred(drawing, radius, margin=1):
    return filtered(drawing, f'<feGaussianBlur stdDeviation="{radius}"/>', margin)


def shadowed(drawing, blur=1.4, drop=1.6, colour="#000000", opacity=0.55):
    return filtered(
        drawing,
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{drop}" result="shape"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="shape" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
    )


def haloed(drawing, colour, blur=3, opacity=1):
    return shadowed(drawing, blur, 0, colour, opacity)


def greyed(drawing):
    return filtered(drawing, '<feColorMatrix type="saturate" values="0"/>', 0.2)


def dimmed(drawing, brightness=0.7):
    channels = "".join(f'<feFunc{channel} type="linear" slope="{brightness}"/>' for channel in "RGB")
    return filtered(drawing, f"<feComponentTransfer>{channels}</feComponentTransfer>", 0.2)


def hazed(drawing, colour, share):
    """A drawing seen through air of that colour."""
    veil = f'<feFlood flood-color="{colour}" flood-opacity="{share}"/>'
    return filtered(drawing, veil + '<feComposite in2="SourceGraphic" operator="atop"/>', 0.1)
