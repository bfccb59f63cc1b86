"""The small tables of the store's business, its rankings and its screens."""

from . import pictures
from .book import Book
from .models import find_shop, floor_name
from .prizes import Prize, read_prize
from .records import Record
from .source import Row
from .vocabulary import (
    AGES,
    CURRENCIES,
    NONE,
    SEASONS,
    SEXES,
    TOP_RANK,
    UNUSED,
    UNUSED_TEXT,
    choice_or_none,
    named_amounts,
    numbered,
)

_AD_BONUSES = numbered("items", "browse", "arrive", "speed", "hearts", "visits", "friends")
_AD_EFFECT_BY_ECONOMY = (0.7, 0.85, 1, 1.15, 1.3)
_SALE_PATTERNS = numbered("block", "plus", "cross")
_SALE_BONUSES = numbered(
    "points", "service", "price", "topic", "quality", "stock", "hearts", "upkeep"
)
_RANK_GOALS = numbered(
    *("sales", "shops", "requests", "regulars", "special_floors", "top_level", "satisfied"),
    *("vips", "shops_on_sale", "rivals", "total_levels"),
)
REELS = numbered("floors", "kinds", "measures")
_REACHES = {"all": -1, "only": 0, "above": 1, "below": 2}
_SPECIAL_RANKING_PRIZES = numbered("model", "money", "hearts", "points")
_THAT_PLACE_OR_BETTER = 0
DIFFICULTIES = numbered("easy", "normal", "hard")
_RIVAL_STRENGTHS = numbered("quality", "topic", "sales")
MENU_CATEGORIES = numbered("system", "info", "action", "other")
_MENU_ENABLED = 1
_MENU_FLAGS = {"start": 2}
SITUATIONS = {
    word: 2 << position
    for word, position in numbered(
        *("skill", "service", "crowded", "queue", "lost", "changed", "closing", "heart"),
        *("points", "favourite", "famous", "poor"),
    ).items()
}
_COMPLAINTS = ("queue", "lost", "poor")  # drawn in red


def _ad(ad: Row) -> Record:
    bonuses = named_amounts(ad["bonus"], _AD_BONUSES)
    return [
        *(ad.id, ad["name"].text()),
        [round(ad["popularity"].number(1) * effect) for effect in _AD_EFFECT_BY_ECONOMY],
        *(ad["cost"].number(1), ad["rank"].number(0, TOP_RANK), ad.id),
        *(choice_or_none(ad.get("sex"), SEXES), choice_or_none(ad.get("age"), AGES)),
        [bonuses.get(name, 0) for name in _AD_BONUSES],
    ]


def ads(book: Book) -> list[Record]:
    return [_ad(ad) for ad in book["ads"]]


def _sale(book: Book, sale: Row) -> Record:
    bonus, amount = sale["bonus"].unpack(2)
    return [
        *(sale.id, sale["name"].text(), UNUSED_TEXT, book.picture_id(pictures.sale_banner(sale))),
        sale["pattern"].choice(_SALE_PATTERNS),
        *(sale[name].number(0, 99) for name in ("topic", "quality", "discount", "stock")),
        *(sale["popularity"].number(0), sale["points"].number(0)),
        *(sale["season"].choice(SEASONS), bonus.choice(_SALE_BONUSES), amount.number(1)),
    ]


def sales(book: Book) -> list[Record]:
    return [_sale(book, sale) for sale in book["sales"]]


def sales_bonuses(book: Book) -> list[Record]:
    records = []
    last_target = 0
    for rung in book["sales_bonuses"]:
        last_target = rung["sales"].number(last_target + 1)
        prize = read_prize(book, rung["prize"], CURRENCIES)
        records.append([rung.id, last_target, CURRENCIES[prize.kind], prize.amount])
    return records


def expansions(book: Book) -> list[Record]:
    return [
        [
            *(row.id, row["name"].text(), UNUSED_TEXT, UNUSED, UNUSED_TEXT, []),
            *(row["first"].number(1, 10**6), row["increase"].number(0, 10**6)),
        ]
        for row in book["expansions"]
    ]


def rank_goals(rank: Row) -> dict[str, int]:
    goals = named_amounts(rank["goals"], _RANK_GOALS)
    if len(goals) != 3:
        raise rank["goals"].error("expected three different goals")
    return goals


def ranks(book: Book) -> list[Record]:
    records = []
    for rank in book["ranks"]:
        record: Record = [rank.id]
        for goal, amount in rank_goals(rank).items():
            record += [_RANK_GOALS[goal], amount]
        records.append([*record, find_shop(book, rank["shop"]).id])
    return records


def _ranking(book: Book, step: Row) -> Record:
    stores = step["stores"].number(5)
    largest_base = (2**31 - 1) // (2 * stores)  # the game multiplies them in 32 bits
    return [
        step.id,
        *(step[name].number(10, largest_base) for name in ("sales", "hearts", "customers")),
        *(stores, find_shop(book, step["prize"]).id),
        *(step["money"].number(1), step["consolation"].number(1)),
    ]


def rankings(book: Book) -> list[Record]:
    return [_ranking(book, step) for step in book["rankings"]]


def ranking_slots(book: Book) -> list[Record]:
    return [
        [
            *(slot.id, slot["reel"].choice(REELS), slot["name"].text()),
            floor_name(slot["floor"]) if slot["reach"].value != "all" else "",
            *(slot["reach"].choice(_REACHES), slot["step"].number(0)),
        ]
        for slot in book["ranking_slots"]
    ]


def special_ranking_prize(book: Book, level: Row) -> Prize:
    return read_prize(book, level["prize"], _SPECIAL_RANKING_PRIZES)


def special_rankings(book: Book) -> list[Record]:
    records = []
    for level in book["special_rankings"]:
        record: Record = [level.id]
        for goal in (level["goal"], level["or_goal"]):
            place, results = goal.unpack(2)
            record += [place.number(1), _THAT_PLACE_OR_BETTER, results.number(1)]
        prize = special_ranking_prize(book, level)
        records.append([*record, _SPECIAL_RANKING_PRIZES[prize.kind], prize.id, prize.amount])
    return records


def rivals(book: Book) -> list[Record]:
    return [
        [
            *(rival.id, rival["difficulty"].choice(DIFFICULTIES), rival["explain"].text()),
            *(rival["doubles"].choice(_RIVAL_STRENGTHS), rival["share"].number(0, 100)),
            book["areas"].find(rival["area"]).id if rival.has("area") else NONE,
        ]
        for rival in book["rivals"]
    ]


def opponents(book: Book) -> list[Record]:
    return [[store.id, store["name"].text()] for store in book["opponents"]]


def menus(book: Book) -> list[Record]:
    return [
        [
            *(menu.id, menu["name"].text(), UNUSED_TEXT, book.picture_id(pictures.menu_icon(menu))),
            menu["category"].choice(MENU_CATEGORIES),
            _MENU_ENABLED | menu.bits("flags", _MENU_FLAGS),
        ]
        for menu in book["menus"]
    ]


def popups(book: Book) -> list[Record]:
    return [
        [
            *(popup.id, popup["say"].text()),
            book["emoji"].find(popup["icon"]).id if popup.has("icon") else NONE,
            *(int(popup.has("pays")), choice_or_none(popup.get("pays"), CURRENCIES)),
        ]
        for popup in book["popups"]
    ]


def balloons(book: Book) -> list[Record]:
    records = []
    for balloon in book["balloons"]:
        group = balloon["when"].choice(SITUATIONS | {"using": 0, "leaving": 0})
        is_red = balloon["when"].value in _COMPLAINTS
        records.append([balloon.id, balloon["say"].text(), group | is_red])
    return records


def manual(book: Book) -> list[Record]:
    return [[page.id, f"<pic={page['icon'].value}>", page["say"].text()] for page in book["manual"]]
