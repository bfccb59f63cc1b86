"""The light that turns behind a prize as it is handed over."""

from content.art.shared.festive import around
from tools.artkit import *

SHINE = (36, 24)
PRIZE_CENTRE = (18, 10)  # a 16x16 prize lies at (10, 2)
STEPS = 8
TICKS_PER_STEP = 3
_RAYS = 8
_LIGHT = translucent("l", 150)
_GLOW = translucent("5", 120)


def rays(step: int) -> Canvas:
    """Rays turned by a fraction of the gap between two, in an oval, round a glow."""
    w, h = SHINE
    x, y = PRIZE_CENTRE
    beams = Canvas(w, h)
    for ray in range(_RAYS):
        turn = (ray + step / STEPS) / _RAYS
        edges = [around(x, y, w, turn + side / (4 * _RAYS)) for side in (-1, 1)]
        beams.polygon([(x, y), *edges], _LIGHT)
    oval = Canvas(w, h).ellipse(0, 0, w, h - 2, WHITE)
    return beams.masked(oval).ellipse(x - 7, y - 6, 14, 12, _GLOW)


@animation("PRIZE_SHINE")
def prize_shine() -> Frames:
    return hold([rays(step) for step in range(STEPS)], TICKS_PER_STEP)
