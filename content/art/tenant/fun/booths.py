"""The batting cage and the hotel, whose guests go in through a door.

The room shows its doors shut. The game draws a door's frames over it, each with its own doorway.
"""

from tools.artkit import *
from tools.tables.rooms import footprint, seat_points

from content.art.shared import fascias
from content.art.shared.furniture import *
from content.art.shared.rooms import Room, models, room
from content.art.shared.surfaces import *
from content.art.tenant.fixtures import *

games = Things("tenant/fun/games")
hobbies = Things("tenant/daily/hobbies")
rides = Things("tenant/fun/rides")

DOOR_WIDTH, DOOR_HEIGHT, DOOR_TOP = 22, 34, 11
LEAF_SHARES = (1.0, 0.55, 0.15)  # by frame, how much of the doorway the leaf covers


def door_lefts(key: str) -> list[int]:
    model = models()[key]
    return [x - DOOR_WIDTH // 2 for x in Room(*footprint(model), seat_points(model)).seats]


def swinging(leaf: Canvas, inside: Canvas) -> list[Canvas]:
    widths = [round(DOOR_WIDTH * share) for share in LEAF_SHARES]
    return [inside.copy().stamp(leaf.nine_sliced(w, DOOR_HEIGHT, 1)) for w in widths]


def door_frames(key: str) -> Frames:
    """Cut from a sheet with a row for each door."""
    for index, left in enumerate(door_lefts(key)):
        for frame in range(len(LEAF_SHARES)):
            area = (frame * DOOR_WIDTH, index * DOOR_HEIGHT, DOOR_WIDTH, DOOR_HEIGHT)
            yield cut(*area).at(left, DOOR_TOP)


def cage_door() -> list[Canvas]:
    leaf = block(DOOR_WIDTH, DOOR_HEIGHT, GOLD).rect(3, 3, 16, 15, "m")
    leaf.stamp(netting(16, 15, "o"), 3, 3)
    leaf.stamp(games.baseball, 7, 22).rect(18, 19, 2, 3, "1")
    inside = Canvas(DOOR_WIDTH, DOOR_HEIGHT, "m").rect(0, 22, DOOR_WIDTH, 12, "K")
    return swinging(leaf, inside.stamp(pixels("55555 55555 .555. ..5.."), 9, 27))


@room("batting")
def batting(r: Room) -> None:
    r.decorate(wallpaper(GREEN, STRIPES), grass())
    r.back.bands(66, 6, 112, 24, "uvw").tile(66, 30, 112, 14, grass()).ellipse(140, 37, 34, 7, "L")
    r.back.stamp(oval(19, 19, "5", "c", "5", "c", "k", step=2), 76, 10)
    r.put(games.pitching_machine, 160, 42)
    r.back.hline(143, 30, 9, "X").stamp(games.baseball, 134, 26)
    r.hang(screen(Canvas(27, 9, INK).centre(tiny_text("140", "k"))), 156, 9)
    r.back.stamp(netting(112, 38, translucent("X", 70)), 66, 6)
    for x in (65, 102, 128, 174):
        r.back.box(x, 5, 4, 40, GREEN)
    r.back.box(102, 7, 30, 4, GREEN).stamp(cage_door()[0], door_lefts("batting")[0], DOOR_TOP)
    r.valance(fascias.band(GREEN))
    r.sign(games.baseball, GREEN)
    r.hang(wall_shelf(24, assorted(hobbies.rider_helmet, (BLUE, RED))), 50, 12)
    r.put(stacked(lined_up([hobbies.bat], 20, -1), block(22, 6, RED), overlap=3), 50)
    r.put_front(crate(20, games.baseball, BLUE), 86)
    r.till(GREEN)


def bedroom_door(number: int) -> list[Canvas]:
    plate = block(9, 9, GOLD).centre(tiny_text(str(number), "I"))
    inside = Canvas(DOOR_WIDTH, DOOR_HEIGHT, "h").rect(0, 22, DOOR_WIDTH, 12, "b")
    inside.stamp(window(11, 11, WOOD, night_sky(7, 7)), 9, 3).box(7, 17, 18, 8, BLUE)
    inside.box(15, 15, 7, 4, CHINA)
    return swinging(door(DOOR_WIDTH, DOOR_HEIGHT, WOOD, plate), inside)


@room("hotel")
def hotel(r: Room) -> None:
    r.decorate(wallpaper(GOLD, DIAMONDS), carpet(RED), dado=TEAL)
    r.valance(fascias.cornice(TEAL))
    r.sign(rides.room_key, TEAL)
    r.hang(shelves(24, [[rides.bare.room_key.turned()]], WOOD, gap=2), 48, 11)
    r.put(rides.luggage_cart, 50, 48)
    lefts = door_lefts("hotel")
    for number, left in enumerate(lefts, 1):
        r.back.box(left - 2, DOOR_TOP - 3, DOOR_WIDTH + 4, DOOR_HEIGHT + 3, CHINA)
        r.back.stamp(bedroom_door(number)[0], left, DOOR_TOP).box(left + 1, 46, 20, 4, GOLD)
    between = (fittings.palm, stacked(fittings.flowers, table(12, GOLD)), fittings.plant)
    for left, thing in zip(lefts, between):
        r.glow(left + 32, 19, 7)
        r.hang(fittings.sconce, left + 32, 15)
        r.put(thing, left + 32)
    r.till(WOOD, GOLD)


@picture("BUILDING_BATTING3")
def cage_doors(_: Canvas) -> Canvas:
    return sheet(cage_door())


@picture("BUILDING_HOTEL2")
def bedroom_doors(_: Canvas) -> Canvas:
    numbers = range(1, len(door_lefts("hotel")) + 1)
    return sheet([sheet(bedroom_door(number)) for number in numbers], columns=1)


animation("BUILDING_BATTING2")(lambda: door_frames("batting"))
animation("BUILDING_HOTEL")(lambda: door_frames("hotel"))
