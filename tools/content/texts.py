"""Joins the English translations of content/text into the game's two text tables."""

import re
from collections.abc import Mapping
from dataclasses import dataclass, field
from pathlib import Path

from tools.tables.japanese_lines import phrases_marked

from .sources import ContentError, Place, source_lines

SOFT_KEY_FILE = "softkey.tsv"

# At the top of the archive these tables would also answer in Japanese.
_ENGLISH_FOLDER = "English.lproj/"
_ARGUMENT = re.compile(r"<\d+>")


@dataclass
class TextTable:
    """English by Japanese. The first translation of a text holds; a different one is a conflict."""

    english: dict[str, str] = field(default_factory=dict)
    conflicts: list[str] = field(default_factory=list)
    _places: dict[str, Place] = field(default_factory=dict)

    def read(self, path: Path) -> None:
        for place, line in source_lines(path):
            cells = line.split("\t")
            if len(cells) != 2 or not cells[0]:
                raise ContentError.at(place, "expected Japanese, one tab, and English")
            japanese, english = cells
            first_place = self._places.setdefault(japanese, place)
            if self.english.setdefault(japanese, english) != english:
                message = f"{japanese} is '{self.english[japanese]}' at {first_place}"
                self.conflicts.append(str(ContentError.at(place, message)))

    def add_missing(self, translations: Mapping[str, str]) -> None:
        for japanese, english in translations.items():
            self.english.setdefault(japanese.replace("\n", "\\n"), english.replace("\n", "\\n"))

    def encode(self) -> bytes:
        return _encoded(self.english)


def _encoded(rows: Mapping[str, str]) -> bytes:
    """A key and its text on each line. No final line feed: the game fails on an empty row."""
    return "\n".join("\t".join(row) for row in rows.items()).encode()


def read_texts(content: Path) -> tuple[TextTable, TextTable]:
    """The screens' texts and the soft keys' captions."""
    texts, soft_keys = TextTable(), TextTable()
    for path in sorted((content / "text").glob("*.tsv")):
        (soft_keys if path.name == SOFT_KEY_FILE else texts).read(path)
    return texts, soft_keys


def game_texts(content: Path, table_translations: Mapping[str, str]) -> tuple[TextTable, TextTable]:
    """The two tables as the game reads them: the screens' texts joined by those of the tables."""
    texts, soft_keys = read_texts(content)
    texts.add_missing(table_translations)
    return texts, soft_keys


def japanese_rewordings(texts: TextTable) -> dict[str, str]:
    """The screens' Japanese texts that fill in a name or a number, with their ends of phrases
    marked: only the game knows how wide the text becomes, so it breaks the lines at the marks."""
    rewordings = {}
    for japanese in texts.english:
        marked = phrases_marked(japanese)
        if _ARGUMENT.search(japanese) and marked != japanese:
            rewordings[japanese] = marked
    return rewordings


def text_entries(content: Path, table_translations: Mapping[str, str]) -> dict[str, bytes]:
    texts, soft_keys = game_texts(content, table_translations)
    files = {"text.txt": texts.encode(), "softkey.txt": soft_keys.encode()}
    english = {_ENGLISH_FOLDER + name: data for name, data in files.items() if data}
    # The Japanese game reads the table at the top of the archive.
    return english | {"text.txt": _encoded(japanese_rewordings(texts))}
