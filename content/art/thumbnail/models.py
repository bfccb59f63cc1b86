"""Every model's thumbnail is made from its finished room, so none is drawn by hand."""

import functools

from PIL import Image

from tools.artkit import *
from tools.tables import pictures
from tools.tables.source import Row

from content.art.shared.room_views import whole_room
from content.art.shared.rooms import models

PAN_STEP = 6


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
