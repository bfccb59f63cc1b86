"""What runs along the top of a shop front: patterns for `Room.valance`."""

from tools.artkit import *


def _in(ramp: str, motif: str) -> Canvas:
    return pixels(motif).recoloured(RED, ramp[-4:])


def awning(ramp: str) -> Canvas:
    """Striped and scalloped."""
    rows = "bbbbbb444444 dddddd555555 cccccc555555 cccccc555555 cccccc555555 bccccb455554 .bbbb..4444."
    return _in(ramp, rows)


def band(ramp: str) -> Canvas:
    """A plain painted board."""
    return _in(ramp, "d c c c b a")


def marquee(ramp: str) -> Canvas:
    """A board set with bulbs."""
    return _in(ramp, "cccccc bbbbbb bb5lbb bblkbb bbbbbb aaaaaa")


def cornice(ramp: str) -> Canvas:
    """Dark, with gilt dentils: for the expensive shops."""
    return _in(ramp, "bbbb bbbb aaaa kkkk jiji j.j.")


def shop_curtain(ramp: str) -> Canvas:
    """A split curtain on a pole."""
    rows = "KKKKKKKKKK cbbbbbbbba cbbbbbbbba cbbb55bbba cbb5bb5bb. cbbb55bbb. cbbbbbbbb. aaaaaaaaa."
    return _in(ramp, rows)


def eaves(ramp: str) -> Canvas:
    """Roof tiles."""
    return _in(ramp, "aaaaa dcbab dcbab dcbab cddca acca. .aa..")


def swags(ramp: str) -> Canvas:
    """Draped cloth with a gold fringe."""
    rows = """
        abbbbbbbbbbbba bcbbbbbbbbbbcb bbccbbbbbbccbb kbbbccccccbbbk jkbbbbbbbbbbkj
        j.kkbbbbbbkk.j ....kkkkkk...."""
    return _in(ramp, rows)


def bunting(*ramps: str) -> Canvas:
    flag = "1111111 .dcccb. .dcccb. ..ccb.. ..ccb.. ...b..."
    return sheet(_in(ramp, flag) for ramp in ramps or (RED, GOLD, TEAL, BLUE))


def neon(ramp: str) -> Canvas:
    """A glowing tube on a dark board."""
    return _in(ramp, "0000000000 bbbbbbbbb0 5dddddddd1 bbbbbbbbb0 0000000000")
