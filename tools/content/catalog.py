"""The resource sets as content/sets declares them: ids, names, sizes and frame counts."""

import re
from collections.abc import Callable, Iterable, Iterator
from dataclasses import dataclass, field
from pathlib import Path
from typing import Generic, TypeVar

from ..tables.pictures import RowPicture, row_pictures
from .sources import ContentError, Place, source_lines

Size = tuple[int, int]

UNNUMBERED = -1
SOUND_KINDS = ("loop", "lead-in", "effect")


@dataclass(frozen=True)
class Count:
    """A number of frames or layers: exactly this many, or (written "8+") at least this many."""

    least: int = 1
    may_exceed: bool = False

    def allows(self, count: int) -> bool:
        return count == self.least or (self.may_exceed and count > self.least)

    def __str__(self) -> str:
        return f"{self.least}{'+' if self.may_exceed else ''}"


@dataclass
class Entry:
    id: int
    name: str
    place: Place
    note: str


@dataclass
class PictureEntry(Entry):
    size: Size
    size_is_open: bool = False
    is_room: bool = False  # its back above its front
    is_overlay: bool = False  # lies over other things, so its placeholder is invisible


@dataclass
class AnimationEntry(Entry):
    cell: Size
    frames: Count = Count()
    layers: Count = Count()
    offset: tuple[int, int] = (0, 0)  # of a cell's top left from the origin
    anchor: str | None = None  # "feet" or "centre": the offset follows each drawing's size
    sheet: str | None = None  # the picture that the frames are cut from
    cutting: str = "from"  # "from": by the artist; "grid": cell by cell; "room": back, front
    filled: bool = False  # the game reads every layer of every frame, so none may be left empty

    def offset_for(self, size: Size) -> tuple[int, int]:
        width, height = size
        anchored = {"feet": (-(width // 2), -height), "centre": (-(width // 2), -(height // 2))}
        return anchored[self.anchor] if self.anchor else self.offset


@dataclass
class SoundEntry(Entry):
    kind: str


@dataclass
class FileEntry(Entry):
    """A file packed into the set's archive under its own name, such as a default list."""


E = TypeVar("E", bound=Entry)


class Entries(Generic[E]):
    """One list of a set, in which names and ids are unique."""

    def __init__(self) -> None:
        self.by_name: dict[str, E] = {}

    def __iter__(self) -> Iterator[E]:
        return iter(sorted(self.by_name.values(), key=lambda entry: entry.id))

    def __len__(self) -> int:
        return len(self.by_name)

    def __contains__(self, name: str) -> bool:
        return name in self.by_name

    def __getitem__(self, name: str) -> E:
        return self.by_name[name]

    def add(self, entry: E) -> None:
        for other in self.by_name.values():
            if other.name == entry.name or UNNUMBERED != other.id == entry.id:
                raise ContentError.at(entry.place, f"{entry.name} repeats {other.place}")
        self.by_name[entry.name] = entry

    def end_id(self) -> int:
        return max((entry.id for entry in self.by_name.values()), default=-1) + 1

    def number_the_rest(self) -> None:
        """Gives entries without an id the ids after the highest, in the order of their lines."""
        for entry in self.by_name.values():
            if entry.id == UNNUMBERED:
                entry.id = self.end_id()


@dataclass
class ResourceSet:
    name: str
    pictures: Entries[PictureEntry] = field(default_factory=Entries)
    animations: Entries[AnimationEntry] = field(default_factory=Entries)
    sounds: Entries[SoundEntry] = field(default_factory=Entries)
    files: dict[str, FileEntry] = field(default_factory=dict)  # by file name
    # A set that lives inside another set's archive, under its own list files ("img2.inf").
    host: str = ""
    list_suffix: str = ""

    def list_name(self, kind: str) -> str:
        return f"{kind}{self.list_suffix}.inf"


def read_sets(content: Path) -> dict[str, ResourceSet]:
    """The lists, with the pictures that the rows of content/tables ask for."""
    wanted = row_pictures(content)
    return {
        path.stem: read_set(path, [each for each in wanted if each.set_name == path.stem])
        for path in sorted((content / "sets").glob("*.txt"))
    }


def read_set(path: Path, wanted: Iterable[RowPicture] = ()) -> ResourceSet:
    found = ResourceSet(path.stem)
    sections: dict[str, Callable[[Entry, list[str]], None]] = {
        "[images]": lambda head, words: found.pictures.add(_parse_picture(head, words)),
        "[animations]": lambda head, words: found.animations.add(_parse_animation(head, words)),
        "[sounds]": lambda head, words: found.sounds.add(_parse_sound(head, words)),
        FILES: None,
    }
    add_line = None
    section = ""
    for place, line in source_lines(path):
        if line.startswith(INSIDE):
            found.host, found.list_suffix = _parse_inside(place, line)
        elif line.strip() in sections:
            section = line.strip()
            add_line = sections[section]
        elif section == FILES:
            _add_file(found.files, place, line)
        elif add_line is None:
            raise ContentError.at(place, f"expected one of {', '.join(sections)}")
        else:
            try:
                add_line(*_parse_head(place, line))
            except ValueError as error:
                raise ContentError.at(place, str(error)) from error

    for picture in wanted:
        _add_row_picture(found.pictures, picture)
    for entries in (found.pictures, found.animations, found.sounds):
        entries.number_the_rest()
    for animation in found.animations:
        if animation.sheet and animation.sheet not in found.pictures:
            raise ContentError.at(animation.place, f"no picture {animation.sheet} in this set")
    return found


INSIDE = "@inside "
FILES = "[files]"
_FILE_NAME = re.compile(r"[a-z0-9_]+\.[a-z0-9]+")


def _add_file(files: dict[str, FileEntry], place: Place, line: str) -> None:
    """`list.bin  # the note` declares a file that an art module makes with @data_file."""
    text, _, note = line.partition("#")
    name = text.strip()
    if not _FILE_NAME.fullmatch(name):
        raise ContentError.at(place, f"'{name}' is not a file name such as list.bin")
    if name in files:
        raise ContentError.at(place, f"{name} repeats {files[name].place}")
    files[name] = FileEntry(UNNUMBERED, name, place, note.strip())


def _parse_inside(place: Place, line: str) -> tuple[str, str]:
    """`@inside event 2` packs the set into event's archive, listed by img2.inf and seb2.inf."""
    words = line[len(INSIDE) :].split()
    if len(words) != 2 or not words[1].isdigit():
        raise ContentError.at(place, "expected @inside SET NUMBER")
    return words[0], words[1]


def _add_row_picture(pictures: Entries[PictureEntry], picture: RowPicture) -> None:
    """A picture that the list declares too keeps its declaration, and gains the row's note."""
    if picture.name in pictures:
        listed = pictures[picture.name]
        listed.note = "; ".join(filter(None, (picture.note, listed.note)))
        return
    number = UNNUMBERED if picture.id is None else picture.id
    head = (number, picture.name, picture.row.place, picture.note)
    is_room = picture.set_name == "tenant" and not picture.size_is_open
    pictures.add(PictureEntry(*head, picture.size, picture.size_is_open, is_room))


def _parse_head(place: Place, line: str) -> tuple[Entry, list[str]]:
    text, _, note = line.partition("#")
    words = text.split()
    if len(words) < 3 or not re.fullmatch(r"(\d+|-) [A-Z][A-Z0-9_]*", " ".join(words[:2])):
        raise ValueError("expected an id or -, a NAME and a size")
    number = UNNUMBERED if words[0] == "-" else int(words[0])
    return Entry(number, words[1], place, note.strip()), words[2:]


def _parse_size(word: str) -> Size:
    match = re.fullmatch(r"([1-9]\d*)x([1-9]\d*)", word)
    if not match:
        raise ValueError(f"'{word}' is not a size such as 60x64")
    return int(match[1]), int(match[2])


def _parse_count(word: str) -> Count:
    if not re.fullmatch(r"[1-9]\d*\+?", word):
        raise ValueError(f"'{word}' is not a count such as 3 or 3+")
    return Count(int(word.rstrip("+")), word.endswith("+"))


def _parse_picture(head: Entry, words: list[str]) -> PictureEntry:
    size, *options = words
    if unknown := set(options) - {"room", "overlay"}:
        raise ValueError(f"unknown option '{unknown.pop()}'")
    return PictureEntry(
        **vars(head),
        size=_parse_size(size.removeprefix("~")),
        size_is_open=size.startswith("~"),
        is_room="room" in options,
        is_overlay="overlay" in options,
    )


def _parse_animation(head: Entry, words: list[str]) -> AnimationEntry:
    entry = AnimationEntry(**vars(head), cell=_parse_size(words[0]))
    for word in words[1:]:
        match word.split("="):
            case ["frames", count]:
                entry.frames = _parse_count(count)
            case ["layers", count]:
                entry.layers = _parse_count(count)
            case ["at", "feet" | "centre" as anchor]:
                entry.anchor = anchor
            case ["at", point]:
                x, y = point.split(",")
                entry.offset = (int(x), int(y))
            case ["from" | "grid" | "room" as cutting, sheet]:
                entry.sheet = sheet
                entry.cutting = cutting
            case ["filled"]:
                entry.filled = True
            case _:
                raise ValueError(f"unknown option '{word}'")
    return entry


def _parse_sound(head: Entry, words: list[str]) -> SoundEntry:
    kind = " ".join(words)
    if kind not in SOUND_KINDS:
        raise ValueError(f"a sound is one of {', '.join(SOUND_KINDS)}")
    return SoundEntry(**vars(head), kind=kind)
