"""Gives the flat shapes of a body their volume: a rim of light at the top left and a shadow at the bottom right."""

import re
from xml.etree.ElementTree import Element, SubElement

from . import ArtError, paint

OUTLINE = 3
THINNEST_SHADED = 9
# Filled even-odd together with a shape, this covers everything but the shape.
EVERYWHERE = "M-999-999H999V999H-999Z"


def outline_of(shape):
    """The path data of a shape."""
    if shape.tag == "path":
        return shape.get("d")

    def value(name):
        return float(shape.get(name, 0))

    if shape.tag == "rect":
        x, y, w, h, r = map(value, ("x", "y", "width", "height", "rx"))
        right, bottom = x + w, y + h
        return (
            f"M{x + r} {y}H{right - r}Q{right} {y} {right} {y + r}V{bottom - r}Q{right} {bottom} {right - r} {bottom}"
            f"H{x + r}Q{x} {bottom} {x} {bottom - r}V{y + r}Q{x} {y} {x + r} {y}Z"
        )
    x, y, rx, ry = value("cx"), value("cy"), value("r") or value("rx"), value("r") or value("ry")
    return f"M{x - rx} {y}A{rx} {ry} 0 0 0 {x + rx} {y}A{rx} {ry} 0 0 0 {x - rx} {y}Z"


def thickness_of(shape):
    """Roughly the shorter side of a shape's bounding box."""
    if shape.tag in ("circle", "ellipse"):
        return 2 * min(float(shape.get(name)) for name in ("r", "rx", "ry") if name in shape.attrib)
    xs, ys = [], []
    for command, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", outline_of(shape)):
        if command not in "MLHVQCTZ":
            raise ArtError(f"the path command '{command}' cannot be shaded")
        values = [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", arguments)]
        xs += {"H": values, "V": []}.get(command, values[::2])
        ys += {"V": values, "H": []}.get(command, values[1::2])
    return min(max(xs) - min(xs), max(ys) - min(ys))


def outlined_limb(limb, facing):
    width, colour = float(limb.get("stroke-width")), limb.get("stroke")
    group = Element("g", fill="none")
    line = {"d": limb.get("d")}
    SubElement(group, "path", line | {"stroke-width": f"{width + 2 * OUTLINE - 1}"})
    SubElement(group, "path", line | {"stroke-width": f"{width}", "stroke": paint.mix(colour, paint.SHADOW, 0.22)})
    lit = {"stroke-width": f"{width * 0.7}", "stroke": colour, "transform": f"translate({-facing * width * 0.1} {-width * 0.1})"}
    SubElement(group, "path", line | lit)
    return group


def shaded_shape(atlas, shape, marks, facing):
    thickness = thickness_of(shape)
    if thickness < THINNEST_SHADED and not marks:
        return shape
    clip = Element("clipPath")
    SubElement(clip, shape.tag, shape.attrib)

    group = Element("g")
    SubElement(group, shape.tag, shape.attrib | {"stroke": "none"})
    inside = SubElement(group, "g", {"clip-path": f"url(#{atlas.define(clip)})"})
    inside.extend(marks)
    depth = min(2 + thickness * 0.09, 9)
    for colour, opacity, shift in ((paint.LIGHT, 0.3, 1.6 + depth * 0.25), (paint.SHADOW, 0.24, -depth)):
        crescent = SubElement(inside, "path", d=EVERYWHERE + outline_of(shape), fill=colour, stroke="none")
        crescent.set("fill-rule", "evenodd")
        crescent.set("fill-opacity", str(opacity))
        crescent.set("transform", f"translate({facing * shift:.2f} {shift * 0.85:.2f}) {shape.get('transform', '')}")
    SubElement(group, shape.tag, shape.attrib | {"fill": "none"})
    return group


def shade(atlas, group, facing):
    """Shades every outlined shape below a group. facing is -1 if the drawing will be mirrored, otherwise 1."""
    layers = []
    for child in group:
        if child.get("class") != "mark":
            layers.append((child, []))
        elif layers:
            layers[-1][1].append(child)
        else:
            raise ArtError("a mark has no shape before it")

    for index, (child, marks) in enumerate(layers):
        if child.tag == "g":
            shade(atlas, child, facing)
        elif child.get("class") == "limb":
            child = outlined_limb(child, facing)
        elif child.get("fill", "none") != "none" and (marks or child.get("stroke") != "none"):
            child = shaded_shape(atlas, child, marks, facing)
        layers[index] = child
    group[:] = layers
