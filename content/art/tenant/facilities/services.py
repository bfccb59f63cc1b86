"""The facilities that do something for a shopper."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *

things = Things("tenant/facilities/services")


def vending_machine(ramp: str, drinks: tuple[str, ...]) -> Canvas:
    c = block(21, 36, ramp, radius=1).rect(2, 3, 16, 19, "X").rect(2, 3, 16, 1, "l")
    for shelf in range(3):
        cans = assorted(things.bare.can, drinks[shelf:] + drinks[:shelf])
        c.stamp(lined_up(cans, 16, gap=1), 2, 4 + 6 * shelf)
        c.tile(2, 8 + 6 * shelf, 16, 1, pixels("2oo"))
    c.rect(3, 24, 8, 3, "5").rect(14, 24, 4, 4, "1").dot(15, 25, "k")
    return c.rect(3, 29, 14, 4, "1").hline(3, 32, 14, "3")


@room("vending")
def vending(r: Room) -> None:
    r.decorate(wallpaper(GOLD, TILES), flagstones())
    r.valance(fascias.neon(BLUE))
    r.put(vending_machine(RED, (WOOD, GOLD, GREEN, ORANGE)), 14)
    r.put(vending_machine(BLUE, (TEAL, ORANGE, VIOLET, RED)), 36)
    r.put(fittings.bin, 52, 48)


@room("atm")
def atm(r: Room) -> None:
    r.decorate(wallpaper(GREEN, PINSTRIPES), carpet(TEAL))
    r.valance(fascias.band(GREEN))
    machine = block(26, 30, GREEN, radius=2).box(3, 3, 15, 12, IRON).rect(5, 5, 11, 8, "x")
    machine.stamp(pixels(".v...v. ....... v.....v .vvvvv."), 7, 7)
    machine.rect(19, 6, 4, 1, "0").dot(20, 9, "k")
    machine.box(0, 15, 26, 6, GREY).tile(4, 17, 10, 2, pixels("12 .."))
    r.put(machine.rect(6, 23, 14, 2, "0").stamp(things.bare.banknotes, 8, 24), 30)
    r.sign(things.coin, GREEN)
    for x in (9, 51):
        r.put(block(10, 30, SKY, radius=2).dither(2, 9, 6, 10, "5").hline(1, 21, 8, "n"), x, 49)


LOCKER_RAMPS = (TEAL, ORANGE, BLUE, PINK)
LOCKER_ROWS = ((1, 9), (11, 9), (21, 11))  # top and height of each row of doors in the bank
LOCKER_WIDTH = 12
AJAR = (0, 1)  # the column and row of the door left open, clear of the clerk
PAY_PANEL = (3, 0)


def locker_door(h: int, ramp: str, free: bool) -> Canvas:
    """A door with vents, a number plate and a lock: a free one still has its key, tagged."""
    edge, shade, _, light = ramp[-4:]
    c = block(LOCKER_WIDTH, h, ramp)
    for y in (2, 4):
        c.hline(3, y, LOCKER_WIDTH - 6, shade).hline(3, y + 1, LOCKER_WIDTH - 6, light)
    c.rect(2, h - 4, 4, 2, "5").dot(3, h - 3, edge)
    c.dot(LOCKER_WIDTH - 3, h - 4, INK)
    if free:
        return c.rect(LOCKER_WIDTH - 4, h - 3, 2, 2, "g").dot(LOCKER_WIDTH - 3, h - 3, "h")
    return c.dot(LOCKER_WIDTH - 3, h - 3, "c")


def pay_panel(h: int) -> Canvas:
    """Where a locker is paid for: a little screen, a coin slot and the keys."""
    c = block(LOCKER_WIDTH, h, STEEL).rect(2, 2, 8, 3, "q").hline(3, 3, 5, "s")
    c.vline(3, h - 4, 3, INK).vline(4, h - 4, 3, "4")
    return c.rect(6, h - 4, 4, 3, "a").rect(6, h - 4, 3, 2, "c").dot(6, h - 4, "d")


def open_locker(h: int, ramp: str) -> Canvas:
    """An empty space with a suitcase in it, its door swung out to the right."""
    edge, shade, body, light = ramp[-4:]
    hinge, swing = LOCKER_WIDTH - 1, LOCKER_WIDTH + 3
    c = Canvas(LOCKER_WIDTH + 4, h).rect(0, 0, LOCKER_WIDTH, h, "0").hline(0, 0, LOCKER_WIDTH, "1")
    c.stand(things.suitcase, LOCKER_WIDTH // 2 - 1, h)
    door_edge = [(hinge, 0), (swing, 2), (swing, h + 1), (hinge, h - 1)]
    c.polygon(door_edge, body).line(door_edge[:2], light).line(door_edge[2:], edge)
    return c.vline(swing, 2, h - 1, edge).vline(swing - 2, 4, 2, shade)


def locker_bank() -> Canvas:
    """Rows of doors in turning colours, with the pay panel top left and one door open."""
    columns = len(LOCKER_RAMPS)
    bank = block(columns * LOCKER_WIDTH + 4, 33, STEEL)
    for column in range(columns):
        for row, (top, h) in enumerate(LOCKER_ROWS):
            ramp, x = LOCKER_RAMPS[(column + row) % columns], 2 + column * LOCKER_WIDTH
            if (column, row) == PAY_PANEL:
                bank.stamp(pay_panel(h), x, top)
            elif (column, row) == AJAR:
                bank.stamp(open_locker(h, ramp), x, top)
            else:
                bank.stamp(locker_door(h, ramp, free=(column + 2 * row) % 3 != 0), x, top)
    return bank


@room("lockers")
def lockers(r: Room) -> None:
    r.decorate(wallpaper(SKY, TILES), flagstones(), dado=STEEL)
    r.valance(fascias.band(BLUE))
    r.put(locker_bank(), 30, 47)
    r.sign(things.key, BLUE)


@room("restroom")
def restroom(r: Room) -> None:
    r.decorate(wallpaper(TEAL, TILES), chequers("W", "5"))
    r.valance(fascias.band(TEAL))
    r.put(door(17, 30, BLUE, things.bare.gentleman), 12, 45)
    r.put(door(17, 30, PINK, things.bare.lady), 48, 45)
    r.hang(mirror(13, 14, STEEL), 30, 18)
    r.put(things.basin, 30)
    pair = [things.bare.gentleman.silhouetted("v"), things.bare.lady.silhouetted("F")]
    r.sign(lined_up(pair, 12, gap=2), TEAL)


def mirror(w: int, h: int, ramp: str) -> Canvas:
    c = block(w, h, ramp, radius=5).rect(2, 2, w - 4, h - 4, "W", radius=3)
    return c.line([(3, 7), (7, 3)], "5").line([(4, 10), (w - 4, 5)], "X")


@room("powder_room")
def powder_room(r: Room) -> None:
    r.decorate(wallpaper(PINK, DIAMONDS), carpet(RED))
    r.valance(fascias.swags(VIOLET))
    for x, figure in ((12, things.bare.gentleman), (48, things.bare.lady)):
        gilt = door(13, 25, "jlT5", figure.silhouetted("j"))
        surround = arch(17, 31, "k").outlined().stamp(fittings.bare.heart, 7, 3)
        r.put(surround.stand(gilt, 9, 33), x, 45)
    r.hang(mirror(15, 16, GOLD), 30, 20)
    r.glow(30, 13, 10)
    r.suspend(fittings.chandelier, 30, 8, "j")
    r.put(stacked(block(12, 6, VIOLET, radius=2), pixels("kj.....kj j.......j")), 30, 48)


DIRECTORY_FLOORS = 6
HERE = 2  # the floor, from the bottom, of the red dot on the directory


def directory() -> Canvas:
    """The store in section: coloured floors under a roof, and a dot where the reader stands."""
    board = Canvas(16, 7 + 3 * DIRECTORY_FLOORS, "5")
    board.polygon([(1, 5), (8, 1), (14, 5)], "c").hline(2, 5, 12, "b")
    for floor in range(DIRECTORY_FLOORS):
        y = 6 + 3 * (DIRECTORY_FLOORS - 1 - floor)
        board.rect(2, y, 12, 2, BRIGHTS[floor][-2]).tile(3, y, 10, 1, pixels("5..."))
    y = 6 + 3 * (DIRECTORY_FLOORS - 1 - HERE)
    return framed(board.rect(12, y - 1, 3, 3, "a").dot(13, y, "c"), BLUE)


def leaflet_rack(tiers: int) -> Canvas:
    """Leaflets in a wire rack, each with a picture band, leaning back a little."""
    leaflet = pixels("555 ccc cdc 555 5.5").outlined("3")
    rows = [assorted(leaflet, BRIGHTS[tier * 2 :]) for tier in range(tiers)]
    return shelves(15, rows, WOOD, gap=-1)


@room("info_desk")
def info_desk(r: Room) -> None:
    r.decorate(wallpaper(SKY, STRIPES), carpet(BLUE))
    r.valance(fascias.band(GOLD))
    r.hang(ball(17, 17, "vwT5").centre(things.bare.question.outlined("x")), 30, 1)
    r.hang(directory(), 12, 12)
    r.put(leaflet_rack(3), 49)
    emblem = things.bare.question.recoloured("w", "k")
    desk = drum(32, 10, BLUE).hline(1, 4, 30, "5").stamp(emblem, 13, 2)
    r.put_front(stacked(block(36, 4, GOLD, radius=2), desk), 30)
    r.put_front(fittings.flowers, 42, 40)
    r.put_front(things.bell, 17, 40)


@room("phone_box")
def phone_box(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, BRICKS), flagstones())
    r.valance(fascias.band(IRON))
    booth = block(24, 40, RED, radius=5).rect(0, 20, 24, 20, "a").box(0, 8, 24, 32, RED)
    booth.rect(5, 4, 14, 3, "l").rect(4, 11, 16, 24, "X").stamp(things.pay_phone, 7, 15)
    panes = pixels(".....c " + "*....c " * 6 + "cccccc")
    r.put(booth.tile(4, 11, 16, 24, panes), 27, 47)
    r.hang(framed(Canvas(14, 10, "l").centre(things.handset), STEEL), 48, 12)
    r.put(stacked(block(11, 3, GOLD), block(12, 3, BLUE), table(14, WOOD)), 48, 47)
    r.put(fittings.cat, 9, 50)


@room("nursery")
def nursery(r: Room) -> None:
    r.decorate(wallpaper(GOLD, DOTS), chequers("t", "H"), dado=PINK)
    r.valance(fascias.bunting(PINK, SKY, GOLD, GREEN))
    r.sign(things.teddy, PINK)
    r.back.stand(rainbow(40, 18).faded(190), 60, 28)
    for x in (46, 74):
        r.hang(fittings.bare.cloud.outlined("W"), x, 24)
    r.suspend(rail(28, [things.moon, fittings.star, things.duck], "K"), 82, 11)
    cot = Canvas(30, 17).box(1, 10, 28, 5, SKY).stamp(things.teddy, 5, 3)
    cot.tile(1, 4, 28, 10, pixels("5Q.. ")).box(0, 3, 30, 3, CHINA)
    r.put(cot.box(0, 0, 3, 17, PINE).box(27, 0, 3, 17, PINE), 79, 47)
    r.put(things.rocking_horse, 67, 48)
    bricks = [block(6, 6, ramp) for ramp in BRIGHTS]
    r.put(stacked(bricks[0], lined_up(bricks[1:], 12), lined_up(bricks[3:], 18)), 38, 49)
    r.seating(sofa(18, VIOLET))  # where the parents rest, clear of the toys
    r.put_front(counter(26, PINK), 20)
    r.put_front(things.duck, 29, 40)


@room("first_aid")
def first_aid(r: Room) -> None:
    r.decorate(wallpaper(SKY, PLAIN), chequers("t", "5"), dado=TEAL)
    r.valance(fascias.band(CHINA))
    r.sign(things.cross, GREEN)
    bottles = assorted(fittings.bottle, (GREEN, ORANGE, BLUE))
    cabinet = block(16, 17, CHINA).centre(things.bare.cross)
    r.put(stacked(shelves(16, [bottles], CHINA), cabinet), 12)
    curtain = Canvas(14, 26).tile(0, 0, 14, 26, pixels("tXts")).hline(0, 0, 14, "2")
    r.hang(curtain.outlined(), 49, 10)
    r.put(things.drip, 42, 44)
    couch = Canvas(30, 13).box(0, 3, 30, 6, CHINA).box(2, 2, 18, 7, SKY).box(20, 0, 9, 5, CHINA, 2)
    r.put_front(couch.rect(2, 9, 2, 4, "2").rect(26, 9, 2, 4, "2"), 41)


@room("post_office")
def post_office(r: Room) -> None:
    r.decorate(wallpaper(CREAM, STRIPES), flagstones(CREAM))
    r.valance(pixels("5ccc55www5 55ccc55www w55ccc55ww ww55ccc55w 2222222222"))
    r.sign(things.envelope, RED)
    r.put(shelves(18, [[things.bare.letters, things.bare.letters.mirrored()]] * 5, gap=1), 12, 38)
    pillar_box = drum(12, 21, RED).rect(3, 3, 6, 2, "0").rect(3, 8, 5, 5, "5")
    pillar_box.rect(1, 17, 10, 3, "1")
    r.put(stacked(ball(14, 9, RED).cropped(0, 0, 14, 6), pillar_box), 50, 50)
    r.hang(fittings.clock, 50, 11)
    r.put_front(counter(36, RED, PINE), 22)
    r.put_front(stacked(things.parcel, block(9, 5, STEEL).dot(4, 2, "c")), 15, 40)


@room("gift_wrap")
def gift_wrap(r: Room) -> None:
    r.decorate(wallpaper(RED, DIAMONDS), planks())
    r.valance(fascias.swags(PINK))
    r.sign(things.bow, GOLD)
    for index, ramp in enumerate((BLUE, GOLD, GREEN, VIOLET)):
        roll = drum(5, 17, ramp).tile(1, 2, 3, 14, pixels("5.. ... ..5 ..."))
        r.hang(roll.turned(), 12, 12 + 6 * index)
    r.put(things.wrapped_giraffe, 49, 47)
    r.put_front(counter(36, PINK), 22)
    r.put_front(stacked(*assorted(fittings.box, (BLUE, RED))), 11, 40)
