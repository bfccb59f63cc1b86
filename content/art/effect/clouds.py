"""Smoke, builders' dust and spray."""

from tools.artkit import *

from content.art.effect.film import centred, filmed
from content.art.shared.festive import around
from content.art.shared.poses import Pose
from content.art.shared.staff import CLERKS

SMOKE_STEPS = 8


def billow(c: Canvas, puffs: list[tuple[tuple[int, int], int]], ramp: str) -> Canvas:
    """Puffs, each a centre and a radius, inside one outline."""
    for (x, y), r in puffs:
        c.ellipse(x - r - 1, y - r - 1, 2 * r + 2, 2 * r + 2, ramp[0])
    for (x, y), r in puffs:
        c.ellipse(x - r, y - r, 2 * r, 2 * r, ramp[1])
        c.ellipse(x - r, y - r, 2 * r - 2, 2 * r - 2, ramp[2])
        c.ellipse(x - r * 2 // 3, y - r * 3 // 4, r, r * 3 // 4, ramp[3])
    return c


def smoke(step: int) -> Canvas:
    reach = (0, 4, 11, 16, 20, 23, 26, 28)[step]
    radius = (0, 6, 10, 12, 11, 8, 5, 2)[step]
    puffs = [(around(50, 54 - 2 * step, reach, n / 7), radius + n % 3) for n in range(7)]
    if step < 5:
        puffs.append(((50, 52 - 2 * step), radius))
    return billow(Canvas(100, 100), puffs if step else [], "2345")


picture("EFF_018")(lambda c: sheet(map(smoke, range(SMOKE_STEPS)), 4))
animation("COM_EFFECT_00")(lambda: hold(map(cell, range(SMOKE_STEPS)), 4))


@filmed("EFF_GORRAX", 4, ticks=3)
def building_work(step: int) -> Canvas:
    swing = Pose(right=("high", "up", "forward", "up")[step], holding="mallet", bob=step // 2)
    c = Canvas(60, 64).stand(CLERKS["rivet"].sprite(swing), 28, 40)
    puffs = [((10 + 10 * n, 44 + (n + step) % 2 * 2), 6 + (n * 2 + step) % 3) for n in range(5)]
    billow(c, puffs, CREAM)
    debris = (props("shared/fittings").star, pixels("LLLLLK KKKKKJ"), pixels("dcc ccb"))
    for index, piece in enumerate(debris):
        reach = 16 + 4 * ((step + index) % 4)
        centred(c, piece.outlined(), around(30, 42, reach, (0.13, -0.14, 0.06)[index]))
    return c


@animation("EFF_SPLASH")
def splash() -> Frames:
    for step, height in enumerate((6, 14, 20, 22, 18, 12, 6, 0)):
        c, ripple = Canvas(32, 32), 5 + 3 * step // 2
        c.ellipse(16 - ripple, 27, 2 * ripple, 5, WHITE)
        c.ellipse(18 - ripple, 28, 2 * ripple - 4, 3, CLEAR)
        for side, part in ((-2, 0.5), (2, 0.5), (-1, 0.8), (1, 0.8), (0, 1)):
            x, top = 16 + side * (3 + step // 2), 29 - round(height * part)
            if step < 6:
                c.polygon([(14 + 2 * side, 29), (x, top), (18 + 2 * side, 29)], "x")
                c.line([(16 + 2 * side, 28), (x, top)], WHITE)
            centred(c, pixels(".5. 55x .xw"), (x + side, top - 4))
        yield from [c] * 2
