"""Stages and screens. The hero and the band themselves are in clerk/shows.py."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

things = Things("tenant/fun/shows")
gadgets = Things("tenant/electric/gadgets")
sights = Things("tenant/facilities/sights")

HERO_STAGE_ROW = 38
BAND_STAGE_ROW = 28


def build_stage(r: Room, left: int, right: int, row: int, ramp: str) -> None:
    """A stage on which performers' feet are at `row` of the lowest floor."""
    top, w = r.base + row, right - left
    r.back.tile(left, top - 4, w, 6, planks()).box(left, top + 2, w, 46 - row, ramp)
    r.back.tile(left + 3, top + 4, w - 6, 2, pixels("5l...... lk......"))


@room("hero_show")
def hero_show(r: Room) -> None:
    r.decorate(wallpaper(BLUE, STRIPES), carpet(GREEN))
    r.back.bands(46, 1, 130, 34, "Ghl").stand(skyline(116, 22, (SKY, "BCDD", GREY)), 111, 35)
    build_stage(r, 44, 178, HERO_STAGE_ROW, RED)
    drape = curtain(13, 33, RED, tied=True)
    r.back.stamp(drape, 44, 1).stamp(drape.mirrored(), 163, 1)
    r.valance(fascias.bunting(RED, GOLD, BLUE))
    r.hang(things.blast, 107, 7)
    r.hang(poster(things.hero_mask.scaled(2), "l", RED), 23, 7)
    masks = lined_up(assorted(things.hero_mask, (PINK, GOLD), TEAL), 28)
    r.put(stacked(masks, counter(32, GOLD, h=8)), 22, 52)


@room("cinema")
def cinema(r: Room) -> None:
    r.decorate(wallpaper(RED, PANELS, dark=True), carpet(VIOLET))
    film = Canvas(88, 23).bands(0, 0, 88, 23, "Cdh", 3).ellipse(60, 3, 12, 12, "l")
    film.stand(skyline(88, 11, (IRON, "uuvv")), 44, 24)
    film.stand(things.film_monster.scaled(1.5), 46, 24)
    film.polygon([(32, 6), (12, 9), (15, 15)], "k").polygon([(32, 6), (18, 10), (20, 12)], WHITE)
    r.hang(framed(film, CHINA), 111, 6)
    drape = curtain(12, 34, RED)
    r.back.stamp(drape, 52, 2).stamp(drape, 157, 2)
    r.valance(fascias.marquee(RED))
    r.sign(things.clapper, GOLD)
    for x in r.seats:
        r.put(sofa(21, RED), x, 50)
    cart = block(15, 28, RED).rect(2, 5, 11, 11, "X").rect(2, 10, 11, 6, "l")
    cart.speckle(2, 8, 11, 8, "5k", 30)
    r.put(stacked(things.popcorn, cart.tile(2, 18, 11, 7, pixels("55.."))), 43, 47)
    r.till(GOLD, RED)


@room("live_house")
def live_house(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, BRICKS, dark=True), chequers("0", "1"))
    r.hang(things.winged_skull.scaled(2), 92, 26)
    build_stage(r, 4, 176, BAND_STAGE_ROW, IRON)
    for x in (10, 170):
        r.put(truss(88).turned(), x, BAND_STAGE_ROW - 3)
    r.valance(truss(8))
    r.hang(truss(154), 90, 13)
    for x, spot, light in zip(range(30, 160, 24), (76, 52, 104, 76, 132, 104), "GtkkWG"):
        spotlight(r.back, (x, 22), (spot, r.base + BAND_STAGE_ROW), light)
    for x in (23, 158):
        stack = stacked(loudspeaker(14, 14), loudspeaker(20, 20), loudspeaker(22, 27))
        r.put(stack, x, BAND_STAGE_ROW)
    bills = [poster(fittings.bare.star, ground, CHINA) for ground in "Gsc"]
    r.put(lined_up(bills, 164, 14).cropped(0, 2, 164, 10), 90, 46)


@room("planetarium")
def planetarium(r: Room) -> None:
    r.decorate(wallpaper(STEEL, PANELS, dark=True), carpet(BLUE))
    sky = night_sky(136, 40, "0uv")
    serpent = [(20, 24), (28, 18), (36, 20), (42, 12), (50, 14)]
    kite = [(92, 12), (102, 10), (106, 18), (96, 20), (92, 12)]
    for stars in (serpent, kite):
        scatter(sky.line(stars, "w"), [pixels(".l. l5l .l.")], *stars)
    sky.stamp(gadgets.ringed_planet, 110, 20).line([(74, 4), (84, 8)], "X")
    r.valance(fascias.band(BLUE))
    r.hang(sky.masked(Canvas(136, 40).ellipse(0, 0, 136, 80, INK)).outlined("3"), 108, 2)
    r.sign(fittings.star, BLUE, ground="u")
    for x in r.seats:
        r.put(sofa(19, BLUE), x, 50)
    r.glow(109, 18, 13, "W")
    r.put(on_tripod(things.projector, 12, STEEL), 109, 36)
    r.till(BLUE, GREY)


def scallop(w: int, h: int) -> Canvas:
    c = Canvas(w, h).ellipse(0, 0, w, 2 * h - 6, "H")
    ribs = Canvas(w, h)
    for x in range(-w, 2 * w, w // 4):
        ribs.line([(w // 2, h), (x, 0)], "G")
    return stacked(c.stamp(ribs.masked(c)).outlined("F"), ball(w + 2, 10, PINK), overlap=5)


@room("mermaid")
def mermaid(r: Room) -> None:
    r.decorate(wallpaper(TEAL, WAVES, dark=True), flagstones(SKY))
    tank = Canvas(132, 88).bands(0, 0, 132, 88, "WVwv", 6).tile(0, 80, 132, 8, sand())
    for x in (20, 62, 100):
        tank.polygon([(x, 0), (x + 10, 0), (x + 2, 70), (x - 18, 70)], translucent("X", 40))
    for x, height in ((4, 52), (12, 34), (114, 38), (123, 60)):
        kelp = pixels(".on.. .on.. on... on... .on.. ..on. ...on ..on.")
        tank.tile(x, 82 - height, 5, height, kelp)
    tank.stand(ball(60, 16, STEEL), 66, 90).stand(scallop(56, 36), 66, 80)
    tank.stand(things.bare.mermaid.scaled(2).outlined(), 68, 75)
    scatter(tank, [sights.coral, things.starfish], (22, 79), (33, 83), (104, 79), (116, 84))
    shoal = [sights.clownfish, sights.tang, sights.angelfish]
    scatter(tank, shoal, (24, 22), (36, 13), (22, 46), (98, 30), (108, 22), (106, 52))
    scatter(tank, [sights.turtle, things.seahorse], (80, 10), (30, 58))
    scatter(tank, [ring(4, 4, "X"), ring(6, 6, "X")], (54, 28), (50, 20), (55, 11), (118, 10))
    r.hang(framed(tank, GOLD).outlined(), 108, 9)
    r.valance(fascias.swags(TEAL))
    r.sign(things.starfish, TEAL)
    for y, fish in ((24, things.seahorse), (52, sights.angelfish)):
        r.hang(round_window(water(17, 17).centre(fish), GOLD), 20, y)
    r.till(TEAL, PINK)


def big_top(w: int, h: int) -> Canvas:
    c = Canvas(w, h, "T")
    for x in range(-w, 2 * w, 40):
        c.polygon([(w // 2, -14), (x, h), (x + 20, h)], "c")
    return c.rect(0, h - 3, w, 3, SHADOW)


@room("circus")
def circus(r: Room) -> None:
    r.decorate(wallpaper(BLUE, "0000000022222222", dark=True), sand())
    r.back.stamp(big_top(236, 24), 2, 1).tile(2, 24, 236, 7, fascias.swags(BLUE))
    r.sign(things.lion, GOLD)
    r.back.stamp(oval(180, 18, "a", "c", "5", "h", "l"), 52, 99)
    for x in (48, 228):
        r.put(patterned(4, 82, "cc55 c55c 55cc 5ccb").outlined(), x)
        r.hang(block(16, 4, GOLD), x, 52)
    for x in (66, 210):
        spotlight(r.back, (x, 33), ((x + 3 * 140) // 4, 106), "l")
    r.back.line([(96, 30), (80, 48)], "4").line([(108, 30), (92, 48)], "4").rect(79, 48, 15, 1, "k")
    r.hang(things.acrobat, 86, 47)
    r.back.line([(176, 30), (186, 52)], "4").line([(188, 30), (198, 52)], "4")
    r.back.rect(185, 52, 15, 1, "k")
    globe = ball(28, 28, BLUE).centre(fittings.bare.star.scaled(2))
    r.put(stacked(things.bare.elephant.scaled(2).outlined(), globe, overlap=3), 136, 46)
    podium = drum(20, 12, RED).tile(1, 3, 18, 4, pixels("k..... kk...k .kk.kk ..kkk."))
    r.put(stacked(things.lion, podium), 80)
    r.put(stacked(things.seal, podium.recoloured(RED, TEAL)), 210)
    r.put(on_pole(ring(19, 21, "g", 2).speckle(3, 0, 13, 3, "kc", 14).outlined(), 18, GOLD), 184)
    r.till(RED, GOLD, fittings.star)
