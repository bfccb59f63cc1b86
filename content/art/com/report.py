"""The plates of the monthly report, and its forecast of weather and business."""

from content.art.shared.badges import *
from content.art.shared.chrome import *
from content.art.shared.poses import CHEER, STAND, WAVE, Eyes, Mouth
from content.art.shared.staff import GUIDE
from tools.artkit import *

FORECAST = props("com/forecast")

METALS = (GOLD, "1345", "efgh")

# Where the game plots January's zero on the graph, and how far apart the months are.
GRAPH_ZERO = (19, 78)
MONTH_WIDTH = 11
# The record's tag stands over a month's point, anywhere across the graph, and ends two rows above
# it: only the rows from the zero line down are never under a tag. So the coin that keys the graph
# stands there, left of the month numbers, a row clear of the paper's bottom edge.
GRAPH_COIN_LEFT = 2
GRAPH_COIN_FOOT = 3  # rows under the coin

# Sky, far hills, near ground, foliage, and what drifts in the air.
SEASONS = (
    ("WXH", "p", "o", "FGH", "H5"),
    ("VWX", "o", "n", "mno", ""),
    ("ghl", "L", "j", "bfg", "fc"),
    ("UVW", "4", "5", "345", "5"),
)


def place_plate(c: Canvas, rank: int) -> None:
    metal = METALS[rank - 1]
    c.stamp(plate(c.w, 24, "0qqr", 3), 0, 3).rect(2, 5, 30, 20, "r", 2)
    c.stamp(medal(tiny_text(str(rank), metal[0]).scaled(2), metal), 8, 3)


for rank in (1, 2, 3):
    picture(f"MONTHLY_RANK{rank}")(lambda c, rank=rank: place_plate(c, rank))

picture("MONTHLY_NEXT_RESULT")(lambda c: studded(card(c.w, c.h, LIT_PAPER, 3)))
picture("MONTHLY_NEXT_RESULT2")(lambda c: plate(c.w, c.h))


@picture("FRAME_SALES_BONUS")
def bonus_plate(c: Canvas) -> None:
    c.stamp(gilded(c.w, c.h - 4, DEEP_RED), 0, 4).stamp(card(44, c.h - 2, LIT_PAPER, 4), 1, 2)


# The report writes the tag's word 10 rows below the picture's top, and the picture's top comes
# 30 units above the graph's highest point, which is just under the window's title. So the rows
# above the card stay empty: anything drawn there would stand over the title.
RECORD_CARD_TOP = 8
RECORD_CARD_HEIGHT = 16


@picture("ICON_BEST_PROFIT")
def record_tag(c: Canvas) -> None:
    c.stamp(card(c.w, RECORD_CARD_HEIGHT, "bll5"), 0, RECORD_CARD_TOP)
    tail_top = RECORD_CARD_TOP + RECORD_CARD_HEIGHT - 1
    c.stamp(balloon_tail(8, 4, "b").recoloured("5", "l"), c.w // 2 - 4, tail_top)


@picture("MONTHLY_GRAPH")
def graph_paper(c: Canvas) -> None:
    left, zero = GRAPH_ZERO
    c.stamp(card(c.w, c.h, "Q455"))
    for y in range(zero - 64, zero, 16):
        c.hline(left - 4, y, 12 * MONTH_WIDTH, "S")
    for month in range(12):
        x = left + month * MONTH_WIDTH
        c.tile(x, zero - 68, 1, 68, pixels("S ."))
        c.stand(tiny_text(str(month + 1), "r"), x, zero + 9)
    c.hline(left - 4, zero + 1, 12 * MONTH_WIDTH, "r").vline(left - 4, zero - 68, 69, "r")
    coin = icon("coin")
    c.stamp(coin, GRAPH_COIN_LEFT, c.h - GRAPH_COIN_FOOT - coin.h)


def season_board(sky: str, hills: str, ground: str, foliage: str, drift: str) -> Canvas:
    """The outlook's two symbols lie at the top left, and the guide at the lower right."""
    c = Canvas(134, 74).bands(0, 0, 134, 60, sky)
    c.stamp(symbol("cloud").recoloured("1", "4"), 76, 10).ellipse(-20, 46, 90, 50, hills)
    c.ellipse(50, 40, 110, 60, hills).stand(symbol("store"), 76, 62).rect(0, 61, 134, 13, ground)
    tree = FORECAST.tree.recoloured("nop", foliage).outlined()
    for x, floor in ((14, 66), (34, 63), (52, 68)):
        c.stand(tree, x, floor)
    if drift:
        c.speckle(0, 0, 134, 66, drift, 45)
    c.rect(2, 5, 65, 24, translucent(WHITE, 190), 3)
    return c.frame(0, 0, 134, 74, "q").frame(1, 1, 132, 72, "k")


picture("FORECAST_SEASON_SPRING")(lambda c: season_board(*SEASONS[0]))
animation("FORECAST_SEASON")(lambda: [season_board(*season) for season in SEASONS])


@animation("FORECAST_WEATHER")
def weathers() -> Frames:
    cloud = FORECAST.cloud
    sun = burst(20, 20, "g", 8, 0.62).centre(disc(14, "fjkl")).centre(FORECAST.smile)
    yield Canvas(30, 22).centre(sun.outlined())
    yield Canvas(30, 22).centre(cloud.shaded(-1).outlined(), 2, -3).centre(cloud.outlined(), -2, 2)
    for fall, shade in ((FORECAST.raindrops, -1), (FORECAST.flakes, 0)):
        yield Canvas(30, 22).centre(cloud.shaded(shade).outlined(), dy=-4).stand(fall, 15, 22)


@animation("FORECAST_BUSINESS")
def business_outlooks() -> Frames:
    coin = pixels(".llllkk. lkkkkkkj .jjjjjj.").outlined()
    for level, arrow in enumerate(SYMBOLS.frames("economy")):
        c = Canvas(30, 22)
        for height in range(level + 1):
            c.stamp(coin, 3 + height % 2, 16 - 3 * height)
        yield c.centre(arrow.trimmed().outlined(), 7)


@picture("FORECAST_BUSINESS_EMOTION")
def guide_moods(c: Canvas) -> Canvas:
    moods = (
        (STAND.but(eyes=Eyes.SHUT, mouth=Mouth.OPEN), "rain"),
        (STAND.but(eyes=Eyes.SHUT), "drop"),
        (STAND, None),
        (WAVE, "twinkle"),
        (CHEER, "heart"),
    )
    cells = []
    for pose, mark in moods:
        bust = GUIDE.portrait(15, pose).cropped(10, 0, 20, 20).scaled(2)
        cells.append(bust.stamp(symbol(mark), 28, 0) if mark else bust)
    return sheet(cells)
