"""A save survives a kill at any moment, and a damaged one is loaded or refused, never lost.

ORVANTHE_ROUNDS sets how many kills and how many damages of each kind are tried.
"""
import collections
import json
import os
import random
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from programs import SAVE_NAME, drive, driver_command

ROUNDS = int(os.environ.get("ORVANTHE_ROUNDS", 6))
ODD_VALUES = ["x", [1], {"a": 1}, 0.5, True]
OWNERLESS_PIECE = "清理装备错误数据"


def pick_member(value, chance):
    """A container and one of its keys, at a random depth."""
    key = chance.choice(list(value) if isinstance(value, dict) else range(len(value)))
    goes_deeper = isinstance(value[key], (dict, list)) and value[key] and chance.random() < 0.8
    return pick_member(value[key], chance) if goes_deeper else (value, key)


def cut_short(save, chance):
    return save[:chance.randrange(len(save) - 1)]


def change_bytes(save, chance):
    changed = bytearray(save)
    digits = [at for at, byte in enumerate(save) if chr(byte).isdigit()]
    # A digit for a digit leaves the file readable, so the wrong value reaches the rules.
    if chance.random() < 0.7:
        for at in chance.sample(digits, 5):
            changed[at] = chance.choice(b"123456789")
    else:
        changed[chance.randrange(len(save))] = chance.randrange(256)
    return bytes(changed)


def edit_member(edit):
    def damage(save, chance):
        store = json.loads(save)
        document = chance.choice(["MyGameData"] * 6 + list(store["Entries"]))
        entry = store["Entries"][document]
        goes_inside = isinstance(entry, dict) and entry and chance.random() < 0.95
        edit(*(pick_member(entry, chance) if goes_inside else (store["Entries"], document)), chance)
        return json.dumps(store).encode()
    return damage


DAMAGES = {
    "cut short": cut_short,
    "bytes changed": change_bytes,
    "member missing": edit_member(lambda holder, key, _: holder.pop(key)),
    "member null": edit_member(lambda holder, key, _: holder.__setitem__(key, None)),
    "wrong type": edit_member(lambda holder, key, chance: holder.__setitem__(key, chance.choice(ODD_VALUES))),
}


class SaveTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.file = self.data / SAVE_NAME
        self.chance = random.Random(ROUNDS)
        drive(self.data, "start Soldier", "play 300")

    def time_played(self):
        return json.loads(drive(self.data, "until LoginUIForm", "dump MyGameData").stdout)["TotalGameTime"]

    def test_a_kill_during_saving_leaves_a_save_that_loads(self):
        played = self.time_played()
        for _ in range(ROUNDS):
            with subprocess.Popen(driver_command(self.data), stdin=subprocess.PIPE, stdout=subprocess.PIPE) as game:
                game.stdin.write(b"start Soldier\ndump Setting.Language\n" + b"focus off\nfocus on\nwait 0.02\n" * 2000)
                game.stdin.flush()
                self.assertTrue(game.stdout.readline())
                time.sleep(self.chance.uniform(0, 0.1))
                self.assertIsNone(game.poll())
                game.kill()
            before, played = played, self.time_played()
            self.assertGreater(played, before)
        print(f"{ROUNDS} kills, every relaunch loaded")

    def test_a_damaged_save_is_loaded_or_refused_untouched(self):
        good = self.file.read_bytes()
        for kind, damage in DAMAGES.items():
            outcomes = collections.Counter()
            for turn in range(ROUNDS):
                damaged = damage(good, self.chance)
                self.file.write_bytes(damaged)
                result = drive(self.data, "start Soldier", "wait 10", check=False)
                with self.subTest(kind=kind, turn=turn):
                    outcomes[self.judge(result, damaged)] += 1
            print(f"{kind}: {dict(outcomes)}")

    def judge(self, result, damaged):
        if "moving it away starts a new game" in result.stderr:
            self.assertEqual(result.returncode, 1)
            self.assertEqual(self.file.read_bytes(), damaged)
            return "refused"
        # A piece of equipment that has lost its place is dropped with an error line, and a copy of the save is kept.
        if f"1 problem(s); the first: {OWNERLESS_PIECE}" not in result.stderr:
            self.assertEqual(result.returncode, 0, result.stderr[:1500])
        copies = list(self.data.glob(SAVE_NAME + ".2*"))
        self.assertTrue(copies or result.returncode == 0)
        for copy in copies:
            copy.unlink()
        return "repaired" if copies else "loaded"
