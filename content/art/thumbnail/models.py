"""Every model's thumbnail is made from its finished room, so none is drawn by hand."""

import functools

from PIL import Image

from tools.artkit import *
from tools.tables import pictures
from tools.tables.source import Row

from content.art.shared.room_views import PARKED, whole_room
from content.art.shared.rooms import models

PAN_STEP = 6


def busiest_part(view: Canvas, width: int) -> Canvas:
    """The stretch with the most varied colours, which is where the centrepiece stands."""
    lefts = range(0, view.w - width + 1, PAN_STEP)
    parts = [view.cropped(left, 0, width, view.h) for left in lefts]
    return max(parts, key=lambda part: part.image.entropy())


def around_vehicle(view: Canvas, width: int, middle: int) -> Canvas:
    """The stretch centred on a stop's vehicle, kept inside the room."""
    left = min(max(middle - width // 2, 0), view.w - width)
    return view.cropped(left, 0, width, view.h)


def thumbnail(model: Row, c: Canvas) -> None:
    view = whole_room(model)
    if view.h > c.h:
        view = Canvas.of(view.image.resize((view.w * c.h // view.h, c.h), Image.Resampling.BOX))
    if view.w <= c.w:
        c.centre(view)
    elif model.key in PARKED:
        c.centre(around_vehicle(view, c.w, PARKED[model.key].feet[0]))
    else:
        c.centre(busiest_part(view, c.w))


for row in models().values():
    picture(pictures.thumbnail(row).name)(functools.partial(thumbnail, row))
