"""Runs the steps of tools/setup.sh, and ./play, against a stand-in package manager and build."""

import os
import subprocess
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Answers like the real one: a status line for each known package, an error and status 1 for any other.
DPKG_QUERY = """\
#!/bin/bash
shift 3
status=0
for name in "$@"; do
    case " $KNOWN " in
        *" $name=installed "*) printf 'install ok installed\\t%s\\n' "$name" ;;
        *" $name=removed "*) printf 'deinstall ok config-files\\t%s\\n' "$name" ;;
        *) echo "dpkg-query: no packages found matching $name" >&2; status=1 ;;
    esac
done
exit $status
"""
# Each package named pulls in three more, as libraries would. It installs as the real one prints at -q.
APT_GET = """\
#!/bin/bash
echo "apt-get $*" >>"$CALLS"
echo "Reading package lists..."
[ -z "$APT_FAILS" ] || { echo "E: $APT_FAILS"; exit 100; }
[ "$1" = update ] && exit 0
names=()
for name in "$@"; do [[ $name == -* || $name == install ]] || names+=("lib$name-common" "lib$name-data" "lib$name-bin" "$name"); done
if [ "$1" = -s ]; then
    for name in "${names[@]}"; do echo "Inst $name (1.0 Debian:12 [amd64])"; done
    exit 0
fi
number=0
for name in "${names[@]}"; do echo "Get:$((++number)) http://deb.example/debian $name 1.0"; done
for name in "${names[@]}"; do echo "Unpacking $name (1.0) ..."; done
for name in "${names[@]}"; do echo "Setting up $name (1.0) ..."; done
"""
# Every package downloads 300 kB and takes 2 MB.
APT_CACHE = """\
#!/bin/bash
shift 2
for name in "$@"; do printf 'Package: %s\\nSize: 300000\\nInstalled-Size: 2048\\n\\n' "$name"; done
"""
# A sudo that needs no password.
SUDO = """\
#!/bin/bash
[ "$1" = -n ] && shift
"$@"
"""


# Says what it is told to, one line for each word of $SAYS, and ends with $STATUS.
CMAKE = """\
#!/bin/bash
echo "cmake $*" >>"$CALLS"
printf '%s\\n' "${SAYS[@]}" | tr '|' '\\n'
exit "${STATUS:-0}"
"""


class StandIns(unittest.TestCase):
    """Runs a script in a folder of stand-ins that note each call."""

    def run_script(self, script, known=(), environment=(), arguments=()):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            for name, text in (("dpkg-query", DPKG_QUERY), ("apt-get", APT_GET), ("apt-cache", APT_CACHE),
                               ("sudo", SUDO), ("cmake", CMAKE)):
                (folder / name).write_text(text)
                (folder / name).chmod(0o755)
            calls = folder / "calls"
            calls.touch()
            environment = dict(os.environ, PATH=f"{folder}:{os.environ['PATH']}", KNOWN=" ".join(known),
                               CALLS=str(calls), TMPDIR=str(folder), FOLDER=str(folder), **dict(environment))
            run = subprocess.run(["bash", "-c", script, "script", *arguments], cwd=ROOT, env=environment,
                                 capture_output=True, text=True, stdin=subprocess.DEVNULL)
            return run, calls.read_text().splitlines()


class InstallPackages(StandIns):
    # Under the same shell options as ./check and ./play, in which a failing query would end the script.
    def install(self, listed, known, apt_fails=""):
        return self.run_script(
            "set -euo pipefail; source tools/setup.sh; printf '# A comment\\n%s\\n' \"$@\" >$FOLDER/list.txt; "
            "install_packages $FOLDER/list.txt", known, {"APT_FAILS": apt_fails}, listed)

    def test_installs_only_what_is_missing_and_counts_what_apt_adds(self):
        run, calls = self.install(["g++", "libsdl2-dev", "lame", "opencc"],
                                  ["g++=installed", "lame=removed", "opencc=installed"])
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout.splitlines(), [
            "The game needs 2 more of its packages: libsdl2-dev lame",
            "Updating the package lists...",
            "Installing 8 packages with those they depend on: 2 MB to download, 17 MB on disk.",
            # A line at each quarter of each stage, where nobody sees one line kept up to date.
            *(f"  {stage} {done} of 8" for stage in ("downloaded", "unpacked", "set up") for done in (1, 2, 4, 6, 8)),
        ])
        self.assertEqual(run.stderr, "")
        self.assertEqual(calls[-1].split()[-2:], ["libsdl2-dev", "lame"])

    def test_a_machine_that_has_everything_calls_no_package_manager(self):
        run, calls = self.install(["g++", "lame"], ["g++=installed", "lame=installed"])
        self.assertEqual((run.returncode, run.stdout, run.stderr, calls), (0, "", "", []))

    def test_a_failed_installation_shows_its_errors_and_fails(self):
        run, _ = self.install(["g++", "lame"], [], apt_fails="Unable to locate package lame")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("E: Unable to locate package lame", run.stderr)
        self.assertNotIn("Reading package lists", run.stderr)


class Build(StandIns):
    def build(self, says, status=0):
        return self.run_script("set -euo pipefail; source tools/setup.sh; build release build orvanthe",
                               environment={"SAYS": "|".join(says), "STATUS": str(status)})

    def test_an_unchanged_build_says_nothing(self):
        run, calls = self.build(["[0/2] Re-checking globbed directories...", "ninja: no work to do."])
        self.assertEqual((run.returncode, run.stdout, run.stderr), (0, "", ""))
        self.assertEqual(calls[-1], "cmake --build build --target orvanthe")

    def test_a_real_build_shows_its_progress_and_errors_and_fails_with_them(self):
        says = ["[0/2] Re-checking globbed directories...", "[1/2] Building CXX object main.cpp.o",
                "FAILED: main.cpp.o", "main.cpp:1:1: error: expected unqualified-id", "ninja: build stopped."]
        run, _ = self.build(says, status=1)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout.splitlines(), says[1:])


class Play(StandIns):
    """./play looks for a display before it installs or builds anything."""

    def play(self, *arguments, display=""):
        # The installation fails, so that no game starts.
        environment = {"DISPLAY": display, "WAYLAND_DISPLAY": "", "SDL_VIDEODRIVER": "", "APT_FAILS": "offline"}
        return self.run_script('exec ./play "$@"', environment=environment, arguments=arguments)

    def test_without_a_display_it_stops_before_the_packages(self):
        run, calls = self.play("--data-dir", "/tmp/nowhere")
        self.assertEqual(run.returncode, 1)
        self.assertIn("no display", run.stderr)
        self.assertEqual(calls, [])

    def test_help_version_and_a_display_go_on_to_the_packages(self):
        for arguments, display in ((["--help"], ""), (["--version"], ""), (["-h"], ""), ([], ":160")):
            with self.subTest(arguments=arguments, display=display):
                run, calls = self.play(*arguments, display=display)
                self.assertIn("E: offline", run.stderr)
                self.assertNotIn("no display", run.stderr)
                self.assertTrue(calls and calls[0].startswith("apt-get update"), calls)


if __name__ == "__main__":
    unittest.main()
