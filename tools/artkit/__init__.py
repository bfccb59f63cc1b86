"""The drawing kit: everything that a module under content/art needs. See docs/art.md."""

from .canvas import Canvas, sheet
from .lettering import lettering, tiny_text
from .palette import (
    BLUE, CLEAR, CREAM, GLINT, GOLD, GREEN, GREY, INK, ORANGE, PINK, RED, SHADOW, SKIN, SKY, TEAL,
    VIOLET, WHITE, WOOD, Colour, mix, translucent,
)
from .pixel_maps import Props, pixels, props
from .registry import animation, data_file, drawn, picture
from .sprites import Frames, Sprite, cell, cut, hold, place

__all__ = [
    "BLUE", "CLEAR", "CREAM", "GLINT", "GOLD", "GREEN", "GREY", "INK", "ORANGE", "PINK", "RED",
    "SHADOW", "SKIN", "SKY", "TEAL", "VIOLET", "WHITE", "WOOD",
    "Canvas", "Colour", "Frames", "Props", "Sprite",
    "animation", "cell", "cut", "data_file", "drawn", "hold", "lettering", "mix", "picture", "pixels", "place",
    "props", "sheet", "tiny_text", "translucent",
]
