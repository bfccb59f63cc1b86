"""The everyday places to sit down and eat."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.food.grocers import brick_oven

kitchen = Things("tenant/food/kitchen")
sweets = Things("tenant/food/sweets")


@room("cafe")
def cafe(r: Room) -> None:
    r.decorate(wallpaper(GREEN, SPRIGS), planks(), dado=WOOD)
    r.valance(fascias.band(WOOD))
    r.sign(kitchen.big_cup, GREEN)
    r.put(stacked(kitchen.espresso, block(15, 12, WOOD)), 40)
    r.hang(wall_shelf(18, [kitchen.cup]), 42, 11)
    r.hang(window(28, 21, WOOD), 98, 10)
    r.beam(66, 16)
    r.suspend(kitchen.glass_lamp, 66, 9)
    r.put(fittings.plant, 90)
    r.dining(chair(GREEN), [kitchen.cup, sweets.slice])
    r.till(WOOD)
    r.put_front(kitchen.siphon, 9, 40)


def ticket_machine() -> Canvas:
    """Where a ramen bar takes its orders: a button for each bowl, a coin slot and a tray."""
    c = block(14, 27, CREAM, radius=1).rect(2, 2, 10, 3, "c").hline(3, 3, 8, "d")
    for index in range(8):
        row, column = divmod(index, 2)
        x, y = 2 + 5 * column, 6 + 3 * row
        c.rect(x, y, 4, 2, BRIGHTS[index][-2]).hline(x, y, 4, "5")
    c.rect(3, 19, 2, 3, INK).rect(8, 19, 4, 2, "1")
    return c.rect(3, 23, 8, 2, "2").hline(3, 23, 8, "1")


def bowl_shelf(w: int) -> Canvas:
    """Stacks of clean bowls, rim up."""
    bowl = pixels("dddddd .c5c5b ..cbb.").outlined()
    stack = stacked(bowl, bowl, bowl, overlap=2)
    return wall_shelf(w, [stack], gap=1)


@room("ramen")
def ramen(r: Room) -> None:
    r.decorate(wallpaper(PINE, BOARDS), flagstones(STEEL), dado=RED)
    r.back.tile(18, 18, 36, 26, pixels("5555553 5555553 5555553 3333333"))  # the kitchen's tiles
    r.valance(fascias.shop_curtain(RED))
    r.sign(kitchen.big_bowl, GOLD)
    for x in range(59, 100, 6):
        r.hang(Canvas(5, 11, "T").tile(2, 1, 1, 7, pixels("1 1 .")).hline(1, 9, 3, "c"), x, 13)
    for x in (48, 109):
        r.glow(x, 17, 10)
        r.suspend(fittings.lantern, x, 11)
    r.hang(bowl_shelf(42), 79, 25)
    r.put(ticket_machine(), 9, 46)
    r.put(stacked(fittings.bare.steam, drum(13, 12, GREY), block(15, 11, IRON), overlap=0), 38)
    r.hang(kitchen.ladle, 24, 22)
    r.seating(stool(RED))
    r.put_front(counter(112, RED, RED, h=10), 60)
    r.put_front(kitchen.noodles, 10, 43)
    for index, x in enumerate(r.seats):
        r.put_front(kitchen.noodles, x + (-7 if index % 2 else 7), 43)


@room("burgers")
def burgers(r: Room) -> None:
    r.decorate(wallpaper(SKY, TILES), chequers("1", "5"))
    r.back.tile(2, 31, r.w - 4, 4, pixels("cc55 cc55 55cc 55cc"))
    r.valance(fascias.marquee(RED))
    r.sign(kitchen.burger, GOLD)
    r.glow(86, 19, 19, "k")
    r.hang(kitchen.giant_burger, 86, 9)
    for x, dish in ((42, kitchen.fries), (58, kitchen.shake)):
        r.hang(poster(dish, "l", RED), x, 10)
    r.hang(fittings.clock, 110, 12)
    r.dining(stool(RED), [kitchen.burger, kitchen.fries], table(14, GREY))
    r.till(RED, GREY)
    r.put_front(kitchen.shake, 10, 40)


@room("pizzeria")
def pizzeria(r: Room) -> None:
    r.decorate(wallpaper(CREAM, BRICKS), flagstones(ORANGE))
    r.valance(sheet([fascias.awning(GREEN), fascias.awning(RED)]))
    r.sign(kitchen.pizza_slice, GREEN)
    r.put(brick_oven(30, 32, RED), 92)
    r.hang(kitchen.dough, 44, 8)
    r.hang(wall_shelf(22, assorted(fittings.bottle, (GREEN, RED, GOLD))), 63, 12)
    peel = stacked(ball(9, 10, PINE).centre(pixels(".kck. kkkoc .ckk.")), drum(3, 14, PINE))
    r.hang(peel, 112, 11)
    r.dining(chair(GREEN), [kitchen.pizza], table(15, WOOD, pixels("cc55 cc55 55cc 55cc")))
    r.till(GREEN)


def parasol(w: int, h: int) -> Canvas:
    canopy = Canvas(w, 9).polygon([(0, 8), (w // 2, 0), (w - 1, 8)], "c")
    for x in range(2, w, 6):
        canopy.line([(w // 2, 0), (x, 8)], "b")
    return stacked(canopy.outlined(), drum(3, h, WOOD, radius=0))


@room("tea_house")
def tea_house(r: Room) -> None:
    r.decorate(wallpaper(CREAM, LATTICE), tatami())
    r.valance(fascias.eaves(TEAL))
    r.sign(kitchen.dumplings, WOOD)
    cherry = Canvas(24, 24, "W").rect(0, 20, 24, 4, "o").line([(9, 21), (11, 10)], "J", 3)
    for x, y in ((1, 7), (12, 7), (3, 2), (10, 1), (7, 6)):
        cherry.stamp(ball(11, 8, "GGH5"), x, y)
    r.hang(round_window(cherry.speckle(2, 14, 20, 8, "GH", 8), WOOD), 102, 9)
    r.put(parasol(42, 29), 66)
    r.put(stacked(fittings.bare.steam, kitchen.kettle, drum(10, 9, BLUE, radius=2)), 40, 45)
    felt = Canvas(14, 8).box(0, 0, 14, 5, RED).rect(1, 5, 2, 3, "J").rect(11, 5, 2, 3, "J")
    r.dining(felt, [kitchen.dumplings, kitchen.teacup], table(12, IRON))
    r.till(PINE, WOOD)


@room("curry")
def curry_house(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, DIAMONDS), carpet(VIOLET), dado=RED)
    r.valance(pixels("FFFFFF kFkFkF FFFFFF gkggkg .g..k. .k..g. ....k."))
    r.sign(kitchen.curry, VIOLET)
    r.hang(poster(kitchen.elephant, "F", GOLD), 90, 9)
    spices = assorted(kitchen.spice, (RED, GOLD, GREEN, ORANGE))
    r.hang(wall_shelf(30, spices), 56, 11)
    r.suspend(fittings.lantern.recoloured(RED, TEAL), 111, 12)
    tandoor = ball(16, 22, ORANGE).ellipse(3, 0, 10, 4, "I").tile(2, 9, 12, 2, pixels("5. .5"))
    r.put(stacked(kitchen.bare.flame, tandoor, overlap=3), 41, 45)
    draped = table(14, WOOD, pixels("ss sk ss kk"))
    r.dining(chair(PINK, GOLD), [kitchen.naan, kitchen.curry], draped)
    r.till(VIOLET, GOLD)
