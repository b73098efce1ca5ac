"""Runs the package step of tools/setup.sh against a stand-in package manager."""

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
APT_GET = """\
#!/bin/bash
echo "apt-get $*" >>"$CALLS"
echo "Reading package lists..."
[ -z "$APT_FAILS" ] || { echo "E: $APT_FAILS"; exit 100; }
"""
# A sudo that needs no password.
SUDO = """\
#!/bin/bash
[ "$1" = -n ] && shift
"$@"
"""


class InstallPackages(unittest.TestCase):
    # Under the same shell options as ./check and ./play, in which a failing query would end the script.
    def install(self, listed, known, apt_fails=""):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            for name, text in (("dpkg-query", DPKG_QUERY), ("apt-get", APT_GET), ("sudo", SUDO)):
                (folder / name).write_text(text)
                (folder / name).chmod(0o755)
            (folder / "list.txt").write_text("# A comment\n" + "\n".join(listed) + "\n")
            calls = folder / "calls"
            calls.touch()
            environment = dict(os.environ, PATH=f"{folder}:{os.environ['PATH']}", KNOWN=" ".join(known),
                               CALLS=str(calls), APT_FAILS=apt_fails, TMPDIR=str(folder))
            run = subprocess.run(["bash", "-c", f"set -euo pipefail; source tools/setup.sh; install_packages {folder}/list.txt"],
                                 cwd=ROOT, env=environment, capture_output=True, text=True, stdin=subprocess.DEVNULL)
            return run, calls.read_text().splitlines()

    def test_installs_only_what_is_missing_and_says_so_in_one_line(self):
        run, calls = self.install(["g++", "libsdl2-dev", "lame", "opencc"],
                                  ["g++=installed", "lame=removed", "opencc=installed"])
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout, "Installing 2 packages: libsdl2-dev lame\n")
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


if __name__ == "__main__":
    unittest.main()
