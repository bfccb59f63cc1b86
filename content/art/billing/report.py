"""The report of items received from the offer wall: the friend screen's stage and assistants,
the store's owner, and the crystals and tickets that arrive."""

from content.art.shared.assistants import *
from content.art.shared.chrome import relief
from content.art.shared.stage import SPARKLE_FRAMES, sparkle, stage
from content.art.shared.staff import CHAIRMAN
from tools.artkit import *

animation("OWNER_L")(lambda: talking(CHAIRMAN, True))
animation("OWNER_R")(lambda: talking(CHAIRMAN, False))
animation("TALK_ASSIST00R")(lambda: talking(POPPY, True))
animation("TALK_ASSIST01R")(lambda: talking(MILO, True))
animation("FOUNDATION")(lambda: [stage()])
animation("JUMP_ASSIST00")(lambda: jumping(MILO))
animation("JUMP_ASSIST01")(lambda: jumping(POPPY))
animation("EFFECT00")(lambda: [sparkle(step) for step in range(SPARKLE_FRAMES)])


@animation("GET")
def crystal() -> Frames:
    """A cut gem in sky blue, lit from the upper left."""
    c = Canvas(16, 16)
    c.polygon([(3, 5), (7, 1), (8, 1), (12, 5), (8, 14), (7, 14)], "w")
    c.polygon([(3, 5), (7, 1), (7, 5)], "x").polygon([(7, 1), (8, 1), (8, 5), (7, 5)], WHITE)
    c.polygon([(8, 5), (8, 1), (12, 5)], "W").polygon([(3, 5), (7, 5), (7, 14)], "X")
    c.polygon([(8, 5), (12, 5), (8, 14)], "v").hline(3, 5, 10, "X")
    return [c.outlined("u").stamp(pixels("5 .").silhouetted(WHITE), 5, 4)]


@animation("TICKET")
def ticket() -> Frames:
    """A gold ticket with a torn stub and a star."""
    shape = Canvas(22, 14).rect(0, 0, 22, 14, WHITE, 1)
    for y in (3, 6, 9):
        shape.dot(0, y, CLEAR).dot(21, y, CLEAR)
    c = Canvas(24, 16).stamp(relief(shape, GOLD), 0, 0)
    c.vline(16, 2, 12, "i").centre(pixels(".c. ccc .c.").scaled(2).outlined("a"), dx=-3)
    return [c]
