"""Wraps a drawing into an SVG file, together with the gradients, filters and clips that it refers to."""

import hashlib
import re

_definitions = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{10})\)")


def define(tag, attributes, content):
    """Returns a `url(#...)` for a definition. It is named by its content, so drawings may be mixed freely."""
    name = "d" + hashlib.sha1(f"{tag} {attributes} {content}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def _collect(drawing, found):
    for name in _REFERENCE.findall(drawing):
        if name not in found:
            found[name] = _definitions[name]
            _collect(found[name], found)
    return found


def document(width, height, drawing):
    definitions = "".join(_collect(drawing, {}).values())
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'color-interpolation-filters="sRGB"><defs>{definitions}</defs>{drawing}</svg>'
    ).encode()
