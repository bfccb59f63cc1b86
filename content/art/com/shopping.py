"""What customers buy and carry, and the marks that show how they feel."""

from content.art.shared.icon_sheets import icon_sheet
from tools.artkit import *

things = props("com/shopping")

_BAG_SIZES, _BAG_CELL = 7, 16
_MARK = (20, 10)

# For one to five hearts: where the game cuts them out, and each heart's place in that cut.
_HEART_CLUSTERS = (
    ((0, 10), "heart", ((0, 0),)),
    ((11, 10), "heart", ((5, 0), (0, 0))),
    ((27, 10), "heart", ((10, 0), (5, 0), (0, 0))),
    ((0, 20), "small_heart", ((11, 2), (7, 0), (4, 2), (0, 0))),
    ((20, 20), "small_heart", ((3, 0), (11, 0), (0, 2), (14, 2), (7, 2))),
)


@picture("TENANT_REGI_ICON")
def item_icons(c: Canvas) -> None:
    icon_sheet(c, "items", 14, lambda key: props("com/item_icons")[key])


@picture("SHOPPING_BAG")
def bags(c: Canvas) -> None:
    """A cell is centred on the hand. Small bags hang from it, and large ones clear the floor."""
    for size in range(_BAG_SIZES):
        bag = things[f"bag_{size}"].outlined()
        left = min(_BAG_CELL // 2 - bag.w // 2 + 1, _BAG_CELL - bag.w)
        c.stamp(bag, size * _BAG_CELL + left, min(7, _BAG_CELL - bag.h))


@picture("SHOPPING_CART")
def cart(c: Canvas) -> None:
    c.stand(things.cart.outlined(), c.w // 2, c.h)


@picture("HEART")
def heart_counts(c: Canvas) -> None:
    c.stamp(things.heart.outlined())
    for (x, y), name, places in _HEART_CLUSTERS:
        for dx, dy in places:
            c.stamp(things[name].outlined(), x + dx, y + dy)


@picture("MINI_HEART")
def mini_heart(c: Canvas) -> None:
    c.centre(things.mini_heart.outlined())


@picture("IDEA")
def idea(c: Canvas) -> None:
    c.centre(things.bulb.outlined())


def _twinkling(emblem: Canvas) -> Canvas:
    """Two phases, one above the other."""
    phases = [Canvas(*_MARK).centre(emblem.outlined(), dy=dy) for dy in (0, -1)]
    phases[0].stamp(things.twinkle, 0, 4).stamp(things.twinkle, 16, 1)
    phases[1].stamp(things.twinkle, 1, 0).stamp(things.twinkle, 16, 5)
    return sheet(phases, 1)


picture("NEW_SMALL")(lambda _: _twinkling(things.sprout))
picture("VIP_SMALL")(lambda _: _twinkling(things.crown))


@picture("PLAYER_CURSOR")
def followed_ring(c: Canvas) -> None:
    c.ellipse(0, 0, c.w, c.h, ORANGE[0]).ellipse(1, 1, c.w - 2, c.h - 2, GOLD[2])
    c.ellipse(3, 2, c.w - 6, c.h - 4, CLEAR)


@picture("ICON_QUALITY_LV_UP")
def quality_up(c: Canvas) -> None:
    arrow = things.arrow.outlined()
    c.row([arrow, things.gem.outlined(), arrow], 0, c.h - 1)
