"""The land behind and below the store: mountains, the town on its meadows, and the earth."""

import math
import random

from tools.artkit import *
from content.art.select.seasons import SEASONS, Season, clump, for_each_season, stamp_wrapping

life = props("select/wildlife")


def wave(x: int, parts: list[tuple[int, float, float]]) -> int:
    """A height that repeats every 240: each part is a number of crests, a size and a phase."""
    return round(sum(size * math.sin(x * crests * math.tau / 240 + at) for crests, size, at in parts))


@for_each_season("MOUNTAIN")
def mountains(c: Canvas, season: Season) -> None:
    shade, light = mix("U", "C", 0.2), mix("U", "W", 0.4)
    snow_depth = {"SPRING": 8, "SUMMER": 0, "AUTUMN": 5, "WINTER": 20}[season.name]
    for peak, top in ((150, 12), (205, 6), (100, 16), (48, 0)):
        for dx in range(-70, 71):
            x, ridge = (peak + dx) % 240, top + abs(dx) * 3 // 5 + (dx % 7 == 0)
            for y in range(ridge, 45):
                lit = dx < (y - top) // 3 + (y // 3) % 2 * 2 - 1
                snowy = y < snow_depth + top // 2 + abs(dx % 6 - 3) - 1 and snow_depth
                c.dot(x, y, ("5" if lit else "W") if snowy else (light if lit else shade))
    foothills = mix(season.grass[1], "V", 0.55)
    for x in range(240):
        c.vline(x, 35 + wave(x, [(3, 3, 1), (7, 1.5, 0)]), 20, foothills)


def house(width: int, height: int, roof: str, season: Season) -> Canvas:
    c = Canvas(width + 4, height + 6)
    c.rect(2, 6, width, height, "T").rect(width - 1, 6, 3, height, "R").hline(2, 6, width, "R")
    c.rect(width - 3, 0, 2, 3, "K")
    c.polygon([(0, 5), (4, 1), (width - 1, 1), (width + 3, 5)], "5" if season.snowy else roof[2])
    c.hline(0, 5, width + 4, roof[1])
    for y in range(8, height + 3, 5):
        for x in range(4, width - 2, 4):
            c.rect(x, y, 2, 2, "U")
    return c.rect(width - 4, height + 2, 2, 4, "K")


def hazy(thing: Canvas) -> Canvas:
    return thing.copy().stamp(thing.silhouetted("W").faded(70))


@for_each_season("GROUND")
def meadows(c: Canvas, season: Season) -> None:
    grass = season.grass
    far, near = mix(grass[2], "W", 0.4), mix(grass[2], grass[3], 0.25)
    for x in range(240):
        crest = 17 + wave(x, [(2, 3, 0.5), (5, 1, 2)])
        c.vline(x, crest, 130, far).dot(x, crest, mix(grass[3], "W", 0.3))

    rng = random.Random(7)
    for x in range(4, 240, 13):
        leaves = season.leaves if x % 3 else (season.leaves if season.snowy else GREEN)
        stamp_wrapping(c, hazy(clump(rng.randrange(7, 11), leaves)), x, 27 + rng.randrange(6))
    town = ((22, 12, 8, RED), (44, 16, 13, BLUE), (66, 12, 8, ORANGE), (128, 12, 18, TEAL),
            (148, 16, 8, RED), (205, 12, 8, VIOLET))
    for x, width, height, roof in town:
        stamp_wrapping(c, hazy(house(width, height, roof, season)), x, 38 + x % 4)

    for x in range(240):
        crest = 44 + wave(x, [(1, 3, 2), (4, 1.5, 0)])
        c.vline(x, crest, 130, near).dot(x, crest, grass[3])
    c.dither(0, 60, 240, 6, grass[2]).rect(0, 66, 240, 64, grass[2])
    for _ in range(90):
        x, y = rng.randrange(237), rng.randrange(50, 126)
        c.stamp(pixels("n.n .n.").recoloured("n", [mix(grass[1], grass[2], 0.4)]), x, y)
    for seed, colour in enumerate("" if season.snowy else season.flowers):
        c.speckle(0, 50, 240, 78, colour, 40, seed=seed)


@picture("UNDERGROUND")
def earth(c: Canvas) -> None:
    strata = ("K", mix("K", "J", 0.4), mix("K", "J", 0.75), "J")
    for layer, colour in enumerate(strata):
        for x in range(240):
            top = layer and 32 * layer + wave(x, [(2, 4, layer * 2), (9, 1.2, layer)])
            c.vline(x, top, 130, colour)
    c.rect(0, 0, 240, 4, "Q").speckle(0, 0, 240, 5, "2", 120, seed=1).hline(0, 5, 240, "J")
    c.speckle(0, 8, 240, 60, "L", 50, seed=2).speckle(0, 20, 240, 100, "I", 70, seed=3)
    rng = random.Random(5)
    for _ in range(16):
        c.stamp(pixels(".RR. RQQJ .JJ."), rng.randrange(236), rng.randrange(10, 116))
    c.stamp(life.fossil, 52, 74).stamp(life.bone, 170, 40).stamp(life.pot, 198, 98)


@animation("GROUND")
def ground_pieces() -> Frames:
    whole = cut(0, 0, 240, 130)
    return [whole, whole, None, whole.at(0, -145)]


@animation("BG_RIVAL")
def rival_backdrops() -> Frames:
    def view(season: Season) -> Canvas:
        c = Canvas(240, 100).bands(0, 0, 240, 70, ("V", mix("V", "W", 0.5), "W", "X"), 4)
        c.stamp(drawn(f"select/MOUNTAIN_{season.name}"), 0, 10)
        return c.stamp(drawn(f"select/GROUND_{season.name}"), 0, 34)

    return [view(season) for season in SEASONS]
