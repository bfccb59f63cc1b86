"""The nine vehicle stops. The vehicle passes between a stop's back and its front."""

import math

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *

things = Things("tenant/stops/stops")

PLATFORM_TOP = 50


def platform(r: Room, paving: Canvas, edge: Canvas) -> None:
    """In the front layer, so that it hides the vehicle's wheels."""
    r.front.stamp(r.back.cropped(0, 54, r.w, 10), 0, 54)
    r.front.tile(0, PLATFORM_TOP, r.w, 4, paving).tile(0, PLATFORM_TOP - 1, r.w, edge.h, edge)


def terrace(r: Room, paving: Canvas, top: int = 38) -> None:
    """Open to the sky."""
    r.lay_floor(paving)
    r.back.rect(0, 0, r.w, 54, CLEAR).tile(0, top, r.w, 54 - top, paving).hline(0, top, r.w, SHADOW)


def post(h: int, ramp: str = STEEL) -> Canvas:
    return drum(4, h, ramp, radius=0)


@room("bus_stop")
def bus_stop(r: Room) -> None:
    r.decorate(sky_view(r.w, 40), flagstones(STEEL))
    r.back.tile(0, 0, r.w, 54, drawn("tenant/BUS_ROUTE"))
    r.enclose()
    platform(r, flagstones(), pixels("kl jk"))
    r.front.stand(post(26), 11, 53).stand(ball(17, 17, "vw55").centre(things.bus), 11, 29)
    r.front.stand(menu_board(11, 12, "v"), 11, 44)
    r.front.rect(82, 24, 32, 20, GLASS).line([(88, 34), (95, 26)], GLINT, 2)
    for x in (81, 114):
        r.front.stand(post(31, TEAL), x, 52)
    r.front.tile(77, 18, 41, 7, fascias.awning(TEAL)).hline(77, 17, 41, "q")
    r.front.stand(bench(26, BLUE), 98, 53)
    r.valance(fascias.band(BLUE))


def control_cabin() -> Canvas:
    """The pad's little tower: a red hut with a wide window and a lamp on its roof."""
    cabin = block(20, 14, RED).rect(3, 3, 14, 5, "w").line([(5, 7), (8, 3)], "x")
    return cabin.hline(3, 8, 14, "b").rect(8, 10, 4, 4, "1")


def route_map(w: int) -> Canvas:
    """The line's stops, one dot each, on a white board."""
    board = block(w, 9, STEEL).rect(2, 2, w - 4, 5, "5").hline(3, 4, w - 6, "c")
    for x in range(4, w - 3, 5):
        board.rect(x, 3, 2, 3, "5").dot(x, 4, "b")
    return board


@room("heliport")
def heliport(r: Room) -> None:
    terrace(r, Canvas(1, 1, "2"), top=34)
    r.back.tile(0, 28, r.w, 6, pixels("444444 3..... 3..... 333333 3..... 3....."))
    r.back.ellipse(18, 36, 84, 17, "k").ellipse(22, 37, 76, 15, "r")
    r.back.rect(48, 40, 5, 9, "5").rect(67, 40, 5, 9, "5").rect(48, 44, 24, 2, "5")
    r.back.stand(things.windsock, 112, 36).stand(stacked(things.dish, control_cabin()), 11, 38)
    for x in (5, 18, 102, 115):
        r.back.stand(things.beacon, x, 53 if x in (18, 102) else 47)


@room("station")
def station(r: Room) -> None:
    r.decorate(wallpaper(SKY, TILES), flagstones(STEEL))
    r.back.rect(2, 29, r.w - 4, 3, "s").hline(2, 33, r.w - 4, "g")
    r.back.tile(0, 0, r.w, 54, drawn("tenant/TRAIN_RAIL"))
    adverts = (fittings.heart, fittings.cat, fittings.flowers, fittings.box)
    for x, emblem, ground in zip((34, 90, 150, 206), adverts, "lxHt"):
        r.hang(poster(emblem.padded(1), ground, STEEL), x, 11)
    r.valance(fascias.marquee(TEAL))
    platform(r, flagstones(), pixels("kl jk"))
    for x in (60, 180):
        r.front.stand(drum(8, 51, GREY, radius=0).rect(1, 28, 6, 3, "s"), x, 52)
        r.front.stand(ball(16, 14, "rs55").centre(things.train), x, 20)
    r.front.vline(120, 0, 4, "1").stand(fittings.clock, 120, 13)
    r.hang(route_map(32), 120, 17)
    r.put(bench(24, TEAL), 120)
    for x in (10, 23, 217, 230):
        r.front.stand(things.gate, x, 54)


def coil(h: int) -> Canvas:
    windings = drum(9, h, ORANGE).tile(1, 1, 7, h - 2, pixels(". ~"))
    return stacked(ball(13, 10, TEAL), windings, block(15, 6, IRON))


def wrong_clock(size: int, hour: int, ramp: str) -> Canvas:
    c, middle = ball(size, size, ramp).ellipse(2, 2, size - 4, size - 4, "5"), size // 2
    for turn, reach in ((hour / 12, middle - 3), (hour * 5 / 12 + 0.3, middle - 2)):
        angle = turn * math.tau
        tip = (middle + reach * math.sin(angle), middle - reach * math.cos(angle))
        c.line([(middle, middle), (round(tip[0]), round(tip[1]))], INK)
    return c


VORTEX = "tsDCHG"  # the rings of the time dock's window, from the outside in
WINDOW_DEPTH = (240, 220, 200, 180, 160, 140)  # the night's opacity, from the glass's edge to the bay
NIGHT = "u"
WINDOW_BAND = (7, 2)  # how far each step of the night reaches in, across and down


def time_window(w: int, h: int) -> Canvas:
    """A starry night that is thickest at the glass's edge, so that the wall behind hides, and
    thinnest round the bay in the middle, where the machine shows through; rings of light in it.
    Each step clears the one before it inside itself, so that the glazes do not pile up."""
    glass = Canvas(w, h)
    for step, alpha in enumerate(WINDOW_DEPTH):
        across, down = step * WINDOW_BAND[0], step * WINDOW_BAND[1]
        inner = (across, down, w - 2 * across, h - 2 * down)
        glass.rect(*inner, CLEAR, radius=3).rect(*inner, translucent(NIGHT, alpha), radius=3)
    glass.speckle(2, 2, w - 4, h - 4, "5tl", 40)
    for step, colour in enumerate(VORTEX[:3], start=1):
        ring = Canvas(w, h).frame(14 * step, 3 * step - 1, w - 28 * step, h + 2 - 6 * step, colour)
        glass.stamp(ring.faded(250 - 30 * step))
    return glass


@room("time_machine")
def time_dock(r: Room) -> None:
    """The machine is drawn behind this room, and shows through its long window: keep the glass
    light enough that the machine reads through it."""
    r.decorate(wallpaper(VIOLET, PANELS, dark=True), flagstones(STEEL))
    r.back.box(21, 9, 199, 43, GOLD, radius=4).rect(23, 11, 195, 39, CLEAR, radius=3)
    r.back.stamp(time_window(195, 39), 23, 11)
    r.back.tile(23, 52, 195, 1, pixels("ttt..."))
    for index, x in enumerate(range(30, 215, 15)):
        r.hang(wrong_clock(11 + index % 2 * 2, index * 5, BRIGHTS[index % 8]), x, 1 + index % 3)
    for x in (11, 229):
        r.glow(x, 19, 11, "t")
        r.put(coil(22), x, 51)
        r.back.line([(x, 14), (x - 3, 10), (x + 2, 8), (x - 1, 3)], "5")


def skyline(w: int, h: int) -> Canvas:
    """Far-off domes and minarets, pale with distance."""
    c = Canvas(w, h)
    for x, size in ((14, 16), (52, 22), (96, 18)):
        c.ellipse(x - size // 2, h - size, size, size, "R").rect(x - size // 2, h - size // 2, size, size // 2, "R")
        c.vline(x, h - size - 4, 4, "R").dot(x, h - size - 5, "S")
    for x, tall in ((30, 26), (76, 30), (112, 22)):
        c.rect(x - 2, h - tall, 4, tall, "R").rect(x - 3, h - tall + 6, 6, 2, "S")
        c.polygon([(x - 2, h - tall), (x, h - tall - 4), (x + 1, h - tall)], "R")
    return c


def rolled_carpets() -> Canvas:
    """Carpets for sale, rolled and standing in a rack, their fringes on top."""
    c = Canvas(24, 22)
    for index, (x, ramp) in enumerate(zip((0, 6, 12, 18), (RED, TEAL, VIOLET, GOLD))):
        tall = 20 - index % 2 * 4
        roll = block(6, tall, ramp, 1).tile(1, 3, 4, tall - 5, pixels("l... .l.. ..l. ...l"))
        c.stamp(roll.hline(1, 0, 4, "5").dot(1, 1, "5").dot(4, 1, "5"), x, 22 - tall)
    return c.stamp(block(24, 4, WOOD), 0, 16)


def lantern_string(w: int) -> Canvas:
    c = Canvas(w, 12)
    sag = [(x, 1 + round(4 * math.sin(math.pi * x / (w - 1)))) for x in range(0, w, 4)]
    c.line(sag, "I")
    for x, y in sag[2:-1:3]:
        c.stamp(things.brass_lantern, x - 2, y + 1)
    return c


@room("carpet_stop")
def carpet_stop(r: Room) -> None:
    """The carpet lands before the gate; its riders stand on it, so the middle stays open."""
    terrace(r, chequers("t", "T"))
    r.back.stamp(skyline(r.w, 28), 0, 4)
    r.back.tile(0, 30, r.w, 8, pixels("..hh.. .hhLL. hhhLLL hhLLLL hLrrLL hLrrLL LLLLLL KKKKKK"))
    r.back.tile(0, 36, r.w, 2, pixels("qqss qsst"))
    onion = Canvas(46, 40).ellipse(0, 7, 46, 24, INK).polygon([(10, 10), (23, 0), (36, 10)], INK)
    onion.rect(5, 24, 36, 16, INK)
    tiles = Canvas(46, 40).tile(0, 0, 46, 40, pixels("sstsss stktss sstsss ssssrs"))
    tiles.rect(0, 22, 46, 3, "j").tile(0, 23, 46, 1, pixels("bk"))  # a gilded lintel at the dome's foot
    tiles.tile(0, 30, 46, 10, pixels("rrsr rsss"))  # the piers, in a deeper glaze
    gate = tiles.masked(onion)
    gate.ellipse(8, 14, 30, 15, CLEAR).polygon([(15, 16), (23, 9), (31, 16)], CLEAR)
    r.back.stand(gate.rect(11, 24, 24, 16, CLEAR).outlined("k").outlined("i"), 60, 44)
    r.back.vline(60, 11, 5, "i").stand(things.brass_lantern, 60, 23)
    r.back.stamp(lantern_string(36), 0, 8).stamp(lantern_string(36).mirrored(), 84, 8)
    r.back.stand(fittings.palm, 25, 41).stand(rolled_carpets(), 102, 44)
    r.back.stand(stacked(things.brass_lantern, post(18, GOLD)), 36, 41)
    r.back.stand(stacked(things.brass_lantern, post(18, GOLD)), 84, 41)
    for x, ramps in ((10, (RED, VIOLET)), (112, (BLUE, PINK))):
        r.front.stand(stacked(*assorted(things.cushion, ramps), overlap=2), x, 54)


def barn() -> Canvas:
    """A red barn with a white cross on its door and a grey silo beside it."""
    shed = Canvas(22, 18).polygon([(0, 7), (11, 0), (21, 7), (21, 17), (0, 17)], "b")
    shed.polygon([(0, 7), (11, 0), (21, 7)], "a").hline(1, 7, 20, "5").rect(7, 9, 8, 9, "a")
    shed.line([(7, 9), (14, 17)], "5").line([(14, 9), (7, 17)], "5").rect(9, 3, 4, 3, "1")
    silo = drum(9, 22, STEEL).stand(ball(9, 6, STEEL), 4, 4).hline(1, 12, 7, "2")
    return Canvas(32, 24).stand(silo.outlined(), 26, 24).stand(shed.outlined(), 11, 24)


def crop_circle(w: int, h: int) -> Canvas:
    """Wheat laid flat in rings and satellites, paler where it lies down."""
    c = Canvas(w, h)
    for inset, colour in ((0, "l"), (2, "k"), (5, "l"), (8, "j"), (12, "l"), (15, "k")):
        c.ellipse(inset * 2, inset * h // w, w - 4 * inset, h - 2 * inset * h // w, colour)
    c.ellipse(w // 2 - 9, h // 2 - 3, 18, 6, "5").ellipse(w // 2 - 7, h // 2 - 2, 14, 4, "p")
    for x in (2, w - 12):
        c.ellipse(x - 8, h // 2 - 2, 10, 5, "l").ellipse(x - 6, h // 2 - 1, 6, 3, "j")
    return c


def alien_sign() -> Canvas:
    """A green face with great slanted eyes on a post: visitors from far away land here."""
    face = Canvas(8, 9).ellipse(0, 0, 8, 7, "o").rect(2, 6, 4, 3, "o").hline(3, 8, 2, "o")
    face.line([(1, 3), (3, 4)], "0", 2).line([(6, 3), (4, 4)], "0", 2).dot(2, 3, "5").dot(5, 3, "5")
    plaque = block(13, 13, STEEL, 3).rect(2, 2, 9, 9, "U", 2).stamp(face.outlined("m"), 1, 1)
    return stacked(plaque, post(10, WOOD))


def hay_bale() -> Canvas:
    return block(13, 8, GOLD, 2).vline(4, 1, 6, "j").vline(8, 1, 6, "j").hline(2, 2, 9, "l")


def rail_fence(w: int) -> Canvas:
    c = Canvas(w, 10).tile(0, 2, w, 2, pixels("LLLK")).tile(0, 6, w, 2, pixels("LLLK"))
    for x in range(3, w, 14):
        c.rect(x, 0, 3, 10, "K").vline(x, 0, 10, "L")
    return c.outlined("I")


@room("ufo_pad")
def ufo_pad(r: Room) -> None:
    """The saucer hovers in the open sky above the field; keep its upper half clear."""
    wheat = pixels("kjlk jkkj kjjk jijj")
    terrace(r, wheat, top=36)
    r.back.tile(0, 30, r.w, 7, pixels("l...l. k.l.k. j.k.jl jlj.jk jkjljj jjjkjj kjjjkj"))
    r.back.stand(barn(), 101, 35)
    r.back.stamp(crop_circle(82, 16), 19, 37)
    r.back.stand(stacked(things.dish, block(12, 12, STEEL)), 10, 44)
    r.back.stand(things.cow, 31, 47)
    for x, y in ((16, 45), (27, 40), (93, 40), (104, 45), (60, 38)):
        r.back.stand(things.beacon.recoloured(RED, GREEN), x, y)
    r.front.stand(rail_fence(34), 17, 54).stand(rail_fence(20), 110, 54)
    r.front.stand(hay_bale(), 40, 54).stand(hay_bale(), 47, 50).stand(alien_sign(), 100, 53)


PORTAL_GLOW = ((24, 35, "A"), (18, 29, "B"), (12, 22, "C"), (6, 14, "D"))  # arches, outside in


@room("portal")
def portal(r: Room) -> None:
    r.decorate(wallpaper(TEAL, BRICKS, dark=True), grass())
    r.glow(30, 28, 27, "C")
    stones = Canvas(40, 42).tile(0, 0, 40, 42, flagstones(STEEL)).speckle(0, 0, 40, 14, "no", 90)
    stones = stones.masked(arch(40, 42, INK))
    for w, h, colour in PORTAL_GLOW:
        stones.stand(arch(w, h, colour), 20, 42)
    for rune, (x, y) in zip(things.bare.frames("runes"), ((2, 18), (35, 18), (2, 30), (35, 30))):
        stones.rect(x - 1, y - 1, 5, 5, "q").stamp(rune, x, y)
    r.put(stones.outlined("0").stand(ball(7, 7, VIOLET), 21, 7), 30, 49)
    r.valance(pixels("nonnnmnonn onmn.nonmn n.o...n.o. ..n.....n."))
    for x in (7, 52):
        r.put(things.toadstool, x, 52)


def pulley(size: int) -> Canvas:
    c = ball(size, size, RED).ellipse(4, 4, size - 8, size - 8, CLEAR)
    middle, far = size // 2, size - 6
    for spoke in (((middle, 3), (middle, size - 4)), ((3, middle), (size - 4, middle))):
        c.line(spoke, "b", 2)
    c.line([(5, 5), (far, far)], "b").line([(5, far), (far, 5)], "b")
    return c.centre(ball(7, 7, GOLD))


@room("cable_car")
def cable_car(r: Room) -> None:
    alps = sky_view(r.w, 44)
    for x, top in ((40, 14), (98, 18), (68, 8)):
        alps.polygon([(x - 34, 44), (x, top), (x + 34, 44)], "U")
        snow = ((-8, 8), (0, 0), (8, 8), (2, 6), (-2, 10))
        alps.polygon([(x + dx, top + dy) for dx, dy in snow], "5")
    r.decorate(alps, planks(WOOD))
    for x in (34, 44, 90, 99, 108):
        r.put(things.fir, x, 44)
    r.put(drum(8, 30, IRON), 17)
    r.hang(pulley(29), 17, 2)
    r.back.hline(17, 2, r.w, "1")
    platform(r, planks(), pixels("L J"))
    for x, slant in ((4, 9), (116, -9)):
        r.front.line([(x, 12), (x + slant, 1)], "J", 3).stand(post(52, WOOD), x, 52)
    r.front.stand(lined_up([fittings.flowers], 18), 104, 50).box(94, 47, 20, 6, WOOD)


def lighthouse() -> Canvas:
    tower = Canvas(14, 26).tile(0, 0, 14, 26, pixels("5 5 5 5 5 c c c c c"))
    tower.rect(10, 0, 4, 26, SHADOW).rect(5, 20, 4, 6, "J")
    tower = tower.masked(Canvas(14, 26).polygon([(3, 0), (10, 0), (13, 25), (0, 25)], INK))
    cap = pixels("...c... .cccbb. ccccbbb").outlined()
    return stacked(cap, block(8, 7, "1kl5"), block(14, 3, IRON), tower.outlined())


@room("pier")
def pier(r: Room) -> None:
    """Passengers cross the gangway from the ship's hatch, and come down its steps."""
    r.lay_floor(planks())
    r.front.stamp(r.back.cropped(0, 54, r.w, 10), 0, 54).tile(0, 47, r.w, 7, planks())
    r.front.hline(0, 46, r.w, "J")
    r.back.rect(0, 0, r.w, 54, CLEAR).tile(0, 0, r.w, 54, drawn("tenant/SHIP_RAIL"))
    for x in (142, 178):
        r.front.stand(post(24, WOOD), x, 50)
    r.front.box(128, 24, 58, 4, PINE).tile(138, 17, 48, 7, pixels("555555" + " 4....." * 6))
    for step in range(1, 6):
        r.front.box(127 - 2 * step, 24 + 4 * step, 13, 4, PINE)
    r.front.line([(138, 17), (127, 40), (127, 47)], "5").stand(things.lifebuoy, 160, 34)
    for x in (52, 92, 206):
        r.front.stand(things.bollard, x, 51)
    r.front.stand(things.gull, 92, 46).stand(lighthouse(), 12, 52)
    r.front.stand(heap(block(10, 9, PINE), 2), 226, 52)
