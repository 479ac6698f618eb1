"""A guide points at a stage with white words above its icon, over the page itself: no page may put its sun there, nor
anything so light that the words are lost on it."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from backdrops import READABLE, drawn, white_contrast

from areas.story import chapter_maps
from builder.tables import data

# Where the guide's words stand over a stage's foot, as the chapter map draws them above an icon.
WORDS_ABOVE_FOOT = (115, 175)
WORDS_HALF_WIDTH = 70

SUN = (255, 251, 232)  # the disc of a page's sun or moon


def sunlit(pixel):
    return all(abs(channel - disc) <= 2 for channel, disc in zip(pixel, SUN))


def words_over(stage):
    top, bottom = (stage["y"] - lift for lift in reversed(WORDS_ABOVE_FOOT))
    return stage["x"] - WORDS_HALF_WIDTH, max(top, 0), stage["x"] + WORDS_HALF_WIDTH, max(bottom, 1)


class ChapterMapTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        rows = data("chapters")
        cls.chapters = [chapter for kind in ("common", "elite") for chapter in rows[kind]]
        cls.pages = {}
        for chapter in cls.chapters:
            if chapter["map"] not in cls.pages:
                cls.pages[chapter["map"]] = drawn(chapter_maps.SCENES[chapter["map"]], *chapter_maps.MAP)

    def stages(self):
        for chapter in self.chapters:
            for stage in chapter["stages"]:
                yield self.pages[chapter["map"]], stage

    def test_no_stage_has_the_sun_where_its_guide_words_stand(self):
        for picture, stage in self.stages():
            lit = sum(sunlit(pixel) for pixel in picture.crop(words_over(stage)).getdata())
            with self.subTest(stage=stage["name"]):
                self.assertEqual(lit, 0, f"{lit} sunlit pixels behind the words over {stage['name']}")

    def test_the_guide_words_over_every_stage_stand_out_from_the_page(self):
        for picture, stage in self.stages():
            contrast = white_contrast(picture, words_over(stage))
            with self.subTest(stage=stage["name"]):
                self.assertGreaterEqual(contrast, READABLE, f"white over {stage['name']} stands out {contrast:.2f}:1")


if __name__ == "__main__":
    unittest.main()
