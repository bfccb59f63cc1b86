"""Where the build breaks our Japanese texts, and what the game then shows on each line."""

import unittest
from functools import cache

from tools import tables
from tools.content.sources import CONTENT
from tools.content.texts import TextTable, japanese_rewordings, read_texts
from tools.tables import fit
from tools.tables.japanese_lines import PHRASE_MARK, break_lines, may_break

# A gap marked "|" between the characters around it, and whether a line may end there.
GAPS = (
    ("デパー|ト", False),
    ("建|てられますよ", False),
    ("専門|フロア", False),
    ("最終ス|コア", False),
    ("の上|か", False),
    ("スコア|ー", False),  # a long-vowel mark
    ("ちょ|っと", False),  # small kana
    ("上か|、建物", False),  # closing punctuation
    ("「|本", False),
    ("売り|場", False),  # a kana that joins two words
    ("のお|店", False),  # a prefix and its word
    ("2か|月", False),
    ("「本」|を", False),
    ("デパートを|育て", True),
    ("の|お店", True),
    ("です。|その", True),
    ("あめ |ください", True),
    ("売り場の|本", True),
    ("パン屋・|八百屋", True),
)

# The examples: a word the game cut, the table that holds it, and the box it is shown in.
CUT_WORDS = (
    ("デパート", "Talk.txt", fit._TALK),
    ("建てられますよ", "Talk.txt", fit._TALK),
    ("専門フロア", "Talk.txt", fit._TALK),
    ("上か", "Talk.txt", fit._TALK),
    ("最終スコア", "Manual.txt", fit._BOXES[("manual", "say")]),
)


def _one_em(_: str) -> float:
    return 1.0


@cache
def _japanese_tables() -> dict[str, str]:
    entries = tables.compile_tables(CONTENT)
    return {name: entries[name].decode() for name in {table for _, table, _ in CUT_WORDS}}


class JapaneseLinesTest(unittest.TestCase):
    def test_lines_end_only_between_phrases(self):
        for marked, expected in GAPS:
            with self.subTest(marked):
                left, right = marked.split("|")
                before_that = left[-2] if len(left) > 1 else ""
                after_that = right[1] if len(right) > 1 else ""
                self.assertIs(may_break(left[-1], right[0], before_that, after_that), expected)

    def test_a_long_text_breaks_at_its_phrases_and_keeps_room_at_each_end(self):
        broken = break_lines("階段のあるマスにも建てられますよ。", 8, _one_em, margin=1)
        self.assertEqual(broken.text, "階段のある<br>マスにも<br>建てられますよ。")
        self.assertEqual(broken.cut_words, [])

    def test_a_text_that_fits_is_left_as_written(self):
        self.assertEqual(break_lines("通路の上か、<br>建物のとなり", 7, _one_em, 1).text,
                         "通路の上か、<br>建物のとなり")

    def test_a_line_without_the_end_of_a_phrase_is_cut_before_a_character_that_may_begin_it(
        self,
    ):
        broken = break_lines("エスカレーター", 4, _one_em)
        self.assertEqual(broken.text, "エスカ<br>レーター")
        self.assertEqual(broken.cut_words, ["エスカ"])

    def test_a_paragraph_with_an_argument_is_given_its_phrase_ends_for_the_game_to_break(self):
        widths = {"<0>": 5.0}
        broken = break_lines("<0>の店です。ようこそ", 6, lambda unit: widths.get(unit, 1.0))
        # The widest argument decides whether the text fits its box.
        self.assertEqual(broken.text, "<0>の<br>店です。<br>ようこそ")
        self.assertEqual(broken.shipped, "<0>の|店です。|ようこそ".replace("|", PHRASE_MARK))

    def test_the_game_breaks_a_marked_paragraph_at_the_phrase_that_does_not_fit(self):
        marked = "すこやかの|店です。|ようこそ".replace("|", PHRASE_MARK)
        lines = fit._wrapped(marked, "ja", 9)
        self.assertEqual(lines, [["すこやかの店です。", "ようこそ"]])

    def test_the_game_shows_the_cut_words_of_our_texts_whole(self):
        for word, table, box in CUT_WORDS:
            with self.subTest(word):
                texts = [cell for cell in _japanese_tables()[table].split("\t") if word in cell]
                self.assertTrue(texts, f"no text in {table} holds {word}")
                for text in texts:
                    shown = fit._wrapped(text, "ja", box.width / box.font_size)
                    lines = [line for paragraph in shown for line in paragraph]
                    whole = sum(line.count(word) for line in lines)
                    self.assertEqual(whole, text.count(word), " / ".join(lines))

    def test_the_screens_texts_that_fill_in_a_name_are_given_their_phrase_ends(self):
        texts = TextTable()
        for japanese in ("新しく <0> が建築可能になりました!", "<0>の人気です。\\n人が来る"):
            texts.english[japanese] = "English"
        # A text with no argument, or with no end of a phrase, is shown as it is written.
        texts.english |= {"ハート": "Hearts", "<0>人": "<0>"}
        marked = {
            "新しく <0> が建築可能になりました!": "新しく |<0> |が|建築可能になりました!",
            "<0>の人気です。\\n人が来る": "<0>の|人気です。\\n人が|来る",
        }
        expected = {text: wording.replace("|", PHRASE_MARK) for text, wording in marked.items()}
        self.assertEqual(japanese_rewordings(texts), expected)

    def test_the_check_refuses_a_screen_text_that_the_game_would_cut_inside_a_phrase(self):
        texts, _ = read_texts(CONTENT)
        self.assertEqual(
            tables.check_screens(CONTENT, texts.english, japanese_rewordings(texts)), []
        )
        unmarked = tables.check_screens(CONTENT, texts.english, {})
        self.assertTrue(unmarked)
        self.assertTrue(all("inside a phrase" in problem for problem in unmarked), unmarked)


if __name__ == "__main__":
    unittest.main()
