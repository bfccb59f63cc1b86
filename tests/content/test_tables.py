"""The table compiler and its checks, run on the game's own sources with one thing changed."""

import re
import shutil
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from tools import tables
from tools.content.sources import CONTENT, ContentError
from tools.tables import models
from tools.tables.records import pack
from tools.tables.source import Text

# Fits with a short store name, but not with the widest that a player may choose. The popup
# below likewise fits a short shop's name, but not the widest.
_OVERFLOWING_STORE = (
    "<0> has met every goal for the next rank! Time to climb the stars one floor at a time"
    " and with a big smile on every face"
)

# The source, a piece of it, what replaces that, and what the check must say about that line.
FAULTS = (
    ("models", "| baker | bread |", "| baker | brad |", "no 'brad' in items.tbl"),
    ("models", "| baker | bread |", "| baker | premium |", "icon 0 marks"),
    ("models", "| Cafe | 2 | 2x1 | meal | 3", "| Cafe | 2 | 2x1 | meal | 0", "without a seat"),
    ("models", "| Subway | 4x1", "| Subway | 2x1", "needs a stop 4 wide"),
    ("models", "| Bakery | 1 |", "| Bakery | 13 |", "not between 1 and 12"),
    ("models", "| Bakery |", "| Bakery and Fine Pastries |", "does not fit"),
    ("models", "| Bakery | 1 |", "| Bakery |", "12 cells under 13 columns"),
    ("models", "    look: a brick oven", "    flag: start\n    look: a brick oven", "no use for"),
    ("models", "37 | greengrocer", "36 | greengrocer", "id 36 is also used"),
    ("requests", "hana | build greengrocer", "hana | earn_hearts bakery 3", "earns no hearts"),
    ("requests", "walter | build lamp_shop", "walter | build radios", "never get this far"),
    ("ranks", "requests 4 | cafe", "requests 4 | hotel", "can never meet"),
    ("talks", "Fever! Battle stations", "Fever at <0>! Stations", "arguments"),
    ("talks", "Fever! Battle stations", "<b>Fever!", "unknown tag"),
    ("events", "17 | short_of_money | always", "17 | short_of_money | once", "must run always"),
    ("events", "do: message slump", "do: message money", "pays an amount"),
    ("popups", "46 | - | money", "46 | - | hearts", "'pays' to be 'money'"),
    ("sales_bonuses", "\n390 |", "\n200 |", "not between 301"),
    ("models", "| Posh Loo |", "| Powder Room |", "does not fit"),
    ("talks", "<0> has met every goal for the next rank!", _OVERFLOWING_STORE, "does not fit"),
    ("popups", "| <0>: 3F or above", "| <0> only goes on 3F or higher", "does not fit"),
    # Fits the widest shop's name, but not the widest special floor's, which the game passes.
    ("popups", "| <0>が完成 |", "| <0>がついに完成です！ |", "does not fit"),
    ("requests", "今すぐ全部使いたい！", "ガチャ" * 8, "no end of a phrase"),
    ("models", "みんなエレベーターで来る", "みんなｴﾚﾍﾞｰﾀｰで来る", "half-width kana"),
    ("models", "| bakery | パン屋 |", "| bakery | ﾊﾟﾝ屋 |", "half-width kana"),
    ("talks", "Fever! Battle stations", "<pic=pic_icon_cash>Fever!", "no such picture key"),
    ("talks", "Fever! Battle stations", f"<co={'f' * 30}>Fever!", "longer than the 33"),
    ("talks", "Fever! Battle stations", "Fever! <po=0>Battle stations", "leads a text"),
    ("models", "| 1 | mystic | star |", "| 1 | - | star |", "needs its staff"),
    ("models", "| Goldfish | 1 | 2x1 |", "| Goldfish | 1 | 1x1 |", "at least 2 blocks wide"),
    ("models", "| Rock Club | 7 | 3x2 |", "| Rock Club | 7 | 3x1 |", "2 floors high"),
    ("models", "| 12 13 | -\n    points: 40", "| 12 13 | -\n    points: 90", "one diving board"),
    ("ranks", "satisfied 10, special_floors 3", "satisfied 10, rivals 1", "can never meet"),
    ("events", "59 | before_review | always", "59 | before_review | once", "must run always"),
    ("events", "47 | vip_lost | always", "47 | vip_lost | always\n    do: hearts 5", "pay again"),
    ("events", "money | always", "money | always\n    when: rank >= 1", "only stop"),
    ("events", "    pat: 手紙を配達", "    hana: 手紙を配達", "host would speak as a regular"),
    ("menus", "| Rank Up | action | - |", "| Rank Up | action | start |", "menu 20 must be too"),
    ("tutorial", "before hint cafe,", "before hint kafe,", "no 'kafe' in tutorial.tbl"),
    ("tutorial", "or built cafe >= 1 |", "or bilt cafe >= 1 |", "'bilt' is not one of"),
    ("tutorial", "600G: double-tap", "900G: double-tap", "en words lack 600"),
    ("tutorial", "ランク1：どの店でもあと2軒", "ランク1：どの店でもあと3軒", "ja words lack 2"),
    ("tutorial", "600G/month, 11 shops", "900G/month, 11 shops", "en words give 900"),
    ("tutorial", "buy Virovad's Cafe first", "buy the Cafe that Virovad sells, then give", "does not fit"),
    ("customers", "| 熱血ケン |", "| ケン先生 |", "ends in an honorific"),
    ("tutorial", "shops >= 11, or rank >= 1", "shops >= 12, or rank >= 1", "says 11"),
    ("tutorial", "best_month < 600 |", "best_month < 900 |", "waits for best_month 900"),
    ("tutorial", "shops >= 11, requests >= 4 |", "shops >= 11, requests >= 5 |", "waits for requests 5"),
    ("tutorial", "hearts_asked >= 1,", "hearts_askd >= 1,", "'hearts_askd' is not one of"),
    ("tutorial", "open general_store >= 1, points", "built general_store >= 1, points", "before one is open"),
    # The store's name is the second of this event's arguments.
    ("events", "<0> is smitten with <1>!", "<0> is smitten with <1>.", "ends a sentence on the store"),
    ("news", "「<0>」として再開した。", "再開したのは<0>。", "ends a sentence on the store"),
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

    def test_a_shop_goal_is_measured_with_its_own_largest_target(self):
        # Two lines hold this text with a target of 9000G, but not with 45000G.
        wordy = Text("<1>か月で<0>G売る", "Sell goods worth <0>G in total in the next <1> months")
        with mock.patch.dict(models._BONUS_GOALS, takings=(0, wordy)):
            problems = tables.check(CONTENT)
        unfit = [Path(p.partition(" ")[0]).name for p in problems if "does not fit" in p]
        self.assertEqual(unfit, ["tenant_bonuses.tbl:6:", "tenant_bonuses.tbl:7:"])

    def test_a_shop_with_nothing_to_say_as_customers_leave_is_named(self):
        farewells = "leaving | facility | これでよし | All set\nleaving | facility |"
        greetings = farewells.replace("leaving", "using")
        content, _ = self.edited("balloons", farewells, greetings)
        models = (CONTENT / "tables" / "models.tbl").read_text(encoding="utf-8")
        drinks = models.count("\n", 0, models.index("\n13 | vending")) + 2
        problems = tables.check(content)
        place = f"models.tbl:{drinks}: error: no line"
        self.assertTrue(any(place in p for p in problems), problems)

    def test_a_goal_changed_in_the_ranks_table_shows_in_the_hints_that_count_it(self):
        content, _ = self.edited("ranks", "requests 4 | cafe", "requests 5 | cafe")
        hints = (CONTENT / "tables" / "tutorial.tbl").read_text(encoding="utf-8").split("\n")
        # The hint to save hearts waits for the fifth letter, once those that ask for hearts have
        # come: it counts no way to the goal.
        counts_the_goal = re.compile(r"requests (>= 4\b|==|<=)")
        counting = [
            number
            for number, line in enumerate(hints, 1)
            if counts_the_goal.search(line) and not line.startswith("#")
        ]
        naming = [
            number
            for number, line in enumerate(hints, 1)
            if re.search(r"Rank 1\D.*(?<!\d)4(?!\d)", line.rpartition("|")[2])
        ]
        self.assertTrue(naming)  # the letters hint says how many the rank asks for
        faulty = {
            int(problem.split(":")[1])
            for problem in tables.check(content)
            if problem.startswith(str(content / "tables" / "tutorial.tbl"))
        }
        self.assertEqual(faulty, {*counting, *naming})

    def test_the_hints_of_the_heart_letters_name_who_sells_the_cafe_once_he_has_come(self):
        def cells(table: str, marker: str) -> list[str]:
            lines = (CONTENT / "tables" / f"{table}.tbl").read_text(encoding="utf-8").split("\n")
            return [cell.strip() for cell in next(line for line in lines if marker in line).split("|")]

        broker = cells("menus", "| broker |")
        before = cells("tutorial", "hearts_if_granted >= 0 | hearts_asked < 1,")
        after = cells("tutorial", "after broker, rights cafe < 1, hearts_asked")
        for language, at in {"ja": (2, -2), "en": (3, -1)}.items():
            name, words = broker[at[0]].lower(), at[1]
            with self.subTest(language):
                self.assertNotIn(name, before[words].lower())
                self.assertIn(name, after[words].lower())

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
