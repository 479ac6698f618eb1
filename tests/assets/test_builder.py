"""Runs a copy of the builder on small catalogues of its own."""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
PRELUDE = """
from builder.animation import Animation
from builder.catalogue import *
from parts.svg import *
def flat(width, height, colour): return rect(0, 0, width, height, linear(colour, colour))
"""
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.package = self.root / "build/package"
        shutil.copytree(ROOT / "assets", self.root / "assets", ignore=shutil.ignore_patterns("areas", "__pycache__"))
        self.write("src/content/resources/test.inc", 'RESOURCE(RES_A, "ui/a.png")\nRESOURCE(RES_N, "ui/n_%d.pvr.ccz")')
        scratch = self.root / "build/package-work"
        scratch.mkdir(parents=True)
        for icon_set in ROOT.glob("build/package-work/*.tgz"):
            shutil.copy(icon_set, scratch)

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def catalogue(self, *rows, helpers=""):
        self.write("assets/areas/test.py", f"{PRELUDE}{helpers}\nCATALOGUE = [{', '.join(rows)}]")

    def run_builder(self, *arguments):
        command = [sys.executable, "-B", self.root / "assets/build.py", "--jobs", "2", *arguments]
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def build(self, *arguments):
        result = self.run_builder(*arguments)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def files(self):
        files = (file for file in self.package.rglob("*") if file.is_file())
        return {file.relative_to(self.package).as_posix(): file.stat().st_mtime_ns for file in files}

    def image(self, path):
        with Image.open(self.package / path) as image:
            return image.convert("RGBA")

    def test_an_edit_redraws_only_its_files_and_removes_what_is_gone(self):
        kept = 'picture(("RES_N", 7), (4, 4), flat, "#00ff00")'
        self.catalogue('picture("RES_A", (5, 3), flat, "#ff0000")', kept, 'raw("old/x.bin", bytes, 3)')
        self.build()
        before = self.files()
        self.assertEqual(self.build(), "")

        self.catalogue('picture("RES_A", (5, 3), flat, "#0000ff")', kept)
        self.build()
        after = self.files()
        self.assertEqual(after.keys(), {"ui/a@2x.png", "ui/n_7@2x.pvr.ccz"})
        self.assertEqual(after["ui/n_7@2x.pvr.ccz"], before["ui/n_7@2x.pvr.ccz"])
        self.assertEqual(self.image("ui/a@2x.png").getcolors(), [(10 * 6, BLUE)])

    def test_a_big_picture_gets_its_decoded_form_beside_it_and_a_small_one_none(self):
        self.write("src/content/resources/test.inc", 'RESOURCE(RES_A, "ui/a.png")\nRESOURCE(RES_B, "ui/b.png")')
        half_clear = '<rect width="150" height="300" fill="#ff8000" fill-opacity="0.5"/>'
        self.catalogue('picture("RES_A", (300, 300), lambda w, h: ' + repr(half_clear) + ', density=1)',
                       'picture("RES_B", (20, 20), flat, "#ff0000")')
        self.build()
        self.assertEqual(self.files().keys(), {"ui/a.png", "ui/a.pixels", "ui/b@2x.png"})
        packed = (self.package / "ui/a.pixels").read_bytes()
        self.assertEqual(packed[:4], b"VPX1")
        width, height, runs, size = struct.unpack("<IIII", packed[4:20])
        body = zlib.decompress(packed[20:])
        self.assertEqual((width, height, runs, len(body)), (300, 300, 300, size))
        # Each row: its solid half, then the clear half that the next row's run skips.
        self.assertEqual(struct.unpack("<4I", body[:16]), (0, 150, 150, 150))
        *colour, alpha = self.image("ui/a.png").getpixel((0, 0))
        premultiplied = bytes([(channel * alpha + 127) // 255 for channel in colour] + [alpha])
        self.assertEqual(body[runs * 8 : runs * 8 + 4], premultiplied)

    def test_a_lost_file_and_a_changed_path_are_noticed(self):
        self.catalogue('picture("RES_A", (2, 2), flat, "#ff0000")')
        self.build()
        (self.package / "ui/a@2x.png").unlink()
        self.build()
        self.assertEqual(self.files().keys(), {"ui/a@2x.png"})

        self.write("src/content/resources/test.inc", 'RESOURCE(RES_A, "moved/a.png")')
        self.build()
        self.assertEqual(self.files().keys(), {"moved/a@2x.png"})

    def test_a_faulty_row_is_named_and_fails_every_build(self):
        faults = {
            'raw("RES_NONE", bytes)': "RES_NONE is not in",
            'raw("RES_N", bytes)': "does not take the values",
            'raw("ui/a.png", bytes), picture("RES_A", (2, 2), flat, "#ff0000")': "made by both",
            'picture("RES_A", (2, 2), lambda w, h: "<g>")': "test: RES_A: rsvg-convert",
            'raw("RES_A", lambda: 1 / 0)': "ZeroDivisionError",
        }
        for rows, message in faults.items():
            self.catalogue(rows)
            for attempt in range(2):
                with self.subTest(rows=rows, attempt=attempt):
                    result = self.run_builder()
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(message, result.stderr)

    def test_each_piece_fills_its_own_rect_of_the_sheet(self):
        helpers = (
            "def pieces():\n"
            "    made = Animation(10, 10)\n"
            "    for i in range(9):\n"
            "        overflowing = rect(-2, -3, 99, 99, ('#ff0000', '#0000ff')[i % 2])\n"
            "        made.piece(overflowing, (20 - i, 4 + i * 3), (2, 3))\n"
            "    return made\n"
        )
        self.catalogue('animation("fx/a.ExportJson", pieces)', helpers=helpers)
        self.build()
        animation = json.loads((self.package / "fx/a.ExportJson").read_text())
        sheet = self.image("fx/" + animation["sheet"].replace(".", "@2x."))
        self.assertEqual(len(animation["pieces"]), 9)
        for i, piece in enumerate(animation["pieces"]):
            x, y, width, height = (value * 2 for value in piece["rect"])
            colours = sheet.crop((x, y, x + width, y + height)).getcolors()
            self.assertEqual(colours, [((20 - i) * (4 + i * 3) * 4, (RED, BLUE)[i % 2])])

    def test_the_check_names_each_key_without_its_text_or_its_own_file(self):
        self.write("src/content/resources/test.inc",
                   'RESOURCE(RES_A, "ui/a.png")\nRESOURCE(RES_B, "ui/a.png")\nRESOURCE(RES_ITEM_PRE, "item/%d.png")')
        self.write("src/content/strings/test.inc",
                   'TEXT(sys_yes, "y")\nUNWRITTEN(sys_no, 0)\nTEXT(sys_blank, "")\nTEXT_LIST(sys_days,\n    "一", " ")')
        items = [{"id": 5, "name": "剑", "icon": 7}, {"id": 6, "icon": 8}]
        self.write("data/items.json", json.dumps({"items": items}))
        self.catalogue('raw(("RES_ITEM_PRE", 7), bytes)')
        result = self.run_builder("--check")
        self.assertNotEqual(result.returncode, 0)
        faults = result.stderr.splitlines()[1:]
        self.assertEqual([fault.strip() for fault in faults], [
            "strings: sys_no has no text",
            "strings: sys_blank has an empty text",
            "strings: sys_days has an empty text",
            "resources: RES_A (ui/a.png) has no recipe in assets/areas",
            "resources: RES_B has the path of RES_A; each key has a file of its own",
            "resources: RES_ITEM_PRE 8 has no recipe, for 6 in data/items.json",
        ])

        self.write("src/content/resources/test.inc",
                   'RESOURCE(RES_A, "ui/a.png")\nRESOURCE(RES_ITEM_PRE, "item/%d.png")')
        self.write("src/content/strings/test.inc", 'TEXT(sys_yes, "y")\nTEXT_LIST(sys_days,\n    "一", "二")')
        self.catalogue('raw(("RES_ITEM_PRE", 7), bytes)', 'raw(("RES_ITEM_PRE", 8), bytes)', 'raw("RES_A", bytes)')
        self.assertEqual(self.build("--check"), "")

if __name__ == "__main__":
    unittest.main()
