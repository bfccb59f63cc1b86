"""What the game's code takes for granted about the tables: ids, lengths and shapes."""

from collections.abc import Iterable, Iterator

from ..content.sources import ContentError
from .book import Book
from .events import Command, Speech, read_script
from .models import BALLOON_MOMENTS, VISITS, balloons_of, is_shop, members, ticket_sale
from .people import is_manager
from .requests import read_requests
from .rooms import footprint, seat_points
from .source import Row, Table
from .store import DIFFICULTIES, MENU_CATEGORIES, REELS, SITUATIONS
from .vocabulary import KINDS, has_flag

Problems = Iterator[ContentError]

# Least and most rows. Saves are sized by several of these, so a change makes old ones unreadable.
_MANY = 999
_LENGTHS = {
    "ads": (5, 5),
    "areas": (8, 8),
    "balloons": (1, _MANY),
    "clerk_skills": (4, 4),
    "clerks": (27, 100),
    "customers": (2, 100),
    "expansions": (3, 3),
    "items": (1, 64),
    "manual": (1, _MANY),
    "menus": (21, 21),
    "messages": (17, _MANY),
    "models": (165, 165),
    "news": (1, _MANY),
    "opponents": (5, _MANY),
    "popups": (52, 52),
    "ranking_slots": (16, 16),
    "rankings": (1, _MANY),
    "ranks": (5, 5),
    "requests": (1, _MANY),
    "sales": (9, 9),
    "sales_bonuses": (1, _MANY),
    "services": (1, _MANY),
    "special_customers": (1, _MANY),
    "special_floors": (1, 64),
    "special_rankings": (3, _MANY),
    "vips": (8, 8),
}

_VEHICLE_WIDTHS = {5: 2, 6: 2, 7: 4, 90: 4, 91: 2, 92: 2, 95: 1, 96: 2, 97: 4}
_STARTING_FACILITIES = (13, 15, 23, 41)
_RIDE_SEATS = {115: 2, 116: 1, 117: 2}
_BOOTHS = (114, 118, 136)
_BOOTH_DOORS = 4
_SEATED_VISITS = ("meal", "treatment", "booth", "ride")
_FORTUNE_TELLER = 25  # the game draws the mystic at the table
_LEAST_WIDTHS = {29: 2}  # the goldfish tank spans two blocks
_HEIGHTS = {82: 2}  # the rock club's stage is drawn two floors high
_POOL = 116
_PREMIUM_ICON = 0
_FURTHEST_DIVE = 80  # the splash is drawn 20 percent right of the diving board
_MANAGERS = range(1, 27)

# Cells that must read just so: source, ids, field, value.
_FIXED_CELLS = (
    ("models", (0, 9), "type", "walkway"),
    ("models", (1,), "type", "stair"),
    ("models", (2,), "type", "escalator"),
    ("models", (3,), "type", "elevator"),
    ("models", (4,), "type", "entrance"),
    ("models", (4,), "copies", "2 4"),
    ("models", range(4), "copies", "unlimited"),
    ("models", (*range(5), *_STARTING_FACILITIES), "size", "1x1"),
    ("models", (9,), "size", "1x2"),
    ("models", _STARTING_FACILITIES, "kind", "facility"),
    ("models", _VEHICLE_WIDTHS, "type", "vehicle"),
    ("models", _VEHICLE_WIDTHS, "copies", "1 1"),
    ("models", (18, 113), "visit", "meal"),
    ("models", _BOOTHS, "visit", "booth"),
    ("models", _RIDE_SEATS, "visit", "ride"),
    ("models", (64,), "seats", "3"),
    ("models", (30, 82), "staff", "-"),
    ("customers", (0,), "flags", "staff"),
    ("services", (0,), "key", "premium"),
    ("messages", (5,), "mood", "money"),
    ("messages", (2,), "mood", "hearts"),
    ("messages", (15, 16), "mood", "points"),
    ("messages", (6,), "mood", "sad"),
    ("messages", (3, 10), "mood", "joy"),
    ("popups", range(43), "pays", "-"),
    ("popups", (43, 44, 45, 48), "pays", "points"),
    ("popups", (46,), "pays", "money"),
    ("popups", (47,), "pays", "hearts"),
    ("popups", (49, 50, 51), "pays", "-"),
    ("ranking_slots", range(3), "reach", "only"),
    ("ranking_slots", range(7), "reel", "floors"),
    ("ranking_slots", range(7, 13), "reel", "kinds"),
    ("ranking_slots", range(13, 16), "reel", "measures"),
    *(
        ("menus", range(6 * number, min(6 * number + 6, 21)), "category", category)
        for category, number in MENU_CATEGORIES.items()
    ),
)
_FIXED_FLAGS = (
    ("models", (0, 1, *_STARTING_FACILITIES), "start"),
    ("models", (0, 3), "drag"),
    ("models", (5, 6, 91, 92, 96, 97), "ground"),
    ("models", (7,), "basement"),
    ("menus", range(6), "start"),
)

# The events that the game starts. Those it may start again are its only feedback, so must repeat.
_REPEATED_EVENTS = {
    *(*range(17, 24), *range(25, 33), 37, 38, 40, *range(42, 48), 49, 50, 52, 53, 54, 59)
}
_STARTED_EVENTS = _REPEATED_EVENTS | {0, 5, *range(7, 17), 36, 41, 48, 51, 55, 57, 58, 60}
_STORY_EVENTS = {1, 24, 56, 242}
# Events that run beside a screen that pays its own reward, so they must not pay it again.
_BESIDE_A_PAYING_SCREEN = {26, 36, 37, 38, *range(42, 48), 49, 50, 51, 53, 54, 55, 59}
_PAYING_COMMANDS = ("money", "hearts", "points", "salvage", "popularity")
_EVENT_ID_LIMIT = 1000
_ACTIONS_BUTTON = 20

# What the game passes to the texts that it opens, in order. An event not named gets the store name.
STORE_NAME = "store name"
_OF_THE_STORE = (STORE_NAME,)
EVENT_ARGUMENTS = {
    **dict.fromkeys(range(7, 12), (STORE_NAME, "level")),
    14: (STORE_NAME, "shop"),
    21: ("clerk",),
    23: ("count",),
    **dict.fromkeys((26, 32), ("special floor",)),
    **dict.fromkeys((30, 31), ("percent",)),
    37: ("result",),
    40: ("area",),
    **dict.fromkeys((42, 43), ("VIP",)),
    **dict.fromkeys((44, 46), ("VIP", STORE_NAME)),
}
DEFAULT_EVENT_ARGUMENTS = _OF_THE_STORE

_OPENED_TALKS = {
    *(1, 6, 7, 8, 10, *range(12, 17), 18, 19, *range(25, 31), *range(36, 41), 50, 51, 52),
    *(*range(56, 63), 64, 67, 71, 72, 73, 81, 82, 83, 85, 87, 90, 92, 93, 96, 97, 101, 102, 103),
    *(105, 106, *range(120, 125), 126, 130, *range(132, 146), *range(272, 280)),
}
TALK_ARGUMENTS = {
    1: ("year",),
    16: ("level", "shop", "refund"),
    25: (STORE_NAME, "level"),
    81: ("floor", "shop"),
    92: ("special floor",),
    137: ("count",),
    **dict.fromkeys((60, 96, 97, 120), _OF_THE_STORE),
}
MESSAGE_ARGUMENTS = {
    3: (STORE_NAME, "level"),
    **dict.fromkeys((2, 4, 5, 6, 10, 13, 15, 16), ("amount",)),
}
DEFAULT_MESSAGE_ARGUMENTS = _OF_THE_STORE
POPUP_ARGUMENTS = {
    6: ("amount",),
    9: ("percent",),
    **dict.fromkeys((17, 18, 21, 30, 31, 42, 51), ("count",)),
    **dict.fromkeys((14, 26, 27, 34, 43), ("name",)),
    45: ("floor",),
    **dict.fromkeys((15, 44), ("special floor",)),
}


def _rows(table: Table, ids: Iterable[int]) -> list[Row]:
    wanted = set(ids)
    return [row for row in table if row.id in wanted]


def _missing(table: Table, ids: Iterable[int]) -> Problems:
    for number in sorted(set(ids) - {row.id for row in table}):
        yield table.error(f"the game needs a row with id {number}")


def _lengths(book: Book) -> Problems:
    for name, (least, most) in _LENGTHS.items():
        table = book[name]
        if not least <= len(table) <= most:
            yield table.error(f"{len(table)} rows, where the game takes {least} to {most}")
        yield from _missing(table, range(len(table)))
    yield from _missing(book["talks"], _OPENED_TALKS)
    yield from _missing(book["events"], _STARTED_EVENTS | _STORY_EVENTS)


def _fixed_cells(book: Book) -> Problems:
    for name, ids, column, value in _FIXED_CELLS:
        for row in _rows(book[name], ids):
            if row.get(column).value != value:
                yield row.error(f"the game needs '{column}' to be '{value}' here")
    for name, ids, flag in _FIXED_FLAGS:
        for row in _rows(book[name], ids):
            if not has_flag(row, flag):
                yield row.error(f"the game needs the flag '{flag}' here")


def _model_faults(model: Row) -> Iterator[str]:
    visit = model.get("visit").value
    seats = len(seat_points(model))
    if not is_shop(model) and model.id not in (*range(5), 9, *_VEHICLE_WIDTHS):
        yield "only the ids that the game knows can be building parts or vehicle stops"
    if footprint(model)[0] != _VEHICLE_WIDTHS.get(model.id, footprint(model)[0]):
        yield f"this vehicle needs a stop {_VEHICLE_WIDTHS[model.id]} wide"
    if has_flag(model, "ground") and has_flag(model, "basement"):
        yield "it could be built nowhere"
    if visit in _SEATED_VISITS and not seats:
        yield "without a seat nobody is ever served"
    if visit == "rest" and 0 < seats < min(2 ** (footprint(model)[0] - 1), 4):
        yield "a place of rest needs 1, 2 or 4 seats by its width"
    if visit == "ride" and seats > _RIDE_SEATS.get(model.id, 0):
        yield "the game has no ride of this id with so many seats"
    if visit == "booth" and seats > _BOOTH_DOORS:
        yield f"a booth has at most {_BOOTH_DOORS} doors"
    yield from _drawn_faults(model)


def _drawn_faults(model: Row) -> Iterator[str]:
    """The models that the game draws by id, with more than their own picture."""
    width, height = footprint(model)
    if model.id == _FORTUNE_TELLER and not model.has("staff"):
        yield "the game draws a clerk in this shop, so it needs its staff"
    if width < _LEAST_WIDTHS.get(model.id, 0):
        yield f"the game draws this shop at least {_LEAST_WIDTHS[model.id]} blocks wide"
    if height != _HEIGHTS.get(model.id, height):
        yield f"the game draws this shop {_HEIGHTS[model.id]} floors high"
    if model.id == _POOL:
        boards = seat_points(model)
        if len(boards) != 1 or boards[0] > _FURTHEST_DIVE:
            yield f"the pool has one diving board, at most {_FURTHEST_DIVE} percent across"


def _shop_lists(book: Book, shop: Row) -> Iterator[str]:
    """The game draws from each of a shop's lists, and marks premium goods with icon 0."""
    if _PREMIUM_ICON in book["items"].ids(shop["goods"]):
        yield f"icon {_PREMIUM_ICON} marks the items that a premium service sells, not goods"
    for moment in BALLOON_MOMENTS:
        if not balloons_of(book, shop, moment):
            yield f"no line of balloons.tbl is said {moment} this shop"


def _models(book: Book) -> Problems:
    for model in book["models"]:
        yield from map(model.error, _model_faults(model))
        if is_shop(model):
            yield from map(model.error, _shop_lists(book, model))
    earned = {ticket_sale(book, model) for model in book["models"]}
    for sale in book["sales"]:
        if sale not in earned:
            yield sale.error("no model earns its ticket")
    seen: dict[frozenset[Row], Row] = {}
    for floor in book["special_floors"]:
        if seen.setdefault(frozenset(members(book, floor)), floor) is not floor:
            yield floor.error("an earlier row has the same members, so this one never forms")


def _people(book: Book) -> Problems:
    for clerk in book["clerks"]:
        if is_manager(clerk) != (clerk.id in _MANAGERS):
            yield clerk.error("ids 1 to 26, and only they, are floor managers with a tier")
    vips = [vip["customer"].value for vip in book["vips"]]
    promotions = [each.sender for each in read_requests(book) if each.prize.kind == "promote"]
    for customer in book["customers"].rows[1:]:
        if vips.count(customer.key) != has_flag(customer, "vip"):
            yield customer.error("each VIP, and nobody else, needs one row of vips.tbl")
        if promotions.count(customer) != 2:
            yield customer.error("needs exactly two requests that promote")
    for area in book["areas"]:
        worst, best = (ticks.number() for ticks in area["interval"].words())
        if worst < best:
            yield area["interval"].error("the interval at the worst must be the longer")


def _events(book: Book) -> Problems:
    for event in book["events"]:
        runs = event["runs"].value
        script = read_script(book, event)
        if (runs == "story") == (event.id in _STARTED_EVENTS):
            yield event.error("an event runs as a story exactly when the game does not start it")
        if event.id in _REPEATED_EVENTS and runs != "always":
            yield event.error("the game starts this event again and again: it must run always")
        if event.id >= _EVENT_ID_LIMIT:
            yield event.error(f"ids stay below {_EVENT_ID_LIMIT}")
        if event.id in _STARTED_EVENTS and event.has("when"):
            yield event.error("the game starts this event, and a condition would only stop it")
        if event.id in _BESIDE_A_PAYING_SCREEN and any(
            isinstance(step, Command) and step.word in _PAYING_COMMANDS for step in script
        ):
            yield event.error("its screen pays the reward, so the script must not pay again")
        yield from _hosts_speaking(script)
        if not script:
            yield event.error("it does nothing")
        elif event.id == 0 and not (isinstance(script[0], Command) and script[0].word == "delay"):
            yield event.error("it must begin with a delay, or the first screen closes its talks")


def _hosts_speaking(script: list[Command | Speech]) -> Problems:
    """A customer brings a friend as a regular, and becomes one only when a letter of theirs is
    answered, which a story does not wait for: there the newcomer speaks, not the host."""
    commands = (step for step in script if isinstance(step, Command))
    hosts = {step.rows[0] for step in commands if step.word == "introduce"}
    for step in script:
        if isinstance(step, Speech) and step.is_customer and step.speaker in hosts:
            yield step.pages[0].error("the host would speak as a regular before being one")


def _menus(book: Book) -> Problems:
    """The actions stay out of reach until the button that leads to them is unlocked."""
    button = _rows(book["menus"], (_ACTIONS_BUTTON,))
    if not button or has_flag(button[0], "start"):
        return
    for menu in book["menus"]:
        if menu["category"].value == "action" and has_flag(menu, "start"):
            yield menu.error(f"open from the start, so menu {_ACTIONS_BUTTON} must be too")


def _draws(book: Book) -> Problems:
    """Groups that the game draws from at random, and that must not be empty."""
    open_slots = [slot for slot in book["ranking_slots"] if slot["step"].number() == 0]
    groups = (
        ("balloons", book["balloons"], "when", SITUATIONS),
        ("rivals", book["rivals"], "difficulty", DIFFICULTIES),
        ("ranking_slots", [slot for slot in open_slots if slot.id != 13], "reel", REELS),
        ("clerks", book["clerks"], "rank", ["start"]),
        ("ads", book["ads"], "rank", ["0"]),
    )
    for name, rows, column, values in groups:
        for value in sorted(set(values) - {row.get(column).value for row in rows}):
            yield book[name].error(f"a new game needs a row whose '{column}' is '{value}'")
    audiences = {*KINDS, *VISITS, *(model.key for model in book["models"])}
    for balloon in book["balloons"]:
        if balloon.has("for") and balloon["for"].value not in audiences:
            yield balloon["for"].error("this is no model, kind of visit or kind of shop")


def check_contract(book: Book) -> Problems:
    for rule in (_lengths, _fixed_cells, _models, _people, _events, _menus, _draws):
        yield from rule(book)
