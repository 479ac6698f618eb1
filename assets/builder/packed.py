"""The decoded form that the game loads in place of a big PNG: far cheaper to read than the PNG's filters and rows.

Beside `x.png` lies `x.pixels`, and beside `x.pvr.ccz`, a PNG too, `x.pvr.pixels`. It holds the bytes "VPX1", then
width, height, the count of runs and the size of the body, each a little-endian uint32, then the body deflated. The
body is the runs, each a pair of uint32: wholly clear pixels to skip, then solid ones to copy; then the solid pixels in
order, as RGBA with their alpha multiplied in, rounded as the game rounds. A sheet is mostly clear, so the body is
often smaller than the picture.
"""

import io
import multiprocessing
import posixpath
import struct
import zlib
from concurrent.futures import ProcessPoolExecutor

import numpy as np
from PIL import Image

from . import cache
from .cache import Output

MAGIC = b"VPX1"
# Below this many pixels a PNG is read about as fast.
LEAST_PIXELS = 256 * 256
_PNG = b"\x89PNG\r\n\x1a\n"


def path_of(png_path):
    return posixpath.splitext(png_path)[0] + ".pixels"


def pixels_of(png_file):
    """The picture's pixel count when it is a PNG, or 0."""
    with open(png_file, "rb") as file:
        head = file.read(24)
    if not head.startswith(_PNG) or head[12:16] != b"IHDR":
        return 0
    width, height = struct.unpack(">II", head[16:24])
    return width * height


def encode(png):
    """The packed form of a PNG's bytes."""
    with Image.open(io.BytesIO(png)) as image:
        rgba = np.array(image.convert("RGBA"))
    height, width = rgba.shape[:2]
    alpha = rgba[..., 3:].astype(np.uint32)
    rgba[..., :3] = (rgba[..., :3].astype(np.uint32) * alpha + 127) // 255
    flat = rgba.reshape(-1, 4)
    solid = flat[:, 3] != 0
    edges = np.flatnonzero(np.diff(np.concatenate(([0], solid.astype(np.int8), [0]))))
    starts, ends = edges[0::2], edges[1::2]
    clear = starts - np.concatenate(([0], ends[:-1]))
    runs = np.stack([clear, ends - starts], axis=1).astype("<u4")
    body = runs.tobytes() + flat[solid].tobytes()
    return MAGIC + struct.pack("<IIII", width, height, len(runs), len(body)) + zlib.compress(body, 6)


_wanted = []


def _pack(index):
    path, png = _wanted[index]
    return path_of(path), cache.store(Output(path_of(path), png.read_bytes(), encode))


def forms(files, jobs):
    """The packed forms of the big PNGs among `files` (path -> cached file), as more of the same."""
    _wanted[:] = [(path, cached) for path, cached in files.items() if pixels_of(cached) >= LEAST_PIXELS]
    with ProcessPoolExecutor(max(jobs, 1), multiprocessing.get_context("fork")) as pool:
        return dict(pool.map(_pack, range(len(_wanted)), chunksize=4))
