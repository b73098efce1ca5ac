#!/usr/bin/python3
"""Bakes the SVG sources of art/ into sprite atlases. docs/art.md describes the source format."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from artbake import build


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the atlases go to OUT/UI/SpriteAtlas")
    parser.add_argument("--art", type=Path, default=build.ART_FOLDER, help="the folder of the sources")
    arguments = parser.parse_args()
    errors = build.update_folder(arguments.art, arguments.out / "UI" / "SpriteAtlas")
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
