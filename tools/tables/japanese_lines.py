"""Where a Japanese line may end, and the breaks that keep words and phrases whole.

The game breaks a Japanese line before whichever character would pass the edge of its box, so a
word can be cut in two. The build writes the breaks into the texts instead, at the end of a
phrase: after punctuation, a space or the particles and endings that close a phrase, and never
before small kana, a long-vowel mark or closing punctuation.
"""

import re
from collections.abc import Callable
from dataclasses import dataclass

LINE_BREAK = "<br>"
# Stands at each end of a phrase in a paragraph that holds an argument, whose width only the game
# knows: the game ends such a line at the last mark that fits, once the argument is in.
PHRASE_MARK = "\u200b"

# What may not begin a line: it belongs to the character before it.
_CLOSING_PUNCTUATION = "、。，．・：；？！」』）］｝〉》】〕…‥〜～)]},.!?:;%"
_SMALL_KANA = "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
CLOSING = _CLOSING_PUNCTUATION + _SMALL_KANA + "ーゝゞヽヾ々"
# What may not end a line: it belongs to the character after it.
_OPENING = "「『（［｛〈《【〔([{"
# Commas and full stops may stand past the edge, as the game lets them.
HANGING = "、。"
# What the rules see of an argument: a name or a number, which begins a word.
_ARGUMENT_SEEN = "\ue000"
# Closing marks after which a particle or an ending still belongs to the phrase before them.
_QUOTE_ENDS = "」』）"
# Honorific prefixes, which belong to the word after them.
_PREFIXES = "おご"
# A lone kana after a word that ends the phrase. Others, as the り of 売り場, join two words.
_PARTICLES = "のがをにはでとへもやかなねよぞさくたるう"
# "3か月", "三か月": a counter's か joins the number to the word after it.
_NUMERALS = "0123456789０１２３４５６７８９一二三四五六七八九十百千万何数" + _ARGUMENT_SEEN
_COUNTER = "かヵヶ"

_HIRAGANA = re.compile("[\u3041-\u309f]")
_WORD_START = re.compile("[\u30a0-\u30ff\u3400-\u9fff0-9A-Za-z\uff10-\uff5a]")

# A unit of a text: a tag, an argument, or one character.
_UNIT = re.compile(r"<[^<>]{1,32}>|.", re.DOTALL)
_ARGUMENT = re.compile(r"<\d+>")


@dataclass
class _Unit:
    text: str
    width: float  # in ems
    shown: str  # the character that the break rules see; "" for a tag


def _seen_as(unit: str) -> str:
    if _ARGUMENT.fullmatch(unit):
        return _ARGUMENT_SEEN
    is_tag = len(unit) > 1
    return "" if is_tag else unit


def _is_hiragana(character: str) -> bool:
    return bool(_HIRAGANA.fullmatch(character))


def _begins_word(character: str) -> bool:
    return bool(_WORD_START.fullmatch(character)) or character == _ARGUMENT_SEEN


def _ends_phrase(before: str, before_that: str) -> bool:
    """Whether the kana `before`, seen after `before_that`, closes a phrase ahead of a word."""
    if before in _PREFIXES:
        return False
    if before in _COUNTER and before_that in _NUMERALS:
        return False
    return _is_hiragana(before_that) or before in _PARTICLES


def may_break(before: str, after: str, before_that: str = "", after_that: str = "") -> bool:
    """Whether a line may end between `before` and `after`, two characters seen in a row.

    The two around them decide the harder cases: `before_that` comes before `before`, and
    `after_that` follows `after`."""
    if after in CLOSING or before in _OPENING:
        return False
    if before in _QUOTE_ENDS:
        return not _is_hiragana(after)
    if before == " " or after in _OPENING or before in _CLOSING_PUNCTUATION:
        return True
    if not _is_hiragana(before):
        return False
    if _begins_word(after):
        return _ends_phrase(before, before_that)
    # "…の|お店": a prefix begins the word that it honours.
    return after in _PREFIXES and _begins_word(after_that)


def _units(paragraph: str, width_of: Callable[[str], float]) -> list[_Unit]:
    units = []
    for piece in _UNIT.findall(paragraph):
        shown = _seen_as(piece)
        units.append(_Unit(piece, width_of(piece) if shown else 0.0, shown))
    return units


def _shown_around(units: list[_Unit], index: int) -> tuple[str, str, str, str]:
    """The two shown characters before the gap ahead of `index` and the two after it."""
    before = [unit.shown for unit in units[:index] if unit.shown][-2:]
    after = [unit.shown for unit in units[index:] if unit.shown][:2]
    before = [""] * (2 - len(before)) + before
    after = after + [""] * (2 - len(after))
    return before[1], after[0], before[0], after[1]


def _phrase_end(units: list[_Unit], start: int, stop: int) -> int | None:
    """The last gap after `start` and at or before `stop` where a phrase ends."""
    for gap in range(stop, start, -1):
        before, after, before_that, after_that = _shown_around(units, gap)
        if after and before and may_break(before, after, before_that, after_that):
            return gap
    return None


def _any_end(units: list[_Unit], start: int, stop: int) -> int:
    """Where a line ends when no phrase ends on it: before any character that may begin one."""
    for gap in range(stop, start, -1):
        before, after, _, _ = _shown_around(units, gap)
        if after and after not in CLOSING and before not in _OPENING:
            return gap
    return stop


def _joined(units: list[_Unit]) -> str:
    return "".join(unit.text for unit in units)


@dataclass
class Broken:
    """A text with its breaks, and the lines that had to end inside a word.

    `text` is broken as the widest arguments would lay it; `shipped` is what the game is given,
    where a paragraph that holds an argument keeps its phrase marks instead of breaks."""

    text: str
    cut_words: list[str]
    shipped: str


def _line_end(units: list[_Unit], start: int, overflowing: int) -> tuple[int, str | None]:
    """Where the line from `start` ends, as the unit at `overflowing` passes the edge; and the
    line, when it has to end inside a word."""
    end = _phrase_end(units, start, overflowing)
    if end is not None:
        return end, None
    end = _any_end(units, start, overflowing)
    # An argument's width decides where such a line ends, and no wording can help it.
    holds_an_argument = _holds_an_argument(units[start:overflowing])
    return end, None if holds_an_argument else _joined(units[start:end])


def _holds_an_argument(units: list[_Unit]) -> bool:
    return any(unit.shown == _ARGUMENT_SEEN for unit in units)


def _marked(units: list[_Unit]) -> str:
    """The paragraph with a phrase mark after each shown character that ends a phrase."""
    pieces = []
    for gap, unit in enumerate(units, start=1):
        pieces.append(unit.text)
        before, after, before_that, after_that = _shown_around(units, gap)
        if unit.shown and after and may_break(before, after, before_that, after_that):
            pieces.append(PHRASE_MARK)
    return "".join(pieces)


def _break_paragraph(
    paragraph: str, ems: float, width_of: Callable[[str], float], margin: float
) -> Broken:
    units = _units(paragraph, width_of)
    if sum(unit.width for unit in units) <= ems:
        return Broken(paragraph, [], paragraph)
    room = ems - margin
    lines: list[str] = []
    cut_words: list[str] = []
    start = 0
    used = 0.0
    index = 0
    while index < len(units):
        unit = units[index]
        overflows = used + unit.width > room and unit.text not in HANGING
        if not overflows or index == start:
            used += unit.width
            index += 1
            continue
        end, cut = _line_end(units, start, index)
        lines.append(_joined(units[start:end]))
        cut_words += [cut] if cut else []
        start = index = end
        used = 0.0
    lines.append(_joined(units[start:]))
    broken = LINE_BREAK.join(lines)
    return Broken(broken, cut_words, _marked(units) if _holds_an_argument(units) else broken)


# How the screens' texts spell a line feed, beside the tag that the tables use.
_SPELLED_LINE_FEED = "\\n"
_PARAGRAPH_ENDS = re.compile(f"({re.escape(LINE_BREAK)}|{re.escape(_SPELLED_LINE_FEED)})")


def _no_width(_: str) -> float:
    return 0.0


def phrases_marked(text: str) -> str:
    """The text with a phrase mark at each end of a phrase in each of its paragraphs.

    A text of the screens does not know its box, so the game breaks it at these marks."""
    pieces = _PARAGRAPH_ENDS.split(text)
    paragraphs = pieces[::2]
    ends = pieces[1::2] + [""]
    marked = (_marked(_units(paragraph, _no_width)) for paragraph in paragraphs)
    return "".join(paragraph + end for paragraph, end in zip(marked, ends))


def break_lines(
    text: str, ems: float, width_of: Callable[[str], float], margin: float = 0.0
) -> Broken:
    """The text with a break wherever a line of `ems` would otherwise be cut by the game.

    `width_of` measures a character, or an argument as the widest that the game passes. A
    broken line keeps `margin` free at its end."""
    paragraphs = [
        _break_paragraph(part, ems, width_of, margin) for part in text.split(LINE_BREAK)
    ]
    cut_words = [cut for paragraph in paragraphs for cut in paragraph.cut_words]
    return Broken(
        LINE_BREAK.join(paragraph.text for paragraph in paragraphs),
        cut_words,
        LINE_BREAK.join(paragraph.shipped for paragraph in paragraphs),
    )
