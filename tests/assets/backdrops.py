"""Drawing a backdrop as the game shows it, and how well a guide's plain white words read over a part of it."""

import io
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from builder import raster
from builder.document import document
from parts.svg import rect

# White words read over a box when they stand out from its lightest tenth by at least this contrast ratio.
READABLE = 1.5


def drawn(scene, width, height):
    """The backdrop as stored: opaque, on black."""
    svg = rect(0, 0, width, height, "#000") + scene(width, height)
    return Image.open(io.BytesIO(raster.png(document(width, height, svg), 1))).convert("RGB")


def _luminance(pixel):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4

    red, green, blue = (linear(channel) for channel in pixel)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def white_contrast(picture, box):
    """The contrast ratio of white over the lightest tenth of `box`: a sun or a cloud under a few of the words is
    enough to lose them."""
    lights = sorted(_luminance(pixel) for pixel in picture.crop(tuple(round(edge) for edge in box)).getdata())
    return 1.05 / (lights[len(lights) * 9 // 10] + 0.05)
