"""What customers do on foot."""

from content.art.chara.layout import *
from content.art.chara.rides import skis
from content.art.shared.figure_sheets import both_ways
from tools.artkit import *

_JUMP_HEIGHTS = (3, 6, 8, 9, 10, 10, 9, 8, 6, 3)
_HOP_HEIGHTS = (2, 3, 3, 2)
_TWIRLS = 3  # of eight ticks: together they are the time it takes to change clothes


def _airborne(heights: tuple[int, ...]) -> list[Sprite]:
    return [CUSTOMER.sprite(LEAP, 0, -height) for height in heights]


def _jump() -> list[Sprite]:
    landing = CUSTOMER.timed((CROUCH, 2), (CHEER, 8))
    return CUSTOMER.timed((CHEER, 3), (CROUCH, 3)) + _airborne(_JUMP_HEIGHTS) + landing


def _happy() -> list[Sprite]:
    rising = CUSTOMER.timed((DELIGHT, 7), (CHEER, 2))
    return rising + _airborne(_HOP_HEIGHTS) + CUSTOMER.timed((CHEER, 5))


def _twirl() -> list[Sprite]:
    front, behind = CUSTOMER.sprite(CHEER), CUSTOMER.sprite(STRETCH)
    return hold([front, behind, behind.mirrored(), front.mirrored()], 2) * _TWIRLS


both_ways("CH_WAIT_RIGHT", CUSTOMER.idle())
both_ways("CH_WALK_RIGHT", CUSTOMER.walk(WALK, cycles=2))
both_ways("CH_WALK_UP", CUSTOMER.walk(WALK_AWAY, cycles=2))
both_ways("CH_USE_REGI_RIGHT", CUSTOMER.timed((FIND_COIN, 8), (PAY, 14)))
both_ways("CH_KAGO_RIGHT", CUSTOMER.walk(WITH_BASKET, cycles=3))
both_ways("CH_GET_ITEM_UP", CUSTOMER.timed((AWAY, 4), (REACH, 4), (STRETCH, 6), (TAKE, 8)))
both_ways("CH_TAKE_ITEM_WAIT_RIGHT", [CUSTOMER.sprite(CARRYING[1])])
both_ways("CH_TAKE_ITEM_WALK_RIGHT", CUSTOMER.walk(CARRYING))
both_ways("CH_SIT_RIGHT", CUSTOMER.timed((SIT, 16), (RELAX, 24)))
# Treatments show a customer who faces left with this one, so it does not turn its back.
animation("CH_SIT_UP")(lambda: [CUSTOMER.sprite(SIT_AWAY)])
animation("CH_SIT_UP_U")(lambda: [s.mirrored() for s in CUSTOMER.timed((SIT, 16), (RELAX, 24))])
both_ways("CH_EAT", CUSTOMER.timed((LIFT_FORK, 7), (BITE, 5), *[(CHEW, 2), (SAVOUR, 2)] * 4))
both_ways("CH_HAPPY_UP", _happy())
both_ways("CH_ROTATE_UP", _twirl())
both_ways("CH_JUMP_RIGHT2", _jump())
both_ways("CH_SKI_RIGHT", [[CUSTOMER.sprite(SKI, 0, -1), skis(0, 0)]])
