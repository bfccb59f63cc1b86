"""Reads the table sources, content/tables/*.tbl. docs/content.md describes their form."""

from __future__ import annotations

import re
from collections.abc import Iterator, Mapping
from dataclasses import dataclass
from pathlib import Path
from typing import TypeVar

from ..content.sources import ContentError, Place, source_lines

T = TypeVar("T")

NOTHING = "-"
LANGUAGES = ("ja", "en")


@dataclass(frozen=True)
class Text:
    """One text in both languages."""

    ja: str
    en: str

    def fill(self, **values: Text | int | str) -> Text:
        """Replaces each {name} with its value, language by language."""

        def filled(language: str) -> str:
            words = {name: _wording(value, language) for name, value in values.items()}
            return getattr(self, language).format(**words)

        return Text(filled("ja"), filled("en"))


def _wording(value: Text | int | str, language: str) -> str:
    if isinstance(value, Text):
        return getattr(value, language)
    return f"{value:,}" if isinstance(value, int) else value


@dataclass(frozen=True)
class Field:
    """One named value of a row, which knows where it was written."""

    name: str
    value: str
    place: Place

    def error(self, message: str) -> ContentError:
        return ContentError.at(self.place, f"{self.name}: {message}")

    def words(self) -> list[Field]:
        if self.value == NOTHING:
            return []
        return [Field(self.name, word, self.place) for word in self.value.split()]

    def unpack(self, count: int) -> list[Field]:
        words = self.words()
        if len(words) != count:
            raise self.error(f"expected {count} values, not '{self.value}'")
        return words

    def split_first(self) -> tuple[Field, Field]:
        """Parts 'money 500' into its first word and the rest."""
        first, _, rest = self.value.partition(" ")
        rest = rest.strip() or NOTHING
        return Field(self.name, first, self.place), Field(self.name, rest, self.place)

    def clauses(self) -> list[Field]:
        """The comma-separated pieces."""
        if self.value == NOTHING:
            return []
        return [Field(self.name, piece.strip(), self.place) for piece in self.value.split(",")]

    def number(self, low: int = -(2**31), high: int = 2**31 - 1) -> int:
        if not re.fullmatch(r"[+-]?[0-9]+", self.value):
            raise self.error(f"'{self.value}' is not a whole number")
        if not low <= int(self.value) <= high:
            raise self.error(f"{self.value} is not between {low} and {high}")
        return int(self.value)

    def choice(self, options: Mapping[str, T]) -> T:
        if self.value not in options:
            raise self.error(f"'{self.value}' is not one of: {', '.join(options)}")
        return options[self.value]

    def text(self) -> Text:
        halves = [half.strip() for half in self.value.split("|")]
        if len(halves) != len(LANGUAGES) or not all(halves):
            raise self.error("expected 'Japanese | English'")
        return Text(*halves)


class Row:
    """A line of cells with the indented lines below it. A cell holding '-' is absent."""

    def __init__(self, index: int, place: Place, defaults: Mapping[str, Field]):
        self.index = index
        self.place = place
        self.fields: list[Field] = []
        self._defaults = dict(defaults)
        self._read: set[str] = set()

    @property
    def id(self) -> int:
        return self["id"].number(0) if self.has("id") else self.index

    @property
    def key(self) -> str:
        return self["key"].value

    def error(self, message: str) -> ContentError:
        return ContentError.at(self.place, message)

    def all(self, *names: str) -> list[Field]:
        """The row's own fields of these names, in the order written."""
        self._read.update(names)
        return [field for field in self.fields if field.name in names]

    def get(self, name: str) -> Field:
        """The field, its default, or else an empty one."""
        own = self.all(name)
        if len(own) > 1:
            raise own[1].error("given twice")
        if own:
            return own[0]
        return self._defaults.get(name, Field(name, NOTHING, self.place))

    def has(self, name: str) -> bool:
        return self.get(name).value != NOTHING

    def __getitem__(self, name: str) -> Field:
        if not self.has(name):
            raise self.error(f"'{name}' is missing")
        return self.get(name)

    def number(self, name: str, otherwise: int) -> int:
        return self[name].number() if self.has(name) else otherwise

    def bits(self, name: str, options: Mapping[str, int]) -> int:
        return sum({word.choice(options) for word in self.get(name).words()})

    def unread(self) -> list[Field]:
        """Fields that nothing has asked for: most likely misspelt."""
        return [field for field in self.fields if field.name not in self._read]


class Table:
    """The rows of one source, in the order written."""

    def __init__(self, path: Path, rows: list[Row]):
        self.path = path
        self.rows = rows
        self._by_key: dict[str, Row] = {}
        ids: dict[int, Row] = {}
        for row in rows:
            if ids.setdefault(row.id, row) is not row:
                raise row.error(f"id {row.id} is also used at {ids[row.id].place}")
            if row.has("key") and self._by_key.setdefault(row.key, row) is not row:
                raise row.error(f"key '{row.key}' is also used at {self._by_key[row.key].place}")

    def __iter__(self) -> Iterator[Row]:
        return iter(self.rows)

    def __len__(self) -> int:
        return len(self.rows)

    def error(self, message: str) -> ContentError:
        return ContentError.at(Place(self.path), message)

    def find(self, reference: Field) -> Row:
        if reference.value not in self._by_key:
            raise reference.error(f"there is no '{reference.value}' in {self.path.name}")
        return self._by_key[reference.value]

    def ids(self, references: Field) -> list[int]:
        return [self.find(word).id for word in references.words()]


def _cells(columns: list[str], line: str, place: Place) -> list[Field]:
    """Names the cells of a line, joining 'x.ja' and 'x.en' into the one field 'x'."""
    values = [value.strip() for value in line.split("|")]
    if len(values) != len(columns):
        raise ContentError.at(place, f"{len(values)} cells under {len(columns)} columns")
    joined: dict[str, list[str]] = {}
    for column, value in zip(columns, values):
        joined.setdefault(column.partition(".")[0], []).append(value)
    return [
        Field(name, " | ".join(parts), place)
        for name, parts in joined.items()
        if set(parts) != {NOTHING}
    ]


def _named_value(line: str, separator: str, place: Place) -> Field:
    name, found, value = line.partition(separator)
    if not found or not name.strip().isidentifier():
        raise ContentError.at(place, f"expected 'name{separator} value'")
    return Field(name.strip(), value.strip(), place)


def read_table(path: Path) -> Table:
    columns: list[str] = []
    defaults: dict[str, Field] = {}
    rows: list[Row] = []
    for place, line in source_lines(path):
        if "\t" in line:
            raise ContentError.at(place, "a tab would split the packed record")
        if line.startswith("@columns "):
            columns = [name.strip() for name in line.removeprefix("@columns ").split("|")]
        elif line.startswith("@default "):
            default = _named_value(line.removeprefix("@default "), "=", place)
            defaults[default.name] = default
        elif line.startswith(" "):
            if not rows:
                raise ContentError.at(place, "an indented line needs a row above it")
            rows[-1].fields.append(_named_value(line, ":", place))
        else:
            rows.append(Row(len(rows), place, defaults))
            rows[-1].fields += _cells(columns, line, place)
    return Table(path, rows)


class Sources:
    """Every source of a content folder, by its file's stem: sources["models"]."""

    def __init__(self, content_dir: Path | str):
        self.content_dir = Path(content_dir)
        self._tables: dict[str, Table] = {}

    def __getitem__(self, name: str) -> Table:
        if name not in self._tables:
            self._tables[name] = read_table(self.content_dir / "tables" / f"{name}.tbl")
        return self._tables[name]

    def loaded(self) -> list[Table]:
        return list(self._tables.values())
