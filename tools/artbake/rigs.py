"""The directives <body> and <portrait>: they shade one drawing in named parts and pose it into frames."""

import copy
from xml.etree.ElementTree import Element, SubElement

from . import ArtError, cel, paint, poses
from .atlas import Frame, find_parts, numbers

AT_REST = poses.pose(0)


def look_up(table, name, kind):
    if name not in table:
        raise ArtError(f"there is no {kind} '{name}'")
    return table[name]


class Figure:
    def __init__(self, atlas, element, variables):
        self.facing = -1 if element.get("facing") == "left" else 1
        self.size = float(element.get("size", "1"))
        self.shadow = float(element.get("shadow", "0"))
        self.reach = float(element.get("reach", "70"))
        self.lunge = float(element.get("lunge", "1"))
        self.drawing = atlas.draw(element.get("of"), variables)
        cel.shade(atlas, self.drawing, self.facing)
        self.origins = {"root": (0, 0)}
        for part in self.drawing.iterfind(".//*[@data-origin]"):
            self.origins.setdefault(part.get("data-part"), numbers(part.get("data-origin")))

    def transform(self, name, pose, origin=None):
        """The move of a part, after those of its parents."""
        parent = poses.PARENTS.get(name)
        inherited = self.transform(parent, pose) if parent else ""
        if name not in pose.moves or name not in self.origins:
            return inherited
        move, (x, y) = pose.moves[name], origin or self.origins[name]
        own = f"translate({x + move.x} {y + move.y}) rotate({move.turn}) scale({move.wide} {move.tall}) translate({-x} {-y})"
        return f"{inherited} {own}"

    def posed(self, pose):
        picture = Element("g", transform=f"scale({self.facing * self.size} {self.size})")
        root = pose.moves.get("root", poses.Move())
        root = root._replace(x=root.x * self.lunge)
        pose = pose._replace(moves=pose.moves | {"root": root})
        if root.opacity < 1:
            picture.set("opacity", str(root.opacity))
        if self.shadow:
            SubElement(picture, "ellipse", {"fill-opacity": ".28"}, cx=str(root.x), rx=str(self.shadow), ry="5", fill=paint.SHADOW)

        drawing = copy.deepcopy(self.drawing)
        for name in self.origins.keys() - {"root"}:
            for part in find_parts(drawing, name):
                part.set("transform", self.transform(name, pose, numbers(part.get("data-origin"))) or "scale(1)")
                if name in poses.CONJURED and name not in pose.moves:
                    part.set("display", "none")
        moved = SubElement(picture, "g", transform=self.transform("root", pose))
        moved.append(drawing)
        if pose.streak:
            anchors, outline = poses.STREAKS[pose.streak]
            x, y = next(self.origins[name] for name in anchors if name in self.origins)
            place = f"translate({x} {y}) scale({self.reach / 100})"
            SubElement(moved, "path", {"fill-opacity": ".8"}, d=outline, fill=paint.LIGHT, transform=place)
        return picture


def framed(picture, view_box, **attributes):
    sprite = Element("g", attributes, viewBox=view_box)
    sprite.append(picture)
    return sprite


def add_body(atlas, element, variables):
    figure = Figure(atlas, element, atlas.scope(element, variables))
    rig = look_up(poses.RIGS, element.get("rig"), "rig")
    stock = {"Idle": rig.idle, "Run": rig.run, "Hit": poses.HIT, "Death": rig.death}
    view_box = element.get("view")
    left, top, width, height = numbers(view_box)
    feet = {"data-pivot": f"{-left / width} {1 + top / height}"}

    def add_frames(name, sequence, events=()):
        frames = []
        for index, pose in enumerate(sequence):
            atlas.add_sprite(f"{name}_{index}", framed(figure.posed(pose), view_box, **feet))
            frames.append(Frame(f"{name}_{index}", pose.time, [(key, None) for cue, key in events if cue == pose.cue]))
        if sum(len(frame.events) for frame in frames) != len(events):
            raise ArtError(f"'{name}' has an event without a cue")
        atlas.add_animation(name, frames)

    atlas.add_sprite("Body", framed(figure.posed(AT_REST), view_box, **feet))
    for name in element.get("plays", "").split():
        name, _, count = name.partition(":")
        add_frames(name, look_up(stock, name, "stock animation")[: int(count) if count else None])
    for action in element.findall("action"):
        events = [(cue, key) for cue in (poses.RELEASE, poses.STRIKE) for key in action.get(cue, "").split()]
        add_frames(action.get("name"), look_up(poses.ACTIONS, action.get("style"), "action style"), events)


def add_portrait(atlas, element, variables):
    figure = Figure(atlas, element, atlas.scope(element, variables))
    scale = float(element.get("height")) / numbers(element.get("view"))[3]
    atlas.add_sprite(element.get("name"), framed(figure.posed(AT_REST), element.get("view"), **{"data-scale": str(scale)}))
