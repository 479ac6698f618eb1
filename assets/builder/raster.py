"""SVG to PNG and JPEG. An edit to this file redraws every picture."""

import io
import subprocess

from PIL import Image

from . import BuildError

JPEG_QUALITY = 90


def png(svg, density):
    result = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=svg, capture_output=True)
    if result.returncode:
        raise BuildError(f"rsvg-convert: {result.stderr.decode().strip()}")
    return result.stdout


def jpeg(svg, density):
    result = io.BytesIO()
    Image.open(io.BytesIO(png(svg, density))).convert("RGB").save(result, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return result.getvalue()
