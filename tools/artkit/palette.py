"""The shared palette. A colour is one character, and a ramp is a string of them, dark to light."""

from tools.content.sources import CONTENT, source_lines

Rgba = tuple[int, int, int, int]
Colour = str | Rgba

CLEAR = "."
COLOURS: dict[str, Rgba] = {CLEAR: (0, 0, 0, 0)}
RAMPS: dict[str, str] = {}


def _read_palette() -> None:
    for _, line in source_lines(CONTENT / "art" / "palette.txt"):
        name, characters, *codes = line.split()
        RAMPS[name] = characters
        for character, code in zip(characters, codes, strict=True):
            red, green, blue, alpha = bytes.fromhex(code.ljust(8, "f"))
            COLOURS[character] = (red, green, blue, alpha)


_read_palette()

GREY = RAMPS["GREY"]
RED = RAMPS["RED"]
ORANGE = RAMPS["ORANGE"]
GOLD = RAMPS["GOLD"]
GREEN = RAMPS["GREEN"]
TEAL = RAMPS["TEAL"]
BLUE = RAMPS["BLUE"]
VIOLET = RAMPS["VIOLET"]
PINK = RAMPS["PINK"]
WOOD = RAMPS["WOOD"]
SKIN = RAMPS["SKIN"]
CREAM = RAMPS["CREAM"]
SKY = RAMPS["SKY"]
SHADOW = RAMPS["SHADOW"]
GLINT = RAMPS["GLINT"]
INK = GREY[0]
WHITE = GREY[-1]

_PLACES = {COLOURS[c]: (ramp, step) for ramp in RAMPS.values() for step, c in enumerate(ramp)}


def rgba(colour: Colour) -> Rgba:
    if not isinstance(colour, str):
        return colour
    if colour not in COLOURS:
        raise ValueError(f"'{colour}' is not a colour of the palette")
    return COLOURS[colour]


def mix(first: Colour, second: Colour, share: float = 0.5) -> Rgba:
    """A colour between two others, for the few things that the palette cannot serve."""
    channels = zip(rgba(first), rgba(second))
    red, green, blue, alpha = (round(a + (b - a) * share) for a, b in channels)
    return red, green, blue, alpha


def translucent(colour: Colour, alpha: int) -> Rgba:
    red, green, blue, _ = rgba(colour)
    return red, green, blue, alpha


def shifted(colour: Rgba, steps: int) -> Rgba:
    """The colour so many steps lighter on its ramp. A colour outside the palette stays as it is."""
    if colour not in _PLACES:
        return colour
    ramp, step = _PLACES[colour]
    return COLOURS[ramp[min(max(step + steps, 0), len(ramp) - 1)]]


def outline_of(colour: Rgba) -> Rgba:
    """The darkest shade of a colour's ramp; light greys get a softer one than ink."""
    if colour not in _PLACES:
        return mix(colour, INK, 0.6)
    ramp, step = _PLACES[colour]
    return COLOURS[ramp[1 if ramp == GREY and step > 2 else 0]]
