"""Poppy the guide and Milo, who talk, clap, wave and jump beside the online reports."""

from content.art.shared.figures import Figure
from content.art.shared.poses import *
from content.art.shared.staff import CLERKS, GUIDE
from tools.artkit import *

POPPY = GUIDE
MILO = CLERKS["milo"]

TICKS_PER_WORD = 5
TICKS_PER_CLAP = 4
TICKS_PER_WAVE = 6
JUMP_HEIGHTS = (0, 0, 3, 7, 10, 12, 13, 13, 12, 10, 7, 3, 0, 0)  # one a game frame

_TALKING = (TALK, TALK.but(mouth=Mouth.SHUT), TALK.but(nod=(0, 1)), STAND.but(mouth=Mouth.OPEN))
_CLAPPING = (  # the hands meet under the chin, then spread wide
    Pose("mouth", "mouth", eyes=Eyes.HAPPY, mouth=Mouth.LAUGHING),
    Pose("forward", "forward", eyes=Eyes.HAPPY, mouth=Mouth.LAUGHING),
)
_WAVING = (WAVE, WAVE.but(left="high", bob=1))
_CROUCHED = CROUCH.but(eyes=Eyes.HAPPY)


def facing(drawing: Canvas, rightwards: bool) -> Canvas:
    """The figures are drawn facing left."""
    return drawing.mirrored() if rightwards else drawing


def talking(who: Figure, rightwards: bool) -> Frames:
    return hold([facing(who.sprite(pose), rightwards) for pose in _TALKING], TICKS_PER_WORD)


def clapping(who: Figure, rightwards: bool) -> Frames:
    return hold([facing(who.sprite(pose), rightwards) for pose in _CLAPPING], TICKS_PER_CLAP)


def waving(who: Figure, rightwards: bool) -> Frames:
    return hold([facing(who.sprite(pose), rightwards) for pose in _WAVING], TICKS_PER_WAVE)


def jumping(who: Figure) -> Frames:
    """Frame 0 stands still; the rest are one leap, crouching before it and after it."""
    still = place(who.sprite(STAND))
    crouched = place(who.sprite(_CROUCHED))
    leap = who.sprite(LEAP)
    airborne = [place(leap).moved(0, -height) for height in JUMP_HEIGHTS if height]
    return [still, crouched, crouched, *airborne, crouched, still]
