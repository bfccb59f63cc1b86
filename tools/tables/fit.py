"""Whether each text fits its box, and uses only the tags and arguments that it will get."""

import re
from collections.abc import Callable, Iterable, Iterator, Mapping
from dataclasses import dataclass
from functools import cache

from PIL import ImageFont

from ..content.sources import FONT, ContentError
from . import contract
from .book import Book
from .events import Speech, read_script
from .japanese_lines import CLOSING, HANGING, PHRASE_MARK, Broken, break_lines
from .models import bonus_goal_text
from .people import is_manager
from .requests import condition_text, read_requests
from .source import LANGUAGES, Field, Row, Text

_MEASURING_SIZE = 100

# What an argument is taken to be when its text is measured. The widest store name that a
# player is offered is as wide as fourteen letters "w". Names are the widest of their table.
_ARGUMENT_SAMPLES = {
    contract.STORE_NAME: "w" * 14,
    "amount": "99,999",
    "bonus": "99",
    "kind": "Beauty",
    "count": "99",
    "level": "10",
    "percent": "100",
    "year": "15",
    "floor": "28F",
}
_TYPICAL_ARGUMENT = "xxxxxx"
Arguments = tuple[str, ...]  # what the game passes, by name
Samples = dict[str, tuple[str, ...]]  # by language, what stands in for each argument

_PLACEHOLDER = re.compile(r"<(\d+)>")
_TAG = re.compile(r"<br>|</(co|si|st|bl|bo)>|<(co|si|st|bl|po|pic|bo)=[^>]*>")
_LONGEST_TAG = 33  # with its brackets; a longer one is drawn as text
_PICTURE = re.compile(r"<pic=([^>]*)>")
_BACK_TO_THE_TOP = "<po="
PICTURE_KEY = re.compile(
    r"num0_\d|pic_tenant_type_[0-5]|pic_(season|weather)_[0-3]"
    r"|pic_icon_(money|heart|dPoint|people|tenant|weather|economy|star|regular|rival)"
)


@dataclass(frozen=True)
class Box:
    width: int
    font_size: int
    lines: int = 1


_TALK = Box(204, 12, lines=4)
_REQUEST_TERMS = Box(150, 10, lines=2)
_BATTLE_GAUGE = Box(92, 10, lines=6)
_TENANT_BONUS = Box(130, 10, lines=2)
_BAR_WIDTH = 200
# How much narrower than its bar a caption is: a bar leaves room at the ends of its caption, and
# more beside a notice's icon or the prize that it pays.
_PLAIN_CAPTION_INSET = 9
_ICON_CAPTION_INSET = 21
_PRIZE_CAPTION_INSET = 38
# A hint's bar widens to its words as far as its notices' column has room. The narrowest column is
# a tall view's, whose bar may reach from the view's left edge to the menu buttons: its caption
# holds 234 units, where the picture's own caption would hold 191. The game's layout measures some
# captions up to 1 % wider than this check does, so the check allows a little less.
_WIDEST_HINT_CAPTION = 232

# The texts that take no arguments, by source and field.
_BOXES = {
    ("ads", "name"): Box(72, 12),
    ("areas", "name"): Box(72, 12),
    ("balloons", "say"): Box(100, 9),
    ("clerk_skills", "name"): Box(130, 11),
    ("customers", "job"): Box(60, 10),
    ("customers", "name"): Box(60, 12),
    ("expansions", "name"): Box(70, 9),
    ("manual", "say"): Box(185, 11, lines=7),
    ("menus", "name"): Box(60, 11),
    ("models", "explain"): Box(180, 12),
    ("models", "name"): Box(60, 10),
    ("news", "subject"): Box(118, 12),
    ("opponents", "name"): Box(130, 12),
    ("ranking_slots", "name"): Box(70, 12),
    ("requests", "say"): Box(150, 8, lines=3),
    ("rivals", "explain"): Box(135, 9),
    ("sales", "name"): Box(60, 12),
    ("services", "explain"): Box(115, 8),
    ("services", "name"): Box(120, 12),
    ("special_floors", "name"): Box(108, 12),
    ("tutorial", "say"): Box(_WIDEST_HINT_CAPTION, 10),
    ("vips", "hint"): Box(170, 11),
}


@cache
def _font() -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(str(FONT), _MEASURING_SIZE, layout_engine=ImageFont.Layout.BASIC)


@cache
def _width_in_ems(piece: str) -> float:
    return _font().getlength(piece) / _MEASURING_SIZE


def _rows_of(table: str) -> Callable[[Book], Iterable[Row]]:
    return lambda book: book[table]


def _vip_customers(book: Book) -> list[Row]:
    return [book["customers"].find(vip["customer"]) for vip in book["vips"]]


# The arguments that are the name of some row, and the rows that they may name.
_NAMED_ROWS = {
    "VIP": _vip_customers,
    "area": _rows_of("areas"),
    "clerk": _rows_of("clerks"),
    "name": _rows_of("models"),
    "shop": _rows_of("models"),
    "special floor": _rows_of("special_floors"),
}


def _the_same_in_each_language(*samples: str) -> Samples:
    return dict.fromkeys(LANGUAGES, samples)


def _widest(texts: Iterable[Text], language: str) -> str:
    return max((getattr(text, language) for text in texts), key=_width_in_ems)


class _StandIns:
    """Stand-ins, as wide as the widest that the game passes, for the arguments so named."""

    def __init__(self, book: Book):
        self._book = book

    @cache
    def _widest_name(self, argument: str, language: str) -> str:
        rows = _NAMED_ROWS[argument](self._book)
        return _widest((row["name"].text() for row in rows), language)

    def _one(self, argument: str, language: str) -> str:
        if argument in _NAMED_ROWS:
            return self._widest_name(argument, language)
        return _ARGUMENT_SAMPLES.get(argument, _TYPICAL_ARGUMENT)

    def __call__(self, arguments: Arguments) -> Samples:
        return {
            language: tuple(self._one(argument, language) for argument in arguments)
            for language in LANGUAGES
        }


def _filled(text: str, samples: tuple[str, ...]) -> str:
    def sample(placeholder: re.Match[str]) -> str:
        number = int(placeholder[1])
        return samples[number] if number < len(samples) else placeholder[0]

    return _PLACEHOLDER.sub(sample, text)


# The room that a broken line keeps free at its end, in units of the box: the game measures
# glyphs at the window's pixel size, so a width differs a little from one window to the next.
_BREAK_MARGIN = 4


def _phrase_fits(plain: str, start: int, used: float, ems: float) -> bool:
    """Whether the phrase from `start` to the next phrase mark fits after `used` on its line."""
    end = plain.find(PHRASE_MARK, start)
    phrase = plain[start:] if end < 0 else plain[start:end]
    return used + _width_in_ems(phrase.rstrip(HANGING)) <= ems


@dataclass
class _Line:
    text: str = ""
    cut: bool = False  # ended inside a phrase, for want of room


def _japanese_lines(plain: str, ems: float) -> list[_Line]:
    """Anywhere the line is full, or at the last phrase mark before a phrase that does not fit."""
    lines = [_Line()]
    used = 0.0
    for index, character in enumerate(plain):
        if character == PHRASE_MARK:
            if lines[-1].text and not _phrase_fits(plain, index + 1, used, ems):
                lines.append(_Line())
                used = 0.0
            continue
        used += _width_in_ems(character)
        if used > ems and character not in HANGING:
            lines[-1].cut = True
            lines.append(_Line())
            used = _width_in_ems(character)
        lines[-1].text += character
    return lines


def _japanese_lines_of(plain: str, ems: float) -> list[str]:
    return [line.text for line in _japanese_lines(plain, ems)]


def _english_lines_of(plain: str, ems: float) -> list[str]:
    lines = [""]
    used = 0.0
    for piece in re.findall(r" ?[^ ]+", plain):
        used += _width_in_ems(piece)
        if used > ems:
            lines.append("")
            piece = piece.lstrip()
            used = _width_in_ems(piece)
        lines[-1] += piece
    return lines


def _wrapped(text: str, language: str, ems: float) -> list[list[str]]:
    """The lines of each paragraph as the game breaks them: Japanese anywhere, or at the phrase
    marks where a paragraph has them, and English at spaces."""
    lines_of = _japanese_lines_of if language == "ja" else _english_lines_of
    return [lines_of(_TAG.sub("", paragraph), ems) for paragraph in text.split("<br>")]


def _begins_a_line_badly(paragraphs: list[list[str]]) -> bool:
    return any(line[:1] in CLOSING for lines in paragraphs for line in lines[1:] if line)


def _tag_faults(wording: str) -> Iterator[str]:
    if "<" in _TAG.sub("", _PLACEHOLDER.sub("", wording)):
        yield f"'{wording}' holds an unknown tag"
    for tag in _TAG.finditer(wording):
        if len(tag[0]) > _LONGEST_TAG:
            yield f"'{tag[0]}' is longer than the {_LONGEST_TAG} characters of a tag"
    for picture in _PICTURE.finditer(wording):
        if not PICTURE_KEY.fullmatch(picture[1]):
            yield f"'{picture[0]}': the game knows no such picture key"
    if wording.find(_BACK_TO_THE_TOP) > 0:
        yield f"'{wording}': {_BACK_TO_THE_TOP} returns to the top of the box, so it leads a text"


def _unit_width(unit: str, samples: tuple[str, ...]) -> float:
    return _width_in_ems(_filled(unit, samples))


def japanese_lines(wording: str, box: Box, samples: Samples) -> Broken:
    """The Japanese wording with the breaks that its box needs, at the ends of phrases."""
    if box.lines == 1:
        return Broken(wording, [], wording)
    given = samples["ja"]
    return break_lines(
        wording,
        box.width / box.font_size,
        lambda unit: _unit_width(unit, given),
        margin=_BREAK_MARGIN / box.font_size,
    )


def _faults(text: Text, box: Box, samples: Samples) -> Iterator[str]:
    """What is wrong with a text, measured with these samples for its arguments."""
    ems = box.width / box.font_size
    for language in LANGUAGES:
        wording = getattr(text, language)
        given = samples[language]
        shown = wording
        if language == "ja":
            broken = japanese_lines(wording, box, samples)
            shown = broken.text
            for cut in broken.cut_words:
                yield f"'{wording}' has no end of a phrase on the line '{cut}', {box.width} wide"
        paragraphs = _wrapped(_filled(shown, given), language, ems)
        if sum(map(len, paragraphs)) > box.lines:
            yield f"'{shown}' does not fit {box.lines} x {box.width} at size {box.font_size}"
        # Where an argument stands, its width decides the breaks, so no wording can avoid it.
        fixed = not _PLACEHOLDER.search(wording)
        if language == "ja" and fixed and _begins_a_line_badly(paragraphs):
            breaks = " / ".join(line for lines in paragraphs for line in lines)
            yield f"'{breaks}' begins a line with a closing mark, {box.width} wide"
        yield from _tag_faults(wording)
        if any(int(number) >= len(given) for number in _PLACEHOLDER.findall(wording)):
            yield f"'{wording}' uses more than the {len(given)} arguments that it gets"
    if set(_PLACEHOLDER.findall(text.ja)) != set(_PLACEHOLDER.findall(text.en)):
        yield "the two languages use different arguments"


_NO_ARGUMENTS = _the_same_in_each_language()


@dataclass(frozen=True)
class _Measured:
    """A text of the game in the box where it is shown, with its arguments' stand-ins."""

    text: Text
    box: Box
    samples: Samples
    error: Callable[[str], ContentError]
    field: Field | None = None  # where the text is written as it stands
    arguments: Arguments = ()  # what the game passes, where it is known by name


def _field(field: Field, box: Box, samples: Samples = _NO_ARGUMENTS) -> _Measured:
    return _Measured(field.text(), box, samples, field.error, field)


def _told(field: Field, box: Box, arguments: Arguments, stand_ins: _StandIns) -> _Measured:
    """A text of the story, which is told with the arguments so named."""
    return _Measured(field.text(), box, stand_ins(arguments), field.error, field, arguments)


def _popup_box(popup: Row) -> Box:
    inset = _PLAIN_CAPTION_INSET
    if popup.has("pays"):
        inset = _PRIZE_CAPTION_INSET
    elif popup.has("icon"):
        inset = _ICON_CAPTION_INSET
    return Box(_BAR_WIDTH - inset, 10)


def _story_texts(book: Book, stand_ins: _StandIns) -> Iterator[_Measured]:
    for talk in book["talks"]:
        arguments = contract.TALK_ARGUMENTS.get(talk.id, ())
        for page in talk.all("say"):
            yield _told(page, _TALK, arguments, stand_ins)
    for event in book["events"]:
        arguments = contract.EVENT_ARGUMENTS.get(event.id, contract.DEFAULT_EVENT_ARGUMENTS)
        for step in read_script(book, event):
            for page in step.pages if isinstance(step, Speech) else ():
                yield _told(page, _TALK, arguments, stand_ins)
    for item in book["news"]:
        for page in item.all("page"):
            yield _told(page, Box(184, 12, lines=6), (contract.STORE_NAME,), stand_ins)
    for message in book["messages"]:
        box = _BATTLE_GAUGE if message.key == "battle_gauge" else Box(200, 12, lines=4)
        arguments = contract.MESSAGE_ARGUMENTS.get(message.id, contract.DEFAULT_MESSAGE_ARGUMENTS)
        yield _told(message["say"], box, arguments, stand_ins)
    for popup in book["popups"]:
        arguments = contract.POPUP_ARGUMENTS.get(popup.id, ())
        yield _told(popup["say"], _popup_box(popup), arguments, stand_ins)


def _clerk_texts(book: Book, stand_ins: _StandIns) -> Iterator[_Measured]:
    for clerk in book["clerks"]:
        yield _field(clerk["name"], Box(50, 10) if is_manager(clerk) else Box(120, 12))
        if is_manager(clerk):
            yield _field(clerk["explain"], Box(230, 12), stand_ins(("kind", "bonus")))


def _named(row: Row | None, *more: str) -> Samples:
    """The row's own name in each language, followed by further samples."""
    if row is None:
        return _the_same_in_each_language(*more)
    name = row["name"].text()
    return {language: (getattr(name, language), *more) for language in LANGUAGES}


def _request_terms(book: Book) -> Iterator[_Measured]:
    """Measured with the request's own shop, amount and prize."""
    for request in read_requests(book):
        condition = _named(request.need.model, str(request.need.amount))
        prize = _named(request.prize.row) if request.prize.kind == "model" else _NO_ARGUMENTS
        terms = ((condition_text(book, request), condition), (request.prize_text(), prize))
        for text, samples in terms:
            yield _Measured(text, _REQUEST_TERMS, samples, request.row.error)


def _tenant_bonus_texts(book: Book) -> Iterator[_Measured]:
    """A shop's goal, with the largest target that it sets and its months."""
    for goal in book["tenant_bonuses"]:
        largest = max(target.number() for target in goal["targets"].words())
        samples = _the_same_in_each_language(str(largest), goal["months"].value)
        yield _Measured(bonus_goal_text(goal), _TENANT_BONUS, samples, goal.error)


def _measured_texts(book: Book) -> Iterator[_Measured]:
    for (table, name), box in _BOXES.items():
        for row in book[table]:
            yield _field(row[name], box)
    stand_ins = _StandIns(book)
    yield from _story_texts(book, stand_ins)
    yield from _clerk_texts(book, stand_ins)
    yield from _request_terms(book)
    yield from _tenant_bonus_texts(book)


# Half-width kana look squeezed beside the full-width text around them, even in a name's narrow
# box, which shrinks a long name as a whole instead.
_HALF_WIDTH_KANA = re.compile("[\uff61-\uff9f]")


def _half_width_faults(field: Field) -> Iterator[ContentError]:
    wording = field.text().ja
    if _HALF_WIDTH_KANA.search(wording):
        yield field.error(f"'{wording}' has half-width kana: write them in full width")


# The game's notices call a customer by name with an honorific after it ("<0>さんが"), so a
# Japanese name that ends in one would read with two.
_HONORIFICS = ("さん", "様", "さま", "くん", "君", "ちゃん", "先生", "殿", "氏")


# A player may type a store's name that ends in a stop, as the English default "Askew & Co." does,
# so no text of ours puts a stop straight after the name: it would read doubled.
_FULL_STOPS = {"ja": "。", "en": "."}


def _store_name_ending_a_sentence(measured: _Measured) -> Iterator[str]:
    for number, argument in enumerate(measured.arguments):
        if argument != contract.STORE_NAME:
            continue
        for language, stop in _FULL_STOPS.items():
            wording = getattr(measured.text, language)
            if f"<{number}>{stop}" in wording:
                yield f"'{wording}' ends a sentence on the store's name, which may end in a stop"


def _honorific_faults(book: Book) -> Iterator[ContentError]:
    for customer in book["customers"]:
        name = customer["name"].text().ja
        if name.endswith(_HONORIFICS):
            yield customer["name"].error(f"'{name}' ends in an honorific, which the game adds")


def check_texts(book: Book) -> Iterator[ContentError]:
    for page in book["manual"]:
        if not PICTURE_KEY.fullmatch(page["icon"].value):
            yield page["icon"].error("the game knows no such picture key")
    for measured in _measured_texts(book):
        yield from map(measured.error, _faults(measured.text, measured.box, measured.samples))
        if measured.field is not None:
            yield from _half_width_faults(measured.field)
        yield from map(measured.error, _store_name_ending_a_sentence(measured))
    yield from _honorific_faults(book)


def japanese_breaks(book: Book) -> dict[str, str]:
    """For each Japanese wording that its box would cut, the wording broken at its phrases.

    A wording shown in several boxes is broken for the narrowest of them."""
    narrowest: dict[str, tuple[float, str]] = {}
    for measured in _measured_texts(book):
        wording = measured.text.ja
        broken = japanese_lines(wording, measured.box, measured.samples).shipped
        ems = measured.box.width / measured.box.font_size
        if broken != wording and ems < narrowest.get(wording, (float("inf"), ""))[0]:
            narrowest[wording] = (ems, broken)
    return {wording: broken for wording, (_, broken) in narrowest.items()}


# The screens' texts that fill in a shop's name, and the boxes that show them: the notice of a new
# shop, whose second form puts whoever brought the shop on a line above.
_NEWS_OF_A_SHOP = Box(206, 11, lines=3)
_NEWS_OF_A_SHOP_UNDER_A_NAME = Box(206, 11, lines=2)
SCREEN_TEXTS_WITH_A_SHOP = {
    "新しく <0> が建築可能になりました!": _NEWS_OF_A_SHOP,
    "<0> の建築可能数が増えました!": _NEWS_OF_A_SHOP,
    "新しく <0> が建築可能になりました": _NEWS_OF_A_SHOP_UNDER_A_NAME,
    "<0> の建築可能数が増えました。": _NEWS_OF_A_SHOP_UNDER_A_NAME,
}


def _shop_names(book: Book) -> list[str]:
    return [row["name"].text().ja for row in book["models"]]


def check_screen_texts(
    book: Book, english: Mapping[str, str], shipped: Mapping[str, str]
) -> Iterator[str]:
    """Each screen text that fills in a shop's name, as the game breaks the Japanese that it is
    given (`shipped`) with each shop's name in it: a line may end only where a phrase does."""
    samples = _StandIns(book)(("shop",))
    for japanese, box in SCREEN_TEXTS_WITH_A_SHOP.items():
        if japanese not in english:
            yield f"'{japanese}' is no longer a text of the screens"
            continue
        yield from _faults(Text(japanese, english[japanese]), box, samples)
        given = shipped.get(japanese, japanese)
        for name in _shop_names(book):
            lines = _japanese_lines(_filled(given, (name,)), box.width / box.font_size)
            if any(line.cut for line in lines):
                shown = " / ".join(line.text for line in lines)
                yield f"'{shown}' ends a line inside a phrase, {box.width} wide"
                break
