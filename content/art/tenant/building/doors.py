"""The entrance and the elevator. A sheet's column is a frame, and its row a layer."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room
from content.art.tenant.building.halls import hall

parts = Things("tenant/building/parts")

OPENINGS = (1.0, 0.0, 0.35, 0.7)  # by frame: open, closed, then opening


def door_sheet(frames: list[list[Canvas]]) -> Canvas:
    return sheet(sheet(layers, columns=1) for layers in frames)


def door_frames(layers: int) -> Frames:
    columns = len(OPENINGS)
    return [[cell(layer * columns + frame) for layer in range(layers)] for frame in range(columns)]


def sliding_pair(leaf: Canvas, opening: float) -> Canvas:
    slide = round(leaf.w * opening)
    pair = Canvas(2 * leaf.w, leaf.h)
    return pair.stamp(leaf, -slide).stamp(leaf.mirrored(), leaf.w + slide)


def shop_front() -> Canvas:
    c = Canvas(60, 64)
    for x in (0, 52):
        c.stamp(drum(8, 64, "QST5", radius=0), x).box(x, 56, 8, 8, CREAM)
        c.stamp(fittings.sconce, x + 1, 26)
    for x in (8, 46):
        c.rect(x, 18, 6, 45, GLASS).frame(x, 18, 6, 45, "r").box(x, 53, 6, 10, TEAL)
    c.box(0, 0, 60, 14, TEAL).hline(2, 3, 56, "k").hline(2, 10, 56, "j")
    c.tile(0, 13, 60, 7, fascias.awning(RED)).hline(0, 13, 60, "a")
    for x in (10, 50):
        c.stamp(fittings.bare.star, x - 3, 4)
    return c.stand(ball(20, 16, GOLD).centre(parts.bag), 30, 16)


@picture("BUILDING_ENTRANCE")
def entrance(_: Canvas) -> Canvas:
    mat = Canvas(60, 64).polygon([(20, 45), (39, 45), (45, 63), (14, 63)], "k")
    mat.polygon([(21, 45), (38, 45), (43, 63), (16, 63)], "b").hline(16, 61, 28, "c")
    leaf = Canvas(16, 43, GLASS).line([(3, 14), (11, 4)], GLINT, 2).frame(0, 0, 16, 43, "j")
    leaf.box(0, 38, 16, 5, GOLD).box(11, 18, 3, 11, GOLD)
    doors = [Canvas(60, 64).stamp(sliding_pair(leaf, opening), 14, 20) for opening in OPENINGS]
    return door_sheet([[mat, shop_front(), pair] for pair in doors])


def landing(opening: float) -> Canvas:
    """The whole wall, which hides riders on their way except through the doors' glass."""
    r = Room()
    hall(r)
    r.back.rect(9, 0, 42, 45, "r").bevel(9, -1, 42, 47, "s", "q").box(12, 13, 36, 33, GOLD)
    r.back.stand(parts.dial, 30, 14).stamp(parts.call_buttons, 49, 25)
    r.back.rect(15, 16, 30, 30, CLEAR)
    leaf = block(15, 30, GOLD).rect(3, 3, 9, 15, CLEAR).rect(3, 3, 9, 15, GLASS)
    leaf.frame(2, 2, 11, 17, "i").line([(4, 10), (9, 4)], GLINT)
    leaf.stamp(pixels("..j.. .jlj. jl.lj .jlj. ..j.."), 5, 21)
    return r.back.stamp(sliding_pair(leaf, opening), 15, 16).rect(14, 46, 32, 2, "j")


@picture("BUILDING_ELEVATOR")
def elevator(_: Canvas) -> Canvas:
    car = Canvas(60, 64, "J").tile(15, 16, 30, 26, pixels("hLLLLK")).rect(15, 42, 30, 4, "b")
    car.box(21, 21, 18, 12, SKY).hline(15, 34, 30, "k").rect(24, 16, 12, 2, "l")
    return door_sheet([[car, landing(opening)] for opening in OPENINGS])


animation("BUILDING_ENTRANCE")(lambda: door_frames(layers=3))
animation("BUILDING_ELEVATOR")(lambda: door_frames(layers=2))
