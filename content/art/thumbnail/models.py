"""Every model's thumbnail is made from its finished room, so none is drawn by hand."""

import functools

from PIL import Image

from tools.artkit import *
from tools.tables import pictures
from tools.tables.rooms import BLOCK_WIDTH, FLOOR_HEIGHT, footprint
from tools.tables.source import Row

from content.art.shared.rooms import models

# The models whose own picture has no wall, and the room that the store shows behind them.
BACKDROPS = {"stair": "ROUTE", "escalator": "ROUTE", "entrance": "LOBBY"}
PAN_STEP = 6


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


def busiest_part(view: Canvas, width: int) -> Canvas:
    """The stretch with the most varied colours, which is where the centrepiece stands."""
    lefts = range(0, view.w - width + 1, PAN_STEP)
    parts = [view.cropped(left, 0, width, view.h) for left in lefts]
    return max(parts, key=lambda part: part.image.entropy())


def thumbnail(model: Row, c: Canvas) -> None:
    view = whole_room(model)
    if view.h > c.h:
        view = Canvas.of(view.image.resize((view.w * c.h // view.h, c.h), Image.Resampling.BOX))
    c.centre(busiest_part(view, c.w) if view.w > c.w else view)


for row in models().values():
    picture(pictures.thumbnail(row).name)(functools.partial(thumbnail, row))
