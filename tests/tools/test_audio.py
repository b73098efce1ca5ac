import sys
import tempfile
import unittest
from dataclasses import replace
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import bake_audio
import check_audio
from sound import dsp, mp3, music
from sound.sources import Source, SourceError, key_number

HEAD = ["tempo=120 eighths=4", "voice lead flute low=A2", "phrase tune C#5:3 r | 1 3 c:2", "[One]"]
LOOP = Source("Music/Loop.mp3", (), -20.0, True)


def tone(seconds, hz=441, amplitude=0.1):
    return np.tile(amplitude * np.cos(2 * np.pi * hz * dsp.times(seconds)), (2, 1))


class ScoreTest(unittest.TestCase):
    def test_symbols_follow_the_chords(self):
        score = music.Score(HEAD + ["chords A | Dm G | F C", "lead tune", "lead 5:4"])
        expected = [(0, 3, "C#5"), (4, 1, "D3"), (5, 1, "F3"), (6, 2, "B2"), (6, 2, "D3"), (6, 2, "G3")]
        expected += [(8, 2, "C4"), (10, 2, "G3")]
        self.assertEqual(
            [note[:3] for note in score.voices["lead"].notes],
            [(start, length, key_number(name)) for start, length, name in expected],
        )

    def test_mistakes_are_refused(self):
        for lines, message in [
            (["chords C", "lead C4:3"], r"\[One\] the bar 'C4:3' lasts 3 eighths, not 4"),
            (["chords C | F | G", "lead tune"], "2 bars of lead do not fit 3"),
            (["chords C", "lead H4:4"], "'H4' is not a note"),
            (["chords Cq", "lead r:4"], "'Cq' is not a chord"),
            (["chords C", "oboe r:4"], "unknown voice 'oboe'"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(SourceError, message):
                music.Score(HEAD + lines)


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_loop_decodes_to_exactly_its_own_samples(self):
        for seconds in (1.0, 1.01, 1.02):
            with self.subTest(seconds):
                loop = tone(seconds, hz=300)
                mp3.encode_loop(loop, self.folder / "loop.mp3")
                decoded = mp3.decode(self.folder / "loop.mp3")
                self.assertEqual(decoded.shape, loop.shape)
                self.assertLess(abs(decoded - loop).max(), 0.002)

    def test_only_changed_sounds_are_synthesised_again(self):
        tap, ding = Source("A/Tap.mp3", ("0 wood C5",), -25.0, False), Source("Ding.mp3", ("0 bell C5",), -20.0, False)
        first, second, cache = (self.folder / name for name in ("first", "second", "cache"))
        self.assertEqual(bake_audio.bake([tap, ding], first, cache), 2)
        self.assertEqual(bake_audio.bake([tap, ding], second, cache), 0)
        self.assertEqual(bake_audio.bake([tap, replace(ding, lines=("0 bell G5",))], second, cache), 1)
        self.assertEqual((first / tap.asset).read_bytes(), (second / tap.asset).read_bytes())
        self.assertNotEqual((first / ding.asset).read_bytes(), (second / ding.asset).read_bytes())


class CheckTest(unittest.TestCase):
    def test_the_meter_agrees_with_the_standard(self):
        # By definition, a 997 Hz sine at -20 dB on both speakers measures -20 LUFS.
        self.assertAlmostEqual(dsp.music_loudness(tone(30, hz=997)), -20, delta=0.3)

    def test_each_fault_is_found(self):
        good = tone(31, amplitude=0.11)
        spike = good.copy()
        spike[0, 5000] = 1
        pause = np.hstack((good[:, :-25], np.zeros((2, 300))))
        effect = replace(LOOP, is_music=False)
        for source, mix, faults in [
            (LOOP, good, []),
            (LOOP, good * 2, ["loudness"]),
            (LOOP, spike, ["peak"]),
            (LOOP, good[:, :-25], ["click"]),
            (LOOP, pause, ["click", "gap"]),
            (LOOP, good[:, : dsp.RATE * 20], ["20.00"]),
            (effect, good[:, : dsp.RATE], ["end"]),
        ]:
            with self.subTest(faults):
                self.assertEqual([text.split()[0] for text, ok in check_audio.measure(source, mix) if not ok], faults)
