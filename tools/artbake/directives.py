"""Reads source files. Each top-level element is a directive that adds sprites or animations to an atlas."""

import itertools
import re
from xml.etree import ElementTree

from . import ArtError, paint, rigs
from .atlas import Atlas, Frame, find_parts, transform_part

NUMBER = re.compile(r"(?<![#\w])-?(?:\d+\.?\d*|\.\d+)")


def read_events(parent):
    return [(event.get("key"), event.get("value")) for event in parent]


def value_at(keys, progress):
    """Interpolates the numbers of evenly spaced keys ("a; b; c"). Keys that differ in anything else step."""
    values = [value.strip() for value in keys.split(";")]
    position = round(progress * (len(values) - 1), 6)
    index = int(position)
    before, after = values[index], values[min(index + 1, len(values) - 1)]
    if "#" in before or NUMBER.sub("", before) != NUMBER.sub("", after):
        return before
    targets = iter(NUMBER.findall(after))
    share = position - index
    return NUMBER.sub(lambda start: f"{float(start[0]) * (1 - share) + float(next(targets)) * share:.4g}", before)


def apply_track(drawing, track, progress):
    name = track.get("part")
    parts = find_parts(drawing, name) if name else [drawing]
    if not parts:
        raise ArtError(f"there is no part '{name}' to animate")
    for part, (attribute, keys) in itertools.product(parts, track.items()):
        if attribute == "transform":
            transform_part(part, value_at(keys, progress))
        elif attribute != "part":
            part.set(attribute, value_at(keys, progress))


def add_symbol(atlas, element, variables):
    atlas.add_sprite(element.get("id"), atlas.draw(element.get("id"), variables))


def add_variant(atlas, element, variables):
    variables = atlas.scope(element, variables, reserved=("name", "of"))
    drawing = atlas.draw(paint.substitute(element.get("of"), variables), variables)
    atlas.add_sprite(paint.substitute(element.get("name"), variables), drawing)


def add_animation(atlas, element, variables):
    variables = atlas.scope(element, variables, reserved=("name", "of", "frames", "time", "loop"))
    name = paint.substitute(element.get("name"), variables)
    time = float(element.get("time", "0.1"))
    tracks = atlas.element(element.get("tracks")) if "tracks" in element.attrib else element
    count = int(element.get("frames", "0"))
    steps = count if element.get("loop") == "true" else max(count - 1, 1)

    frames = []
    for index in range(count):
        progress = index / steps
        keyed = {key: value_at(keys, progress) for vary in tracks.iter("vary") for key, keys in vary.items()}
        drawing = atlas.draw(paint.substitute(element.get("of"), variables), variables | keyed)
        for track in tracks.iter("track"):
            apply_track(drawing, track, progress)
        atlas.add_sprite(f"{name}_{index}", drawing)
        events = read_events(event for event in element.findall("event") if int(event.get("frame")) == index)
        frames.append(Frame(f"{name}_{index}", time, events))
    for frame in element.findall("frame"):
        frames.append(Frame(frame.get("sprite"), float(frame.get("time", time)), read_events(frame)))
    if any(int(event.get("frame")) >= count for event in element.findall("event")):
        raise ArtError(f"an event of '{name}' lies beyond its last frame")
    atlas.add_animation(name, frames)


def add_for_each(atlas, element, variables):
    for palette in element.get("palettes").split():
        run(atlas, element, atlas.scope(ElementTree.Element("each", palette=palette), variables))


# Tag -> function(atlas, element, variables).
DIRECTIVES = {
    "symbol": add_symbol,
    "variant": add_variant,
    "animation": add_animation,
    "each": add_for_each,
    "body": rigs.add_body,
    "portrait": rigs.add_portrait,
}


def run(atlas, elements, variables):
    for element in elements:
        if element.tag in DIRECTIVES:
            try:
                DIRECTIVES[element.tag](atlas, element, variables)
            except (ArtError, ValueError) as error:
                raise ArtError(f"<{element.tag}> {element.get('name') or element.get('id') or ''}: {error}") from error


def parse(file):
    try:
        root = ElementTree.parse(file).getroot()
    except ElementTree.ParseError as error:
        raise ArtError(f"{file.name}: {error}") from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.items()}
    return root


def read_atlases(name, files):
    """The atlases of one source. Later files override the ids and palettes of earlier ones."""
    elements, palettes, directives = {}, {}, []
    for file in files:
        root = parse(file)
        elements.update((element.get("id"), element) for element in root.iter() if "id" in element.attrib)
        for palette in root.iter("palette"):
            palettes.setdefault(palette.attrib.pop("name", ""), {}).update(palette.attrib)
        if not file.name.startswith("_"):
            directives.extend(root)

    declared = [element for element in directives if element.tag == "atlas"]
    for declaration in declared or [ElementTree.Element("atlas", name=name)]:
        atlas = Atlas(declaration.get("name"), elements, palettes)
        atlas.variables = atlas.scope(declaration, reserved=("name",))
        run(atlas, [*directives, *declaration], atlas.variables)
        for frame in itertools.chain(*atlas.animations.values()):
            if frame.sprite not in atlas.sprites:
                raise ArtError(f"a frame shows the unknown sprite '{frame.sprite}'")
        if atlas.sprites:
            yield atlas
