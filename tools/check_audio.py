#!/usr/bin/python3
"""Measures the baked mp3 files as SDL2_mixer decodes them; fails if one is uneven, clips or loops badly."""

import argparse
import sys
from pathlib import Path

import numpy as np

from sound import dsp, master, mp3
from sound.sources import find_sources

LOUDNESS_TOLERANCE = 1.0
HIGHEST_PEAK = -1.0
SHORTEST_LOOP = 30.0
LARGEST_CLICK = 2.0
INAUDIBLE_BEND = 2e-4
DEEPEST_GAP = -15.0
LOUDEST_END = -50.0


def decibels(ratio):
    return 20 * np.log10(max(ratio, 1e-6))


def measure_seam(mix):
    """Returns (click, gap) where the end meets the start, each against what was heard just before.

    The click is the ratio of the sharpest bend in the wave; the gap is the level, in dB, of the quietest 3 ms.
    """
    side = dsp.samples(0.02)
    joint = np.hstack((mix[:, -side:], mix[:, :side]))
    bends = abs(np.diff(joint, 2)).max(axis=0)
    click = bends[side - 4 : side + 2].max() / max(bends[: side - 4].max(), INAUDIBLE_BEND)
    width = dsp.samples(0.003)
    power = np.convolve(np.mean(joint**2, axis=0), np.ones(width) / width, "valid")
    before = dsp.rms(mix[:, -dsp.samples(0.1) :])
    return click, decibels(np.sqrt(power.min()) / max(before, 1e-3))


def measure(source, mix):
    """Returns a list of (finding, whether it is acceptable)."""
    loudness, peak = master.loudness(source, mix), decibels(abs(mix).max())
    seconds = mix.shape[1] / dsp.RATE
    findings = [
        (f"{seconds:.2f} s", not source.is_music or seconds >= SHORTEST_LOOP),
        (f"loudness {loudness:.1f} LUFS", abs(loudness - source.loudness) <= LOUDNESS_TOLERANCE),
        (f"peak {peak:.1f} dB", peak <= HIGHEST_PEAK),
    ]
    if source.is_music:
        click, gap = measure_seam(mix)
        return findings + [(f"click {click:.2f}", click <= LARGEST_CLICK), (f"gap {gap:.1f} dB", gap >= DEEPEST_GAP)]
    end = decibels(abs(mix[:, -32:]).max())
    return findings + [(f"end {end:.0f} dB", end <= LOUDEST_END)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the build's Assets/GameMain folder")
    parser.add_argument("--verbose", action="store_true", help="print the measurements of good files too")
    arguments = parser.parse_args()
    sources, failures = find_sources(), 0
    for source in sources:
        try:
            findings = measure(source, mp3.decode(arguments.out / source.asset))
        except OSError as error:
            findings = [(str(error), False)]
        failed = not all(good for _, good in findings)
        failures += failed
        if failed or arguments.verbose:
            print(f"{source.asset}: " + ", ".join(text if good else f"BAD {text}" for text, good in findings))
    print(f"{len(sources) - failures} of {len(sources)} sounds are good")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
