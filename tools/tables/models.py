"""Models, and the tables that hang on them: thumbnails, services, bonuses, special floors."""

import re
from dataclasses import dataclass, field

from . import balance, pictures
from .balance import tier
from .book import Book
from .records import Record
from .rooms import footprint, seat_points
from .source import Field, Row, Text
from .vocabulary import KINDS, NONE, SEASONS, UNUSED, UNUSED_TEXT, has_flag, numbered

TYPES = numbered("shop", "walkway", "stair", "escalator", "elevator", "entrance", "vehicle")
VISITS = numbered(
    "counter", "basket", "meal", "toilet", "rest", "play", "treatment", "booth", "ride"
)
MODEL_FLAGS = {"start": 1, "drag": 2, "ground": 32, "basement": 64, "open_air": 128, "hearts": 256}
_SHOWS_MAINTENANCE = 512  # in place of "sold out"
_ADDS_NO_BAG = 1024

_TABS = {"other": 0, "food": 1, "electric": 1, "daily": 2, "beauty": 2, "fun": 3, "facility": 4}
_FREE_VISITS = ("toilet", "rest")
_SINGLE_SALE_VISITS = ("meal", "booth", "ride")
_HEARTWARMING_VISITS = ("meal", "treatment")
_GOODS_VISITS = ("counter", "basket")
_BONUS_PRIZE_TYPES = numbered("ticket", "hearts", "points", "popularity")
_BONUS_PRIZES = {
    "food": "ticket",
    "fun": "ticket",
    "daily": "points",
    "electric": "points",
    "beauty": "hearts",
    "facility": "popularity",
}
_BONUS_GOALS = {
    "takings": (0, Text("<1>か月で<0>G売る", "Take <0>G in <1> months")),
    "customers": (1, Text("<1>か月で<0>人が利用", "Serve <0> customers in <1> months")),
    "hearts": (2, Text("<1>か月でハート<0>個", "<0> hearts in <1> months")),
}
_UNLIMITED = -1
_STARTING_COPIES = 2
_MOST_COPIES = 5
_MOST_COPIES_OF_A_LANDMARK = 2
_LANDMARK_CELLS = 6
_ENTRANCE_HEARTS = 60
_LEAST_MOVE_POINTS = 4
_FACING_EACH_OTHER = 2
_CUSTOMERS_FOR_NEXT_LEVEL = [10, 10, 100]
_NO_CURVE = [0, 0]
BALLOON_MOMENTS = ("using", "leaving")


@dataclass
class _Trade:
    """The part of a record that only shops fill."""

    cost: int
    upkeep: list[int]
    copies: list[int]
    quality: list[int] = field(default_factory=_NO_CURVE.copy)
    topic: list[int] = field(default_factory=_NO_CURVE.copy)
    price: list[int] = field(default_factory=_NO_CURVE.copy)
    stock: list[int] = field(default_factory=lambda: [NONE, NONE])
    heart_gauge: list[int] = field(default_factory=_NO_CURVE.copy)
    level_up_points: int = 0
    level_up_bonus: int = 0
    broker_hearts: int = 0
    build_ticks: int = 0


def is_shop(model: Row) -> bool:
    return model["type"].value == "shop"


def broker_hearts(model: Row) -> int:
    """The hearts that the broker asks for a build right of the shop."""
    return _shop_trade(model).broker_hearts


def gives_hearts(model: Row) -> bool:
    by_nature = model["kind"].value == "fun" or model.get("visit").value in _HEARTWARMING_VISITS
    return by_nature or has_flag(model, "hearts")


def _structure_trade(model: Row) -> _Trade:
    if model["copies"].value == "unlimited":
        copies = [_UNLIMITED, _UNLIMITED]
    else:
        copies = [count.number(1, 99) for count in model["copies"].unpack(2)]
    trade = _Trade(model["cost"].number(1), [model["upkeep"].number(0)] * 2, copies)
    if model["type"].value == "entrance":
        trade.broker_hearts = _ENTRANCE_HEARTS
    return trade


def _shop_trade(model: Row) -> _Trade:
    grade = tier(model)
    character = model["kind"].choice(balance.CHARACTERS)
    width, height = footprint(model)
    size = balance.size_factor(width * height)
    visit = model["visit"].value
    price = character.price * (balance.SINGLE_SALE_PRICE if visit in _SINGLE_SALE_VISITS else 1)
    first_copies = _STARTING_COPIES if has_flag(model, "start") else 1
    most_copies = _MOST_COPIES if width * height < _LANDMARK_CELLS else _MOST_COPIES_OF_A_LANDMARK
    return _Trade(
        cost=model.number("cost", balance.BUILD_COST(grade, size * character.cost)),
        upkeep=balance.UPKEEP(grade, size * character.cost),
        copies=[first_copies, most_copies],
        quality=balance.QUALITY(grade, size**0.25),
        topic=balance.TOPIC(grade, character.topic * size**0.5),
        price=_NO_CURVE if visit in _FREE_VISITS else balance.PRICE(grade, price * size**0.25),
        stock=balance.STOCK(grade, character.stock * size**0.5),
        heart_gauge=balance.HEART_GAUGE(grade),
        level_up_points=balance.LEVEL_UP_POINTS(grade),
        level_up_bonus=balance.LEVEL_UP_BONUS(grade),
        broker_hearts=balance.BROKER_HEARTS(grade, size**0.5),
        build_ticks=balance.BUILD_TICKS(grade),
    )


def _flags(model: Row) -> int:
    flags = model.bits("flags", MODEL_FLAGS)
    if not is_shop(model):
        return flags
    if gives_hearts(model):
        flags |= MODEL_FLAGS["hearts"]
    if model["visit"].value not in _GOODS_VISITS:
        flags |= _ADDS_NO_BAG
        if model["visit"].value != "meal":
            flags |= _SHOWS_MAINTENANCE
    return flags


def _services(book: Book, model: Row) -> list[int]:
    """The services nearest the model's tier, easiest first. Neighbouring ids aim differently."""
    if not is_shop(model):
        return []
    kind = model["kind"].value
    audiences = (kind,) if kind == "facility" else (kind, "all")
    suitable = [service for service in book["services"] if service["for"].value in audiences]
    aim = tier(model) + model.id % 3 - 1
    suitable.sort(key=lambda service: abs(tier(service) - aim))
    chosen = suitable[: balance.service_slots(tier(model))]
    return [service.id for service in sorted(chosen, key=tier)]


def balloons_of(book: Book, model: Row, moment: str) -> list[int]:
    """The lines that a shop's customers may say while using it, or as they leave."""
    if not is_shop(model):
        return []

    def lines(audience: str) -> list[int]:
        return [
            balloon.id
            for balloon in book["balloons"]
            if balloon["when"].value == moment and balloon["for"].value == audience
        ]

    return lines(model.key) + (lines(model["visit"].value) or lines(model["kind"].value))


def ticket_sale(book: Book, model: Row) -> Row | None:
    """The sale whose tickets a model earns: of its season, and grander as its tier rises."""
    if not is_shop(model) or _BONUS_PRIZES[model["kind"].value] != "ticket":
        return None
    in_season = [sale for sale in book["sales"] if sale["season"].value == model["season"].value]
    if not in_season:
        raise model["season"].error("no sale belongs to this season")
    return in_season[(tier(model) - 1) * len(in_season) // balance.TOP_TIER]


def _bonus(book: Book, model: Row) -> Record:
    """The goal's row, the type of prize, its amount, and the sale of a ticket."""
    if not is_shop(model):
        return [NONE, _BONUS_PRIZE_TYPES["points"], 0, 0]
    kind = model["kind"].value
    counts = "hearts" if kind == "fun" else "takings"
    if kind in ("food", "facility"):
        counts = "customers"
    goals = [
        goal
        for goal in book["tenant_bonuses"]
        if goal["counts"].value == counts and tier(goal) >= tier(model)
    ]
    if not goals:
        raise model.error(f"no row of tenant_bonuses.tbl counts {counts} at this tier")
    prize = _BONUS_PRIZES[kind]
    sale = ticket_sale(book, model)
    amount = 1 if sale else balance.BONUS_PRIZES[prize](tier(model))
    return [goals[0].id, _BONUS_PRIZE_TYPES[prize], amount, sale.id if sale else 0]


def floor_name(floor: Field) -> str:
    if not re.fullmatch(r"[1-9]|1[0-9]|20|B[1-8]", floor.value):
        raise floor.error(f"'{floor.value}' is not a floor from B8 to 20")
    return floor.value


def _animation_id(book: Book, model: Row) -> int:
    name = pictures.room_animation(model)
    if name not in book.sets["tenant"].animations:
        raise model.error(f"there is no animation {name} in sets/tenant.txt")
    return book.sets["tenant"].animations[name].id


def _visit_cells(book: Book, model: Row) -> Record:
    """How customers use the room, from the kind of visit to the balloons."""
    visit = model["visit"].choice(VISITS) if is_shop(model) else UNUSED
    seats = seat_points(model)
    points = seats + [NONE] * max(1, _LEAST_MOVE_POINTS - len(seats))
    facing = _FACING_EACH_OTHER if visit == VISITS["meal"] else NONE
    goods = book["items"].ids(model["goods"]) if is_shop(model) else []
    cells: Record = [visit, facing, points, NONE]
    using, leaving = (balloons_of(book, model, moment) for moment in BALLOON_MOMENTS)
    for choices in (goods, using, leaving):
        cells += [len(choices), choices]
    return cells


def _model(book: Book, model: Row, name_order: dict[int, int]) -> Record:
    trade = _shop_trade(model) if is_shop(model) else _structure_trade(model)
    services = _services(book, model)
    width, height = footprint(model)
    queue = [2 + 2 * width, 4 + 2 * width]  # ordinarily, and in a fever
    bonus_step = trade.level_up_bonus
    return [
        model.id,
        model["kind"].choice(KINDS),
        model["name"].text(),
        model["kind"].choice(_TABS),
        book["clerks"].find(model["staff"]).id if model.has("staff") else NONE,
        *(trade.quality, trade.topic, _NO_CURVE, _NO_CURVE),
        *(trade.price, trade.upkeep, trade.stock, trade.heart_gauge),
        *(trade.level_up_points, trade.cost, trade.broker_hearts),
        *trade.copies,
        book.broker_rank(model),
        _CUSTOMERS_FOR_NEXT_LEVEL,
        [bonus_step, 1, 2 * bonus_step],
        *(len(services), services),
        [floor_name(floor) for floor in model.get("floors").words()],
        model["season"].choice(SEASONS) if is_shop(model) else NONE,
        *(UNUSED_TEXT, book.picture_id(pictures.room(model)), _animation_id(book, model)),
        *(UNUSED_TEXT, model.id),
        *(model["type"].choice(TYPES), width, height, queue),
        model["explain"].text(),
        *_visit_cells(book, model),
        *(UNUSED, UNUSED, trade.build_ticks),
        *_bonus(book, model),
        _flags(model),
        name_order[model.id],
    ]


def _japanese_name_order(book: Book) -> dict[int, int]:
    """Each model's place among them all by its Japanese name, equal names by id. The build menu
    sorts by it, so that its order is the same in every language."""
    ranked = sorted(book["models"], key=lambda model: (model["name"].text().ja, model.id))
    return {model.id: place for place, model in enumerate(ranked)}


def models(book: Book) -> list[Record]:
    name_order = _japanese_name_order(book)
    return [_model(book, model, name_order) for model in book["models"]]


def thumbnails(book: Book) -> list[Record]:
    return [
        [model.id, model["name"].text(), UNUSED_TEXT, book.picture_id(pictures.thumbnail(model))]
        for model in book["models"]
    ]


def bonus_goal_text(goal: Row) -> Text:
    """What a shop is told to do for its next bonus: <0> the target, <1> the months."""
    return goal["counts"].choice(_BONUS_GOALS)[1]


def tenant_bonuses(book: Book) -> list[Record]:
    records = []
    for goal in book["tenant_bonuses"]:
        counts, text = goal["counts"].choice(_BONUS_GOALS)
        targets = [target.number(1) for target in goal["targets"].unpack(2)]
        records.append([goal.id, counts, goal["months"].number(1, 12), targets, text])
    return records


_SERVICE_ICONS = {"quality": 0, "topic": 1, "price": 2, "stock": 3}
_PREMIUM_SERVICE_ICON = 4


def _service(service: Row) -> Record:
    grade = tier(service)
    service["for"].choice(balance.CHARACTERS | {"all": None})
    raised = service["raises"].words()
    factor = balance.SINGLE_GAIN_FACTOR if len(raised) == 1 else 1
    gains = dict.fromkeys(balance.SERVICE_GAINS, 0)
    for figure in raised:
        gains[figure.value] = figure.choice(balance.SERVICE_GAINS)(grade, factor)
    return [
        service.id,
        service["name"].text(),
        _PREMIUM_SERVICE_ICON if service.id == 0 else raised[0].choice(_SERVICE_ICONS),
        *(gains["quality"], gains["topic"], UNUSED, UNUSED, gains["price"]),
        *(balance.SERVICE_UPKEEP(grade), gains["stock"], UNUSED),
        service["explain"].text(),
        *(balance.SERVICE_HEARTS(grade), balance.SERVICE_DIFFICULTY(grade)),
        *(UNUSED, balance.SERVICE_PRIZE(grade)),
    ]


def services(book: Book) -> list[Record]:
    return [_service(service) for service in book["services"]]


def members(book: Book, special_floor: Row) -> list[Row]:
    return [find_shop(book, key) for key in special_floor["members"].unpack(3)]


def find_shop(book: Book, reference: Field) -> Row:
    model = book["models"].find(reference)
    if not is_shop(model):
        raise reference.error(f"'{reference.value}' is not a shop or a facility")
    return model


def _special_floor(book: Book, floor: Row) -> Record:
    shops = members(book, floor)
    tiers = [tier(shop) for shop in shops]
    grade = sum(tiers) / len(tiers)
    gains = dict.fromkeys(balance.SPECIAL_FLOOR_GAINS, NONE)
    for figure in floor["raises"].unpack(2):
        gains[figure.value] = figure.choice(balance.SPECIAL_FLOOR_GAINS)(grade)
    is_known = floor.bits("flags", {"start": 1})
    return [
        floor.id,
        floor["name"].text(),
        [shop.id for shop in shops],
        *(gains["quality"], gains["topic"], gains["price"]),
        balance.SPECIAL_FLOOR_BOOK(grade),
        NONE if is_known else balance.rank_of(max(tiers)),
        is_known,
    ]


def special_floors(book: Book) -> list[Record]:
    return [_special_floor(book, floor) for floor in book["special_floors"]]
