"""The public halls: walkway, lobby and atrium."""

from tools.artkit import *

from content.art.shared.furniture import *
from content.art.shared.rooms import Room, room
from content.art.shared.surfaces import *

MARBLE = chequers("S", "T")


def hall(r: Room) -> None:
    """Without party walls, so that a run of halls is one long gallery."""
    r.back.tile(0, 0, r.w, r.wall_foot, wallpaper(PINE, PINSTRIPES))
    r.panel(TEAL)
    r.lay_floor(MARBLE)
    pilaster = drum(10, r.wall_foot + 1, "RST5", radius=0).box(0, 4, 10, 4, "RST5")
    pilaster.box(0, pilaster.h - 5, 10, 5, "RST5")
    for x in (0, r.w):
        r.back.stand(pilaster, x, r.wall_foot + 1)
    r.valance(pixels("55 SS RT RR"), inset=0)
    r.back.hline(0, 0, r.w, "Q")


def arched_window(w: int, h: int) -> Canvas:
    panes = sky_view(w, h).vline(w // 2, 0, h, "T")
    for y in range(w // 2, h - 4, 13):
        panes.hline(0, y, w, "T")
    glazed = panes.masked(arch(w, h, INK)).outlined("T").outlined("R")
    return stacked(glazed, block(w + 8, 3, "QRT5"), overlap=2)


@room("walkway")
def walkway(r: Room) -> None:
    hall(r)
    r.hang(arched_window(19, 20), 30, 9)


@picture("BUILDING_LOBBY")
def lobby(_: Canvas) -> Canvas:
    r = Room()
    hall(r)
    r.glow(30, 24, 13)
    r.suspend(fittings.chandelier, 30, 19, "j")
    for x in (9, 51):
        r.put(fittings.plant, x)
    return r.picture()


def banner(ramp: str, length: int) -> Canvas:
    cloth = Canvas(7, length, ramp[2]).vline(6, 0, length, ramp[1]).hline(0, 0, 7, "k")
    cloth.polygon([(0, length), (3, length - 4), (6, length)], CLEAR)
    return cloth.stamp(fittings.bare.star, 0, 6).hline(0, length - 7, 7, "k").outlined()


@room("atrium")
def atrium(r: Room) -> None:
    hall(r)
    r.hang(arched_window(27, 78), 30, 10)
    r.back.polygon([(17, 90), (43, 90), (54, 117), (24, 117)], translucent("l", 60))
    for x, ramp in ((9, RED), (51, TEAL)):
        r.hang(banner(ramp, 30), x, 7)
        r.put(fittings.palm, x + (2 if x < 30 else -2))
    r.back.tile(0, 45, r.w, 9, pixels("kkkk iiii .j.. jjj. .j.. .j.. .j.. jjj. iiii"))
    r.back.stamp(drawn("tenant/BUILDING_ROUTE").cropped(0, 54, r.w, 10), 0, 54)
    r.back.rect(0, 64, r.w, 2, SHADOW)
