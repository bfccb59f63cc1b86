"""Plates, strips and ribbons that lie behind text."""

from content.art.shared.chrome import *
from tools.artkit import *

DARK_PLATES = {
    "WINDOW_INFO": NIGHT,
    "NEXT_RANKING_INFO": DEEP_TEAL,
    "BUILD_DISPLAY": NIGHT,
    "SEASONAL_BONUS_FRAME01": DEEP_RED,
    "BONUS_MONEY_FRAME": DEEP_TEAL,
    "ANNUAL_TOP": DEEP_RED,
}
for name, ramp in DARK_PLATES.items():
    picture(name)(lambda c, ramp=ramp: gilded(c.w, c.h, ramp))



@picture("NEXT_RESULT_FRAME")
def next_ranking_plate(c: Canvas) -> None:
    """The deadline is written in light blue on its top row, so that row lies on ink, not teal."""
    deadline = (21, 6, c.w - 25, 13)  # right of the guide's face
    x, y, w, h = deadline
    c.stamp(gilded(c.w, c.h, DEEP_TEAL)).rect(x, y, w, h, "0", 2).hline(x + 2, y + h, w - 4, "j")


picture("WINDOW_S1")(lambda c: studded(card(c.w, c.h, LIT_PAPER, 4)))
picture("WINDOW_S02")(lambda c: disc(c.w, GOLD))
picture("WINDOW_VIP01")(lambda c: card(c.w, c.h, "BCDD", 3))
picture("BATTLE_WINDOW")(lambda c: card(c.w, c.h))
picture("WINDOW_O")(lambda c: c.stamp(ribbon(c.w, 30, DEEP_TEAL), 0, 5))
picture("MONTHLY_RIBBON")(lambda c: ribbon(c.w, c.h, "mnno"))
picture("MONTHLY_RIBBON_LOW")(lambda c: ribbon(c.w, c.h, "0123"))


@picture("OBON_WINDOW")
def lacquer_tray(c: Canvas) -> None:
    c.stamp(button(c.w, c.h, DEEP_RED)).rect(4, 4, c.w - 8, c.h - 10, "k", 3)
    c.rect(5, 5, c.w - 10, c.h - 12, "S", 2).rect(6, 6, c.w - 11, c.h - 13, "T", 2)


@animation("RANKING_FRAME")
def ranking_plates() -> Frames:
    title = gilded(224, 52, DEEP_RED, 4).rect(6, 29, 212, 19, "a", 2).hline(8, 27, 208, "j")
    row = plate(224, 31, radius=3).rect(3, 3, 77, 25, "q", 2).vline(81, 4, 23, "j")
    return [title, row]


@animation("ANNUAL_FRAME")
def annual_rows() -> Frames:
    return [plate(240, 23), gilded(240, 44, DEEP_RED)]
