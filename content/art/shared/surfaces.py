"""Wallpapers and floors: small patterns that a room repeats. Each takes the ramp to make it in."""

from tools.artkit import *


def tint(ramp: str, depth: float = 0.0) -> Colour:
    """A ramp's wall colour, paler than any furniture. A depth of 1 is the ramp's body colour."""
    return mix(mix(ramp[-1], "T", 0.5), ramp[-2], depth)


def dusk(ramp: str, light: float = 0.0) -> Colour:
    """A ramp's wall colour for a dimly lit room."""
    return mix(mix(ramp[0], "1", 0.3), ramp[1], light)


def wallpaper(ramp: str, motif: str, dark: bool = False) -> Canvas:
    """From rows in which 0 is the ground, 1 a soft mark, 2 a strong one and 3 a highlight."""
    if dark:
        tones = [dusk(ramp, 0.25), dusk(ramp, 0.5), dusk(ramp, 0.9), dusk(ramp)]
    else:
        tones = [tint(ramp), tint(ramp, 0.2), tint(ramp, 0.45), mix(tint(ramp), WHITE, 0.7)]
    return pixels(motif).recoloured("0123", tones)


PLAIN = "0"
STRIPES = "00001111"
PINSTRIPES = "000001"
DOTS = "00000000 02200000 02200000 00000000 00000000 00000330 00000330 00000000"
DIAMONDS = "10000000 01000001 00100010 00010100 00002000 00010100 00100010 01000001"
TILES = "333331 300001 300001 300001 300001 111111"
BRICKS = "0000000002 0000000002 1111111112 2222222222 0000200000 0000200000 1111211111 2222222222"
BOARDS = "3000002 3000002 3001002 3001002 3000002 3000002 3000102 3000002 3000002"
WAVES = "0011110000 0100001000 1001100100 0010010011 1000000111 0100001000 0010010011"
LATTICE = "22222222 23333333 20000000 20000000 20000000 20000000 20000000"
PANELS = "3333333333333332 3100000000000102 " + "3000000000000002 " * 9 + "2222222222222222"
SPRIGS = """
    000000000000 002000000000 023200000000 002000000000 001000000000 000000000000
    000000000000 000000002000 000000023200 000000002000 000000001000 000000000000"""


def _flooring(ramp: str, motif: str) -> Canvas:
    _, shade, body, light = ramp[-4:]
    tones = [mix(body, light, 0.55), mix(body, light, 0.2), mix(shade, body, 0.6), light]
    return pixels(motif).recoloured("0123", tones)


def planks(ramp: str = "JKLh") -> Canvas:
    rows = """
        00000000000000000002 00011110000001100002 22222222222222222222
        00000000020000000000 01100000020001110000 22222222222222222222"""
    return _flooring(ramp, rows)


def carpet(ramp: str) -> Canvas:
    return _flooring(ramp, "222222 221222 222222 222221")


def flagstones(ramp: str = GREY) -> Canvas:
    rows = "3333333332 0000000002 0000001112 2222222222 3333233333 0000200000 0111200000 2222222222"
    return _flooring(ramp, rows)


def chequers(first: Colour, second: Colour) -> Canvas:
    return Canvas(12, 6, first).rect(0, 0, 6, 3, second).rect(6, 3, 6, 3, second)


def tatami() -> Canvas:
    straw = Canvas(30, 5, mix("p", "R")).dither(0, 0, 30, 4, mix("p", "S"))
    return straw.hline(0, 4, 30, "n").vline(29, 0, 5, "n")


def grass() -> Canvas:
    return Canvas(20, 10, "o").speckle(0, 0, 20, 10, "npp", 18)


def sand() -> Canvas:
    return Canvas(20, 10, "h").speckle(0, 0, 20, 10, "Ll", 20)
