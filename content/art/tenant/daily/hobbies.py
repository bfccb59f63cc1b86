"""The shops for pets, sport, the outdoors and music."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/daily/hobbies")


def birdcage() -> Canvas:
    bars = patterned(15, 17, "j..").masked(arch(15, 17, INK)).stamp(ring(15, 30, "j"))
    return stacked(bars.centre(things.parrot, dy=1), block(17, 3, GOLD))


@room("pet_shop")
def pet_shop(r: Room) -> None:
    r.decorate(wallpaper(GREEN, DOTS), chequers("h", "T"))
    r.valance(fascias.awning(ORANGE))
    r.sign(things.paw, ORANGE)
    r.suspend(birdcage(), 46, 9)
    r.hang(wall_shelf(32, [things.bone, *assorted(fittings.jar)[2:]]), 74, 13)
    post = patterned(3, 7, "TSR RRQ").outlined()
    den = block(20, 12, PINK, 2).stand(arch(9, 8, "E"), 10, 11).tile(8, 7, 4, 1, pixels("k.."))
    r.put(stacked(fittings.cat, block(18, 4, PINK, 1), post, den), 104, 45)
    r.put(block(54, 12, PINE).rect(2, 2, 50, 8, "l"), 65, 47)
    litter = assorted(things.puppy, (SNOW, WOOD, STEEL, ORANGE), drawn_in=WOOD)
    r.put(lined_up([*litter[:2], litter[2].mirrored(), litter[3]], 52, 1), 65, 44)
    r.put_front(patterned(56, 7, ".5.. 554. 5544 554. 554. 5544 443."), 65)
    r.till(GREEN, emblem=things.bone)


@room("sports_shop")
def sports_shop(r: Room) -> None:
    r.decorate(wallpaper(BLUE, STRIPES), planks(ORANGE))
    r.valance(fascias.bunting(RED, SNOW, BLUE))
    r.sign(things.football, BLUE)
    r.hang(rail(44, [*assorted(things.jersey, (RED, GREEN, GOLD)), things.racket]), 59, 10)
    r.put(shelves(38, [[things.football], [things.basketball]], STEEL), 56, 48)
    r.put(stacked(lined_up([things.bat], 16, -1), block(18, 5, GREEN), overlap=3), 85, 48)
    board = block(28, 17, CHINA).frame(9, 6, 10, 8, "c").frame(2, 2, 24, 13, "c")
    r.put(on_pole(board, 21, BLUE), 101)
    r.hang(pixels("fggggggggf 5.5.55.5.5 .5.5..5.5. ..5.55.5.. ..55..55.. ..5.55.5.."), 101, 23)
    r.hang(things.basketball, 93, 13)
    r.put_front(things.trophy, 110)
    r.till(BLUE)


def spoked_wheel(size: int) -> Canvas:
    c, last = Canvas(size, size), size - 1
    for step in range(0, last, max(last // 4, 4)):
        c.line([(step, 0), (last - step, last)], "3").line([(last, step), (0, last - step)], "3")
    return c.masked(oval(size, size, INK)).stamp(ring(size, size, INK, 1 + size // 20))


def bicycle(ramp: str) -> Canvas:
    c = Canvas(27, 17).stamp(spoked_wheel(11), 0, 6).stamp(spoked_wheel(11), 16, 6)
    frame = [(9, 4), (5, 11), (12, 11), (19, 4), (9, 4), (12, 11)]
    c.line([(x, y + 1) for x, y in frame], ramp[1]).line(frame, ramp[2])
    c.line([(21, 11), (18, 1)], ramp[1]).hline(16, 0, 5, "1").dot(21, 1, "1")
    return c.rect(6, 1, 5, 2, "J").dot(9, 3, "1").hline(11, 13, 3, "1")


def penny_farthing() -> Canvas:
    c = Canvas(36, 33).stamp(spoked_wheel(27), 9, 6).stamp(spoked_wheel(9), 0, 24)
    c.line([(22, 3), (14, 4), (8, 10), (5, 18), (4, 28)], "b", 2).line([(22, 19), (23, 1)], "c", 2)
    return c.box(12, 0, 8, 4, WOOD, 1).hline(22, 0, 7, "j").stamp(ball(5, 5, GOLD), 20, 17)


@room("bicycles")
def bicycles(r: Room) -> None:
    r.decorate(wallpaper(GOLD, BRICKS), flagstones(STEEL))
    r.valance(fascias.band(TEAL))
    r.sign(spoked_wheel(11), TEAL)
    r.hang(bicycle(BLUE), 50, 9)
    r.hang(wall_shelf(20, assorted(things.rider_helmet, (RED, GREEN))), 77, 10)
    r.put(penny_farthing(), 98, 47)
    r.put(bicycle(GREEN), 66, 45)
    r.put_front(bicycle(RED), 51, 53)
    r.till(TEAL, PINE)


def tent() -> Canvas:
    c = Canvas(54, 29).polygon([(17, 0), (40, 1), (53, 28), (17, 28)], "f")
    c.line([(29, 1), (42, 28)], "e").polygon([(17, 0), (0, 28), (32, 28)], "g")
    c.polygon([(17, 7), (10, 28), (23, 28)], "I").polygon([(16, 8), (5, 24), (10, 26)], "h")
    return c.rect(13, 25, 9, 4, "w").stamp(things.bare.camp_lamp, 15, 16).outlined("e")


@room("camping")
def camping(r: Room) -> None:
    r.decorate(wallpaper(WOOD, "3333 0000 0000 1111 2222"), grass())
    r.back.bands(76, 1, 102, 42, "VWX").stand(mountain(70, 26), 138, 43)
    for x, height in ((84, 30), (170, 32), (157, 22)):
        r.put(fir(height), x, 45)
    r.valance(fascias.band(GREEN))
    r.sign(things.camp_lamp, GREEN)
    r.hang(things.canoe, 55, 9)
    r.hang(things.paddle, 55, 19)
    r.put(shelves(34, [assorted(things.rucksack, (RED, BLUE, GOLD)), [things.camp_lamp]]), 55, 47)
    r.put(tent(), 116, 48)
    r.glow(156, 43, 10, "k")
    r.put_front(things.campfire, 156, 52)
    r.put_front(drum(10, 7, WOOD).hline(1, 1, 8, "h"), 170, 52)
    r.till(WOOD, GREEN)


@room("music_shop")
def music_shop(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, "0 0 2 0 2 0 2 0 2 0 2 0 0 0 0 0"), planks(WOOD), dado=WOOD)
    r.valance(patterned(7, 7, "5005005 5005005 5005005 5005005 5535535 5535535 2222222"))
    r.sign(things.trumpet, VIOLET)
    r.hang(rail(52, assorted(things.guitar, (RED, ORANGE, BLUE, GREEN, PINK)), gap=1), 63, 9)
    r.put(stacked(things.tuba, plinth(20, 10, RED)), 104)
    scatter(r.back, [things.bare.note], (93, 13), (114, 12))
    r.put(loudspeaker(12, 16), 44, 47)
    r.put(things.drum_kit, 71, 50)
    r.till(WOOD)
