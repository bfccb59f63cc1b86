"""The shops that sell food to take home."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *

market = Things("tenant/food/market")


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
