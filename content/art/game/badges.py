"""The badges, stamps and banners of the lists. Most are blank: the game writes on them."""

from content.art.shared.badges import *
from content.art.shared.chrome import *
from tools.artkit import *

picture("NEW")(lambda c: plate(c.w // 2, c.h // 2, RED, 3).scaled(2))
picture("CHECK_ICON")(lambda c: disc(15, "m555").centre(symbol("tick")).scaled(2))
picture("CHECK_ICON2")(lambda c: plate(c.w, c.h, DEEP_GREEN, 4).stamp(icon("shop"), 4, 1))


@animation("NEWMARK00")
def new_mark() -> Frames:
    """A sparkle on a plate: pictures carry no words, so that one serves both languages."""
    sparkle = symbol("twinkle")
    plates = (plate(21, 11, ramp, 3).centre(sparkle) for ramp in (RED, ORANGE))
    return hold([Canvas(24, 12).stamp(new) for new in plates], 8)


@picture("VIP_MARK01")
def blank_stamp(c: Canvas) -> None:
    c.centre(burst(c.w, c.h, "c", 16, 0.88))
    for inset, colour in ((4, WHITE), (6, "c"), (7, WHITE)):
        c.ellipse(inset, inset, c.w - 2 * inset, c.h - 2 * inset, colour)
    c.rect(2, 14, c.w - 4, 16, "c", 1).rect(2, 15, c.w - 4, 14, WHITE)


@picture("HANKO")
def seal(c: Canvas) -> None:
    c.ellipse(0, 0, c.w, c.h, "c").ellipse(2, 2, c.w - 4, c.h - 4, CLEAR)
    c.centre(SYMBOLS.big_star.silhouetted("c"), dy=-1).speckle(0, 0, c.w, c.h, CLEAR, 30)


@animation("QUESTIONNAIRE_BUTTON")
def payment_buttons() -> Frames:
    yield button(32, 32, TEAL).centre(symbol("big_coin"), dy=-1)
    yield button(32, 32, "EGH5").centre(symbol("heart").scaled(2), dy=-1)


@animation("NEWS_HEADLINE")
def newspaper_head_and_foot() -> Frames:
    head = Canvas(215, 30).stamp(gilded(215, 24, DEEP_BLUE))
    for dx in (-92, -78, 78, 92):
        head.centre(symbol("star"), dx, -3)
    foot = Canvas(215, 30).rect(0, 0, 215, 22, WHITE).hline(0, 22, 215, "R")
    for x in (8, 62, 126):
        foot.tile(x, 11, 48, 8, pixels("333333.3333.333. ................ ................"))
    return [head, foot.stamp(icon("shop"), 112, 9).stamp(icon("sun"), 180, 9)]
