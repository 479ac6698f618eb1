"""The title backdrop is cut to the window's shape; these tests keep its heroes where every window shows them."""

import io
import sys
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from areas.login import title
from builder import raster
from builder.document import document

FAINT = 40  # of 255: the hem of a glow may be cut


def drawn_extent(alpha, piece):
    """The box of what a piece really draws, from its pivot, y down."""
    x, y, width, height = piece["rect"]
    left, top, right, bottom = alpha.crop((x, y, x + width, y + height)).point(lambda a: 255 * (a > FAINT)).getbbox()
    pivot_x, pivot_y = piece["pivot"]
    return left - pivot_x, top - pivot_y, right - pivot_x, bottom - pivot_y


class TitleTest(unittest.TestCase):
    def test_every_hero_stays_inside_the_columns_that_every_window_shows(self):
        value, sheet = title.title().export("sheet.png")
        alpha = Image.open(io.BytesIO(raster.png(document(*sheet), 1))).getchannel("A")
        width, height = value["size"]
        self.assertEqual((width, height), title.FRAME)
        band = ((width - title.SEEN) / 2, 0, (width + title.SEEN) / 2, height)
        idle = next(movement for movement in value["movements"] if movement["name"] == "idle")
        riders = [track for track in idle["tracks"] if track.get("name") == title.RIDER]
        self.assertEqual(len(riders), 5)
        for rider in riders:
            left, top, right, bottom = drawn_extent(alpha, value["pieces"][rider["piece"]])
            for key in rider["keys"]:
                x, y = width / 2 + key["x"], height / 2 - key["y"]
                seen = (x + left * key["sx"], y + top * key["sy"], x + right * key["sx"], y + bottom * key["sy"])
                with self.subTest(piece=rider["piece"], frame=key["at"]):
                    self.assertTrue(all(a >= b for a, b in zip(seen[:2], band[:2])), f"{seen} leaves {band}")
                    self.assertTrue(all(a <= b for a, b in zip(seen[2:], band[2:])), f"{seen} leaves {band}")


if __name__ == "__main__":
    unittest.main()
