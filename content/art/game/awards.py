"""Medals and cups."""

from tools.artkit import *

from content.art.shared.chrome import disc, relief
from content.art.shared.festive import around, twinkle
from content.art.shared.furniture import Things

ornaments = Things("game/ornaments")
star = pixels("...5... ...5... 5555555 .55555. ..555.. .55.55. .5...5.")
BRONZE, SILVER = "efgh", "1345"
METALS = (BRONZE, SILVER, GOLD)


def starred(c: Canvas, y: int, colour: Colour) -> Canvas:
    return c.stand(star.silhouetted(colour), 16, y + 3)


def rosette(metal: str) -> Canvas:
    petals = Canvas(30, 22)
    for petal in range(10):
        petals.ellipse(*around(12, 8, 8, petal / 10), 6, 6, WHITE)
    tails = Canvas(32, 32).line([(13, 18), (10, 29)], "w", 5).line([(18, 18), (21, 29)], "v", 5)
    c = tails.outlined(grow=False).stamp(relief(petals, metal)).stand(disc(15, metal), 16, 19)
    return starred(c, 11, metal[0])


def medal(metal: str) -> Canvas:
    band = Canvas(32, 32).line([(22, 2), (16, 13)], "b", 6).line([(9, 2), (15, 13)], "c", 6)
    c = band.line([(9, 2), (15, 13)], WHITE).outlined(grow=False).stand(disc(21, metal), 16, 32)
    return starred(c.ellipse(10, 15, 13, 13, metal[1]), 21, metal[3])


def shield(metal: str) -> Canvas:
    shape = Canvas(23, 27).rect(0, 2, 23, 12, WHITE).ellipse(0, -2, 23, 29, WHITE)
    c = Canvas(32, 32).stand(relief(shape, metal), 16, 31).rect(8, 7, 17, 9, "r")
    return starred(c.ellipse(8, 7, 17, 20, "r"), 15, metal[3])


def cup(metal: str) -> Canvas:
    shape = Canvas(27, 21).ellipse(0, 2, 27, 10, WHITE).ellipse(2, 4, 23, 6, CLEAR)
    shape.ellipse(5, -14, 17, 29, WHITE).rect(12, 14, 3, 5, WHITE).rect(9, 19, 9, 2, WHITE)
    c = Canvas(32, 32).stand(relief(shape, metal), 16, 27).vline(10, 7, 6, WHITE)
    return starred(c.box(8, 26, 17, 6, WOOD).hline(13, 28, 7, metal[3]), 11, metal[1])


def crowned_cup(metal: str) -> Canvas:
    c = cup(metal).stand(ornaments.crown.recoloured(GOLD, metal), 16, 9)
    c.stamp(ornaments.laurel, 1, 18).stamp(ornaments.laurel.mirrored(), 26, 18)
    return c.stamp(twinkle(2), 26, 0)


@animation("ICON_RANKING01")
def ranking_steps() -> Frames:
    awards = (rosette, medal, shield, cup, crowned_cup)
    return [award(metal) for award in awards for metal in METALS]


@picture("INVEST_ICON")
def prizes(c: Canvas) -> Canvas:
    return sheet([medal(BRONZE), cup(SILVER), crowned_cup(GOLD)])
