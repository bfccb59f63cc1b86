"""The roads, rails, cable and water that run behind the store, and the piers that carry them."""

from tools.artkit import *

from content.art.shared.furniture import *
from content.art.shared.surfaces import *

BED_TOP = 42


def deck_edge(c: Canvas) -> None:
    c.tile(0, 55, 60, 9, pixels("5 4 4 3 3 3 3 2 1")).vline(0, 56, 7, "2")


@picture("BUS_ROUTE")
def road(c: Canvas) -> None:
    guard_rail = "5555555555 3333333333 ..42...... ..42...... ..42...... 4444444444"
    c.tile(0, BED_TOP - 6, 60, 6, pixels(guard_rail))
    c.rect(0, BED_TOP, 60, 13, mix("1", "2")).speckle(0, BED_TOP, 60, 13, "12", 50)
    c.tile(0, 47, 60, 1, pixels("5555555555.........."))
    deck_edge(c)


def permanent_way(c: Canvas) -> None:
    c.rect(0, 45, 60, 10, "Q").speckle(0, 45, 60, 10, "R2", 120)
    c.tile(0, 47, 60, 7, pixels("...KJ. 444444 11KJ11 ..KJ.. 555555 222222 .KJ..."))
    deck_edge(c)


picture("TRAIN_RAIL")(permanent_way)


@picture("TRAIN_RAIL_UNDERG")
def tunnel(c: Canvas) -> None:
    c.tile(0, 0, 60, 64, wallpaper(IRON, BRICKS, dark=True)).box(-1, 0, 62, 4, STEEL)
    c.hline(0, 20, 60, "e").hline(0, 23, 60, "r").box(-3, 3, 7, 43, IRON).box(57, 3, 7, 43, IRON)
    c.ellipse(21, 4, 18, 16, translucent("l", 50)).box(26, 9, 8, 5, GOLD)
    permanent_way(c)


@picture("TRAIN_RAIL_FOOT")
def pillar(c: Canvas) -> None:
    c.stamp(drum(12, 68, GREY, radius=0), 24, -2).tile(25, 0, 10, 64, pixels("~" + " ." * 15))


@picture("TRAIN_RAIL_BOARD")
def deck(c: Canvas) -> None:
    pillar(c)
    c.stamp(Canvas(60, 18, "3").ellipse(-26, 4, 52, 34, CLEAR).ellipse(34, 4, 52, 34, CLEAR))
    c.rect(0, 0, 60, 2, "2").box(22, 16, 16, 4, GREY)


@picture("TRAIN_RAIL_FOOTBASE")
def footing(c: Canvas) -> None:
    pillar(c)
    c.box(21, 52, 18, 12, GREY).tile(22, 55, 16, 3, pixels("kk11 1kk1 11kk"))


@picture("CABLECAR_LINE")
def cable(c: Canvas) -> None:
    c.hline(0, 3, 60, "1").tile(0, 2, 60, 1, pixels("332"))


@picture("SHIP_RAIL")
def canal(c: Canvas) -> None:
    c.tile(0, 19, 60, 3, pixels("SSSSSSSSSQ RRRRRRRRRQ QQQQQQQQQQ"))
    c.bands(0, 22, 60, 42, [mix("w", "x"), "w", mix("w", "v", 0.4)])
    for x, y in ((4, 25), (38, 27), (20, 34), (48, 40), (6, 46), (30, 53), (50, 58)):
        c.stamp(pixels("..XXX... xx...xxx"), x, y)
