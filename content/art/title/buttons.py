"""The start button, and the marks of the title's menus."""

from tools.artkit import *

from content.art.shared.chrome import gilded

marks = props("title/marks")
SHINE_STEP = 8


@animation("BUTTON_TITLE")
def start_button() -> Frames:
    """A green sign, over which a shine passes now and then."""
    sign = gilded(124, 23, "0mno", 6).rect(5, 4, 114, 7, mix("n", "o", 0.35), 2)
    star = props("shared/fittings").star.outlined("m")
    sign.stamp(star, 9, 7).stamp(star, sign.w - 9 - star.w, 7)
    for x in [*range(-16, sign.w, SHINE_STEP), *[-16] * 42]:
        streak = [(x + 8, 2), (x + 15, 2), (x + 7, 20), (x, 20)]
        shine = Canvas(sign.w, sign.h).polygon(streak, GLINT)
        yield Canvas(154, 32).stamp(sign, 15, 6).stamp(shine.masked(sign), 15, 6)


picture("TROPHY_ICON")(lambda c: c.centre(marks.trophy.outlined()))


@animation("SAVELOAD")
def kinds_of_save() -> Frames:
    return [Canvas(24, 24).centre(mark.outlined()) for mark in (marks.hourglass, marks.ledger)]
