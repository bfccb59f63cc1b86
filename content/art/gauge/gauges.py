"""Gauges. Each picture holds an empty and a full form, of which the game shows a part."""

from content.art.shared.badges import SYMBOLS
from content.art.shared.chrome import *
from tools.artkit import *

# Black figures are written over the pale track.
DARK_TRACK = "0q"
PALE_TRACK = "RS"

BARS = {
    "GAUGE_02": (RED, DARK_TRACK),
    "GAUGE_10": (RED, DARK_TRACK),
    "GAUGE_001": (PINK, PALE_TRACK),
    "GAUGE_AREA": (GREEN, PALE_TRACK),
    "GAUGE_SERVICE2": (ORANGE, PALE_TRACK),
    "GAUGE_SERVICE00": (ORANGE, PALE_TRACK),
    "BALANCE_GAUGE": (TEAL, PALE_TRACK),
}


def empty_bar(w: int, h: int, track: str = DARK_TRACK) -> Canvas:
    shade, ground = track
    c = Canvas(w, h).rect(0, 0, w, h, "q" if track == PALE_TRACK else INK, 2)
    return c.rect(1, 1, w - 2, h - 2, shade, 1).rect(2, 2, w - 3, h - 3, ground, 1)


def full_bar(w: int, h: int, ramp: str) -> Canvas:
    edge, shade, body, light = ramp
    c = Canvas(w, h).rect(0, 0, w, h, edge, 2).rect(1, 1, w - 2, h - 2, shade, 1)
    c.rect(1, 1, w - 2, h - 3 - h // 10, body, 1)
    return c.rect(2, 1 + h // 10, w - 4, max(h // 6, 1), light)


def bar_pair(c: Canvas, ramp: str, track: str) -> Canvas:
    return sheet([empty_bar(c.w, c.h // 2, track), full_bar(c.w, c.h // 2, ramp)], 1)


for name, (ramp, track) in BARS.items():
    picture(name)(lambda c, ramp=ramp, track=track: bar_pair(c, ramp, track))

HEART = ".xx.xx. xxxxxxx xxxxxxx .xxxxx. ..xxx.. ...x..."
HEARTS_IN_A_ROW = 5


def row_of_hearts(bar: Canvas, colour: str) -> Canvas:
    heart = pixels(HEART.replace("x", colour))
    gap = (bar.w - HEARTS_IN_A_ROW * heart.w) // (HEARTS_IN_A_ROW + 1)
    for i in range(HEARTS_IN_A_ROW):
        bar.stamp(heart, gap + i * (heart.w + gap), (bar.h - heart.h) // 2)
    return bar


@picture("GAUGE_HEART2")
def quality_hearts(c: Canvas) -> Canvas:
    """A customer's quality level: pale hearts that fill with pink, so that none reads as none."""
    _, shade, _, light = PINK
    empty = row_of_hearts(empty_bar(c.w, c.h // 2, PALE_TRACK), light)
    full = row_of_hearts(empty_bar(c.w, c.h // 2, PALE_TRACK), shade)
    return sheet([empty, full], 1)


@picture("GAUGE_CUSTOMER")
def satisfaction(c: Canvas) -> None:
    c.stamp(empty_bar(22, 5), 1, 0).stamp(full_bar(22, 5, PINK), 1, 6)


@picture("EARNINGS_GAUGE")
def earnings_column(c: Canvas) -> None:
    c.stamp(full_bar(c.h, 12, BLUE).turned(270), 12, 0).rect(1, 0, 10, c.h, translucent("R", 60))


@picture("GAUGE_SALEBATTLE")
def sale_preparations(c: Canvas) -> None:
    """Each bar has a strip above it, of which the first is the plate for the caption."""
    c.stamp(plate(76, 16, DEEP_RED, 3))
    c.stamp(empty_bar(c.w, 13), 0, 13).stamp(full_bar(c.w, 13, ORANGE), 0, 39)


@picture("TENANT_BALANCE_GAUGE")
def kind_balance(c: Canvas) -> None:
    """The fill is a strip along the foot of the plate, under the white kind and figure, which
    the game writes over its left end."""
    c.stamp(plate(c.w, 14, NIGHT)).rect(1, 1, 75, 12, "1", 1)
    c.rect(1, 26, 75, 3, "n").hline(1, 26, 75, "o").hline(1, 28, 75, "m")


@picture("GAUGE_FEVER")
def popularity(c: Canvas) -> None:
    c.bands(0, 0, 5, c.h, "ccggkk", 2).vline(1, 0, c.h, GLINT).rect(5, 0, 5, c.h, "q")
    c.tile(6, 4, 3, c.h - 4, pixels("rrr ... ... ... ... ... ..."))
    for x in (0, 5):
        c.frame(x, 0, 5, c.h, INK)


@picture("GAUGE_FEVER_DURATION")
def fever_left(c: Canvas) -> Canvas:
    return sheet([empty_bar(c.w // 2, c.h), full_bar(c.w // 2, c.h, "agkl")])


@picture("GAUGE_HEART")
def filling_heart(c: Canvas) -> None:
    """The game draws the empty heart one row higher than the fill."""
    hollow = SYMBOLS.heart.silhouetted("1").outlined(WHITE).outlined("a")
    c.stamp(hollow, 3, 0).stamp(SYMBOLS.heart, 5, 17)


@picture("GAUGE_SERVICE")
def next_service(c: Canvas) -> None:
    """The game draws the frame five rows lower than the fill's row."""
    c.stamp(plate(c.w, 10, GOLD, 3)).rect(3, 2, 44, 6, "q")
    c.rect(3, 21, 44, 6, "o").hline(3, 22, 44, "p").hline(3, 26, 44, "n")
