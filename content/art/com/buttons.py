"""Buttons, arrows and scroll bars."""

from content.art.shared.chrome import *
from content.art.shared.staff import CLERKS
from tools.artkit import *


def plain_and_lit(w: int, h: int) -> list[Canvas]:
    return [studded(button(w, h)), studded(button(w, h, LIT_PAPER))]


# The lit frame carries a pale caption (the camera's shutter button), so it is dark.
def plain_and_dark(w: int, h: int) -> list[Canvas]:
    return [studded(button(w, h)), studded(button(w, h, TEAL), "l")]


picture("BUTTON_MENU_SELECT")(lambda c: studded(button(c.w, c.h, "ijkl"), "i"))
picture("BUTTON")(lambda c: studded(button(c.w, c.h)))
picture("BUTTON01")(lambda c: studded(button(c.w, c.h)))
picture("BUTTON_YC")(lambda c: sheet(studded(button(95, 32, r), "l") for r in (TEAL, GREEN)))
picture("ANNUAL_BUTTON")(lambda c: c.centre(studded(button(c.w, 30, DEEP_BLUE), "k"), dy=1))
picture("ARW_BASE")(lambda c: page_arrows(c, 12, 19))
picture("ARW_BASE2")(lambda c: page_arrows(c, 13, 21))
picture("ARROW_QUESTIONNAIRE")(lambda c: pointer(c.w, c.h, "down", ORANGE))
picture("SKILL_UPDOWN")(lambda c: sheet([pointer(8, 10, "up", RED), pointer(8, 10, "down", BLUE)]))

animation("BUTTON")(lambda: plain_and_dark(94, 24))
animation("SELECT_BUTTON")(lambda: plain_and_lit(96, 24))
animation("CANCEL_BUTTON")(lambda: [close_button(18)])
animation("SCROLLARW")(lambda: [pointer(8, 10, way) for way in ("left", "right")])


def bobbing_arrow(direction: str, step: int) -> Frames:
    return hold([Canvas(30, 30).centre(pointer(13, 21, direction), dx) for dx in (0, step)], 6)


animation("ARW_BASE2_L")(lambda: bobbing_arrow("left", -1))
animation("ARW_BASE2_R")(lambda: bobbing_arrow("right", 1))


@animation("BARW")
def next_page_arrow() -> Frames:
    arrow = place(pixels("llllkk .kkkj. ..kj.."))
    return hold([arrow, arrow.moved(0, 1), arrow.moved(0, 2), arrow.moved(0, 1)], 5)


@animation("SCROLL_UI")
def scroll_bars() -> Frames:
    """A track, a knob and a held knob, each as its cap, middle and cap."""
    bars = [plate(6, 6, ramp, 1) for ramp in ("QRRR", TEAL, GOLD)]
    return [bar.cropped(0, y, 6, 2) for bar in bars for y in (0, 2, 4)]


@picture("BUTTON_MERCHANT")
def merchant_button(c: Canvas) -> None:
    c.stamp(button(c.w, c.h)).rect(35, 20, c.w - 38, 14, "r", 3)
    c.stamp(disc(30, GOLD), 3, 2).stand(CLERKS["trunk"].sprite(), 18, 32)
