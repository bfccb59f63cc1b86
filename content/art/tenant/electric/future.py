"""The shops that sell the machines of tomorrow."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/electric/future")
gadgets = Things("tenant/electric/gadgets")

HAZARD = "kkk111 1kkk11 11kkk1 111kkk"


@room("drones")
def drones(r: Room) -> None:
    r.decorate(wallpaper(SKY, PLAIN), grass())
    r.valance(fascias.band(ORANGE))
    r.sign(things.drone, ORANGE)
    fleet = assorted(things.drone, (RED, GOLD, BLUE, GREEN, VIOLET))
    r.put(shelves(23, [[drone] for drone in fleet[2:]], CHINA), 47)
    r.hang(netting(56, 37, "V").frame(0, 0, 56, 37, "1"), 88, 8)
    r.put(on_pole(ring(15, 15, "g", 2).outlined(), 7), 104)
    r.back.stamp(oval(22, 6, "5", "c", "5", "c"), 79, 47)
    scatter(r.back, fleet, (73, 17), (100, 14), (79, 34))
    r.hang(fittings.box, 73, 20)
    r.till(ORANGE, GREY)


def solar_panel(w: int, h: int) -> Canvas:
    return patterned(w, h, "wvvx vvux xxxx").outlined("2")


def solar_house() -> Canvas:
    c = Canvas(40, 29).box(3, 12, 34, 17, CREAM).stamp(door(8, 12, RED), 7, 17)
    c.stamp(window(13, 9, WOOD, Canvas(9, 5, "k")), 19, 17).box(28, 0, 5, 6, RED)
    c.stamp(Canvas(38, 11).polygon([(5, 0), (32, 0), (37, 10), (0, 10)], "c").outlined(), 0, 2)
    return c.stamp(solar_panel(23, 8), 7, 3)


@room("solar")
def solar(r: Room) -> None:
    r.decorate(Canvas(4, 44).bands(0, 0, 4, 44, "WXl"), grass())
    r.back.stamp(Canvas(116, 12).ellipse(0, 2, 70, 30, "p").ellipse(50, 0, 80, 30, "o"), 2, 32)
    r.valance(fascias.band(GREEN))
    r.sign(solar_panel(11, 8), GREEN)
    r.glow(49, 16, 13)
    r.hang(things.sun, 49, 8)
    r.put(solar_house(), 80)
    r.put(things.turbine, 108, 44)
    r.put_front(on_pole(solar_panel(15, 8), 5), 47, 52)
    r.put_front(lined_up(assorted(gadgets.cell, (GREEN,)), 14, -1), 109, 52)
    r.till(GREEN)


def gantry_printer() -> Canvas:
    c = block(38, 38, IRON).rect(3, 3, 32, 27, "q")
    c.tile(3, 3, 32, 27, pixels("rrrr r... r... r..."))
    rabbit = things.rabbit.recoloured(RED, PINK)
    c.stand(rabbit.silhouetted(translucent("t", 130)), 19, 29)
    c.stand(rabbit.cropped(0, 4, rabbit.w, rabbit.h - 4), 19, 29).box(6, 28, 26, 3, CHINA)
    c.rect(3, 11, 32, 2, "3").stamp(things.print_head, 17, 10)
    c.line([(21, 10), (25, 5), (34, 3)], "G")
    return c.rect(5, 33, 14, 2, "0").rect(5, 33, 10, 2, "o").rect(30, 33, 2, 2, "c")


@room("printers")
def printers(r: Room) -> None:
    r.decorate(wallpaper(BLUE, LATTICE), flagstones(STEEL))
    r.valance(fascias.band(VIOLET))
    r.sign(things.print_head, VIOLET)
    r.hang(rail(38, assorted(things.spool)), 56, 9)
    prints = assorted(things.knight, (GREEN, ORANGE, BLUE, PINK))
    r.put(shelves(38, [prints, assorted(things.rabbit, (GOLD, TEAL))], CHINA), 56, 50)
    r.put(gantry_printer(), 97, 47)
    r.till(CHINA, VIOLET)


def smiling(thing: Canvas, dy: int = 0) -> Canvas:
    return thing.centre(gadgets.bare.face, dy=dy)


@room("smart_home")
def smart_home(r: Room) -> None:
    r.decorate(wallpaper(SKY, PANELS), chequers("5", "X"))
    r.valance(fascias.neon(TEAL))
    r.sign(gadgets.signal, TEAL)
    r.back.line([(48, 14), (48, 10), (166, 10), (166, 20)], "s").vline(106, 10, 5, "s")
    r.put(smiling(block(20, 32, CHINA, 4).hline(1, 14, 18, "2").vline(3, 17, 7, "s"), -8), 48)
    washer = block(20, 19, CHINA, 2).centre(smiling(oval(15, 15, "2", "W")))
    r.put(stacked(smiling(ball(14, 11, PINK)), washer), 72)
    r.hang(screen(smiling(Canvas(26, 13, "t")), CHINA), 106, 13)
    r.put(smiling(sofa(36, GOLD), -3), 106, 48)
    r.glow(135, 21, 10)
    r.put(on_pole(smiling(drum(14, 11, "jkll", 4)), 21), 135)
    r.put(stacked(fittings.flowers, smiling(drum(13, 12, SKY, 3))), 149)
    r.put(smiling(door(18, 29, TEAL), -6), 167, 44)
    r.put_front(smiling(block(18, 8, GREY, 3)), 84, 53)
    r.till(CHINA, emblem=gadgets.bare.face)


@room("robots")
def robots(r: Room) -> None:
    r.decorate(wallpaper(STEEL, PANELS), flagstones(IRON))
    r.valance(patterned(6, 4, HAZARD))
    r.sign(things.robot_dog, BLUE)
    crew = ((things.butler_bot, RED), (things.round_bot, GOLD), (things.butler_bot, SKY))
    for x, (robot, ramp) in zip((50, 75, 100), crew):
        bay = block(24, 37, STEEL, 3).rect(3, 7, 18, 26, "q", 2).dither(3, 22, 18, 11, "r")
        bay.tile(6, 3, x // 8, 2, pixels("ppp.")).rect(3, 32, 18, 2, "t")
        r.put(bay.stand(robot.recoloured(RED, ramp), 12, 33), x)
    r.put(stacked(things.robot_arm, block(22, 14, IRON)), 130, 44)
    head = things.butler_bot.cropped(0, 0, 15, 10)
    parts = lined_up(assorted(head, (GREEN, PINK, VIOLET)), 50, 2)
    belt = block(54, 7, IRON, 3).tile(3, 2, 48, 3, pixels(".3... 343.. .3..."))
    r.put(stacked(parts, belt), 148, 48)
    r.hang(poster(things.bare.round_bot, "v", CHINA), 162, 8)
    twinkle(r.back, (136, 28))
    r.put_front(things.robot_dog, 88, 53)
    r.till(STEEL)


def projection(image: Canvas, w: int, h: int) -> Canvas:
    """An image in a cone of light over its projector."""
    cone = [(0, 4), (w, 4), (w * 2 // 3, h - 5), (w // 3, h - 5)]
    c = Canvas(w, h).polygon(cone, translucent("t", 50))
    disc = oval(w * 2 // 3, 7, "1", "3", "t", "5")
    return c.stand(disc, w // 2, h).stamp(image, (w - image.w) // 2)


@room("holograms")
def holograms(r: Room) -> None:
    grid = wallpaper(BLUE, "22222222 20000000 20000000 20000000 20000000", dark=True)
    r.decorate(grid, chequers("u", "0"))
    r.valance(fascias.neon(SKY))
    r.sign(things.jellyfish, SKY, ground="u")
    r.glow(90, 22, 20, "s")
    r.back.stand(projection(things.bare.whale, 48, 36), 90, 50)
    globe = ring(11, 11, "p").stamp(ring(5, 11, "o"), 3).hline(0, 5, 11, "o")
    for x, image, height in ((44, things.bare.jellyfish, 20), (59, globe, 11)):
        r.put(plinth(11, height, IRON), x)
        r.back.stand(projection(image, 15, 19), x, 48 - height)
    r.till(IRON, SKY)


@room("jetpacks")
def jetpacks(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, PANELS), flagstones(STEEL))
    r.valance(fascias.band(RED))
    r.sign(things.jetpack, RED)
    packs = assorted(things.jetpack, (BLUE, GREEN, GOLD, PINK, TEAL, VIOLET))
    board = Canvas(38, 29, "1").stamp(rail(38, packs, "3"), 0, 1)
    board.stamp(rail(38, packs[3:], "3"), 0, 15)
    r.hang(framed(board, STEEL), 60, 9)
    fuel = drum(8, 27, RED).hline(1, 6, 6, "5").hline(1, 8, 6, "a").rect(2, 12, 4, 4, "k")
    r.put(stacked(block(4, 3, STEEL), fuel), 5)
    r.hang(round_window(sky_view(10, 10), STEEL), 33, 12)
    r.back.dither(86, 26, 26, 18, "2", 0.2).dither(91, 33, 16, 11, "1", 0.4)
    pad = patterned(36, 9, HAZARD).masked(oval(36, 9, INK)).ellipse(5, 2, 26, 5, INK)
    r.back.stamp(pad, 81, 44)
    for x in (92, 106):
        r.hang(things.bare.jet_flame, x, 25)
        r.hang(things.jetpack, x + (3 if x < 99 else -3), 14)
    r.hang(things.test_dummy, 99, 10)
    scatter(r.back, [fittings.cloud], (88, 42), (110, 43), (99, 40))
    r.till(RED, GREY)


def bottled(weather: Canvas) -> Canvas:
    return stacked(block(8, 3, GOLD), block(12, 11, SKY, 2).centre(weather))


@room("weather_lab")
def weather_lab(r: Room) -> None:
    r.decorate(wallpaper(TEAL, BRICKS, dark=True), chequers("R", "J"))
    r.valance(fascias.cornice(TEAL))
    r.sign(things.storm_cloud, GOLD)
    samples = (things.bare.rain, ball(7, 7, GOLD), things.bare.snowflake, gadgets.bare.bolt)
    jars = [bottled(sample) for sample in samples]
    r.put(shelves(40, [jars, jars[::-1]], WOOD), 57, 45)
    r.back.stamp(rainbow(30, 14).faded(200), 84, 9).line([(92, 33), (82, 33), (82, 38)], "j", 2)
    r.put(stacked(things.cloud_engine, block(26, 5, WOOD)), 101, 48)
    puffs = [fittings.cloud, things.storm_cloud, fittings.cloud]
    scatter(r.back, puffs, (101, 18), (86, 20), (111, 13))
    r.put_front(bottled(fittings.bare.cloud.cropped(1, 0, 8, 4)), 83, 53)
    r.till(WOOD, GOLD)


def rocket() -> Canvas:
    hull = Canvas(34, 132).ellipse(0, 0, 34, 110, INK).rect(0, 55, 34, 77, INK, 4)
    paint = Canvas(34, 132, WHITE).rect(0, 0, 34, 26, "c").rect(0, 122, 34, 10, "c")
    paint.tile(0, 76, 34, 18, chequers("c", WHITE).scaled(1.5)).hline(0, 26, 34, "k")
    paint.rect(25, 0, 9, 132, SHADOW).rect(30, 0, 4, 132, SHADOW).rect(6, 0, 3, 132, GLINT)
    for y in (36, 56):
        paint.stamp(oval(14, 14, "1", "3", "U", "W").rect(4, 4, 2, 2, WHITE), 10, y)
    fin = Canvas(14, 44).polygon([(13, 0), (0, 24), (0, 43), (4, 43), (13, 28)], "c").outlined()
    c = Canvas(62, 150).stamp(fin, 0, 104).stamp(fin.mirrored().shaded(-1), 46, 104)
    c.stand(drum(22, 10, IRON), 31, 142).stamp(paint.masked(hull).outlined(), 13, 2)
    return c.box(29, 108, 5, 42, RED, 2)


@room("rockets")
def rockets(r: Room) -> None:
    r.decorate(night_sky(120, 172, "0uvU"), flagstones(STEEL))
    r.valance(truss(8))
    r.hang(ball(20, 20, CREAM).speckle(4, 4, 12, 12, "RQ", 14), 24, 18)
    r.hang(gadgets.ringed_planet, 18, 62)
    for y in (56, 92, 126):
        r.hang(truss(34, ORANGE), 92, y)
    for x in (105, 112):
        r.put(truss(140, ORANGE).turned(), x)
    r.hang(ball(6, 6, RED), 108, 28)
    r.put(stacked(rocket(), patterned(66, 4, HAZARD).outlined()), 70, 50)
    scatter(r.back, [fittings.cloud], (56, 169), (84, 170), (62, 165), (78, 164))
    r.hang(screen(Canvas(21, 9, INK).centre(tiny_text("3 2 1", "p")), STEEL), 20, 128)
    r.till(CHINA, RED)


def giant_robot() -> Canvas:
    half = Canvas(62, 66).box(6, 22, 19, 46, STEEL, 3).box(4, 40, 23, 28, CHINA, 4)
    half.box(34, 44, 32, 24, STEEL).tile(36, 47, 26, 18, pixels("1 3 3"))
    half.box(26, 8, 42, 42, BLUE, 8).box(48, 2, 20, 10, STEEL, 2).box(0, 2, 32, 26, CHINA, 8)
    half.rect(2, 17, 28, 4, "c").box(33, 28, 15, 13, GOLD).tile(35, 30, 11, 9, pixels("i k k"))
    half.line([(34, 13), (61, 27)], "b", 5).line([(34, 12), (61, 26)], "c", 3)
    body = sheet([half, half.mirrored()]).stand(oval(17, 17, "u", "3", "s", "t", "5"), 62, 45)
    head = things.bare.mecha_head.scaled(2).outlined()
    body.stamp(tiny_text("07"), 12, 9).stamp(fittings.bare.star, 104, 8)
    return stacked(head, body, overlap=8).recoloured(BLUE + RED, TEAL + ORANGE)


@room("mecha")
def mecha(r: Room) -> None:
    r.decorate(wallpaper(STEEL, PANELS, dark=True), flagstones(IRON))
    for x in (38, 173):
        r.put(truss(104, GOLD).turned(), x)
    r.valance(patterned(6, 4, HAZARD))
    r.sign(things.bare.mecha_head.cropped(2, 2, 19, 12).recoloured(BLUE, TEAL), GOLD)
    r.glow(106, 34, 30, "t")
    r.put(giant_robot(), 106, 44)
    railing = patterned(136, 7, "kkkkkkkk j....... j....... jjjjjjjj j.......")
    r.hang(stacked(railing, truss(136)), 106, 90)
    r.hang(screen(Canvas(18, 22, "q").centre(things.bare.butler_bot.recoloured(RED, TEAL))), 18, 30)
    twinkle(r.back, (58, 72), (150, 46))
    for x, ramp in ((62, RED), (160, GREEN)):
        r.put_front(drum(11, 12, ramp).hline(1, 4, 9, ramp[0]).hline(1, 8, 9, ramp[0]), x, 52)
    r.till(STEEL, GOLD)
