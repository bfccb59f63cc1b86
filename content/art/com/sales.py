"""A hanging banner for each sale."""

from content.art.shared.badges import symbol
from tools.artkit import *

EMBLEMS = props("com/sales")

BANNERS = {
    "EVENT_BOX": (TEAL, symbol("star")),
    "SALE_BARGAIN": (RED, EMBLEMS.price_tag.outlined()),
    "SALE_FRESH_START": ("EFFG", symbol("blossom")),
    "SALE_SUMMER_FETE": ("uuvw", EMBLEMS.firework),
    "SALE_FLASH": (GOLD, EMBLEMS.bolt.outlined("u")),
    "SALE_HARVEST": ("eghh", EMBLEMS.pumpkin.outlined()),
    "SALE_CRAFT_FAIR": ("mnno", EMBLEMS.medal.outlined()),
    "SALE_LUCKY_BAGS": ("b455", EMBLEMS.tied_bag.outlined()),
    "SALE_CLEARANCE": (VIOLET, EMBLEMS.open_box.outlined()),
    "SALE_JUBILEE": ("ijjk", EMBLEMS.great_crown.outlined("a")),
}


def banner(c: Canvas, ramp: str, emblem: Canvas) -> None:
    edge, shade, body, light = ramp
    cloth = Canvas(18, 26, body).vline(0, 0, 26, light).vline(17, 0, 26, shade)
    cloth.hline(0, 0, 18, shade).hline(0, 2, 18, "l").hline(0, 19, 18, "l")
    cloth.polygon([(2, 26), (8, 21), (9, 21), (15, 26)], CLEAR)
    c.line([(5, 3), (11, 0), (12, 0), (18, 3)], "J").stamp(cloth.outlined(edge), 2, 4)
    c.box(0, 3, c.w, 3, "Ijjk", 1).hline(1, 4, c.w - 2, "k").centre(emblem)


for name, (ramp, emblem) in BANNERS.items():
    picture(name)(lambda c, ramp=ramp, emblem=emblem: banner(c, ramp, emblem))
