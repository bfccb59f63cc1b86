"""The signs that hang over shops, and the cursors that move over them."""

from content.art.shared.badges import *
from content.art.shared.chrome import *
from tools.artkit import *

HAND = props("shared/pointing").hand.outlined(INK)

PINS = {
    "QUALIFY_RANK": ("crown", RED),
    "ICON_SERVICE": ("bulb", ORANGE),
    "ICON_SPFLOOR": ("star", VIOLET),
    "ICON_RESTOCK": ("crate", GREEN),
}
for name, (key, ramp) in PINS.items():
    picture(name)(lambda c, key=key, ramp=ramp: pin(symbol(key), ramp, c.w))

picture("ICON_SPFLOOR_GUIDE")(lambda c: pin(unlit(symbol("star")), "BCDD", c.w))
picture("EF_TENANTTOPICUP")(lambda c: pin(SYMBOLS.frames("economy")[4].outlined(), PINK, c.w))


def barred(mark: Canvas, side: int) -> Canvas:
    """A road sign that forbids what it shows."""
    face = disc(side, RED).ellipse(4, 4, side - 8, side - 8, WHITE).centre(mark)
    near, far = side // 4 - 1, side - side // 4
    return face.line([(near, near), (far, far)], "c", 3)


def hazard_tape(w: int, h: int) -> Canvas:
    c = Canvas(w, h, "k").hline(0, 1, w, "l")
    for x in range(-h, w, 12):
        c.polygon([(x, h), (x + h, 0), (x + h + 5, 0), (x + 5, h)], "1")
    return c.frame(0, 0, w, h, INK)


def works_sign() -> Canvas:
    shape = Canvas(28, 25).polygon([(13, 0), (14, 0), (27, 24), (0, 24)], WHITE)
    return relief(shape, "0jkl").centre(SYMBOLS.spanner.silhouetted("1"), dy=5)


def hanging_board(w: int, h: int, ramp: str) -> Canvas:
    c = Canvas(w, h).line([(w // 2 - 12, 5), (w // 2, 0), (w // 2 + 12, 5)], "J")
    return c.stamp(plate(w, h - 5, ramp, 3), 0, 5)


picture("CONSTRUCTION_01")(lambda c: hazard_tape(c.w, c.h))

@picture("CURSOR_NO")
def spot_taken(c: Canvas) -> Canvas:
    """The confirming tick's own button, red and crossed, where the spot cannot take the shop: it
    must not look like the road sign that marks a shop no shopper can reach."""
    button = disc(30, RED)
    for start, end in (((9, 10), (20, 21)), ((20, 10), (9, 21))):
        button.line([start, end], RED[0], 4)
    for start, end in (((9, 8), (20, 19)), ((20, 8), (9, 19))):
        button.line([start, end], WHITE, 4)
    return button


picture("TENANT_NO_PASS")(lambda c: barred(SYMBOLS.walker.silhouetted("u").scaled(2), c.w))
picture("EFFECT_SELECT")(lambda c: corner_marks(c.w, 8, ORANGE))
picture("FINGER")(lambda c: c.centre(HAND))


@picture("C_SIGN")
def standing_works_sign(c: Canvas) -> None:
    for x in (6, 24):
        c.box(x, 22, 4, 21, "1234")
    c.stamp(works_sign(), 2, 0).stamp(hazard_tape(c.w, 8), 0, 29)


@picture("MAINTAIN")
def closed_for_works(c: Canvas) -> None:
    for x in (6, c.w - 10):
        c.box(x, 18, 4, 22, "1234").stamp(disc(6, RED), x - 1, 15)
    c.stamp(hazard_tape(c.w, 9), 0, 23).stand(works_sign(), c.w // 2, 30)


def bare_shelf() -> Canvas:
    """A shelf with the ghost of the box that stood on it."""
    c = Canvas(14, 11).frame(2, 1, 10, 8, translucent(WHITE, 120))
    return c.hline(0, 9, 14, WHITE).vline(1, 10, 1, WHITE).vline(12, 10, 1, WHITE)


@picture("SOLDOUT00")
def sold_out(c: Canvas) -> None:
    """Bare shelves either side of a crossed-out crate: no word, so it reads in every language."""
    c.stamp(hanging_board(c.w, c.h, DEEP_RED))
    for x in (5, c.w - 19):
        c.stamp(bare_shelf(), x, 9)
    crate = symbol("crate")
    left = (c.w - crate.w) // 2
    c.stamp(crate, left, 8).stamp(cross(8, "c").outlined(WHITE), left + 6, 11)


@picture("TENANT_RECRUIT")
def to_let(c: Canvas) -> None:
    c.stamp(hanging_board(c.w, c.h, "JST5")).stamp(icon("shop"), 8, 8)
    c.stamp(SYMBOLS.question.silhouetted("r"), 27, 10)


@picture("NOTSET_ICON")
def no_vehicle(c: Canvas) -> None:
    c.stamp(pin(SYMBOLS.vehicles.outlined(), RED, c.w))
    c.stamp(SYMBOLS.question.silhouetted("k").outlined("a", corners=True), c.w - 9, 0)


@picture("FACILITY_BONUS")
def facility_badges(c: Canvas) -> Canvas:
    cells = [disc(18, ramp).centre(symbol("blossom")) for ramp in ("QRST", GREEN)]
    return c.stamp(sheet(cells), 0, 1)


@picture("NEWOPEN_FRAME")
def opening_banner(c: Canvas) -> None:
    c.stamp(gilded(c.w - 6, c.h - 2, DEEP_RED), 3, 1)
    for x in (0, c.w - 12):
        c.stamp(icon("blossom"), x, -1)


@animation("TENANT_FRAME")
def month_boards() -> Frames:
    """A figure lies on the lower half of the first two, and on the right of the streak's tag."""
    arrows = SYMBOLS.frames("economy")
    for ramp, arrow in ((DEEP_BLUE, arrows[3]), (DEEP_RED, arrows[0])):
        board = plate(56, 26, ramp, 3).rect(2, 13, 52, 11, "T", 2)
        yield board.stamp(icon("coin"), 15, 1).stamp(arrow.outlined(), 29, 2)
    streak = gilded(50, 13, DEEP_GREEN).stamp(symbol("crown"), 1, 2)
    yield place(streak.stamp(icon("star"), 36, 0)).at(0, -1)


@animation("ICON_COMPAT")
def floor_verdicts() -> Frames:
    arrows = SYMBOLS.frames("economy")
    for ramp, mark, arrow in ((PINK, "heart", arrows[4]), ("1234", "drop", arrows[0])):
        tag = Canvas(60, 15).centre(plate(46, 15, ramp[0] + ramp[2:] + WHITE, 5))
        yield tag.centre(symbol("shop"), -13).centre(symbol(mark)).centre(arrow.outlined(), 13)


@picture("GREEN_FRAME")
def free_cell(c: Canvas) -> None:
    c.rect(1, 1, c.w - 2, c.h - 3, translucent("p", 70), 2)
    c.frame(1, 1, c.w - 2, c.h - 3, translucent("o", 220))
    c.frame(2, 2, c.w - 4, c.h - 5, translucent(WHITE, 130))


@picture("CURSOR_REMOVE")
def wrecking_hammer(c: Canvas) -> None:
    c.centre(burst(c.w - 2, c.h - 2, "c", 10).outlined()).centre(burst(22, 22, "k", 10))
    c.centre(props("com/menu_buttons").hammer.outlined(INK))


@animation("CURSOR")
def tap_mark() -> Frames:
    return [corner_marks(16, 6, GOLD)]


def wagging(hand: Canvas, step: int) -> Frames:
    return hold([place(Canvas(16, 12).centre(hand)).moved(dx, 0) for dx in (0, step)], 4)


animation("FINGER_L")(lambda: wagging(HAND, -2))
animation("FINGER_R")(lambda: wagging(HAND.mirrored(), 2))
