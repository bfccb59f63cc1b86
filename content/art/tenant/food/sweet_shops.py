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
    packets = [sweets.wrapped.recoloured(RED, ramp) for ramp in (RED, GOLD, TEAL, VIOLET)]
    r.hang(rail(18, packets, "J", gap=0), 30, 14)
    r.put(lollipop(15, 20), 49)
    r.put(crate(14, sweets.wrapped), 50)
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


def tiered_cake(tiers: int) -> Canvas:
    layers = []
    for tier in range(tiers):
        sponge = drum(10 + 5 * tier, 7, PINK).tile(1, 1, 8 + 5 * tier, 3, pixels("5555 555. .5.."))
        layers.append(sponge.tile(2, 0, 6 + 5 * tier, 1, pixels("cc...")))
    return stacked(pixels(".dc. dccb .cb.").outlined(), *layers)


@room("patisserie")
def patisserie(r: Room) -> None:
    r.decorate(wallpaper(PINK, STRIPES), chequers("T", "L"), dado=CHINA)
    r.valance(fascias.swags(PINK))
    r.sign(sweets.slice, PINK)
    r.hang(wall_shelf(44, assorted(sweets.cupcake, (PINK, GOLD, TEAL), PINK), GOLD), 60, 12)
    r.hang(wall_shelf(44, [sweets.gateau, sweets.tart], GOLD, gap=1), 60, 23)
    r.back.stand(arch(30, 36, tint(TEAL, 0.3)).outlined("k"), 100, 46)
    r.put(stacked(tiered_cake(5), plinth(22, 5, GOLD)), 100, 49)
    r.put_front(showcase(46, [sweets.slice, sweets.gateau, sweets.tart], PINK), 60)
    r.till(PINK)


@room("chocolatier")
def chocolatier(r: Room) -> None:
    r.decorate(wallpaper(TEAL, DIAMONDS), chequers("J", "S"))
    drips = "KKKKKKKKKKK JJJJJJJJJJJ JJJJJJJJJJJ JJIJJJIIJJI JI.IJI..II. II..JI..... ....II....."
    r.valance(pixels(drips))
    bar = Canvas(12, 6).tile(0, 0, 12, 6, pixels("LKI KJI III")).box(6, 0, 6, 6, RED).outlined()
    r.sign(bar, GOLD)
    boxes = assorted(fittings.box, (WOOD, RED, TEAL, VIOLET))
    r.put(shelves(18, [boxes, boxes[2:], boxes[1:]], GOLD), 12, 41)
    flow = pixels("K.J K.J K.J K.J kkk")
    tiers = [drum(w, 7, WOOD, 2).tile(1, 2, w - 2, 5, flow) for w in (7, 11, 15)]
    r.put(stacked(ball(5, 5, WOOD), *tiers, drum(18, 4, GOLD), plinth(14, 10, CHINA)), 48)
    r.put_front(showcase(36, [sweets.truffle, sweets.truffle.recoloured(WOOD, CREAM)], WOOD), 22)


def iced(w: int, h: int) -> Canvas:
    """A slab of gingerbread with icing along its top."""
    c = block(w, h, "JKKL").speckle(2, 4, w - 4, h - 6, "JL", w * h // 40)
    return c.tile(0, 0, w, 5, pixels("5555555 5555555 55545.5 .54.... .4....."))


def wafer_tower(h: int, ramp: str) -> Canvas:
    wafer = drum(18, h, PINE, radius=0).tile(1, 1, 16, h - 2, pixels("~... .~.~ ..~. .~.~"))
    wafer.stand(arch(6, 9, "A").outlined("5"), 9, 20)
    spire = Canvas(22, 20).tile(0, 0, 22, 20, pixels("ccc555 cc555c c555cc 555ccc 55ccc5 5ccc55"))
    spire = spire.masked(Canvas(22, 20).polygon([(0, 19), (10, 0), (11, 0), (21, 19)], INK))
    return stacked(ball(6, 6, RED), spire.recoloured(RED, ramp).outlined(ramp[0]), wafer, overlap=2)


@room("candy_castle")
def candy_castle(r: Room) -> None:
    r.decorate(Canvas(r.w, r.h).bands(0, 0, r.w, 108, "DHHT", seam=8), chequers("G", "H"))
    for x, y in ((8, 16), (90, 10), (34, 28), (100, 34)):
        r.back.stamp(fittings.bare.cloud, x, y)
    r.valance(fascias.bunting(PINK, TEAL, GOLD))
    r.put(wafer_tower(78, RED), 62)
    keep = iced(76, 48).stand(arch(22, 29, "I").outlined("5").outlined("G"), 42, 50)
    keep.tile(33, 29, 18, 19, pixels("KKKKJI KJJJJI KJJJJI IIIIII"))
    for x in (16, 62):
        keep.stand(lollipop(11, 2, "tsl5"), x, 23)
    r.put(stacked(lined_up([ball(9, 8, ramp) for ramp in BRIGHTS], 74), keep, overlap=3), 62)
    r.put(wafer_tower(58, TEAL), 20)
    bitten = wafer_tower(62, VIOLET)
    for x, y in ((15, 44), (12, 49), (15, 54)):
        bitten.ellipse(x - 1, y - 1, 8, 10, "T").ellipse(x, y, 12, 8, CLEAR)
    r.put(bitten.rect(21, 42, 3, 22, CLEAR), 102)
    r.put(sweets.gingerbread_man, 46, 48)
    r.put(sweets.cane, 86, 47)
    r.put_front(showcase(26, assorted(sweets.lolly), VIOLET), 102)
    r.till(PINK, WOOD)
