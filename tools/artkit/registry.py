"""Where art modules say what they draw. A module draws for the set whose folder holds it."""

import inspect
from collections.abc import Callable
from dataclasses import dataclass, field
from pathlib import Path
from typing import Any, TypeVar

from tools.content.sources import ContentError, Place

from .canvas import Canvas
from .sprites import Frames

LANGUAGE_FOLDERS = {"": "", "ja": "Japanese.lproj/", "en": "English.lproj/"}

PictureFunction = TypeVar("PictureFunction", bound=Callable[[Canvas], Canvas | None])
AnimationFunction = TypeVar("AnimationFunction", bound=Callable[[], Frames])
FileFunction = TypeVar("FileFunction", bound=Callable[[], bytes])


@dataclass(frozen=True)
class Drawing:
    place: Place
    function: Callable[..., Any]


@dataclass
class Drawings:
    """What the artists of one set have registered."""

    pictures: dict[tuple[str, str], Drawing] = field(default_factory=dict)  # by name and language
    animations: dict[str, Drawing] = field(default_factory=dict)
    files: dict[str, Drawing] = field(default_factory=dict)  # by file name

    def add_picture(self, name: str, language: str, drawing: Drawing) -> None:
        if language not in LANGUAGE_FOLDERS:
            raise ContentError.at(drawing.place, f"unknown language '{language}'")
        _refuse_second(name, drawing, self.pictures.setdefault((name, language), drawing))

    def add_animation(self, name: str, drawing: Drawing) -> None:
        _refuse_second(name, drawing, self.animations.setdefault(name, drawing))

    def add_file(self, name: str, drawing: Drawing) -> None:
        _refuse_second(name, drawing, self.files.setdefault(name, drawing))


_by_folder: dict[Path, Drawings] = {}
_finished_picture: Callable[[str, str], Canvas] | None = None


def drawings_in(folder: Path) -> Drawings:
    return _by_folder.setdefault(folder, Drawings())


def serve_finished_pictures(source: Callable[[str, str], Canvas]) -> None:
    global _finished_picture
    _finished_picture = source


def picture(name: str, language: str = "") -> Callable[[PictureFunction], PictureFunction]:
    """Registers a function that draws on a canvas of the declared size, or returns another."""
    place = _caller()

    def register(function: PictureFunction) -> PictureFunction:
        _drawings_at(place).add_picture(name, language, Drawing(place, function))
        return function

    return register


def animation(name: str) -> Callable[[AnimationFunction], AnimationFunction]:
    """Registers a function that returns or yields frames: each a layer, or a list of layers."""
    place = _caller()

    def register(function: AnimationFunction) -> AnimationFunction:
        _drawings_at(place).add_animation(name, Drawing(place, function))
        return function

    return register


def data_file(name: str) -> Callable[[FileFunction], FileFunction]:
    """Registers a function that returns the bytes of a file that the set's list declares."""
    place = _caller()

    def register(function: FileFunction) -> FileFunction:
        _drawings_at(place).add_file(name, Drawing(place, function))
        return function

    return register


def drawn(path: str) -> Canvas:
    """A copy of another finished picture, such as drawn("tenant/BAKERY"). Call it while drawing."""
    assert _finished_picture, "no set is being drawn"
    set_name, name = path.split("/")
    return _finished_picture(set_name, name).copy()


def _caller() -> Place:
    """The line of the module being loaded, also when a shared helper registers on its behalf."""
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return Place(Path(frame.f_code.co_filename), frame.f_lineno)


def _drawings_at(place: Place) -> Drawings:
    set_folder = next(folder for folder in place.path.parents if folder.parent.name == "art")
    return drawings_in(set_folder)


def _refuse_second(name: str, drawing: Drawing, first: Drawing) -> None:
    if first is not drawing:
        raise ContentError.at(drawing.place, f"{name} is already drawn at {first.place}")
