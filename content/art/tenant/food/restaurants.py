"""The grander places to eat and drink."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *

kitchen = Things("tenant/food/kitchen")
market = Things("tenant/food/market")

BAR_HEIGHT = 10
BAR_TOP = 43  # the row on which its dishes stand


def long_bar(r: Room, ramp: str, top: str, dishes: list[Canvas]) -> None:
    """One counter for cook and diners alike, with a dish before each place."""
    r.put_front(counter(r.w - 8, ramp, top, BAR_HEIGHT), r.w // 2)
    for index, x in enumerate(r.seats if dishes else ()):
        r.put_front(dishes[index % len(dishes)], x + (-7 if index % 2 else 7), BAR_TOP)


@room("sushi")
def sushi(r: Room) -> None:
    r.decorate(wallpaper(PINE, BOARDS), flagstones(STEEL), dado=CREAM)
    r.valance(fascias.shop_curtain(BLUE))
    r.sign(kitchen.big_nigiri, WOOD)
    mural = Canvas(56, 15, "l").ellipse(38, 1, 9, 9, "c").tile(0, 7, 56, 8, market.bare.wave)
    r.hang(framed(mural), 110, 11)
    for x in range(47, 76, 7):
        r.hang(block(6, 13, PINE).tile(3, 2, 1, 8, pixels("I I .")), x, 12)
    r.hang(wall_shelf(32, [kitchen.big_maki, kitchen.big_nigiri], gap=1), 158, 13)
    r.put(stacked(ball(13, 7, CHINA), drum(15, 12, PINE).hline(1, 5, 13, "f"), overlap=4), 43, 44)
    r.seating(stool(BLUE))
    long_bar(r, PINE, PINE, [])
    pieces = [*assorted(kitchen.nigiri, (RED, ORANGE)), kitchen.maki, kitchen.egg_nigiri]
    plates = [stacked(piece, block(11, 3, CHINA, radius=1)) for piece in pieces]
    r.front.tile(42, 42, 133, 2, pixels("443 221"))
    r.put_front(lined_up(plates, 132, gap=3), 108, BAR_TOP + 1)


@room("dim_sum")
def dim_sum(r: Room) -> None:
    r.decorate(wallpaper(RED, LATTICE, dark=True), flagstones(CREAM))
    r.valance(fascias.eaves(GREEN))
    r.sign(stacked(kitchen.buns, kitchen.steamer), GOLD)
    bamboo = pixels("..on.... ..onp... ..on.p.. ..mm.... .pon.... p.on....")
    r.hang(round_window(Canvas(30, 30, "X").tile(0, 0, 30, 30, bamboo), GOLD), 146, 10)
    r.hang(kitchen.dragon, 92, 9)
    for x, count in ((42, 13), (52, 8)):
        r.put(stacked(kitchen.buns, *[kitchen.steamer] * count), x)
    for x in (126, 170):
        r.glow(x, 16, 9)
        r.suspend(fittings.lantern, x, 10, "k")
    buns = stacked(kitchen.buns, kitchen.steamer)
    r.dining(chair(GOLD, RED), [buns], table(15, WOOD, pixels("k l")))
    r.till(RED, GOLD)


@room("bar")
def bar(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, BRICKS, dark=True), chequers("0", "1"))
    r.valance(fascias.neon(PINK))
    bottles = assorted(fittings.bottle)
    r.glow(62, 22, 24, "g")
    r.hang(shelves(56, [bottles, bottles[::-1]], "Ighl"), 66, 8)
    r.glow(106, 19, 11, "G")
    r.hang(kitchen.bare.neon_glass.outlined("F"), 106, 12)
    r.hang(rail(26, [kitchen.cocktail.recoloured("G", "X").upturned()], "j"), 19, 9)
    r.seating(stool(RED))
    long_bar(r, WOOD, WOOD, assorted(kitchen.cocktail, (PINK, BLUE, GREEN), PINK))
    r.front.hline(6, 48, r.w - 12, "k")
    r.put_front(stacked(ball(4, 4, GREY), drum(6, 7, GREY)), 11, BAR_TOP)


def hood(w: int) -> Canvas:
    cone = Canvas(w, 8).polygon([(w // 3, 0), (w - w // 3, 0), (w - 1, 7), (0, 7)], INK)
    copper = drum(w + 2, 10, ORANGE, 0).cropped(1, 1, w, 8).masked(cone).outlined()
    return stacked(drum(w // 3 + 2, 9, ORANGE, 0), copper, block(w + 2, 3, GOLD))


@room("steakhouse")
def steakhouse(r: Room) -> None:
    r.decorate(wallpaper(WOOD, BOARDS), planks(WOOD), dado=WOOD)
    for x in (74, 146):
        r.beam(x, 18)
        r.hang(hood(26), x, 1)
    r.valance(fascias.band(IRON))
    r.sign(kitchen.t_bone, WOOD)
    r.hang(ball(14, 16, WOOD), 110, 11)
    r.hang(kitchen.longhorns, 110, 10)
    r.hang(rail(16, [market.ham, kitchen.ladle]), 48, 12)
    r.hang(pixels("43..43 4....3 4....3 44..33 .4433.").outlined(), 169, 14)
    r.seating(stool(RED))
    long_bar(r, ORANGE, IRON, [kitchen.sirloin])
    r.front.tile(6, 46, r.w - 12, 3, pixels("gggggge eeeeeee gggeggg"))
    r.put_front(stacked(kitchen.bare.flame, kitchen.sirloin, overlap=2), 44, BAR_TOP)
    r.put_front(kitchen.wine, 11, BAR_TOP)


@room("bistro")
def bistro(r: Room) -> None:
    r.decorate(wallpaper(GOLD, SPRIGS), carpet(RED), dado=CHINA)
    for x, sight in ((78, kitchen.bare.tower.silhouetted("k")), (140, ball(7, 7, "kkl5"))):
        night = Canvas(20, 25).bands(0, 0, 20, 25, "uvC").speckle(0, 0, 20, 14, "l5", 7, seed=x)
        night.centre(sight)
        r.hang(night.masked(arch(20, 25, INK)).outlined("5").outlined("j"), x, 8)
    r.valance(fascias.swags(BLUE))
    r.sign(kitchen.cloche, GOLD)
    r.glow(109, 16, 13)
    r.suspend(fittings.chandelier, 109, 10, "j")
    wines = assorted(fittings.bottle, (RED, GREEN, VIOLET))
    r.put(shelves(16, [wines, wines[1:], wines[::-1]]), 46)
    r.put(stacked(fittings.flowers, plinth(10, 14, CHINA)), 170)
    r.hang(fittings.sconce, 164, 14)
    courses = (kitchen.cloche, kitchen.wine)
    settings = [Canvas(20, 8).row([course, fittings.candle], 3, 8, 0) for course in courses]
    r.dining(chair(BLUE, GOLD), settings, table(20, GOLD, pixels("5554")))
    r.till(BLUE, GOLD)


@room("oasis_grill")
def oasis_grill(r: Room) -> None:
    desert = Canvas(r.w, 44).bands(0, 0, r.w, 38, "CGh").ellipse(62, 16, 12, 12, "l")
    desert.ellipse(20, 29, 70, 30, "g").ellipse(66, 31, 80, 30, "L")
    desert.stamp(kitchen.bare.camel, 76, 24)
    r.decorate(desert, sand())
    r.back.ellipse(44, 45, 72, 8, "b").ellipse(48, 46, 64, 6, "r")
    tent = Canvas(50, 44).tile(0, 0, 50, 44, pixels("TTTSrrrq"))
    tent = tent.masked(Canvas(50, 44).polygon([(0, 0), (49, 0), (44, 16), (46, 43), (0, 43)], INK))
    r.back.stamp(tent.polygon([(6, 43), (18, 14), (30, 43)], "q"), 2, 1)
    r.put(drum(5, 28, PINE, 0).tile(1, 1, 3, 26, pixels(". . J")), 103)
    r.hang(kitchen.palm_crown, 103, 10)
    r.valance(fascias.swags(TEAL))
    r.sign(kitchen.skewer, ORANGE)
    r.put(stacked(block(13, 15, "0afg").centre(kitchen.kebab), block(13, 10, STEEL)), 41)
    r.dining(block(12, 7, VIOLET, 3), [kitchen.skewer, market.pineapple], table(14, GOLD))
    r.till(TEAL, GOLD)


def porthole(size: int, sight: Canvas) -> Canvas:
    space = Canvas(size, size, "u").speckle(0, 0, size, size, "5lx", 12).centre(sight)
    return round_window(space, IRON).outlined("4").outlined("2")


@room("space_diner")
def space_diner(r: Room) -> None:
    r.decorate(wallpaper(BLUE, PANELS), chequers("3", "5"))
    r.back.rect(2, 35, r.w - 4, 2, "s")
    r.valance(fascias.neon(TEAL))
    r.sign(kitchen.saucer, STEEL, ground="u")
    earth = ball(16, 16, BLUE).centre(market.bare.globe_land.cropped(1, 0, 12, 9))
    for x, sight in ((56, kitchen.planet), (104, earth), (150, kitchen.saucer)):
        r.hang(porthole(18, sight), x, 7)
    booth = Canvas(13, 17).box(0, 0, 5, 15, PINK, 2).box(0, 9, 13, 5, PINK, 2)
    booth.box(2, 13, 9, 4, GREY)
    r.seating(booth)
    floating = ((kitchen.burger, 25), (kitchen.shake, 21), (kitchen.fries, 26))
    for x, (dish, y) in zip(r.table_places(), floating):
        r.back.polygon([(x - 3, 40), (x + 3, 40), (x + 6, y), (x - 6, y)], translucent("t", 120))
        r.hang(dish, x, y)
        r.put_front(table(14, "qrt5"), x)
    r.hang(kitchen.pizza, 82, 11)
    r.hang(kitchen.cup.upturned(), 130, 10)
    r.till(STEEL, TEAL)


@room("dragon_grill")
def dragon_grill(r: Room) -> None:
    r.decorate(wallpaper(STEEL, BRICKS, dark=True), flagstones(STEEL))
    r.valance(fascias.bunting(RED, GOLD))
    r.sign(kitchen.flame, IRON, ground="a")
    r.glow(100, 19, 24, "g")
    r.hang(plinth(44, 12, STEEL), 142, 32)
    r.hang(kitchen.grill_dragon, 138, 6)
    r.back.stamp(kitchen.bare.breath, 106, 13)
    spit = Canvas(44, 26).box(0, 0, 3, 26, WOOD).box(41, 0, 3, 26, WOOD).hline(0, 3, 44, "3")
    roasts = [kitchen.skewer.turned(), market.fish.turned(), market.ham]
    r.put(spit.stamp(rail(38, roasts, "3", gap=0), 3, 3).box(0, 21, 44, 5, IRON), 84, 36)
    r.back.tile(64, 30, 40, 2, pixels("kg.fg gfcgf"))
    r.put(heap(drum(10, 11, WOOD, 2).hline(1, 3, 8, "2").hline(1, 7, 8, "2"), 2), 47)
    r.hang(stacked(kitchen.bare.flame, drum(4, 8, WOOD)), 171, 10)
    r.dining(drum(10, 7, WOOD), [kitchen.skewer, kitchen.sirloin], table(15, PINE))
    r.till(STEEL, WOOD)
