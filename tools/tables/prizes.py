"""What customers, requests, rankings and events give away: 'money 500', 'model cinema'."""

from collections.abc import Collection, Iterator
from dataclasses import dataclass

from .source import Field, Row, Sources
from .vocabulary import MOST_HEARTS_OR_POINTS, NONE

_TABLES = {"model": "models", "customer": "customers", "clerk": "clerks"}
_PRIZE_COLUMNS = {"customers": "gift", "requests": "prize", "special_rankings": "prize"}
_LARGEST_AMOUNTS = {
    "money": 2**31 - 1,
    "hearts": MOST_HEARTS_OR_POINTS,
    "points": MOST_HEARTS_OR_POINTS,
    "popularity": 100,
}


@dataclass(frozen=True)
class Prize:
    kind: str
    row: Row | None = None
    amount: int = 0

    @property
    def id(self) -> int:
        return self.row.id if self.row else NONE


def read_prize(sources: Sources, field: Field, kinds: Collection[str]) -> Prize:
    word, rest = field.split_first()
    kind = word.choice({kind: kind for kind in kinds})
    if kind in _TABLES:
        return Prize(kind, row=sources[_TABLES[kind]].find(rest))
    if kind in _LARGEST_AMOUNTS:
        return Prize(kind, amount=rest.number(1, _LARGEST_AMOUNTS[kind]))
    rest.unpack(0)
    return Prize(kind)


def _offers(sources: Sources) -> Iterator[Field]:
    for table, name in _PRIZE_COLUMNS.items():
        yield from (row.get(name) for row in sources[table])
    for event in sources["events"]:
        for line in event.all("do"):
            yield from line.clauses()


def prize_models(sources: Sources) -> set[Row]:
    """The models that are found as someone's prize, which the broker therefore keeps back."""
    models = sources["models"]
    found = {models.find(step["prize"]) for step in sources["rankings"]}
    for offer in _offers(sources):
        kind, key = offer.split_first()
        if kind.value == "model":
            found.add(models.find(key))
    return found
