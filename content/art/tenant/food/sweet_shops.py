"""The shops that sell sweets, cakes and ices."""

import math

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *

sweets = Things("tenant/food/sweets")


def lollipop(size: int, stick: int, colours: str = "c5k5") -> Canvas:
    disc, middle = Canvas(size, size), (size - 1) / 2
    for y in range(size):
        for x in range(size):
            turn = math.atan2(y - middle, x - middle) / math.tau
            swirl = turn + math.hypot(x - middle, y - middle) / 8
            disc.dot(x, y, colours[math.floor(swirl * len(colours)) % len(colours)])
    disc = disc.masked(Canvas(size, size).ellipse(0, 0, size, size, INK))
    return stacked(disc.outlined("a"), drum(4, stick, CHINA, radius=0))


@room("sweet_shop")
def sweet_shop(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, DOTS), planks())
    r.valance(fascias.bunting())
    r.sign(sweets.wrapped, RED)
    jars = assorted(fittings.jar)
    r.put(shelves(18, [jars[:2], jars[2:4], jars[4:6]], gap=0), 12, 43)
    r.put(lollipop(15, 20), 49)
    r.put_front(showcase(36, assorted(sweets.lolly), RED), 30)


@room("ice_cream")
def ice_cream(r: Room) -> None:
    r.decorate(wallpaper(TEAL, STRIPES), chequers("H", "5"))
    r.valance(fascias.awning(PINK))
    r.sign(sweets.cone, TEAL)
    for y, ramps in ((11, (GOLD, TEAL)), (23, (WOOD, VIOLET))):
        r.hang(wall_shelf(16, assorted(sweets.cone, ramps, PINK), CHINA), 12, y)
    r.put(stacked(sweets.giant_cone, plinth(11, 9, PINK), overlap=4), 50)
    r.put_front(showcase(38, assorted(sweets.tub, (PINK, GREEN, GOLD, WOOD, BLUE)), PINK), 24)
