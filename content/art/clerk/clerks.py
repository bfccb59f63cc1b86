"""Every clerk's sheet, and the motions that are cut from it."""

from content.art.shared.figure_sheets import PORTRAIT, SheetLayout, both_ways, register_sheets
from content.art.shared.poses import *
from content.art.shared.staff import CLERKS, GUIDE
from tools.artkit import *

READ, TICK = (Pose(left, "hold", "clipboard", nod=(0, 1)) for left in ("down", "across"))
APPROVE = READ.but(left="up", nod=(0, 0), eyes=Eyes.HAPPY)
PULL_MOP = Pose("across", "hold", "mop")
PUSH_MOP = PULL_MOP.but(lean=2, bob=1, legs=Legs.STRIDE)
KEY_IN = Pose("across", "hold", nod=(1, 1))
RING_UP = Pose("across", "forward", nod=(1, 0))
HAND_OVER = Pose(right="forward", holding="parcel", eyes=Eyes.HAPPY, mouth=Mouth.LAUGHING)

# Screens crop the first cell as a portrait.
CLERK = SheetLayout(
    [
        PORTRAIT, STAND, BREATHE, BLINK, WALK[0], WALK[2], NOD, BOW,
        READ, TICK, APPROVE, PULL_MOP, PUSH_MOP, KEY_IN, RING_UP, HAND_OVER,
    ],
    portrait_chin=31,
)

register_sheets(
    CLERK, {"CL_GUIDE": GUIDE} | {f"CLERK_{key.upper()}": look for key, look in CLERKS.items()}
)

both_ways("CH_WAIT_RIGHT", CLERK.idle())
both_ways("CH_WALK_RIGHT", CLERK.walk(WALK, cycles=3))
both_ways("CH_BOW_RIGHT", CLERK.timed((STAND, 6), (NOD, 3), (BOW, 12), (NOD, 3), (STAND, 6)))
both_ways("CH_CHECK_RIGHT", CLERK.timed((READ, 8), *[(TICK, 3), (READ, 3)] * 2, (APPROVE, 10)))
both_ways("CH_CLEAN_RIGHT", CLERK.timed((PULL_MOP, 5), (PUSH_MOP, 5)))
both_ways("CH_REGISTER_RIGHT", CLERK.timed(*[(KEY_IN, 3), (RING_UP, 3)] * 2, (HAND_OVER, 10)))


@picture("CHARA_SHADOW")
def shadow(c: Canvas) -> None:
    c.ellipse(1, 4, 18, 5, SHADOW)
