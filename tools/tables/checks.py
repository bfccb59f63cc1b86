"""Holds the tables to everything that the game and the player expect of them."""

from collections.abc import Iterator, Mapping
from pathlib import Path

from ..content.sources import ContentError
from .book import Book
from .compiler import TABLES
from .contract import check_contract
from .fit import check_screen_texts, check_texts
from .goal_hints import check_goal_hints
from .level_hints import check_level_hints
from .reach import check_reach

_FOR_ARTISTS = ("look",)


def _unread_fields(book: Book) -> Iterator[ContentError]:
    for table in book.loaded():
        for row in table:
            for field in row.unread():
                if field.name not in _FOR_ARTISTS:
                    yield field.error("this row has no use for such a field")


def check(content_dir: Path) -> list[str]:
    """Every problem found, each naming its file and line."""
    book = Book(content_dir)
    problems: list[ContentError] = []
    try:
        for build in TABLES.values():
            build(book)
        rules = (check_contract, check_texts, check_reach, check_goal_hints, check_level_hints)
        for rule in (*rules, _unread_fields):
            problems += rule(book)
    except ContentError as error:  # later rules would only stumble over the same fault
        problems.append(error)
    return [str(problem) for problem in problems]


def check_screens(
    content_dir: Path, english: Mapping[str, str], shipped: Mapping[str, str]
) -> list[str]:
    """The problems of the screens' texts that fill in a table's name, in English and in the
    Japanese that the game is given."""
    return list(check_screen_texts(Book(content_dir), english, shipped))
