"""Variables, colour functions and gradient shorthands in attribute values."""

import re
from xml.etree.ElementTree import Element, SubElement

from . import ArtError

# Shadows lean to violet and lights to cream, as under the dusk sky.
SHADOW = "#221a3c"
LIGHT = "#fffbea"

VARIABLE = re.compile(r"var\(--([\w-]+)(?:,\s*((?:[^()]|\((?!--)[^()]*\))*))?\)")
COLOUR_CALL = re.compile(r"\b(light|dark|mix)\(([^()]*)\)")
GRADIENT_CALL = re.compile(r"(vertical|horizontal|diagonal|radial|shaded|metal|ball|glow|cel|facet)\(([^()]*)\)")
MAX_NESTING = 20


def mix(first, second, share):
    def channels(colour):
        if not re.fullmatch(r"#([0-9a-fA-F]{3}){1,2}", colour):
            raise ArtError(f"'{colour}' is not a #rgb or #rrggbb colour")
        return bytes.fromhex(colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:]))

    return "#" + bytes(round(a + (b - a) * share) for a, b in zip(channels(first), channels(second))).hex()


def split_arguments(text):
    return [argument.strip() for argument in text.split(",")]


def evaluate_colour(match):
    function, (colour, *rest) = match[1], split_arguments(match[2])
    other = {"light": LIGHT, "dark": SHADOW}.get(function) or rest.pop(0)
    return mix(colour, other, float(rest[0]) if rest else 0.3)


def substitute(text, variables):
    """Replaces every var(--name) and var(--name, fallback), innermost first."""

    def look_up(match):
        value = variables.get(match[1], match[2])
        if value is None:
            raise ArtError(f"the variable --{match[1]} has no value")
        return value

    for _ in range(MAX_NESTING):
        if "var(" not in text:
            return text
        text = VARIABLE.sub(look_up, text)
    raise ArtError(f"cannot resolve '{text}'")


def evaluate(text, variables):
    text, calls = substitute(text, variables), 1
    while calls:
        text, calls = COLOUR_CALL.subn(evaluate_colour, text)
    return text


def gradient_for(text):
    """The gradient element that a shorthand such as shaded(#c92f3f) stands for, or None."""
    match = GRADIENT_CALL.fullmatch(text)
    if not match:
        return None
    colours = split_arguments(match[2])
    base = colours[0]
    down, slant = {"x2": "0", "y2": "1"}, {"x2": "1", "y2": "1"}
    tag, geometry = {
        "vertical": ("linearGradient", down),
        "horizontal": ("linearGradient", {}),
        "diagonal": ("linearGradient", slant),
        "radial": ("radialGradient", {}),
        "shaded": ("linearGradient", down),
        "metal": ("linearGradient", slant),
        "ball": ("radialGradient", {"cx": ".36", "cy": ".3", "r": ".8"}),
        "glow": ("radialGradient", {}),
        "cel": ("radialGradient", {"cx": ".36", "cy": ".3", "r": ".8"}),
        "facet": ("linearGradient", {}),
    }[match[1]]
    if match[1] == "shaded":
        colours = [mix(base, LIGHT, 0.28), base, mix(base, SHADOW, 0.22)]
    elif match[1] in ("metal", "ball"):
        colours = [mix(base, LIGHT, 0.7), base, mix(base, SHADOW, 0.42)]
    elif match[1] == "glow":
        colours = [f"{base} .9", f"{base} .38", f"{base} 0"]

    offsets = [index / max(len(colours) - 1, 1) for index in range(len(colours))]
    if match[1] in ("cel", "facet"):
        colours, offsets = [mix(base, LIGHT, 0.2), base, mix(base, SHADOW, 0.22)], [0, 0.7, 0.71]

    gradient = Element(tag, geometry)
    for offset, stop in zip(offsets, colours):
        colour, _, opacity = stop.partition(" ")
        SubElement(gradient, "stop", {"offset": f"{offset:.3f}", "stop-color": colour, "stop-opacity": opacity or "1"})
    return gradient
