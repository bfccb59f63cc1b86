"""Small pictures that stand for an idea in the lists and reports."""

from tools.artkit import *

from content.art.shared.chrome import disc, pointer
from content.art.shared.festive import twinkle
from content.art.shared.furniture import Things, ball, fittings
from content.art.shared.town import awning

goods = Things("com/item_icons")
emoji = Things("game/emoji")
symbols = Things("game/menu_symbols")
ornaments = Things("game/ornaments")


def cells(w: int, h: int, *icons: Canvas) -> list[Canvas]:
    return [Canvas(w, h).centre(icon) for icon in icons]


def speech() -> Canvas:
    c = Canvas(14, 13).rect(0, 0, 14, 10, WHITE, 3).polygon([(3, 9), (7, 9), (3, 12)], WHITE)
    return c.stamp(fittings.bare.star, 3, 2).outlined("v")


for number, icon in enumerate((goods.star, ornaments.crown, goods.coin, speech())):
    picture(f"LVUP_ICON{number}")(lambda c, icon=icon: c.centre(icon))

for number, (reach, colour) in enumerate(((7, "k"), (5, "G"), (4, "l"), (6, "t"), (5, "k")), 2):
    picture(f"BG_P{number}")(lambda c, glint=twinkle(reach, colour): c.centre(glint))


@picture("C_STATUS_ICON")
def clerk_traits(c: Canvas) -> Canvas:
    return sheet(cells(20, 16, symbols.heart, goods.ticket, goods.bulb, goods.coin))


@picture("S_ICON")
def customer_details(c: Canvas) -> Canvas:
    """Tastes, home and motive, at twice the size."""
    return sheet(cells(16, 16, goods.bag, ornaments.house, symbols.heart), 1).scaled(2)


@picture("BUILD_SET_ICON")
def tick(c: Canvas) -> None:
    """As large as the sign that refuses a place, so that it can be hit when zoomed out."""
    c.stamp(disc(30, "mnop")).line([(8, 15), (13, 21), (22, 10)], "m", 4)
    c.line([(8, 13), (13, 19), (22, 8)], WHITE, 4)


@picture("GORRAX_FINISH")
def fully_built(c: Canvas) -> None:
    c.stamp(disc(30, GOLD)).ellipse(4, 4, 22, 22, "T").centre(emoji.tick)


# The tab's caption is written across the lower half of its icon, so each pair of things stands
# side by side in the rows above it.
TAB_ICON_FLOOR = 15


def side_by_side(left: Canvas, right: Canvas, overlap: int = 2) -> Canvas:
    c = Canvas(left.w + right.w - overlap, max(left.h, right.h))
    return c.row([left, right], 0, c.h, -overlap)


@animation("BUILD_TAB_ICON")
def build_categories() -> Frames:
    stairs = Canvas(12, 12)
    for step in range(3):
        stairs.rect(4 * step, 8 - 4 * step, 12, 4, "3").hline(4 * step, 8 - 4 * step, 4, WHITE)
    pairs = (side_by_side(stairs.outlined(), emoji.bus), side_by_side(goods.television, goods.burger),
             side_by_side(goods.dress, goods.book), side_by_side(goods.balloon, goods.gamepad),
             side_by_side(fittings.plant, goods.chair))
    return [Canvas(32, 24).stand(icon, 16, TAB_ICON_FLOOR) for icon in pairs]


@animation("AD_ICON")
def kinds_of_service() -> Frames:
    kinds = ((emoji.bell, TEAL), (emoji.heart, PINK), (emoji.coin, ORANGE),
             (ornaments.sword, RED), (ornaments.stopwatch, BLUE))
    for icon, ramp in kinds:
        yield disc(32, ramp).ellipse(4, 4, 24, 24, mix(ramp[3], "T")).centre(icon)


def flyers() -> Canvas:
    c = Canvas(28, 28)
    for x, y, paper in ((10, 0, "uwxx"), (5, 2, "FGHH"), (0, 5, "ikll")):
        c.box(x, y, 18, 23, paper)
    c.stamp(goods.premium, 2, 10).rect(3, 7, 12, 2, "c")
    return c.hline(3, 24, 12, "j")


def web_page() -> Canvas:
    c = Canvas(30, 26).box(2, 0, 26, 20, "0123", 1).rect(4, 2, 22, 15, WHITE).rect(4, 2, 22, 3, "w")
    c.rect(6, 7, 10, 8, "c").stamp(fittings.bare.star, 7, 8).tile(18, 7, 6, 7, pixels("3 ."))
    c.box(0, 19, 30, 6, GREY, 1).hline(11, 22, 8, "2")
    return c.stamp(pixels("5... 55.. 555. 5555 .5..").outlined(INK), 18, 10)


def loudspeaker_van() -> Canvas:
    horn = pixels("dc...... dccc.... dccccc43 dccbbb33 dbbb..2. db....2.").outlined()
    c = Canvas(30, 28).stamp(horn, 9, 1).box(0, 8, 30, 16, GOLD, 4).rect(2, 11, 7, 6, "V", 1)
    c.rect(12, 11, 15, 7, WHITE).stamp(fittings.bare.heart, 17, 12).hline(1, 19, 28, "c")
    c.line([(6, 2), (4, 1)], "f").hline(3, 4, 4, "f")
    return c.stand(disc(7, "0123"), 7, 28).stand(disc(7, "0123"), 23, 28)


def tethered_balloon() -> Canvas:
    globe = ball(19, 18, RED)
    globe.stamp(Canvas(19, 18).rect(1, 7, 17, 4, "T").masked(globe))
    c = Canvas(30, 31).stamp(fittings.cloud, 0, 19).stamp(fittings.cloud, 17, 11)
    return c.box(11, 17, 9, 14, GOLD).tile(14, 20, 3, 8, pixels("c c .")).stamp(globe, 6, 0)


def television() -> Canvas:
    c = Canvas(30, 29).line([(9, 0), (15, 6), (21, 0)], "1").box(0, 6, 30, 21, WOOD, 2)
    c.rect(3, 9, 19, 15, "V", 2).stamp(goods.star, 6, 10).tile(24, 17, 3, 6, pixels("I ."))
    return c.rect(24, 10, 3, 3, "k").rect(4, 27, 3, 2, "I").rect(23, 27, 3, 2, "I")


@picture("AD_ICON")
def advertisements(c: Canvas) -> None:
    media = (flyers, web_page, loudspeaker_van, tethered_balloon, television)
    c.stamp(sheet(cells(32, 32, *(draw() for draw in media))))


@animation("GORRAX_ICON")
def ways_to_grow() -> Frames:
    def wing(w: int, h: int, ramp: str) -> Canvas:
        panes = pixels("WV. VV. ... ...")
        return Canvas(w, h).box(0, 0, w, h, ramp).tile(3, 3, w - 5, h - 5, panes)

    def site(ground: int) -> Canvas:
        c = Canvas(60, 42).rect(2, ground, 56, 41 - ground, "K", 2).hline(2, ground, 56, "o")
        return c.stand(wing(26, 18, "QRT5"), 30, ground).stand(awning(28, 5, RED), 30, ground - 4)

    higher = site(38).stand(wing(26, 12, GOLD), 30, 21).stand(pointer(13, 9, "up", RED), 30, 9)
    wider = site(34).stand(wing(11, 18, GOLD), 12, 34).stand(wing(11, 18, GOLD), 48, 34)
    wider.stand(pointer(9, 13, "left", RED), 10, 14).stand(pointer(9, 13, "right", RED), 50, 14)
    deeper = site(19).stand(wing(26, 12, GOLD), 30, 32).stand(pointer(13, 9, "down", RED), 30, 41)
    return [higher, wider, deeper]
