"""The parts that every laid-out screen shares."""

from content.art.shared.chrome import *
from tools.artkit import *

picture("WINDOW_BASE")(lambda c: c.stamp(window(c.w, 218)))  # clear of the soft keys
picture("CANCEL_BUTTON")(lambda c: c.centre(close_button(18), dy=-1))
picture("ARW_BASE")(lambda c: page_arrows(c, 12, 19))


@picture("EFFECT_SELECT")
def selected_cell(c: Canvas) -> None:
    """The corner marks joined by their arms, so that the frame round a list's chosen cell reads as
    one frame however far it swells: the edges are stretched from the middle row and column."""
    c.stamp(corner_marks(c.w, 8, ORANGE))
    arm_middle, joint, arm_depth = 6, 7, 4
    far = c.w - arm_depth
    for across in range(joint, c.w - joint):
        for depth in (*range(arm_depth), *range(far, c.w)):
            c.dot(across, depth, c.at(arm_middle, depth))
            c.dot(depth, across, c.at(depth, arm_middle))


picture("EFFECT_KEY_SELECT")(lambda c: corner_marks(c.w, 8, RED))
picture("FINGER")(lambda c: c.centre(props("shared/pointing").hand.outlined(INK)))
picture("NINE_SLICE_00")(lambda c: balloon(c.w, c.h))
picture("NINE_SLICE")(lambda c: sheet(balloon_tail(8, 8).turned(by) for by in (90, 270, 180, 0)))


@picture("ARW_TATE")
def upright_arrows(c: Canvas) -> Canvas:
    ramps = ("QRSS", GOLD)
    return sheet([pointer(12, 8, way, ramp) for way in ("up", "down") for ramp in ramps], 2)


@picture("TOUCH_EFFECT")
def ripple(c: Canvas) -> None:
    for inset, colour in ((0, "s"), (1, WHITE), (3, "t"), (4, CLEAR)):
        c.ellipse(inset, inset, c.w - 2 * inset, c.h - 2 * inset, colour)
