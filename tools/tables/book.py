"""The sources together with what is worked out once from all of them."""

from functools import cached_property

from ..content import catalog
from . import balance
from .pictures import RowPicture
from .prizes import prize_models
from .source import Row, Sources, Text
from .vocabulary import has_flag

NEVER_SOLD = -1
SOLD_ONCE_FOUND = -2
ENTRANCE_RANK = 1


class Book(Sources):
    @cached_property
    def sets(self) -> "dict[str, catalog.ResourceSet]":
        return catalog.read_sets(self.content_dir)

    def picture_id(self, picture: RowPicture) -> int:
        return self.sets[picture.set_name].pictures[picture.name].id

    @cached_property
    def jobs(self) -> list[Text]:
        people = [*self["customers"], *self["clerks"]]
        return list(dict.fromkeys(person["job"].text() for person in people))

    def job_id(self, person: Row) -> int:
        return self.jobs.index(person["job"].text())

    @cached_property
    def _prize_models(self) -> set[Row]:
        return prize_models(self)

    def broker_rank(self, model: Row) -> int:
        """The store rank from which the broker sells a model."""
        if model["type"].value == "entrance":
            return ENTRANCE_RANK
        if model["type"].value != "shop":
            return NEVER_SOLD
        if model in self._prize_models and not has_flag(model, "start"):
            return SOLD_ONCE_FOUND
        return balance.rank_of(balance.tier(model))
