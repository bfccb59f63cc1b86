"""The soft keys and the touch surfaces' parts, at the places where the code cuts them out."""

from content.art.shared.chrome import *
from tools.artkit import *


def sign(side: int, plus: bool, ramp: str) -> Canvas:
    mark = Canvas(10, 10).rect(0, 4, 10, 2, WHITE)
    if plus:
        mark.rect(4, 0, 2, 10, WHITE)
    return button(side, side, ramp).centre(mark.outlined(ramp[0]), dy=-1)


def soft_key(ramp: str, pressed: bool) -> Canvas:
    key = Canvas(81, 40).stamp(gilded(79, 35, ramp, 5), 1, 3 if pressed else 2)
    return key.rect(6, 7 if pressed else 6, 69, 12, mix(ramp[2], ramp[3], 0.3), 2)


@picture("KEYPAD01")
def keys(c: Canvas) -> None:
    c.stamp(soft_key(DEEP_TEAL, False), 0, 5).stamp(soft_key("eefg", True), 81, 5)
    c.stamp(button(42, 22, DEEP_TEAL), 167, 1).stamp(button(42, 22, ORANGE, True), 217, 1)
    for x, ramp in ((265, GOLD), (290, ORANGE)):
        c.stamp(disc(20, ramp).centre(pixels("..5.. .555. 55555 .555. ..5..").scaled(2)), x, 17)
    for x in (267, 327):
        c.stamp(plate(52, 12, DEEP_RED).centre(tiny_text("! ! !", WHITE)), x, 2)
    c.stamp(plate(24, 12, DEEP_GREEN, 4).stamp(disc(10, PAPER), 13, 1), 327, 21)
    c.stamp(plate(24, 12, "0112", 4).stamp(disc(10, PAPER), 1, 1), 351, 65)


@picture("KEYPAD02")
def direction_pad(c: Canvas) -> None:
    c.stamp(disc(100, DEEP_TEAL)).centre(disc(22, NIGHT))
    c.stamp(pointer(21, 26, "up"), 39, 4).stamp(pointer(21, 26, "down"), 39, 70)
    c.stamp(pointer(26, 21, "left"), 4, 39).stamp(pointer(26, 21, "right"), 70, 39)


@picture("BUTTONEFFECT")
def surface_parts(c: Canvas) -> None:
    c.stamp(pointer(15, 20, "left"), 0, 57).stamp(pointer(15, 20, "right"), 15, 57)
    c.stamp(pointer(20, 26, "left", ORANGE), 31, 57).stamp(pointer(20, 26, "right", ORANGE), 52, 57)
    c.stamp(sign(21, False, TEAL), 1, 85).stamp(sign(21, True, TEAL), 24, 85)
    c.stamp(sign(28, False, ORANGE), 47, 85).stamp(sign(28, True, ORANGE), 76, 85)
    marker = card(22, 26, LIT_PAPER, 3)
    for x, source, w in ((70, 0, 7), (78, 7, 8), (87, 15, 7)):
        c.stamp(marker.cropped(source, 0, w, 26), x, 1)
    c.stamp(plate(9, 23, GOLD).vline(4, 7, 9, "j"), 73, 57)


@picture("NOTES")
def note_plate(c: Canvas) -> Canvas:
    return card(c.w, c.h, LIT_PAPER, 3)
