"""Holds the hints that count towards the first rank's goals to the figures of the ranks table.

A goal hint ends on one of those goals. Either it asks for the goal whole ("take 1000G a month"),
or, where its start counts the store at one figure (`shops == 14`, or `<=` for "or more"), it
names what is left from there ("build 2 more shops") and ends one further on. Its words in both
languages carry that figure, so a goal changed in the ranks table shows in the hints that copy it.

Any other hint that names the first rank ("Rank 1: 800G a month, 11 shops") tells the player what
it asks: each figure in its words is one of its goals, or the hearts that the broker asks for its
shop.
"""

import re
from collections.abc import Iterator

from ..content.sources import ContentError
from .book import Book
from .events import Term, read_hint_terms
from .models import broker_hearts, find_shop
from .source import Row
from .store import rank_goals

# The hints' measure of each goal that they can count; the others no hint of the opening names.
_MEASURES = {
    "sales": "best_month",
    "shops": "shops",
    "requests": "requests",
    "satisfied": "satisfied",
    "special_floors": "special_floors",
    "rivals": "rivals",
}
_COUNTING_FROM = ("==", "<=")  # a start that counts the store at one figure
_NOT_YET = "<"
_FIRST_RANK = 0
_GOALS_OF_AN_APPLICATION = 2  # a hint that waits on this many goals waits for the rank itself
_RANK_NAMES = {"ja": f"ランク{_FIRST_RANK + 1}", "en": f"Rank {_FIRST_RANK + 1}"}


def _terms_on(terms: list[Term], measure: str) -> list[Term]:
    return [term for term in terms if term.word == measure]


def _figure_faults(book: Book, hint: Row, goal: str, target: int) -> Iterator[str]:
    """What the hint gets wrong of one goal that its end waits for."""
    measure = _MEASURES[goal]
    start = _terms_on(read_hint_terms(book, hint["when"]), measure)
    end = _terms_on(read_hint_terms(book, hint["until"]), measure)
    counted = [term.value for term in start if term.operator in _COUNTING_FROM]
    figure, last = target, target  # the figure that the words name, and where the hint ends
    if counted:
        figure, last = target - counted[0], counted[0] + 1
    the_goal = f"the goal of {goal} {target}"
    for term in end:
        if term.value != last:
            yield f"it ends at {measure} {term.value}, where {the_goal} says {last}"
    for term in start:
        if term.operator == _NOT_YET and term.value != target:
            yield f"it waits for {measure} {term.value}, where {the_goal} is"
    words = hint["say"].text()
    for language in ("ja", "en"):
        if not re.search(rf"(?<!\d){figure}(?!\d)", getattr(words, language)):
            yield f"its {language} words lack {figure}, what {the_goal} leaves"


def _rank_figure_faults(hint: Row, figures: set[int]) -> Iterator[str]:
    """The figures that a hint naming the first rank gives and the rank does not ask for."""
    words = hint["say"].text()
    for language, rank in _RANK_NAMES.items():
        said = getattr(words, language)
        if not re.search(rf"{rank}(?!\d)", said):
            continue
        for figure in re.findall(r"\d+", said.replace(rank, "", 1)):
            if int(figure) not in figures:
                yield f"its {language} words give {figure}, none of {sorted(figures)}"


def _waiting_faults(book: Book, hint: Row, goals: dict[str, int]) -> Iterator[str]:
    """The goals that a hint waits to hold, as the one that asks to apply for the rank does, at
    figures other than the rank's. A hint that waits on one of them alone comes at some point on
    the way to it (the second letter, before the letters that ask for hearts), not at the goal."""
    start = read_hint_terms(book, hint["when"])
    waited_for = {
        goal: [term for term in _terms_on(start, _MEASURES[goal]) if term.operator == ">="]
        for goal in goals
        if goal in _MEASURES
    }
    if sum(1 for terms in waited_for.values() if terms) < _GOALS_OF_AN_APPLICATION:
        return
    for goal, terms in waited_for.items():
        for term in terms:
            if term.value != goals[goal]:
                yield f"it waits for {term.word} {term.value}, where the goal of {goal} is {goals[goal]}"


def check_goal_hints(book: Book) -> Iterator[ContentError]:
    first_rank = book["ranks"].rows[_FIRST_RANK]
    goals = rank_goals(first_rank)
    figures = {*goals.values(), broker_hearts(find_shop(book, first_rank["shop"]))}
    for hint in book["tutorial"]:
        ended_on = {term.word for term in read_hint_terms(book, hint["until"])}
        served = [goal for goal in goals if _MEASURES.get(goal) in ended_on]
        for goal in served:
            for fault in _figure_faults(book, hint, goal, goals[goal]):
                yield hint["say"].error(f"a hint for the first rank: {fault}")
        if served:
            continue  # its figure may be what is left of the goal
        for fault in _waiting_faults(book, hint, goals):
            yield hint["when"].error(f"a hint for the first rank: {fault}")
        for fault in _rank_figure_faults(hint, figures):
            yield hint["say"].error(f"a hint naming the first rank: {fault}")
