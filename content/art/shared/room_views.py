"""Finished rooms as single pictures, for thumbnails and scenes."""

from tools.artkit import *
from tools.tables import pictures
from tools.tables.rooms import BLOCK_WIDTH, FLOOR_HEIGHT, footprint
from tools.tables.source import Row

# The models whose own picture has no wall, and the room that the store shows behind them.
BACKDROPS = {"stair": "ROUTE", "escalator": "ROUTE", "entrance": "LOBBY"}


def flattened(name: str, w: int, h: int) -> Canvas:
    """Every model's picture, animated or not, starts with its back above its front."""
    layers = drawn(f"tenant/{name}")
    return layers.cropped(0, 0, w, h).stamp(layers.cropped(0, h, w, h))


def whole_room(model: Row) -> Canvas:
    blocks, floors = footprint(model)
    w, h = blocks * BLOCK_WIDTH, floors * FLOOR_HEIGHT
    view = flattened(pictures.room(model).name, w, h)
    if model.key in BACKDROPS:
        return flattened(f"BUILDING_{BACKDROPS[model.key]}", w, h).stamp(view)
    return view
