"""Turns an artist's frames into keys, and checks them against their declaration."""

from collections.abc import Callable
from dataclasses import dataclass

from tools.artkit import Canvas, Frames, Sprite, cell, cut, place
from tools.artkit.sprites import Layer

from .catalog import AnimationEntry, ResourceSet
from .formats import BLEND_ADD, BLEND_ALPHA, BLEND_NONE, Key

Rect = tuple[int, int, int, int]

# The game stores a key compactly only while its rectangle lies within 256 pixels.
_SHEET_WIDTH = 256


@dataclass
class Animation:
    frames: list[list[Key]]
    own_sheet: Canvas | None  # the drawings that were not cut from a declared picture


def own_sheet_id(found: ResourceSet, entry: AnimationEntry) -> int:
    """Own sheets follow the declared pictures, in the order of their animations."""
    return found.pictures.end_id() + [other.id for other in found.animations].index(entry.id)


def standard_frames(entry: AnimationEntry) -> Frames:
    """The frames of a grid or a room, which need no artist."""
    if entry.cutting == "room":
        width, height = entry.cell
        return [[cut(0, 0, width, height), cut(0, height, width, height), None]]
    return [cell(index) for index in range(entry.frames.least)]


class AnimationBuilder:
    """Builds one animation. Faults are ValueErrors, for the caller to give a place."""

    def __init__(
        self, found: ResourceSet, entry: AnimationEntry, picture: Callable[[str], Canvas]
    ) -> None:
        self._set = found
        self._entry = entry
        self._picture = picture
        self._packer = _Packer()

    def build(self, frames: Frames) -> Animation:
        layered = [list(frame) if isinstance(frame, (list, tuple)) else [frame] for frame in frames]
        layers = max(map(len, layered), default=0)
        if not self._entry.frames.allows(len(layered)):
            raise ValueError(f"{len(layered)} frames, but {self._entry.frames} are declared")
        if not self._entry.layers.allows(layers):
            raise ValueError(f"{layers} layers, but {self._entry.layers} are declared")
        filled = [frame + [None] * (layers - len(frame)) for frame in layered]
        if self._entry.filled:
            _refuse_empty_layers(filled)
        keys = [[self._key(layer) for layer in frame] for frame in filled]
        return Animation(keys, self._packer.sheet())

    def _key(self, layer: Layer) -> Key:
        if layer is None:
            return Key()
        sprite = place(layer) if isinstance(layer, Canvas) else layer
        image, rect = self._pack(sprite.canvas) if sprite.canvas else self._cut(sprite)
        x, y = sprite.offset or self._entry.offset_for(rect[2:])
        blend = BLEND_ADD if sprite.additive else BLEND_ALPHA if sprite.alpha < 255 else BLEND_NONE
        dx, dy = sprite.nudge
        return Key(image, round(x + dx), round(y + dy), rect, sprite.mirror, blend, sprite.alpha)

    def _pack(self, canvas: Canvas) -> tuple[int, Rect]:
        if self._entry.sheet:
            raise ValueError(f"the game swaps this animation's picture: cut {self._entry.sheet}")
        return own_sheet_id(self._set, self._entry), self._packer.add(canvas)

    def _cut(self, sprite: Sprite) -> tuple[int, Rect]:
        name = sprite.sheet or self._entry.sheet
        if name not in self._set.pictures:
            raise ValueError(f"cannot cut from {name}: name a picture of this set")
        sheet = self._picture(name)
        x, y, width, height = sprite.rect or self._cell_rect(sprite.cell, sheet)
        inside = min(x, y) >= 0 and x + width <= sheet.w and y + height <= sheet.h
        fits_a_footprint = self._entry.cutting == "room"  # each model brings a picture of its size
        if not inside and not fits_a_footprint:
            raise ValueError(f"{(x, y, width, height)} is outside {name}, {sheet.w}x{sheet.h}")
        return self._set.pictures[name].id, (x, y, width, height)

    def _cell_rect(self, index: int, sheet: Canvas) -> Rect:
        width, height = self._entry.cell
        row, column = divmod(index, max(sheet.w // width, 1))
        return column * width, row * height, width, height


def _refuse_empty_layers(frames: list[list[Layer]]) -> None:
    for index, frame in enumerate(frames):
        if None in frame:
            empty = frame.index(None)
            raise ValueError(f"frame {index} leaves layer {empty} empty, but all are to be filled")


class _Packer:
    """Lays drawings out on shelves, a pixel apart, each different drawing once."""

    def __init__(self) -> None:
        self._placed: dict[tuple[int, bytes], tuple[Canvas, Rect]] = {}
        self._x = self._y = self._width = self._height = 0

    def add(self, canvas: Canvas) -> Rect:
        look = (canvas.w, canvas.image.tobytes())
        if look not in self._placed:
            if self._x and self._x + canvas.w > _SHEET_WIDTH:
                self._x, self._y = 0, self._height + 1
            self._placed[look] = canvas.copy(), (self._x, self._y, canvas.w, canvas.h)
            self._width = max(self._width, self._x + canvas.w)
            self._height = max(self._height, self._y + canvas.h)
            self._x += canvas.w + 1
        return self._placed[look][1]

    def sheet(self) -> Canvas | None:
        if not self._placed:
            return None
        result = Canvas(self._width, self._height)
        for canvas, (x, y, _, _) in self._placed.values():
            result.stamp(canvas, x, y)
        return result
