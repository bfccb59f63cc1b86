"""Fixtures and scenery that the shops of several departments use. Each returns a new canvas."""

from collections.abc import Sequence

from tools.artkit import *

from content.art.shared.furniture import *

SNOW = "3455"  # a ramp to recolour goods with


def ring(w: int, h: int, colour: Colour, thickness: int = 1) -> Canvas:
    hole = (thickness, thickness, w - 2 * thickness, h - 2 * thickness)
    return Canvas(w, h).ellipse(0, 0, w, h, colour).ellipse(*hole, CLEAR)


def oval(w: int, h: int, *colours: Colour, step: int = 1) -> Canvas:
    """Ellipses one inside another, from the outside in."""
    c = Canvas(w, h)
    for index, colour in enumerate(colours):
        inset = index * step
        c.ellipse(inset, inset, w - 2 * inset, h - 2 * inset, colour)
    return c


def patterned(w: int, h: int, motif: str) -> Canvas:
    return Canvas(w, h).tile(0, 0, w, h, pixels(motif))


def netting(w: int, h: int, colour: Colour) -> Canvas:
    return patterned(w, h, "0... .0.0 ..0. .0.0").recoloured(INK, [colour])


def on_pole(thing: Canvas, height: int, ramp: str = STEEL) -> Canvas:
    edge, shade, _, light = ramp[-4:]
    pole = Canvas(8, height).vline(3, 0, height, light).vline(4, 0, height, edge)
    return stacked(thing, pole.hline(1, height - 2, 6, shade).hline(0, height - 1, 8, edge))


def on_tripod(thing: Canvas, height: int, ramp: str = WOOD) -> Canvas:
    legs = Canvas(16, height)
    for foot in (0, 7, 14):
        legs.line([(7, 0), (foot, height - 1)], ramp[-2])
        legs.line([(8, 0), (foot + 1, height - 1)], ramp[-4])
    return stacked(thing, legs, overlap=2)


def display_table(w: int, goods: Sequence[Canvas], ramp: str = WOOD, gap: int = 0) -> Canvas:
    top = Canvas(w, 8).box(2, 2, 3, 6, ramp).box(w - 5, 2, 3, 6, ramp).box(0, 0, w, 4, ramp)
    return stacked(lined_up(goods, w, gap), top)


def terraces(w: int, rows: Sequence[Sequence[Canvas]], ramp: str, inset: int = 6) -> Canvas:
    """Goods on steps that narrow towards the top, given from the top down."""
    steps = []
    for index, goods in enumerate(rows):
        width = w - inset * (len(rows) - 1 - index)
        steps += [lined_up(goods, width - 2), block(width, 4, ramp)]
    return stacked(*steps)


def clothes_rail(w: int, h: int, clothes: Sequence[Canvas], gap: int = -1) -> Canvas:
    c = Canvas(w, h).stamp(rail(w, clothes, "1", gap))
    for x in (1, w - 2):
        c.vline(x, 0, h, "2").hline(x - 1, h - 1, 3, "1")
    return c


def curtain(w: int, h: int, ramp: str, tied: bool = False) -> Canvas:
    """Hanging in folds; a tied one is gathered to the left."""
    c = patterned(w, h, "bcdccb").recoloured(RED, ramp[-4:])
    if tied:
        waist = h * 2 // 3
        c.polygon([(w, 2), (w - 3, h // 3), (3, waist), (6, h), (w, h)], CLEAR)
        c.rect(0, waist - 1, 4, 2, "k")
    return c.outlined(ramp[-4])


def mirror(w: int, h: int, ramp: str = GOLD) -> Canvas:
    glass = Canvas(w - 4, h - 4).bands(0, 0, w, h, "XW", seam=2)
    glass.line([(1, h // 2), (w // 2, 1)], WHITE, 2).line([(3, h // 2 + 4), (w - 5, 4)], WHITE)
    return round_window(glass, ramp)


def screen(view: Canvas, ramp: str = IRON) -> Canvas:
    return framed(view.copy().line([(0, 3), (3, 0)], GLINT), ramp)


def loudspeaker(w: int, h: int, ramp: str = IRON) -> Canvas:
    c = block(w, h, ramp).stand(oval(w - 4, w - 4, "3", "0", "1", "1", "2"), w // 2, h - 2)
    return c.stand(oval(4, 4, "3", "0"), w // 2, 7) if h > w + 3 else c


def truss(length: int, ramp: str = STEEL) -> Canvas:
    """A lattice girder lying flat, 7 deep."""
    motif = "dddddddd bcbbbbbb .c.....b ..c...b. ...c.b.. ccccbccc aaaaaaaa"
    return patterned(length, 7, motif).recoloured(RED, ramp[-4:])


def night_sky(w: int, h: int, colours: Sequence[Colour] = "0uA") -> Canvas:
    c = Canvas(w, h).bands(0, 0, w, h, colours)
    return c.speckle(0, 0, w, h, "5lxw", w * h // 55, seed=w)


def water(w: int, h: int, ramp: str = SKY) -> Canvas:
    ripples = """
        cccccccccccccccccccccc ccdddccccccccccccccccc cccccccccccccbbbcccccc
        cccccccccccccccccccccc ccccccccccccccccddddcc cccccbbbcccccccccccccc"""
    return patterned(w, h, ripples).recoloured(RED, (ramp[0], ramp[0], ramp[1], ramp[-1]))


def basin(w: int, h: int, rim: str, liquid: str = SKY) -> Canvas:
    """A round pool seen from a little above."""
    c = Canvas(w, h).rect(0, 3, w, h - 3, rim[-4], h // 2).rect(1, 3, w - 2, h - 4, rim[-3], h // 2)
    c.rect(0, 0, w, h - 3, rim[-4], h // 2).rect(1, 1, w - 2, h - 5, rim[-1], h // 2)
    surface = Canvas(w - 6, h - 8).rect(0, 0, w - 6, h - 8, INK, h // 2)
    return c.stamp(water(w - 6, h - 8, liquid).rect(0, 0, w, 1, SHADOW).masked(surface), 3, 3)


def mountain(w: int, h: int, ramp: str = BLUE) -> Canvas:
    middle = w // 2
    shape = Canvas(w, h).polygon([(0, h), (middle - 3, 0), (middle + 3, 0), (w, h)], ramp[-2])
    c = shape.copy().polygon([(middle + 2, 0), (middle + w // 8, h), (w, h), (w, 0)], ramp[-3])
    c.rect(0, 0, w, h // 3, WHITE).tile(0, h // 3, w, 2, pixels("555.5. .5...."))
    return c.masked(shape)


def fir(h: int, frosting: Colour = "o") -> Canvas:
    w = h * 2 // 3 | 1
    middle = w // 2
    c = Canvas(w, h).rect(middle - 1, h - 4, 3, 4, "J")
    for tier in (3, 2, 1):
        foot, reach = (h - 3) * tier // 3, middle * (tier + 1) // 4
        tip = (middle, max(foot - h // 2, 0))
        c.polygon([tip, (middle - reach, foot), (middle + reach, foot)], "n")
        c.polygon([tip, (middle - reach + 1, foot - 2), (middle + 1, foot - 3)], frosting)
        c.hline(middle - reach + 1, foot, 2 * reach, "m")
    return c.outlined("m")


def skyline(w: int, h: int, ramps: tuple[str, ...]) -> Canvas:
    towers = []
    for index, share in enumerate((7, 10, 6, 9, 5, 8)):
        tower = block(12, h * share // 10, ramps[index % len(ramps)])
        towers.append(tower.tile(3, 3, 6, tower.h - 4, pixels("ll.. ll.. ....")))
    return lined_up(towers, w, -1)


def rope_barrier(w: int, span: int = 20) -> Canvas:
    c = Canvas(w, 10)
    for x in range(1, w, span):
        c.line([(x, 2), (x + span // 4, 5), (x + span * 3 // 4, 5), (x + span, 2)], "b")
        c.stamp(pixels("lk. kj. .j. .j. .j. .j. .j. .j. kjj iii"), x - 1)
    return c.cropped(0, 0, (w - 2) // span * span + 3, 10)


def scatter(c: Canvas, things: Sequence[Canvas], *points: tuple[int, int]) -> None:
    """Things in turn, each centred on a point."""
    for index, (x, y) in enumerate(points):
        thing = things[index % len(things)]
        c.stamp(thing, x - thing.w // 2, y - thing.h // 2)


def twinkle(c: Canvas, *points: tuple[int, int]) -> None:
    scatter(c, [fittings.bare.sparkle], *points)


def spotlight(c: Canvas, source: tuple[int, int], spot: tuple[int, int], colour: Colour) -> None:
    x, y = spot
    c.polygon([source, (x - 11, y), (x + 11, y)], translucent(colour, 56))
    scatter(c, [block(6, 6, IRON, 1).rect(2, 3, 2, 2, colour)], source)
