"""A guide points at an icon of the hub's top row with white words just under it, over the sky: at every window's
shape the sky there must let them be read."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from backdrops import READABLE, drawn, white_contrast

from areas.hub import home

SKY = (2000, home.HEIGHT)
# The rows of the window, from its top, in which the words under the top row's icons stand, and their size.
TIP_ROWS = (95, 210)
WORDS = (140, 36)
SHAPES = ((1136, 640), (960, 640), (960, 720))


class HubSkyTest(unittest.TestCase):
    def test_the_guide_words_under_the_top_row_stand_out_from_the_sky_at_every_shape(self):
        sky = drawn(home.sky, *SKY)
        # The hub fits the sky to the window's height, and a drag shows any part of its width.
        for width, height in SHAPES:
            scale = height / SKY[1]
            words_width, words_height = (extent / scale for extent in WORDS)
            top, bottom = (row / scale for row in TIP_ROWS)
            boxes = [
                (left, row, left + words_width, row + words_height)
                for left in range(0, round(SKY[0] - words_width), 20)
                for row in range(round(top), round(bottom - words_height) + 1, 6)
            ]
            contrast, box = min((white_contrast(sky, box), box) for box in boxes)
            with self.subTest(shape=f"{width}x{height}"):
                self.assertGreaterEqual(contrast, READABLE, f"white at {box[0]:.0f}, {box[1]:.0f} stands out {contrast:.2f}:1")


if __name__ == "__main__":
    unittest.main()
