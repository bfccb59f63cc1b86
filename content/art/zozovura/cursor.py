"""The screen cursor: the controller help's window, a pointing hand, and the help's mascot."""

from content.art.shared.chrome import panel
from tools.artkit import *

HELP_WINDOW = (310, 170)
HAND_SCALE = 4  # the move screen draws the hand at a quarter, flipped to point right
MASCOT_SCALE = 2  # the help draws its mascot at half size
HAND_PUSH = 1  # how far the hand moves in its second frame, in units

HAND = props("zozovura/symbols").small_hand.outlined(INK).mirrored()
# Where the hand lies from its point of drawing, in units at its quarter size. A flip turns it
# where it lies, so beside a list row drawn 9 units to the right it spans units 1 to 13 of the
# row's panel, pointing at the row, and its second frame taps a unit closer.
HAND_LEFT = -4
HAND_RISE = 2


def hand(push: int) -> Sprite:
    """Points left; flipped, it points right from the same place."""
    drawing = HAND.scaled(HAND_SCALE)
    return place(drawing).at((HAND_LEFT + push) * HAND_SCALE, -HAND_RISE * HAND_SCALE)


def mascot(hop: int) -> Sprite:
    """A game pad with a face, standing on its point of drawing."""
    body = Canvas(22, 14).box(0, 0, 22, 14, TEAL, radius=5)
    body.rect(3, 5, 5, 1, "5").rect(5, 3, 1, 5, "5")
    body.dot(16, 4, "c").dot(18, 6, "k").dot(14, 6, "w").dot(16, 8, "o")
    body.rect(9, 4, 1, 2, INK).rect(12, 4, 1, 2, INK).hline(10, 8, 2, "a")
    feet = Canvas(22, 3).rect(4, 0, 4, 3, "q", 1).rect(14, 0, 4, 3, "q", 1)
    figure = Canvas(22, 18).stamp(body, 0, 1 - hop).stamp(feet, 0, 15)
    drawing = figure.scaled(MASCOT_SCALE)
    return place(drawing).at(-drawing.w // 2, -drawing.h)


@animation("SCREEN_CURSOR")
def screen_cursor() -> Frames:
    window = place(panel(*HELP_WINDOW))
    return [[window, hand(0), mascot(0)], [None, hand(HAND_PUSH), mascot(1)]]
