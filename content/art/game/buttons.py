"""The buttons, arrows and selection corners of the menus and lists."""

from content.art.shared.chrome import *
from tools.artkit import *

SELECTIONS = {"ICON00": GOLD, "SELECT_BLUE": BLUE, "SELECT_GREEN": GREEN, "SELECT_RED": RED}
for name, ramp in SELECTIONS.items():
    picture(name)(lambda c, ramp=ramp: corner_marks(c.w, c.w // 2, ramp))


@animation("SELECT_CORNER")
def selection_corners() -> Frames:
    return [cut(x, y, 8, 8).at(-x, -y) for y in (0, 8) for x in (0, 8)]


def arrow_key(c: Canvas, direction: str) -> Canvas:
    return button(c.w, c.h, TEAL).centre(pointer(16, 10, direction, "qT55"), dy=-1)


picture("UP_KEY")(lambda c: arrow_key(c, "up"))
picture("DOWN_KEY")(lambda c: arrow_key(c, "down"))
picture("BUTTON_BIG0")(lambda c: button(c.w, c.h, TEAL))

animation("BUTTON_S")(lambda: [button(50, 24, "QRST"), button(50, 24, "ijkl")])
animation("BUTTON_M")(lambda: [studded(button(96, 32, ramp)) for ramp in (PAPER, LIT_PAPER)])
animation("BUTTON_MENU")(lambda: [button(72, 20), button(72, 20, LIT_PAPER, pressed=True)])


@animation("GORRAX_PM")
def minus_and_plus() -> Frames:
    minus = Canvas(10, 10).rect(0, 4, 10, 2, WHITE)
    plus = minus.copy().rect(4, 0, 2, 10, WHITE)
    for sign, ramp in ((minus, BLUE), (plus, RED)):
        yield button(20, 20, ramp).centre(sign.outlined(ramp[0]), dy=-1)


@animation("ARW_EXPANSION")
def expansion_arrows() -> Frames:
    shape = Canvas(28, 44).polygon([(0, 21), (17, 0), (17, 43), (0, 22)], WHITE)
    shape.rect(17, 11, 5, 22, WHITE).rect(25, 11, 3, 22, WHITE)
    for direction in ("up", "down", "left", "right"):
        size = (72, 32) if direction in ("up", "down") else (32, 72)
        yield Canvas(*size).centre(relief(facing(shape, direction), "ejkl"))
