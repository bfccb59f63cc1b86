"""Baths and treatments."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import SEAT_ROW, Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/beauty/baths")


TOWEL = "2455"  # a white ramp


@room("spa")
def spa(r: Room) -> None:
    r.decorate(wallpaper(TEAL, BOARDS, dark=True), planks(WOOD))
    r.back.tile(38, 1, 80, 42, things.bare.bamboo.cropped(0, 0, 13, 10).shaded(-1))
    r.valance(fascias.band(WOOD))
    r.sign(things.orchid, GREEN)
    r.hang(round_window(Canvas(21, 21, "l").stand(things.stones, 10, 20), WOOD), 78, 7)
    r.hang(wall_shelf(22, [things.towel_roll.recoloured(RED, SNOW)]), 51, 13)
    r.hang(wall_shelf(22, [things.orchid, fittings.bottle]), 104, 9)
    # Pink cushions on dark wood, each with a rolled towel at its head, read as treatment couches.
    couch = things.lounger.recoloured(RED + "5", WOOD + "G")
    towel = things.towel_roll.recoloured(RED, TOWEL)
    for x in r.seats:
        r.put(couch.copy().stamp(towel, 5, 0), x, SEAT_ROW + 1)
        r.glow(x + 12, 45, 6)
        r.put_front(fittings.candle, x + 12)
    r.till(WOOD, GREEN)


def bathe(r: Room, rim: Canvas, liquid: str) -> None:
    """A pool around the seats, whose water comes up to the bathers' chests."""
    left, width = 44, r.w - 48
    r.back.stamp(water(width, 14, liquid).hline(0, 0, width, SHADOW), left, 36)
    r.front.stamp(water(width, 7, liquid).faded(215), left, 43)
    r.back.tile(left - 2, 32, width + 2, rim.h, rim)
    r.front.tile(left - 2, 54 - rim.h, width + 2, rim.h, rim)
    for y in range(35, 48, 4):
        r.front.stamp(rim.cropped(0, 0, 9, rim.h), left - 5, y)


@room("hot_spring")
def hot_spring(r: Room) -> None:
    r.decorate(wallpaper(WOOD, BOARDS), flagstones(STEEL))
    mural = Canvas(128, 26).bands(0, 0, 128, 26, "VWX", 2).ellipse(84, 3, 9, 9, "c")
    mural.stand(mountain(76, 22), 58, 26).row([fir(12), fir(16), fir(11)], 2, 28, -3)
    scatter(mural, [fittings.bare.cloud], (34, 9), (78, 15), (106, 7))
    r.hang(framed(mural), 110, 6)
    r.valance(fascias.eaves(BLUE))
    r.sign(things.bare.bath_sign, RED)
    bathe(r, lined_up([ball(9, 6, STEEL), ball(12, 7, GREY), ball(8, 5, CREAM)], 26, -2), SKY)
    r.put(stacked(things.monkey, ball(20, 9, STEEL), overlap=3), 167, 39)
    scatter(r.front, [fittings.bare.steam], (52, 34), (75, 37), (98, 33), (122, 37), (145, 33))
    r.put_front(things.duck, 121, 47)
    r.till(PINE)
    r.put_front(heap(things.wooden_pail, 2), 44, 54)


@room("sand_bath")
def sand_bath(r: Room) -> None:
    r.decorate(wallpaper(GOLD, BRICKS), sand())
    r.valance(patterned(8, 5, "kkkkkkkk wwkcckss wwkcckss kkkkkkkk iiiiiiii"))
    r.sign(things.bare.watching_eye, BLUE)
    for x in (43, 111):
        column = drum(9, 31, CREAM, 0).tile(1, 3, 7, 26, pixels("w k . . . . . ."))
        r.put(stacked(things.capital, column), x, 44)
    carved = plinth(42, 16, PINE).tile(4, 6, 34, 4, pixels("J.JJ.J. JJ..JJ. J.J..J."))
    r.put(stacked(things.sphinx, carved), 78, 43)
    for x in r.seats:
        r.put_front(ball(24, 11, "KLhl").speckle(5, 3, 14, 5, "Kl", 10, seed=x), x, 52)
    scatter(r.back, [fittings.bare.steam], (54, 24), (101, 22))
    r.till(GOLD, BLUE)


def water_globe(size: int) -> Canvas:
    c = oval(size, size, translucent("W", 110)).stamp(ring(size, size, "X"))
    return c.ellipse(size // 5, size // 6, size // 4 + 1, size // 5 + 1, WHITE)


@room("zero_g_spa")
def zero_g_spa(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, PANELS), flagstones(CHINA))
    view = night_sky(74, 30).stamp(ball(44, 44, BLUE).speckle(6, 3, 30, 12, "oo5", 110), 26, 17)
    r.hang(view.masked(block(74, 30, IRON, 9)).outlined("4").outlined("2"), 77, 7)
    r.valance(fascias.neon(VIOLET))
    r.sign(things.duck, SKY)
    for x in r.seats:
        r.back.stamp(oval(20, 5, "2", "t", "5"), x - 10, 48)
        r.front.stand(water_globe(23).faded(190), x, 50)
    scatter(r.back, [water_globe(8), water_globe(5)], (48, 17), (66, 22), (105, 16), (92, 23))
    r.hang(water_globe(15).centre(things.duck.turned(-90)), 79, 9)
    r.till(CHINA, VIOLET)


def fountain() -> Canvas:
    c = Canvas(46, 34)
    for reach, top in ((22, 17), (14, 6)):
        jets = ring(2 * reach, 44, "t", 2).speckle(0, 0, 2 * reach, 1, WHITE, 4)
        c.stamp(jets.cropped(0, 0, 2 * reach, 22), 23 - reach, top)
    bowl = ball(26, 14, GOLD).cropped(0, 7, 26, 7).hline(1, 0, 24, "t")
    return c.stand(stacked(things.cherub, bowl, plinth(10, 14, GOLD)), 23, 34)


@room("youth_spring")
def youth_spring(r: Room) -> None:
    r.decorate(wallpaper(GREEN, SPRIGS, dark=True), grass())
    for x in (46, 170):
        r.put(drum(11, 44, WOOD), x, 44)
    r.valance(lined_up([ball(15, 10, GREEN), ball(11, 8, TEAL)], 24, -3))
    r.sign(things.fairy, PINK)
    r.glow(109, 28, 30, "t")
    bathe(r, lined_up([ball(9, 6, GREEN), ball(8, 5, PINK)], 14, -2), "sttl")
    r.back.stand(fountain(), 109, 40)
    for x, y, ramp in ((62, 18, PINK), (79, 13, GOLD), (140, 15, BLUE), (155, 22, VIOLET)):
        r.glow(x, y + 4, 7)
        r.hang(things.fairy.recoloured(PINK, ramp), x, y - 1)
    twinkle(r.front, (74, 40), (98, 44), (121, 39), (146, 43))
    r.till(WOOD, GREEN)
    canes = lined_up([things.cane, things.cane.mirrored()], 14, -2)
    r.put_front(stacked(canes, drum(12, 8, WOOD), overlap=4), 43, 54)
