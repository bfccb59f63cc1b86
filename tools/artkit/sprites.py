"""What the frames of an animation are made of."""

from collections.abc import Iterable
from dataclasses import dataclass, replace
from typing import TypeVar

from .canvas import Canvas, Point

T = TypeVar("T")


@dataclass(frozen=True)
class Sprite:
    """One layer of one frame. What it leaves open is taken from the animation's declaration."""

    canvas: Canvas | None = None  # a drawing of its own, or else a part of a sheet
    sheet: str | None = None
    rect: tuple[int, int, int, int] | None = None
    cell: int = 0  # used when there is no rect
    offset: Point | None = None
    nudge: Point = (0, 0)
    mirror: bool = False
    alpha: int = 255
    additive: bool = False

    def at(self, x: int, y: int) -> "Sprite":
        """With its top left at this point from the origin."""
        return replace(self, offset=(x, y), nudge=(0, 0))

    def moved(self, dx: int, dy: int) -> "Sprite":
        return replace(self, nudge=(self.nudge[0] + dx, self.nudge[1] + dy))

    def mirrored(self) -> "Sprite":
        """Facing the other way, in the same place."""
        return replace(self, mirror=not self.mirror)

    def faded(self, alpha: int) -> "Sprite":
        return replace(self, alpha=alpha)

    def glowing(self) -> "Sprite":
        """Added to what lies behind it, like light."""
        return replace(self, additive=True)


Layer = Sprite | Canvas | None
Frames = Iterable[Layer | list[Layer]]


def place(canvas: Canvas) -> Sprite:
    """A drawing as a sprite. The build packs such drawings into a sheet for the animation."""
    return Sprite(canvas=canvas)


def cut(x: int, y: int, w: int, h: int, sheet: str | None = None) -> Sprite:
    """A rectangle of the animation's sheet, or of another picture of the set."""
    return Sprite(sheet=sheet, rect=(x, y, w, h))


def cell(index: int, sheet: str | None = None) -> Sprite:
    """A cell of the sheet in reading order; cells have the animation's declared size."""
    return Sprite(sheet=sheet, cell=index)


def hold(frames: Iterable[T], ticks: int) -> list[T]:
    """Each frame repeated; most animations advance one frame a tick."""
    return [frame for frame in frames for _ in range(ticks)]
