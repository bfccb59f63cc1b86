"""The cooks and specialists who belong to one shop each."""

from collections.abc import Sequence
from dataclasses import dataclass

from content.art.shared.figures import *
from content.art.shared.poses import *
from content.art.shared.staff import CLERKS
from tools.artkit import *

things = props("clerk/props")

_WIDE_SHOP, _NARROW_SHOP = (20, 46), (30, 46)  # where a clerk's feet are
_STAGE = (60, 48)  # a cell with room for whatever is thrown about
_STAGE_FEET = (20, 46)
_SHEET_COLUMNS = 6

Extra = tuple[Canvas, int, int]  # a thing, and its centre from the feet


@dataclass(frozen=True)
class Beat:
    """One picture of a routine, and how long it is shown."""

    pose: Pose
    ticks: int
    extras: Sequence[Extra] = ()


def _scene(figure: Figure, beat: Beat) -> Canvas:
    x, y = _STAGE_FEET
    c = Canvas(*_STAGE).stamp(figure.cell(beat.pose), x - FEET[0], y - FEET[1])
    for thing, dx, dy in beat.extras:
        c.stamp(thing, x + dx - thing.w // 2, y + dy - thing.h // 2)
    return c


def _placed(sprite: Sprite, feet: tuple[int, int]) -> Sprite:
    return sprite.at(feet[0] - _STAGE_FEET[0], feet[1] - _STAGE_FEET[1])


def _sheet_of_routines(
    name: str, figure: Figure, feet: tuple[int, int], routines: dict[str, list[Beat]]
) -> None:
    """Registers the picture `name`, and animations that are cut from it."""
    scenes: list[Canvas] = []
    for routine, beats in routines.items():
        frames = []
        for beat in beats:
            row, column = divmod(len(scenes), _SHEET_COLUMNS)
            sprite = cut(column * _STAGE[0], row * _STAGE[1], *_STAGE)
            frames += [_placed(sprite, feet)] * beat.ticks
            scenes.append(_scene(figure, beat))
        animation(routine)(lambda frames=frames: frames)
    picture(name)(lambda _: sheet(scenes, _SHEET_COLUMNS))


def _attendant(name: str, figure: Figure, beats: list[Beat]) -> None:
    _sheet_of_routines(name, figure, _WIDE_SHOP, {name: beats})


def _drawn_routine(figure: Figure, beats: list[Beat], feet: tuple[int, int]) -> list[Sprite]:
    scenes = [(_placed(place(_scene(figure, beat)), feet), beat.ticks) for beat in beats]
    return [scene for scene, ticks in scenes for _ in range(ticks)]


def _using(thing: str, arm: str = "hold", **changes) -> Pose:
    return Pose(right=arm, holding=thing).but(**changes)


def _serving(thing: str) -> Beat:
    return Beat(_using(thing, "forward", left="up", eyes=Eyes.HAPPY, mouth=Mouth.LAUGHING), 12)


def _sushi() -> list[Beat]:
    slicing = [Beat(_using("knife", arm, left="across"), 3) for arm in ("up", "hold")]
    pressing = [Beat(NOD, 3), Beat(DELIGHT.but(eyes=Eyes.SHUT, mouth=Mouth.SHUT), 3)]
    return [Beat(_using("knife"), 6), *slicing * 2, *pressing * 2, _serving("sushi")]


def _ramen() -> list[Beat]:
    steam = things.frames("steam")
    noodles = pixels(".lk. lklk k.lk").outlined()
    shaking = [
        Beat(_using("strainer", "up"), 4, [(noodles, 15, -26), (steam[0], 22, -24)]),
        Beat(_using("strainer", bob=1, eyes=Eyes.SHUT), 3, [(steam[1], 15, -18)]),
    ]
    return [Beat(_using("strainer"), 6, [(steam[2], 15, -18)]), *shaking * 3, _serving("strainer")]


def _curry() -> list[Beat]:
    dough = [frame.outlined() for frame in things.frames("dough")]
    tossing = [
        Beat(Pose("up", "high", mouth=Mouth.OPEN), 3, [(dough[turn % 3], 13, -height)])
        for turn, height in enumerate((24, 31, 36, 37, 33, 26))
    ]
    return [Beat(_using("naan"), 6), Beat(CROUCH, 3), *tossing, _serving("naan")]


def _blaze(turn: int) -> Canvas:
    flames = things.frames("flame")
    c = Canvas(18, 16)
    for index, (x, y) in enumerate(((4, 0), (0, 7), (8, 7), (4, 7))):
        c.stamp(flames[(turn + index) % len(flames)], x, y)
    return c


def _steak() -> list[Beat]:
    steak = things.steak.outlined()
    turning = [
        Beat(_using("spatula", "up"), 3, [(steak.turned(90 * turn), 22, -height)])
        for turn, height in enumerate((20, 28, 30, 24))
    ]
    flaring = [
        Beat(_using("bottle", "up", left="up", mouth=Mouth.OPEN), 2, [(_blaze(turn), 28, -19)])
        for turn in range(3)
    ]
    return [Beat(_using("spatula"), 8, [(steak, 22, -13)]), *turning, *flaring * 3]


def _bar() -> dict[str, list[Beat]]:
    """The tricks last equally long: the game starts the next when its clock comes round."""
    bottle = props("shared/wardrobe/held")["bottle@0,-7"].outlined()
    sparkles = things.frames("sparkle")
    shaking = [Beat(_using("shaker", arm, eyes=Eyes.SHUT), 2) for arm in ("up", "high")]
    flight = ((13, -26), (8, -35), (0, -38), (-8, -35), (-13, -26))
    juggling = [
        Beat(Pose("up", "up"), 3, [(bottle.turned(90 * turn), *point)])
        for turn, point in enumerate(flight + flight[-2:0:-1])
    ]
    presenting = [
        Beat(_using("glass", "forward", eyes=Eyes.HAPPY), 4, [(sparkle, 20, -22)])
        for sparkle in sparkles
    ]
    return {
        "SP_BAR0": [Beat(_using("glass", left=arm), 8) for arm in ("down", "across")],
        "SP_BAR1": shaking * 6,
        "SP_BAR2": juggling,
        "SP_BAR3": [Beat(_using("bottle", "up"), 12), *presenting],
    }


def _nails() -> list[Beat]:
    filing = [Beat(_using("file", arm, nod=(1, 1)), 2) for arm in ("hold", "forward")]
    shining = [
        Beat(_using("polish", "up", eyes=Eyes.HAPPY), 4, [(sparkle, 16, -12)])
        for sparkle in things.frames("sparkle")
    ]
    return [Beat(_using("polish"), 4), *filing * 4, *shining]


_BARTENDER = Figure(
    hair("slick", SILVER), eyes("sleepy"), face("moustache", SILVER),
    top("waistcoat", SNOW, MAROON), trim("bow_tie", BLACK), legs("trousers", BLACK))
_SUSHI_MASTER = Figure(
    hat("twisted_band"), eyes("stern"), top("kimono", SNOW, NAVY), build=PLUMP)
_NOODLE_COOK = Figure(
    hair("short", BLACK), hat("kerchief", RED), face("grin"), top("apron", BLACK, SNOW), skin=TAN)
_CURRY_COOK = Figure(
    hair("parted", BLACK), hat("puffy"), face("moustache", BLACK), top("buttons", ORANGE, GOLD),
    skin=TAN, build=PLUMP)
_GRILL_CHEF = Figure(
    hair("short", GOLD), hat("wide", WOOD, RED), face("walrus", GOLD), top("buttons", SNOW, BLACK),
    trim("neckerchief"), build=STOUT)
_MANICURIST = Figure(
    hair("swept high_tail", VIOLET, GOLD), eyes("lashes"), face("lips hoops"),
    top("apron", SNOW, PINK), legs("pencil_skirt", BLACK))
_HAIRDRESSER = Figure(
    hair("quiff", TEAL), face("smile"), top("apron", SNOW, BLACK), legs("trousers", PLUM, SNOW))

_sheet_of_routines("SP_BAR", _BARTENDER, _WIDE_SHOP, _bar())
_attendant("SP_SUSHI", _SUSHI_MASTER, _sushi())
_attendant("SP_RAMEN", _NOODLE_COOK, _ramen())
_attendant("SP_INDIANRESTAURANT", _CURRY_COOK, _curry())
_attendant("SP_STEAKHOUSE", _GRILL_CHEF, _steak())
_attendant("SP_NAILSALON", _MANICURIST, _nails())


@animation("SP_HAIR")
def hairdresser() -> Frames:
    snipping = [Beat(_using("snips", arm), 3) for arm in ("up", "high")]
    combing = [Beat(_using("comb", arm, eyes=Eyes.HAPPY), 4) for arm in ("high", "up")]
    beats = [Beat(_using("snips"), 3), *snipping * 3, *combing * 2]
    return _drawn_routine(_HAIRDRESSER, beats, (0, 0))


@animation("SP_FORTUNE")
def fortune_teller() -> Frames:
    sparkles = things.frames("sparkle")
    arms = (("up", "forward"), ("high", "up"), ("up", "high"), ("forward", "up"))
    beats = []
    for turn, (left, right) in enumerate(arms):
        extras = [(sparkles[turn % 3], -14, -26 - turn), (sparkles[(turn + 1) % 3], 14, -30 + turn)]
        beats.append(Beat(Pose(left, right, eyes=Eyes.SHUT), 5, extras))
    return _drawn_routine(CLERKS["mystic"], beats, _NARROW_SHOP)
