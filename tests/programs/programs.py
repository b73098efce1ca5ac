"""Runs the built programs from outside, as a player's machine does. ORVANTHE_BUILD names the build folder."""
import os
import subprocess
from pathlib import Path

BUILD = Path(os.environ.get("ORVANTHE_BUILD", Path(__file__).resolve().parents[2] / "build"))
SAVE_NAME = "Orvanthe.dat"


def driver_command(data):
    return [BUILD / "orvanthe-drive", "--data-dir", data, "--seed", "1", "--now", "2031-03-10T12:00:00"]


def drive(data, *commands, check=True, extra=()):
    result = subprocess.run([*driver_command(data), *extra], input="\n".join(commands) + "\n", capture_output=True, text=True,
                            errors="replace", timeout=600)
    if check and result.returncode != 0:
        raise AssertionError(f"The driver ended with {result.returncode}:\n{result.stderr}")
    return result
