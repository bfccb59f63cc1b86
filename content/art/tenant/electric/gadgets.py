"""The shops for small electrical goods and the machines of the home."""

import math
from collections.abc import Sequence

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/electric/gadgets")
market = Things("tenant/food/market")


@room("lamp_shop")
def lamp_shop(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, PINSTRIPES, dark=True), planks())
    r.valance(fascias.marquee(ORANGE))
    r.sign(things.bulb, ORANGE, x=10)
    r.back.hline(2, 7, 56, "3")  # the track that the pendants hang from
    tulip, globe, cone = things.tulip_shade, things.paper_globe, things.cone_shade
    pendants = ((tulip, 18, 9), (globe, 28, 17), (cone, 37, 9))
    for lamp, x, drop in pendants:
        r.beam(x, drop + lamp.h - 1, 16)
        r.suspend(lamp, x, drop, "3")
    r.glow(28, 20, 7)
    r.glow(49, 22, 14)
    for ray in ((36, 14), (62, 14), (49, 4), (38, 28), (60, 28)):
        r.back.line([(49, 21), ray], translucent("l", 70))
    r.put(stacked(things.giant_bulb, plinth(12, 10, ORANGE)), 49, 42)
    r.glow(7, 20, 6)
    r.put(on_pole(things.drum_shade, 22, WOOD), 7, 46)  # a standard lamp
    goods = [things.desk_lamp, things.lava_lamp, things.bulb]
    r.put_front(stacked(lined_up(goods * 2, 44), counter(46, ORANGE, h=8)), 33, 52)


@room("batteries")
def batteries(r: Room) -> None:
    r.decorate(wallpaper(GOLD, "10000001 01000010 00100100 00011000"), flagstones(STEEL))
    r.valance(fascias.band(IRON))
    r.sign(things.bolt, GOLD, ground="u")
    cells = assorted(things.cell)
    r.put(shelves(18, [cells, cells[3:], cells[5:]], STEEL, gap=-1), 12, 44)
    r.put(stacked(things.giant_battery, block(16, 6, IRON)), 49, 45)
    scatter(r.back, [things.bare.bolt, things.bare.bolt.mirrored()], (53, 11), (44, 12))
    r.put_front(showcase(36, cells, GREEN, gap=-1), 23, 52)


BLADE_EDGES = (5, 60)  # degrees from the quarter's start to a blade's leading and trailing edge


def _rim(middle: int, reach: int, degrees: float) -> tuple[int, int]:
    angle = math.radians(degrees)
    return middle + round(reach * math.cos(angle)), middle + round(reach * math.sin(angle))


def fan_head(size: int, ramp: str) -> Canvas:
    """A standing fan's head from the front: a cage in the ramp's dark, four swept blades."""
    edge, shade, body, light = ramp[-4:]
    c = Canvas(size, size).ellipse(0, 0, size, size, edge).ellipse(1, 1, size - 2, size - 2, "4")
    middle, reach = size // 2, size // 2 - 1
    for quarter in range(4):
        lead, trail = [_rim(middle, reach, quarter * 90 + degrees) for degrees in BLADE_EDGES]
        c.polygon([(middle, middle), lead, trail], body)
        c.line([(middle, middle), lead], light).line([(middle, middle), trail], shade)
    inset = size // 4  # the grille's inner ring
    c.stamp(ring(size - 2 * inset, size - 2 * inset, "3"), inset, inset)
    return c.rect(middle - 1, middle - 1, 3, 3, edge).dot(middle, middle, WHITE)


def streamers(lengths: Sequence[int], ramps: Sequence[str]) -> Canvas:
    """Ribbons tied to a grille and blown out to the left, in waves."""
    c = Canvas(max(lengths) + 1, 4 * len(ramps) + 3)
    for index, (length, ramp) in enumerate(zip(lengths, ramps)):
        top = 2 + index * 4
        for x in range(length):
            y = top + round(1.2 * math.sin((x + index * 3) / 3))
            c.dot(c.w - 1 - x, y, ramp[-2]).dot(c.w - 1 - x, y + 1, ramp[-4])
    return c


@room("fans")
def fans(r: Room) -> None:
    r.decorate(wallpaper(SKY, WAVES), tatami(), dado=BLUE)
    r.valance(fascias.shop_curtain(TEAL))
    r.sign(things.desk_fan.recoloured(RED, BLUE), GOLD)
    r.hang(rail(16, [things.wind_chime], "J"), 12, 10)
    shelf_fans = assorted(things.desk_fan, (GREEN, PINK))
    r.hang(wall_shelf(24, shelf_fans, gap=1), 14, 17)
    big = fan_head(21, BLUE)
    r.put(on_pole(big.outlined(), 13, CHINA), 46, 44)
    r.back.stamp(streamers((16, 20, 14), (RED, GOLD, GREEN)), 22, 13)
    counter_fans = assorted(things.desk_fan, (ORANGE, TEAL, RED))
    r.put_front(stacked(lined_up(counter_fans, 38, gap=1), counter(40, TEAL, h=7)), 23, 53)


@room("clocks")
def clocks(r: Room) -> None:
    r.decorate(wallpaper(TEAL, DIAMONDS), planks(WOOD), dado=WOOD)
    r.valance(fascias.band(WOOD))
    for ramp, x, y in ((RED, 8, 8), (BLUE, 17, 15), (GOLD, 8, 21), (GREEN, 13, 30)):
        r.hang(fittings.clock.recoloured(GOLD, ramp), x, y)
    dial = oval(15, 15, "i", "k", "5").line([(7, 3), (7, 7), (10, 9)], INK)
    r.hang(dial.dot(3, 7, "c").dot(11, 7, "c").dot(7, 11, "c"), 30, 2)
    r.hang(things.cuckoo_clock, 48, 9)
    timepieces = [things.alarm_clock, *assorted(things.watch, (BLUE, WOOD))]
    r.put_front(showcase(48, timepieces, WOOD), 30, 53)


def aerial_mast() -> Canvas:
    c = Canvas(27, 38)
    c.stamp(ring(27, 27, "w").cropped(0, 7, 27, 11))
    c.stamp(ring(17, 17, "w").cropped(0, 5, 17, 7), 5, 2)
    for index, y in enumerate(range(7, 37, 6)):
        top, foot, paint = index * index // 3, (index + 1) ** 2 // 3, "c2"[index % 2]
        corners = [(13 - top, y), (13 + foot, y + 6), (13 + top, y), (13 - foot, y + 6)]
        c.line([*corners, corners[0], corners[2]], paint)
    return c.stand(ball(6, 6, RED), 13, 8)


@room("radios")
def radios(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, SPRIGS), planks(WOOD), dado=GREEN)
    r.valance(patterned(5, 6, "JJJJJ TTTT1 TTTT1 1T1T1 JJJJJ IIIII"))
    r.sign(things.transistor, WOOD)
    portables = assorted(things.transistor, (RED, TEAL, GOLD, BLUE))
    r.put(shelves(50, [portables, [things.wireless]], PINE), 62, 43)
    r.put(aerial_mast(), 103, 47)
    r.put_front(things.boom_box, 78, 53)
    r.till(WOOD)


@room("cameras")
def cameras(r: Room) -> None:
    r.decorate(wallpaper(GREY, PINSTRIPES), carpet(STEEL), dado=IRON)
    r.valance(patterned(8, 7, "00000000 05050505 00000000 0hhhhhg0 0hgggff0 00000000 05050505"))
    r.sign(things.camera.recoloured(RED, IRON), GOLD)
    snaps = [sky_view(9, 7), Canvas(9, 7, "l").stand(mountain(9, 5), 4, 7), night_sky(9, 7)]
    r.hang(rail(44, [framed(snap, CHINA) for snap in snaps], "J"), 59, 10)
    r.put(shelves(44, [assorted(things.camera, (RED, IRON, BLUE))], CHINA), 59, 37)
    r.hang(block(30, 30, SKY).hline(0, 0, 30, "1"), 100, 10)
    r.put(on_tripod(things.bellows_camera.mirrored(), 20), 100, 48)
    twinkle(r.back, (90, 15))
    r.put_front(showcase(44, [things.lens, things.lens, things.camera], IRON), 59, 53)
    r.till(IRON)


def fridge(ramp: str, h: int) -> Canvas:
    c = block(17, h, ramp, radius=3).hline(1, h // 3, 15, ramp[-4])
    return c.vline(3, h // 3 - 5, 3, "2").vline(3, h // 3 + 3, 6, "2").rect(10, h // 2, 3, 3, "l")


def open_fridge() -> Canvas:
    rows = [[market.fish], [market.tomato, market.orange], assorted(fittings.bottle)[1:]]
    inside = shelves(20, rows, "2X55")
    flap = block(8, inside.h, CHINA, 2)
    flap.tile(2, 4, 4, inside.h - 8, pixels("ok.. ok.. 3333 .... .... ...."))
    return Canvas(27, inside.h).stamp(inside).stamp(flap, 19)


def washer(ramp: str) -> Canvas:
    c = block(18, 19, CHINA, 1).hline(1, 4, 16, "3").rect(3, 2, 2, 1, "c").rect(10, 2, 5, 1, "s")
    return c.stamp(oval(12, 12, "2", "4", "W", ramp[-2]).dot(4, 4, WHITE).dot(7, 6, "l"), 3, 6)


@room("appliances")
def appliances(r: Room) -> None:
    r.decorate(wallpaper(BLUE, TILES), chequers("x", "5"))
    r.valance(fascias.marquee(RED))
    r.sign(things.toaster, RED)
    r.put(fridge(PINK, 28), 46)
    r.put(fridge(TEAL, 33), 64)
    r.put(open_fridge(), 88)
    for x, ramp in ((114, RED), (133, BLUE), (152, GOLD)):
        r.put(washer(ramp), x)
    microwave = block(15, 9, CHINA).rect(2, 2, 8, 5, "1").rect(4, 5, 4, 1, "g").dot(12, 3, "c")
    r.hang(wall_shelf(62, [microwave, things.toaster], STEEL, gap=2), 138, 10)
    r.put_front(things.vacuum, 169)
    r.till(CHINA, RED)


def price_plans() -> Canvas:
    """A poster of the price plans, which are a maze, with a way through marked in red."""
    maze = pixels("uuuuuu.uuuuu u....u.u...u u.uu.u.u.u.u u.u..u...u.u u.uuuuuuuu.u u..........u")
    board = Canvas(maze.w, maze.h + 1, "5").stamp(maze).hline(6, 0, 1, "c").vline(6, 1, 2, "c")
    return framed(board, CHINA)


@room("phones")
def phones(r: Room) -> None:
    r.decorate(wallpaper(PINK, PANELS), planks())
    r.valance(fascias.band(CHINA))
    r.sign(things.signal, SKY)
    r.hang(price_plans(), 30, 13)
    r.lights(12, 48, ramp=SKY, drop=2)
    handsets = assorted(things.phone)
    r.put(shelves(19, [handsets, handsets[3:], handsets[5:]], CHINA), 12, 42)
    r.put(stacked(things.handset, plinth(14, 9, CHINA)), 49, 44)
    r.put_front(display_table(40, handsets[2:], CHINA, gap=1), 25, 52)


def recliner(ramp: str) -> Canvas:
    """A massage chair from the side, tipped back, facing right: the sitter hides its middle."""
    edge, shade, body, light = ramp[-4:]
    c = Canvas(30, 26)
    back = [(2, 3), (8, 0), (14, 19), (8, 21)]
    c.polygon(back, body).line(back[:2], light).line(back[1:3], shade)
    c.line(back[2:] + back[:1], edge)
    c.ellipse(1, 0, 9, 7, light).ellipse(2, 1, 7, 5, body).dot(4, 2, WHITE)  # the headrest
    for y in (6, 10, 14):  # the rollers showing through the back
        c.dot(6 + y // 3, y, light).dot(7 + y // 3, y + 1, shade)
    c.box(7, 17, 15, 5, ramp, radius=1)
    rest = [(20, 17), (23, 17), (29, 24), (25, 25)]
    c.polygon(rest, body).line(rest[1:3], edge).line(rest[:1] + rest[3:], light)
    c.box(10, 12, 11, 4, ramp, radius=1).dot(18, 13, "s").dot(16, 13, "k")  # arm and its buttons
    return c.rect(10, 22, 10, 4, "1").hline(9, 25, 12, "0").outlined(edge)


@room("massage_chairs")
def massage_chairs(r: Room) -> None:
    r.decorate(wallpaper(GREEN, STRIPES), carpet(CREAM), dado=WOOD)
    r.valance(fascias.band(TEAL))
    r.sign(things.remote.turned(), TEAL)
    shiver = pixels("2. .2 2. .2 2.")
    for x, seat in zip(r.seats, [recliner(ramp) for ramp in (RED, IRON, ORANGE)]):
        r.put(seat, x, 48)
        r.put_front(things.remote, x + 10, 46)
        scatter(r.back, [shiver], (x - 10, 27), (x + 10, 27))
    view = Canvas(44, 10).bands(0, 0, 44, 10, "WX", 2).stand(mountain(24, 9), 26, 10)
    r.hang(framed(view.row([fir(7)] * 2, 1, 11, -1)), 78, 9)
    r.till(WOOD)


def observatory_dome(w: int, h: int) -> Canvas:
    """Riveted plates round an open slit, with the night and the moon beyond it."""
    dome = arch(w, 2 * h, "q").cropped(0, 0, w, h)
    ribs = Canvas(w, h)
    for x in range(3, w, 6):
        ribs.vline(x, 0, h, "r")
    dome = dome.stamp(ribs.masked(dome))
    slit = night_sky(10, h, "0uA").stamp(ball(7, 7, CREAM), 2, 3)
    return dome.stamp(slit, w // 2 - 5, 0).outlined("0")


@room("telescopes")
def telescopes(r: Room) -> None:
    r.decorate(wallpaper(TEAL, PINSTRIPES), planks(WOOD), dado=WOOD)
    r.valance(fascias.cornice(BLUE))
    r.sign(things.ringed_planet, GOLD, ground="u")
    r.hang(observatory_dome(34, 17), 43, 8)
    stars = [(1, 2), (5, 4), (6, 8), (10, 10), (9, 15), (4, 14), (6, 8)]
    chart = Canvas(13, 18, "u").line(stars, "w")
    scatter(chart, [pixels(".l. l5l .l.")], *stars)
    r.hang(framed(chart, CREAM), 11, 13)
    r.put(on_tripod(things.telescope, 18), 45, 48)
    r.put_front(showcase(26, [things.binoculars, things.celestial_globe], WOOD, gap=2), 17)