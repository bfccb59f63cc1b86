"""The oxygen capsule. Its sheet has the room above the shut lid, then the lid as it slides up."""

from tools.artkit import *

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

LID_LIFTS = (0, 13, 27)
DOORWAY = (28, 18, 22, 31)


def pod_room() -> Canvas:
    r = Room()
    r.decorate(wallpaper(TEAL, PANELS), flagstones(CHINA))
    r.valance(fascias.band(SKY))
    r.back.line([(8, 26), (8, 22), (26, 22)], "2", 2)
    for x, ramp in ((8, GREEN), (17, BLUE)):
        r.put(stacked(block(4, 4, GOLD), drum(9, 20, ramp, 3).rect(1, 7, 7, 3, WHITE)), x, 47)
        r.hang(oval(8, 8, "1", "5").line([(4, 4), (5, 2)], "c"), x, 11)
    r.put(block(30, 45, CHINA, 11).stamp(tiny_text("O2", "s"), 11, 4), 39, 52)
    x, y, w, h = DOORWAY
    r.back.box(x, y, w, h, TEAL, 5).tile(x + 5, y + 9, w - 10, h - 13, pixels("t s s r"))
    return r.back.box(x + 5, y + 3, w - 10, 5, CHINA, 2)


def lid(lift: int) -> Canvas:
    x, y, w, h = DOORWAY
    glass = block(w, h, SKY, 5).line([(4, 13), (12, 4)], WHITE, 2).rect(8, h - 5, 6, 2, "2")
    scatter(glass, [ring(5, 5, WHITE), ring(3, 3, WHITE)], (14, 13), (8, 19), (15, 21))
    return Canvas(60, 64).stamp(glass.cropped(0, lift, w, h), x, y)


@picture("BUILDING_O2CAPSULE")
def oxygen_pod(_: Canvas) -> Canvas:
    return sheet([pod_room(), Canvas(60, 64), Canvas(60, 64), *map(lid, LID_LIFTS)], columns=3)


@animation("BUILDING_O2CAPSULE")
def opening() -> Frames:
    return [[cell(0), cell(len(LID_LIFTS) + frame)] for frame in range(len(LID_LIFTS))]
