"""A sale's board, hung on the front of the shop's counter, with a balloon tied to it.

The game draws the picture from 20 units below the shop's top left, over the clerk. The clerk's
head and shoulders lie right of x 11 and above row 15 of the picture, so the board stays below
that row and the balloon rises left of it.
"""

from content.art.shared.badges import symbol
from tools.artkit import *

EMBLEMS = props("com/sales")

BANNERS = {
    "EVENT_BOX": (TEAL, symbol("star")),
    "SALE_BARGAIN": (RED, EMBLEMS.price_tag.outlined()),
    "SALE_FRESH_START": ("EFFG", symbol("blossom")),
    "SALE_SUMMER_FETE": ("uuvw", EMBLEMS.firework),
    "SALE_FLASH": (GOLD, EMBLEMS.bolt.outlined("u")),
    "SALE_HARVEST": ("eghh", EMBLEMS.pumpkin.outlined()),
    "SALE_CRAFT_FAIR": ("mnno", EMBLEMS.medal.outlined()),
    "SALE_LUCKY_BAGS": ("b455", EMBLEMS.tied_bag.outlined()),
    "SALE_CLEARANCE": (VIOLET, EMBLEMS.open_box.outlined()),
    "SALE_JUBILEE": ("ijjk", EMBLEMS.great_crown.outlined("a")),
}

BOARD_TOP = 15  # the first row below the clerk's shoulders
BALLOON_W, BALLOON_H = 7, 9
STRING = "2"
TRIM = "Ijjk"  # the board's gold rim


def board(w: int, h: int, ramp: str) -> Canvas:
    """A cloth-covered board in a gold rim, with a pennant edge along its top."""
    edge, shade, body, light = ramp
    result = Canvas(w, h).box(0, 0, w, h, TRIM, 1)
    result.rect(2, 2, w - 4, h - 4, body).hline(2, 2, w - 4, light).hline(2, h - 3, w - 4, shade)
    for x in range(2, w - 2, 4):
        result.polygon([(x, 2), (x + 3, 2), (x + 1, 4)], edge)
    return result


def balloon(ramp: str) -> Canvas:
    """A round balloon on a string, lit from the upper left."""
    edge, shade, body, light = ramp
    result = Canvas(BALLOON_W, BALLOON_H + 2).ellipse(0, 0, BALLOON_W, BALLOON_H, edge)
    result.ellipse(1, 1, BALLOON_W - 2, BALLOON_H - 2, body).ellipse(3, 2, 3, 5, shade)
    result.ellipse(1, 1, BALLOON_W - 3, BALLOON_H - 3, body).dot(2, 2, light).dot(2, 3, WHITE[-1])
    return result.dot(3, BALLOON_H - 1, edge).dot(3, BALLOON_H, edge)


def banner(c: Canvas, ramp: str, emblem: Canvas) -> None:
    plate = board(c.w, c.h - BOARD_TOP, ramp)
    plate.centre(emblem, dy=1)
    float_ = balloon(ramp)
    c.vline(3, float_.h - 1, BOARD_TOP - float_.h + 2, STRING).stamp(float_, 0, 0)
    c.stamp(plate, 0, BOARD_TOP)


for name, (ramp, emblem) in BANNERS.items():
    picture(name)(lambda c, ramp=ramp, emblem=emblem: banner(c, ramp, emblem))
