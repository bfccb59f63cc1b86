"""The everyday places to sit down and eat."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *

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


@room("ramen")
def ramen(r: Room) -> None:
    r.decorate(wallpaper(PINE, BOARDS), flagstones(STEEL), dado=RED)
    r.valance(fascias.shop_curtain(RED))
    r.sign(kitchen.big_bowl, GOLD)
    for x in range(59, 100, 6):
        r.hang(Canvas(5, 11, "T").tile(2, 1, 1, 7, pixels("1 1 .")).hline(1, 9, 3, "c"), x, 13)
    for x in (48, 109):
        r.glow(x, 17, 10)
        r.suspend(fittings.lantern, x, 11)
    r.put(stacked(fittings.bare.steam, drum(13, 12, GREY), block(15, 11, IRON), overlap=0), 36)
    r.hang(kitchen.ladle, 8, 20)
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
