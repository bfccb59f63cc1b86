"""Skies, suns and clouds."""

import math
import random

from tools.artkit import *
from content.art.select.seasons import Season, for_each_season

# From the zenith down to the horizon.
SKIES = {
    "SUNNY": ("w", "V", "W", "X"),
    "CLOUDY": ("U", mix("V", "3", 0.5), mix("W", "4", 0.5), "4"),
    "RAIN": (mix("U", "1", 0.5), mix("U", "2", 0.5), mix("V", "2", 0.5), "3"),
    "HEAVY_RAIN": ("1", mix("1", "U", 0.4), "2", mix("2", "3", 0.5)),
    "SNOW": (mix("U", "C", 0.4), mix("V", "D", 0.5), mix("W", "D", 0.5), "X"),
    "NIGHT": (mix("u", "0", 0.4), "u", "A", mix("B", "E", 0.5)),
}


def graded(c: Canvas, stops: tuple) -> Canvas:
    steps = [mix(a, b, share) for a, b in zip(stops, stops[1:]) for share in (0, 0.33, 0.66)]
    return c.bands(0, 0, c.w, c.h, steps + [stops[-1]], 6)


def starry(c: Canvas) -> None:
    c.speckle(0, 4, c.w, 380, "x", 70, seed=1).speckle(0, 4, c.w, 320, "l", 40, seed=2)
    rng = random.Random(3)
    for _ in range(9):
        c.stamp(pixels(".x. x5x .x."), rng.randrange(c.w - 3), rng.randrange(8, 340))


for weather, stops in SKIES.items():
    if weather == "NIGHT":
        picture("SKY_NIGHT")(lambda c, stops=stops: starry(graded(c, stops)))
    else:
        picture(f"SKY_{weather}")(lambda c, stops=stops: graded(c, stops))


def cloud(puffs: list[tuple[int, int]], ramp: str) -> Canvas:
    """Puffs, each an x and a size, on one flat base."""
    c = Canvas(48, 24)
    for colour, rise, inset in ((ramp[0], 0, 0), (ramp[1], 2, 0), (ramp[2], 4, 1)):
        for x, size in puffs:
            top = 22 - size * 3 // 4 - (rise > 0)
            c.ellipse(x + inset, top, size - 3 * inset, size * 3 // 4 + 2 - rise, colour)
    return c.cropped(0, 0, 48, 22)


CLOUDS = (
    [(1, 14), (9, 22), (24, 18), (35, 12)],
    [(8, 12), (15, 17), (27, 11)],
    [(0, 10), (7, 13), (17, 11), (25, 15), (37, 10)],
    [(3, 12), (11, 16), (19, 26)],
)
CLOUD_RAMPS = {"SPRING": "DX5", "SUMMER": "WX5", "AUTUMN": "hT5", "WINTER": "34X"}


@for_each_season("CLOUD")
def clouds(c: Canvas, season: Season) -> None:
    for index, puffs in enumerate(CLOUDS):
        c.stamp(cloud(puffs, CLOUD_RAMPS[season.name]), 48 * index, 0)


@animation("CLOUD")
def cloud_shapes() -> Frames:
    return [cut(48 * index, 0, 48, 24) for index in range(len(CLOUDS))]


@picture("SUN_SUNNY")
def sun(c: Canvas) -> None:
    for ray in range(12):
        dx, dy = math.cos(ray * math.pi / 6), math.sin(ray * math.pi / 6)
        reach = 22 if ray % 2 else 19
        c.line([(round(23.5 + dx * r), round(23.5 + dy * r)) for r in (16, reach)], "l", 2)
    c.ellipse(10, 10, 28, 28, "g").ellipse(10, 10, 27, 27, "k").ellipse(13, 13, 15, 13, "l")


def veiled_sun(c: Canvas, glow: str, ramp: str) -> None:
    c.ellipse(11, 9, 26, 26, translucent(glow, 170)).stamp(cloud(CLOUDS[0], ramp), 0, 18)


picture("SUN_CLOUDY")(lambda c: veiled_sun(c, "k", "345"))
picture("SUN_RAIN")(lambda c: veiled_sun(c, "R", "234"))
picture("SUN_HEAVY_RAIN")(lambda c: veiled_sun(c, "2", "123"))
picture("SUN_SNOW")(lambda c: veiled_sun(c, "5", "DX5"))


@picture("SUN_NIGHT")
def moon(c: Canvas) -> None:
    c.ellipse(6, 6, 36, 36, translucent("l", 36)).ellipse(11, 11, 26, 26, "R")
    c.ellipse(11, 11, 25, 25, "l")
    for x, y, size in ((17, 17, 5), (26, 22, 6), (19, 28, 4), (27, 15, 3)):
        c.ellipse(x, y, size, size, "S")


@animation("BG")
def backdrop() -> Frames:
    sky = cut(0, 0, 240, 480).at(0, -480)
    mountains = cut(0, 0, 240, 45).at(0, -28)
    return [sky, cut(0, 0, 48, 48).at(-24, -24), None, mountains]


TINTS = {"SPRING": "G", "SUMMER": "l", "AUTUMN": "g", "WINTER": "w"}


@for_each_season("SCREEN_EFFECT")
def tint(c: Canvas, season: Season) -> None:
    c.fill(translucent(TINTS[season.name], 8))


@animation("WINDOW_PRODUCTION")
def opening_window() -> Frames:
    return [Canvas(120, 120).box(0, 0, 120, 120, TEAL, 4).box(3, 3, 114, 114, CREAM, 2)]
