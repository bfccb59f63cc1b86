"""Stairs and escalators. They stand before the shops, so they are kept slim and open."""

from collections.abc import Callable
from dataclasses import dataclass

from tools.artkit import *

FOOT_ROW = 57
HEADROOM = 16  # for the handrails, above the top step
HALF_WIDTH = 9
RAIL_HEIGHT = 11
STEP = 4
TRUSS_SIDE = 8  # how far the escalator's near side panel shows beside the steps
TRUSS_DROP = 16  # and how far its lower edge hangs below them
SEAM_EVERY = 16


@dataclass(frozen=True)
class Flight:
    """The line that climbers' feet follow, in a canvas whose last 64 rows are the lower floor."""

    foot_x: int
    head_x: int
    rise: int

    @property
    def h(self) -> int:
        return HEADROOM + self.rise + 64 - FOOT_ROW

    def at(self, climbed: int, dx: int = 0, lift: int = 0) -> tuple[int, int]:
        x = self.foot_x + (self.head_x - self.foot_x) * climbed // self.rise
        return x + dx, HEADROOM + self.rise - climbed - lift

    def edge(self, dx: int, lift: int = 0) -> list[tuple[int, int]]:
        return [self.at(0, dx, lift), self.at(self.rise, dx, lift)]


ONE_FLOOR = Flight(21, 39, 64)
UNDER_THE_ROAD = Flight(13, 47, 120)


def banister(flight: Flight, dx: int) -> Canvas:
    c = Canvas(60, flight.h).line(flight.edge(dx, -1), "I", 3).line(flight.edge(dx, -1), "K")
    for climbed in range(0, flight.rise + 1, 2 * STEP):
        c.line([flight.at(climbed, dx), flight.at(climbed, dx - 2, RAIL_HEIGHT)], "j")
    c.line(flight.edge(dx - 1, RAIL_HEIGHT), "i").line(flight.edge(dx - 2, RAIL_HEIGHT), "k")
    post = pixels("lk kj KJ KJ KJ KJ KJ KJ KJ KJ KJ KJ KJ KJ").outlined()
    for x, y in flight.edge(dx - 1):
        c.stand(post, x, y + 2)
    return c


def stair(flight: Flight, _: int) -> list[Canvas]:
    steps = Canvas(60, flight.h)
    tread = Canvas(2 * HALF_WIDTH, STEP).tile(0, 0, 18, STEP, pixels("h L K J"))
    tread.tile(4, 0, 10, STEP, pixels("d c b a"))
    for climbed in range(0, flight.rise + 1, STEP):
        x, y = flight.at(climbed, -HALF_WIDTH)
        steps.stamp(tread, x, y - 2)
    return [steps.stamp(banister(flight, -HALF_WIDTH)), banister(flight, HALF_WIDTH)]


def balustrade(flight: Flight, dx: int) -> Canvas:
    c = Canvas(60, flight.h)
    rail = flight.edge(dx - 1, RAIL_HEIGHT)
    c.line(flight.edge(dx + 1, -1), "1", 5).line(flight.edge(dx + 1, -1), "4", 3)
    c.line([flight.at(0, dx - 3), flight.at(0, dx - 4, 6), *rail], "a", 3)
    c.line([flight.at(0, dx - 3), flight.at(0, dx - 4, 6), *rail], "c")
    turn = [rail[1], flight.at(flight.rise, dx + 2, RAIL_HEIGHT), flight.at(flight.rise, dx + 2)]
    return c.line(turn, "a", 3).line(turn, "c")


def truss(flight: Flight, dx: int) -> Canvas:
    """The steel side panel that carries the steps, seen beside and under them on the near side."""
    c = Canvas(60, flight.h)
    floor = flight.h - 1
    top = flight.edge(dx)
    low = [(x + TRUSS_SIDE, min(y + TRUSS_DROP, floor)) for x, y in top]
    c.polygon([top[0], top[1], low[1], low[0]], "2")
    c.line([(x + 2, y + 3) for x, y in top], "3", 2)
    for climbed in range(SEAM_EVERY, flight.rise, SEAM_EVERY):
        x, y = flight.at(climbed, dx)
        c.line([(x + 1, y + 1), (x + TRUSS_SIDE - 1, y + TRUSS_DROP - 1)], "2")
    c.line(top, "j", 2).line(top, "k").line(low, "1")
    c.line([low[0], (top[0][0], floor)], "1").line([top[1], low[1]], "2")
    return c


def escalator(flight: Flight, frame: int) -> list[Canvas]:
    steps = Canvas(60, flight.h)
    tread = Canvas(2 * HALF_WIDTH, STEP).tile(0, 0, 18, STEP, pixels("55 32 32 11")).dot(2, 0, "k")
    for climbed in range(frame - STEP, flight.rise + 1, STEP):
        x, y = flight.at(max(climbed, 0), -HALF_WIDTH)
        steps.stamp(tread, x, y - 2)
    for x, y in flight.edge(-HALF_WIDTH - 2):
        steps.box(x, y - 2, 2 * HALF_WIDTH + 4, 5, GOLD)
    near = truss(flight, HALF_WIDTH + 1).stamp(balustrade(flight, HALF_WIDTH))
    return [steps.stamp(balustrade(flight, -HALF_WIDTH)), near]


def register(name: str, flight: Flight, draw: Callable[..., list[Canvas]], frames: int) -> None:
    """The sheet's first column is the lower floor alone, for thumbnails; the frames follow."""

    @picture(name)
    def flight_sheet(_: Canvas) -> Canvas:
        still = [layer.cropped(0, flight.h - 64, 60, 64) for layer in draw(flight, 0)]
        columns = [still] + [draw(flight, frame) for frame in range(frames)]
        return sheet(sheet(layers, columns=1) for layers in columns)

    @animation(name)
    def flight_frames() -> Frames:
        for x in range(60, 60 * (frames + 1), 60):
            yield [cut(x, y, 60, flight.h).at(0, 64 - flight.h) for y in (0, flight.h)]


register("BUILDING_STAIR", ONE_FLOOR, stair, frames=1)
register("BUILDING_UNDERGROUND_STAIR", UNDER_THE_ROAD, stair, frames=1)
register("BUILDING_ESCALATOR", ONE_FLOOR, escalator, frames=STEP)
register("BUILDING_UNDERGROUND_ESCALATOR", UNDER_THE_ROAD, escalator, frames=STEP)
