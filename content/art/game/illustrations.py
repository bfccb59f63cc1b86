"""The scenes and decorations of the menus."""

from tools.artkit import *

from content.art.shared import town
from content.art.shared.festive import balloon_bunch, halo, pennant
from content.art.shared.furniture import Things, arch, fittings, menu_board, shelves, table, window
from content.art.shared.poses import POINT, STAND
from content.art.shared.staff import CLERKS
from content.art.shared.surfaces import STRIPES, planks, wallpaper

goods = Things("com/item_icons")
ornaments = Things("game/ornaments")
symbols = Things("game/menu_symbols")


@picture("BG0")
def store_from_afar(c: Canvas) -> None:
    ground = c.h - 14
    clouds = drawn("select/CLOUD_SUMMER")
    c.stamp(clouds.cropped(0, 0, 48, 24), 8, 40).stamp(clouds.cropped(48, 0, 48, 24), 150, 24)
    for x in (30, c.w - 30):
        c.stand(drawn("select/TREE_SUMMER"), x, ground + 7)
    c.stand(town.department_store(132, 3), c.w // 2, ground + 6)
    c.rect(0, ground + 6, c.w, 8, "S", 3).hline(2, ground + 6, c.w - 4, "Q")
    c.stand(balloon_bunch(), 26, ground + 8).stand(town.topiary(), 182, ground + 9)


@picture("INVEST_PARK_00")
def rivals_plot(c: Canvas) -> None:
    c.bands(0, 0, c.w, 60, "VWX").stamp(drawn("select/MOUNTAIN_SUMMER"), 0, 22)
    c.stamp(drawn("select/GROUND_SUMMER"), 0, 38)
    c.tile(0, 80, c.w, 10, drawn("select/FLOOR00_SUMMER"))


picture("MOUNTAIN_WINTER")(lambda c: drawn("select/MOUNTAIN_WINTER"))
picture("CURTAIN")(lambda c: c.fill(translucent(INK, 110)))


@picture("SERVICE_BG")
def back_office(c: Canvas) -> None:
    floor = 100
    c.tile(0, 0, c.w, floor, wallpaper(TEAL, STRIPES)).tile(0, floor, c.w, c.h - floor, planks())
    c.box(-2, floor - 14, c.w + 4, 15, WOOD).rect(0, floor + 1, c.w, 2, SHADOW)
    c.stamp(window(36, 30), 46, 44).stamp(menu_board(40, 28), 146, 45)
    c.stand(fittings.clock, 115, 52)
    stock = [[goods.book, goods.toy], [goods.premium, goods.radio], [goods.vase, goods.camera]]
    c.stand(shelves(36, stock), 22, floor + 4).stand(shelves(36, stock[::-1]), 209, floor + 4)
    c.ellipse(75, floor + 2, 80, 16, "b").ellipse(79, floor + 4, 72, 12, "c")
    c.stand(table(30, WOOD), 170, floor + 10).stand(goods.coffee, 170, floor)
    c.stand(fittings.palm, 54, floor + 6).stand(fittings.cat, 196, floor + 26)


@picture("SERVICE_LIGHT")
def inspiration(c: Canvas) -> None:
    halo(c.fill((0, 0, 0, 255)), 35, 35, (35, 29, 23, 17), (255, 220, 110, 24))


@picture("ICON01")
def any_shop(c: Canvas) -> None:
    """Coarse, since it is shown at two fifths of its size."""
    shop = Canvas(48, 25).box(4, 4, 40, 21, "QRT5").box(30, 11, 10, 14, TEAL)
    shop.box(7, 11, 21, 11, SKY)
    shop.row([fittings.bare.box, fittings.bare.heart, fittings.bare.jar], 9, 20)
    c.stamp(shop.stamp(town.awning(44, 9, RED), 2, 1).scaled(2.5))


# The bars that show this row put their text 39 units from its left edge, so the shops end there.
_ROW_SHOP_WIDTH = 13


@picture("T_ICON_00")
def row_of_shops(c: Canvas) -> None:
    w = _ROW_SHOP_WIDTH
    for index, ramp in enumerate((RED, GOLD, TEAL, BLUE, PINK, GREEN)):
        shop = Canvas(w, 15).box(0, 1, w, 14, "QRT5").rect(2, 7, 5, 5, "V").rect(8, 7, 3, 7, "K")
        shop.rect(3, 10, 1, 2, ramp[2]).rect(5, 9, 1, 3, "l").stamp(town.awning(w, 6, ramp, 2))
        c.stamp(shop, index % 3 * w, 4 + index // 3 * 14)


def peeping(key: str) -> Canvas:
    return CLERKS[key].sprite(STAND).cropped(0, 0, 19, 18)


@picture("MERCHANT_SET")
def wares(c: Canvas) -> None:
    c.row([goods.vase, goods.premium, goods.potion, goods.ring], 1, c.h, 0)


@picture("GORRAX_SET")
def builders(c: Canvas) -> None:
    barrier = Canvas(16, 13).rect(2, 0, 2, 13, "3").rect(12, 0, 2, 13, "3")
    barrier.tile(0, 2, 16, 4, pixels("kkk111 kk111k k111kk 111kkk"))
    c.stand(barrier.outlined(), 10, c.h).stamp(peeping("rivet"), 20, 0)
    c.stand(symbols.hammer, 48, c.h)


@picture("DUCK_1")
def duck(c: Canvas) -> None:
    for index in range(3):
        c.stamp(ornaments.duck, 14 * index, index % 2)


picture("NEWS_C1")(lambda c: ornaments.newspaper)


@picture("PHOTO_G1")
def photographer(c: Canvas) -> Canvas:
    return sheet(CLERKS["scoop"].cell(pose) for pose in (POINT, STAND))


def rival_block(w: int, h: int, ramp: str) -> Canvas:
    c = Canvas(w, h).box(0, 0, w, h, ramp).box(0, 0, w, 3, "iijk")
    return c.tile(3 + (w - 4) % 4 // 2, 5, w - 6, h - 7, pixels("lk.. kg.. .... ...."))


def rival_store(blocks: list[tuple[int, int, int]], ramp: str) -> Canvas:
    """From blocks, each a centre, a width and a height. The last wears the Baron's hat."""
    c = Canvas(55, 37)
    for x, w, h in blocks:
        c.stand(rival_block(w, h, ramp), x, c.h)
    hat = pixels("..CBBBA.. ..CBBBA.. ..CBBBA.. ..kkkkj.. CBBBBBBBA").outlined(INK)
    c.stand(hat, 27, c.h - blocks[-1][2] + 1).stand(arch(11, 9, "k"), 27, c.h)
    return c.stand(arch(9, 8, "a"), 27, c.h).stand(town.awning(22, 5, VIOLET, 2), 27, c.h - 7)


@animation("RIVAL_BUILDING")
def rival_stores() -> Frames:
    easy = rival_store([(27, 35, 21)], VIOLET)
    normal = rival_store([(27, 49, 19), (27, 27, 27)], "AABC")
    hard = rival_store([(27, 53, 20), (6, 11, 26), (48, 11, 26), (27, 23, 31)], "00AB")
    for x in (6, 45):
        normal.stand(pennant(RED, 8), x, 18)
    for x in (6, 48):
        hard.stand(town.dome(11, 7, GOLD), x, 11)
    return [easy, normal, hard]
