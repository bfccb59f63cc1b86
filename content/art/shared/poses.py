"""The ways in which a figure can hold itself."""

from dataclasses import dataclass, replace
from enum import IntEnum
from typing import Any


class Legs(IntEnum):
    STANDING = 0
    STRIDE = 1
    OTHER_STRIDE = 2
    SITTING = 3
    LEAPING = 4


class Eyes(IntEnum):
    OPEN = 0
    SHUT = 1
    HAPPY = 2


class Mouth(IntEnum):
    SHUT = 0
    OPEN = 1
    LAUGHING = 2


@dataclass(frozen=True)
class Pose:
    left: str = "down"  # the arms, as the viewer sees them: maps of wardrobe/arms.px
    right: str = "down"
    holding: Any = None  # in the right hand: a name of wardrobe/held.px, or a dyed part
    legs: Legs = Legs.STANDING
    eyes: Eyes = Eyes.OPEN
    mouth: Mouth = Mouth.SHUT
    bob: int = 0  # how far the body sinks
    lean: int = 0
    nod: tuple[int, int] = (0, 0)  # how far the head moves beyond that
    away: bool = False  # seen from behind
    hands_free: bool = False  # so that the figure shows what it always carries
    shadow: bool = True

    @property
    def seated(self) -> bool:
        return self.legs == Legs.SITTING

    def but(self, **changes: Any) -> "Pose":
        return replace(self, **changes)


def walking(pose: Pose, swing: bool = True) -> tuple[Pose, Pose, Pose]:
    """A stride, the passing pose, and the other stride."""
    stride = pose.but(legs=Legs.STRIDE, bob=1)
    other = pose.but(legs=Legs.OTHER_STRIDE, bob=1)
    return (stride.but(left="out", right="out") if swing else stride.but(left="out")), pose, other


STAND = Pose(hands_free=True)
BREATHE = STAND.but(nod=(0, 1))
BLINK = STAND.but(eyes=Eyes.SHUT)
TALK = STAND.but(left="out", mouth=Mouth.OPEN)
AWAY = Pose(away=True)
WALK = walking(STAND)
WALK_AWAY = walking(AWAY)
SIT = Pose(left="across", legs=Legs.SITTING, shadow=False)
WAVE = Pose(left="up", eyes=Eyes.HAPPY, mouth=Mouth.LAUGHING, hands_free=True)
DELIGHT = Pose("mouth", "mouth", eyes=Eyes.HAPPY, mouth=Mouth.LAUGHING, bob=1)
CHEER = Pose("up", "up", eyes=Eyes.HAPPY, mouth=Mouth.LAUGHING)
CROUCH = Pose("out", "out", eyes=Eyes.SHUT, bob=2)
LEAP = CHEER.but(left="high", right="high", legs=Legs.LEAPING, shadow=False)
POINT = Pose(right="forward", mouth=Mouth.OPEN)
NOD = Pose("across", "across", eyes=Eyes.SHUT, nod=(1, 1))
BOW = NOD.but(bob=1, lean=1, nod=(3, 3))
