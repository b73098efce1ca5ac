"""The real game in a real window, half the reference size, on a display of its own."""
import ctypes
import json
import os
import queue
import re
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

from programs import BUILD, drive

ZOOM = 0.5
SCREEN_HEIGHT = 1280
# Letters are drawn afresh at each size, so looks are compared in blocks of this many pixels.
BLUR = 8
PATIENCE = 120
WAY_IN = ["m_btnAgree", "m_btnEnter", "m_btnClickClose", "m_btnEnterGame", "m_btnShop"]
SHOP_TAB = 7


def rehearse(folder):
    """Taps the way in with the driver, and answers where each button lay and how it looked."""
    commands = []
    for name in WAY_IN:
        commands += [f"until {name} 120", "wait 2", "tree", f"shot {folder / name}.png", f"tap {name}"]
    trees = drive(folder / "rehearsal", *commands).stdout
    for name in WAY_IN:
        x, y, width, height = map(int, re.findall(rf"{name} \[(\d+) (\d+) (\d+)x(\d+)\]", trees)[-1])
        box = [round(edge * ZOOM) for edge in (x, y, x + width, y + height)]
        yield name, box, Image.open(folder / f"{name}.png").convert("RGB").reduce(round(1 / ZOOM)).crop(box)


def press_close_button(display_name, window):
    """Sends what a window manager would."""
    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("sent", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 24)]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    event = ClientMessage(type=33, window=window, message=x11.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(event))
    x11.XCloseDisplay(display)


class DisplayTest(unittest.TestCase):
    """Starts a display of its own, on which a program shows a window half the reference size."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.server = self.start(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "320x696x24"],
                                 stdout=subprocess.PIPE)
        self.display = ":" + self.server.stdout.readline().strip()
        # The display's own libraries keep what they allocate, which is no leak of ours.
        self.environment = {**os.environ, "DISPLAY": self.display, "SDL_AUDIODRIVER": "dummy",
                            "SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0",
                            "ASAN_OPTIONS": "detect_leaks=0"}

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def wait_for(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            self.assertLess(time.monotonic(), deadline, f"{what} never came")
            time.sleep(0.2)
        return result

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, capture_output=True,
                              text=True).stdout

    def window_of(self, program):
        window = int(self.wait_for("the window", lambda: self.xdotool("search", "--onlyvisible", "--class", program)))
        self.xdotool("windowmove", window, 0, 0)
        return window


class GalleryTest(DisplayTest):
    """Each kind of control, worked by the pointer and the keyboard of a real display."""

    def setUp(self):
        super().setUp()
        self.gallery = self.start([BUILD / "orvanthe-gallery"], env=self.environment, stdout=subprocess.PIPE)
        self.lines, self.places, self.pending = queue.Queue(), {}, []
        threading.Thread(target=lambda: [self.lines.put(line.strip()) for line in self.gallery.stdout],
                         daemon=True).start()
        self.window = self.window_of("orvanthe-gallery")

    def take(self):
        """The next line, noting a place on the way. Places come in screen units, y up."""
        line = self.lines.get(timeout=PATIENCE)
        if line.startswith("place "):
            name, x, y, width, height = line.split()[1:]
            top = SCREEN_HEIGHT - int(y) - int(height)
            self.places[name] = [round(int(n) * ZOOM) for n in (x, top, width, height)]
        return line

    def next_line(self):
        """The next thing that a control reports."""
        while self.pending or (line := self.take()).startswith("place "):
            if self.pending:
                return self.pending.pop(0)
        return line

    def hear(self, expected, passing=()):
        """Waits for what a control reports; only lines that start with one of `passing` may come first."""
        while (line := self.next_line()) != expected:
            self.assertTrue(line.startswith(tuple(passing)), f"'{line}' came before '{expected}'")

    def point(self, name, across=0.5):
        while name not in self.places:
            if not (line := self.take()).startswith("place "):
                self.pending.append(line)
        x, y, width, height = self.places[name]
        return x + round(width * across), y + height // 2

    def test_every_control_answers_the_real_pointer_and_keyboard(self):
        self.xdotool("mousemove", *self.point("Off"), "click", 1, "mousemove", *self.point("Button"), "click", 1)
        self.hear("clicked Button")

        self.xdotool("mousemove", *self.point("Slider", 0.02), "mousedown", 1, "sleep", 0.2, "mousemove",
                     *self.point("Slider", 0.5), "sleep", 0.2, "mousemove", *self.point("Slider", 1.2), "sleep", 0.2,
                     "mouseup", 1)
        self.hear("slider 10", passing=["slider"])

        self.xdotool("mousemove", *self.point("Toggle"), "click", 1)
        self.hear("toggle 1")
        self.xdotool("mousemove", *self.point("Dropdown"), "click", 1)
        self.xdotool("mousemove", *self.point("Option2"), "click", 1)
        self.hear("dropdown 2")

        self.xdotool("mousemove", *self.point("Field"), "click", 1, "sleep", 0.3, "type", "--delay", 50, "gift")
        self.xdotool("key", "Return")
        self.hear("field gift")
        subprocess.run(["xclip", "-selection", "clipboard"], input="礼包\n", env=self.environment, text=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        self.xdotool("mousemove", *self.point("Field"), "click", 1, "sleep", 0.3, "key", "ctrl+v", "sleep", 0.3,
                     "key", "Return")
        self.hear("field 礼包")

        self.xdotool("mousemove", *self.point("Row1"), "click", 1)
        self.hear("clicked Row1")
        self.xdotool("mousemove", *self.point("Scroll"), "click", 5, "click", 5, "click", 5)
        self.assertRegex(self.next_line(), r"^scroll \d+$")

        press_close_button(self.display, self.window)
        self.assertEqual(self.gallery.wait(PATIENCE), 0)


class WindowTest(DisplayTest):
    def test_without_a_display_it_says_so_in_one_line(self):
        result = subprocess.run([BUILD / "orvanthe", "--data-dir", self.folder], env={}, capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\A[^\n]*no display[^\n]*\n\Z")

    def enter_world(self):
        """Starts the game and taps the way into the world, as a player would; the last tap opens the shop."""
        display, xdotool = self.display, self.xdotool
        game = self.start([BUILD / "orvanthe", "--data-dir", self.folder / "data"], env=self.environment,
                          stderr=subprocess.PIPE)
        window = self.window_of("orvanthe")

        for name, box, look in rehearse(self.folder):
            def is_shown():
                shown = ImageGrab.grab(box, xdisplay=display).convert("RGB")
                difference = ImageChops.difference(shown.reduce(BLUR), look.reduce(BLUR))
                return max(ImageStat.Stat(difference).mean) < 8

            def is_gone_after_a_click():
                xdotool("mousemove", (box[0] + box[2]) // 2, (box[1] + box[3]) // 2, "click", 1, "sleep", 1)
                return not is_shown()

            self.wait_for(name, is_shown)
            self.wait_for(f"the answer to {name}", is_gone_after_a_click)
        return game, window

    def assert_saved_on_leaving(self, game, said=""):
        """The game ended as a close ends it, and its save holds the shop as the tab last open."""
        self.assertEqual(game.wait(PATIENCE), 0)
        told = game.stderr.read()
        self.assertNotIn("error]", told)
        self.assertIn(said, told)
        saved = json.loads(drive(self.folder / "data", "until LoginUIForm", "dump MyGameData").stdout)
        self.assertEqual(saved["ChildWindow"], SHOP_TAB)

    def test_clicks_lead_into_the_world_and_closing_saves(self):
        game, window = self.enter_world()
        press_close_button(self.display, window)
        self.assert_saved_on_leaving(game)

    def test_its_code_is_asked_for_in_large_pages_where_the_system_has_them_on(self):
        setting = Path("/sys/kernel/mm/transparent_hugepage/enabled")
        if not setting.exists() or "[never]" in setting.read_text():
            self.skipTest("large pages are turned off on this system")
        game = self.start([BUILD / "orvanthe", "--data-dir", self.folder / "data"], env=self.environment,
                          stderr=subprocess.PIPE)
        window = self.window_of("orvanthe")
        # The advice marks the large pages' part of the code's mapping, whether or not the system could collapse them
        # yet; what lies past the last whole large page stays apart.
        mappings = re.split(r"\n(?=[0-9a-f]+-[0-9a-f]+ )", Path(f"/proc/{game.pid}/smaps").read_text())
        code = [mapping for mapping in mappings if re.match(r"[0-9a-f]+-[0-9a-f]+ r-xp .*/orvanthe\n", mapping)]
        flags = [re.search(r"^VmFlags:(.*)$", mapping, re.M)[1].split() for mapping in code]
        self.assertTrue(any("hg" in each for each in flags), flags)
        press_close_button(self.display, window)
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_display_that_goes_away_is_a_close(self):
        game, _ = self.enter_world()
        self.server.kill()
        self.assert_saved_on_leaving(game, "The connection to the display broke")

    def test_a_window_destroyed_from_outside_is_a_close(self):
        game, window = self.enter_world()
        self.xdotool("windowclose", window)
        self.assert_saved_on_leaving(game, "The window was destroyed from outside")

    def test_a_hidden_window_destroyed_from_outside_is_a_close(self):
        # Nothing is drawn on a hidden window, so no failed request tells of its end.
        game = self.start([BUILD / "orvanthe", "--data-dir", self.folder / "data"], env=self.environment,
                          stderr=subprocess.PIPE)
        window = self.window_of("orvanthe")
        self.xdotool("windowunmap", window, "sleep", 1, "windowclose", window)
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertIn("The window was destroyed from outside", game.stderr.read())
