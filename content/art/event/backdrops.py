"""The places where news is told, customers arrive and prizes are given."""

import random

from tools.artkit import *

from content.art.shared import town
from content.art.shared.festive import *
from content.art.shared.furniture import fittings
from content.art.shared.surfaces import chequers, planks


def radiant(c: Canvas, y: int, ground: Colour, ray: Colour) -> Canvas:
    sunburst(c.fill(ground), c.w // 2, y, ray, 14)
    return halo(c, c.w // 2, y, (62, 46, 32), translucent("T", 70))


def boards(c: Canvas, top: int) -> None:
    c.tile(0, top, c.w, c.h - top, planks()).hline(0, top, c.w, "J").hline(0, top + 1, c.w, SHADOW)
    c.ellipse(c.w // 2 - 76, top + 3, 152, c.h - top - 8, translucent("l", 110))
    c.box(-2, c.h - 4, c.w + 4, 5, WOOD)
    for x in range(c.w // 2 % 20, c.w, 20):
        c.stamp(pixels(".l5l. jkkkj iiiii"), x - 2, c.h - 6)


def flags_across(c: Canvas, y: int, sag: int) -> None:
    for left in (0, c.w // 2):
        bunting(c, (left, y), (left + c.w // 2, y), sag)


@picture("BG00")
def rejoicing(c: Canvas) -> None:
    radiant(c, 44, "g", "k").tile(0, 68, c.w, 12, chequers("T", "d")).hline(0, 67, c.w, "f")
    flags_across(confetti(c, 50, 62), 0, 9)
    c.stand(balloon_bunch(), 14, 56).stand(balloon_bunch(3), c.w - 14, 56)


@picture("BG01")
def downpour(c: Canvas) -> None:
    c.bands(0, 0, c.w, 68, ("u", mix("u", "U", 0.4), mix("u", "U", 0.7), "U"))
    c.stamp(town.skyline(c.w, 44, mix("u", "1"), mix("U", "1"), seed=5), 0, 24)
    c.rect(0, 68, c.w, 12, "1").hline(0, 68, c.w, "2")
    for x, y, w in ((14, 73, 34), (62, 75, 18), (152, 72, 40)):
        c.ellipse(x, y, w, 4, "U").hline(x + 6, y + 1, w // 3, "W")
    clouds = drawn("select/CLOUD_SUMMER").recoloured("WX5", "123")
    c.stamp(clouds, -14, -9).stamp(clouds.mirrored(), 70, -11)
    c.polygon([(96, 0), (124, 0), (152, 79), (68, 79)], translucent("X", 60))
    chance = random.Random(1)
    for _ in range(70):
        x, y = chance.randrange(c.w), chance.randrange(10, 72)
        c.line([(x, y), (x - 1, y + 4)], translucent("W", 150))
    c.stand(fittings.cat, 176, 71).stand(town.goods.umbrella.outlined(), 176, 62)


@picture("BG02")
def high_street(c: Canvas) -> None:
    c.bands(0, 0, c.w, 70, "VWX").stamp(drawn("select/CLOUD_SUMMER"), 70, -4)
    c.stamp(town.skyline(c.w, 50, mix("V", "X", 0.4), "X", seed=2), 0, 16)
    c.stand(drawn("select/TREE_SPRING").cropped(0, 0, 60, 66), 142, 70)
    for x, wall, roof, wares in ((182, PINK, BLUE, "bread fruit"), (222, GOLD, RED, "book vase")):
        c.stand(town.town_house(38, 3, wall, roof), x, 70)
        c.stand(town.shop_window(34, roof, wares), x, 70)
    c.stand(town.department_store(132, 1), 52, 70)
    c.tile(0, 70, c.w, 16, drawn("select/FLOOR00_SUMMER")).hline(0, 70, c.w, SHADOW)


@picture("BG03")
def unveiling(c: Canvas) -> None:
    radiant(c, 84, "s", mix("s", "t"))
    boards(confetti(c, 40, 110), 118)
    proscenium(c, RED, 36)


@picture("BG04")
def grand_hall(c: Canvas) -> None:
    radiant(c, 92, "G", "H").tile(0, 108, c.w, 28, chequers("T", "S")).hline(0, 107, c.w, "Q")
    c.polygon([(98, 108), (141, 108), (160, 135), (79, 135)], "k")
    c.polygon([(100, 108), (139, 108), (157, 135), (82, 135)], "b")
    side = Canvas(c.w, c.h).stand(town.shop_window(48, TEAL, "premium toy cake"), 28, 108)
    side.stand(town.arched_window(27, 40), 28, 64).stand(town.pillar(108, 10), 58, 108)
    side.stand(town.topiary(), 72, 114).stand(balloon_bunch(), 16, 128)
    c.stamp(side).stamp(side.mirrored())
    flags_across(c, 5, 12)
    c.stamp(town.cornice(c.w + 4), -2, 0)


@picture("BG05")
def award_night(c: Canvas) -> None:
    sunburst(c.fill("u"), c.w // 2, 73, mix("u", "v"), 14)
    c.speckle(0, 0, c.w, 116, "xl", 70)
    for x in (30, c.w - 30):
        c.polygon([(x - 3, 0), (x + 3, 0), (168, 122), (78, 122)], translucent("l", 44))
    boards(halo(c, c.w // 2, 73, (48, 40, 32, 24), translucent("x", 70)), 120)
    for index in range(12):
        x, y = around(c.w // 2, 73, 50, index / 12)
        if y < 112:
            c.stand(fittings.star, x, y + 4)
    c.box(93, 115, 60, 10, GOLD, 1).box(83, 123, 80, 9, RED, 1)
    proscenium(c, RED, 40)
