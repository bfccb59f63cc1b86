"""The floor plan of a model: what the compiler and the artists must agree on."""

from __future__ import annotations

import re

from .source import Row

BLOCK_WIDTH = 60
FLOOR_HEIGHT = 64
MAX_WIDTH = 5
MAX_HEIGHT = 3
MAX_SEATS = 9

# By the room's width in blocks: where its first and last seats lie, in percent. The till and
# its attendant take the left end.
_SEAT_SPAN = {1: (65, 80), 2: (45, 85), 3: (35, 87), 4: (35, 89), 5: (30, 90)}
_LONE_SEAT = 65


def footprint(model: Row) -> tuple[int, int]:
    """Blocks wide and floors high."""
    size = model["size"]
    match = re.fullmatch(f"([1-{MAX_WIDTH}])x([1-{MAX_HEIGHT}])", size.value)
    if not match:
        raise size.error(f"expected 1x1 to {MAX_WIDTH}x{MAX_HEIGHT}")
    return int(match[1]), int(match[2])


def seat_points(model: Row) -> list[int]:
    """Where customers sit or play, in percent of the room's width."""
    seats = model["seats"].number(0, MAX_SEATS) if model.has("seats") else 0
    if model.has("points"):
        return [point.number(0, 100) for point in model["points"].unpack(seats)]
    if seats == 1:
        return [_LONE_SEAT]
    first, last = _SEAT_SPAN[footprint(model)[0]]
    return [first + (last - first) * seat // (seats - 1) for seat in range(seats)]
