"""What a player feels: the real game in a real window on a display of its own, measured from outside.

Each figure is printed beside its target and beside the limit that a bare window of the same size, with the game's
font, reaches in the same run. `--quick` measures for a few seconds where the full run takes minutes, so that CI can
keep the bench working; its figures are no verdict.
"""
import argparse
import ctypes
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

ROOT = Path(__file__).resolve().parents[1]
BUILD = Path(os.environ.get("ORVANTHE_BUILD", ROOT / "build"))
DISPLAY_SIZE = (1280, 1400)
# The game's window on that display: the screen at one pixel a unit, in the middle.
WINDOW_SIZE = (640, 1280)
WINDOW_AT = ((DISPLAY_SIZE[0] - WINDOW_SIZE[0]) // 2, (DISPLAY_SIZE[1] - WINDOW_SIZE[1]) // 2)
NOW = "2031-03-10T12:00:00"
PATIENCE = 120
# Looks are compared in blocks of this many pixels, as sparks and flames move.
BLUR = 8
SETTINGS = {"default": {}, "software": {"SDL_RENDER_DRIVER": "software"}}
# Into the world with the bag open, where the hero stands in the first stronghold; then auto battle, and he fights.
WAY_IN = ["LoginUIForm/m_btnEnter", "SelectHeroUIForm/m_btnEnterGame", "MainUIForm/m_btnBag"]
TO_A_FIGHT = ["HeroInfoWindow/m_btnAuto"]
PLACES = {"login": "login screen, standing", "standing": "bag open, standing", "in a fight": "bag open, in a fight"}
# For each place: the game's share of a core, its resident memory, and the display server's share meanwhile.
TARGETS = {"login": ("at most 3%", "at most 100 MB", "at most 2%"),
           "standing": ("at most 3%", "at most 100 MB", "at most 2%"),
           "in a fight": ("at most 4%", "at most 70 MB", "at most 2%")}


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def x11():
    """Xlib itself: a look at part of the screen costs a few milliseconds, where a whole screenshot costs a hundred."""
    library = ctypes.CDLL("libX11.so.6")
    library.XOpenDisplay.restype, library.XOpenDisplay.argtypes = ctypes.c_void_p, [ctypes.c_char_p]
    library.XDefaultRootWindow.restype, library.XDefaultRootWindow.argtypes = ctypes.c_ulong, [ctypes.c_void_p]
    library.XGetImage.restype = ctypes.POINTER(XImage)
    library.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    library.XFree.argtypes = [ctypes.c_void_p]
    library.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return library


def processor_seconds(pid):
    """The processor time that a process's threads have taken, those that ended included."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def megabytes(kilobytes):
    return kilobytes / 1024


class SoundServer:
    """A sound server of its own that plays into nothing, as a desktop's would into its speakers."""

    def __enter__(self):
        self.folder = tempfile.TemporaryDirectory()
        socket = Path(self.folder.name) / "native"
        environment = {**os.environ, "HOME": self.folder.name, "XDG_RUNTIME_DIR": self.folder.name}
        self.server = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                        "--use-pid-file=no", "-L", "module-null-sink sink_name=silence",
                                        "-L", f"module-native-protocol-unix socket={socket} auth-anonymous=1"],
                                       env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.environment = {"SDL_AUDIODRIVER": "pulseaudio", "PULSE_SERVER": f"unix:{socket}"}
        deadline = time.monotonic() + 30
        while subprocess.run(["pactl", "info"], env={**os.environ, **self.environment},
                             capture_output=True).returncode != 0:
            if self.server.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("The sound server did not start")
            time.sleep(0.05)
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()
        self.folder.cleanup()


class Display:
    """A virtual display of the measured size, with no window manager."""

    def __init__(self, sound):
        self.sound = sound

    def __enter__(self):
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                                        f"{DISPLAY_SIZE[0]}x{DISPLAY_SIZE[1]}x24"], stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self.server.stdout.readline().strip()
        self.environment = {**os.environ, "DISPLAY": self.name}
        for name in ("SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION", "SDL_VIDEODRIVER"):
            self.environment.pop(name, None)
        self.environment.update(self.sound.environment)
        self.x11 = x11()
        self.connection = self.x11.XOpenDisplay(self.name.encode())
        self.root = self.x11.XDefaultRootWindow(self.connection)
        return self

    def __exit__(self, *_):
        self.x11.XCloseDisplay(self.connection)
        self.server.terminate()
        self.server.wait()

    def grab(self, box=None):
        """What the window's area shows, or part of it, in window pixels."""
        left, top, right, bottom = box or (0, 0, *WINDOW_SIZE)
        image = self.x11.XGetImage(self.connection, self.root, WINDOW_AT[0] + left, WINDOW_AT[1] + top, right - left,
                                   bottom - top, 0xFFFFFFFF, 2)
        if not image:
            raise OSError("The screen could not be read")
        shown = image.contents
        try:
            return Image.frombuffer("RGBX", (shown.width, shown.height),
                                    ctypes.string_at(shown.data, shown.bytes_per_line * shown.height), "raw", "BGRX",
                                    shown.bytes_per_line, 1).convert("RGB")
        finally:
            self.x11.XFree(shown.data)
            self.x11.XFree(image)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(WINDOW_AT[0] + x), str(WINDOW_AT[1] + y), "click", "1"],
                       env=self.environment, check=True, capture_output=True)


def looks_like(shown, expected, tolerance=10):
    difference = ImageChops.difference(shown.reduce(BLUR), expected.reduce(BLUR))
    return max(ImageStat.Stat(difference).mean) < tolerance


def is_drawn(shown):
    """Anything but one flat colour: the window has had a frame."""
    return any(high - low > 16 for low, high in shown.reduce(BLUR).getextrema())


class Process:
    """A program started on the display, with its share of a core and its memory read from /proc."""

    def __init__(self, command, environment):
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.process.poll() is None:
            self.process.terminate()
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def processor_seconds(self):
        return processor_seconds(self.process.pid)

    def status(self, key):
        return int(re.search(rf"^{key}:\s+(\d+)", Path(f"/proc/{self.process.pid}/status").read_text(), re.M)[1])

    def wait_until(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            if self.process.poll() is not None:
                raise RuntimeError(f"The program ended before {what}:\n{self.process.stderr.read()}")
            if time.monotonic() > deadline:
                raise RuntimeError(f"{what} never came")
            time.sleep(0.01)
        return result

    def seconds_until(self, condition, display):
        """From the process's start to the end of the first look at the window that shows it drawn."""
        while True:
            if self.process.poll() is not None:
                raise RuntimeError(f"The program ended before it drew:\n{self.process.stderr.read()}")
            if time.monotonic() - self.started > PATIENCE:
                raise RuntimeError("Nothing was drawn")
            try:
                if condition(display.grab()):
                    return time.monotonic() - self.started
            except OSError:
                pass

    def load(self, seconds, display):
        """Its share of a core, and its resident memory at the end and at the most, over that many seconds; and the
        shares that the display server took meanwhile to show what it drew, and the sound server to play what it
        mixed."""
        servers = display.server.pid, display.sound.server.pid
        begun, used, served = time.monotonic(), self.processor_seconds(), [processor_seconds(pid) for pid in servers]
        resident = []
        while time.monotonic() - begun < seconds:
            time.sleep(min(1, seconds - (time.monotonic() - begun)))
            resident.append(megabytes(self.status("VmRSS")))
        elapsed = time.monotonic() - begun
        share = (self.processor_seconds() - used) / elapsed
        display_share, sound_share = ((processor_seconds(pid) - before) / elapsed for pid, before in zip(servers, served))
        return {"core %": 100 * share, "display %": 100 * display_share, "sound %": 100 * sound_share,
                "resident MB": resident[-1], "most resident MB": max(resident),
                "peak MB": megabytes(self.status("VmHWM")), "threads": self.status("Threads")}


def make_late_save(folder):
    """Ten minutes of seeded play by the driver's reference player."""
    result = subprocess.run([BUILD / "orvanthe-drive", "--data-dir", folder, "--seed", "1", "--now", NOW],
                            input="start Soldier\nplay 600\n", capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"The late save could not be made:\n{result.stderr}")


def rehearse(save, folder):
    """Where each button of the way in lies, and how the screen looks before it is tapped and after the last."""
    copy = folder / "rehearsal"
    shutil.copytree(save, copy)
    commands = []
    for step, name in enumerate(WAY_IN + TO_A_FIGHT):
        commands += [f"until {name} 120", "wait 2", "tree", f"shot {folder}/step{step}.png", f"tap {name}"]
    result = subprocess.run([BUILD / "orvanthe-drive", "--data-dir", copy, "--seed", "1", "--now", NOW],
                            input="\n".join(commands) + "\n", capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"The way in could not be rehearsed:\n{result.stderr}")
    steps = []
    for step, name in enumerate(WAY_IN + TO_A_FIGHT):
        leaf = name.split("/")[-1]
        x, y, width, height = map(int, re.findall(rf"{leaf} \[(\d+) (\d+) (\d+)x(\d+)\]", result.stdout)[0])
        steps.append(((x + width // 2, y + height // 2), (x, y, x + width, y + height),
                      Image.open(folder / f"step{step}.png").convert("RGB")))
    return steps


def enter_the_world(game, display, steps):
    """Clicks the way in as a player does, each button once it looks as it should."""
    for centre, box, look in steps:
        game.wait_until(f"the button at {centre}", lambda: looks_like(display.grab(box), look.crop(box)))
        shown = display.grab(box)
        for _ in range(5):
            display.click(*centre)
            clicked = time.monotonic()
            while time.monotonic() - clicked < 2 and looks_like(display.grab(box), shown, 3):
                time.sleep(0.1)
            if not looks_like(display.grab(box), shown, 3):
                break
    time.sleep(1)


def launch(display, save, folder, environment, runs):
    """Process start to the login screen drawn, for the game and for the bare window."""
    login = Image.open(folder / "step0.png").convert("RGB")
    game, bare = [], []
    for run in range(runs):
        data = folder / f"launch{len(list(folder.glob('launch*')))}"
        shutil.copytree(save, data)
        with Process([BUILD / "orvanthe", "--data-dir", data], environment) as process:
            game.append(process.seconds_until(lambda shown: looks_like(shown, login), display))
        with Process([BUILD / "orvanthe-bare"], environment) as process:
            bare.append(process.seconds_until(is_drawn, display))
    return game, bare


def in_the_world(display, save, folder, steps, environment, seconds, keep):
    """The game on the login screen, then standing in the world and then fighting, and the bare window, each for that
    many seconds."""
    data = folder / "world"
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(save, data)
    figures = {}
    login = steps[0][2]
    with Process([BUILD / "orvanthe", "--data-dir", data], environment) as game:
        game.wait_until("the login screen", lambda: looks_like(display.grab(), login))
        time.sleep(1)
        for what, way in ("login", []), ("standing", steps[:len(WAY_IN)]), ("in a fight", steps[len(WAY_IN):]):
            enter_the_world(game, display, way)
            figures[what] = game.load(seconds, display)
            if keep:
                display.grab().save(keep / f"{environment.get('SDL_RENDER_DRIVER', 'default')} {what}.png")
    with Process([BUILD / "orvanthe-bare"], environment) as bare:
        bare.seconds_until(is_drawn, display)
        figures["bare"] = bare.load(seconds, display)
    return figures


def inside(display, quick):
    """The bench's own loops: drawn frames in a window of the display, and headless play."""
    environment = {**display.environment, "ORVANTHE_BENCH_QUICK": "1"} if quick else display.environment
    result = subprocess.run([BUILD / "orvanthe-bench", "--benchmark_format=json",
                             "--benchmark_filter=DrawnFight|PlayWithoutDrawing"],
                            env=environment, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"The bench failed:\n{result.stderr}")
    return {run["name"].split("/")[0]: run for run in json.loads(result.stdout)["benchmarks"]}


def row(what, figure, target, limit=""):
    print(f"| {what} | {figure} | {target} | {limit} |")


def spread(values, unit, scale=1):
    return f"median {statistics.median(values) * scale:.0f} {unit}, most {max(values) * scale:.0f} {unit}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quick", action="store_true", help="a few seconds of each, for CI")
    parser.add_argument("--keep", type=Path, help="a folder to leave the screenshots in")
    arguments = parser.parse_args()
    seconds, runs = (5, 2) if arguments.quick else (30, 7)

    with tempfile.TemporaryDirectory() as temporary, SoundServer() as sound, Display(sound) as display:
        folder = Path(temporary)
        save = folder / "save"
        make_late_save(save)
        steps = rehearse(save, folder)
        copy_ms = float(subprocess.run([BUILD / "orvanthe-bare", "copy"], capture_output=True, text=True,
                                       check=True).stdout)

        print(f"On a {DISPLAY_SIZE[0]}x{DISPLAY_SIZE[1]} virtual display, after ten minutes of seeded reference play"
              f"{' (quick form: figures are rough)' if arguments.quick else ''}.")
        print(f"Limit: one unscaled full-screen blended copy at {WINDOW_SIZE[0]}x{WINDOW_SIZE[1]} costs {copy_ms:.2f} ms,"
              f" so 60 a second take {copy_ms * 6:.0f}% of a core.\n")
        print("| what | figure | target | bare window, same run |")
        print("|---|---|---|---|")
        for setting, extra in SETTINGS.items():
            environment = {**display.environment, **extra}
            game, bare = launch(display, save, folder, environment, runs)
            row(f"start to login drawn, {setting}", spread(game, "ms", 1000), "at most 200 ms", spread(bare, "ms", 1000))
        if arguments.keep:
            arguments.keep.mkdir(parents=True, exist_ok=True)
        for setting, extra in SETTINGS.items():
            environment = {**display.environment, **extra}
            figures = in_the_world(display, save, folder, steps, environment, seconds, arguments.keep)
            bare = figures["bare"]
            for what, (core, memory, display_share) in TARGETS.items():
                shown = figures[what]
                where = PLACES[what]
                row(f"share of a core, {where}, {setting}, {seconds} s",
                    f"{shown['core %']:.1f}%, {shown['threads']} threads", core,
                    f"{bare['core %']:.1f}%, {bare['threads']} threads")
                row(f"display server meanwhile, {where}, {setting}", f"{shown['display %']:.1f}%", display_share,
                    f"{bare['display %']:.1f}%")
                row(f"sound server meanwhile, {where}, {setting}", f"{shown['sound %']:.1f}%", "",
                    f"{bare['sound %']:.1f}%")
                row(f"resident memory, {where}, {setting}",
                    f"{shown['resident MB']:.0f} MB (most {shown['most resident MB']:.0f}, peak {shown['peak MB']:.0f})",
                    memory, f"{bare['resident MB']:.0f} MB")

        runs = inside(display, arguments.quick)
        fight = runs["DrawnFight"]
        row(f"frames of a drawn fight, bag open, window, {fight['frames'] / 3600:.1f} min after the first second",
            f"p50 {fight['p50 ms']:.1f} ms, p99 {fight['p99 ms']:.1f} ms, most {fight['max ms']:.1f} ms",
            "p99 at most 17 ms, none above 33 ms", f"one full-screen copy {copy_ms:.2f} ms")
        row("pictures decoded during that play by the thread that draws", f"{fight['decoded']:.0f}", "none")
        row("sheets read aside during that play, on threads of their own", f"{fight['read aside']:.0f}", "")
        row("resident memory after that play, in the bench", f"{fight['resident MB']:.0f} MB", "at most 100 MB")
        play = runs["PlayWithoutDrawing"]
        row("headless play", f"{play['game seconds']:,.0f} game seconds a processor second", "at least 5,000")
    return 0


if __name__ == "__main__":
    sys.exit(main())
