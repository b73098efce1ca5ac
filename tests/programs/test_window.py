"""The real game in a real window, half the reference size, on a display of its own."""
import ctypes
import json
import os
import re
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

from programs import BUILD, drive

ZOOM = 0.5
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


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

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

    def test_without_a_display_it_says_so_in_one_line(self):
        result = subprocess.run([BUILD / "orvanthe", "--data-dir", self.folder], env={}, capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\A[^\n]*no display[^\n]*\n\Z")

    def test_clicks_lead_into_the_world_and_closing_saves(self):
        server = self.start(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "320x696x24"], stdout=subprocess.PIPE)
        display = ":" + server.stdout.readline().strip()
        # The display's own libraries keep what they allocate, which is no leak of ours.
        environment = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy", "SDL_RENDER_DRIVER": "software",
                       "SDL_FRAMEBUFFER_ACCELERATION": "0", "ASAN_OPTIONS": "detect_leaks=0"}

        def xdotool(*arguments):
            return subprocess.run(["xdotool", *map(str, arguments)], env=environment, capture_output=True, text=True).stdout

        game = self.start([BUILD / "orvanthe", "--data-dir", self.folder / "data"], env=environment, stderr=subprocess.PIPE)
        window = int(self.wait_for("the window", lambda: xdotool("search", "--onlyvisible", "--class", "orvanthe")))
        xdotool("windowmove", window, 0, 0)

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

        press_close_button(display, window)
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertNotIn("error]", game.stderr.read())
        saved = json.loads(drive(self.folder / "data", "until LoginUIForm", "dump MyGameData").stdout)
        self.assertEqual(saved["ChildWindow"], SHOP_TAB)
