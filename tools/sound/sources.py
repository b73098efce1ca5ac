"""Finds the sources in audio/ and reads the notation that scores and recipes share."""

import re
from dataclasses import dataclass
from pathlib import Path

AUDIO = Path(__file__).resolve().parents[2] / "audio"
MUSIC_LOUDNESS = -21.0
EFFECT_LOUDNESS = {"soft": -25.0, "normal": -20.0, "bold": -17.0}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class SourceError(Exception):
    """A score or recipe that cannot be played."""


@dataclass(frozen=True)
class Source:
    """One sound: `asset` is its path under Assets/GameMain, `loudness` its target in LUFS."""

    asset: str
    lines: tuple
    loudness: float
    is_music: bool


def find_sources(folder=AUDIO):
    sources = [
        Source(f"Music/{path.stem}.mp3", tuple(read_lines(path)), MUSIC_LOUDNESS, True)
        for path in sorted(folder.glob("music/*.score"))
    ]
    for path in sorted(folder.glob("effects/*.recipes")):
        before, sections = split_sections(read_lines(path))
        if len(before) != 1 or not before[0].startswith("folder "):
            raise SourceError(f"{path}: expected one 'folder' line before the first recipe")
        for heading, lines in sections:
            name, _, weight = heading.partition(" ")
            if weight not in EFFECT_LOUDNESS:
                raise SourceError(f"{path}: {name} must be one of {', '.join(EFFECT_LOUDNESS)}")
            sources.append(Source(f"{before[0].split()[1]}/{name}.mp3", tuple(lines), EFFECT_LOUDNESS[weight], False))
    return sources


def read_lines(path):
    """The lines of a file without comments and spare blanks. The sharp in F#4 starts no comment."""
    lines = (re.sub(r"(^|\s)#.*", "", line).split() for line in path.read_text(encoding="utf-8").splitlines())
    return [" ".join(words) for words in lines if words]


def split_sections(lines):
    """Returns the lines before the first [heading], and a list of (heading, lines)."""
    sections = [("", [])]
    for line in lines:
        if line.startswith("["):
            sections.append((line.strip("[]"), []))
        else:
            sections[-1][1].append(line)
    return sections[0][1], sections[1:]


def split_options(words, **defaults):
    """Returns the plain words, and `defaults` overridden by the words of the form name=value."""
    options = dict(defaults)
    for name, _, value in (word.partition("=") for word in words if "=" in word):
        if name not in defaults:
            raise SourceError(f"unknown option '{name}'")
        options[name] = type(defaults[name])(value)
    return [word for word in words if "=" not in word], options


def pitch_class(name):
    return SEMITONES[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:]]


def key_number(name):
    """Middle C, "C4", is 60."""
    if not re.fullmatch(r"[A-G][#b]?\d", name):
        raise SourceError(f"'{name}' is not a note")
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)
