"""The start button, and the marks of the title's menus."""

from tools.artkit import *

from content.art.shared.chrome import gilded

marks = props("title/marks")
SHINE_STEP = 8
SIGN_LEFT = 15
SIGN_TOP = 6


@animation("BUTTON_TITLE")
def start_button() -> Frames:
    """A green sign, over which a shine passes now and then.

    The shine is a small layer of its own over a sign that stays the same, so that a frame
    changes only the pixels that the shine crosses."""
    sign = gilded(124, 23, "0mno", 6).rect(5, 4, 114, 7, mix("n", "o", 0.35), 2)
    star = props("shared/fittings").star.outlined("m")
    sign.stamp(star, 9, 7).stamp(star, sign.w - 9 - star.w, 7)
    board = Canvas(154, 32).stamp(sign, SIGN_LEFT, SIGN_TOP)
    for x in [*range(-16, sign.w, SHINE_STEP), *[-16] * 42]:
        streak = [(x + 8, 2), (x + 15, 2), (x + 7, 20), (x, 20)]
        shine = Canvas(sign.w, sign.h).polygon(streak, GLINT).masked(sign)
        yield [board, shining_part(sign, shine)]


def shining_part(sign: Canvas, shine: Canvas) -> Sprite | None:
    """The sign's pixels that the shine lies on, lit, in their place: they replace those below,
    so that the shine looks as it would mixed into the sign. None while it lies beside the sign."""
    bounds = shine.image.getchannel("A").getbbox()
    if not bounds:
        return None
    lit = sign.copy().stamp(shine).masked(shine.silhouetted(INK))
    left, top, right, bottom = bounds
    piece = lit.cropped(left, top, right - left, bottom - top)
    return place(piece).at(SIGN_LEFT + left, SIGN_TOP + top)


picture("TROPHY_ICON")(lambda c: c.centre(marks.trophy.outlined()))


@animation("SAVELOAD")
def kinds_of_save() -> Frames:
    return [Canvas(24, 24).centre(mark.outlined()) for mark in (marks.hourglass, marks.ledger)]
