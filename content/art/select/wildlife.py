"""Birds, moles, and what the wind carries. Each layer of a frame is another kind."""

from tools.artkit import *

life = props("select/wildlife")


@animation("BIRD")
def birds() -> Frames:
    up, level, down = life.frames("bird")
    kinds = ("45", "1v", "KL")
    return hold([[wing.recoloured("45", kind) for kind in kinds] for wing in (up, level, down, level)], 4)


@animation("MOLE")
def mole() -> Frames:
    return hold(life.frames("mole") * 2, 6)


@animation("LEAF_SPRING")
def petals() -> Frames:
    return [[f, f.mirrored(), f.recoloured("FGH", "GH5")] for f in life.frames("petal")]


@animation("LEAF_SUMMER")
def rain() -> Frames:
    return [[Canvas(2, length).vline(0, 0, length, translucent("X", 170)) for length in (5, 7, 9)]]


@animation("LEAF_AUTUMN")
def leaves() -> Frames:
    return [[f, f.recoloured("efg", "abc"), f.recoloured("efg", "ijk")] for f in life.frames("leaf")]


@animation("LEAF_WINTER")
def snow() -> Frames:
    return [[flake, pixels("55 5X"), pixels(".5. 555 .5.")] for flake in life.frames("flake")]
