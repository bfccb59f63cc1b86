"""Events and their scripts, talks, messages, news and the tutorial."""

from dataclasses import dataclass, field
from itertools import count

from .book import Book
from .records import Record
from .source import Field, Row, Text
from .vocabulary import UNUSED, numbered

# "rank >= 2". Besides these: "after EVENT", "built MODEL >= N", "rights MODEL >= N" (the copies
# that the store may build, bought or given, built or not), "level MODEL >= N" (the highest level
# of its shops, from 1), "level_paid MODEL >= 1" (the points pay the next level of one of its
# open shops), "open MODEL >= N" (its shops whose building is done), and "date YEAR MONTH",
# which holds in that month of that year and of every later one, so late stories stay spaced out.
TERMS = {
    "money": 1,
    "rank": 3,
    "year": 15,
    "month": 16,
    "hearts": 18,
    "top_level": 20,
    "monthly_sales": 22,
    "sold_out": 25,
    "fevers": 27,
    "special_floors": 29,
    "vehicles": 33,
    "floors": 34,
    "basements": 35,
    "visitors": 37,
    "satisfied": 39,
    "loyal": 40,  # regular or satisfied
    "points": 41,
    "rivals": 42,
    "shops": 47,  # shops and facilities, as a rank counts them
    "requests": 48,  # letters answered
    "best_month": 50,  # the best month's takings so far, the running month's among them
    "hearts_asked": 53,  # the hearts that the open letters ask to be handed, together
    "hearts_if_granted": 54,  # the hearts that would be left once they were handed over
    "requests_met": 55,  # letters answered, and those met and waiting to be claimed
}
_OPERATORS = numbered(">", ">=", "<=", "<", "==", "!=")
_AFTER = 2
MODEL_TERMS = {"built": 19, "rights": 45, "level": 51, "level_paid": 52, "open": 56}
_HINT_STARTED = 46
_OR = 49


@dataclass(frozen=True)
class CommandKind:
    code: int
    tables: tuple[str, ...] = ()  # those that its words name; without any it takes an amount
    message: int | None = None  # the id of the one that announces and pays the amount


COMMANDS = {
    "money": CommandKind(1),
    "delay": CommandKind(9),
    "message": CommandKind(11, ("messages",)),
    "news": CommandKind(14, ("news",)),
    "hearts": CommandKind(18, message=2),
    "model": CommandKind(19, ("models",)),
    "introduce": CommandKind(24, ("customers", "customers")),  # the host, then the newcomer
    "popularity": CommandKind(27),  # percent of a fever
    "special_floor": CommandKind(28, ("special_floors",)),
    "menu": CommandKind(32, ("menus",)),
    "points": CommandKind(41, message=15),
    "salvage": CommandKind(41, message=16),
    "clerk": CommandKind(43, ("clerks",)),
}
_TALK = 4
_TALK_COUNT = 280
_SILENCE = Text("…", "...")
_RUNS = {"once": (0, 0), "always": (1, 0), "story": (0, 1)}  # may repeat, is scanned
MOODS = numbered("joy", "sad", "money", "hearts", "points")


@dataclass(frozen=True)
class Term:
    word: str
    operator: str = ">="
    value: int = 0
    row: Row | None = None

    def line(self) -> list[int]:
        if self.word == "after":
            return [_AFTER, self.row.id]
        if self.word == "or":
            return [_OR]
        if self.word == "hint":
            return [_HINT_STARTED, self.row.id, self.value, _OPERATORS[self.operator]]
        is_of_a_model = self.word in MODEL_TERMS
        head = [MODEL_TERMS[self.word], self.row.id] if is_of_a_model else [TERMS[self.word]]
        return [*head, self.value, _OPERATORS[self.operator]]


@dataclass(frozen=True)
class Command:
    word: str
    rows: tuple[Row, ...]
    amount: int


@dataclass
class Speech:
    speaker: Row
    is_customer: bool
    pages: list[Field] = field(default_factory=list)


def _read_clause(book: Book, clause: Field) -> list[Term]:
    word, rest = clause.split_first()
    if word.value == "after":
        return [Term("after", row=book["events"].find(rest))]
    if word.value == "date":
        year, month = rest.unpack(2)
        return [Term("year", value=year.number(1)), Term("month", "==", month.number(1, 12))]
    model = None
    if word.value in MODEL_TERMS:
        key, rest = rest.split_first()
        model = book["models"].find(key)
    else:
        word.choice(TERMS)
    operator, value = rest.unpack(2)
    operator.choice(_OPERATORS)
    return [Term(word.value, operator.value, value.number(), model)]


def read_terms(book: Book, condition: Field) -> list[Term]:
    return [term for clause in condition.clauses() for term in _read_clause(book, clause)]


# Whether another hint has come up yet: 'after hint KEY' or 'before hint KEY'.
_HINT_ORDER = {"after": ">=", "before": "<"}


def _read_hint_clause(book: Book, clause: Field) -> list[Term]:
    word, rest = clause.split_first()
    if word.value == "or":
        return [Term("or"), *_read_hint_clause(book, rest)]
    if word.value in _HINT_ORDER and rest.value.startswith("hint "):
        key = rest.split_first()[1]
        return [Term("hint", _HINT_ORDER[word.value], 1, book["tutorial"].find(key))]
    return _read_clause(book, clause)


def read_hint_terms(book: Book, condition: Field) -> list[Term]:
    """A hint's condition: an event's terms, and 'after hint KEY' or 'before hint KEY' (whether that
    hint has come up), where a clause that starts with 'or' starts another set of terms, any of
    which holds the condition by itself."""
    return [term for clause in condition.clauses() for term in _read_hint_clause(book, clause)]


def _read_command(book: Book, clause: Field) -> Command:
    word, rest = clause.split_first()
    tables = word.choice(COMMANDS).tables
    if not tables:
        return Command(word.value, (), rest.number(1))
    rows = tuple(book[table].find(key) for table, key in zip(tables, rest.unpack(len(tables))))
    if word.value == "message" and rows[0]["mood"].value not in ("joy", "sad"):
        raise clause.error("this message pays an amount, which only its own command supplies")
    return Command(word.value, rows, 0)


def _speech(book: Book, speaker: Field) -> Speech:
    is_customer = any(customer.key == speaker.value for customer in book["customers"])
    return Speech(book["customers" if is_customer else "clerks"].find(speaker), is_customer)


def read_script(book: Book, event: Row) -> list[Command | Speech]:
    """An event's steps. Consecutive lines of one speaker are the pages of one speech."""
    steps: list[Command | Speech] = []
    names = {line.name for line in event.fields} - {"id", "key", "runs", "when"}
    for line in event.all(*names):
        if line.name == "do":
            steps += [_read_command(book, clause) for clause in line.clauses()]
            continue
        last = steps[-1] if steps else None
        if not isinstance(last, Speech) or last.speaker.key != line.name:
            steps.append(_speech(book, Field("speaker", line.name, line.place)))
        steps[-1].pages.append(line)
    return steps


def _command_line(command: Command) -> list[int]:
    kind = COMMANDS[command.word]
    line = [kind.code, *([row.id for row in command.rows] or [command.amount])]
    if kind.message:
        line.append(kind.message)
    return line


def _term_lines(book: Book, condition: Field) -> Record:
    return [term.line() for term in read_terms(book, condition)]


def _hint_term_lines(book: Book, condition: Field) -> Record:
    return [term.line() for term in read_hint_terms(book, condition)]


def _talk(number: int, speech: Speech) -> Record:
    pages = [page.text() for page in speech.pages]
    return [number, int(speech.is_customer), speech.speaker.id, pages]


def _fixed_talk(book: Book, talk: Row) -> Record:
    is_anyone = talk["speaker"].value == "anyone"
    speech = Speech(book["clerks"].rows[0], False) if is_anyone else _speech(book, talk["speaker"])
    speech.pages = talk.all("say")
    return _talk(talk.id, speech)


def _events_and_talks(book: Book) -> tuple[list[Record], list[Record]]:
    talks = {talk.id: _fixed_talk(book, talk) for talk in book["talks"]}
    free_ids = (number for number in count() if number not in talks)
    records = []
    for event in book["events"]:
        lines: Record = []
        for step in read_script(book, event):
            if isinstance(step, Command):
                lines.append(_command_line(step))
                continue
            number = next(free_ids)
            talks[number] = _talk(number, step)
            lines.append([_TALK, number])
        may_repeat, is_scanned = event["runs"].choice(_RUNS)
        condition = event["when"] if is_scanned else event.get("when")
        records.append([event.id, may_repeat, _term_lines(book, condition), lines, is_scanned])
    # The game reads every slot as it starts. Slots that neither the game nor a script names are
    # seen only by stepping through all of them in the debug menu, which shows each as it is.
    for number in range(_TALK_COUNT):
        talks.setdefault(number, [number, 0, 0, [_SILENCE]])
    return records, list(talks.values())


def events(book: Book) -> list[Record]:
    return _events_and_talks(book)[0]


def talks(book: Book) -> list[Record]:
    return _events_and_talks(book)[1]


def messages(book: Book) -> list[Record]:
    return [[row.id, row["mood"].choice(MOODS), row["say"].text()] for row in book["messages"]]


def news(book: Book) -> list[Record]:
    records = []
    for item in book["news"]:
        pages = [page.text() for page in item.all("page") or [item["page"]]]
        text = Text("|".join(page.ja for page in pages), "|".join(page.en for page in pages))
        records.append([item.id, item["subject"].text(), text])
    return records


# Where a hint puts the shop that it asks for, so that placing it starts there. The game's codes.
_NO_PLACE = [-1, 0, 0]  # the model, the kind of place and what it is by
_PLACES_BESIDE = {"left_of": 1, "right_of": 2}  # a model built already
_PLACES_ON_STAIRS = {"left": 3, "right": 4}  # the ground floor of the stairs furthest that way
_PLACES_AT_AN_END = {"left_end": 5, "right_end": 6}  # a floor above the ground, counted from 1
_FLOORS_ABOVE_GROUND = 20
_PLACE_WORDS = [*_PLACES_BESIDE, "stairs", *_PLACES_AT_AN_END]


def _placed_model(book: Book, step: Row) -> Row:
    """The shop that a placing hint asks for: the one its end waits to be built."""
    built = [term.row for term in read_hint_terms(book, step["until"]) if term.word == "built"]
    if len(built) != 1:
        raise step.get("place").error("a hint that names a place ends when one shop is built")
    return built[0]


def _place(book: Book, step: Row) -> list[int]:
    """'left_of bakery', 'stairs right' or 'right_end 1' as the game's model, kind and anchor."""
    if not step.has("place"):
        return _NO_PLACE
    word, rest = step["place"].split_first()
    model = _placed_model(book, step).id
    if word.value in _PLACES_BESIDE:
        return [model, _PLACES_BESIDE[word.value], book["models"].find(rest).id]
    if word.value in _PLACES_AT_AN_END:
        return [model, _PLACES_AT_AN_END[word.value], rest.number(1, _FLOORS_ABOVE_GROUND)]
    if word.value == "stairs":
        return [model, rest.choice(_PLACES_ON_STAIRS), UNUSED]
    raise word.error(f"'{word.value}' is not one of: {', '.join(_PLACE_WORDS)}")


def tutorial(book: Book) -> list[Record]:
    return [
        [
            *(step.id, step["say"].text(), *_place(book, step)),
            *(_hint_term_lines(book, step["when"]), _hint_term_lines(book, step["until"])),
        ]
        for step in book["tutorial"]
    ]
