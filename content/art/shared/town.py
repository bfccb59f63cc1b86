"""The store and its neighbours as they look from the street."""

from tools.artkit import *

from content.art.select.seasons import clump
from content.art.shared.festive import PARTY, around, pennant
from content.art.shared.furniture import arch, lined_up, stacked

goods = props("com/item_icons")
STONE = pixels("TTTTTTTTTTTS " * 3 + "SSSSSSSSSSSS " + "TTTTTSTTTTTT " * 3 + "SSSSSSSSSSSS")


def awning(w: int, h: int, ramp: str, stripe: int = 4) -> Canvas:
    c = Canvas(w, h)
    for index, x in enumerate(range(0, w, stripe)):
        _, shade, body, light = "QST5" if index % 2 else ramp
        c.rect(x, 0, stripe, h - 1, shade).hline(x + 1, h - 1, stripe - 2, shade)
        c.rect(x, 0, stripe, h - 3, body).hline(x, 1, stripe, light)
    return c.hline(0, 0, w, ramp[0])


def cornice(w: int, ramp: str = TEAL) -> Canvas:
    c = Canvas(w, 7).rect(1, 4, w - 2, 3, "R").tile(2, 4, w - 4, 2, pixels("TTQ"))
    return c.box(0, 0, w, 5, ramp).hline(1, 3, w - 2, "k")


def pillar(h: int, w: int = 8) -> Canvas:
    c = Canvas(w + 2, h).box(1, 0, w, h, "QRT5").tile(3, 5, w - 4, h - 10, pixels("ST"))
    return c.box(0, 0, w + 2, 4, GOLD).box(0, h - 5, w + 2, 5, CREAM)


def arched_window(w: int, h: int, glass: str = "VW") -> Canvas:
    pane = arch(w - 2, h - 2, glass[0])
    pane.stamp(Canvas(w, h).polygon([(0, 0), (w, 0), (0, h * 2 // 3)], glass[1]).masked(pane))
    pane.vline(pane.w // 2, 0, h, "T").hline(0, h * 2 // 5, w, "T")
    return arch(w, h, "r").stamp(pane, 1, 1)


def shop_window(w: int, ramp: str, wares: str) -> Canvas:
    """A lit display of the goods named in `wares`, under an awning. It is 34 high."""
    c = Canvas(w, 34).box(1, 4, w - 2, 30, "0qrs").rect(3, 6, w - 6, 22, mix(ramp[3], "T", 0.6))
    c.rect(3, 25, w - 6, 3, ramp[2]).hline(3, 25, w - 6, WHITE)
    c.stand(lined_up([goods[name].outlined() for name in wares.split()], w - 6, -1), w // 2, 26)
    c.rect(3, 6, w - 6, 5, SHADOW).line([(w - 12, 11), (w - 17, 16)], GLINT)
    return c.hline(4, 30, w - 8, "j").stamp(awning(w, 9, ramp))


def glass_doors(gap: int = 0) -> Canvas:
    """The store's entrance, with each leaf slid aside by `gap`."""
    leaf = Canvas(17, 24).box(0, 0, 17, 24, GOLD).rect(2, 2, 13, 17, "V").rect(2, 2, 13, 6, "W")
    leaf.line([(10, 3), (4, 12)], "X").vline(13, 10, 6, "k")
    c = Canvas(34, 24).bands(0, 0, 34, 18, "hl").rect(0, 18, 34, 6, "b")
    c.stand(props("shared/fittings").chandelier, 17, 8)
    return c.stamp(leaf, -gap, 0).stamp(leaf.mirrored(), 17 + gap, 0)


def clock_face(side: int) -> Canvas:
    middle = side // 2
    c = Canvas(side, side).ellipse(0, 0, side, side, "i").ellipse(1, 1, side - 2, side - 2, "k")
    c.ellipse(3, 3, side - 6, side - 6, WHITE)
    for hour in range(0, 12, 1 if side > 20 else 3):
        c.dot(*around(middle, middle, middle - 4, hour / 12), "2")
    hands = [around(middle, middle, side / 5, 10 / 12), (middle, middle), (middle, 5)]
    return c.line(hands, INK).dot(middle, middle, "c")


def dome(w: int, h: int, ramp: str = TEAL) -> Canvas:
    c = Canvas(w, h).ellipse(0, 0, w, 2 * h, ramp[0]).ellipse(1, 1, w - 2, 2 * h, ramp[1])
    for rib, inset in enumerate(range(2, w // 2, max(w // 9, 2))):
        c.ellipse(inset, 1, w - 2 * inset - 1, 2 * h, ramp[1 if rib % 2 else 2])
    return c.line([(w // 5, h * 2 // 3), (w // 4, h // 2), (w // 3, h // 3)], ramp[3], 2)


def clock_tower(w: int, h: int) -> Canvas:
    """A flag, a dome and a clock, on `h` rows of wall."""
    roof = 14 + w // 2
    c = Canvas(w + 6, roof + h).stand(pennant(RED), w // 2 + 3, 16)
    c.stamp(dome(w - 2, w // 2), 4, 14).box(3, roof, w, h + 2, "QRT5")
    side = (w * 3 // 5) | 1
    return c.stamp(cornice(w + 6), 0, roof - 1).stand(clock_face(side), w // 2 + 3, roof + 8 + side)


def storey(w: int, h: int, pitch: int = 18) -> Canvas:
    """An upper floor: a cornice over arched windows with flower boxes."""
    c = Canvas(w + 4, h).box(2, 0, w, h + 2, "QRT5").tile(4, 6, w - 4, h - 6, STONE)
    count = (w - 6) // pitch
    for index in range(count):
        x = c.w // 2 + (2 * index + 1 - count) * pitch // 2
        c.stand(arched_window(11, h - 12, "kl" if index % 3 == 1 else "VW"), x, h - 3)
        c.tile(x - 6, h - 5, 13, 2, pixels("ocoG nonn")).hline(x - 6, h - 3, 13, "K")
    return c.stamp(cornice(w + 4))


def town_house(w: int, floors: int, wall: str, roof: str) -> Canvas:
    h = 14 + 18 * floors
    c = Canvas(w + 4, h).box(w - 12, 0, 6, 10, ORANGE)
    c.box(2, 12, w, h - 10, (wall[1], mix(wall[2], wall[3]), mix(wall[3], "T", 0.4), "T"))
    c.polygon([(0, 13), (6, 3), (w - 3, 3), (w + 3, 13)], roof[1]).hline(0, 13, w + 4, roof[0])
    for y in (4, 7, 10):
        c.tile(7 - y // 3, y, w - 10 + 2 * (y // 3), 2, pixels("ccb bbb").recoloured(RED, roof))
    for y in range(17, h - 10, 18):
        for x in range(7 + (w - 6) % 12 // 2, w - 6, 12):
            c.stamp(arched_window(7, 11), x, y).hline(x - 1, y + 11, 9, WHITE)
    return c


def topiary() -> Canvas:
    c = Canvas(13, 26).rect(6, 10, 1, 10, "J").stamp(clump(13, GREEN)).box(2, 18, 9, 8, ORANGE, 1)
    return c.speckle(3, 2, 8, 8, "G5", 5)


def skyline(w: int, h: int, wall: Colour, window: Colour, seed: int = 0) -> Canvas:
    """Distant towers in one colour."""
    c, x = Canvas(w, h), -4
    while x < w:
        seed = (seed * 37 + 11) % 101
        width, top = 14 + seed % 13, 8 + seed * 7 % (h * 3 // 5)
        c.rect(x, top, width, h, wall).rect(x + 3, top - 2, width - 6, 2, wall)
        c.vline(x + width // 2, top - seed % 3 * 4, 8, wall)
        panes = pixels("55.. 55.. .... .... ....").silhouetted(window)
        c.tile(x + 3, top + 4, width - 5, h, panes)
        x += width + seed % 3
    return c


def ferris_wheel(radius: int) -> Canvas:
    hub, cars = radius + 6, 12
    c = Canvas(2 * hub + 1, 2 * hub + 14)
    for reach, colour in ((radius, "c"), (radius - 2, CLEAR), (radius * 2 // 3, "G"),
                          (radius * 2 // 3 - 1, CLEAR)):
        c.ellipse(hub - reach, hub - reach, 2 * reach + 1, 2 * reach + 1, colour)
    car = pixels("..ccc.. .cdccc. cWWcWWb cVVcVVb ccccccb .bbbbb.")
    for index in range(cars):
        x, y = around(hub, hub, radius - 1, index / cars)
        c.line([(hub, hub), (x, y)], WHITE)
        c.stamp(car.recoloured(RED, PARTY[index % 6]).outlined(), x - 4, y - 1)
    c.line([(hub - radius // 2, c.h), (hub, hub), (hub + radius // 2, c.h)], "r", 3)
    return c.stamp(goods.star.outlined(), hub - 6, hub - 6)


def department_store(w: int, floors: int) -> Canvas:
    """The store in small: shop windows beside a door, `floors` above them, and its clock."""
    street = Canvas(w + 4, 40).box(2, 0, w, 42, "QRT5").stamp(cornice(w + 4))
    width = (w - 36) // 2
    street.stand(shop_window(width, RED, "dress premium toy"), 4 + width // 2, 40)
    street.stand(shop_window(width, RED, "cake camera bag"), w - width // 2, 40)
    middle = street.w // 2
    street.box(middle - 13, 12, 26, 29, GOLD).stand(arched_window(21, 25), middle, 40)
    street.stand(awning(28, 8, TEAL), middle, 15)
    parts = [clock_tower(26, 26), *(storey(w - 16 * (n // 2), 26) for n in range(floors, 0, -1))]
    return stacked(*parts, street, overlap=0)
