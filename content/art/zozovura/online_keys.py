"""The keys of the online screens: the web account's link, the web ranking, the move of a save to
another device, and the send and receive marks beside the rows of that move."""

from content.art.shared.badges import symbol
from content.art.shared.chrome import button, relief
from tools.artkit import *

KEY_SIDE = 24  # in units; the screens draw these keys at half size, so they are drawn doubled
_GREY_LINK = "1234"
_PALE = "2345"


def doubled_key(mark: Canvas, dy: int = -1) -> list[Canvas]:
    return [button(KEY_SIDE, KEY_SIDE).centre(mark, dy=dy).scaled(2)]


def ring(w: int, h: int) -> Canvas:
    """One link of a chain: an oval two pixels thick."""
    return Canvas(w, h).ellipse(0, 0, w, h, WHITE).ellipse(2, 2, w - 4, h - 4, CLEAR)


def chain(gap: int, ramp: str) -> Canvas:
    """Two links side by side; with no gap they are joined, the right one passing over the left."""
    left, right = relief(ring(10, 7), ramp), relief(ring(10, 7), ramp)
    overlap = 4 - gap
    c = Canvas(left.w + right.w - overlap, left.h + 2)
    c.stamp(left, 0, 0).stamp(right, left.w - overlap, 2)
    if gap <= 0:  # the left link passes back over the right one at its bottom
        c.stamp(left.cropped(0, 5, left.w, left.h - 5), 0, 5)
    return c


def spark(colour: Colour) -> Canvas:
    return pixels("x.x .x. x.x").silhouetted(colour)


def handset(screen: str, edge: str = "1", w: int = 7, h: int = 11) -> Canvas:
    """A phone with a screen in two colours, the darker at its top."""
    c = Canvas(w, h).rect(0, 0, w, h, edge, 1).rect(1, 1, w - 2, h - 3, screen[1])
    c.rect(1, 1, w - 2, 2, screen[0]).dot(w // 2, h - 2, "4")
    return c.outlined(INK)


def arrow(length: int, ramp: str) -> Canvas:
    """Points right, 5 high."""
    shape = Canvas(length, 5).rect(0, 1, length - 2, 3, WHITE)
    shape.polygon([(length - 3, 0), (length - 1, 2), (length - 3, 4)], WHITE)
    return relief(shape, ramp)


@animation("LINKED")
def linked() -> Frames:
    mark = Canvas(18, 12).centre(chain(0, TEAL))
    return doubled_key(mark.stamp(spark("k"), 15, 0))


@animation("UNLINKED")
def unlinked() -> Frames:
    mark = Canvas(19, 12).centre(chain(3, _GREY_LINK))
    return doubled_key(mark.stamp(pixels("x. .x x. .x").silhouetted("c"), 9, 3))


@animation("RANKING")
def ranking() -> Frames:
    """A podium, gold in the middle, with a crown over it."""
    c = Canvas(18, 19)
    for x, height, ramp in ((0, 5, _PALE), (6, 8, GOLD), (12, 3, ORANGE)):
        c.stamp(relief(Canvas(4, height, WHITE), ramp), x, c.h - height - 2)
    return doubled_key(c.stand(symbol("crown"), 9, 8), dy=0)


@animation("BUTTON_MIGRATION")
def migration() -> Frames:
    """Two phones, a save passing from one to the other and back."""
    phone = handset("xw", w=6, h=10)
    c = Canvas(22, 12).stamp(phone, 0, 0).stamp(phone, 14, 0)
    c.stamp(arrow(8, GOLD), 7, 0).stamp(arrow(8, TEAL).mirrored(), 7, 5)
    return doubled_key(c)


@animation("DATA_TRANSFER")
def data_transfer() -> Frames:
    """Frame 0 sends from this phone, on the left; frame 1 receives into it, on the right."""
    mine, other = handset("xw"), handset("43", "3")
    send = Canvas(40, 16).stamp(mine, 4, 2).stamp(arrow(14, ORANGE), 14, 5).stamp(other, 29, 2)
    receive = Canvas(40, 16).stamp(other, 4, 2).stamp(arrow(14, GREEN), 14, 5).stamp(mine, 29, 2)
    return [send, receive]
