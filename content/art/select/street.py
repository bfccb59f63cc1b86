"""The street in front of the store: pavement and road, hedges, trees, arcades and lamps."""

from tools.artkit import *
from content.art.select.seasons import Season, clump, for_each_season, stamp_wrapping

PAVEMENT = 16  # rows of the picture above the kerb


@for_each_season("FLOOR00")
def pavement_and_road(c: Canvas, season: Season) -> None:
    paving = "4X5" if season.snowy else "RST"
    c.rect(0, 0, 32, PAVEMENT, paving[1])
    for course, y in enumerate(range(0, PAVEMENT, 4)):
        c.hline(0, y, 32, paving[0])
        for x in range(4 * (course % 2), 32, 8):
            c.vline(x, y, 4, paving[0]).hline(x + 1, y + 1, 3, paving[2])
    c.rect(0, PAVEMENT, 32, 40, mix("1", "2", 0.55)).speckle(0, 22, 32, 29, "2", 26, seed=1)
    c.rect(0, PAVEMENT, 32, 2, "4").rect(0, PAVEMENT + 2, 32, 2, "3").vline(0, PAVEMENT, 4, "2")
    c.hline(0, PAVEMENT + 4, 32, "1").hline(0, 23, 32, "3").rect(6, 39, 16, 2, "4")
    c.hline(0, 52, 32, "4").rect(0, 53, 32, 2, "3").hline(0, 55, 32, "2").vline(16, 52, 3, "2")
    if season.snowy:
        c.dither(0, 20, 32, 4, "X").dither(0, 49, 32, 3, "X")
    elif season.name != "SUMMER":
        c.speckle(0, 2, 32, 22, season.leaves[1], 3, seed=4)


@animation("FLOOR")
def street_piece() -> Frames:
    return [cut(0, 0, 32, 56).at(0, -PAVEMENT)] * 2


@for_each_season("BUSH")
def hedge(c: Canvas, season: Season) -> None:
    leaves = {"AUTUMN": "eijk", "WINTER": season.leaves}.get(season.name, GREEN)
    for x in range(0, 60, 6):
        stamp_wrapping(c, clump(9 + x % 4 // 2, leaves), x, 16)
    for seed, colour in enumerate(season.flowers):
        c.speckle(0, 9, 60, 5, colour, 6, seed=seed)
    c.hline(0, 15, 60, "2")


@picture("BUSH_INSIDE")
def flower_box(c: Canvas) -> None:
    for index, x in enumerate(range(9, 54, 6)):
        c.stand(clump(7, GREEN), x, 14)
        c.stamp(pixels(".c. clc .c.").recoloured("c", "cG5w"[index % 4]), x - 2, 6 + index % 2)
    c.box(4, 11, 52, 5, ORANGE)


@animation("BUSH")
def hedge_piece() -> Frames:
    return [cut(0, 0, 60, 16).at(0, -14)]


@picture("DEPART_EXTEND")
def building_plot(c: Canvas) -> None:
    c.rect(0, 14, 60, 10, "L").dither(0, 12, 60, 2, "L").speckle(0, 14, 60, 10, "K", 24, seed=1)
    c.tile(0, 14, 60, 2, pixels("kkk11 kk11k"))
    for x in (0, 30):
        c.box(x, 10, 4, 14, WOOD)


CROWN = ((30, 8, 20), (18, 16, 18), (42, 17, 18), (11, 29, 17), (48, 30, 16), (30, 22, 22),
         (20, 36, 18), (39, 37, 18))


@for_each_season("TREE")
def tree(c: Canvas, season: Season) -> None:
    c.rect(27, 44, 6, 52, "J").vline(28, 50, 46, "K").vline(32, 50, 46, "I")
    c.hline(25, 95, 10, "I").hline(26, 94, 8, "J").vline(30, 66, 4, "I").vline(29, 80, 3, "I")
    c.line([(29, 64), (19, 50)], "J", 2).line([(31, 60), (41, 49)], "I", 2)
    for x, top, size in CROWN:
        c.stand(clump(size, season.leaves), x, top + size)
    if season.snowy:
        for seed, colour in enumerate("kcw"):
            c.speckle(14, 24, 34, 28, colour, 6, seed=seed)


@animation("TREE")
def tree_piece() -> Frames:
    return [cut(0, 0, 60, 96).at(0, -96)]


def arcade(post: str) -> Canvas:
    c = Canvas(60, 48)
    return c.box(28, 8, 4, 40, post).box(26, 44, 8, 4, post).hline(24, 12, 12, post[-3])


@animation("WALKWAY_ROOF")
def covered_ways() -> Frames:
    plain = arcade(GREY).box(-1, 5, 62, 6, GREY).tile(0, 7, 60, 2, pixels("443 443"))

    awning = arcade(TEAL).tile(0, 3, 60, 8, pixels("cccccTTTTT")).hline(0, 2, 60, "b")
    awning.tile(0, 11, 60, 2, pixels("bbbbbRRRRR .bbb..RRR."))

    glass = arcade(GOLD).rect(0, 1, 60, 9, translucent("W", 200))
    for x in range(0, 60, 10):
        glass.vline(x, 1, 9, "j").line([(x + 6, 3), (x + 3, 7)], "5")
    glass.hline(0, 0, 60, "k").box(-1, 9, 62, 4, GOLD)
    for x in (10, 50):
        glass.vline(x, 13, 3, "i").stand(clump(7, GREEN).dot(2, 2, "G").dot(4, 4, "G"), x, 22)
    return [place(frame).at(0, -48) for frame in (plain, awning, glass)]


@animation("STREET_LIGHT")
def street_lights() -> Frames:
    def lamp(glass: str, lit: bool) -> Sprite:
        c = Canvas(32, 76)
        if lit:
            c.ellipse(0, 0, 32, 32, translucent("k", 50)).ellipse(6, 6, 20, 20, translucent("l", 80))
        c.rect(15, 22, 2, 50, "q").vline(15, 22, 50, "r").box(13, 64, 6, 12, "qqrs")
        c.stand(props("select/wildlife").lantern.recoloured("WX", glass), 16, 23)
        return place(c).at(-16, -76)

    return [lamp("WX", lit=False), lamp("kl", lit=True)]
