"""The two translation templates that language packs are numbered against.

Every line is `id,resource,line-segment,text`. A record stands for one English cell of the game's
text tables (`text.txt`, `softkey.txt`), which the game swaps for a pack's translation as it reads
the table, or for one row of the framework's built-in tables (`lib.language`), which the game
translates by matching the row's Japanese text. Both templates hold the same records in the same
order; one gives the English source texts, the other the Japanese.
"""

import re
from collections.abc import Callable
from dataclasses import dataclass

from .sources import REPOSITORY
from .texts import TextTable

# Also in the content build's staleness check.
BUILT_IN_TABLES = REPOSITORY / "framework" / "language" / "builtin_tables.cpp"
BUILT_IN_RESOURCE = "lib.language"
# The tables as the game reads them: rows end in a line feed, cells in a tab.
TABLE_RESOURCES = ("text", "softkey")
PACK_FORMATS = "\n".join(f"{name},10,9" for name in TABLE_RESOURCES).encode()

_ENGLISH_CELL = 1
_STRING = r'"(?:[^"\\]|\\.)*"'
_ROW = re.compile(rf"\{{\s*((?:{_STRING}\s*)+),\s*((?:{_STRING}\s*)+)\}}")
_TABLE = re.compile(r"constexpr BuiltInRow (\w+)\[\] = \{(.*?)\n\};", re.S)
_ESCAPES = {"n": "\n", '"': '"', "\\": "\\", "t": "\t"}


@dataclass(frozen=True)
class Record:
    resource: str
    line: int
    japanese: str
    english: str


def template_entries(texts: TextTable, soft_keys: TextTable, built_in_source: str) -> dict[str, bytes]:
    """`built_in_source` is the C++ source that holds the framework's built-in tables."""
    records = _table_records("text", texts) + _table_records("softkey", soft_keys)
    records += _built_in_records(built_in_source)
    return {
        "language_pack_template_en.txt": _template(records, lambda record: record.english),
        "language_pack_template_ja.txt": _template(records, lambda record: record.japanese),
    }


def _table_records(resource: str, table: TextTable) -> list[Record]:
    rows = enumerate(table.english.items())
    return [Record(resource, line, japanese, english) for line, (japanese, english) in rows]


def _built_in_records(source: str) -> list[Record]:
    """The rows of the translation table, then of the soft labels, as the game deals them out.

    A template text ends at the line's end, so a row that breaks its line cannot be matched and
    keeps its built-in English.
    """
    records = []
    for _, body in _TABLE.findall(source):
        for japanese, english in (map(_literal, row) for row in _ROW.findall(body)):
            if "\n" not in japanese + english:
                records.append(Record(BUILT_IN_RESOURCE, len(records), japanese, english))
    return records


def _literal(strings: str) -> str:
    """Adjacent string literals, joined, with their escapes undone."""
    pieces = re.findall(_STRING, strings)
    joined = "".join(piece[1:-1] for piece in pieces)
    return re.sub(r"\\(.)", lambda escape: _ESCAPES[escape.group(1)], joined)


def _template(records: list[Record], text_of: Callable[[Record], str]) -> bytes:
    lines = []
    for number, record in enumerate(records, start=1):
        if text_of(record):
            place = f"{record.line}-{_ENGLISH_CELL}"
            lines.append(f"{number},{record.resource},{place},{text_of(record)}")
    return "\n".join(lines).encode()
