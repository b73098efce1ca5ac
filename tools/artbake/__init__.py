"""Turns the SVG sources of art/ into sprite atlases."""


class ArtError(Exception):
    """A fault in a source file."""
