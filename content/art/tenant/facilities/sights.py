"""The facilities where shoppers rest and look at something."""

import random

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import SEAT_ROW, Room, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import scatter

things = Things("tenant/facilities/sights")
services = Things("tenant/facilities/services")
market = Things("tenant/food/market")
kitchen = Things("tenant/food/kitchen")

LEATHER = "Iefg"
FALLEN_LEAF = pixels(".g. ghf .f.")
WISP = pixels(".5 5. .4 4.")
FALLING_WATER = pixels("XWVWX 5WVXW 5XWXW XWW5V WVX5V WVXXW XW5WW")


def foliage(w: int, h: int, seed: int = 0, size: int = 9) -> Canvas:
    """An oval of overlapping tufts, the upper ones in front."""
    chance, c = random.Random(seed), Canvas(w, h).ellipse(1, 1, w - 2, h - 2, "m")
    tuft = Canvas(size + 2, size).ellipse(0, 0, size + 2, size, "m")
    tuft.ellipse(0, 0, size + 2, size - 1, "n")
    lit = tuft.copy().ellipse(1, 0, size - 1, size - 3, "o").hline(3, 1, size // 3, "p")
    for y in range(h - size, -1, -size // 2):
        for x in range(y % 3, w - size - 1, size - 3):
            dx, dy = (x + size / 2) / w - 0.5, (y + size / 2) / h - 0.5
            if dx * dx + dy * dy < 0.22:
                sunny = chance.random() > dx + 1.5 * dy + 0.3
                c.stamp(lit if sunny else tuft, x + chance.randrange(3), y + chance.randint(-2, 1))
    return c


def street_lamp(h: int) -> Canvas:
    return stacked(ball(9, 9, "jl55"), block(5, 3, TEAL), drum(3, h, TEAL), block(7, 4, TEAL))


def autumn_park(w: int, h: int) -> Canvas:
    """A park in autumn through the window: round crowns in the fall colours over a lawn."""
    c = Canvas(w, h).bands(0, 0, w, h, "VWX", seam=2).stamp(fittings.bare.cloud, w - 12, 1)
    c.rect(0, h - 4, w, 4, "o").hline(0, h - 4, w, "p")
    for x, size, ramp in ((5, 10, ORANGE), (15, 12, RED), (27, 9, GOLD), (w - 4, 11, ORANGE)):
        c.vline(x, h - 6, 4, "J").vline(x + 1, h - 6, 4, "I")
        crown = ball(size, size - 1, ramp).speckle(2, 2, size - 4, size - 5, ramp[-1], 3)
        c.stamp(crown, x + 1 - size // 2, h - 5 - crown.h)
    return c


@room("bench")
def rest_area(r: Room) -> None:
    r.decorate(wallpaper(GREEN, STRIPES), planks(), dado=CREAM)
    r.valance(fascias.band(CREAM))
    r.hang(window(38, 22, CREAM, autumn_park(34, 18)), 30, 11)
    r.glow(9, 17, 10)
    r.put(street_lamp(21), 9, 47)
    r.put(bench(30), 30, 48)
    r.put(fittings.cat, 21, 41)
    r.put(stacked(WISP, kitchen.teacup, overlap=0), 29, 41)  # clear of the seat at 65 %
    r.put(things.monstera, 50, 48)
    leaves = [FALLEN_LEAF, FALLEN_LEAF.recoloured("ghf", "cdb")]
    scatter(r.back, leaves, (15, 50), (45, 51), (34, 52))


@room("planter")
def flower_bed(r: Room) -> None:
    r.decorate(wallpaper(GREEN, LATTICE), flagstones(CREAM))
    r.valance(pixels("nonnGmnonn onmn.nonmn n.o...n.G. ..n.....n."))
    for x in (14, 46):
        blooms = foliage(15, 9, size=5).speckle(2, 1, 11, 6, "GH5", 9)
        r.suspend(stacked(blooms, drum(9, 4, WOOD), overlap=3), x, 10)
    for tier, row in enumerate((37, 46)):
        colours = (RED, GOLD, PINK, VIOLET, ORANGE)[tier:]
        tulips = lined_up(assorted(things.tulip, colours), 38 + 12 * tier, -1)
        bed = block(tulips.w, 10 - 3 * tier, ORANGE)
        bed.tile(1, 2, tulips.w - 2, 4, pixels("gggge eeeee ggegg eeeee"))
        r.put(stacked(tulips, bed), 30, row + 3)
    r.hang(things.butterfly, 30, 13)
    r.put_front(things.watering_can, 11, 53)


def basin(w: int, h: int) -> Canvas:
    bowl = drum(w, h, CHINA, radius=2).rect(0, 0, w, 3, "2", radius=1).hline(1, 1, w - 2, "V")
    return bowl.tile(2, 1, w - 4, 1, pixels("VVX5W")).hline(1, 2, w - 2, "5")


@room("fountain")
def fountain(r: Room) -> None:
    r.decorate(wallpaper(BLUE, WAVES), chequers("4", "5"))
    r.valance(fascias.cornice(BLUE))
    r.back.stand(arch(48, 37, tint(BLUE, 0.75)).outlined("5").outlined("3"), 60, 46)
    for x in (28, 92):
        r.put(stacked(block(10, 3, CHINA), drum(8, 33, CHINA, 0), block(10, 3, CHINA)), x)
    for w, top in ((22, 22), (38, 33)):
        for x in (60 - w // 2, 57 + w // 2):
            r.back.tile(x, top, 3, 12, FALLING_WATER)
    tiers = [basin(20, 5), drum(6, 7, CHINA), basin(36, 6), drum(10, 6, CHINA), basin(58, 9)]
    r.put(stacked(things.spouting_fish, *tiers), 60, 50)
    for side in (-1, 1):
        spout = [(0, 12), (2, 8), (6, 7), (10, 10), (13, 17), (14, 30)]
        r.back.line([(59 + side * dx, y) for dx, y in spout], "X")
        r.put(fittings.palm, 60 + side * 47, 48)
    basin_edge = 60 + 58 // 2
    for x in r.seats:
        if x > basin_edge:  # a marble seat for whoever cannot sit on the rim
            r.put(plinth(18, 6, CHINA), x, SEAT_ROW + 1)


@room("fish_tank")
def fish_tank(r: Room) -> None:
    r.decorate(wallpaper(BLUE, PLAIN, dark=True), carpet(BLUE))
    water = Canvas(104, 30).bands(0, 0, 104, 30, "WVw").tile(0, 26, 104, 4, sand())
    for x in (12, 44, 80):
        water.polygon([(x, 0), (x + 6, 0), (x + 16, 25), (x + 6, 25)], translucent("5", 50))
        water.stamp(pixels(".5 .. 5. .. .. .X"), x + 9, 3)
    for x in (4, 10, 38, 60, 66, 98):
        water.stand(things.weed, x, 29)
    water.stand(things.coral, 24, 29).stand(things.coral.recoloured(PINK, ORANGE), 86, 29)
    swimmers = {
        "clownfish": ((10, 9), (70, 15)),
        "angelfish": ((28, 5), (92, 8)),
        "tang": ((32, 16), (72, 3)),
    }
    for name, places in swimmers.items():
        for x, y in places:
            fish = getattr(things, name)
            water.stamp(fish.mirrored() if x < 30 else fish, x, y)
    water.stamp(things.turtle, 48, 7).stand(market.crab, 50, 30)
    r.put(stacked(framed(water, STEEL), counter(110, BLUE, STEEL, h=8)), 60, 47)
    r.valance(fascias.neon(TEAL))


@room("clock_tower")
def chime_clock(r: Room) -> None:
    r.decorate(wallpaper(VIOLET, DIAMONDS), chequers("S", "K"), dado=WOOD)
    r.valance(fascias.cornice(WOOD))
    face = ball(27, 27, GOLD).ellipse(3, 3, 21, 21, "T")
    for x, y in ((13, 4), (13, 22), (4, 13), (22, 13), (7, 7), (19, 7), (7, 19), (19, 19)):
        face.dot(x, y, "J")
    face.line([(8, 9), (13, 13), (19, 8)], INK, 2).dot(13, 13, "c")
    gable = Canvas(44, 14).polygon([(0, 13), (21, 0), (22, 0), (43, 13)], "b")
    gable.stamp(Canvas(44, 14).tile(0, 0, 44, 14, pixels("ccca .b.a acac a.b.")).masked(gable))
    stage = block(40, 18, WOOD)
    for index, doll in enumerate(assorted(things.doll, (RED, BLUE, GREEN))):
        x = 9 + 11 * index
        stage.stand(arch(9, 13, "A"), x, 16).stand(doll, x, 16 - index % 2 * 2)
    case = block(26, 33, WOOD).stand(arch(16, 27, "I").outlined("j"), 13, 31)
    case.line([(13, 4), (11, 22)], "k").stand(ball(9, 9, GOLD), 11, 28).box(16, 10, 3, 7, GOLD)
    tower = [gable.outlined().centre(things.bell, dy=2), block(35, 31, WOOD).centre(face), stage]
    r.put(stacked(*tower, block(46, 4, GOLD), case, plinth(34, 8, WOOD)), 30, 48)
    for x in (9, 51):
        r.glow(x, 80, 6)
        r.hang(fittings.sconce, x, 77)
        r.put(fittings.flowers, x, 48)


@room("foot_bath")
def foot_bath(r: Room) -> None:
    r.decorate(pixels("pon pon pon pon pon nnm pon pon pon"), flagstones(STEEL))
    r.back.rect(2, 1, r.w - 4, 42, translucent("T", 110))
    r.valance(fascias.eaves(STEEL))
    spring_mark = pixels(".c..c..c. c..c..c.. .c..c..c. c..c..c.. ......... b.......b .bbbbbbb.")
    r.sign(spring_mark, WOOD, x=60)
    towels = [block(7, 11, ramp).hline(1, 7, 5, "5") for ramp in (BLUE, PINK, CHINA)]
    r.hang(rail(26, towels, "J"), 94, 14)
    r.put(bench(70, WOOD), 72, 42)
    r.put(heap(ball(12, 10, STEEL), 2), 15, 48)
    r.put(drum(5, 22, GREEN), 20, 40)
    r.hang(drum(4, 16, GREEN).turned(), 28, 22)
    ripples = pixels("ssssssssssss ttXXtttttttt tttttttt55tt ttttttttttts")
    trough = block(84, 12, PINE).tile(2, 2, 80, 6, ripples).hline(1, 8, 82, "h")
    trough.stand(market.orange.recoloured(ORANGE, GOLD), 26, 7).stand(services.duck, 62, 7)
    r.put(trough, 70, 53)
    r.back.tile(35, 25, 2, 21, FALLING_WATER)
    for x in (44, 62, 82, 102):
        r.back.stand(fittings.bare.steam, x, 44 - x % 3)


def grand_piano() -> Canvas:
    lid = Canvas(46, 33).polygon([(9, 14), (36, 0), (42, 0), (44, 3), (20, 14)], "4")
    lid.line([(9, 14), (36, 0), (42, 0)], "5", 2).line([(35, 7), (37, 15)], "k")
    c = lid.outlined().tile(12, 15, 30, 2, pixels("kj ji"))
    for x in (7, 38):
        c.stamp(stacked(drum(5, 7, CHINA, 0), drum(4, 4, CHINA, 0), block(4, 3, GOLD)), x, 23)
    c.rect(17, 24, 1, 7, "j").hline(15, 31, 5, "k")
    c.box(8, 16, 39, 9, CHINA, 2).hline(11, 22, 33, "k")
    c.box(0, 19, 14, 6, CHINA).tile(1, 20, 12, 2, pixels("050505505 555555555"))
    return c.stamp(pixels("TTTT T11T TTTT T11T").outlined(), 5, 11)


@room("piano")
def piano_hall(r: Room) -> None:
    r.decorate(wallpaper(BLUE, STRIPES, dark=True), planks(), dado=WOOD)
    for x in (3, 105):
        r.back.stamp(Canvas(12, 44).tile(0, 0, 12, 44, pixels("bcba")).hline(0, 28, 12, "k"), x, 1)
    r.valance(fascias.swags(RED))
    r.beam(60, 6, length=38)
    r.back.ellipse(24, 44, 74, 10, "k").ellipse(26, 45, 70, 8, "b")
    r.put(grand_piano(), 60, 50)
    r.put(stool(RED), 30, 50)
    for x in r.seats[1:]:  # the audience's chairs, facing the piano
        r.put(sofa(20, RED), x, SEAT_ROW + 1)
    for x, y, colour in ((24, 20, "l"), (35, 12, "H"), (50, 11, "t"), (97, 22, "l")):
        r.hang(things.bare.note.silhouetted(colour), x, y)


@room("shrine")
def shrine(r: Room) -> None:
    r.decorate(wallpaper(GREEN, BOARDS, dark=True), flagstones())
    r.glow(30, 27, 18)
    offertory = block(24, 9, WOOD).tile(3, 2, 18, 3, pixels("LI"))
    r.put(stacked(things.lucky_cat, plinth(20, 6, GOLD), offertory), 31, 48)
    for x in (12, 48):
        r.put(drum(6, 41, RED, radius=0).rect(0, 36, 6, 5, "1"), x, 49)
    r.hang(block(48, 4, RED), 30, 12)
    r.hang(block(52, 4, RED), 30, 6)
    r.back.line([(3, 3), (10, 5), (49, 5), (56, 3)], "0", 2).box(26, 6, 8, 9, GOLD)
    r.back.tile(15, 17, 30, 2, pixels("hLK LKh"))
    for x in (19, 40):
        r.hang(things.bare.streamer, x, 19)
    r.back.tile(43, 23, 2, 16, pixels("c5 5c")).stand(things.bell, 44, 24)
    r.seating(block(22, 5, WOOD))  # a bench of bare boards for the worshipper


def gazebo() -> Canvas:
    c = Canvas(52, 42).stand(bench(30, CHINA), 26, 39)
    for x in (4, 16, 32, 44):
        c.stamp(drum(4, 26, CHINA, radius=0), x, 14)
    c.stamp(ball(48, 26, TEAL).cropped(0, 0, 48, 12), 2, 2).box(0, 13, 52, 4, CHINA)
    return c.box(0, 38, 52, 4, CHINA).stand(ball(5, 5, GOLD), 26, 4)


@room("garden")
def sky_garden(r: Room) -> None:
    r.decorate(sky_view(r.w, 44), grass())
    r.back.tile(2, 1, r.w - 4, 30, pixels("5" + "." * 21)).hline(2, 8, r.w - 4, "5")
    for x in range(-6, r.w, 22):
        r.back.stamp(foliage(30, 16, seed=x, size=7), x, 31)
    r.enclose()
    leaves = Canvas(34, 38).tile(0, 0, 34, 38, pixels("onnm nomn nnon")).masked(arch(34, 38, INK))
    leaves.ellipse(6, 6, 22, 22, CLEAR).rect(6, 17, 22, 21, CLEAR)
    rose_arch = leaves.outlined().padded(1)
    for index, place in enumerate(((2, 30), (2, 19), (5, 8), (16, 1), (27, 7), (31, 18), (31, 29))):
        rose_arch.stamp(things.rose.recoloured(RED, (RED, PINK)[index % 2]), *place)
    r.put(rose_arch, 32, 51)
    r.put(things.topiary, 68, 49)
    r.put(things.topiary.mirrored(), 166, 49)
    r.seating(bench(20, WOOD))
    r.put(gazebo(), 126, 49)
    r.put(lined_up(assorted(things.tulip, (GOLD, RED, VIOLET)), 22, -1), 88, 50)
    r.hang(things.butterfly, 80, 17)


@room("lounge")
def lounge(r: Room) -> None:
    r.decorate(wallpaper(GREEN, DIAMONDS, dark=True), carpet(RED), dado=WOOD)
    r.valance(fascias.cornice(WOOD))
    r.sign(things.armchair, GOLD)
    r.glow(76, 38, 18, "g")
    hearth = block(28, 20, CREAM).stand(arch(18, 15, "I"), 14, 20).stand(market.bare.fire, 14, 20)
    r.put(stacked(lined_up([fittings.candle], 26, gap=14), block(32, 4, WOOD), hearth), 76)
    r.hang(things.stag, 76, 9)
    for x in (49, 104):
        r.hang(poster(sky_view(8, 6).ellipse(0, 3, 12, 6, "n"), "T", GOLD), x, 11)
        r.put(sofa(25, LEATHER), x, 49)
    r.put_front(counter(26, WOOD, GOLD), 20)
    r.put_front(things.bell, 29, 40)


@room("lookout")
def lookout(r: Room) -> None:
    view = Canvas(r.w, 44).bands(0, 0, r.w, 40, "VWXP").ellipse(14, 12, 11, 11, "l")
    view.polygon([(50, 36), (76, 16), (82, 16), (110, 36)], "U")
    view.polygon([(69, 22), (76, 16), (82, 16), (89, 22), (82, 20), (78, 23)], "5")
    for x in range(0, r.w, 7):
        height = 9 + x * 5 % 9
        view.rect(x, 44 - height, 6, height, mix("U", "CWx"[x % 3], 0.45))
        view.tile(x + 1, 46 - height, 4, height, pixels("T. .."))
    r.decorate(view.stamp(things.balloon, 42, 9).stamp(fittings.bare.cloud, 96, 11), flagstones())
    r.back.tile(0, 1, r.w, 42, pixels("." * 38 + "42")).tile(2, 37, r.w - 4, 2, pixels("k i"))
    r.enclose()
    r.valance(fascias.band(STEEL))
    r.put(things.telescope, 24, 49)
    r.put(things.telescope, 66, 49)
    r.seating(bench(22, STEEL))
    r.put(things.telescope.mirrored(), 106, 49)


@room("waterfall")
def waterfall(r: Room) -> None:
    r.decorate(wallpaper(STEEL, PLAIN, dark=True), grass())
    chance = random.Random(3)
    for y in range(-4, 98, 11):
        for x in range(-8 + y % 2 * 9, r.w, 17):
            rock = ball(22 + chance.randrange(6), 17, chance.choice((STEEL, "1QRS", STEEL)))
            r.back.stamp(rock, x, y + chance.randrange(3))
    r.back.rect(41, 0, 38, 108, "U").tile(43, 0, 34, 108, FALLING_WATER)
    r.back.ellipse(14, 101, 92, 16, "2").ellipse(16, 102, 88, 13, "V")
    r.back.speckle(28, 108, 64, 5, "X5", 30)
    for x in range(36, 80, 7):
        r.back.stamp(ball(12, 10, "WX55"), x, 97 + x % 4)
    r.back.stamp(rainbow(96, 40).faded(170), 12, 54)
    for x, y in ((16, 14), (102, 10), (106, 52), (12, 56)):
        r.back.stand(foliage(28, 17, seed=x, size=7), x, y + 8)
    for x, y in ((32, 40), (88, 34), (10, 112), (24, 104), (108, 113), (96, 102)):
        r.back.stand(things.fern, x, y)
    r.back.stamp(market.bream.turned(), 56, 72)
    r.enclose()


@room("great_tree")
def elder_tree(r: Room) -> None:
    sky = Canvas(r.w, r.h).bands(0, 0, r.w, 172, ["V", "W", "X", tint(GREEN)], seam=8)
    r.decorate(sky, grass())
    for x in (-8, 20, 70, 94):
        r.back.stamp(foliage(36, 26, seed=x), x, 150)
    trunk = [(44, 0), (76, 0), (76, 90), (82, 108), (100, 119), (20, 119), (38, 108), (44, 90)]
    shape = Canvas(r.w, 120).polygon(trunk, INK)
    shape.line([(50, 44), (26, 24), (16, 4)], INK, 8).line([(70, 52), (94, 30), (104, 8)], INK, 8)
    bark = Canvas(r.w, 120).tile(0, 0, r.w, 120, pixels("KKJKLKK KKJKLKJ KLJKKKJ KLKKJKJ KKKKJKK"))
    bark.rect(68, 0, 52, 120, SHADOW).rect(73, 50, 47, 70, SHADOW).rect(45, 30, 3, 70, GLINT)
    r.back.stamp(bark.masked(shape).outlined("I", grow=False), 0, 60)
    r.back.ellipse(51, 112, 17, 20, "L").ellipse(53, 114, 13, 17, "I").stand(things.owl, 59, 130)
    r.back.tile(43, 146, 35, 3, pixels("ThL hLT LTh"))
    for x in (48, 59, 70):
        r.hang(things.bare.streamer, x, 149)
    for x, y in ((12, 96), (30, 108), (90, 112), (108, 94)):
        r.glow(x, y + 5, 9)
        r.suspend(fittings.lantern, x, y)
    for x, y, w, h in ((-14, 36, 76, 52), (58, 34, 76, 52), (14, 30, 92, 50), (2, 0, 116, 58)):
        r.back.stamp(foliage(w, h, seed=x, size=13), x, y)
    for index in range(11):
        r.back.stamp(market.orange, 8 + index * 37 % 100, 14 + index * 23 % 58)
    r.enclose()


@room("gold_statue")
def gold_statue(r: Room) -> None:
    r.decorate(wallpaper(RED, DIAMONDS, dark=True), chequers("1", "T"))
    r.back.stand(arch(32, 38, "u").outlined("k").outlined("i"), 30, 46)
    r.glow(30, 24, 14)
    r.valance(fascias.cornice(RED))
    r.put(plinth(24, 14, CHINA).rect(7, 5, 10, 4, "k").hline(9, 7, 6, "i"), 30, 48)
    r.put(things.founder, 32, 36)
    for x, y in ((18, 14), (41, 26), (17, 28)):
        r.back.stamp(fittings.bare.sparkle, x - 2, y)
    r.back.line([(8, 42), (16, 47), (44, 47), (52, 42)], "c")
    for x in (8, 52):
        r.put(stacked(ball(5, 5, GOLD), drum(3, 8, GOLD), block(7, 3, GOLD)), x, 51)
