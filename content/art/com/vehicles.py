"""Everything that brings customers, and the traffic in the street. All face left."""

import math

from tools.artkit import *

parts = props("com/vehicle_parts")
DOOR_FRAMES = range(3)  # shut, half open, open


def standing(
    image: str, w: int, h: int, cells: list[tuple[int, int]], lift: int = 0, shift: int = 0
) -> Frames:
    """Cells of a sheet, by column and row, standing on the origin. The game mirrors a picture in
    its place, so a `shift` moves it the same way whichever way the vehicle faces."""
    return [cut(x * w, y * h, w, h, image).at(-w // 2 + shift, -h - lift) for x, y in cells]


def row_of(count: int, row: int = 0) -> list[tuple[int, int]]:
    return [(column, row) for column in range(count)]


def window(c: Canvas, x: int, y: int, w: int, h: int, rider: int | None = None) -> None:
    c.rect(x - 1, y - 1, w + 2, h + 2, "q", 1).rect(x, y, w, h, "V").rect(x, y, w, h // 3, "W")
    if rider is not None:
        hair = ("IJ", "jk", "34", "ef")[rider % 4]
        c.stand(parts.rider.recoloured("IJ", hair), x + w // 2, y + h)
    c.line([(x + 3, y), (x, y + 3)], "X")


def sliding_doors(c: Canvas, centre: int, top: int, h: int, opening: int, ramp: str) -> None:
    doorway = Canvas(16, h).fill("1").rect(0, 0, 16, 3, "l").rect(0, h - 2, 16, 2, "2")
    leaf = Canvas(8, h).box(0, 0, 8, h, ramp).rect(2, 3, 4, h // 2 - 2, "W")
    doorway.stamp(leaf, -3 * opening, 0).stamp(leaf, 8 + 3 * opening, 0)
    c.stamp(doorway.frame(0, 0, 16, h, ramp[-4]), centre - 8, top)


def bus(opening: int) -> Canvas:
    c = Canvas(100, 40).box(30, 0, 30, 5, GREY, 1).box(0, 3, 100, 33, CREAM, 4)
    c.stamp(Canvas(100, 40).box(0, 3, 100, 33, RED, 4).cropped(0, 22, 100, 18), 0, 22)
    c.hline(1, 22, 98, "k")
    window(c, 3, 9, 11, 11, rider=2)
    for index, x in enumerate((38, 70, 84)):
        window(c, x, 9, 11, 10, rider=index)
    for x in (26, 60):
        sliding_doors(c, x, 8, 27, opening, RED)
    c.rect(0, 26, 3, 3, "l").rect(98, 25, 2, 4, "g").box(-1, 32, 6, 4, GREY).box(94, 32, 6, 4, GREY)
    return c.stand(parts.wheel, 11, 40).stand(parts.wheel, 82, 40)


picture("BUS")(lambda c: sheet(bus(opening) for opening in DOOR_FRAMES))
animation("BUS")(lambda: standing("BUS", 100, 40, row_of(3), lift=-8))


def carriage(opening: int) -> Canvas:
    """The front one; the rear one is its mirror image."""
    c = Canvas(116, 44).box(34, 0, 22, 5, GREY, 1).box(74, 0, 22, 5, GREY, 1)
    c.box(0, 3, 122, 36, GREY, 8).rect(1, 25, 115, 4, "s").hline(1, 29, 115, "r")
    c.rect(114, 3, 2, 36, "1").rect(8, 38, 104, 2, "1")
    window(c, 4, 11, 6, 10)
    for index, x in enumerate((32, 70)):
        window(c, x, 11, 14, 11, rider=index + 1)
    for x in (20, 58, 96):
        sliding_doors(c, x, 9, 29, opening, GREY)
    for x in (18, 30, 86, 98):
        c.stand(parts.rail_wheel, x, 44)
    return c.rect(1, 30, 3, 3, "l")


@picture("TRAIN")
def train(c: Canvas) -> Canvas:
    fronts = [carriage(opening) for opening in DOOR_FRAMES]
    return sheet(fronts + [car.mirrored().rect(112, 30, 3, 3, "c") for car in fronts], 3)


animation("TRAIN_FRONT")(lambda: standing("TRAIN", 116, 44, row_of(3)))
animation("TRAIN_BACK")(lambda: standing("TRAIN", 116, 44, row_of(3, 1)))


def helicopter(rotor: int, opening: int) -> Canvas:
    body = Canvas(80, 48).polygon([(46, 20), (73, 19), (73, 23), (46, 34)], "f")
    body.polygon([(68, 20), (73, 9), (77, 9), (75, 24)], "g").hline(48, 21, 22, "g")
    body.rect(26, 10, 20, 7, "3", 3).ellipse(6, 14, 48, 28, "f").ellipse(6, 14, 46, 24, "g")
    body.hline(18, 16, 14, "h").rect(9, 33, 42, 2, "5")
    glass = Canvas(80, 48).rect(6, 17, 15, 13, "V").rect(6, 17, 15, 5, "W").stand(parts.rider, 16, 30)
    c = body.stamp(glass.masked(body)).outlined(grow=False)
    sliding_doors(c, 33, 18, 22, opening, ORANGE)
    c.vline(20, 41, 5, "1").vline(42, 41, 5, "1").rect(10, 46, 42, 2, "1").line([(6, 43), (10, 46)], "1")
    reach = (33, 20, 8)[rotor]
    c.rect(34, 5, 3, 5, "1").hline(2, 5, 67, translucent("4", 110)).rect(35 - reach, 4, 2 * reach, 2, "1")
    tip = ((0, 6), (5, 3), (5, -3))[rotor]
    return c.line([(73 - tip[0], 15 - tip[1]), (73 + tip[0], 15 + tip[1])], "1")


@picture("HELI")
def helicopters(c: Canvas) -> Canvas:
    flying = [helicopter(rotor, 0) for rotor in range(3)]
    return sheet(flying + [helicopter(0, opening) for opening in DOOR_FRAMES], 3)


animation("HELI_FLY")(lambda: standing("HELI", 80, 48, row_of(3)))
animation("HELI_LAND")(lambda: standing("HELI", 80, 48, row_of(3, 1)))


def gondola(opening: int) -> Canvas:
    c = Canvas(56, 56).box(26, 4, 4, 16, GREY).box(18, 2, 20, 4, GREY)
    c.stand(parts.rail_wheel, 21, 7).stand(parts.rail_wheel, 35, 7)
    c.box(2, 19, 52, 36, GOLD, 6).box(6, 16, 44, 6, RED, 2).rect(3, 43, 50, 3, "c")
    window(c, 6, 27, 11, 12, rider=3)
    window(c, 39, 27, 11, 12, rider=0)
    sliding_doors(c, 28, 25, 29, opening, GOLD)
    return c


picture("CABLECAR")(lambda c: sheet(gondola(opening) for opening in DOOR_FRAMES))
# The car halts 24 pixels into its stop's second block coming from the right, and 40 coming
# from the left; set a little to the left, it stays inside the stop both ways.
animation("CABLECAR")(lambda: standing("CABLECAR", 56, 56, row_of(3), lift=-2, shift=-8))


def carpet(phase: int) -> Canvas:
    flat = Canvas(64, 9).rect(3, 0, 58, 9, "a").rect(4, 1, 56, 7, "k").rect(5, 2, 54, 5, "b")
    flat.tile(8, 2, 48, 5, pixels("...s.... ..sks... .sk5ks.c ..sks... ...s...."))
    flat.tile(0, 0, 3, 9, pixels("lkj ...")).tile(61, 0, 3, 9, pixels("jkl ..."))
    c = Canvas(64, 16)
    for x in range(64):
        ripple = round(1.4 * math.sin(x / 6 - phase * math.tau / 3)) - max(7 - x, 0) // 2
        c.stamp(flat.cropped(x, 0, 1, 9), x, 5 + ripple)
    return c


picture("JYUUTAN")(lambda c: sheet((carpet(phase) for phase in range(4)), 1))
animation("JYUUTAN")(lambda: standing("JYUUTAN", 64, 16, [(0, row) for row in range(3)], lift=4))


def saucer(tilt: int) -> Canvas:
    level = Canvas(64, 32).ellipse(19, 2, 26, 24, "t").ellipse(22, 4, 8, 6, "5")
    level.stand(parts.alien, 32, 16).ellipse(20, 21, 24, 8, "B")
    level.ellipse(2, 14, 60, 12, "2").ellipse(2, 14, 60, 9, "4").hline(14, 15, 16, "5")
    for index, x in enumerate(range(10, 54, 8)):
        level.rect(x, 19 + (0 < index < 5), 4, 2, "kcs"[(index + tilt) % 3])
    c = Canvas(64, 32)
    for x in range(64):
        c.stamp(level.cropped(x, 0, 1, 32), x, round(tilt * (32 - x) / 7))
    return c.outlined(grow=False)


picture("UFO")(lambda c: sheet((saucer(tilt) for tilt in (0, 1, -1)), 1))
# The game hovers the saucer 80 pixels over its pad, where the floor above would hide it: it is
# drawn lower, in the pad's own open sky, and its beam reaches from its belly to the pad.
UFO_SINK = 48
BEAM_TOP = 8  # below the point where the game places the beam
BEAM_LENGTHS = (29, 23, 17, 11, 6, 2)  # fully down first

animation("UFO")(lambda: standing("UFO", 64, 32, [(0, row) for row in range(3)], lift=-UFO_SINK))


@picture("UFO_TRACTORBEAM")
def beam(c: Canvas) -> Canvas:
    c = Canvas(48, 36)
    for y in range(c.h):
        half = 8 + y * 14 // c.h
        c.hline(24 - half, y, 2 * half, translucent("l" if y % 8 < 2 else "t", 120))
        c.dot(24 - half, y, "t").dot(23 + half, y, "t")
    return c.speckle(14, 4, 20, 30, "5", 10, seed=1)


@animation("UFO_TRACTORBEAM")
def beam_lengths() -> Frames:
    return [cut(0, 0, 48, h, "UFO_TRACTORBEAM").at(-24, BEAM_TOP) for h in BEAM_LENGTHS]


def time_machine(spark: int | None, opening: int) -> Canvas:
    """A brass alarm clock on runners, whose face is its door."""
    c = Canvas(64, 48).ellipse(12, 1, 14, 11, "f").ellipse(38, 1, 14, 11, "f").hline(15, 3, 4, "h")
    c.box(48, 24, 13, 11, TEAL, 2).rect(30, 2, 4, 5, "3")
    c.ellipse(12, 6, 40, 38, "j").ellipse(12, 6, 38, 36, "k").ellipse(17, 11, 30, 29, "i")
    # Behind the face, a tunnel of light that flickers while passengers step out.
    tunnel = ("A", "B", "C", "D") if spark is None else ("A", "C", "D", "t")
    for inset, colour in zip((0, 3, 6, 9), tunnel):
        c.ellipse(18 + inset, 12 + inset, 28 - 2 * inset, 27 - 2 * inset, colour)
    c.ellipse(30, 23, 4, 4, "5")
    face = Canvas(28, 27).ellipse(0, 0, 28, 27, "T").line([(14, 5), (14, 13), (19, 17)], "0")
    for hour in range(12):
        face.dot(round(13.5 + 11 * math.cos(hour * math.pi / 6)), round(13 + 11 * math.sin(hour * math.pi / 6)), "b")
    c.stamp(face.cropped(9 * opening, 0, 28, 27).masked(face), 18, 12)
    c.rect(20, 42, 3, 3, "2").rect(41, 42, 3, 3, "2").rect(10, 45, 44, 2, "3").line([(6, 41), (10, 45)], "3", 2)
    c = c.outlined(grow=False)
    if spark is not None:
        c.stamp(parts.spark, (2, 53)[spark], (14, 8)[spark])
    return c


@picture("TIME_MACHINE")
def time_machines(c: Canvas) -> Canvas:
    states = ((None, 0), (0, 0), (1, 0), (None, 1), (None, 2), (0, 3), (1, 3))
    return sheet([time_machine(*state) for state in states] + [Canvas(64, 48)] * 3, 5)


animation("TIME_MACHINE")(lambda: standing("TIME_MACHINE", 64, 48, row_of(5) + row_of(2, 1)))


def vortex(w: int, h: int, turn: int) -> Canvas:
    c = Canvas(w, h)
    for ring in range(min(w, h) // 4):
        inset_y = ring * 2 * h // w
        c.ellipse(2 * ring, inset_y, w - 4 * ring, h - 2 * inset_y, "BCDtCA"[(ring + turn) % 6])
    return c


@animation("TIME_MACHINE_GATE")
def time_gate() -> Frames:
    sizes = ((4, 12), (8, 28), (12, 44), (16, 58))
    return [None] + [place(vortex(w, h, 0).outlined("5")).at(-w // 2, 31 - h // 2) for w, h in sizes]


@animation("PORTAL")
def portal() -> Frames:
    def glitter(turn: int) -> Canvas:
        return Canvas(60, 64).speckle(14, 10, 32, 40, "l", 6, seed=turn)

    return hold([[place(vortex(24, 34, turn)).at(18, 14), glitter(turn)] for turn in range(6)], 4)


def steamer() -> Canvas:
    c = Canvas(224, 103)
    for x in (96, 130):
        c.box(x, 18, 16, 26, RED).rect(x, 18, 16, 5, "1").rect(x + 1, 28, 14, 3, "5")
    c.vline(40, 22, 46, "K").line([(8, 62), (40, 22), (96, 20)], "1").line([(146, 20), (216, 64)], "1")
    for index, (x, y) in enumerate([(14 + 6 * i, 55 - 15 * i // 2) for i in range(4)] + [(154 + 10 * i, 26 + 25 * i // 4) for i in range(6)]):
        c.polygon([(x, y), (x + 4, y), (x + 2, y + 5)], "ckws"[index % 4])
    c.box(62, 40, 104, 15, GREY, 3).box(42, 53, 152, 20, GREY, 3).hline(44, 55, 148, "w")
    for x in range(68, 160, 10):
        window(c, x, 45, 6, 5)
    for index, x in enumerate(range(50, 186, 15)):
        window(c, x, 59, 10, 9, rider=index if index % 3 else None)
    hull = Canvas(224, 103).polygon([(2, 64), (44, 71), (221, 71), (214, 98), (26, 98)], "v")
    paint = Canvas(224, 103).rect(0, 60, 224, 15, "5").hline(0, 75, 224, "k").rect(0, 91, 224, 8, "b")
    c.stamp(hull.stamp(paint.masked(hull)).outlined(grow=False))
    for x in range(40, 208, 16):
        c.ellipse(x, 80, 7, 7, "j").ellipse(x + 1, 81, 5, 5, "W")
    return c


SHIP_FRAMES = 16
GANGWAY_FRAME = 7


@picture("SHIP")
def ship_sheet(c: Canvas) -> Canvas:
    """The ship, its smoke, its wash, and its open hatch."""
    smoke = Canvas(224, 103)
    for x, y, size in ((102, 9, 9), (110, 2, 11), (136, 9, 9), (144, 2, 11)):
        smoke.ellipse(x, y, size + 3, size, "4").ellipse(x, y, size + 1, size - 2, "5")
    wash = Canvas(224, 103).tile(20, 96, 200, 4, pixels("..555....... .5XXX55...55 5XWWWXX555XX WW..WWWWWW.."))
    hatch = Canvas(224, 103).box(152, 58, 18, 28, GOLD).rect(154, 60, 14, 25, "1")
    return sheet([steamer(), smoke, wash, hatch], 1)


@picture("SHIP_ROPE")
def mooring_rope(c: Canvas) -> None:
    c.line([(20, 68), (24, 82), (32, 94), (44, 101)], "L").line([(21, 68), (25, 82), (33, 94)], "J")


@animation("SHIP")
def mooring() -> Frames:
    def part(row: int) -> Sprite:
        return cut(0, 103 * row, 224, 103, "SHIP").at(-112, -103)

    def frame(index: int) -> list:
        rope = cut(0, 0, 224, 68 + 35 * index // (SHIP_FRAMES - 1), "SHIP_ROPE").at(-112, -103)
        return [part(0), part(3) if index >= GANGWAY_FRAME else None, part(2), part(1), rope]

    return [frame(index) for index in range(SHIP_FRAMES)]


def on_the_road(body: Canvas, wheel: Canvas, axles: tuple[int, int]) -> Frames:
    def bounced(lift: int) -> Sprite:
        c = Canvas(body.w, body.h + 1).stamp(body, 0, 1 - lift)
        for x in axles:
            c.stand(wheel, x, c.h)
        return place(c).at(-c.w // 2, -c.h - 7)

    return hold([bounced(0), bounced(1)], 4)


@animation("CAR")
def car() -> Frames:
    c = Canvas(48, 23).box(11, 0, 30, 14, BLUE, 5).box(0, 9, 48, 11, BLUE, 3)
    window(c, 15, 3, 9, 7, rider=1)
    window(c, 27, 3, 9, 7)
    c.rect(0, 12, 2, 3, "l").rect(46, 12, 2, 3, "c").vline(25, 11, 7, "v").hline(21, 13, 3, "x")
    return on_the_road(c, parts.wheel, (10, 38))


animation("SCOOTER")(lambda: on_the_road(parts.scooter, parts.rail_wheel, (4, 19)))
