"""Plays a recipe: layers of instruments, each with its start time."""

import numpy as np

from . import dsp
from .instruments import Note, play
from .sources import hertz, key_number, split_options

ROOM_SECONDS = 0.9
ROOM_LEVEL = -17
SILENCE = -46


def strokes(line):
    """Yields (first sample, sound) for each note of a layer."""
    (start, instrument, *notes), options = split_options(line.split(), step=0.0, length=0.1, level=0.0, fade=0.0)
    for place, name in enumerate(notes):
        glide = [hertz(key_number(part)) for part in name.split(">")]
        sound = play(instrument, Note(glide[0], glide[-1], options["length"]))
        level = options["level"] - place * options["fade"]
        yield dsp.samples(float(start) + place * options["step"]), sound * dsp.gain(level)


def render(lines):
    """Returns a mix of one channel."""
    placed = [stroke for line in lines for stroke in strokes(line)]
    dry = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        dry[start : start + len(sound)] += sound
    mix = dsp.reverb(dry, ROOM_SECONDS)[0] * dsp.gain(ROOM_LEVEL)
    mix[: len(dry)] += dry
    end = np.flatnonzero(abs(mix) > abs(mix).max() * dsp.gain(SILENCE))[-1]
    return dsp.faded(mix[np.newaxis, :end], 0.001, 0.03)
