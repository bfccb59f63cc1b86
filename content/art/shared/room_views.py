"""Finished rooms as single pictures, for thumbnails and scenes."""

from dataclasses import dataclass

from tools.artkit import *
from tools.tables import pictures
from tools.tables.rooms import BLOCK_WIDTH, FLOOR_HEIGHT, footprint
from tools.tables.source import Row

# The models whose own picture has no wall, and the room that the store shows behind them.
BACKDROPS = {"stair": "ROUTE", "escalator": "ROUTE", "entrance": "LOBBY"}


@dataclass(frozen=True)
class Parked:
    """A vehicle that a stop's room cannot show by itself: a cell of its picture, and where in the
    room that cell's bottom middle stands between the room's back and its front."""

    picture: str
    cell: tuple[int, int, int, int]
    feet: tuple[int, int]


# The stops whose room is mostly an empty bay without its vehicle.
PARKED = {
    "time_machine": Parked("com/TIME_MACHINE", (0, 0, 64, 48), (120, 54)),
    "ufo_pad": Parked("com/UFO", (0, 0, 64, 32), (60, 30)),
}


def flattened(name: str, w: int, h: int) -> Canvas:
    """Every model's picture, animated or not, starts with its back above its front."""
    layers = drawn(f"tenant/{name}")
    return layers.cropped(0, 0, w, h).stamp(layers.cropped(0, h, w, h))


def with_vehicle(key: str, name: str, w: int, h: int) -> Canvas:
    """A stop's back, its vehicle in front of the glass so that a small picture reads, then its
    front."""
    layers, parked = drawn(f"tenant/{name}"), PARKED[key]
    vehicle = drawn(parked.picture).cropped(*parked.cell)
    view = layers.cropped(0, 0, w, h).stand(vehicle, *parked.feet)
    return view.stamp(layers.cropped(0, h, w, h))


def whole_room(model: Row) -> Canvas:
    blocks, floors = footprint(model)
    w, h = blocks * BLOCK_WIDTH, floors * FLOOR_HEIGHT
    name = pictures.room(model).name
    view = with_vehicle(model.key, name, w, h) if model.key in PARKED else flattened(name, w, h)
    if model.key in BACKDROPS:
        return flattened(f"BUILDING_{BACKDROPS[model.key]}", w, h).stamp(view)
    return view
