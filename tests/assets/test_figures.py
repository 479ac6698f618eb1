"""The rig cuts its pieces to fixed boxes; these tests keep the drawings inside them."""

import io
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from builder import raster
from builder.document import document
from figures.animate import animate
from figures.cast import looks, player_looks

FAINT = 40  # of 255: the hem of a glow may touch the edge


def cut_pieces(look):
    """The rects of the pieces whose drawing reaches their edge."""
    animation, sheet = animate(look).export("sheet.png")
    alpha = Image.open(io.BytesIO(raster.png(document(*sheet), 2))).getchannel("A")
    cut = []
    for piece in animation["pieces"]:
        x, y, width, height = (2 * value for value in piece["rect"])
        rim = alpha.crop((x, y, x + width, y + height))
        rim.paste(0, (1, 1, width - 1, height - 1))
        if rim.getextrema()[1] > FAINT:
            cut.append(piece["rect"])
    return cut


class FigureTest(unittest.TestCase):
    def test_no_piece_of_any_figure_is_cut_off(self):
        cast = {**looks(), **player_looks()}
        with ThreadPoolExecutor(3) as pool:
            faults = {name: cut for name, cut in zip(cast, pool.map(cut_pieces, cast.values())) if cut}
        self.assertEqual(faults, {})


if __name__ == "__main__":
    unittest.main()
