"""The shops for collectors: rare, old, costly and enchanted things."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/daily/collectors")
household = Things("tenant/daily/household")


@room("pottery")
def pottery(r: Room) -> None:
    r.decorate(wallpaper(WOOD, PLAIN), flagstones(CREAM), dado=WOOD)
    r.valance(fascias.shop_curtain(WOOD))
    r.sign(things.bowl, BLUE)
    bowls = assorted(things.bowl, (TEAL, ORANGE, BLUE, GREEN))
    r.put(terraces(20, [[household.plate], [things.jug], bowls], WOOD, inset=4), 12, 42)
    r.put(stacked(things.great_vase, plinth(16, 10, RED)), 48, 44)
    r.put_front(display_table(42, bowls, PINE), 26, 52)


@room("antiques")
def antiques(r: Room) -> None:
    r.decorate(wallpaper(GREEN, DIAMONDS, dark=True), planks(WOOD), dado=WOOD)
    r.valance(fascias.cornice(WOOD))
    r.sign(things.oil_lamp, WOOD)
    r.put(things.long_clock, 43, 44)
    r.put(stacked(things.gramophone, table(18, WOOD)), 61)
    r.hang(poster(things.lady, "R", GOLD), 82, 10)
    r.hang(wall_shelf(18, [things.jug, fittings.candle]), 60, 9)
    r.glow(105, 28, 13)
    r.hang(stacked(pixels(".4. 545 545 .3."), Canvas(1, 30, "L")), 114, 11)
    r.put(stacked(things.armour, block(20, 5, RED)), 104, 47)
    r.put_front(things.sea_chest, 82)
    r.till(WOOD, GREEN)


@room("bonsai")
def bonsai(r: Room) -> None:
    r.decorate(wallpaper(CREAM, BOARDS), tatami())
    r.valance(fascias.eaves(STEEL))
    r.hang(round_window(Canvas(22, 22).bands(0, 0, 22, 22, "lhd"), WOOD), 45, 8)
    r.put(stacked(things.pine, table(18, IRON)), 48, 42)
    trees = assorted(things.small_tree, (GREEN, RED, PINK, GOLD))
    r.hang(wall_shelf(18, trees[1:], gap=-1), 12, 10)
    r.hang(wall_shelf(18, trees[::3], gap=-1), 12, 23)
    r.put_front(display_table(38, trees, WOOD), 23, 53)


def rug(w: int, h: int, field: str, border: str) -> Canvas:
    c = Canvas(w, h, border[1]).tile(1, 1, w - 2, h - 2, pixels("l. .."))
    c.rect(3, 3, w - 6, h - 6, field[1]).frame(3, 3, w - 6, h - 6, field[0])
    for reach, colour in ((5, "k"), (4, field[2]), (2, border[2]), (0, "T")):
        x, y = w // 2, h // 2
        c.polygon([(x - reach, y), (x, y - 2 * reach), (x + reach, y), (x, y + 2 * reach)], colour)
    return stacked(c, patterned(w, 2, "T."), overlap=0)


@room("carpets")
def carpets(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, DIAMONDS), carpet(VIOLET))
    r.valance(fascias.swags(TEAL))
    r.sign(rug(11, 13, RED, BLUE).turned(), VIOLET)
    r.hang(rug(19, 27, RED, BLUE), 47, 10)
    r.hang(rug(19, 27, TEAL, ORANGE), 68, 10)
    for x, ramp, height in ((100, GREEN, 17), (106, PINK, 20), (112, BLUE, 18)):
        r.put(drum(7, height, ramp).tile(1, 3, 5, height - 5, pixels("l. .l .. .. ..")), x)
    r.glow(98, 17, 12)
    r.hang(things.flying_carpet, 98, 13)
    twinkle(r.back, (86, 26), (106, 11), (92, 31))
    r.put_front(stacked(*(block(28, 4, ramp, 1) for ramp in (GOLD, VIOLET, RED))), 74)
    r.till(TEAL, GOLD)


@room("gallery")
def gallery(r: Room) -> None:
    r.decorate(wallpaper(RED, PINSTRIPES, dark=True), planks(), dado=CREAM)
    r.valance(fascias.band(CREAM))
    r.sign(framed(sky_view(9, 6), GOLD), GOLD)
    lake = Canvas(30, 17).bands(0, 0, 30, 12, "Ghl", 2).ellipse(21, 2, 5, 5, "5")
    lake.stand(mountain(22, 9, VIOLET), 12, 12).stamp(water(30, 5), 0, 12).stand(fir(9), 26, 17)
    shapes = Canvas(16, 18, "T").ellipse(1, 1, 9, 9, "c").line([(0, 14), (15, 3)], INK)
    shapes.polygon([(5, 17), (11, 7), (15, 17)], "w").rect(1, 12, 4, 4, "k")
    portrait = Canvas(15, 17, "r").stand(things.lady, 7, 18)
    for x, view in ((50, portrait), (86, lake), (162, shapes)):
        r.hang(framed(view, GOLD).outlined("j"), x, 10)
        r.beam(x, 7)
        r.back.rect(x - 2, 36, 5, 2, "k")
    r.glow(127, 24, 15, WHITE)
    r.put(stacked(things.statue, plinth(18, 15, CHINA)), 127)
    r.put_front(rope_barrier(130, 25), 107)
    r.till(CHINA)


@room("car_dealer")
def car_dealer(r: Room) -> None:
    r.decorate(wallpaper(GREY, PANELS), chequers("4", "5"))
    r.hang(framed(sky_view(86, 28), STEEL), 138, 9)
    r.valance(fascias.band(RED))
    r.sign(things.wheel, RED)
    r.hang(wall_shelf(44, [things.wheel], STEEL, gap=1), 62, 11)
    r.put(fittings.palm, 42)
    r.put(stacked(things.small_car.recoloured(RED, GOLD), block(30, 4, STEEL)), 70, 48)
    r.back.stamp(oval(78, 10, "1", "3"), 99, 43).stamp(oval(78, 9, "2", "l", "4"), 99, 41)
    for x in (104, 172):
        spotlight(r.back, (x, 9), ((x + 138) // 2, 44), "l")
    r.put(things.sports_car, 138, 47)
    twinkle(r.back, (118, 34), (150, 30))
    r.hang(patterned(24, 12, "000555 000555 000555 555000 555000 555000").outlined("1"), 208, 11)
    r.put(stacked(things.small_car.recoloured(RED, BLUE), block(30, 4, STEEL)), 204, 48)
    r.put(stacked(*[block(12, 5, IRON, 1)] * 4), 229, 47)
    r.till(IRON, RED)


def skeleton() -> Canvas:
    c = Canvas(140, 78)
    spine = [(28, 12), (36, 18), (42, 27), (60, 29), (82, 34), (102, 45), (122, 48), (138, 41)]
    c.line(spine, "S", 3)
    for (x0, y0), (x1, y1) in zip(spine, spine[1:]):
        for x in range(x0, x1, 4):
            c.rect(x, y0 + (y1 - y0) * (x - x0) // (x1 - x0) - 3, 2, 6 if x < 120 else 4, "T")
    for index, length in enumerate((13, 18, 21, 21, 19, 15, 10)):
        x, y = 45 + 5 * index, 28 + index * 2 // 3
        c.line([(x, y), (x - 3, y + length // 2), (x, y + length)], "T", 2)
    c.line([(42, 33), (35, 41), (29, 38)], "S", 2).line([(26, 37), (29, 38), (27, 41)], "T")
    for dx, bone in ((12, "R"), (0, "T")):
        leg = [(84, 38), (74 + dx, 53), (84 + dx, 65), (79 + dx, 75)]
        c.line(leg, bone, 4).tile(68 + dx, 74, 14, 4, pixels(f".{bone * 3} {bone * 4} {bone}."))
    c.ellipse(78, 32, 14, 10, "T").ellipse(83, 35, 4, 4, "Q")
    return c.stamp(things.bare.skull.scaled(1.5)).outlined("I")


@room("fossils")
def fossils(r: Room) -> None:
    r.decorate(wallpaper(TEAL, PANELS, dark=True), flagstones(CREAM))
    r.back.bands(2, 78, 176, 30, "LKJ").speckle(2, 80, 176, 27, "hJS", 90)
    r.valance(fascias.cornice(WOOD))
    r.sign(things.ammonite, WOOD)
    for x in (66, 130):
        spotlight(r.back, (x, 9), (x, 96), "l")
    r.suspend(things.pterosaur, 148, 17, "3")
    r.put(stacked(skeleton(), block(70, 6, STEEL)), 102, 40)
    for y in (26, 48):
        r.hang(poster(things.trilobite if y > 30 else things.ammonite, "R"), 16, y)
    for x in (64, 150):
        r.put_front(showcase(50, [things.ammonite, things.trilobite], WOOD, gap=1), x, 52)
    r.till(WOOD)


@room("meteorites")
def meteorites(r: Room) -> None:
    r.decorate(night_sky(60, 44), flagstones(STEEL), dado=STEEL)
    r.valance(fascias.band(STEEL))
    patch = block(20, 4, PINE).dot(2, 1, "1").dot(17, 1, "1")
    r.back.ellipse(37, -4, 18, 13, "W").stamp(patch.turned(14), 35).stamp(patch.turned(-14), 36, 1)
    r.back.polygon([(41, 10), (48, 10), (57, 30), (39, 30)], translucent("k", 90))
    r.glow(47, 32, 15, "k")
    r.glow(47, 34, 9, "g")
    crater = oval(26, 9, "1", "3", "f", "k").tile(4, 3, 18, 2, pixels("~. .~"))
    r.put(crater, 47, 46)
    r.put(things.meteorite.scaled(1.5), 47, 43)
    r.hang(ball(9, 9, CREAM).dot(2, 3, "Q").dot(5, 5, "Q").dot(6, 2, "Q"), 30, 12)
    rocks = assorted(things.space_rock, (TEAL, VIOLET, GOLD, PINK))
    r.put(shelves(18, [rocks, rocks[2:], rocks[1:]], STEEL), 12, 41)
    r.hang(fittings.star, 23, 7)
    r.put_front(showcase(32, rocks, IRON), 20)


@room("magic_shop")
def magic_shop(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, BRICKS, dark=True), flagstones(IRON))
    r.valance(fascias.swags(BLUE))
    r.sign(things.wizard_hat, GOLD)
    potions = assorted(things.potion)
    r.put(shelves(30, [potions, [fittings.candle, *potions[4:]], potions[2:]], gap=-1), 52)
    r.glow(83, 32, 16, "o")
    r.put(things.cauldron, 83, 49)
    tomes = assorted(household.open_book, (RED, TEAL))
    scatter(r.back, tomes, (77, 15), (92, 22))
    twinkle(r.back, (90, 12), (74, 26), (84, 28))
    r.hang(block(18, 3, WOOD), 108, 22)
    for x in (104, 112):
        r.put(household.broom, x, 44)
    r.put_front(fittings.cat.recoloured(ORANGE, IRON), 102, 52)
    r.till(VIOLET, WOOD)
