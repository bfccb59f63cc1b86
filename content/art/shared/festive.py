"""What a celebration is made of: light, confetti, balloons, flags and curtains."""

import math
import random
from collections.abc import Sequence

from tools.artkit import *

PARTY = (RED, GOLD, TEAL, PINK, BLUE, GREEN, ORANGE, VIOLET)


def around(x: float, y: float, reach: float, turns: float) -> tuple[int, int]:
    """The point that lies `turns` of a circle clockwise from straight above x, y."""
    angle = turns * math.tau
    return round(x + reach * math.sin(angle)), round(y - reach * math.cos(angle))


def twinkle(reach: int, colour: Colour = "k") -> Canvas:
    """A four-pointed glint with a white heart."""
    side, core = 2 * reach + 1, reach // 2
    c = Canvas(side, side).hline(0, reach, side, colour).vline(reach, 0, side, colour)
    if reach > 2:
        c.polygon([around(reach, reach, core + 1, quarter / 4) for quarter in range(4)], colour)
    c.hline(reach - core, reach, 2 * core + 1, WHITE)
    return c.vline(reach, reach - core, 2 * core + 1, WHITE)


def sunburst(c: Canvas, x: int, y: int, colour: Colour, rays: int = 12) -> Canvas:
    reach = 2 * (c.w + c.h)
    for ray in range(rays):
        edges = [around(x, y, reach, (ray + side) / rays) for side in (-0.25, 0.25)]
        c.polygon([(x, y), *edges], colour)
    return c


def halo(c: Canvas, x: int, y: int, radii: Sequence[int], colour: Colour) -> Canvas:
    for radius in radii:
        c.ellipse(x - radius, y - radius, 2 * radius, 2 * radius, colour)
    return c


def scrap(index: int, flutter: int = 0) -> Canvas:
    """A piece of confetti, which turns over as `flutter` counts on."""
    shapes = ("dc cc", "dcc", ".dc cb.", "d c b")
    shape = pixels(shapes[(index // 3 + flutter) % len(shapes)])
    return shape.recoloured(RED, PARTY[index % len(PARTY)])


def confetti(c: Canvas, count: int, depth: int, fallen: int = 0) -> Canvas:
    """Scraps in the top `depth` rows. Those that have fallen through come in again above."""
    chance = random.Random(count)
    for index in range(count):
        x, y = index * (c.w - 2) // count, chance.randrange(depth)
        c.stamp(scrap(index, fallen // 4), x, (y + fallen) % depth)
    return c


def toy_balloon(ramp: str, string: int = 6) -> Canvas:
    bulb = pixels(".cccc. c5dccc cdcccb cccccb ccccbb .ccbb. ..bb..").recoloured(RED, ramp)
    return Canvas(8, 9 + string).vline(4, 8, string + 1, "4").stamp(bulb.outlined())


def balloon_bunch(first: int = 0) -> Canvas:
    c = Canvas(24, 38)
    places = ((8, 0), (1, 4), (15, 3), (5, 10), (12, 9))
    for x, y in places:
        c.line([(x + 4, y + 8), (12, 37)], "4")
    for index, (x, y) in enumerate(places):
        c.stamp(toy_balloon(PARTY[(first + index) % len(PARTY)], 0), x, y)
    return c


def bunting(c: Canvas, start: tuple[int, int], end: tuple[int, int], sag: int) -> Canvas:
    """A line of flags that hangs between two points, from left to right."""
    (left, top), span = start, end[0] - start[0]
    flag = pixels("dcccc .ccb. .ccb. ..b..")
    for step in range(span + 1):
        share = step / span
        y = round(top + (end[1] - top) * share + sag * 4 * share * (1 - share))
        if step % 7 == 3:
            c.stamp(flag.recoloured(RED, PARTY[step // 7 % 5]), left + step - 2, y + 1)
        c.dot(left + step, y, "T")
    return c


def pennant(ramp: str, pole: int = 16) -> Canvas:
    flag = pixels("ddcc..... dcccccc.. ccccccccb cccbbb... bb.......").recoloured(RED, ramp)
    return Canvas(19, pole).vline(9, 0, pole, "1").dot(9, 0, "k").stamp(flag, 10, 1)


def folds(ramp: str) -> Canvas:
    return pixels("abbccdccb").recoloured(RED, ramp)


def drape(w: int, h: int, ramp: str) -> Canvas:
    """The left curtain of a stage, tied back."""
    c, tie = Canvas(w, h), h * 2 // 3
    cloth = Canvas(w, 1).tile(0, 0, w, 1, folds(ramp))
    for y in range(h):
        gathered = (y / tie) ** 2 if y < tie else 1 - 0.3 * ((y - tie) / (h - tie)) ** 0.5
        width = round(w * (1 - 0.62 * gathered))
        for x in range(width):
            c.dot(x, y, cloth.at(x * w // width, 0))
        c.dot(width - 1, y, ramp[0])
    return c.box(-1, tie - 2, round(w * 0.38) + 3, 5, GOLD, 1)


def proscenium(c: Canvas, ramp: str, width: int) -> Canvas:
    """Curtains at both sides and a fringed pelmet above."""
    curtain = drape(width, c.h - 12, ramp)
    c.stamp(curtain, 0, 0).stamp(curtain.mirrored(), c.w - width, 0)
    for x in range(c.w // 2 % 30 - 30, c.w, 30):
        for rise, colour in enumerate(("j", "k", ramp[0], ramp[2], ramp[1], ramp[2], ramp[3])):
            c.ellipse(x, -14, 31, 30 - rise * 3 // 2, colour)
        c.ellipse(x + 3, -14, 25, 19, ramp[1]).box(x - 1, 5, 4, 9, GOLD, 1)
    return c.box(-2, -2, c.w + 4, 5, GOLD)
