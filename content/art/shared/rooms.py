"""A room of the store, and the way to furnish it.

Rows, counted from the top of the room's lowest floor (a `Room` adds its upper floors to them):

     0..9   fascia and sign          46  the clerk's feet, at x 20 (30 in a room one block wide)
    10..43  back wall                48  the feet of seated customers, behind the front layer
    44..53  the shop's own floor     52  the feet of shoppers, before the front layer
    54..63  the corridor and slab that all rooms share

People are 26 high, so the wall shows best above row 22 and between the seats.
"""

import functools
from collections.abc import Callable, Sequence

from tools.artkit import *
from tools.content.sources import CONTENT
from tools.tables import pictures
from tools.tables.rooms import BLOCK_WIDTH, FLOOR_HEIGHT, footprint, seat_points
from tools.tables.source import Row, Sources

from content.art.shared.furniture import counter, fittings, stool, table
from content.art.shared.surfaces import tint

WALL_FOOT = 44
BACK_ROW = 46
SEAT_ROW = 48
FRONT_ROW = 51
CORRIDOR_TOP = 54
SLAB_TOP = 61
FASCIA_HEIGHT = 6
DADO_HEIGHT = 11
TILL_WIDTH = 28


@functools.cache
def models() -> dict[str, Row]:
    """The rows of content/tables/models.tbl by key."""
    return {model.key: model for model in Sources(CONTENT)["models"]}


class Room:
    """Two layers, `back` and `front`. Things are placed by their centre's x."""

    def __init__(self, blocks: int = 1, floors: int = 1, seats: Sequence[int] = ()) -> None:
        self.w, self.h = blocks * BLOCK_WIDTH, floors * FLOOR_HEIGHT
        self.back, self.front = Canvas(self.w, self.h), Canvas(self.w, self.h)
        self.seats = [percent * self.w // 100 for percent in seats]
        self.clerk_x = 30 if blocks == 1 else 20
        self.base = self.h - FLOOR_HEIGHT  # the top of the lowest floor
        self.wall_foot = self.base + WALL_FOOT

    def picture(self) -> Canvas:
        return sheet([self.back, self.front], columns=1)

    # The shell

    def decorate(self, wall: Canvas, floor: Canvas, dado: str | None = None) -> None:
        """Papers the wall, lays the floor and builds the frame. `dado` panels the lower wall."""
        self.back.tile(0, 0, self.w, self.wall_foot, wall)
        if dado:
            self.panel(dado)
        self.lay_floor(floor)
        self.enclose()

    def lay_floor(self, floor: Canvas) -> None:
        self.back.tile(0, self.wall_foot, self.w, CORRIDOR_TOP - WALL_FOOT, floor)
        self.back.rect(0, self.wall_foot - 1, self.w, 3, SHADOW)
        self.back.hline(0, self.wall_foot - 1, self.w, SHADOW)
        self.back.tile(0, self.base + CORRIDOR_TOP, self.w, FLOOR_HEIGHT, _corridor())

    def enclose(self) -> None:
        """The ceiling and the two party walls."""
        height = self.base + CORRIDOR_TOP
        self.back.rect(0, 0, self.w, 3, SHADOW).rect(2, 0, 2, height, SHADOW)
        for layer in (self.back, self.front):
            layer.tile(0, 0, 2, height, pixels("SQ")).tile(self.w - 2, 0, 2, height, pixels("QT"))
            layer.hline(0, 0, self.w, "Q")

    def panel(self, ramp: str) -> None:
        panel = Canvas(10, DADO_HEIGHT, tint(ramp, 0.6))
        panel.hline(0, 0, 10, ramp[-1]).hline(0, 1, 10, ramp[-3])
        panel.bevel(2, 4, 7, 5, tint(ramp, 1), tint(ramp, 0.25))
        self.back.tile(0, self.wall_foot - DADO_HEIGHT, self.w, DADO_HEIGHT, panel)

    # Along the top

    def valance(self, pattern: Canvas, inset: int = 2) -> None:
        """Repeats a pattern under the ceiling: see fascias.py."""
        strip = Canvas(self.w - 2 * inset, pattern.h).tile(0, 0, self.w, pattern.h, pattern)
        self.back.stamp(strip.silhouetted(SHADOW), inset, 3).stamp(strip, inset, 1)

    def sign(self, emblem: Canvas, ramp: str, x: int | None = None, ground: Colour = "T") -> None:
        """A pictogram on a plaque, by default above the clerk. Emblems are up to about 14 x 11."""
        w, h = max(emblem.w + 8, 20), max(emblem.h + 4, 14)
        plaque = Canvas(w, h).box(0, 0, w, h, ramp, radius=3).rect(2, 2, w - 4, h - 4, ground, 2)
        self.hang(plaque.centre(emblem), self.clerk_x if x is None else x, 1)

    def lights(self, *xs: int, ramp: str = GOLD, drop: int = 8) -> None:
        """Pendant lamps, each with its pool of light."""
        lamp = fittings.pendant.recoloured(GOLD[:3], ramp[-4:-1])
        for x in xs:
            self.beam(x, drop + lamp.h - 2)
            self.suspend(lamp, x, drop)

    def beam(self, x: int, y: int, length: int = 18) -> None:
        for reach in (length, length * 2 // 3):
            spread = 3 + reach // 2
            cone = [(x - 3, y), (x + 3, y), (x + spread, y + reach), (x - spread, y + reach)]
            self.back.polygon(cone, translucent("l", 46))

    def glow(self, x: int, y: int, radius: int, colour: Colour = "l") -> None:
        for reach in (radius, radius * 2 // 3):
            size = 2 * reach + 1
            self.back.ellipse(x - reach, y - reach, size, size, translucent(colour, 48))

    # Placing things

    def hang(self, thing: Canvas, x: int, y: int) -> None:
        """On the wall, with its top at row y of the whole picture."""
        left = x - thing.w // 2
        self.back.stamp(_shadow_of(thing), left + 1, y + 1).stamp(thing, left, y)

    def suspend(self, thing: Canvas, x: int, y: int, cord: Colour = "1") -> None:
        """From the ceiling."""
        self.back.vline(x, 1, y, cord)
        self.hang(thing, x, y)

    def put(self, thing: Canvas, x: int, row: int = BACK_ROW) -> None:
        """Behind everybody, standing on a row of the lowest floor."""
        self.back.stand(_shadow_of(thing), x + 2, self.base + row + 1)
        self.back.stand(thing, x, self.base + row)

    def put_front(self, thing: Canvas, x: int, row: int = FRONT_ROW) -> None:
        """Before the clerk and those seated. Keep it under 14 high where they should be seen."""
        if row >= SEAT_ROW:
            self.back.rect(x - thing.w // 2, self.base + row - 2, thing.w + 2, 3, SHADOW, radius=1)
        self.front.stand(thing, x, self.base + row)

    def till(self, ramp: str, top: str = CREAM, emblem: Canvas | None = None) -> None:
        """The clerk's counter with its cash register."""
        desk = counter(TILL_WIDTH, ramp, top)
        if emblem:
            desk.centre(emblem, dy=2)
        self.put_front(desk, self.clerk_x)
        self.put_front(fittings.register, self.clerk_x + 10, FRONT_ROW - desk.h + 2)

    def seating(self, seat: Canvas | None = None) -> None:
        """A seat, drawn facing right, at each place. Diners face right and left in turn."""
        seat = seat or stool(RED)
        for index, x in enumerate(self.seats):
            self.put(seat.mirrored() if index % 2 else seat, x, SEAT_ROW + 1)

    def table_places(self) -> list[int]:
        """Between each pair of diners, and before the odd one out."""
        pairs = [self.seats[i : i + 2] for i in range(0, len(self.seats), 2)]
        return [sum(p) // 2 if len(p) == 2 else min(p[0] + 11, self.w - 9) for p in pairs]

    def dining(self, seat: Canvas, dishes: Sequence[Canvas], top: Canvas | None = None) -> None:
        """Seats and laid tables."""
        top = top or table(14, WOOD)
        self.seating(seat)
        for index, x in enumerate(self.table_places()):
            self.put_front(top, x)
            self.put_front(dishes[index % len(dishes)], x, FRONT_ROW - top.h + 2)


def room(key: str) -> Callable[[Callable[[Room], None]], Callable[[Room], None]]:
    """Registers the function that furnishes the model with this key in models.tbl."""
    model = models()[key]

    def register(furnish: Callable[[Room], None]) -> Callable[[Room], None]:
        @picture(pictures.room(model).name)
        def draw(_: Canvas) -> Canvas:
            furnished = Room(*footprint(model), seat_points(model))
            furnish(furnished)
            return furnished.picture()

        return furnish

    return register


def _shadow_of(thing: Canvas) -> Canvas:
    return Canvas(thing.w, thing.h, SHADOW).masked(thing)


def _corridor() -> Canvas:
    c = Canvas(20, FLOOR_HEIGHT - CORRIDOR_TOP, "S")
    c.rect(0, 1, 10, 3, "T").rect(10, 4, 10, 3, "T").hline(0, 0, 20, "R")
    return c.tile(0, SLAB_TOP - CORRIDOR_TOP, 20, 3, pixels("5 s q"))
