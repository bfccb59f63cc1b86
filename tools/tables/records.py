"""The packed form of a table: a line for each record, and a tab between its cells."""

from collections.abc import Iterator, Mapping

from .source import Text

Cell = int | str | Text | list["Cell"]
Record = list[Cell]


def _flatten(cell: Cell, language: str, rewording: Mapping[str, str]) -> Iterator[str]:
    if isinstance(cell, list):
        yield str(len(cell))
        for item in cell:
            yield from _flatten(item, language, rewording)
    elif isinstance(cell, Text):
        wording = getattr(cell, language)
        yield rewording.get(wording, wording)
    else:
        yield str(cell)


def pack(records: list[Record], language: str, rewording: Mapping[str, str] = {}) -> bytes:
    """Lists are written as their length and then their items. No line feed ends the file.

    A text found in `rewording` is written as the wording that it maps to."""
    ordered = sorted(records, key=lambda record: record[0])
    lines = (
        "\t".join(field for cell in record for field in _flatten(cell, language, rewording))
        for record in ordered
    )
    return "\n".join(lines).encode()
