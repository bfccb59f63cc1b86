"""The shops that sell things for the house."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/daily/household")


@room("general_store")
def general_store(r: Room) -> None:
    r.decorate(wallpaper(CREAM, BOARDS), planks())
    r.valance(fascias.awning(TEAL))
    r.sign(things.pail, TEAL)
    goods = [assorted(things.soap), [things.paper_roll], assorted(fittings.bottle)[2:]]
    r.put(shelves(42, goods, WOOD, gap=-1), 59)
    r.hang(rail(42, [things.pan, fittings.basket, things.whisk], "J"), 59, 8)
    r.put(things.broom, 85, 44)
    r.hang(wall_shelf(26, assorted(fittings.jar), gap=-1), 103, 10)
    r.put(stacked(things.tanuki, block(20, 6, PINE)), 105, 48)
    r.put_front(stacked(*assorted(things.pail, (GOLD, RED, BLUE)), overlap=5), 88)
    r.put_front(crate(22, things.paper_roll), 48, 53)
    r.till(TEAL, PINE)


@room("stationer")
def stationer(r: Room) -> None:
    r.decorate(wallpaper(SKY, LATTICE), planks())
    r.valance(fascias.band(BLUE))
    r.sign(lined_up([things.ink_pot, things.notebook], 13), BLUE)
    pens = assorted(things.pen)
    r.put(shelves(18, [pens, assorted(things.notebook, (GREEN, PINK)), pens[4:]], PINE, -1), 12, 43)
    r.put(things.pencil, 50, 43)
    r.put_front(showcase(42, [*pens[:4], things.ink_pot, *pens[4:]], BLUE), 27)


@room("florist")
def florist(r: Room) -> None:
    r.decorate(wallpaper(GREEN, DIAMONDS), flagstones(ORANGE))
    r.valance(fascias.awning(PINK))
    r.sign(fittings.flowers, GREEN)
    blooms = assorted(things.blooms, (PINK, BLUE, RED, VIOLET, GOLD))
    r.hang(wall_shelf(17, assorted(things.tulips, (RED, GOLD))), 12, 11)
    r.put(display_table(19, blooms[3:], CHINA), 12, 42)
    r.put(stacked(things.sunflower, drum(10, 8, ORANGE)), 49, 43)
    r.put_front(lined_up(blooms, 54), 30)


def books(*ramps: str) -> list[Canvas]:
    return assorted(fittings.book, ramps)


def book_spiral() -> Canvas:
    c = Canvas(24, 32)
    for level, sway in enumerate((4, 6, 8, 7, 4, 1, 0, 2, 5)):
        ramp = BRIGHTS[level % len(BRIGHTS)]
        c.box(sway, 27 - 3 * level, 15, 5, ramp).hline(sway + 4, 29 - 3 * level, 10, "T")
    return stacked(things.open_book, c.trimmed())


@room("bookshop")
def bookshop(r: Room) -> None:
    r.decorate(wallpaper(GREEN, PINSTRIPES), carpet(RED), dado=WOOD)
    r.valance(fascias.band(WOOD))
    r.sign(things.open_book, GREEN)
    left = [books(RED, RED, GOLD), books(BLUE, TEAL), books(PINK, CREAM, VIOLET)]
    right = [books(GREEN, CREAM), books(ORANGE, RED, GOLD), books(BLUE, BLUE, SKY)]
    r.put(shelves(28, left, gap=-1), 51, 44)
    r.put(shelves(28, right, gap=-1), 78, 44)
    r.put(patterned(9, 36, "hJ.....hJ hLLLLLLLJ hJJJJJJhJ hJ.....hJ hJ.....hJ"), 78, 47)
    r.put(book_spiral(), 105, 48)
    r.put_front(display_table(26, assorted(things.notebook), PINE), 54, 53)
    r.till(WOOD)


@room("pharmacy")
def pharmacy(r: Room) -> None:
    r.decorate(wallpaper(TEAL, TILES), chequers("t", "5"))
    r.valance(fascias.band(GREEN))
    r.sign(things.bare.green_cross, GREEN)
    remedies = [assorted(fittings.bottle, (WOOD, BLUE, GREEN)), [things.pills, things.mortar]]
    drawers = patterned(42, 12, "hLLLLLJ LKKlKKJ LKKKKKJ JJJJJJJ").outlined("I")
    r.put(stacked(shelves(44, remedies, CHINA), drawers), 60)
    r.glow(101, 22, 15, WHITE)
    r.put(stacked(things.capsule, plinth(24, 7, GREEN)), 101)
    r.till(CHINA, emblem=things.bare.green_cross)


@room("toy_shop")
def toy_shop(r: Room) -> None:
    r.decorate(wallpaper(GOLD, DOTS), carpet(SKY))
    r.valance(fascias.bunting(*BRIGHTS))
    r.sign(heap(things.toy_block, 2), RED)
    toys = [[things.toy_robot, ball(8, 8, RED), things.toy_robot], assorted(fittings.box)]
    r.put(shelves(40, toys, BLUE), 58, 38)
    for x, y, ramp in ((84, 8, GREEN), (112, 7, PINK)):
        r.back.vline(x, y, 26, "2")
        r.hang(ball(9, 11, ramp), x, y)
    r.put(stacked(things.teddy, block(32, 8, PINK).rect(14, 1, 4, 6, "k")), 99, 47)
    r.put_front(stacked(things.toy_train, patterned(38, 2, "333 J.J")), 57)
    r.put_front(lined_up(assorted(things.toy_block), 16, -1), 88, 53)
    r.till(RED, GOLD)


@room("umbrellas")
def umbrellas(r: Room) -> None:
    r.decorate(wallpaper(BLUE, "000200 000200 000000 300000 300000 000000"), flagstones(SKY))
    r.valance(fascias.band(VIOLET))
    canopies = assorted(things.open_umbrella, (RED, GOLD, BLUE, PINK))
    for canopy, (x, y) in zip(canopies, ((12, 9), (30, 3), (48, 8), (12, 22))):
        r.suspend(canopy, x, y)
    leaf = things.open_umbrella.recoloured(RED + "54", GREEN + "pp")
    r.put(stacked(leaf, things.frog, plinth(12, 6), overlap=2), 49, 44)
    r.put_front(counter(24, VIOLET), 30)
    for x, first in ((10, 0), (50, 3)):
        furled = lined_up(assorted(things.furled_umbrella)[first:], 14, -2)
        r.put_front(stacked(furled, block(14, 6, STEEL), overlap=4), x, 53)


@room("kitchenware")
def kitchenware(r: Room) -> None:
    r.decorate(wallpaper(CREAM, TILES), chequers("w", "T"), dado=BLUE)
    r.valance(fascias.band(ORANGE))
    r.sign(things.pot, ORANGE)
    r.hang(rail(46, [things.pan, things.whisk], "J", gap=0), 60, 9)
    r.put(shelves(44, [[things.plate], assorted(things.pot, (RED, TEAL, GOLD))], CHINA), 60, 48)
    stove = block(30, 16, CHINA).box(4, 6, 22, 8, IRON).tile(5, 3, 20, 1, pixels("cc..."))
    r.put(stacked(things.kettle, patterned(14, 3, ".w. wxw 111"), stove), 100)
    scatter(r.back, [fittings.bare.steam], (89, 16), (92, 10))
    r.hang(things.plate, 112, 9)
    r.till(BLUE)


@room("hardware")
def hardware(r: Room) -> None:
    r.decorate(wallpaper(GREY, BRICKS), flagstones(STEEL))
    r.valance(patterned(8, 5, "kkkk1111 1kkkk111 11kkkk11 111kkkk1 00000000"))
    r.sign(things.drill, ORANGE)
    tools = [things.saw, things.hammer, things.spanner, things.pliers, things.drill]
    r.hang(framed(patterned(50, 16, "hhh hKh hhh").centre(lined_up(tools, 50))), 65, 9)
    r.put(display_table(48, assorted(things.paint_tin), WOOD, gap=-1), 64)
    r.put(patterned(8, 34, "hLJ").outlined(), 112, 44)
    r.put(stacked(things.paint_tin.recoloured(RED, BLUE), things.stepladder), 101, 49)
    r.back.ellipse(92, 49, 14, 3, "w")
    r.put_front(heap(things.paint_tin, 2), 44, 53)
    r.till(ORANGE, PINE)


def canopy_bed() -> Canvas:
    c = Canvas(46, 38).rect(3, 4, 40, 22, "H").box(1, 2, 3, 36, WOOD).box(42, 2, 3, 36, WOOD)
    c.box(3, 25, 40, 9, CHINA).stamp(things.pillow.recoloured(RED, SNOW), 32, 20)
    c.stamp(patterned(28, 10, "xxx555 xxx555 xxx555 wwwxxx wwwxxx wwwxxx").outlined("v"), 3, 23)
    drape = curtain(9, 22, PINK, tied=True)
    c.stamp(drape, 1, 3).stamp(drape.mirrored(), 34, 3)
    return c.tile(0, 0, 46, 7, fascias.swags(PINK))


@room("bedding")
def bedding(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, SPRIGS), carpet(BLUE))
    r.valance(fascias.band(BLUE))
    r.sign(things.moon, BLUE, ground="u")
    r.put(canopy_bed(), 93, 48)
    r.hang(oval(28, 8, "W", "5"), 53, 17)
    r.suspend(things.sheep, 53, 10)
    r.put(stacked(*(block(24, 5, ramp, 2) for ramp in (PINK, CHINA, TEAL, GOLD))), 53)
    r.put_front(heap(things.pillow.recoloured(RED, SNOW), 3), 58, 53)
    r.till(VIOLET)


def wardrobe() -> Canvas:
    c = Canvas(28, 36).box(1, 3, 26, 31, WOOD).box(0, 1, 28, 4, WOOD).box(9, 0, 10, 4, WOOD, 2)
    c.bevel(4, 7, 8, 17, "J", "L").stamp(mirror(11, 18, WOOD), 15, 6).vline(13, 5, 21, "I")
    c.hline(2, 26, 24, "I").tile(7, 29, 16, 1, pixels("kk.........")).dot(12, 16, "k")
    return c.rect(3, 34, 3, 2, "I").rect(22, 34, 3, 2, "I")


@room("furniture")
def furniture(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, STRIPES), planks(), dado=CREAM)
    r.valance(fascias.band(GREEN))
    r.sign(chair(RED), GREEN)
    r.put(wardrobe(), 53)
    r.back.stamp(oval(62, 9, "b", "k", "c"), 66, 44)
    r.hang(framed(sky_view(24, 10), GOLD), 92, 11)
    r.put(sofa(40, TEAL).row(assorted(things.pillow, (GOLD, PINK)), 7, 11, 8), 92, 47)
    r.glow(121, 20, 11)
    r.put(on_pole(things.lamp_shade, 24, GOLD), 121)
    drawers = patterned(20, 15, "hhhhhhhhhL LLLLLLLLLK LLLLJJLLLK LLLLLLLLLK JJJJJJJJJJ")
    r.put(stacked(fittings.plant, drawers.outlined("I")), 164, 44)
    r.hang(fittings.clock, 141, 12)
    r.put(chair(GOLD), 134, 50)
    r.put_front(stacked(fittings.flowers, table(18, PINE)), 146, 52)
    r.put_front(chair(GOLD).mirrored(), 161, 52)
    r.till(PINE)
