"""What frames the store view: the status bar, the news bars, the cards and the menu buttons."""

from content.art.shared.chrome import *
from tools.artkit import *

SYMBOLS = props("com/menu_buttons")

# From the top of the stack: system, information, requests, actions, building.
MENU_BUTTONS = {"gear": CREAM, "chart": TEAL, "letter": PINK, "megaphone": GREEN, "hammer": ORANGE}
MENU_MAGNIFICATION = 4


@picture("STATUS_FRAME")
def status_frame(c: Canvas) -> None:
    """The clear space below the frame keeps the news bars and gauges off the two purses."""
    c.stamp(plate(154, 40, radius=3), 0, 2)
    well(c, 27, 6, 116, 14, "q")
    c.rect(109, 7, 7, 13, "0").rect(118, 6, 25, 16, "X").bands(118, 6, 25, 14, "VWX", 2)
    for week in range(4):
        c.rect(110, 8 + 3 * week, 5, 2, "r")
    well(c, 27, 23, 116, 15).hline(27, 23, 116, "S")
    c.stamp(gilded(26, 42, DEEP_RED), 0, 1)


@picture("RANK")
def rank_crown(c: Canvas) -> None:
    c.stamp(SYMBOLS.crown.outlined("a"), 4, 0)


@picture("MONEY_TAG")
def money_tag(c: Canvas) -> None:
    """The status frame's money row on a plate of its own: the coin at the left, the amount in the well."""
    c.stamp(plate(c.w, c.h, radius=3), 0, 0)
    well(c, 20, 3, c.w - 23, c.h - 6).hline(20, 3, c.w - 23, "S")


picture("STATUS_BAR_LAMP")(lambda c: pixels("5lllk kkkkj"))
picture("HEART_FRAME")(lambda c: c.stamp(plate(c.w, 14, "0qqr", 4), 0, 3))


def news_bar(c: Canvas, ramp: str, accent: str) -> Canvas:
    """Closed at both ends, which are drawn whole at any width of the bar: its middle repeats."""
    c.stamp(card(c.w, c.h, ramp, 3))
    return c.vline(1, 2, c.h - 4, accent).hline(2, c.h - 2, c.w - 4, accent)


picture("INFO_BAR_POPUP")(lambda c: news_bar(c, PAPER, "s"))
picture("INFO_BAR_COMPLETE")(lambda c: news_bar(c, LIT_PAPER, "g"))
picture("INFO_BAR_TUTORIAL")(lambda c: news_bar(c, "uWX5", "w"))


@picture("FRAME_TENANT_INFO")
def shop_card(c: Canvas) -> None:
    c.stamp(card(c.w, 64, radius=3), 0, 13)
    c.rect(1, 14, c.w - 2, 20, "t", 2).rect(1, 30, c.w - 2, 4, "t").hline(1, 34, c.w - 2, "r")
    c.rect(155, 18, 31, 14, "k", 3).tile(4, 55, 150, 1, pixels("R."))
    c.rect(157, 36, 30, 38, "S", 2)


@picture("TENANT_INFO_TAIL")
def shop_card_tail(c: Canvas) -> None:
    """Its top row opens the card's foot where it is drawn."""
    c.stamp(balloon_tail(c.w, c.h).recoloured("5", "T"))


@picture("QUALITY_LV_REWARD")
def quality_card(c: Canvas) -> None:
    c.stamp(card(c.w + 4, c.h, LIT_PAPER, 3), -4, 0).rect(0, 2, c.w - 3, 15, "r", 1)


@picture("WINDOW_SHARE")
def photo_hint(c: Canvas) -> None:
    c.stamp(gilded(c.w, 44, radius=4), 0, 18).stamp(SYMBOLS.camera.outlined(), 13, 30)


@animation("BUTTON_MAINMENU")
def menu_buttons() -> Frames:
    """The buttons are stacked 36 apart."""
    for symbol, ramp in MENU_BUTTONS.items():
        key = button(36, 35, DEEP_TEAL).rect(3, 3, 30, 27, "k", 3).rect(4, 4, 28, 25, ramp[1], 2)
        key.rect(5, 5, 27, 24, ramp[3], 2).rect(5, 18, 27, 11, mix(ramp[3], ramp[2], 0.4), 2)
        key.centre(SYMBOLS[symbol].outlined(INK), dy=-1)
        yield Canvas(40, 40).stamp(key, 2, 3).scaled(MENU_MAGNIFICATION)
