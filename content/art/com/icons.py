"""The small icons of the status bar, the lists and the texts."""

from content.art.shared.badges import *
from content.art.shared.chrome import *
from tools.artkit import *

GOODS = props("com/item_icons")

PICTOGRAPHS = "coin heart points people shop sun economy star crown rival".split()
SEASONS = "blossom melon maple snowflake".split()
WEATHERS = "sun cloud rain snow".split()

# Dining, daily goods, electronics, beauty, amusement, facilities, the rest.
SHOP_KINDS = (("burger", ORANGE), ("bag", GREEN), ("television", BLUE), ("lipstick", PINK),
              ("gamepad", VIOLET), ("flower", TEAL), ("star", WOOD))


def economies() -> list[Canvas]:
    """Arrows from slump to boom."""
    return [Canvas(12, 12).centre(each.trimmed().outlined()) for each in SYMBOLS.frames("economy")]


@picture("ICON_PITOGRAPH")
def pictographs(c: Canvas) -> Canvas:
    return sheet(economies()[3] if name == "economy" else icon(name) for name in PICTOGRAPHS)


PLAIN_ICONS = {
    "ICON_MONEY": "big_coin",
    "ICON_PITOGRAPH7": "star",
    "FEVER_STAR": "star",
    "ICON_RIVAL02": "rival",
    "ICON_SWEAT": "drop",
    "DEPA_ICON1": "store",
}
for name, key in PLAIN_ICONS.items():
    picture(name)(lambda c, key=key: c.centre(symbol(key)))

picture("FLOWER_01")(lambda c: c.centre(GOODS.flower.outlined()))
picture("SWEET_01")(lambda c: c.centre(GOODS.candy.outlined()))
picture("COMPANY_SCORE")(lambda c: sheet([unlit(icon("star")), icon("star")], 1))
picture("COMPANY_SCORE_LARGE")(lambda c: sheet([unlit(icon("big_star", 24)), icon("big_star", 24)]))
picture("ICON_SECRET")(lambda c: plate(c.w, c.h, VIOLET, 3).centre(SYMBOLS.question))
picture("ICON_RIVAL01")(lambda c: gilded(c.w, c.h, "ACDD", 5).centre(symbol("baron")))
picture("NEW_RECORD")(lambda c: plate(c.w, c.h, RED, 3).centre(symbol("crown")))

animation("ICON_SEASON")(lambda: [icon(name) for name in SEASONS])
animation("ICON_WEATHER")(lambda: [icon(name) for name in WEATHERS])
animation("ICON_BUSINESS")(economies)
animation("ICON_STATUS_0")(lambda: [icon("crown", 14), icon("heart", 14)])


@picture("BADGE_NUMBER")
def count_badge(c: Canvas) -> None:
    """A plain plate: the main menu sets its figures against the right end and the action menu
    writes a count such as "1/4" across the middle, so no mark of its own may stand under them."""
    c.centre(plate(c.w, 13, "5bbc", 4))


@picture("ICON_INFO")
def information(c: Canvas) -> Canvas:
    letter = pixels(".55. .55. .... 555. .55. .55. .55. .55. 5555")
    return disc(c.w, GOLD).centre(disc(c.w - 4, TEAL)).centre(letter.outlined("q"))


@picture("ICON_VIP03")
def vip_button(c: Canvas) -> Canvas:
    return gilded(c.w, c.h, DEEP_RED, 5).centre(symbol("crown"))


@animation("ICON_VEHICLE")
def vehicle_kinds() -> Frames:
    yield Canvas(12, 12).rect(0, 0, 12, 12, "R", 2).rect(1, 1, 10, 10, "S", 1).hline(4, 6, 4, "Q")
    for vehicle in SYMBOLS.frames("vehicles"):
        yield Canvas(12, 12).centre(vehicle.outlined())


@animation("TENANT_TYPE_ICON")
def shop_kinds() -> Frames:
    for good, ramp in SHOP_KINDS:
        tile = plate(18, 18, ramp[0] + ramp[2] + ramp[3] + WHITE, 3)
        yield tile.centre(GOODS[good].outlined())


@animation("PAPER_STORM")
def confetti() -> Frames:
    scrap = pixels("...dc.. .ddccb. dccccbb .cccbb. ..cb... .......")
    return [scrap.recoloured(RED, ramp) for ramp in (RED, GOLD, GREEN, BLUE, PINK)]


# The name screen lays this picture over the right end of the store's name field. The key keeps
# to the right of where the name's text may reach and starts level with the field's top, so that a
# long name is never drawn under it.
PENCIL_KEY_LEFT = 12
PENCIL_KEY_TOP = 5
PENCIL_KEY_SIZE = 24


@picture("PENCIL_ICON")
def pencil_button(c: Canvas) -> Canvas:
    pencil = Canvas(20, 20).polygon([(2, 13), (12, 3), (16, 7), (6, 17)], "k")
    pencil.line([(2, 13), (12, 3)], "l").line([(6, 17), (16, 7)], "j")
    pencil.line([(4, 15), (14, 5)], "j").polygon([(12, 3), (15, 0), (19, 4), (16, 7)], "G")
    pencil.line([(12, 3), (16, 7)], "4", 2).polygon([(2, 13), (6, 17), (0, 19)], "P")
    key = button(PENCIL_KEY_SIZE, PENCIL_KEY_SIZE, TEAL)
    key.centre(pencil.rect(0, 18, 2, 2, "1").outlined(INK), dy=-1)
    return c.stamp(key, PENCIL_KEY_LEFT, PENCIL_KEY_TOP)


@picture("COMPLETE")
def finished_stamp(c: Canvas) -> None:
    c.rect(0, 0, c.w, c.h, "c", 6).rect(3, 3, c.w - 6, c.h - 6, WHITE, 4)
    c.rect(4, 4, c.w - 8, c.h - 8, "c", 3).rect(5, 5, c.w - 10, c.h - 10, WHITE, 3)
    c.centre(SYMBOLS.tick.silhouetted("c").scaled(2))
    for dx in (-19, 19):
        c.centre(SYMBOLS.star.silhouetted("c"), dx)
