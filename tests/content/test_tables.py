"""The table compiler and its checks, run on the game's own sources with one thing changed."""

import shutil
import tempfile
import unittest
from pathlib import Path

from tools import tables
from tools.content.sources import CONTENT, ContentError
from tools.tables.records import pack
from tools.tables.source import Text

# The source, a piece of it, what replaces that, and what the check must say about that line.
FAULTS = (
    ("models", "| baker | bread |", "| baker | brad |", "no 'brad' in items.tbl"),
    ("models", "| Cafe | 2 | 2x1 | meal | 3", "| Cafe | 2 | 2x1 | meal | 0", "without a seat"),
    ("models", "| Subway | 4x1", "| Subway | 2x1", "needs a stop 4 wide"),
    ("models", "| Bakery | 1 |", "| Bakery | 13 |", "not between 1 and 12"),
    ("models", "| Bakery |", "| Bakery and Fine Pastries |", "does not fit"),
    ("models", "| Bakery | 1 |", "| Bakery |", "12 cells under 13 columns"),
    ("models", "    look: a brick oven", "    flag: start\n    look: a brick oven", "no use for"),
    ("models", "37 | greengrocer", "36 | greengrocer", "id 36 is also used"),
    ("requests", "hana | build greengrocer", "hana | earn_hearts bakery 3", "earns no hearts"),
    ("requests", "walter | build lamp_shop", "walter | build radios", "never get this far"),
    ("ranks", "requests 10 | cafe", "requests 10 | hotel", "can never meet"),
    ("talks", "Fever! Battle stations", "Fever at <0>! Stations", "arguments"),
    ("talks", "Fever! Battle stations", "<b>Fever!", "unknown tag"),
    ("events", "17 | short_of_money | always", "17 | short_of_money | once", "must run always"),
    ("events", "do: message slump", "do: message money", "pays an amount"),
    ("popups", "46 | - | money", "46 | - | hearts", "'pays' to be 'money'"),
    ("sales_bonuses", "\n390 |", "\n200 |", "not between 301"),
)


class TablesTest(unittest.TestCase):
    def edited(self, source: str, old: str, new: str) -> tuple[Path, str]:
        """A copy of the content with one edit, and the place of that edit."""
        content = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for folder in ("tables", "sets"):
            shutil.copytree(CONTENT / folder, content / folder)
        path = content / "tables" / f"{source}.tbl"
        text = path.read_text(encoding="utf-8")
        line = text.count("\n", 0, text.index(old) + 1) + 1
        path.write_text(text.replace(old, new, 1), encoding="utf-8")
        return content, f"{source}.tbl:{line}:"

    def record(self, entries: dict[str, bytes], name: str, number: int) -> list[str]:
        lines = (line.split("\t") for line in entries[name].decode().split("\n"))
        return next(cells for cells in lines if cells[0] == str(number))

    def test_the_game_passes(self):
        self.assertEqual(tables.check(CONTENT), [])

    def test_each_fault_is_reported_at_its_line(self):
        for source, old, new, message in FAULTS:
            with self.subTest(new):
                content, place = self.edited(source, old, new)
                problems = tables.check(content)
                self.assertTrue(any(place in p and message in p for p in problems), problems)

    def test_a_locked_menu_strands_what_lies_behind_it(self):
        content, _ = self.edited("events", "hearts 20, menu broker", "hearts 20")
        stranded = {Path(problem.split(":")[0]).stem for problem in tables.check(content)}
        self.assertLessEqual({"menus", "models", "ranks", "vips"}, stranded)

    def test_compiling_stops_at_a_broken_reference(self):
        content, place = self.edited("events", "do: model escalator", "do: model slide")
        with self.assertRaisesRegex(ContentError, place):
            tables.compile_tables(content)

    def test_lists_are_counted_and_records_sorted(self):
        records = [[1, [[2, 3], []], Text("あ", "a")], [0, [], ""]]
        self.assertEqual(pack(records, "en"), b"0\t0\t\n1\t2\t2\t2\t3\t0\ta")

    def test_a_story_becomes_a_script_and_a_talk(self):
        story = (
            "999 | test | rank >= 2, after new_game\n"
            "    hana: 一 | One\n    hana: 二 | Two\n    do: points 7\n"
        )
        content, _ = self.edited("events", "1 | in_debt", story + "1 | in_debt")
        entries = tables.compile_tables(content)

        event = self.record(entries, "Event.txt", 999)
        talk = event[13]
        self.assertEqual(" ".join(event), f"999 0 2 3 3 2 1 2 2 0 2 2 4 {talk} 3 41 7 15 1")
        for folder, pages in (("", ["一", "二"]), ("English.lproj/", ["One", "Two"])):
            cells = self.record(entries, folder + "Talk.txt", int(talk))
            self.assertEqual(cells[1:], ["1", "1", "2", *pages])
