"""Whether each text fits its box, and uses only the tags and arguments that it will get."""

import re
from collections.abc import Iterator
from dataclasses import dataclass
from functools import cache

from PIL import ImageFont

from ..content.sources import FONT, ContentError
from . import contract
from .book import Book
from .events import Speech, read_script
from .people import is_manager
from .requests import condition_text, read_requests
from .source import LANGUAGES, Field, Row, Text

_MEASURING_SIZE = 100

# The game shrinks a text that is too long. One pixel off the font's size goes unnoticed.
_UNNOTICED_SHRINK = 1
_TYPICAL_ARGUMENT = "xxxxxx"

_PLACEHOLDER = re.compile(r"<(\d+)>")
_TAG = re.compile(r"<br>|</(co|si|st|bl|bo)>|<(co|si|st|bl|po|pic|bo)=[^>]*>")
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
_BAR_WIDTH = 200
_BAR_ICON_WIDTH = 33
_BAR_PRIZE_WIDTH = 53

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
    ("menus", "name"): Box(55, 11),
    ("models", "explain"): Box(180, 12),
    ("models", "name"): Box(60, 10),
    ("news", "subject"): Box(118, 12),
    ("opponents", "name"): Box(130, 12),
    ("ranking_slots", "name"): Box(70, 12),
    ("requests", "say"): Box(190, 10, lines=3),
    ("rivals", "explain"): Box(135, 9),
    ("sales", "name"): Box(60, 12),
    ("services", "explain"): Box(115, 8),
    ("services", "name"): Box(120, 12),
    ("special_floors", "name"): Box(108, 12),
    ("tutorial", "say"): Box(_BAR_WIDTH - 3, 10),
    ("vips", "hint"): Box(170, 11),
}


@cache
def _font() -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(str(FONT), _MEASURING_SIZE, layout_engine=ImageFont.Layout.BASIC)


@cache
def _width_in_ems(piece: str) -> float:
    return _font().getlength(piece) / _MEASURING_SIZE


def _lines_needed(text: str, language: str, ems: float) -> int:
    """Japanese wraps anywhere, English at spaces."""
    lines = 0
    for paragraph in _PLACEHOLDER.sub(_TYPICAL_ARGUMENT, text).split("<br>"):
        plain = _TAG.sub("", paragraph)
        lines += 1
        used = 0.0
        for piece in plain if language == "ja" else re.findall(r" ?[^ ]+", plain):
            used += _width_in_ems(piece)
            if used > ems:
                lines += 1
                used = _width_in_ems(piece.lstrip())
    return lines


def _faults(text: Text, box: Box, arguments: int) -> Iterator[str]:
    for language in LANGUAGES:
        wording = getattr(text, language)
        ems = box.width / (box.font_size - _UNNOTICED_SHRINK)
        if _lines_needed(wording, language, ems) > box.lines:
            yield f"'{wording}' does not fit {box.lines} x {box.width} at size {box.font_size}"
        if "<" in _TAG.sub("", _PLACEHOLDER.sub("", wording)):
            yield f"'{wording}' holds an unknown tag"
        if any(int(number) >= arguments for number in _PLACEHOLDER.findall(wording)):
            yield f"'{wording}' uses more than the {arguments} arguments that it gets"
    if set(_PLACEHOLDER.findall(text.ja)) != set(_PLACEHOLDER.findall(text.en)):
        yield "the two languages use different arguments"


def _test(field: Field, box: Box, arguments: int = 0) -> Iterator[ContentError]:
    return map(field.error, _faults(field.text(), box, arguments))


def _popup_box(popup: Row) -> Box:
    taken = _BAR_ICON_WIDTH * popup.has("icon") + _BAR_PRIZE_WIDTH * popup.has("pays")
    return Box(_BAR_WIDTH - taken, 10)


def _story_texts(book: Book) -> Iterator[ContentError]:
    for talk in book["talks"]:
        for page in talk.all("say"):
            yield from _test(page, _TALK, contract.TALK_ARGUMENTS.get(talk.id, 0))
    for event in book["events"]:
        arguments = contract.EVENT_ARGUMENTS.get(event.id, 1)
        for step in read_script(book, event):
            for page in step.pages if isinstance(step, Speech) else ():
                yield from _test(page, _TALK, arguments)
    for item in book["news"]:
        for page in item.all("page"):
            yield from _test(page, Box(184, 12, lines=6), 1)
    for message in book["messages"]:
        box = _BATTLE_GAUGE if message.key == "battle_gauge" else Box(200, 12, lines=4)
        yield from _test(message["say"], box, 2 if message.key == "star" else 1)
    for popup in book["popups"]:
        arguments = int(popup.id in contract.POPUPS_WITH_AN_ARGUMENT)
        yield from _test(popup["say"], _popup_box(popup), arguments)


def _clerk_texts(book: Book) -> Iterator[ContentError]:
    for clerk in book["clerks"]:
        yield from _test(clerk["name"], Box(50, 10) if is_manager(clerk) else Box(120, 12))
        if is_manager(clerk):
            yield from _test(clerk["explain"], Box(230, 12), 2)


def _request_terms(book: Book) -> Iterator[ContentError]:
    for request in read_requests(book):
        for text in (condition_text(book, request), request.prize_text()):
            yield from map(request.row.error, _faults(text, _REQUEST_TERMS, 2))


def check_texts(book: Book) -> Iterator[ContentError]:
    for (table, name), box in _BOXES.items():
        for row in book[table]:
            yield from _test(row[name], box)
    for page in book["manual"]:
        if not PICTURE_KEY.fullmatch(page["icon"].value):
            yield page["icon"].error("the game knows no such picture key")
    yield from _story_texts(book)
    yield from _clerk_texts(book)
    yield from _request_terms(book)
