"""Grooming, make-up and exercise."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import SEAT_ROW, Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/beauty/salons")


@room("barber")
def barber(r: Room) -> None:
    r.decorate(wallpaper(TEAL, TILES), chequers("1", "5"))
    r.valance(fascias.awning(BLUE))
    r.sign(things.bare.moustache, RED, x=24)
    r.hang(things.barber_pole, 8, 12)
    # The chair stands right of the clerk, who waits in the middle of a narrow shop.
    r.hang(mirror(20, 22, WOOD), r.seats[0], 9)
    r.put(things.salon_chair, r.seats[0], SEAT_ROW + 2)
    tonics = lined_up(assorted(fittings.bottle, (GREEN, BLUE, ORANGE)), 16, -1)
    r.put_front(stacked(tonics, counter(20, WOOD, h=10)), 14, 52)


@room("hair_salon")
def hair_salon(r: Room) -> None:
    r.decorate(wallpaper(PINK, DOTS), chequers("t", "5"), dado=TEAL)
    r.valance(fascias.awning(TEAL))
    r.sign(things.hair_dryer, PINK)
    for x in r.seats:
        r.hang(mirror(20, 26), x, 8)
        r.put(things.salon_chair.recoloured(RED, PINK), x, SEAT_ROW + 1)
    r.hang(wall_shelf(20, assorted(fittings.bottle)[2:], CHINA), 86, 10)
    r.hang(wall_shelf(22, assorted(things.hair_dryer, (BLUE, GOLD)), CHINA), 133, 10)
    r.put(things.hood_dryer.recoloured(RED, TEAL), 127, 45)
    r.put(things.hood_dryer.recoloured(RED, TEAL), 81, 45)
    r.put(fittings.plant, 171)
    r.till(TEAL)


@room("cosmetics")
def cosmetics(r: Room) -> None:
    r.decorate(wallpaper(PINK, PANELS), chequers("1", "2"))
    r.valance(fascias.marquee(PINK))
    r.sign(things.lips, IRON)
    glass = block(28, 22, PINK).tile(1, 1, 26, 20, pixels("5l.. lk.. .... ...."))
    r.hang(glass.stamp(mirror(22, 17, PINK), 3, 3), 76, 10)
    reds = assorted(things.lipstick, (RED, PINK, ORANGE, VIOLET))
    r.put(shelves(22, [reds, [things.compact], assorted(things.scent)[3:]], IRON), 48, 38)
    r.glow(105, 22, 13, WHITE)
    r.put(stacked(things.giant_lipstick, plinth(18, 12, CHINA)), 105)
    r.put_front(showcase(54, [*reds, things.compact], PINK), 65)
    r.till(IRON, PINK)


def eye_chart() -> Canvas:
    c = Canvas(13, 20, WHITE).stamp(ring(7, 7, INK, 2).rect(4, 3, 3, 1, CLEAR), 3, 1)
    c.stamp(pixels("000.0.0.000 0...0.0...0 000.000.000"), 1, 10)
    return framed(c.tile(1, 15, 11, 2, pixels("00. 0..")).tile(1, 18, 11, 1, pixels("0.")), STEEL)


@room("optician")
def optician(r: Room) -> None:
    r.decorate(wallpaper(GREEN, PINSTRIPES), carpet(BLUE))
    r.valance(fascias.band(BLUE))
    r.hang(things.giant_spectacles, 30, 6)
    r.hang(eye_chart(), 11, 15)
    frames = assorted(things.bare.spectacles, (BLUE, GREEN, PINK, IRON, ORANGE))
    r.put(block(15, 27, CHINA).centre(stacked(*frames, overlap=-1)), 50, 43)
    r.put_front(showcase(44, frames, BLUE, gap=1), 30)


@room("nail_salon")
def nail_salon(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, DOTS), carpet(PINK))
    r.valance(fascias.awning(PINK))
    r.hang(wall_shelf(36, assorted(things.polish), CHINA, gap=-1), 22, 9)
    r.glow(50, 18, 9, WHITE)
    r.hang(things.painted_hand, 49, 9)
    r.put(shelves(14, [assorted(things.polish)[first:] for first in (3, 6)], CHINA), 51)
    r.seating(stool(VIOLET))
    r.put_front(stacked(lined_up(assorted(things.polish)[4:], 10), counter(26, PINK, h=11)), 20)


@room("gym")
def gym(r: Room) -> None:
    r.decorate(wallpaper(GREY, BRICKS), flagstones(BLUE), dado=ORANGE)
    r.valance(fascias.band(ORANGE))
    r.sign(things.strong_arm, ORANGE)
    r.hang(framed(sky_view(58, 14), STEEL), 143, 10)
    weights = assorted(things.dumbbell)
    r.hang(wall_shelf(38, weights[1:], IRON), 59, 10)
    r.put(patterned(16, 22, "31............"), 60)
    r.hang(things.barbell, 60, 22)
    r.put(display_table(20, [block(20, 4, RED, 1)], STEEL), 60, 50)
    r.suspend(things.punchbag, 93, 17)
    r.hang(fittings.clock, 105, 10)
    r.put(ball(13, 13, PINK), 80, 48)
    for x in r.seats[2:]:
        r.put(things.treadmill, x + 3, 51)
    r.till(IRON, ORANGE)


@room("perfumery")
def perfumery(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, DIAMONDS, dark=True), chequers("D", "5"))
    r.valance(fascias.cornice(VIOLET))
    for x, y, radius in ((40, 17, 4), (32, 14, 6), (22, 13, 7), (49, 24, 11)):
        r.glow(x, y, radius, "H")
    twinkle(r.back, (34, 12), (25, 15))
    scents = assorted(things.scent, (PINK, GOLD, TEAL, ORANGE, SKY))
    r.put(shelves(18, [scents, scents[2:]], GOLD), 12, 38)
    r.put(stacked(things.atomiser, plinth(14, 14, CHINA)), 49, 44)
    r.put_front(showcase(38, scents, VIOLET), 23, 53)


@room("yoga")
def yoga(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, PLAIN), planks())
    r.valance(fascias.bunting(BLUE, SNOW, RED, GREEN, GOLD))
    r.sign(things.bare.lotus, TEAL)
    r.back.stamp(oval(35, 35, "g", "l", "s", "t", "X", step=2), 57, 8)
    r.hang(things.lotus, 74, 17)
    r.put(things.gong, 105, 44)
    r.suspend(fittings.lantern.recoloured(RED, TEAL), 105, 11)
    mats = lined_up([drum(5, 18, ramp) for ramp in BRIGHTS[2:]], 14, -1)
    r.put(stacked(mats, block(16, 7, PINE), overlap=6), 46, 44)
    for x, ramp in zip(r.seats, (VIOLET, TEAL, PINK)):
        r.back.box(x - 10, 47, 21, 6, ramp, 1)
    r.till(PINE)
