"""The title's store on its street, cut open to show its shops.

The store is centred. An upright view shows only columns 150 to 390, and a wide one only the rows
from 160 down. The start button hangs above the door like the store's own sign.
"""

from tools.artkit import *

from content.art.shared import poses, town
from content.art.shared.festive import balloon_bunch, bunting, pennant
from content.art.shared.furniture import ball, bench, fittings
from content.art.shared.room_views import whole_room
from content.art.shared.rooms import models
from content.art.shared.staff import CLERKS
from content.art.shared.townsfolk import CUSTOMERS

MIDDLE = 270
GROUND = 360
STOREY = 60
FIRST_FLOOR = GROUND - 54 - STOREY
SECOND_FLOOR = FIRST_FLOOR - STOREY


def person(key: str, pose: poses.Pose = poses.STAND, leftwards: bool = False) -> Canvas:
    sprite = (CUSTOMERS | CLERKS)[key].sprite(pose)
    return sprite.mirrored() if leftwards else sprite


def open_floor(c: Canvas, top: int, keys: str, people: list[tuple[int, Canvas]]) -> None:
    rooms = [whole_room(models()[key]) for key in keys.split()]
    w = sum(room.w for room in rooms)
    left = MIDDLE - w // 2
    c.stamp(Canvas(w, STOREY).row(rooms, 0, rooms[0].h, 0), left, top)
    for x, sprite in people:
        c.stand(sprite, x, top + 55)
    for x in (left - 3, left + w + 3):
        c.stand(town.pillar(STOREY), x, top + STOREY)
    c.stand(town.cornice(w + 22), MIDDLE, top + 2)


def balustrade(c: Canvas, left: int, w: int, floor: int) -> None:
    c.tile(left, floor - 6, w, 6, pixels(".TR. .TR. 5TRQ 5TRQ .TR. SSRR"))
    c.box(left - 1, floor - 9, w + 2, 4, "QRT5")


def clouds(c: Canvas) -> None:
    shapes = drawn("select/CLOUD_SUMMER")
    places = ((20, 60), (158, 22), (330, 44), (430, 96), (140, 150), (352, 160), (56, 176),
              (440, 190), (96, 112), (-6, 214), (492, 150))
    for index, (x, y) in enumerate(places):
        c.stamp(shapes.cropped(index % 4 * 48, 0, 48, 24), x, y)


def advertising_balloon(c: Canvas, x: int, top: int, ramp: str, anchor: tuple[int, int]) -> None:
    c.line([(x, top + 20), (x, top + 56), anchor], "4").box(x - 4, top + 24, 9, 30, "QST5")
    for index, mark in enumerate((fittings.bare.star, fittings.bare.heart, fittings.bare.star)):
        c.stand(mark, x, top + 33 + 9 * index)
    globe = ball(23, 22, ramp)
    c.stand(globe.stamp(Canvas(23, 22).rect(1, 9, 21, 4, "T").masked(globe)), x, top + 22)


def neighbours(c: Canvas) -> None:
    c.rect(0, 298, c.w, GROUND - 298, "n")
    for x in range(0, c.w, 60):
        c.stamp(drawn("select/BUSH_SUMMER"), x, 287)
    houses = ((18, 4, PINK, BLUE), (58, 3, GOLD, RED), (96, 4, SKY, ORANGE),
              (444, 4, PINK, TEAL), (482, 3, GREEN, RED), (522, 4, ORANGE, VIOLET))
    for index, (x, floors, wall, roof) in enumerate(houses):
        c.stand(town.town_house(38, floors, wall, roof), x, GROUND)
        wares = ("bread fruit", "book pencil", "coffee cake")[index % 3]
        c.stand(town.shop_window(34, roof, wares), x, GROUND)


def roofs(c: Canvas) -> None:
    terrace, top = FIRST_FLOOR - 5, SECOND_FLOOR - 5
    c.stand(town.ferris_wheel(36), 140, terrace)
    advertising_balloon(c, 408, 164, RED, (404, terrace))
    c.stand(drawn("select/TREE_SPRING"), 376, terrace + 30)
    c.stand(person("mimi", poses.WAVE), 160, terrace).stand(person("dan"), 136, terrace)
    c.stand(person("waddles", poses.WAVE, True), 382, terrace)
    c.stand(town.clock_tower(44, 46), MIDDLE, top)
    for side in (-1, 1):
        x = MIDDLE + 82 * side
        c.stand(town.dome(22, 13), x, top - 8).stand(pennant(GOLD, 12), x, top - 20)
        c.stand(town.topiary(), MIDDLE + 44 * side, top + 2)
    for left, w, floor in ((112, 62, terrace), (366, 62, terrace), (172, 196, top)):
        balustrade(c, left, w, floor)


def shop_floors(c: Canvas) -> None:
    open_floor(c, SECOND_FLOOR, "ice_cream toy_shop", [
        (196, person("toby", poses.CHEER)), (262, person("assistant", poses.WAVE)),
        (300, person("bruin", poses.WALK[0])), (338, person("yuki", poses.DELIGHT, True))])
    open_floor(c, FIRST_FLOOR, "patisserie florist bookshop", [
        (140, person("baker")), (170, person("hana", poses.POINT)),
        (222, person("madam_rose", poses.WALK[0], True)), (284, person("mabel", leftwards=True)),
        (322, person("scholar", poses.TALK)), (362, person("zib", poses.DELIGHT, True)),
        (400, person("sato", leftwards=True))])


def street_front(c: Canvas) -> None:
    top = FIRST_FLOOR + STOREY
    c.tile(114, top, 312, GROUND - top, town.STONE).rect(114, top, 312, 4, SHADOW)
    displays = ((143, GREEN, "fruit bread meat"), (191, RED, "dress bag hat"),
                (349, BLUE, "television robot camera"), (397, ORANGE, "toy rocket ball"))
    for x, ramp, wares in displays:
        c.stand(town.shop_window(46, ramp, wares), x, GROUND)
        c.stand(town.arched_window(21, 12, "kl"), x, GROUND - 36)
    for x in (117, 219, 321, 423):
        c.stand(town.pillar(GROUND - top), x, GROUND)
    c.box(224, top + 6, 92, GROUND - top - 5, "0qrs").box(250, GROUND - 27, 40, 28, GOLD)
    c.stand(town.glass_doors(), MIDDLE, GROUND).row([fittings.star] * 5, 238, GROUND - 32, 5)
    for x in (237, 303):
        c.stand(town.arched_window(17, 22), x, GROUND - 2)
    c.stand(town.cornice(322), MIDDLE, top + 2)
    for left in (114, 322):
        bunting(c, (left, top + 1), (left + 104, top + 1), 5)


def street(c: Canvas) -> None:
    c.tile(0, GROUND, c.w, c.h - GROUND, drawn("select/FLOOR00_SUMMER").cropped(0, 2, 32, 54))
    c.hline(0, GROUND, c.w, SHADOW)
    carpet = [(253, GROUND), (286, GROUND), (292, GROUND + 13), (247, GROUND + 13)]
    c.polygon(carpet, "k").polygon([(x + (2 if x < MIDDLE else -2), y) for x, y in carpet], "b")
    for x in (222, 318):
        c.stand(town.topiary(), x, GROUND + 3)
    c.stand(bench(24), 78, GROUND + 3).stand(fittings.cat, 74, GROUND - 3)
    c.stand(balloon_bunch(), 166, GROUND - 6).stand(person("barker", poses.WAVE), 172, GROUND + 3)


@picture("BG0")
def scene(c: Canvas) -> None:
    for part in (clouds, neighbours, roofs, shop_floors, street_front, street):
        part(c)


@picture("BG1")
def city(c: Canvas) -> None:
    c.stamp(town.skyline(c.w, c.h, mix("V", "X", 0.55), "X", seed=3))
    c.stamp(town.skyline(c.w, c.h - 20, mix("V", "C", 0.25), "W", seed=8), 0, 20)


@picture("BG2")
def sky(c: Canvas) -> None:
    """Bands with ruled seams: a dither would not survive being stretched."""
    stops = ("w", "V", "W", "X", "l")
    tones = [mix(a, b, share) for a, b in zip(stops, stops[1:]) for share in (0, 0.33, 0.66)]
    for index, tone in enumerate(tones):
        top = index * 24
        c.rect(0, top, c.w, c.h, tone).hline(0, top - 2, c.w, tone).hline(0, top - 5, c.w, tone)


@picture("TITLE_SUN")
def sunbeams(c: Canvas) -> None:
    c.fill((0, 0, 0, 255))
    for left, right in ((30, 70), (120, 190), (250, 290), (370, 460)):
        c.polygon([(-30, -50), (left, c.h), (right, c.h)], (10, 9, 3, 255))
