"""Renders the sprites of an atlas with librsvg, trims and packs them, and writes the PNG and its XML."""

import io
import math
import re
import struct
import subprocess
import zlib
from xml.etree import ElementTree

import numpy
from PIL import Image

from . import ArtError

SCALE = 1
PADDING = 2
MAX_SIDE = 2048
# librsvg allocates a surface of the whole sheet for each filter and mask, so several small sheets beat a large one.
SHEET_AREA = 1024 * 1024


def pack(sizes, width):
    """Places rectangles on a skyline, tallest first. Returns their positions and the size used."""
    skyline = numpy.zeros(width + PADDING, dtype=int)
    positions = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda index: (-sizes[index][1], -sizes[index][0])):
        w, h = (side + PADDING for side in sizes[index])
        starts = [0, *(numpy.flatnonzero(numpy.diff(skyline)) + 1)]
        y, x = min((int(skyline[x : x + w].max()), int(x)) for x in starts if x + w <= len(skyline))
        skyline[x : x + w] = y + h
        positions[index] = (x, y)
    return positions, (int(numpy.flatnonzero(skyline)[-1]) + 1, int(skyline.max()))


def pack_tightly(sizes):
    widest = max(w for w, _ in sizes)
    layouts = [pack(sizes, width) for width in {max(widest, width) for width in (256, 512, 1024, 1536, MAX_SIDE - PADDING)}]
    return min(layouts, key=lambda layout: (max(*layout[1], MAX_SIDE), layout[1][0] * layout[1][1], layout[1]))


def pixel_size(sprite):
    return tuple(math.ceil(side * sprite.scale * SCALE) for side in sprite.view_box[2:])


def render_sheet(sprites, definitions):
    sizes = [pixel_size(sprite) for sprite in sprites]
    positions, (width, height) = pack(sizes, max(1024, *(w for w, _ in sizes)))
    cells = [
        f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{" ".join(map(str, sprite.view_box))}" '
        f'preserveAspectRatio="none">{sprite.markup}</svg>'
        for sprite, (x, y), (w, h) in zip(sprites, positions, sizes)
    ]
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'stroke-linejoin="round" stroke-linecap="round"><defs>{definitions}</defs>{"".join(cells)}</svg>'
    )
    result = subprocess.run(["rsvg-convert", "--unlimited"], input=document.encode(), capture_output=True)
    if result.returncode:
        raise ArtError(f"rsvg-convert: {result.stderr.decode().strip()}")
    sheet = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    return [sheet.crop((x, y, x + w, y + h)) for (x, y), (w, h) in zip(positions, sizes)]


def render(atlas):
    """Maps each distinct sprite to its untrimmed picture."""
    definitions = "".join(re.sub(r"^<\w+", rf'\g<0> id="{name}"', markup) for markup, name in atlas.definitions.items())
    batches, area = [], SHEET_AREA
    for sprite in dict.fromkeys(atlas.sprites.values()):
        if area >= SHEET_AREA:
            batches.append([])
            area = 0
        batches[-1].append(sprite)
        area += math.prod(pixel_size(sprite))
    return {sprite: picture for batch in batches for sprite, picture in zip(batch, render_sheet(batch, definitions))}


def with_margin(picture):
    """Repeats the edges one pixel outwards and colours the clear pixels next to the drawing, for linear filtering."""
    pixels = numpy.pad(numpy.asarray(picture), ((1, 1), (1, 1), (0, 0)), mode="edge")
    coloured = pixels[..., 3] > 0
    for axis in (0, 1):
        for step in (1, -1):
            takes = numpy.roll(coloured, step, axis) & ~coloured
            pixels[takes, :3] = numpy.roll(pixels, step, axis)[takes, :3]
            coloured |= takes
    return Image.fromarray(pixels)


def format_numbers(values):
    return " ".join(f"{value:g}" for value in values)


def write_png(image, path):
    """An RGBA PNG whose rows are not filtered: the art's flat colours deflate smaller so than with a filter chosen for
    each row, and it decodes in about half the time, as no row has to be undone from its neighbours."""
    width, height = image.size
    pixels, stride = image.tobytes(), width * 4
    rows = b"".join(b"\0" + pixels[y * stride : (y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    body = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 3)) + chunk(b"IEND", b"")
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + body)


def write_atlas(atlas, folder):
    pictures = render(atlas)
    boxes = {
        sprite: (0, 0, *picture.size) if any(sprite.border) else picture.getchannel("A").getbbox() or (0, 0, 1, 1)
        for sprite, picture in pictures.items()
    }
    trimmed = {sprite: picture.crop(boxes[sprite]) for sprite, picture in pictures.items()}
    positions, size = pack_tightly([picture.size for picture in trimmed.values()])
    places = dict(zip(trimmed, positions))
    image = Image.new("RGBA", size)
    for sprite, picture in trimmed.items():
        image.paste(with_margin(picture), places[sprite])
    write_png(image, folder / f"{atlas.name}.png")

    root = ElementTree.Element("Atlas", image=f"{atlas.name}.png", scale=str(SCALE))
    for name, sprite in atlas.sprites.items():
        (x, y), (w, h) = places[sprite], trimmed[sprite].size
        node = ElementTree.SubElement(root, "Sprite", name=name, x=str(x + 1), y=str(y + 1), w=str(w), h=str(h))
        node.set("size", format_numbers(side / SCALE for side in pictures[sprite].size))
        node.set("offset", format_numbers(corner / SCALE for corner in boxes[sprite][:2]))
        node.set("pivot", format_numbers(sprite.pivot))
        node.set("border", format_numbers(sprite.border))
        if trimmed[sprite].getchannel("A").getextrema()[0] == 255:
            node.set("opaque", "true")
    for name, frames in atlas.animations.items():
        animation = ElementTree.SubElement(root, "Animation", name=name)
        for frame in frames:
            node = ElementTree.SubElement(animation, "Frame", sprite=frame.sprite, time=f"{frame.time:g}")
            for key, value in frame.events:
                ElementTree.SubElement(node, "Event", {"key": key} if value is None else {"key": key, "value": str(value)})
    ElementTree.indent(root)
    ElementTree.ElementTree(root).write(folder / f"{atlas.name}.xml", encoding="utf-8")
