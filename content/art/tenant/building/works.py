"""What covers a shop: scaffolding while it is built, and a grille while it is closed."""

from tools.artkit import *

from content.art.shared.furniture import *
from content.art.shared.rooms import CORRIDOR_TOP, FLOOR_HEIGHT, Room
from content.art.shared.surfaces import *

parts = Things("tenant/building/parts")

HAZARD = pixels("kkk111 1kkk11 11kkk1")


def building_site(stage: int) -> Canvas:
    """Girders, then brickwork, then paint."""
    r = Room()
    r.back.tile(0, 0, 60, 44, wallpaper(STEEL, PANELS))
    r.lay_floor(flagstones(STEEL))
    c = r.back.line([(2, 4), (57, 43)], "b", 2).line([(57, 4), (2, 43)], "b", 2)
    built = (6, 26, 44)[stage]
    c.tile(0, 44 - built, 60, built, wallpaper(ORANGE, BRICKS))
    if stage == 2:
        c.polygon([(0, 0), (44, 0), (44, 20), (36, 20), (36, 43), (0, 43)], tint(TEAL))
    c.box(-1, 0, 62, 5, RED).tile(0, 2, 60, 1, pixels("..a.."))
    for x in (4, 54):
        c.rect(x, 0, 2, 52, "3").vline(x + 1, 0, 52, "1")
    c.box(0, 25, 60, 4, PINE)
    c.stand(parts.builder, (16, 42, 34)[stage], 26 if stage else 50)
    c.stand(parts.paint if stage == 2 else heap(block(7, 4, ORANGE), 3, 3), 18, 26)
    c.stamp(Canvas(28, 3).tile(0, 0, 28, 3, HAZARD).outlined(INK), 22, 48)
    return c.rect(25, 53, 2, 5, "1").rect(47, 53, 2, 5, "1").stand(parts.cone, 11, 58)


picture("CONSTRUCT_W1H1")(lambda c: sheet(building_site(stage) for stage in range(3)))


def shutter(c: Canvas) -> None:
    """The dark shop shows through, so that the store can still be read at night."""
    bottom = c.h - FLOOR_HEIGHT + CORRIDOR_TOP
    slats = pixels("4 3 2")
    c.rect(0, 0, 60, bottom, translucent("u", 110))
    c.tile(0, 0, 60, bottom, pixels("333333 2..... ...... 333333 ...2.. ......").faded(170))
    c.tile(0, 0, 60, 6, slats).tile(0, bottom - 15, 60, 12, slats)
    c.tile(0, bottom - 3, 60, 3, pixels("s r q")).box(26, bottom - 8, 8, 4, GOLD)
    c.vline(0, 0, bottom, "2").vline(59, 0, bottom, "2")


for floors in (1, 2, 3):
    picture(f"SHUTTER_W1H{floors}")(shutter)
