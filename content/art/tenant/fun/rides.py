"""Rides and the open air. The karts, the diver and the skier follow the paths in chara/rides.py."""

import math

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/fun/rides")
household = Things("tenant/daily/household")

DIVING_LADDER_X, DIVING_BOARD_ROW = 81, -16
TOW_FOOT, TOW_TOP = (167, 171), (160, 56)
SLALOM_GATES = ((94, 86), (136, 120), (72, 150))  # just inside the skier's turns
FIRS = ((14, 112), (36, 100), (56, 90), (112, 62), (62, 122), (140, 162), (146, 94))


def open_sky(r: Room, floor: Canvas, colours: str = "VWX") -> None:
    r.decorate(Canvas(4, r.wall_foot).bands(0, 0, 4, r.wall_foot, colours), floor)
    for index, y in enumerate(range(12, r.wall_foot - 24, 11)):
        r.back.stamp(fittings.bare.cloud, 4 + (index * 67 + 38) % (r.w - 18), y)


@room("go_karts")
def go_karts(r: Room) -> None:
    open_sky(r, grass())
    r.back.tile(2, 32, 176, 12, grass())
    crowd = patterned(54, 12, "JJ.kk.11. PP.OO.PP. cc.ww.oo. 444444444").outlined("2")
    r.put(stacked(patterned(58, 3, "ccc555"), crowd), 72, 28)
    tyres = [stacked(*[block(9, 4, ramp, 1)] * 3) for ramp in (IRON, RED, IRON, CHINA)]
    r.put(lined_up(tyres, 138, -1), 108, 36)
    kerb = patterned(142, 20, "cccc5555").masked(block(142, 20, IRON, 9))
    r.back.stamp(kerb, 36, 35).rect(38, 37, 138, 16, "2", 8)
    r.back.tile(58, 45, 100, 1, pixels("5555...."))
    r.back.tile(124, 37, 4, 16, pixels("0055 0055 5500 5500"))
    lamps = block(26, 9, IRON).row([oval(5, 5, colour) for colour in "ccko"], 2, 7)
    r.put(on_pole(lamps, 18), 126, 36)
    r.put(things.chequered_flag, 152, 27)
    r.put(things.chequered_flag.recoloured(INK, "c"), 167, 27)
    r.valance(patterned(6, 6, "000555 000555 000555 555000 555000 555000"))
    r.sign(things.race_helmet, RED)
    r.till(RED, GREY)


@room("pool")
def pool(r: Room) -> None:
    r.decorate(wallpaper(SKY, TILES), flagstones(CHINA))
    for x in (52, 104, 152):
        panes = sky_view(36, 50).masked(arch(36, 50, INK)).vline(18, 0, 50, WHITE)
        r.hang(panes.outlined(WHITE).outlined("U"), x, 14)
    r.valance(fascias.awning(SKY))
    r.sign(things.swim_ring, BLUE)
    r.back.tile(2, 70, 176, 6, fascias.bunting(RED, SNOW, BLUE))
    r.back.tile(2, 86, 176, 3, pixels("ww.. w..w ..ww"))
    r.back.box(86, 92, 92, 24, CHINA, 3).stamp(water(86, 19, "vwxX"), 89, 95)
    r.back.tile(89, 99, 86, 1, pixels("cc55"))
    x, board = DIVING_LADDER_X, r.base + DIVING_BOARD_ROW
    r.put(drum(8, 58, ORANGE, 0), x - 9, 42)
    r.put(patterned(11, 58, "52.......52 54444444452 52.......52 52.......52"), x, 42)
    r.back.box(x - 15, board, 40, 4, GOLD).box(x - 15, board + 3, 24, 4, ORANGE)
    r.back.tile(x - 15, board - 10, 11, 10, pixels("ccccc c.... c.... c.... bbbbb c...."))
    floats = [things.flamingo, things.swim_ring, ball(8, 8, GOLD)]
    scatter(r.back, floats, (160, 97), (144, 105), (108, 104))
    r.front.stamp(water(86, 6, "vwxX").faded(200), 89, 107).box(86, 112, 92, 5, CHINA)
    r.put(fittings.palm, 44, 44)
    r.put(bench(20, SKY), 57, 46)
    r.hang(fittings.clock, 17, 44)
    r.till(BLUE, GREY)


def lodge() -> Canvas:
    c = Canvas(48, 38).tile(4, 16, 40, 22, pixels("L K K J"))
    c.polygon([(5, 17), (24, 3), (43, 17)], "K")
    c.box(34, 1, 6, 12, RED).line([(0, 18), (24, 2), (47, 18)], "J", 4)
    c.line([(0, 16), (24, 0), (47, 16)], WHITE, 3)
    for x, y in ((8, 22), (31, 22), (20, 10)):
        c.stamp(window(9, 9, WOOD, Canvas(5, 5, "k")), x, y)
    return c.stamp(door(10, 15, RED), 19, 23).outlined("I")


@room("ski_slope")
def ski_slope(r: Room) -> None:
    open_sky(r, Canvas(20, 10, WHITE).speckle(0, 0, 20, 10, "X4", 12), "wVWX")
    r.back.stand(mountain(110, 70), 48, 96).stand(mountain(80, 50, VIOLET), 104, 74)
    slope = [(0, 104), (56, 76), (110, 54), (150, 44), (176, 46), (176, 174), (0, 174)]
    hill = Canvas(176, 174).polygon(slope, WHITE)
    texture = patterned(176, 174, "..XXXX................. . . . . . .............WWX . . . . .")
    r.back.stamp(hill.stamp(texture.masked(hill)).outlined("V", grow=False), 2)
    run = [TOW_TOP, (84, 86), (146, 120), (62, 150), (108, 171)]
    for offset in (-2, 1):
        r.back.line([(x, y + offset) for x, y in run], "W")
    for (x, y), ramp in zip(SLALOM_GATES, (RED, BLUE, RED)):
        r.back.stand(pixels("1dc.. 1cccc 1cb.. 1 1 1 1 1").recoloured(RED, ramp), x + 8, y)
    for x, y in FIRS:
        r.back.stand(fir(10 + y // 8, "X"), x, y)
    for x, y in (TOW_TOP, TOW_FOOT):
        r.back.stand(on_pole(oval(13, 5, "a", "c"), 26), x + 4, y)
    for side in (-2, 9):
        r.back.line([(x + side, y - 27) for x, y in (TOW_TOP, TOW_FOOT)], "1")
    r.put(lodge(), 27, 24)
    r.put(things.snowman, 48, 47)
    r.back.speckle(3, 8, 174, 90, WHITE, 90)
    r.valance(pixels("55555555 55555555 XX5XXXX5 WX.WX.X. .W..W... .W......"))
    r.sign(things.skier_sign, BLUE)
    r.till(WOOD, CHINA)


def barn() -> Canvas:
    outline = [(2, 36), (2, 15), (10, 5), (25, 0), (40, 5), (48, 15), (48, 36)]
    c = Canvas(51, 37).polygon(outline, "c")
    c.stamp(patterned(51, 37, "cccb").masked(c)).line(outline[1:-1], WHITE, 2)
    c.rect(13, 18, 24, 19, "b").frame(13, 18, 24, 19, WHITE).vline(25, 18, 19, WHITE)
    c.line([(13, 18), (36, 36)], WHITE).line([(36, 18), (13, 36)], WHITE)
    return c.stamp(framed(Canvas(6, 5, "I").rect(0, 3, 6, 2, "k"), CHINA), 20, 6).outlined("a")


@room("ranch")
def ranch(r: Room) -> None:
    open_sky(r, grass())
    r.back.stamp(Canvas(176, 20).ellipse(-10, 4, 110, 40, "p").ellipse(60, 0, 130, 44, "o"), 2, 24)
    r.valance(fascias.band(WOOD))
    r.sign(things.horseshoe, WOOD)
    r.put(stacked(ball(14, 12, RED), drum(14, 26, GREY), overlap=7), 168, 42)
    r.put(barn(), 140, 44)
    fence = "55...... 54555555 54444444 54...... 54555555 54444444 54...... 54......"
    r.put(patterned(78, 9, fence), 76, 35)
    r.put(things.cow, 62, 43)
    r.put(things.goat.mirrored(), 87, 47)
    r.put(household.sheep.mirrored(), 103, 41)
    r.put_front(heap(block(12, 7, GOLD, 1).vline(4, 1, 5, "f").vline(8, 1, 5, "f"), 2), 164, 53)
    for x in (44, 110, 120):
        r.put_front(things.hen, x, 52)
    r.till(PINE, GREEN)


@room("carousel")
def carousel(r: Room) -> None:
    r.decorate(night_sky(180, 108, "uBCG"), flagstones(CREAM))
    r.valance(fascias.bunting(PINK, GOLD, TEAL))
    r.sign(things.bare.horse, PINK, x=22, ground="x")
    r.put(block(120, 50, "EFFG").tile(2, 2, 116, 46, pixels("FFFFFFFFFFFE")), 108, 40)
    r.put(drum(30, 50, GOLD).centre(mirror(16, 30), dy=2), 108, 40)
    roof = Canvas(132, 32)
    for index, x in enumerate(range(0, 132, 11)):
        roof.polygon([(66, 0), (x, 31), (x + 11, 31)], "c5"[index % 2])
    frieze = block(136, 11, TEAL, 2)
    frieze.tile(4, 3, 128, 5, pixels(".kkk.... kXX5k.l. kXXXk... kWXXk.l. .kkk...."))
    flag = pixels("jkkk.. jkkkkk jkk... j..... j.....").outlined()
    fringe = Canvas(132, 7).tile(0, 0, 132, 7, fascias.awning(GOLD))
    r.hang(stacked(flag, roof.outlined(), frieze, fringe), 108, 10)
    r.put(plinth(136, 11, TEAL).tile(4, 5, 128, 2, pixels("5l.... lk....")), 108, 49)
    saddles = (RED, BLUE, GREEN, VIOLET, TEAL)
    for index, (x, saddle) in enumerate(zip((56, 82, 108, 134, 160), saddles)):
        r.back.tile(x - 2, 64, 2, 39, pixels("lk kj jl"))
        r.hang(things.horse.recoloured(RED, saddle), x, 72 + index % 2 * 11)
    for x, y, ramp in ((12, 52, RED), (26, 46, GOLD), (20, 36, SKY)):
        r.back.line([(x, y + 10), (8, 104)], "4")
        r.hang(ball(11, 13, ramp), x, y)
    r.till(PINK, GOLD)


@room("bungee")
def bungee(r: Room) -> None:
    open_sky(r, grass(), "vwVWX")
    r.back.stand(mountain(56, 26, TEAL), 30, 172)
    r.valance(fascias.band(GREEN))
    for x in (8, 15):
        r.put(truss(142, RED).turned(), x, 45)
    r.hang(stacked(patterned(30, 7, "kkkkk k.... k.... jjjjj k...."), block(32, 4, GOLD)), 19, 24)
    r.hang(truss(48, RED), 28, 12)
    r.back.box(5, 18, 4, 13, RED)
    cord = [(44 + round(3 * math.sin(y / 5)), y) for y in range(19, 92)]
    r.back.line(cord, "F", 2)
    r.hang(things.jumper, cord[-1][0], 90)
    for y, height in ((56, "30"), (96, "20"), (130, "10")):
        r.hang(block(13, 9, CHINA).centre(tiny_text(height)), 12, y)
    r.put(block(34, 13, BLUE, 4).stamp(oval(24, 7, "5", "c", "5"), 5, 1), 41, 50)
    r.put_front(counter(24, GREEN), 26)


@room("parachute")
def parachute(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, PANELS), flagstones(STEEL))
    tunnel = Canvas(70, 88).bands(0, 0, 70, 88, "VWX")
    for index, x in enumerate(range(4, 70, 9)):
        tunnel.tile(x, index * 13 % 30, 1, 88, pixels("5 " * 8 + ". " * 20))
    for x in (15, 27, 42, 54):
        tunnel.line([(x, 27), (35, 50)], "2")
    tunnel.stand(things.canopy, 35, 28).stand(things.skydiver, 35, 58)
    tunnel.rect(3, 0, 4, 88, GLINT).rect(63, 0, 7, 88, translucent("U", 70))
    fan = block(78, 15, STEEL, 2).rect(4, 3, 70, 8, INK)
    fan.tile(4, 3, 70, 8, pixels("33.... .33... ..33.. ...33."))
    r.put(stacked(block(78, 8, RED, 2), tunnel.outlined("U"), fan), 78, 50)
    r.valance(fascias.band(BLUE))
    r.sign(things.skydiver, BLUE)
    r.hang(oval(19, 19, "1", "3", "5").line([(9, 9), (14, 4)], "c", 2), 20, 24)
    r.hang(wall_shelf(28, assorted(things.race_helmet, (BLUE, GOLD, GREEN))), 20, 52)
    r.till(BLUE, GREY)


@room("ferris_wheel")
def ferris_wheel(r: Room) -> None:
    r.decorate(night_sky(180, 172, "0uBCd"), flagstones(CREAM))
    r.valance(fascias.marquee(BLUE))
    r.sign(things.cabin, GOLD)
    r.back.stand(skyline(176, 22, ("0AAB", "0uuv")), 90, 172)
    hub_x, hub_y, radius, cabins = 96, 84, 68, 12

    def around(reach: int, count: int) -> list[tuple[int, int]]:
        turns = [math.tau * step / count for step in range(count)]
        offsets = [(reach * math.sin(turn), reach * math.cos(turn)) for turn in turns]
        return [(hub_x + round(dx), hub_y + round(dy)) for dx, dy in offsets]

    for point in around(radius, 2 * cabins):
        r.back.line([(hub_x, hub_y), point], "4")
    for reach, colour, lamp in ((radius, WHITE, "k"), (radius - 14, "G", WHITE), (26, "t", "l")):
        scatter(r.back, [ring(2 * reach + 1, 2 * reach + 1, colour, 2)], (hub_x, hub_y))
        scatter(r.back, [oval(3, 3, lamp)], *around(reach - 1, 3 * cabins))
    for foot in (hub_x - 38, hub_x + 38):
        r.back.line([(hub_x, hub_y), (foot, 172)], "a", 6)
        r.back.line([(hub_x, hub_y), (foot, 172)], "c", 3)
    scatter(r.back, [ball(19, 19, GOLD).centre(fittings.star)], (hub_x, hub_y))
    scatter(r.back, assorted(things.cabin), *[(x, y + 5) for x, y in around(radius, cabins)])
    r.put(plinth(104, 10, BLUE).tile(4, 5, 96, 1, pixels("l...")), hub_x + 4, 48)
    r.till(BLUE, GOLD)
