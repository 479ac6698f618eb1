"""The real client program: on a virtual display under a real mouse, and where it cannot start.

Usage: test_client.py PROGRAM [TEST...]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = Path(sys.argv.pop(1))
PATIENCE = 60
# Nothing listens there.
NO_SERVER = "127.0.0.1:1"
# Leaks of the system's libraries, which a sanitized build would report as ours.
LEAKS_OF_OTHERS = Path(__file__).with_name("lsan.supp")


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.folder), "SDL_AUDIODRIVER": "dummy",
                            "LSAN_OPTIONS": f"suppressions={LEAKS_OF_OTHERS}"}


class Window(ProgramTest):
    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        display = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-fbdir", self.folder, "-noreset",
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + display.stdout.readline().strip()

    def xdotool(self, words):
        return subprocess.check_output(["xdotool", *words.split()], env=self.environment, text=True, timeout=PATIENCE)

    def log(self):
        return (self.folder / "log").read_text()

    def colours_on_screen(self):
        # The file's header and palette come first.
        pixels = (self.folder / "Xvfb_screen0").read_bytes()[-1280 * 800 * 4:]
        return len(set(memoryview(pixels).cast("I")))

    def wait_until(self, condition, what):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}; the log:\n{self.log()}")
            time.sleep(0.05)

    def test_draws_takes_clicks_at_any_size_and_ends_cleanly(self):
        self.start_display()
        # That platform opens with its splash pictures, which need no server.
        client = self.start(PROGRAM, "--platform", "android", "--server", NO_SERVER,
                            stdout=self.enterContext(open(self.folder / "log", "w")), stderr=subprocess.STDOUT)
        self.wait_until(lambda: self.colours_on_screen() > 100, "a picture")
        window = self.xdotool("search --name Velmoran").split()[0]

        self.xdotool(f"mousemove --window {window} 100 40 click 1")
        self.wait_until(lambda: "touch at 100, 600" in self.log(), "the click")

        self.xdotool(f"windowsize --sync {window} 568 640 mousemove --window {window} 50 430 click 1")
        self.wait_until(lambda: "touch at 100, 100" in self.log(), "the click in the narrowed window")

        client.terminate()
        self.assertEqual(client.wait(PATIENCE), 0, self.log())


class Refusals(ProgramTest):
    def test_each_obstacle_gives_one_line_and_a_failing_exit_code(self):
        (self.folder / "bin").mkdir()
        stray_copy = shutil.copy(PROGRAM, self.folder / "bin")
        for command, words in [([PROGRAM], "no display"),
                               ([stray_copy], "package folder is missing"),
                               ([PROGRAM, "--colour"], "--colour"),
                               ([PROGRAM, "--size", "0x640"], "--size"),
                               ([PROGRAM, "--server", "host:99999"], "--server"),
                               ([PROGRAM, "--platform", "toaster"], "--platform")]:
            with self.subTest(words):
                result = subprocess.run(command, env=self.environment, capture_output=True, text=True, timeout=PATIENCE)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stdout + result.stderr, rf"\Avelmoran: .*{words}.*\n\Z")


if __name__ == "__main__":
    unittest.main()
