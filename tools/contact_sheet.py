#!/usr/bin/python3
"""Bakes some sources of art/ and lays their sprites out, with their names, in one picture."""

import argparse
import sys
from fnmatch import fnmatchcase
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageDraw

sys.dont_write_bytecode = True

from artbake import build

GAP = 6
LABEL_HEIGHT = 12


def read_sprites(description, patterns, zoom):
    """Yields the name and the untrimmed picture of each matching sprite of a baked atlas."""
    atlas = ElementTree.parse(description).getroot()
    scale = float(atlas.get("scale"))
    image = Image.open(description.with_name(atlas.get("image")))
    for sprite in atlas.iter("Sprite"):
        if any(fnmatchcase(sprite.get("name"), pattern) for pattern in patterns):
            x, y, w, h = (int(sprite.get(key)) for key in "xywh")
            size, offset = ([round(float(n) * scale) for n in sprite.get(key).split()] for key in ("size", "offset"))
            picture = Image.new("RGBA", size)
            picture.paste(image.crop((x, y, x + w, y + h)), offset)
            yield sprite.get("name"), picture.resize([max(1, round(side * zoom / scale)) for side in size], Image.LANCZOS)


def lay_out(cells, width, background):
    width = max(width, *(picture.width + 2 * GAP for _, picture in cells))
    places, x, y, bottom = [], GAP, GAP, 0
    for _, picture in cells:
        if x + picture.width > width:
            x, y = GAP, bottom
        places.append((x, y))
        x += max(picture.width, 60) + GAP
        bottom = max(bottom, y + picture.height + LABEL_HEIGHT + GAP)

    sheet = Image.new("RGBA", (width, bottom), background)
    pen = ImageDraw.Draw(sheet)
    for (name, picture), (x, y) in zip(cells, places):
        sheet.alpha_composite(picture, (x, y))
        pen.text((x, y + picture.height), name[-max(picture.width, 60) // 6 :], fill="#b9aed2")
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", nargs="+", help="names of source files or folders without the suffix; * matches")
    parser.add_argument("--out", type=Path, required=True, help="the PNG to write")
    parser.add_argument("--sprites", nargs="+", default=["*"], help="show only the sprites with these names; * matches")
    parser.add_argument("--zoom", type=float, default=1.5, help="pixels per reference unit")
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--background", default="#2e2644")
    arguments = parser.parse_args()

    sources = build.find_sources(build.ART_FOLDER)
    sources = [source for source in sources if any(fnmatchcase(source.name, name) for name in arguments.sources)]
    errors = build.bake_missing(sources)
    if errors:
        sys.exit("\n".join(errors))
    descriptions = [file for source in sources for file in sorted(source.cache_folder.glob("*.xml"))]
    cells = [
        (name if len(descriptions) == 1 else f"{file.stem}/{name}", picture)
        for file in descriptions
        for name, picture in read_sprites(file, arguments.sprites, arguments.zoom)
    ]
    if not cells:
        sys.exit("no sprite matches")
    lay_out(cells, arguments.width, arguments.background).save(arguments.out)


if __name__ == "__main__":
    main()
