"""A guide points at a stage with white words above its icon, over the page itself: no page may put its sun there."""

import io
import sys
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from areas.story import chapter_maps
from builder import raster
from builder.document import document
from builder.tables import data
from parts.svg import rect

# Where the guide's words stand over a stage's foot, as the chapter map draws them above an icon.
WORDS_ABOVE_FOOT = (115, 175)
WORDS_HALF_WIDTH = 70


def page(scene):
    width, height = chapter_maps.MAP
    svg = rect(0, 0, width, height, "#000") + scene(width, height)
    return Image.open(io.BytesIO(raster.png(document(width, height, svg), 1))).convert("RGB")


SUN = (255, 251, 232)  # the disc of a page's sun or moon


def sunlit(pixel):
    return all(abs(channel - disc) <= 2 for channel, disc in zip(pixel, SUN))


class ChapterMapTest(unittest.TestCase):
    def test_no_stage_has_the_sun_where_its_guide_words_stand(self):
        rows = data("chapters")
        pages = {}
        for chapter in (chapter for kind in ("common", "elite") for chapter in rows[kind]):
            picture = pages.setdefault(chapter["map"], page(chapter_maps.SCENES[chapter["map"]]))
            for stage in chapter["stages"]:
                top, bottom = (stage["y"] - lift for lift in reversed(WORDS_ABOVE_FOOT))
                box = (stage["x"] - WORDS_HALF_WIDTH, max(top, 0), stage["x"] + WORDS_HALF_WIDTH, max(bottom, 1))
                lit = sum(sunlit(pixel) for pixel in picture.crop(box).getdata())
                with self.subTest(stage=stage["name"]):
                    self.assertEqual(lit, 0, f"{lit} sunlit pixels behind the words over {stage['name']}")


if __name__ == "__main__":
    unittest.main()
