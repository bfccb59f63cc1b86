"""The outer walls and the roof, each piece drawn in the cell beside or above the store."""

from tools.artkit import *

from content.art.shared.furniture import *

parts = Things("tenant/building/parts")

WALL = 7
CORNICE = pixels("qqqq tttt ssss rrrr kkkk TTTT RTTS QQQQ")
BALUSTERS = pixels("QQQQQQ 555555 RRRRRR .TS... TTSR.. TTSR.. .SR...")
ROOF_LEVEL = 64 - CORNICE.h


def wall() -> Canvas:
    """Left of the store; the right side is its mirror image."""
    quoins = pixels("Q5TTTTS QTSSSSR QTSSSSR QRRRRRR .edgggf .egggff .eSSSSS .eggSgf")
    c = Canvas(60, 64).tile(60 - WALL, 0, WALL, 64, quoins)
    return c.box(58 - WALL, 59, WALL + 3, 5, TEAL)


def street_wall() -> Canvas:
    c = wall().box(57 - WALL, 50, WALL + 4, 14, CREAM)
    c.hline(38, 9, 15, "1").line([(46, 9), (52, 4)], "1").stand(ball(15, 15, TEAL), 43, 25)
    return c.stand(parts.bag, 43, 22).stand(parts.bay_tree, 43, 64)


def roof_corner() -> Canvas:
    c = Canvas(60, 64).tile(57 - WALL, ROOF_LEVEL, WALL + 3, 8, CORNICE)
    c.vline(56 - WALL, ROOF_LEVEL, 5, "q").box(52, ROOF_LEVEL - 10, 8, 11, "QRT5")
    return c.stand(ball(6, 6, GOLD), 56, ROOF_LEVEL - 9)


def roof(*things: tuple[Canvas, int]) -> Canvas:
    c = Canvas(60, 64)
    for thing, x in things:
        c.stand(thing, x, ROOF_LEVEL)
    c.tile(0, ROOF_LEVEL - BALUSTERS.h, 60, BALUSTERS.h, BALUSTERS)
    return c.tile(0, ROOF_LEVEL, 60, CORNICE.h, CORNICE)


def flagpole(ramp: str, h: int) -> Canvas:
    c = Canvas(30, h).vline(14, 2, h, "4").vline(15, 2, h, "2").rect(14, 0, 2, 2, "k")
    return c.stamp(parts.flag.recoloured(RED, ramp), 15, 2)


def cupola() -> Canvas:
    dome = ball(26, 26, TEAL).cropped(0, 0, 26, 13)
    tower = block(24, 20, "QRT5").centre(fittings.clock, dy=-3)
    return stacked(fittings.star, dome, block(28, 4, GOLD), tower)


def water_tank() -> Canvas:
    lid = Canvas(20, 5).polygon([(0, 4), (9, 0), (10, 0), (19, 4)], "c").outlined()
    tank = drum(18, 14, WOOD).hline(1, 3, 16, "1").hline(1, 10, 16, "1")
    legs = Canvas(14, 11).frame(0, 0, 14, 12, "1").line([(0, 0), (13, 10)], "2")
    return stacked(lid, tank, legs.line([(13, 0), (0, 10)], "2"))


@animation("TENANT_BORDER")
def border() -> Frames:
    left = [roof_corner(), wall(), street_wall()]
    ends = [roof((cupola(), 22)), roof((water_tank(), 38), (parts.pigeon.padded(7), 12))]
    middles = [
        roof((flagpole(RED, 30), 30)),
        roof((parts.bay_tree, 16), (parts.bay_tree, 44)),
        roof((flagpole(GOLD, 24), 14), (parts.pigeon.padded(6), 44)),
        roof((cupola(), 30)),
    ]
    return [*left, *(piece.mirrored() for piece in left), *ends, *middles]


@picture("DEPART_U")
def earth(c: Canvas) -> None:
    """Ground that may be dug out: darker than the land around, and marked off in cells."""
    c.fill(mix("J", "K", 0.3)).speckle(0, 0, 60, 64, "KJJI", 130)
    for x, y in ((8, 12), (41, 22), (22, 47), (50, 53)):
        c.stamp(pixels(".RR. RQQJ .JJ."), x, y)
    c.tile(0, 63, 60, 1, pixels("III...")).tile(59, 0, 1, 64, pixels("I I . ."))
