"""The framework's own sprites."""

import math

from content.art.shared.chrome import *
from tools.artkit import *

SYMBOLS = props("zozovura/symbols")

KEYS = {
    "IPHONEX": "phone",
    "DAVADAZI": "gift",
}
for name, symbol in KEYS.items():
    animation(name)(lambda symbol=symbol: [button(24, 24).centre(SYMBOLS[symbol], dy=-1)])

animation("BALLOON")(balloon_pieces)
animation("BUTTONS")(lambda: [button(24, 24)])
animation("BUTTON_CANCEL")(lambda: [close_button(24)])
animation("SAFEAREA_BG")(lambda: [dotted(Canvas(24, 24, "q"), 0, 0, 24, 24, "r")])
animation("CONNECTING_BG")(lambda: [gilded(100, 100, NIGHT, 6).scaled(2)])
# The policies' buttons show what they are about, a padlock for privacy and a coin for the terms
# of buying, in place of words.
PADLOCK = pixels("..qqq.. .q...q. .q...q. qqqqqqq q55555q q55q55q q55555q qqqqqqq")
animation("PRIVACY_POLICY")(lambda: notices(64, PADLOCK, (PAPER, LIT_PAPER)))
animation("CURRENCY_POLICY")(lambda: notices(96, coin(), (PAPER, LIT_PAPER) * 2))
animation("AUTO_SAVE")(lambda: [gilded(48, 16).centre(SYMBOLS.diskette)])


def coin() -> Canvas:
    return props("shared/symbols").coin.trimmed().outlined()


def notices(w: int, mark: Canvas, ramps: tuple[str, ...]) -> list[Canvas]:
    return [card(w, 16, ramp).centre(mark) for ramp in ramps]


@animation("BUTTON_LANGUAGE")
def globe_button() -> Frames:
    globe = Canvas(19, 19).ellipse(0, 0, 19, 19, WHITE).ellipse(1, 1, 17, 17, "w")
    globe.ellipse(5, 0, 9, 19, WHITE).ellipse(6, 1, 7, 17, "w").vline(9, 0, 19, WHITE)
    globe.hline(0, 9, 19, WHITE).hline(2, 4, 15, WHITE).hline(2, 14, 15, WHITE)
    return [Canvas(32, 32).centre(gilded(29, 29, radius=6).centre(globe)).scaled(2)]


@animation("CONNECTING_ANIM")
def spinner() -> Frames:
    c = Canvas(48, 48)
    for index, colour in enumerate("rrsstkl5"):
        angle = index * math.tau / 8
        c.ellipse(20 + round(17 * math.sin(angle)), 20 - round(17 * math.cos(angle)), 8, 8, colour)
    return [c]


@animation("WINDOW")
def window_pieces() -> Frames:
    def thirds(c: Canvas) -> list[Canvas]:
        return [c.cropped(x, 0, 8, c.h) for x in (0, 8, 16)]

    yield nine_pieces(well(plate(24, 24), 3, 3, 18, 18)) + thirds(gilded(24, 16))
    for ramp in (PAPER, LIT_PAPER, "QRSS"):
        yield thirds(button(24, 20, ramp))
