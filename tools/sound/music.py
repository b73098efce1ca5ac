"""Reads a score and plays it as a seamless stereo loop."""

import random
import re
from dataclasses import dataclass, field
from itertools import cycle

import numpy as np

from . import dsp
from .instruments import Note, play
from .sources import SourceError, hertz, key_number, pitch_class, split_options, split_sections

# Semitones above the root: third, fifth and seventh.
CHORDS = {"": (4, 7), "m": (3, 7), "7": (4, 7, 10), "m7": (3, 7, 10), "maj7": (4, 7, 11), "sus4": (5, 7)}
# A degree as (place in the chord, octaves up).
DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1), "15": (0, 2)}
HITS = {"x": 1.0, "o": 0.5}
HIT_SECONDS = 0.12
LONGEST_RING = 2.0


@dataclass
class Voice:
    """One player. `notes` holds (start, length, key number, strength), in eighths; a hit has no length."""

    instrument: str
    level: float
    pan: float
    low: str
    octave: int
    room: float
    notes: list = field(default_factory=list)

    def keys(self, symbol, chord):
        """The keys that `symbol` stands for while `chord` lasts."""
        low = key_number(self.low)
        if symbol in HITS:
            return [low]
        if symbol == "c":
            return sorted(low + (tone - low) % 12 for tone in chord)
        if symbol in DEGREES:
            place, octaves = DEGREES[symbol]
            return [low + (chord[0] - low) % 12 + chord[place] - chord[0] + 12 * octaves]
        return [] if symbol == "r" else [key_number(symbol) + 12 * self.octave]


def read_chord(name):
    match = re.fullmatch(r"([A-G][#b]?)(.*)", name)
    if not match or match[2] not in CHORDS:
        raise SourceError(f"'{name}' is not a chord")
    return [pitch_class(match[1]) + interval for interval in (0, *CHORDS[match[2]])]


class Score:
    def __init__(self, lines):
        head, sections = split_sections(lines)
        self.voices, self.phrases, settings = {}, {}, []
        for keyword, *words in map(str.split, head):
            if keyword == "voice":
                (name, instrument), options = split_options(words, level=0.0, pan=0.0, low="C4", octave=0, room=-9.0)
                self.voices[name] = Voice(instrument, **options)
            elif keyword == "phrase":
                self.phrases.setdefault(words[0], []).extend(self.read_bars(" ".join(words[1:])))
            else:
                settings += [keyword, *words]
        unknown, options = split_options(settings, tempo=100.0, eighths=8, hall=2.0)
        if unknown:
            raise SourceError(f"unknown keyword '{unknown[0]}'")
        self.eighth_seconds = 30 / options["tempo"]
        self.bar_length = options["eighths"]
        self.hall_seconds = options["hall"]
        self.length = 0
        for heading, section in sections:
            try:
                self.add_section(section)
            except SourceError as error:
                raise SourceError(f"[{heading}] {error}") from None

    def read_bars(self, text):
        """Splits a line into bars of symbols, putting in the bars of each phrase that it names."""
        return [bar for part in text.split("|") for bar in self.phrases.get(part.strip(), [part.split()])]

    def add_section(self, lines):
        parts = {}
        for name, _, text in (line.partition(" ") for line in lines):
            parts.setdefault(name, []).extend(self.read_bars(text))
        harmony = [[read_chord(name) for name in bar] for bar in parts.pop("chords")]
        for name, bars in parts.items():
            if name not in self.voices:
                raise SourceError(f"unknown voice '{name}'")
            if len(harmony) % len(bars):
                raise SourceError(f"the {len(bars)} bars of {name} do not fit {len(harmony)} bars of chords")
            for number, (chords, bar) in enumerate(zip(harmony, cycle(bars))):
                self.add_bar(self.voices[name], bar, chords, self.length + number * self.bar_length)
        self.length += len(harmony) * self.bar_length

    def add_bar(self, voice, bar, chords, bar_start):
        chord_length = self.bar_length / len(chords)
        time = 0
        for symbol, _, length in (word.partition(":") for word in bar):
            end = time + float(length or 1)
            while time < end:
                place = int(time // chord_length)
                follows_chords = symbol == "c" or symbol in DEGREES
                stop = min(end, (place + 1) * chord_length) if follows_chords else end
                strength = HITS.get(symbol, 1.0 if time == 0 else 0.86)
                for key in voice.keys(symbol, chords[place % len(chords)]):
                    voice.notes.append((bar_start + time, None if symbol in HITS else stop - time, key, strength))
                time = stop
        if time != self.bar_length:
            raise SourceError(f"the bar '{' '.join(bar)}' lasts {time:g} eighths, not {self.bar_length}")

    def perform(self, name):
        """One voice at its level, with the small unevenness of a human player."""
        voice, hand = self.voices[name], random.Random(name)
        track = np.zeros(dsp.samples(self.length * self.eighth_seconds + LONGEST_RING))
        for start, length, key, strength in voice.notes:
            seconds = length * self.eighth_seconds if length else HIT_SECONDS
            sound = play(voice.instrument, Note(hertz(key), hertz(key), seconds))
            first = dsp.samples(start * self.eighth_seconds + hand.uniform(0, 0.009))
            track[first : first + len(sound)] += sound * (strength * hand.uniform(0.88, 1))
        return track * dsp.gain(voice.level - dsp.music_loudness(track))


def render(lines):
    score = Score(lines)
    count = dsp.samples(score.length * score.eighth_seconds)
    mix, to_hall = np.zeros((2, count)), np.zeros(count)
    for name, voice in score.voices.items():
        if not voice.notes:
            raise SourceError(f"the voice '{name}' never plays")
        track = dsp.wrapped(score.perform(name), count)
        angle = (voice.pan + 1) * np.pi / 4
        mix[0] += track * (np.sqrt(2) * np.cos(angle))
        mix[1] += track * (np.sqrt(2) * np.sin(angle))
        to_hall += track * dsp.gain(voice.room)
    return mix + dsp.wrapped(dsp.reverb(to_hall, score.hall_seconds), count)
