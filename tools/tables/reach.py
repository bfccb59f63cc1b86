"""Plays the tables on paper, to find whatever a new game could never obtain.

Money, hearts and time are taken to be plentiful. What matters is who unlocks what.
"""

from collections.abc import Iterator

from ..content.sources import ContentError
from .book import Book
from .events import Command, Term, read_script, read_terms
from .models import find_shop, members, ticket_sale
from .people import gift, hiring_rank, is_manager, vip_gates, vip_shop
from .requests import Request, read_requests
from .source import Row
from .store import rank_goals, special_ranking_prize
from .vocabulary import TOP_RANK, has_flag

_FLOORS_BY_RANK = (5, 8, 11, 14, 17, 20)
_BASEMENTS_BY_RANK = (0, 1, 3, 4, 6, 8)
_FIRST_RIVAL_RANK = 3
_UNBOUNDED = 2**31
_YEARS = 15
_HALF_YEAR = 6
_UNLOCKS = ("model", "introduce", "menu", "clerk")


class _Playthrough:
    def __init__(self, book: Book):
        self.book = book
        self.requests = read_requests(book)
        self.menus = {menu.key: menu for menu in book["menus"]}
        self.rank = 0
        self.reached: set[Row] = {
            row
            for table in ("models", "customers", "menus")
            for row in book[table]
            if has_flag(row, "start")
        }

    def play(self) -> None:
        """Goes on until a whole round brings nothing new."""
        before = None
        while before != (self.rank, len(self.reached)):
            before = (self.rank, len(self.reached))
            self._run_events()
            self._shop_and_hire()
            self._answer_requests()
            self._receive_vips()
            self._rank_up()

    def win_rankings(self) -> None:
        book = self.book
        self.reached |= {find_shop(book, step["prize"]) for step in book["rankings"]}
        prizes = (special_ranking_prize(book, level) for level in book["special_rankings"])
        self.reached |= {prize.row for prize in prizes if prize.row}

    def _has_menu(self, key: str) -> bool:
        return self.menus.get(key) in self.reached

    def _count(self, table: str) -> int:
        return len(self.reached.intersection(self.book[table]))

    def _most(self, measure: str) -> int:
        """The highest that a measure of the store can stand for now."""
        size_rank = self.rank if self._has_menu("expansion") else 0
        if measure in ("regulars", "loyal", "satisfied"):
            promotions = [each for each in self.requests if each.prize.kind == "promote"]
            done = [each for each in promotions if each.row in self.reached]
            return sum(bool(each.follows) == (measure == "satisfied") for each in done)
        if measure in ("requests", "vips", "special_floors"):
            return self._count(measure)
        return {
            "rank": self.rank,
            "year": _YEARS,
            "floors": _FLOORS_BY_RANK[size_rank],
            "basements": _BASEMENTS_BY_RANK[size_rank],
            "rivals": _UNBOUNDED if self.rank >= _FIRST_RIVAL_RANK else 0,
        }.get(measure, _UNBOUNDED)

    def _can_hold(self, term: Term) -> bool:
        if term.row:
            return term.row in self.reached
        return term.operator in ("<", "<=", "!=") or term.value <= self._most(term.word)

    def _passes(self, gates: dict[str, int]) -> bool:
        has_vehicle = any(
            model in self.reached and model["type"].value == "vehicle"
            for model in self.book["models"]
        )
        limits = {
            "rank": self.rank,
            "done": self._count("requests"),
            "floors": self._most("floors") + self._most("basements"),
            "area": _UNBOUNDED if has_vehicle else 1,
            "storey": self._most("floors"),
            "floor": self._most("floors"),
            "basement": self._most("basements"),
        }
        return all(amount <= limits.get(gate, _UNBOUNDED) for gate, amount in gates.items())

    def _pending(self, table: str) -> list[Row]:
        return [row for row in self.book[table] if row not in self.reached]

    def _run_events(self) -> None:
        first_star_event = 7
        for event in self._pending("events"):
            star = event.id - first_star_event + 1
            if self.rank < star <= TOP_RANK:
                continue
            if all(map(self._can_hold, read_terms(self.book, event.get("when")))):
                self.reached.add(event)
                for step in read_script(self.book, event):
                    if isinstance(step, Command) and step.word in _UNLOCKS:
                        self.reached.add(step.rows[-1])

    def _shop_and_hire(self) -> None:
        book = self.book
        for model in self._pending("models") if self._has_menu("broker") else ():
            if 0 <= book.broker_rank(model) <= self.rank:
                self.reached.add(model)
        for clerk in self._pending("clerks"):
            if 0 <= hiring_rank(clerk) <= self.rank:
                self.reached.add(clerk)
        for floor in self._pending("special_floors"):
            if self.reached.issuperset(members(book, floor)):
                self.reached.add(floor)
        if any(ticket_sale(book, model) for model in self.reached.intersection(book["models"])):
            self.reached |= {self.menus["sales"], self.menus["actions"]}

    def _can_answer(self, request: Request) -> bool:
        need = request.need
        needed = (None if request.is_special else request.sender, request.follows, need.model)
        return (
            self.reached.issuperset(row for row in needed if row)
            and self._passes(request.gates)
            and self._passes({need.word: need.amount})
        )

    def _answer_requests(self) -> None:
        for request in self.requests if self._has_menu("requests") else ():
            if request.row in self.reached or not self._can_answer(request):
                continue
            is_promotion = request.prize.kind == "promote"
            prize = gift(self.book, request.sender) if is_promotion else request.prize
            self.reached |= {request.row, prize.row or request.row}

    def _receive_vips(self) -> None:
        for vip in self._pending("vips"):
            if vip_shop(self.book, vip) in self.reached and self._passes(vip_gates(vip)):
                self.reached |= {vip, self.book["customers"].find(vip["customer"])}

    def _rank_up(self) -> None:
        for rank in self.book["ranks"]:
            if rank.id != self.rank or find_shop(self.book, rank["shop"]) not in self.reached:
                continue
            if all(amount <= self._most(goal) for goal, amount in rank_goals(rank).items()):
                self.reached.add(rank)
                self.rank += 1
                return


def _quiet_half_years(book: Book) -> Iterator[ContentError]:
    """Every half-year needs a story that waits for nothing but its date."""
    lively = set()
    for event in book["events"]:
        terms = read_terms(book, event.get("when"))
        if [term.word for term in terms] == ["year", "month"]:
            lively.add((terms[0].value, terms[1].value > _HALF_YEAR))
    for year in range(1, _YEARS + 1):
        for is_late, half in ((False, "first"), (True, "second")):
            if (year, is_late) not in lively:
                yield book["events"].error(f"nothing happens in the {half} half of year {year}")


def check_reach(book: Book) -> Iterator[ContentError]:
    game = _Playthrough(book)
    game.play()
    for rank in book["ranks"]:  # a first place is never certain, so no rank may wait for one
        if rank.id == game.rank:
            yield rank.error("a store of this rank can never meet these goals")
    game.win_rankings()
    game.play()
    wanted = [*book["customers"].rows[1:], *filter(is_manager, book["clerks"])]
    for table in ("models", "menus", "special_floors", "vips", "requests", "events"):
        wanted += book[table]
    for row in wanted:
        if row not in game.reached:
            yield row.error("a new game can never get this far")
    yield from _quiet_half_years(book)
