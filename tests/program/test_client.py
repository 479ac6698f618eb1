"""The real client program: on a virtual display under a real mouse, beside the local server, installed elsewhere, and
where it cannot start.

Usage: test_client.py PROGRAM [TEST...]
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = Path(sys.argv.pop(1))
PLAY = Path(__file__).parents[2] / "scripts/play"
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

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self, width=1280, height=800):
        self.screen_size = (width, height)
        display = self.start("Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-fbdir", self.folder,
                             "-noreset", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + display.stdout.readline().strip()

    def screen(self):
        """The screen's pixels, row by row, as 0xRRGGBB numbers."""
        width, height = self.screen_size
        # The file's header and palette come first.
        return memoryview((self.folder / "Xvfb_screen0").read_bytes()[-width * height * 4:]).cast("I")

    def colours_on_screen(self, left=0, top=0, right=None, bottom=None):
        width, height = self.screen_size
        right, bottom, pixels = right or width, bottom or height, self.screen()
        return len({pixel for y in range(top, bottom) for pixel in pixels[y * width + left:y * width + right]})

    def xdotool(self, words):
        return subprocess.check_output(["xdotool", *words.split()], env=self.environment, text=True, timeout=PATIENCE)

    def log(self):
        return (self.folder / "log").read_text()

    def tap_until(self, spots, condition, what):
        """Taps the spots in turn until the condition holds: a tap that comes before its button is lost."""
        deadline = time.monotonic() + PATIENCE
        while True:
            for x, y in spots:
                self.xdotool(f"mousemove --window {self.window} {x} {y} click 1")
                pause = time.monotonic() + 2
                while time.monotonic() < pause:
                    if condition():
                        return
                    time.sleep(0.05)
            self.assertLess(time.monotonic(), deadline, f"tapped in vain for {what}; the log:\n{self.log()}")

    def logged(self, words):
        return lambda: words in self.log()

    def wait_until(self, condition, what):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}; the log:\n{self.log()}")
            time.sleep(0.05)


class Window(ProgramTest):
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


class Play(ProgramTest):
    def children(self, parent):
        found = {}
        for stat in Path("/proc").glob("[0-9]*/stat"):
            try:
                # The name is in brackets and may hold spaces; the parent comes two fields after it.
                name, rest = stat.read_text().split("(", 1)[1].rsplit(")", 1)
            except OSError:
                continue
            if int(rest.split()[1]) == parent:
                found[name] = int(stat.parent.name)
        return found

    def command_line(self, process):
        return (Path("/proc") / str(process) / "cmdline").read_text().split("\0")[:-1]

    def is_listened_to(self, port):
        # Established connections whose local end is the port, in the kernel's hexadecimal.
        return any(line.split()[1].endswith(f":{port:04X}") and line.split()[3] == "01"
                   for line in Path("/proc/net/tcp").read_text().splitlines()[1:])

    def test_a_veteran_game_starts_its_own_server_in_its_own_folder_and_stops_it_at_the_end(self):
        self.start_display()
        data = self.folder / ".local/share/velmoran"
        play = self.start(PLAY, PROGRAM.parent, "--veteran", "--platform", "android",
                          stdout=self.enterContext(open(self.folder / "log", "w")), stderr=subprocess.STDOUT)
        self.wait_until(lambda: self.children(play.pid).keys() == {"velmoran", "velmoran-server"},
                        "the client and the server")
        processes = self.children(play.pid)
        server = processes["velmoran-server"]
        # A server that outlives the game must not outlive the test too.
        self.addCleanup(lambda: Path(f"/proc/{server}").exists() and os.kill(server, signal.SIGKILL))
        client = self.command_line(processes["velmoran"])
        self.assertEqual(self.command_line(server)[1:],
                         ["--port", "0", "--data-dir", str(data / "veteran/server"), "--veteran"])
        self.assertEqual(client[1:3], ["--data-dir", str(data / "veteran")])
        self.assertEqual(client[3], "--server")
        self.assertEqual(client[5:], ["--platform", "android"])
        port = int(client[4].removeprefix("127.0.0.1:"))
        self.wait_until(lambda: self.is_listened_to(port), "the client's connection")

        os.kill(processes["velmoran"], signal.SIGTERM)
        self.assertEqual(play.wait(PATIENCE), 0, self.log())
        self.assertFalse(Path(f"/proc/{server}").exists(), "the server outlived the game")
        self.assertEqual(sorted(path.name for path in data.iterdir()), ["veteran"])
        self.assertTrue((data / "veteran/server").is_dir())


class Hub(ProgramTest):
    """A veteran's first game by the mouse alone: the login frame, registration, the server, the role, and the hub."""
    WIDTH, HEIGHT = 1136, 640

    def window_is_up(self):
        # A window's plain body covers the middle of the screen, where the hub and the login frame are busy pictures.
        return self.colours_on_screen(480, 360, 960, 570) < 500

    def save_screenshot(self, name):
        from PIL import Image
        file = PROGRAM.parents[1] / "screens/program" / f"{name}.png"
        file.parent.mkdir(parents=True, exist_ok=True)
        Image.frombytes("RGB", (self.WIDTH, self.HEIGHT), bytes(self.screen()), "raw", "BGRX").save(file)

    def test_a_veteran_logs_in_to_the_hub_and_the_game_ends_cleanly(self):
        self.start_display(self.WIDTH, self.HEIGHT)
        play = self.start(PLAY, PROGRAM.parent, "--veteran", "--size", f"{self.WIDTH}x{self.HEIGHT}",
                          stdout=self.enterContext(open(self.folder / "log", "w")), stderr=subprocess.STDOUT)
        self.wait_until(self.logged("MODULE_ClientLoginResponse"), "the login frame")
        self.wait_until(lambda: self.colours_on_screen() > 1000, "the login frame's picture")
        self.window = self.xdotool("search --name Velmoran").split()[0]

        # The frame, then the registration that a new install offers, its notice, and the server's enter button.
        self.tap_until([(568, 480)], self.logged("ACCOUNTCENTER_AutoRegistResponse"), "the registration")
        self.tap_until([(568, 505)], self.logged("ACCOUNTCENTER_NoticeResponse"), "the notice")
        self.tap_until([(800, 120), (568, 475)], self.logged("USER_LoginGameResponse"), "the role's creation")
        self.tap_until([(1000, 590)], self.logged("USER_PlayerLoginResponse"), "the hub")
        # The hub greets with its announcement; its close button lies over an icon of the hub.
        self.wait_until(self.window_is_up, "the hub's announcement")
        self.tap_until([(985, 48)], lambda: not self.window_is_up(), "the announcement to close")

        time.sleep(1)
        self.save_screenshot("hub")
        self.assertFalse(self.window_is_up(), "a window stands over the hub")
        self.assertGreater(self.colours_on_screen(), 5000, "the hub is blank")
        self.assertNotIn("fault: ", self.log())

        client = self.xdotool(f"getwindowpid {self.window}").strip()
        os.kill(int(client), signal.SIGTERM)
        self.assertEqual(play.wait(PATIENCE), 0, self.log())


class Installed(ProgramTest):
    def test_an_installed_tree_runs_after_a_move_from_any_folder(self):
        first = self.folder / "first"
        subprocess.run(["cmake", "--install", PROGRAM.parent, "--prefix", first], check=True, capture_output=True,
                       timeout=PATIENCE)
        moved = first.rename(self.folder / "moved")
        elsewhere = self.folder / "elsewhere"
        data = elsewhere / "data"
        # Past the prologue of a first start, which needs no server.
        data.mkdir(parents=True)
        (data / "settings.json").write_text('{"isFirstRun": false}')
        self.start_display()

        server = self.start(moved / "bin/velmoran-server", "--port", "0", "--data-dir", data / "server", cwd=elsewhere,
                            stdout=subprocess.PIPE)
        address = server.stdout.readline().split()[-1]
        client = self.start(moved / "bin/velmoran", "--server", address, "--data-dir", data, cwd=elsewhere,
                            stdout=self.enterContext(open(self.folder / "log", "w")), stderr=subprocess.STDOUT)
        self.wait_until(self.logged("MODULE_ClientLoginResponse"), "the login frame")
        self.wait_until(lambda: self.colours_on_screen() > 1000, "the login frame's picture")
        self.window = self.xdotool("search --name Velmoran").split()[0]
        # The account that the frame's tap asks for comes from the installed server's own data.
        self.tap_until([(568, 480)], self.logged("ACCOUNTCENTER_AutoRegistResponse"), "the registration")
        self.assertNotIn("fault: ", self.log())

        client.terminate()
        self.assertEqual(client.wait(PATIENCE), 0, self.log())
        server.terminate()
        self.assertEqual(server.wait(PATIENCE), 0)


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
