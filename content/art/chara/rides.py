"""The go-karts, the high dive and the ski run, placed from the shop's origin.

A ride's length in frames is the length of the visit, so it bears on the shop's income.
"""

import math
from collections.abc import Iterator

from content.art.chara.layout import *
from tools.artkit import *

Point = tuple[int, int]

things = props("chara/things")

_SKIS = (24, 8)
_KART = (32, 16)
_KART_COLOURS = (RED, BLUE)
_KART_TICKS, _KART_LAPS = 120, 2
_KART_STARTS = (63, 156)  # the shop's two seats
_TRACK_CENTRE, _TRACK_RADII = (110, 48), (52, 4)

_LADDER_FOOT, _LADDER_TOP = (81, 40), (81, -16)
_BOARD_END = (102, -16)
_WATER = (120, 44)

_LIFT_FOOT, _SUMMIT = (167, 43), (160, -72)
_SLALOM = ((84, -42), (146, -8), (62, 22), (108, 43))


def _between(start: Point, end: Point, ticks: int) -> Iterator[Point]:
    """The points after `start` on the way to `end`."""
    for tick in range(1, ticks + 1):
        x, y = (a + (b - a) * tick / ticks for a, b in zip(start, end))
        yield round(x), round(y)


def _facing(layers: list[Sprite], right: bool) -> list[Sprite]:
    return layers if right else [layer.mirrored() for layer in layers]


@picture("CHARA_SKI")
def ski_sheet(c: Canvas) -> None:
    c.stand(things.skis.outlined(), c.w // 2, c.h)


def skis(x: int, y: int) -> Sprite:
    width, height = _SKIS
    return cut(0, 0, width, height, "CHARA_SKI").at(x - width // 2, y - height + 1)


@picture("CHARA_GOKART")
def kart_sheet(_: Canvas) -> Canvas:
    """A row for each kart: its seat, then its body with the wheels in two positions."""
    cells = []
    for colour in _KART_COLOURS:
        seat = things.kart_seat.recoloured(RED, colour).outlined()
        cells.append(Canvas(*_KART).rect(2, 13, 29, 3, SHADOW, radius=1).stamp(seat, 1, 1))
        for body in things.frames("kart_body"):
            cells.append(Canvas(*_KART).stamp(body.recoloured(RED, colour).outlined(), 1, 6))
    return sheet(cells, 3)


def _race(kart: int) -> Frames:
    """Laps of the oval, to the right on its near side, from the kart's place and back to it."""
    width, height = _KART
    start = math.asin((_KART_STARTS[kart] - _TRACK_CENTRE[0]) / _TRACK_RADII[0])
    for tick in range(_KART_TICKS):
        angle = start + math.tau * _KART_LAPS * tick / _KART_TICKS
        x = round(_TRACK_CENTRE[0] + _TRACK_RADII[0] * math.sin(angle))
        y = round(_TRACK_CENTRE[1] + _TRACK_RADII[1] * math.cos(angle))
        rattle = tick // 2 % 2
        seat, body = (
            cut(column * width, kart * height, width, height, "CHARA_GOKART")
            .at(x - width // 2, y - height + 1)
            for column in (0, 1 + rattle)
        )
        yield _facing([seat, CUSTOMER.sprite(DRIVE, x, y - 3 - rattle), body], math.cos(angle) > 0)


animation("CH_GOKART_LEFT")(lambda: _race(0))
animation("CH_GOKART_RIGHT")(lambda: _race(1))


@animation("CH_POOL")
def high_dive() -> Frames:
    for tick, point in enumerate(_between(_LADDER_FOOT, _LADDER_TOP, 20)):
        yield CUSTOMER.sprite(CLIMB[tick // 3 % 2], *point)
    for step, point in zip(CUSTOMER.walk(WALK), _between(_LADDER_TOP, _BOARD_END, 9)):
        yield step.moved(*point)
    yield from (s.moved(*_BOARD_END) for s in CUSTOMER.timed((CHEER, 5), (CROUCH, 3)))
    flight, spring = 19, 30
    for tick in range(1, flight + 1):
        share = tick / flight
        x = _BOARD_END[0] + (_WATER[0] - _BOARD_END[0]) * share
        y = _BOARD_END[1] + (_WATER[1] - _BOARD_END[1]) * share
        y -= spring * 4 * share * (1 - share)
        yield CUSTOMER.sprite(LEAP if share < 0.5 else TUCK, round(x), round(y))


@animation("CH_SKI")
def ski_run() -> Frames:
    """Up the tow, then down in three turns. The skier walks on from where the skis stop."""
    legs = [(_LIFT_FOOT, _SUMMIT, 32)]
    legs += [(start, end, 16) for start, end in zip((_SUMMIT, *_SLALOM), _SLALOM)]
    for start, end, ticks in legs:
        for x, y in _between(start, end, ticks):
            yield _facing([CUSTOMER.sprite(SKI, x, y - 1), skis(x, y)], end[0] > start[0])
