"""The colours of each season, and the foliage that trees and hedges share."""

import random
from dataclasses import dataclass

from tools.artkit import *

SNOW = "3WX5"


@dataclass(frozen=True)
class Season:
    name: str
    leaves: str
    grass: str
    flowers: str  # dotted over grass and hedges

    @property
    def snowy(self) -> bool:
        return self.grass == SNOW


SEASONS = (
    Season("SPRING", leaves="FGH5", grass="nopl", flowers="G5k"),
    Season("SUMMER", leaves=GREEN, grass=GREEN, flowers="kc"),
    Season("AUTUMN", leaves="bfgk", grass="ijLl", flowers="fc"),
    Season("WINTER", leaves="mnX5", grass=SNOW, flowers="c"),
)


def for_each_season(family: str):
    """Registers draw(canvas, season) as FAMILY_SPRING to FAMILY_WINTER."""

    def register(draw):
        for season in SEASONS:
            picture(f"{family}_{season.name}")(lambda c, season=season: draw(c, season))
        return draw

    return register


def clump(size: int, ramp: str) -> Canvas:
    """A ball of leaves, lit from the upper left."""
    c = Canvas(size, size).ellipse(0, 0, size, size, ramp[0])
    c.ellipse(0, 0, size - 1, size - 1, ramp[1]).ellipse(1, 0, size - 3, size - 3, ramp[2])
    rng = random.Random(size)
    leaves = Canvas(size, size)
    for _ in range(size * size // 9):
        x, y = rng.randrange(size), rng.randrange(size)
        shade = 3 - min((x + 2 * y + rng.randrange(size // 2)) * 4 // (3 * size), 3)
        leaves.hline(x - 1, y, 3, ramp[shade]).dot(x, y - 1, ramp[shade])
    c.stamp(leaves.masked(c))
    return c


def stamp_wrapping(c: Canvas, thing: Canvas, x: int, floor: int) -> None:
    """Stands a thing on a picture that repeats sideways."""
    for shift in (-c.w, 0, c.w):
        c.stand(thing, x + shift, floor)
