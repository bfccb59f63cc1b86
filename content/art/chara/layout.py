"""The poses on every customer's sheet."""

from content.art.shared.figure_sheets import PORTRAIT, SheetLayout
from content.art.shared.poses import *

FIND_COIN = Pose(right="hold", holding="coin")
PAY = Pose(right="forward", holding="coin", mouth=Mouth.OPEN)
WITH_BASKET = walking(Pose(right="hold", holding="basket"), swing=False)
CARRYING = walking(Pose(right="hold"), swing=False)
REACH = AWAY.but(right="up")
STRETCH = AWAY.but(left="out", right="high")
TAKE = AWAY.but(right="up", holding="parcel")
SIT_AWAY = SIT.but(left="down", away=True)
RELAX = SIT.but(eyes=Eyes.SHUT, nod=(0, 1))
LIFT_FORK = SIT.but(right="hold", holding="morsel")
BITE = SIT.but(right="mouth", mouth=Mouth.OPEN)
SAVOUR = SIT.but(eyes=Eyes.HAPPY)
CHEW = SAVOUR.but(nod=(0, 1))
SKI = Pose("out", "hold", "ski_pole", bob=1, lean=1, mouth=Mouth.LAUGHING, shadow=False)
DRIVE = SIT.but(right="forward", mouth=Mouth.LAUGHING)
CLIMB = (
    Pose("high", "up", legs=Legs.STRIDE, away=True, shadow=False),
    Pose("up", "high", legs=Legs.OTHER_STRIDE, away=True, shadow=False),
)
TUCK = Pose("across", "across", legs=Legs.SITTING, eyes=Eyes.SHUT, bob=1, shadow=False)

# Screens crop the first cell of the second row as a portrait, and its last as a figure.
CUSTOMER = SheetLayout(
    [
        STAND, BREATHE, BLINK, WALK[0], WALK[2], *WALK_AWAY, *WITH_BASKET, FIND_COIN, PAY,
        PORTRAIT, *CARRYING, REACH, STRETCH, TAKE, DELIGHT, CROUCH, LEAP, CHEER, SKI, WAVE,
        SIT, SIT_AWAY, RELAX, LIFT_FORK, BITE, CHEW, SAVOUR, DRIVE, *CLIMB, TUCK,
    ],
    portrait_chin=26,
)
