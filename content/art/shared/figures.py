"""Builds people out of the maps in wardrobe/.

    grocer = Figure(hair("short", BROWN), top("apron", SNOW, NAVY), held("leek"), build=STOUT)
    c.stand(grocer.sprite(CHEER), 40, 60)

Everybody faces right. In a map, red takes the first dye, blue the second, and skin the wearer's.
Poses are in poses.py; the people of the game are in townsfolk.py and staff.py.
"""

import functools
from dataclasses import dataclass, replace

from content.art.shared.poses import STAND, Eyes, Pose
from tools.artkit import *

CELL = 40
FEET = (20, 38)

_HEAD = (14, 14)  # the top left of the plain head in a cell
_TORSO = (16, 26)
_CROWN = (16, 16)  # hair that covers this point also covers the back of the head
_SEAT_DROP = 1
_ARMS_AT_THE_SIDE = ("down", "out", "hold")
_PALE_EDGES, _FIRM_EDGES = "MQUi", "J1uJ"

# Dyes beyond the palette's own ramps
BLACK = "0012"
SNOW = "2455"
STEEL = "1234"
SILVER = "2345"
NAVY = "0uvw"
MIDNIGHT = "00uv"
BROWN = "IIJK"
MAROON = "aabc"
PLUM = "AEFG"
PURPLE = "AABC"
FOREST = "mmno"
LIME = "nopl"
MINT = "rstX"
BLUSH = "FGH5"
BLONDE = "jklT"
PLATINUM = "jLlT"
KHAKI = "JKLS"

# Skins
PALE = "MOPP"
TAN = "JMNO"
DARK = "IJKL"


@dataclass(frozen=True)
class Build:
    """How a body differs from the one in the maps: rows left out, and columns added each side."""

    dropped_rows: tuple[int, ...] = ()
    girth: int = 0


AVERAGE = Build()
CHILD = Build(dropped_rows=(30, 34))
TINY = Build(dropped_rows=(30, 34, 35))
PLUMP = Build(girth=1)
STOUT = Build(girth=2)
HUGE = Build(girth=4)
TUBBY = Build(dropped_rows=(30, 34), girth=1)


@dataclass(frozen=True)
class Part:
    """One or more maps of a wardrobe file, named with spaces between them, and their dyes."""

    rack: str
    names: str
    dye: str = RED
    second_dye: str = BLUE


head = functools.partial(Part, "head")
eyes = functools.partial(Part, "eyes")
face = functools.partial(Part, "face")
hair = functools.partial(Part, "hair")
hat = functools.partial(Part, "hat")
top = functools.partial(Part, "top")
trim = functools.partial(Part, "trim")
back = functools.partial(Part, "back")
held = functools.partial(Part, "held")


def legs(name: str, dye: str, shoes: str = BROWN) -> Part:
    return Part("legs", name, dye, shoes)


_DEFAULTS = (head("plain"), eyes("plain"), top("plain"), legs("trousers", NAVY))


class Figure:
    """Somebody's looks. `hands` dyes gloves or paws, and `sleeves` overrides the top's dye."""

    def __init__(
        self,
        *parts: Part,
        skin: str = SKIN,
        build: Build = AVERAGE,
        hands: str | None = None,
        sleeves: str | None = None,
        mouth: bool = True,
    ) -> None:
        racks = {part.rack for part in parts}
        self.parts = parts + tuple(part for part in _DEFAULTS if part.rack not in racks)
        self.skin = skin
        self.build = build
        self.hands = hands or skin
        self.sleeves = sleeves or self._worn("top")[0].dye
        self.has_mouth = mouth

    def sprite(self, pose: Pose = STAND) -> Canvas:
        """Without margins or shadow, to be placed in a scene."""
        return self.cell(replace(pose, shadow=False)).trimmed()

    def cell(self, pose: Pose = STAND) -> Canvas:
        """A square of CELL with the feet at FEET."""
        pose = self._with_belongings(pose)
        drop = pose.bob + (_SEAT_DROP if pose.seated else 0)
        x, y = pose.lean, drop + len(self.build.dropped_rows)
        load = _edged(self._layer("back", _TORSO))

        c = Canvas(CELL, CELL)
        if pose.shadow:
            half = 7 + self.build.girth
            c.rect(FEET[0] - half, FEET[1] - 2, 2 * half, 3, SHADOW, radius=1)
        if not pose.away:
            c.stamp(load, x - self.build.girth, y)
        c.stamp(self._body(pose, drop))
        c.stamp(self._head(pose.away, pose.eyes, pose.mouth), x + pose.nod[0], y + pose.nod[1])
        if pose.away:
            c.stamp(load, x + 2, y)
        return c.stamp(self._gestures(pose), x, y)

    def portrait(self, chin: int, pose: Pose = STAND) -> Canvas:
        """A cell in which everybody's chin is on the same row, whatever their height."""
        own_chin = _TORSO[1] - 1 + len(self.build.dropped_rows)
        return Canvas(CELL, CELL).stamp(self.cell(replace(pose, shadow=False)), 0, chin - own_chin)

    def _worn(self, rack: str) -> list[Part]:
        return [part for part in self.parts if part.rack == rack]

    def _with_belongings(self, pose: Pose) -> Pose:
        belongings = self._worn("held")
        if pose.hands_free and belongings:
            return replace(pose, right="hold", holding=belongings[0])
        return replace(pose, holding=held(pose.holding)) if isinstance(pose.holding, str) else pose

    def _layer(self, rack: str, origin: tuple[int, int], frame: int = 0) -> Canvas:
        c = Canvas(CELL, CELL)
        for part in self._worn(rack):
            c.stamp(_placed(part, self.skin, origin, frame))
        return c

    @functools.cache
    def _head(self, away: bool, look: Eyes, mouth: int) -> Canvas:
        c = self._layer("head", _HEAD)
        locks = self._layer("hair", _HEAD)
        if away:
            if locks.at(*_CROWN)[3]:
                locks.stamp(_placed(head("plain"), self._worn("hair")[0].dye, _HEAD))
            return _edged(c.stamp(locks).stamp(self._layer("hat", _HEAD)))
        if self.has_mouth:
            c.stamp(_placed(face("mouth"), self.skin, _HEAD, mouth))
        c.stamp(self._layer("eyes", _HEAD, look)).stamp(locks)
        return _edged(c.stamp(self._layer("face", _HEAD)).stamp(self._layer("hat", _HEAD)))

    def _body(self, pose: Pose, drop: int) -> Canvas:
        torso = self._layer("top", _TORSO)
        if pose.away:
            torso = _placed(top("plain", self._worn("top")[0].dye), self.sleeves, _TORSO)
        else:
            torso.stamp(self._layer("trim", _TORSO))
        lower = _shaped(self._layer("legs", _TORSO, pose.legs), self.build)
        c = Canvas(CELL, CELL).stamp(lower, 0, _SEAT_DROP if pose.seated else 0)
        for name, mirrored in ((pose.left, True), (pose.right, False)):
            if name in _ARMS_AT_THE_SIDE:
                c.stamp(self._arm(name, mirrored), pose.lean, drop + len(self.build.dropped_rows))
        return _edged(c.stamp(_shaped(torso, self.build), pose.lean, drop))

    def _gestures(self, pose: Pose) -> Canvas:
        """The arms that pass in front of the body or the head, and what the right hand holds."""
        c = Canvas(CELL, CELL)
        if pose.holding:
            x, y = _hand_of(pose.right)
            thing = _placed(pose.holding, self.skin, (x + self.build.girth, y))
            floor = FEET[1] - 1 - len(self.build.dropped_rows)
            c.stamp(_edged(thing.copy().rect(0, floor, CELL, CELL, CLEAR)))
        for name, mirrored in ((pose.left, True), (pose.right, False)):
            if name not in _ARMS_AT_THE_SIDE:
                c.stamp(_edged(self._arm(name, mirrored)))
        if pose.holding:
            c.stamp(self._arm(pose.right, False))
        return c

    def _arm(self, name: str, mirrored: bool) -> Canvas:
        hands = self.hands[:3] + self.hands[2]
        arm = _placed(Part("arms", name, self.sleeves), hands, _TORSO)
        arm = Canvas(CELL, CELL).stamp(arm, self.build.girth, 0)
        return arm.mirrored() if mirrored else arm


@functools.cache
def _rack(name: str) -> dict[str, tuple[list[Canvas], int, int]]:
    """The frames and the place of each map of a file, whose names read name@x,y."""
    file = props(f"shared/wardrobe/{name}")
    maps = {}
    for label in file.maps:
        key, _, place_text = label.partition("@")
        x, y = map(int, place_text.split(","))
        maps[key] = (file.frames(label), x, y)
    return maps


@functools.cache
def _placed(part: Part, skin: str, origin: tuple[int, int], frame: int = 0) -> Canvas:
    """A part, dyed, in its place in a cell. The result is shared: do not draw on it."""
    c = Canvas(CELL, CELL)
    for name in part.names.split():
        frames, x, y = _rack(part.rack)[name]
        drawing = frames[frame if frame < len(frames) else 0]
        dyed = drawing.recoloured(RED + BLUE + SKIN, part.dye + part.second_dye + skin)
        c.stamp(dyed, origin[0] + x, origin[1] + y)
    return c


@functools.cache
def _hand_of(arm: str) -> tuple[int, int]:
    drawing = _placed(Part("arms", arm), SKIN, _TORSO).recoloured(RED + SKIN[:3], CLEAR * 7)
    left, upper, _, _ = drawing.image.getbbox()
    return left, upper


def _shaped(drawing: Canvas, build: Build) -> Canvas:
    for row in build.dropped_rows:
        above = drawing.cropped(0, 0, CELL, row)
        drawing = drawing.copy().rect(0, 0, CELL, row + 1, CLEAR).stamp(above, 0, 1)
    left, right = _TORSO[0] + 1, _TORSO[0] + 6
    c = Canvas(CELL, CELL).stamp(drawing.cropped(left, 0, right - left, CELL), left, 0)
    c.stamp(drawing.cropped(0, 0, left, CELL), -build.girth, 0)
    c.stamp(drawing.cropped(right, 0, CELL, CELL), right + build.girth, 0)
    c.tile(left - build.girth, 0, build.girth, CELL, drawing.cropped(left, 0, 1, CELL))
    return c.tile(right, 0, build.girth, CELL, drawing.cropped(right, 0, 1, CELL))


def _edged(drawing: Canvas) -> Canvas:
    """Outlined, with the palest outlines darkened so that people stand out from any wall."""
    edge = drawing.outlined(grow=False).recoloured(_PALE_EDGES, _FIRM_EDGES)
    return edge.stamp(drawing)
