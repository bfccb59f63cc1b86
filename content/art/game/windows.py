"""The windows, bars, tabs and speech panels of the menus and lists."""

from content.art.shared.chrome import *
from tools.artkit import *

picture("WINDOW_00")(lambda c: panel(c.w, c.h))
picture("WINDOW_02")(lambda c: plate(c.w, c.h))
picture("WINDOW_03")(lambda c: card(c.w, c.h))
picture("WINDOW_04")(lambda c: c.fill("j").hline(0, 0, c.w, "k"))
picture("BUILD_FRAME0")(lambda c: card(c.w, c.h, "QST5"))
picture("HEADLINE_WINDOW2")(lambda c: plate(c.w, c.h + 4, radius=4).cropped(0, 0, c.w, c.h))


@picture("WINDOW_06")
def chosen_shop_bar(c: Canvas) -> None:
    """The name and the kind are dark; the price and the second line's figures are white."""
    c.stamp(card(c.w, c.h)).rect(66, 3, 39, 14, "r", 2).rect(1, 20, c.w - 2, 19, "0", 1)
    c.hline(1, 20, c.w - 2, "j")


@picture("WINDOW_BASE2_COVER")
def window_edge(c: Canvas) -> Canvas:
    """A piece of the list window, laid over tabs that reach past its paper."""
    return c.stamp(window(236, 216).cropped(220, 5, c.w - 1, c.h))


def marquee(c: Canvas, y: int) -> None:
    """A rail of light bulbs across the picture."""
    c.box(-2, y, c.w + 4, 9, DEEP_TEAL).tile(0, y + 3, c.w, 3, pixels(".lk..... l5kj.... .jj....."))


# The ranking's draw sets its Next button's foot 6 units above the stage's foot, so the stage
# carries its rail of bulbs along the top only: along the foot the rail would run into the button.
STAGE_HEIGHT = 214


@picture("WINDOW_COVER2")
def stage_window(c: Canvas) -> None:
    stage = panel(c.w, STAGE_HEIGHT)
    rail = Canvas(c.w - 6, stage.h)
    marquee(rail, 0)
    c.stamp(stage.stamp(rail, 3, 0), 0, 0)


@picture("OPENWINDOW")
def band(c: Canvas) -> None:
    c.fill("r")
    for y, colour in enumerate("0kq"):
        c.hline(0, y, c.w, colour).hline(0, c.h - 1 - y, c.w, colour)


@picture("HEADLINE_WINDOW")
def heading_tab(c: Canvas) -> Canvas:
    """Pieces of it overlap to make wider tabs, so its middle is the same all along."""
    return c.stamp(plate(c.w // 2, 24, radius=4).cropped(0, 0, c.w // 2, 19).scaled(2))


@picture("QUESTIONNAIRE_BALOON")
def speech_panel(c: Canvas) -> None:
    c.stamp(balloon(c.w, c.h))


@picture("QUESTIONNAIRE_BALOON_1")
def request_balloon(c: Canvas) -> None:
    c.stamp(balloon(c.w - 4, c.h)).stamp(balloon_tail(10, 5).turned(270), c.w - 5, 10)


@picture("SHADOW_0")
def reel_shade(c: Canvas) -> None:
    for step in range(5):
        c.rect(0, c.h * step // 5, c.w, c.h, translucent(INK, 24))


@animation("BUILDING_TAB")
def building_tabs() -> Frames:
    current = Canvas(45, 46).box(0, 1, 45, 50, "ijkl", 4).rect(3, 31, 39, 12, "l", 2)
    other = Canvas(45, 46).box(1, 3, 43, 50, TEAL, 4).rect(4, 31, 37, 12, "t", 2)
    return [current, other]
