"""The loading screen: a shop front between curtains, being swept before it opens."""

from tools.artkit import *

from content.art.shared import poses, town
from content.art.shared.chrome import gilded
from content.art.shared.festive import balloon_bunch, bunting, folds
from content.art.shared.furniture import door, fittings
from content.art.shared.staff import GUIDE

ROOF = 58  # the row of the centre panel on which the guide stands; the text is on the sign below


@picture("LOAD01")
def wrapping_paper(c: Canvas) -> None:
    c.tile(0, 0, c.w, c.h, Canvas(40, 1, "V").hline(0, 0, 20, mix("V", "W", 0.2)))
    names = list(town.goods.maps)
    for index in range(24):
        row, column = divmod(index, 6)
        ware = town.goods[names[index * 7 % len(names)]].outlined().silhouetted("X").faded(70)
        c.stand(ware, 10 + 40 * column + 20 * (row % 2), 20 + 25 * row)


@picture("LOAD02")
def curtain(c: Canvas) -> None:
    c.tile(0, 0, 18, c.h, folds("0qrs")).tile(18, 0, 5, c.h, pixels("kji~~"))


@picture("LOAD04")
def moulding(c: Canvas) -> None:
    c.tile(0, 0, c.w, c.h, pixels(" ".join("ikjqrrrrsrrsrrrrqkji")))


@picture("LOAD03")
def shop_front(c: Canvas) -> None:
    c.stand(town.clock_tower(30, 30), 117, ROOF + 1).stand(balloon_bunch(), 34, ROOF + 1)
    bunting(c, (36, 34), (100, 32), 7)
    c.stand(town.topiary(), 208, ROOF + 1).stand(fittings.cat, 72, ROOF + 1)
    c.rect(20, 78, 194, 50, "Q").tile(21, 78, 192, 50, town.STONE)
    c.stand(town.shop_window(62, RED, "cake toy dress premium"), 62, 126)
    c.stand(town.shop_window(62, BLUE, "camera book burger flower"), 172, 126)
    c.box(99, 90, 36, 38, GOLD).stand(door(16, 33, TEAL), 109, 126)
    c.stand(door(16, 33, TEAL).mirrored(), 125, 126)
    for x in (24, 210):
        c.stand(town.pillar(46), x, 127)
    c.rect(20, 83, 194, 3, SHADOW).stamp(gilded(204, 26), 15, ROOF).box(12, 126, 210, 6, GREY, 1)
    for x in (28, 194):
        c.stamp(town.goods.star.outlined(), x, ROOF + 7)


@animation("LOADING_ANIME")
def sweeping() -> Frames:
    sweeper = poses.Pose(right="hold", holding="broom", eyes=poses.Eyes.HAPPY)
    strokes = (sweeper, sweeper.but(lean=1, bob=1), sweeper.but(right="forward", lean=1), sweeper)
    return hold([GUIDE.cell(pose) for pose in strokes], 5)


@picture("LOAD00")
def progress_plate(c: Canvas) -> None:
    c.stamp(gilded(c.w, 44, radius=5), 0, 15).box(62, 19, 90, 22, "00qr", 3)
    for x in (22, 40, 162, 180):
        c.stamp(town.goods.coin.outlined(), x, 24)


@picture("LOAD05")
def parcels(c: Canvas) -> None:
    gift = town.goods.premium.outlined()
    c.stand(gift.recoloured(GOLD, TEAL), 20, 29).stand(gift, 9, 29)
