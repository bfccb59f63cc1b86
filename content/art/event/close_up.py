"""The guide from the waist up, overjoyed or in tears. The screens show only her top 77 rows."""

from tools.artkit import *

from content.art.shared.festive import twinkle

features = props("event/face")
W, H = 60, 120


def paired(left_half: Canvas) -> Canvas:
    return left_half.stamp(left_half.mirrored())


def bust() -> Canvas:
    c = Canvas(W, H).rect(16, 51, 28, 40, "s", 6).rect(38, 55, 6, 34, "r").vline(17, 56, 30, "t")
    c.polygon([(17, 86), (42, 86), (47, 108), (12, 108)], "r").rect(16, 84, 28, 3, "k")
    c.stamp(paired(Canvas(W, H).rect(21, 109, 6, 7, "O").rect(19, 115, 8, 4, "1", 1)))
    c.rect(26, 47, 8, 6, "N").polygon([(23, 51), (36, 51), (30, 63), (29, 63)], WHITE)
    c.stamp(paired(Canvas(W, H).line([(22, 51), (29, 64)], "k").rect(24, 54, 5, 4, "c", 1)))
    c.rect(29, 55, 2, 2, "b").vline(30, 65, 19, "r").rect(35, 63, 6, 3, "l")
    for y in (67, 73, 79):
        c.stamp(pixels("lk kj"), 27, y)
    return c.outlined(grow=False)


def head() -> Canvas:
    c = Canvas(W, H).ellipse(10, 11, 40, 36, "b").rect(10, 28, 40, 21, "b", 6)
    c.rect(15, 38, 30, 11, "a").rect(15, 22, 30, 27, "O", 10).rect(15, 22, 29, 26, "P", 10)
    hair = Canvas(W, H).ellipse(10, 11, 38, 30, "c").rect(10, 26, 5, 20, "c", 2)
    hair.rect(15, 29, 30, 20, CLEAR).rect(45, 26, 3, 19, "c", 1).hline(15, 28, 30, "b")
    for x in (19, 26, 34, 41):
        hair.vline(x, 23, 5, "b").rect(x, 27, 2, 2, CLEAR)
    hair.line([(14, 23), (16, 20), (21, 18)], "d", 2).hline(25, 19, 5, "d")
    c.hline(15, 29, 30, "O").stamp(hair)
    hat = Canvas(W, H).box(19, 4, 23, 12, TEAL, 3).rect(20, 11, 21, 3, "k").hline(20, 13, 21, "j")
    hat.stamp(props("shared/fittings").star, 27, 5)
    return c.stamp(paired(Canvas(W, H).rect(17, 40, 5, 2, "G", 1))).outlined(grow=False).stamp(hat)


def arms(elbow: tuple[int, int], wrist: tuple[int, int]) -> Canvas:
    c = Canvas(W, H).line([(17, 56), elbow, wrist], "s", 7)
    c.ellipse(elbow[0] - 3, elbow[1] - 3, 7, 7, "s").rect(wrist[0] - 3, wrist[1] - 1, 7, 3, "k")
    return paired(c.stand(features.fist, wrist[0] + 1, wrist[1] - 1).outlined(grow=False))


def overjoyed(lift: int) -> Canvas:
    c = arms((7, 54 - lift), (5, 43 - 3 * lift)).stamp(bust()).stamp(head())
    c.stamp(paired(Canvas(W, H).stamp(features.laughing_eye, 18, 33))).stand(features.laugh, 30, 46)
    c.stamp(twinkle(2 + lift), 3, 8).stamp(twinkle(4 - lift), 49, 4)
    return Canvas(W, H).stamp(c, 0, 2 - lift)


def in_tears(drip: int = 0) -> Canvas:
    face = head().stamp(paired(Canvas(W, H).stamp(features.brimming_eye, 17, 29)))
    face.stand(features.pout, 30, 46).stamp(features.tear, 17, 40 + drip)
    face.stamp(features.tear, 40, 44 - drip)
    return bust().stamp(face, 0, 2).stamp(arms((13, 71), (23, 63)))


def floor_manager(guide: Canvas) -> Canvas:
    """The guide's colleague, with brown hair and a violet blazer: the joy scene that shows her
    cheering also has the guide herself jumping among the customers."""
    return guide.recoloured(RED + TEAL, WOOD + VIOLET)


picture("SORROW")(lambda c: in_tears())
animation("EVENT_JOY_ANI")(
    lambda: hold([floor_manager(overjoyed(lift)) for lift in (0, 1, 2, 2, 1, 0)], 4)
)


def before(backdrop: str, guide: Canvas) -> Canvas:
    return drawn(f"event/{backdrop}").stamp(guide, 80, 3)


@animation("EVENT_JOY")
def good_news() -> Frames:
    return hold([before("BG00", overjoyed(lift)) for lift in (0, 1, 2, 1)], 4)


@animation("EVENT_SORROW")
def bad_news() -> Frames:
    return hold([before("BG01", in_tears(drip)) for drip in (0, 2, 4)], 6)


animation("EVENT_EMOTION")(lambda: [before("BG00", overjoyed(1)), before("BG01", in_tears())])
