"""The real game in a real window, heard through a sound server of its own that stops and starts again under it."""
import array
import os
import subprocess
import time

from programs import BUILD, drive
from test_window import PATIENCE, DisplayTest, press_close_button

SINK = "quiet"
# The login's music is well above this; silence is 0.
AUDIBLE_PEAK = 1000


class SoundTest(DisplayTest):
    def setUp(self):
        super().setUp()
        self.socket = self.folder / "pulse" / "native"
        self.socket.parent.mkdir()
        # The server keeps what it writes in the test's folder, and takes its settings from nowhere else.
        home = self.folder / "home"
        home.mkdir(mode=0o700)
        self.server_environment = {"PATH": os.environ["PATH"], "HOME": str(home), "XDG_RUNTIME_DIR": str(home),
                                   "XDG_CONFIG_HOME": str(home)}
        # The game picks its sound driver itself, as on a desktop.
        del self.environment["SDL_AUDIODRIVER"]
        self.environment |= {"PULSE_SERVER": f"unix:{self.socket}", "HOME": str(home)}

    def start_sound_server(self):
        server = self.start(["pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
                             "--realtime=no", "--high-priority=no", "-L", f"module-null-sink sink_name={SINK}",
                             "-L", f"module-native-protocol-unix socket={self.socket} auth-anonymous=1"],
                            env=self.server_environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for("the sound server", self.socket.exists)
        return server

    def pulse(self, *command, **options):
        return subprocess.run(command, env=self.environment, capture_output=True, check=True, **options).stdout

    def plays(self):
        return b"protocol-native" in self.pulse("pactl", "list", "short", "sink-inputs")

    def loudest_sample(self, seconds=1):
        recorded = subprocess.run(["timeout", str(seconds), "parec", f"--device={SINK}.monitor", "--raw",
                                   "--format=s16le", "--channels=1", "--rate=8000"], env=self.environment,
                                  capture_output=True).stdout
        return max(map(abs, array.array("h", recorded[:len(recorded) // 2 * 2])), default=0)

    def wait_to_hear(self, when):
        self.wait_for(f"the game's music {when}", lambda: self.plays() and self.loudest_sample() > AUDIBLE_PEAK)

    def test_the_sound_comes_back_when_its_server_restarts(self):
        # A player who has agreed to the privacy terms hears the login's music.
        drive(self.folder / "data", "start Soldier")
        server = self.start_sound_server()
        game = self.start([BUILD / "orvanthe", "--data-dir", self.folder / "data"], env=self.environment)
        window = self.window_of("orvanthe")
        self.wait_to_hear("at the start")

        for stop in ("terminate", "kill"):
            getattr(server, stop)()
            server.wait()
            self.socket.unlink(missing_ok=True)
            time.sleep(2)
            server = self.start_sound_server()
            self.wait_to_hear("once its server is back")

        self.assertIsNone(game.poll())
        press_close_button(self.display, window)
        self.assertEqual(game.wait(PATIENCE), 0)
