"""Customers' requests, with the texts that state their conditions and prizes."""

from dataclasses import dataclass

from . import balance
from .book import Book
from .models import find_shop, gives_hearts
from .prizes import Prize, read_prize
from .records import Record
from .source import Field, Row, Text
from .vocabulary import NONE, UNUSED, named_amounts, numbered


@dataclass(frozen=True)
class NeedKind:
    completion: int
    text: Text
    shop_test: int = NONE
    most: int = 2**31 - 1


_OF_A_SHOP = 3
_OF_A_VEHICLE = 8

# The game fills in <0> with the amount, or <0> with the model and <1> with the amount.
NEEDS = {
    "pay": NeedKind(0, Text("{amount}Gを渡す", "Hand over {amount}G")),
    "hearts": NeedKind(1, Text("ハートを<0>個渡す", "Hand over <0> hearts"), most=9999),
    "storey": NeedKind(2, Text("<0>F以上にお店を建てる", "Have a shop on <0>F or above"), most=20),
    "visitors": NeedKind(4, Text("ひと月に<0>人が来店", "<0> visitors in one month")),
    "takings": NeedKind(5, Text("ひと月の売上{amount}G", "Take {amount}G in one month")),
    "area": NeedKind(6, Text("{area}を乗り物でLv<0>に", "Raise {area} to Lv<0> by vehicle"), most=10),
    "rank": NeedKind(7, Text("ランク<0>になる", "Reach rank <0>"), most=5),
    "vehicle": NeedKind(_OF_A_VEHICLE, Text("<0>を開通させる", "Have a <0> in service")),
    "sales": NeedKind(_OF_A_SHOP, Text("<0>1軒で月<1>G売る", "<0>: take <1>G in a month"), 0),
    "earn_hearts": NeedKind(
        _OF_A_SHOP, Text("<0>1軒で月にハート<1>個", "<0>: earn <1> hearts in a month"), 1
    ),
    "build": NeedKind(_OF_A_SHOP, Text("<0>を<1>軒建てる", "Build: <0> x<1>"), 2, most=2),
    "floor": NeedKind(_OF_A_SHOP, Text("<0>を<1>Fに置く", "<0> on <1>F"), 3, most=20),
    "basement": NeedKind(_OF_A_SHOP, Text("<0>をB<1>Fに置く", "<0> on B<1>F"), 4, most=8),
    "combo": NeedKind(_OF_A_SHOP, Text("<0>で専門フロアを作る", "<0> in a special floor"), 5, most=1),
    "topic": NeedKind(_OF_A_SHOP, Text("<0>の評判を<1>に", "<0>: buzz <1>"), 6, most=999),
    "quality": NeedKind(_OF_A_SHOP, Text("<0>の品質を<1>に", "<0>: quality <1>"), 7, most=999),
    "level": NeedKind(_OF_A_SHOP, Text("<0>をLv<1>にする", "Raise <0> to Lv<1>"), 8, most=10),
}
_HANDED_OVER = ("pay", "hearts")

# The store's rank, requests done, and floors with basements.
GATES = numbered("rank", "done", "floors")

_PRIZE_TEXTS = {
    "promote": Text("{name}が常連になる", "{name} becomes a regular"),
    "customer": Text("新しいお客さん「{name}」", "New customer: {name}"),
    "model": Text("新しいお店「<0>」", "New shop: <0>"),
    "weather": Text("悪天候に強くなる", "Bad weather hurts less"),
    "economy": Text("不景気に強くなる", "Slumps hurt less"),
    "clerk": Text("フロア長候補「{name}」", "New manager: {name}"),
    "money": Text("{amount}G", "{amount}G"),
    "hearts": Text("ハート{amount}個", "{amount} hearts"),
    "points": Text("Dポイント{amount}", "{amount} D-points"),
}
_PRIZE_TYPES = numbered(*_PRIZE_TEXTS)
_SECOND_PROMOTION = Text("{name}が満足する", "{name} becomes a patron")
_MOST_STARS = 5
_ENABLED = 1


@dataclass(frozen=True)
class Need:
    word: str
    amount: int
    model: Row | None


@dataclass(frozen=True)
class Request:
    row: Row
    sender: Row
    is_special: bool
    need: Need
    prize: Prize
    gates: dict[str, int]
    follows: Row | None  # the sender's first promotion, when this is the second

    def prize_text(self) -> Text:
        template = _SECOND_PROMOTION if self.follows else _PRIZE_TEXTS[self.prize.kind]
        named = self.prize.row or self.sender
        return template.fill(name=named["name"].text(), amount=self.prize.amount)


def _read_need(book: Book, field: Field) -> Need:
    word, rest = field.split_first()
    kind = word.choice(NEEDS)
    if kind.completion == _OF_A_VEHICLE:
        stop = book["models"].find(rest)
        if stop["type"].value != "vehicle":
            raise rest.error(f"'{rest.value}' is not a vehicle stop")
        return Need(word.value, 1, stop)
    if kind.completion != _OF_A_SHOP:
        return Need(word.value, rest.number(1, kind.most), None)
    key, amount = rest.split_first()
    shop = find_shop(book, key)
    if word.value == "earn_hearts" and not gives_hearts(shop):
        raise key.error(f"'{key.value}' earns no hearts")
    return Need(word.value, amount.number(1, kind.most) if amount.words() else 1, shop)


def read_requests(book: Book) -> list[Request]:
    special_keys = {person.key for person in book["special_customers"]}
    first_promotions: dict[Row, Row] = {}
    found = []
    for row in book["requests"]:
        is_special = row["from"].value in special_keys
        sender = book["special_customers" if is_special else "customers"].find(row["from"])
        need = _read_need(book, row["needs"])
        prize = read_prize(book, row["prize"], _PRIZE_TYPES)
        if is_special and (prize.kind == "promote" or need.word == "area"):
            raise row.error("a special customer has no area and cannot be promoted")
        if row.has("again") and need.word not in _HANDED_OVER:
            raise row["again"].error("this request could be claimed again for nothing")
        follows = None
        if prize.kind == "promote":
            follows = first_promotions.get(sender)
            first_promotions.setdefault(sender, row)
        gates = named_amounts(row.get("when"), GATES)
        if need.model:  # nobody asks for what the broker does not sell yet
            gates["rank"] = max(gates.get("rank", NONE), book.broker_rank(need.model))
        found.append(Request(row, sender, is_special, need, prize, gates, follows))
    return found


def condition_text(book: Book, request: Request) -> Text:
    area = "" if request.is_special else book["areas"].find(request.sender["area"])["name"].text()
    return NEEDS[request.need.word].text.fill(amount=request.need.amount, area=area)


def _stars(request: Request) -> int:
    rank = max(0, request.gates.get("rank", 0))
    if not request.is_special:
        rank = max(rank, balance.rank_of(balance.tier(request.sender)))
    return min(_MOST_STARS, 1 + rank * 3 // 4 + bool(request.follows))


def _arrival(request: Request) -> Record:
    """The twenty conditions for a letter to come."""
    gates = request.gates
    quality_level = balance.QUALITY_LEVEL_BEFORE_SECOND_WISH if request.follows else NONE
    any_date_or_purse = [NONE] * 5
    any_crowd_or_spending = [NONE] * 3
    return [
        gates.get("rank", NONE),
        *any_date_or_purse,
        *(quality_level, gates.get("done", NONE), NONE, gates.get("floors", NONE)),
        *any_crowd_or_spending,
        NONE if request.is_special else balance.VISITS_BEFORE_WRITING,
        *(NONE, request.follows.id if request.follows else NONE),
        *(NONE, NONE, UNUSED, UNUSED),
    ]


def _record(book: Book, request: Request) -> Record:
    row, need, prize = request.row, request.need, request.prize
    kind = NEEDS[need.word]
    return [
        *(row.id, int(request.is_special), request.sender.id, row.number("again", NONE)),
        *_arrival(request),
        *(kind.completion, need.model.id if need.model else NONE, kind.shop_test, need.amount),
        *(row["say"].text(), condition_text(book, request), request.prize_text()),
        _stars(request),
        *(_PRIZE_TYPES[prize.kind], prize.id, prize.amount),
        _ENABLED,
    ]


def requests(book: Book) -> list[Record]:
    return [_record(book, request) for request in read_requests(book)]
