"""The shops for clothes, shoes, bags and jewels."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/beauty/fashion")


@room("t_shirts")
def t_shirts(r: Room) -> None:
    r.decorate(wallpaper(SKY, BOARDS), planks())
    r.valance(fascias.awning(GOLD))
    r.sign(things.tee, BLUE)
    tees = assorted(things.tee)
    r.put(clothes_rail(46, 35, tees[:4]), 60)
    r.hang(rail(42, tees[4:], "1", gap=-1), 60, 24)
    r.hang(things.giant_tee.recoloured(RED, BLUE), 101, 11)
    piles = [stacked(*assorted(things.folded, BRIGHTS[first::3][:2])) for first in range(3)]
    r.put_front(display_table(30, piles, PINE), 100)
    r.till(GOLD)


PEG = pixels("K J")


def washing_line(w: int, sag: int, goods: list[Canvas], spacing: int) -> Canvas:
    """A line strung across the wall, sagging in the middle, with goods pegged along it."""
    h = sag + 2 + max(thing.h for thing in goods)
    c = Canvas(w, h)
    for x in range(w):
        c.dot(x, _sag_at(x, w, sag), "2")
    for index, x in enumerate(range(spacing // 2, w - 2, spacing)):
        thing, y = goods[index % len(goods)], _sag_at(x, w, sag)
        c.stamp(thing, x - thing.w // 2, y + 1).stamp(PEG, x, y - 1)
    return c


def _sag_at(x: int, w: int, sag: int) -> int:
    across = 2 * x / (w - 1) - 1
    return round(sag * (1 - across * across))


@room("socks")
def socks(r: Room) -> None:
    r.decorate(wallpaper(ORANGE, DIAMONDS), carpet(GREEN))
    r.valance(fascias.band(RED))
    r.sign(things.big_sock, BLUE)
    pairs = assorted(things.sock)
    r.hang(washing_line(54, 3, pairs, 6), 30, 15)
    r.hang(washing_line(36, 2, pairs[3:], 6), 20, 27)
    r.put(stacked(things.stocking, plinth(12, 6, RED)), 49, 46)
    r.put_front(counter(26, RED), 31)
    r.put_front(crate(15, pairs[3]), 11, 53)


@room("hats")
def hats(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, STRIPES), planks(WOOD))
    r.valance(fascias.swags(GREEN))
    r.sign(things.fedora, GREEN)
    for y, hat in ((10, things.sun_hat), (21, things.cap), (30, things.fedora)):
        r.hang(wall_shelf(18, assorted(hat, (BLUE, PINK)), gap=-1), 12, y)
    hat_boxes = [drum(14, 6, PINK), drum(16, 7, TEAL)]
    r.put(stacked(things.ears, things.top_hat, *hat_boxes), 48, 45)
    r.put_front(counter(22, GREEN), 30)
    r.put_front(on_pole(things.sun_hat, 7, GOLD), 11, 53)


@room("shoes")
def shoes(r: Room) -> None:
    r.decorate(wallpaper(TEAL, STRIPES), planks(), dado=CREAM)
    r.valance(fascias.awning(WOOD))
    r.sign(things.high_heel, RED)
    heels, trainers = assorted(things.high_heel), assorted(things.trainer)
    r.put(terraces(50, [heels, trainers[2:], heels[4:], trainers], CHINA, inset=7), 61, 47)
    boxes = assorted(things.shoe_box, (ORANGE, BLUE, PINK))
    r.put(stacked(things.giant_boot, plinth(26, 12, RED)), 103, 45)
    r.put_front(stacked(*boxes), 91, 53)
    r.till(WOOD)


@room("boutique")
def boutique(r: Room) -> None:
    r.decorate(wallpaper(PINK, STRIPES), chequers("H", "5"))
    r.valance(fascias.swags(VIOLET))
    r.sign(things.dress, VIOLET)
    r.hang(rail(50, assorted(things.dress)[1:], "j", gap=-1), 62, 9)
    for x, model in zip((45, 62, 79), assorted(things.mannequin, (RED, TEAL, GOLD))):
        r.put(stacked(model, block(15, 4, CHINA)), x, 48)
    cubicle = block(26, 36, GOLD).rect(2, 3, 22, 33, "D").stamp(mirror(13, 24), 10, 6)
    r.put(cubicle.stamp(curtain(15, 31, VIOLET, tied=True), 1, 2), 103, 45)
    r.till(PINK)


def trunk(w: int, h: int, ramp: str) -> Canvas:
    c = block(w, h, ramp, 1).hline(1, 3, w - 2, ramp[0]).rect(w // 2 - 1, 2, 2, 3, "k")
    c.rect(3, 1, 2, h - 2, "J").rect(w - 5, 1, 2, h - 2, "J")
    return c.rect(6, h - 4, 3, 2, "T")


@room("bags")
def bags(r: Room) -> None:
    r.decorate(wallpaper(WOOD, DIAMONDS), carpet(ORANGE))
    r.valance(fascias.cornice(ORANGE))
    r.sign(things.handbag, WOOD)
    for index, bag in enumerate(assorted(things.handbag)[:6]):
        niche = arch(13, 13, "l").stand(bag, 6, 13).outlined("j")
        r.hang(niche, 44 + index % 3 * 16, 9 + index // 3 * 16)
    trunks = (trunk(20, 8, TEAL), trunk(26, 9, RED), trunk(32, 12, PINE))
    r.put(stacked(things.handbag.recoloured(RED, PINK), *trunks), 101, 48)
    r.put_front(display_table(36, assorted(things.clutch)[3:], CHINA), 60, 53)
    r.till(ORANGE)


@room("tailor")
def tailor(r: Room) -> None:
    r.decorate(wallpaper(BLUE, PINSTRIPES), planks(WOOD), dado=WOOD)
    r.valance(patterned(8, 5, "llllllll kkkkkkkk kkkk1kkk 1k1k1k1k jjjjjjjj"))
    r.sign(things.scissors, BLUE)
    cloths = (BLUE, STEEL, RED, GREEN, WOOD, VIOLET, CREAM)
    bolts = [drum(5, 12, ramp).tile(2, 2, 1, 9, pixels("* . .")) for ramp in cloths]
    r.put(shelves(34, [bolts, bolts[::-1]], gap=-1), 54, 44)
    r.put(mirror(16, 30, WOOD), 108, 42)
    r.put(on_pole(things.dummy, 14, WOOD), 101, 49)
    r.hang(wall_shelf(22, [drum(4, 6, ramp, 0) for ramp in BRIGHTS]), 84, 12)
    r.put(things.sewing_machine, 82, 49)
    r.till(WOOD, GREEN)


@room("kimono")
def kimono(r: Room) -> None:
    r.decorate(wallpaper(CREAM, LATTICE), tatami())
    r.valance(fascias.shop_curtain(VIOLET))
    r.sign(things.folding_fan, VIOLET)
    r.put(framed(patterned(44, 30, "lllllllllllllk"), IRON), 92, 44)
    r.put(patterned(31, 30, "ba" + "." * 27), 92, 47)
    r.hang(things.crane_kimono, 92, 17)
    silk = patterned(5, 16, "ccccc c5ccc 5k5cc c5ccc ccccc ccckc").outlined()
    r.hang(rail(30, assorted(silk, (BLUE, PINK, GREEN, VIOLET)), "J", gap=0), 52, 11)
    fans = assorted(things.folding_fan, (TEAL, RED))
    r.put(stacked(lined_up(fans, 28), counter(30, PINE, PINE, h=8)), 52, 48)
    r.till(IRON, RED)


@room("jeweller")
def jeweller(r: Room) -> None:
    r.decorate(wallpaper(BLUE, DIAMONDS, dark=True), carpet(RED))
    r.valance(fascias.cornice(BLUE))
    r.sign(things.gem_ring, GOLD)
    for x, jewel in ((47, things.necklace), (67, things.tiara)):
        r.hang(poster(jewel, "b", GOLD), x, 13)
    r.glow(97, 22, 17, "X")
    dome = arch(29, 26, GLASS).stand(things.diamond, 14, 24)
    r.put(stacked(dome, plinth(31, 5, GOLD), plinth(20, 10, RED)), 97, 47)
    twinkle(r.back, (88, 15), (108, 23), (103, 11))
    r.put_front(showcase(44, assorted(things.gem_ring, (RED, GREEN, BLUE, PINK)), VIOLET), 58)
    r.till(IRON, GOLD)


def flower_arch(w: int, h: int) -> Canvas:
    c = arch(w, h, "n").rect(5, w // 2, w - 10, h, CLEAR).ellipse(5, 5, w - 10, w - 10, CLEAR)
    blossom = Canvas(w, h).speckle(0, 0, w, h, "op", w * h // 4)
    blossom.tile(0, 0, w, h, pixels("HG.... GF.... ...... ...55. ...54. ......"))
    return c.stamp(blossom.masked(c)).outlined("m")


@room("bridal")
def bridal(r: Room) -> None:
    r.decorate(wallpaper(SKY, SPRIGS), carpet(PINK), dado=PINK)
    r.valance(fascias.swags("FHH5"))
    r.sign(things.bells, PINK)
    r.put(arch(46, 36, "V"), 104, 45)
    r.put(flower_arch(52, 39), 104, 47)
    r.hang(things.bells, 104, 5)
    r.put(things.wedding_gown, 111, 48)
    scatter(r.back, [things.dove, things.dove.mirrored()], (73, 14), (135, 14))
    gowns = assorted(things.mannequin, (SNOW, PINK))
    for x, gown in zip((46, 64), gowns):
        r.put(stacked(gown, block(15, 4, GOLD)), x, 47)
    r.put(on_pole(things.dummy.recoloured(BLUE, IRON), 10, GOLD), 143, 48)
    r.put(mirror(20, 32), 164, 45)
    r.put_front(display_table(24, [things.tiara, fittings.flowers], CHINA), 164, 53)
    r.till(CHINA, PINK, fittings.heart)


@room("catwalk")
def catwalk(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, STRIPES, dark=True), carpet(IRON))
    r.put(block(34, 36, PINK).rect(4, 4, 26, 32, "l").centre(fittings.star, dy=-6), 218, 42)
    r.put(curtain(12, 32, PINK, tied=True), 208, 42)
    r.put(curtain(12, 32, PINK, tied=True).mirrored(), 228, 42)
    r.valance(truss(8))
    r.sign(things.high_heel, PINK)
    r.put(clothes_rail(26, 24, assorted(things.dress, (GOLD, TEAL, PINK))), 50)
    runway = block(170, 11, CHINA).rect(1, 5, 168, 5, "F")
    runway.tile(4, 6, 164, 2, pixels("5l.... lk...."))
    r.put(runway, 151, 49)
    outfits = (things.hoop_gown, things.peacock_gown, things.cake_gown)
    for x, outfit, light in zip((92, 135, 176), outfits, "GlW"):
        spotlight(r.back, (x - 8, 9), (x, 40), light)
        r.put(outfit, x, 41)
    twinkle(r.back, (72, 22), (113, 26), (157, 18), (194, 28))
    r.till(IRON, PINK)
