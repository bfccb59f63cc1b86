"""The shops that sell food to take home."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *

market = Things("tenant/food/market")
kitchen = Things("tenant/food/kitchen")


def brick_oven(w: int, h: int, ramp: str = ORANGE) -> Canvas:
    """A dome with a fire in its mouth, on a store of logs."""
    _, shade, body, light = ramp
    bricks = pixels("1111110 2222220 0000000 1110111 2220222 0000000")
    dome = Canvas(w - 2, h - 10).tile(0, 0, w, h, bricks.recoloured("012", (shade, light, body)))
    dome = dome.rect(w - 8, 0, 6, h, SHADOW).masked(arch(w - 2, h - 10, INK))
    dome.stand(arch(22, 15, "S"), dome.w // 2, dome.h).stand(arch(18, 13, "I"), dome.w // 2, dome.h)
    dome.stand(market.bare.fire, dome.w // 2, dome.h)
    base = plinth(w + 2, 10).tile(5, 4, w - 8, 4, pixels("ILKI LhLK KLKJ IKJI"))
    return stacked(dome.outlined(ramp[0]), base)


@room("bakery")
def bakery(r: Room) -> None:
    r.decorate(wallpaper(GOLD, STRIPES), planks(), dado=WOOD)
    r.hang(drum(9, 14, IRON), 100, 2)
    r.valance(fascias.awning(ORANGE))
    r.sign(market.pretzel, WOOD)
    breads = [[market.loaf, market.bun], [market.toast, market.croissant], [market.bun]]
    r.put(shelves(40, breads, PINE), 59)
    r.hang(wall_shelf(40, [market.croissant, market.loaf], gap=1), 59, 11)
    r.put(brick_oven(32, 34), 99)
    r.put(market.baguettes, 9, 44)
    r.till(WOOD)
    r.put_front(market.baguettes, 84)


@room("greengrocer")
def greengrocer(r: Room) -> None:
    r.decorate(wallpaper(GREEN, BOARDS), flagstones(CREAM))
    r.valance(fascias.awning(GREEN))
    r.hang(rail(19, [market.bananas, market.carrot], "J", gap=0), 12, 10)
    r.sign(heap(market.tomato, 3), GREEN)
    r.put(crate(17, market.aubergine), 12, 32)
    r.put(crate(17, market.orange), 12, 41)
    r.put(market.radish, 49, 39)
    for x, goods in ((12, market.cabbage), (30, market.tomato), (48, market.orange)):
        r.put_front(crate(19, goods), x)


@room("rice_balls")
def rice_balls(r: Room) -> None:
    r.decorate(wallpaper(CREAM, LATTICE), tatami(), dado=WOOD)
    r.valance(fascias.shop_curtain(BLUE))
    r.glow(47, 19, 11)
    r.hang(market.giant_rice_ball, 47, 11)
    r.hang(menu_board(15, 14, "J"), 12, 11)
    tub = drum(16, 9, PINE).hline(1, 2, 14, "f").hline(1, 6, 14, "f")
    r.put(stacked(fittings.bare.steam, ball(14, 8, CHINA), tub, overlap=3), 12)
    r.hang(wall_shelf(22, [kitchen.teacup, kitchen.kettle], gap=1), 29, 16)
    r.put(stacked(heap(market.rice_ball, 3, 1), plinth(18, 10, PINE)), 48)
    r.put_front(showcase(42, [market.rice_ball], WOOD), 35)


def ice_bed(w: int, catch: list[Canvas]) -> Canvas:
    ice = Canvas(w, 9, "X").speckle(0, 0, w, 9, "5W", w * 2).frame(0, 0, w, 9, "U")
    return stacked(ice.centre(lined_up(catch, w - 2)), block(w, 5, BLUE))


@room("fishmonger")
def fishmonger(r: Room) -> None:
    r.decorate(wallpaper(BLUE, WAVES), flagstones(STEEL))
    r.valance(fascias.awning(BLUE))
    r.sign(market.fish, BLUE)
    for x in (66, 86):
        r.back.vline(x, 8, 7, "1")
    r.hang(market.tuna, 76, 10)
    banner = Canvas(14, 18, "l").ellipse(6, 2, 6, 6, "c").stand(market.bare.wave, 7, 18)
    r.hang(framed(banner, RED), 108, 10)
    r.suspend(market.scales, 43, 15)
    r.put(ice_bed(52, [market.bream, market.fish]), 74, 42)
    r.put_front(ice_bed(38, [market.fish]), 59)
    r.put_front(ice_bed(36, [market.crab]), 98)
    r.till(BLUE, GREY)


@room("butcher")
def butcher(r: Room) -> None:
    r.decorate(wallpaper(RED, TILES), chequers("c", "T"))
    r.valance(fascias.awning(RED))
    r.hang(rail(19, [market.sausages, market.ham, market.sausages], gap=-1), 12, 12)
    r.hang(rail(19, [market.ham], gap=0), 48, 12)
    r.sign(market.pig, RED)
    r.put(stacked(market.scales, block(12, 10, PINE)), 49)
    r.put_front(showcase(50, [market.steak, market.steak.recoloured(RED, PINK)], RED), 30)


def stall(ramp: str, goods: list[Canvas], hanging: list[Canvas]) -> Canvas:
    c = Canvas(40, 36).box(1, 4, 3, 30, WOOD).box(36, 4, 3, 30, WOOD).stamp(rail(32, hanging), 4, 6)
    c.tile(0, 1, 40, 7, fascias.awning(ramp)).hline(0, 0, 40, ramp[0])
    return c.stand(stacked(lined_up(goods, 36, -1), counter(40, ramp, PINE, h=9)), 20, 36)


@room("food_hall")
def food_hall(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, BRICKS), flagstones(CREAM))
    r.valance(fascias.bunting(*BRIGHTS))
    r.sign(market.cheese, GREEN)
    r.put(stall(GREEN, [market.melon, market.pineapple], [market.bananas]), 60, 47)
    r.put(stall(RED, [market.steak], [market.ham, market.sausages]), 102, 47)
    r.put(stall(BLUE, [market.crab, market.bream], [market.fish.turned()]), 174, 47)
    r.put(stall(ORANGE, [market.loaf, market.toast], [market.pretzel]), 216, 47)
    r.suspend(ball(20, 20, BLUE).centre(market.bare.globe_land), 138, 9)
    r.put(heap(market.cheese_wheel, 3, 3), 138, 48)
    r.till(GREEN)
    for x, goods in ((81, market.tomato), (195, market.orange)):
        r.put_front(crate(17, goods), x, 52)
