"""The hero show and the rock band."""

from content.art.shared.figures import *
from content.art.shared.poses import *
from tools.artkit import *

things = props("clerk/props")

_HERO_X, _MONSTER_X, _HERO_STAGE = 84, 128, 38
_BAND_STAGE = 88  # the band is drawn from 60 above the shop's origin
_BAND_X = (52, 76, 104, 132)
_TICKS_A_BEAT = 4

_HERO = Figure(
    head("shell", RED, GOLD), hat("plume"), eyes("visor", TEAL), top("buttons", RED, GOLD),
    trim("scarf", GOLD, GOLD), legs("boots", RED, SNOW), hands=SNOW, mouth=False)
_MONSTER = Figure(
    head("dragon"), eyes("stern"), face("fangs"), top("belly", GREEN, BLONDE),
    back("dragon_tail", GREEN), legs("paws", GREEN, FOREST), skin=GREEN, build=STOUT, mouth=False)

_SINGER = Figure(
    hair("spiky", RED), top("cardigan", BLACK, GOLD), legs("boots", PURPLE, BLACK), skin=PALE)
_GUITARIST = Figure(hair("long", GOLD), eyes("shades"), top("vest", PINK), sleeves=SKIN)
_BASSIST = Figure(hair("afro", VIOLET), top("hoops", SNOW, RED), skin=DARK)
_DRUMMER = Figure(hair("mohawk", GREEN), top("vest", BLACK), sleeves=SKIN, build=PLUMP)
_FANS = (
    Figure(hair("fringe pigtails", PINK), top("plain", GOLD)),
    Figure(hair("short", BROWN), hat("headband", RED, SNOW), top("plain", BLUE)),
    Figure(hair("bob", ORANGE), top("plain", GREEN), skin=TAN),
)


def _standing(cell: Canvas, x: int, floor: int) -> Sprite:
    return place(cell).at(x - FEET[0], floor - FEET[1])


@animation("SP_HERO_SHOW")
def hero_show() -> Frames:
    """The monster roars, the hero answers with a flying kick, and the monster gets up again."""
    guard = Pose("across", "forward", legs=Legs.STRIDE)
    roar = Pose("high", "up", legs=Legs.STRIDE)
    kick = Pose("up", "forward", legs=Legs.SITTING, shadow=False)
    felled = Pose("up", "up", legs=Legs.SITTING, eyes=Eyes.SHUT, bob=1, shadow=False)
    impact = place(things.impact.outlined()).at(_MONSTER_X - 14, _HERO_STAGE - 24)

    def scene(hero: Pose, monster: Pose, reach=0, height=0, recoil=0) -> list[Sprite]:
        return [
            _standing(_MONSTER.cell(monster).mirrored(), _MONSTER_X + recoil, _HERO_STAGE),
            _standing(_HERO.cell(hero), _HERO_X + reach, _HERO_STAGE - height),
        ]

    yield from hold([scene(guard, roar), scene(guard, CROUCH)] * 2, 5)
    yield from hold([scene(CROUCH, roar)], 4)
    for reach, height in ((4, 4), (9, 7), (15, 9), (21, 8)):
        yield scene(kick, roar, reach, height)
    for recoil in (2, 6, 9, 11):
        yield [*scene(kick, felled, 26, 6, recoil), impact]
    for reach, height in ((20, 8), (14, 9), (8, 7), (3, 3)):
        yield scene(LEAP, felled, reach, height, 11)
    yield from hold([scene(Pose("across", "high"), felled, recoil=11)], 16)
    for recoil, pose in zip((9, 6, 3, 0), WALK + WALK[1:2]):
        yield from hold([scene(guard, pose, recoil=recoil)], 3)


def _strumming(player: Figure, colour: str, beat: int) -> Canvas:
    pose = Pose("out", "forward", legs=Legs.STRIDE, eyes=Eyes(beat % 2), nod=(beat % 2, beat % 2))
    guitar = things.guitar.recoloured(RED, colour).outlined()
    return player.cell(pose).stamp(guitar, 15, 27 + beat % 2)


def _drumming(beat: int) -> Canvas:
    left, right = ("up", "hold") if beat % 2 else ("out", "up")
    player = _DRUMMER.cell(Pose(left, right, "drumstick", mouth=Mouth.LAUGHING, shadow=False))
    return Canvas(CELL, CELL).stamp(player, 0, -4).stand(things.drums.outlined(), FEET[0], FEET[1])


def _singing(beat: int) -> Canvas:
    left = ("out", "up", "high", "up")[beat % 4]
    mouth = Mouth.LAUGHING if beat % 4 else Mouth.OPEN
    return _SINGER.cell(Pose(left, "hold", "microphone", eyes=Eyes.SHUT, mouth=mouth, bob=beat % 2))


@animation("SP_LIVE")
def concert() -> Frames:
    for beat in range(8):
        band = [
            _strumming(_GUITARIST, RED, beat),
            _drumming(beat),
            _singing(beat),
            _strumming(_BASSIST, BLUE, beat + 1).mirrored(),
        ]
        layers = [_standing(cell, x, _BAND_STAGE) for cell, x in zip(band, _BAND_X)]
        note = place(things.note.recoloured(WHITE, "kGt"[beat % 3]).outlined())
        layers.append(note.at(_BAND_X[2] + 10 + beat % 2, _BAND_STAGE - 34 - 2 * beat))
        yield from hold([layers], _TICKS_A_BEAT)


def _busts(cells: list[Canvas], width: int) -> Canvas:
    return sheet([cell.cropped((CELL - width) // 2, 9, width, 20) for cell in cells])


@picture("SP_LIVE0")
def band_strip(_: Canvas) -> Canvas:
    singing = Pose("up", "up", "microphone", eyes=Eyes.HAPPY, mouth=Mouth.LAUGHING, bob=1)
    return _busts([player.cell(singing) for player in (_GUITARIST, _SINGER, _BASSIST)], 32)


@picture("SP_LIVE1")
def fan_strip(_: Canvas) -> Canvas:
    return _busts([fan.cell(CHEER.but(holding=held("glow_stick", MINT))) for fan in _FANS], 30)
