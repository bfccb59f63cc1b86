"""Sheets of poses. The game swaps one person's sheet for another's, so a set has one layout."""

from collections.abc import Callable, Sequence

from content.art.shared.figures import CELL, FEET, Figure
from content.art.shared.poses import BLINK, BREATHE, STAND, Pose
from tools.artkit import *

COLUMNS = 13
PORTRAIT = None  # marks the cell that screens crop a face from

_TICKS_A_STEP = 3


class SheetLayout:
    def __init__(self, poses: Sequence[Pose | None], portrait_chin: int) -> None:
        self.poses = list(poses)
        self.portrait_chin = portrait_chin

    def draw(self, figure: Figure) -> Canvas:
        cells = [
            figure.portrait(self.portrait_chin) if pose is PORTRAIT else figure.cell(pose)
            for pose in self.poses
        ]
        return sheet(cells, COLUMNS)

    def sprite(self, pose: Pose, x: int = 0, y: int = 0) -> Sprite:
        """A pose with its feet at a point."""
        row, column = divmod(self.poses.index(pose), COLUMNS)
        return cut(column * CELL, row * CELL, CELL, CELL).at(x - FEET[0], y - FEET[1])

    def timed(self, *steps: tuple[Pose, int]) -> list[Sprite]:
        """Each pose for so many ticks."""
        return [self.sprite(pose) for pose, ticks in steps for _ in range(ticks)]

    def idle(self) -> list[Sprite]:
        return self.timed((STAND, 14), (BREATHE, 10), (STAND, 8), (BLINK, 2), (STAND, 4),
                          (BREATHE, 10))

    def walk(self, gait: Sequence[Pose], cycles: int = 1) -> list[Sprite]:
        stride, passing, other = map(self.sprite, gait)
        return hold([passing, stride, passing, other], _TICKS_A_STEP) * cycles


def both_ways(name: str, frames: Sequence[Sprite | list[Sprite]]) -> None:
    """Registers a motion of sprites that are centred on the feet, and its left-facing twin."""
    layered = [frame if isinstance(frame, list) else [frame] for frame in frames]
    animation(name)(lambda: layered)
    animation(f"{name}_U")(lambda: [[layer.mirrored() for layer in frame] for frame in layered])


def register_sheets(layout: SheetLayout, figures: dict[str, Figure]) -> None:
    """Registers each figure's sheet under its picture's name."""

    def drawing(figure: Figure) -> Callable[[Canvas], Canvas]:
        return lambda _: layout.draw(figure)

    for name, figure in figures.items():
        picture(name)(drawing(figure))
