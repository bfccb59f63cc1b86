"""Holds each hint that asks for a level of a shop to come only once one of its shops is open.

A shop still being built offers no Level Up, so a hint whose end waits for a model's level starts,
in each of its sets of terms, on one that holds only once a shop of that model has opened: it is
open, the points pay a level of an open one, or one has risen already.
"""

from collections.abc import Iterator

from ..content.sources import ContentError
from .book import Book
from .events import Term, read_hint_terms
from .source import Row

_FIRST_LEVEL = 1
_AT_LEAST = (">=", ">")
_RISEN = ("==", ">=")


def _sets(terms: list[Term]) -> list[list[Term]]:
    """The terms parted at each 'or', any set of which holds the condition by itself."""
    sets: list[list[Term]] = [[]]
    for term in terms:
        if term.word == "or":
            sets.append([])
        else:
            sets[-1].append(term)
    return sets


def _holds_once_open(term: Term, model: Row) -> bool:
    if term.row is None or term.row.id != model.id:
        return False
    if term.word in ("open", "level_paid"):
        return term.operator in _AT_LEAST and term.value >= 1
    if term.word == "level":
        risen = term.operator in _RISEN and term.value > _FIRST_LEVEL
        return risen or (term.operator == ">" and term.value >= _FIRST_LEVEL)
    return False


def _raised_models(book: Book, hint: Row) -> list[Row]:
    ends = read_hint_terms(book, hint["until"])
    raised = {t.row.id: t.row for t in ends if t.word == "level" and t.operator in _AT_LEAST}
    return list(raised.values())


def check_level_hints(book: Book) -> Iterator[ContentError]:
    for hint in book["tutorial"]:
        start = _sets(read_hint_terms(book, hint["when"]))
        for model in _raised_models(book, hint):
            if all(any(_holds_once_open(term, model) for term in terms) for terms in start):
                continue
            message = f"it asks for a level of {model.key} before one is open (open {model.key} >= 1)"
            yield hint["when"].error(message)
