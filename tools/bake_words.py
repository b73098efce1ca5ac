#!/usr/bin/python3
"""Bakes the word lists into the dictionaries of both Chinese scripts (see docs/words.md)."""

import argparse
import re
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import quoteattr

LOCALIZATION = Path(__file__).resolve().parent.parent / "Assets/GameMain/Localization"
BUILTIN = "Builtin.txt"
# Placeholders, rich-text tags and line breaks, which conversion must leave alone.
MARKUP = re.compile(r"(\{[^{}\n]*\}|</?[A-Za-z][^<>\n]*>|\n)")


class WordsError(Exception):
    """Faults in the sources, one a line, each with its file and line number."""


def read_entries(paths):
    """Returns {path: {key: text}}. A key may be defined once in all the files together."""
    entries, places, faults = {}, {}, []
    for path in paths:
        entries[path] = {}
        for number, line in enumerate(path.read_text(encoding="utf-8-sig").split("\n"), 1):
            if not line.strip() or line.startswith("#"):
                continue
            place = f"{path}:{number}"
            key, tab, text = line.replace("\\n", "\n").partition("\t")
            if not key or not tab:
                faults.append(f"{place}: expected a key, a tab and a text")
            elif key in places:
                faults.append(f"{place}: the key {key!r} is already defined at {places[key]}")
            else:
                places[key] = place
                entries[path][key] = text
    if faults:
        raise WordsError("\n".join(faults))
    return entries


def to_traditional(words, corrections):
    """Converts the texts of `words`, then replaces each key of `corrections` by its value."""
    # Splitting on a group leaves prose at the even places and markup at the odd ones.
    pieces = {key: MARKUP.split(text) for key, text in words.items()}
    prose = "".join(piece + "\n" for text in pieces.values() for piece in text[::2])
    converted = subprocess.run(
        ["opencc", "-c", "s2twp.json"], input=prose, stdout=subprocess.PIPE, encoding="utf-8", check=True
    ).stdout
    for wrong, right in corrections.items():
        converted = converted.replace(wrong, right)
    lines = iter(converted.split("\n"))
    for text in pieces.values():
        text[::2] = [next(lines) for _ in text[::2]]
    return {key: "".join(text) for key, text in pieces.items()}


def dictionary_xml(language, words):
    strings = "".join(f"    <String Key={quoteattr(key)} Value={quoteattr(text)} />\n" for key, text in words.items())
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<Dictionaries>\n  <Dictionary Language="{language}">\n{strings}  </Dictionary>\n</Dictionaries>\n'
    )


def write_if_changed(path, text):
    if not path.exists() or path.read_bytes() != text.encode():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(text.encode())


def bake(source, out):
    """Writes Default.xml and Builtin.xml of both scripts under `out`, from the Localization folder `source`."""
    files = read_entries(sorted((source / "ChineseSimplified/Words").glob("*.txt")))
    corrections_file = source / "ChineseTraditional/Corrections.txt"
    corrections = read_entries([corrections_file])[corrections_file]

    simplified = {key: text for words in files.values() for key, text in words.items()}
    scripts = {"ChineseSimplified": simplified, "ChineseTraditional": to_traditional(simplified, corrections)}
    keys = {"Default": [], "Builtin": []}
    for path, words in files.items():
        keys["Builtin" if path.name == BUILTIN else "Default"] += words
    for language, words in scripts.items():
        for name, own_keys in keys.items():
            xml = dictionary_xml(language, {key: words[key] for key in own_keys})
            write_if_changed(out / "Localization" / language / "Dictionaries" / f"{name}.xml", xml)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the build's Assets/GameMain folder")
    try:
        bake(LOCALIZATION, parser.parse_args().out)
    except WordsError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
