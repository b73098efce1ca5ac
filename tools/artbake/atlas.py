"""An atlas before it is rendered: self-contained drawings, and the animations that play them."""

import re
from collections import namedtuple
from xml.etree import ElementTree

from . import ArtError, paint

Sprite = namedtuple("Sprite", "markup view_box pivot border scale")
Frame = namedtuple("Frame", "sprite time events")  # events: a list of (key, value or None)

REFERENCE = re.compile(r"url\(#([^)]+)\)")
DEFINITION_TAGS = {"defs", "linearGradient", "radialGradient", "clipPath", "mask", "filter", "pattern"}


def numbers(text):
    return tuple(float(number) for number in text.replace(",", " ").split())


def find_parts(drawing, name):
    """The elements of a drawing that carry this id or data-part."""
    return [element for element in drawing.iter() if name in element.get("data-part", "").split()]


def transform_part(part, transform):
    """Moves a part within its parent, about its data-origin."""
    x, y = numbers(part.get("data-origin", "0 0"))
    part.set("transform", f"translate({x} {y}) {transform} translate({-x} {-y}) {part.get('transform', '')}")


class Atlas:
    def __init__(self, name, elements, palettes):
        self.name = name
        self.elements = elements
        self.palettes = palettes
        self.variables = dict(palettes.get("", {}))
        self.sprites = {}
        self.animations = {}
        self.definitions = {}  # The markup of a gradient, clip or filter -> its id on the rendered sheet.

    def element(self, identifier):
        if identifier not in self.elements:
            raise ArtError(f"nothing has the id '{identifier}'")
        return self.elements[identifier]

    def scope(self, element, outer=None, reserved=()):
        """The outer variables, then the palettes that a directive names, then its other attributes."""
        outer = self.variables if outer is None else outer
        variables = dict(outer)
        for name in paint.substitute(element.get("palette", ""), outer).split():
            if name not in self.palettes:
                raise ArtError(f"there is no palette '{name}'")
            variables.update(self.palettes[name])
        variables.update({key: value for key, value in element.items() if key != "palette" and key not in reserved})
        return variables

    def draw(self, identifier, variables=None):
        """A fresh tree of an element, with every <use> inlined and every variable replaced. It may be posed freely."""
        return self._expand(self.element(identifier), self.variables if variables is None else variables)

    def add_sprite(self, name, drawing):
        """Adds a drawing made from a <symbol>, whose attributes give the size, pivot and border."""
        if name in self.sprites:
            raise ArtError(f"two sprites are named '{name}'")
        if "viewBox" not in drawing.attrib:
            raise ArtError(f"'{name}' has no viewBox")
        self.sprites[name] = Sprite(
            markup=ElementTree.tostring(drawing, encoding="unicode"),
            view_box=numbers(drawing.get("viewBox")),
            pivot=numbers(drawing.get("data-pivot", "0.5 0.5")),
            border=numbers(drawing.get("data-border", "0 0 0 0")),
            scale=float(drawing.get("data-scale", "1")),
        )

    def add_animation(self, name, frames):
        if name in self.animations:
            raise ArtError(f"two animations are named '{name}'")
        self.animations[name] = frames

    def _expand(self, source, variables):
        if "data-palette" in source.attrib:
            variables = self.scope(ElementTree.Element("g", palette=source.get("data-palette")), variables)
        if "data-vars" in source.attrib:
            pairs = (pair.partition(":") for pair in source.get("data-vars").split(";") if pair.strip())
            variables = variables | {key.strip(): paint.evaluate(value.strip(), variables) for key, _, value in pairs}

        copy = ElementTree.Element("g" if source.tag in ("use", "symbol") else source.tag)
        copy.text = source.text if source.text and source.text.strip() else None
        for key, value in source.items():
            if key not in ("id", "data-vars", "data-palette"):
                copy.set(key, self._resolve(value, variables) if "(" in value else value)
        if "id" in source.attrib:
            copy.set("data-part", f"{source.get('id')} {copy.get('data-part', '')}".strip())

        if source.tag == "use":
            target = copy.attrib.pop("href", "").lstrip("#")
            x, y = copy.attrib.pop("x", "0"), copy.attrib.pop("y", "0")
            if (x, y) != ("0", "0"):
                copy.set("transform", f"{copy.get('transform', '')} translate({x} {y})")
            if target != "none":
                copy.append(self._expand(self.element(target), variables))
        elif "href" in copy.attrib:
            copy.set("href", "#" + self.define(self.draw(copy.get("href").lstrip("#"), variables)))
        if source.tag == "clipPath":
            copy.extend([self._clip_shape(child, variables) for child in source])
        else:
            copy.extend([self._expand(child, variables) for child in source if child.tag not in DEFINITION_TAGS])
        return copy

    def _clip_shape(self, source, variables):
        """A clip path may not hold groups, so a <use> in it becomes the shape itself."""
        shape = self._expand(source, variables)
        while shape.tag == "g" and len(shape) == 1:
            shape[0].set("transform", f"{shape.get('transform', '')} {shape[0].get('transform', '')}".strip() or "scale(1)")
            shape = shape[0]
        return shape

    def _resolve(self, value, variables):
        value = paint.evaluate(value, variables)
        gradient = paint.gradient_for(value)
        if gradient is not None:
            return f"url(#{self.define(gradient)})"
        return REFERENCE.sub(lambda match: f"url(#{self.define(self.draw(match[1], variables))})", value)

    def define(self, element):
        markup = ElementTree.tostring(element, encoding="unicode")
        return self.definitions.setdefault(markup, f"d{len(self.definitions)}")
