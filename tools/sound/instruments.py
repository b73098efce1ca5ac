"""The instruments: a few ways of making a sound, and a table of their settings."""

from dataclasses import dataclass
from functools import cache

import numpy as np

from . import dsp
from .sources import SourceError

HIGHEST_PARTIAL = 13000


@dataclass(frozen=True)
class Note:
    """A pitch held for `seconds`, gliding to `end_hz` meanwhile."""

    hz: float
    end_hz: float
    seconds: float

    def pitch(self, t):
        if self.hz == self.end_hz:
            return np.full(len(t), self.hz)
        return self.hz * (self.end_hz / self.hz) ** np.minimum(t / self.seconds, 1)


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / dsp.RATE


@dataclass(frozen=True)
class Struck:
    """Plucked or hit: partials of (frequency ratio, strength, seconds to fall to a third) that die away."""

    partials: tuple
    attack: float = 0.002
    ring: float = 0.3  # how long it sounds on after the note's end
    knock: float = 0.0  # the noise of the blow
    bend: float = 0.0  # a drum skin starts this much sharp

    def __call__(self, note):
        t = dsp.times(note.seconds + self.ring)
        angle = phase(note.pitch(t) * (1 + self.bend * np.exp(-t / 0.025)))
        sound = sum(
            strength * np.sin(ratio * angle) * np.exp(-t / decay)
            for ratio, strength, decay in self.partials
            if ratio * note.hz < HIGHEST_PARTIAL
        )
        if self.knock:
            blow = dsp.filtered(dsp.noise(len(t), note.hz), dsp.band(min(4 * note.hz + 500, 4500), 1))
            sound += self.knock * blow / dsp.rms(blow) * np.exp(-t / 0.007)
        return dsp.faded(sound, self.attack, self.ring)


@dataclass(frozen=True)
class Held:
    """Blown or bowed: harmonics that last as long as the note, the higher ones swelling later."""

    harmonics: tuple
    attack: float
    release: float
    vibrato: float = 0.0
    players: tuple = (0,)  # how many cents each is out of tune
    breath: float = 0.0

    def __call__(self, note):
        t = dsp.times(note.seconds + self.release)
        swell = 1 - np.exp(-t / (self.attack / 2))
        sound = np.zeros(len(t))
        for player, cents in enumerate(self.players):
            waver = self.vibrato * np.clip((t - 0.18) / 0.4, 0, 1) * np.sin(2 * np.pi * (5 + 0.37 * player) * t)
            angle = phase(note.pitch(t) * 2 ** (cents / 1200) * (1 + waver)) + 2.4 * player
            angle = (angle % (2 * np.pi)).astype(np.float32)
            for number, strength in enumerate(self.harmonics, 1):
                mellow = dsp.low_pass(3800)(number * note.hz)
                sound += strength * mellow * np.sin(number * angle) * swell ** min(number - 1, 2)
        if self.breath:
            air = dsp.filtered(dsp.noise(len(t), note.hz), dsp.band(2.5 * note.hz, 0.6))
            sound += self.breath * air / dsp.rms(air) * (0.35 + np.exp(-t / 0.08))
        sound *= (0.75 + 0.25 * np.exp(-t / 0.7)) / np.sqrt(len(self.players))
        return dsp.faded(sound, self.attack, self.release + 0.02)


@dataclass(frozen=True)
class Noise:
    """A band of noise around the note's pitch."""

    octaves: float
    peak_at: float = 0.0  # the share of the note that it takes to swell
    grains: float = 0.0  # crackles a second; 0 is smooth

    def __call__(self, note):
        t = dsp.times(note.seconds)
        progress = t / note.seconds
        white = dsp.noise(len(t), note.hz)
        # A glide is a cross-fade along a row of fixed bands.
        centres = np.geomspace(note.hz, note.end_hz, 1 if note.hz == note.end_hz else 8)
        sound = np.zeros(len(t))
        for place, centre in enumerate(centres):
            layer = dsp.filtered(white, dsp.band(centre, self.octaves))
            sound += layer / dsp.rms(layer) * np.maximum(0, 1 - abs(progress * (len(centres) - 1) - place))
        if self.grains:
            knots = dsp.noise(int(note.seconds * self.grains) + 2, note.hz + 1) ** 2
            sound *= np.interp(progress, np.linspace(0, 1, len(knots)), knots / knots.max() * 2)
        sound *= 0.45 * np.exp(-4 * np.maximum(progress - self.peak_at, 0) / (1 - self.peak_at))
        return dsp.faded(sound, max(0.001, self.peak_at * note.seconds), note.seconds / 4)


def string(count, tilt, decay):
    """The partials of a string plucked near its end; the higher ones are weaker and die sooner."""
    return tuple((n, np.sin(0.55 * n) * 1.6 / n**tilt, decay / n**0.8) for n in range(1, count + 1))


BOWED = tuple(0.8 / n**1.25 for n in range(1, 11))

INSTRUMENTS = {
    # Tunes and chords
    "flute": Held((1, 0.3, 0.13, 0.04, 0.02), 0.05, 0.09, vibrato=0.004, breath=0.03),
    "clarinet": Held((1, 0.05, 0.45, 0.05, 0.2, 0.03, 0.07), 0.04, 0.08, vibrato=0.002, breath=0.012),
    "horn": Held((0.8, 0.6, 0.36, 0.2, 0.11, 0.06, 0.03), 0.05, 0.12, vibrato=0.002, players=(-2, 3)),
    "fiddle": Held(BOWED, 0.06, 0.13, vibrato=0.005, breath=0.01),
    "strings": Held(BOWED[:7], 0.35, 0.5, vibrato=0.002, players=(-7, 0, 6)),
    "spiccato": Struck(string(10, 1.3, 0.25), attack=0.014, ring=0.06),
    "harp": Struck(string(7, 2.0, 0.9), attack=0.004, ring=0.9),
    "lute": Struck(string(12, 1.5, 0.55), attack=0.003, ring=0.2, knock=0.03),
    "bass": Struck(((1, 1, 0.9), (2, 0.55, 0.5), (3, 0.25, 0.3), (4, 0.1, 0.18), (5, 0.04, 0.1)), 0.008, 0.08),
    "celesta": Struck(((1, 1, 0.7), (2, 0.18, 0.35), (4, 0.1, 0.12), (6.3, 0.03, 0.04)), ring=0.8),
    "marimba": Struck(((1, 1, 0.24), (4, 0.25, 0.05), (9.9, 0.05, 0.015)), ring=0.35, knock=0.02),
    "bell": Struck(((1, 1, 0.35), (2, 0.3, 0.25), (3.01, 0.16, 0.13), (5.4, 0.07, 0.06)), ring=0.5),
    # Drums
    "drum": Struck(((1, 1, 0.11), (1.6, 0.3, 0.06), (2.3, 0.18, 0.04)), ring=0.2, knock=0.1, bend=0.6),
    "timpani": Struck(((1, 1, 0.5), (1.5, 0.5, 0.35), (2, 0.35, 0.3), (2.5, 0.15, 0.15)), 0.003, 0.8, 0.1, 0.06),
    "wood": Struck(((1, 1, 0.028), (2.4, 0.35, 0.012), (4.1, 0.12, 0.006)), 0.001, 0.06, knock=0.1),
    "gong": Struck(((1, 1, 0.9), (1.48, 0.6, 0.7), (2.03, 0.6, 0.6), (2.76, 0.4, 0.5), (4.2, 0.3, 0.3)),
                   attack=0.008, ring=1.2, knock=0.1),
    "shaker": Noise(0.45, peak_at=0.12),
    "hiss": Noise(0.9),
    # Things
    "blip": Struck(((1, 1, 0.09), (2, 0.12, 0.04)), attack=0.004, ring=0.03),
    "coin": Struck(((1, 1, 0.09), (1.51, 0.5, 0.06), (2.67, 0.35, 0.04), (3.9, 0.15, 0.02)), 0.001, 0.2, knock=0.08),
    "glass": Struck(((1, 1, 0.14), (2.32, 0.35, 0.07), (4.25, 0.12, 0.03)), 0.001, 0.3),
    "metal": Struck(((1, 1, 0.16), (1.41, 0.6, 0.11), (2.13, 0.6, 0.13), (2.94, 0.4, 0.07), (4.37, 0.25, 0.04)),
                    attack=0.001, ring=0.3, knock=0.4),
    "creak": Held(tuple(0.25 * np.exp(-(((n - 11) / 6) ** 2)) for n in range(1, 25)), 0.02, 0.03, vibrato=0.05),
    "whoosh": Noise(0.5, peak_at=0.45),
    "rustle": Noise(0.8, peak_at=0.2, grains=70),
    "crunch": Noise(1.0, grains=260),
}


@cache
def play(instrument, note):
    if instrument not in INSTRUMENTS:
        raise SourceError(f"unknown instrument '{instrument}'")
    return INSTRUMENTS[instrument](note)
