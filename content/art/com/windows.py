"""Windows. Some pictures are larger than their frames, because their size places the widgets."""

from content.art.shared.chrome import *
from tools.artkit import *

WINDOWS = {
    "WINDOW_BASE2": DEEP_TEAL,
    "WINDOW_BASE2_1": DEEP_TEAL,
    "WINDOW_BASE_06": DEEP_VIOLET,
    "WINDOW_RANKING2": DEEP_TEAL,
    "WINDOW_MONTHLY_REPORT": DEEP_TEAL,
}
for name, ramp in WINDOWS.items():
    picture(name)(lambda c, ramp=ramp: window(c.w, c.h, ramp))

FRAME_HEIGHTS = {"WINDOW_BASE": 220, "WINDOW_BASE3": 150, "WINDOW_BASE4": 218}
for name, height in FRAME_HEIGHTS.items():
    picture(name)(lambda c, height=height: c.stamp(window(c.w, height)))

picture("WINDOW_BASE5")(lambda c: panel(c.w, c.h))
picture("WINDOW_SERVICE_CHALLENGE")(lambda c: card(c.w, c.h, "jlT5", 3))


# The rank-up window's foot, where its apply button or its white hint line stands.
_RANK_FOOT_TOP = 190


@picture("WINDOW_SALERESULT")
def rank_up_window(c: Canvas) -> Canvas:
    """Paper down to the explanation line, then a dark plate for the foot."""
    c.stamp(window(c.w, c.h))
    foot_height = c.h - FRAME_WIDTH - _RANK_FOOT_TOP
    return c.stamp(gilded(c.w - 2 * FRAME_WIDTH, foot_height), FRAME_WIDTH, _RANK_FOOT_TOP)


@picture("WINDOW_SALERESULT2")
def sale_result_window(c: Canvas) -> Canvas:
    return window(c.w, c.h, DEEP_RED)


@picture("WINDOW_TALK")
def talk_window(c: Canvas) -> None:
    """A sheet of speech above a rail that holds the speaker's alcove and name plate."""
    c.stamp(plate(232, 130, radius=4), 4, 17)
    paper(c, 8, 21, 224, 90)
    c.hline(5, 114, 230, "k").hline(5, 115, 230, "j").hline(5, 116, 230, "q")
    c.stamp(gilded(134, 20, NIGHT), 56, 120)
    alcove = disc(42, GOLD).ellipse(3, 3, 36, 36, "i").ellipse(4, 4, 34, 34, "W")
    floor = Canvas(42, 42).rect(0, 30, 42, 12, "L").hline(0, 30, 42, "K")
    alcove.stamp(floor.masked(Canvas(42, 42).ellipse(4, 4, 34, 34, WHITE)))
    c.stamp(alcove, 10, 104)


@animation("WINDOW")
def plain_windows() -> Frames:
    return [window(w, h) for w, h in ((236, 240), (236, 146), (240, 160), (240, 540))]


@animation("WINDOW_CORNER")
def window_corners() -> Frames:
    """Gold mounts, each hanging inwards from a corner of a box."""
    mount = pixels("jjjj jkkj jkj. jj..")
    offsets = ((0, 0), (-4, 0), (-4, -5), (0, -5))
    return [place(mount.turned(90 * turn)).at(*offset) for turn, offset in enumerate(offsets)]


animation("WND_BACK")(lambda: [dotted(Canvas(40, 240, "T"), 0, 0, 40, 240, PAPER_GRAIN)])
animation("STATUS_BASE")(lambda: [gilded(240, 40)])
animation("TOPBAR")(lambda: [plate(132, 18), gilded(132, 18), card(132, 18)])
