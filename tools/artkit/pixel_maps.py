"""Pictures written as text, one character a pixel: inline, or named in .px files."""

import functools
from collections.abc import Sequence
from dataclasses import dataclass, field
from pathlib import Path

from tools.content.sources import CONTENT, ContentError, Place, source_lines

from .canvas import Canvas
from .palette import CLEAR, rgba

ART = CONTENT / "art"


def pixels(text: str) -> Canvas:
    """A canvas from rows separated by white space. Short rows end in clear pixels."""
    return _canvas_of(text.split())


def _canvas_of(rows: Sequence[str]) -> Canvas:
    canvas = Canvas(max(map(len, rows)), len(rows))
    canvas.image.putdata([rgba(c) for row in rows for c in row.ljust(canvas.w, CLEAR)])
    return canvas


@dataclass
class PixelMap:
    place: Place
    rows: list[list[str]] = field(default_factory=list)  # each split into its frames

    def frames(self) -> list[Canvas]:
        return [_canvas_of(frame) for frame in zip(*self.rows)]


class Props:
    """The maps of a .px file. `file.mug` or `file["mug"]` is a fresh canvas of the first frame."""

    def __init__(self, path: Path) -> None:
        self.path = path
        self.maps = _read_maps(path)

    def frames(self, name: str) -> list[Canvas]:
        if name not in self.maps:
            raise LookupError(f"{self.path.name} has no map '{name}'")
        return self.maps[name].frames()

    def __getitem__(self, name: str) -> Canvas:
        return self.frames(name)[0]

    def __getattr__(self, name: str) -> Canvas:
        if name.startswith("_"):
            raise AttributeError(name)
        return self[name]


@functools.cache
def props(name: str) -> Props:
    """The file content/art/<name>.px, such as props("shared/plants")."""
    return Props(ART / f"{name}.px")


def _read_maps(path: Path) -> dict[str, PixelMap]:
    maps: dict[str, PixelMap] = {}
    current = None
    for place, line in source_lines(path):
        words = line.partition("#")[0].split()
        try:
            if words[0] == "==":
                current = _start_map(maps, words, place)
            else:
                _add_row(current, words)
        except ValueError as error:
            raise ContentError.at(place, str(error)) from error
    for name, found in maps.items():
        if not found.rows:
            raise ContentError.at(found.place, f"'{name}' has no rows")
    return maps


def _start_map(maps: dict[str, PixelMap], words: list[str], place: Place) -> PixelMap:
    if len(words) != 2 or words[1] in maps:
        raise ValueError("expected == and a name that this file has not used")
    return maps.setdefault(words[1], PixelMap(place))


def _add_row(current: PixelMap | None, frames: list[str]) -> None:
    if current is None:
        raise ValueError("expected == and a name before the first row")
    if current.rows and len(frames) != len(current.rows[0]):
        raise ValueError(f"{len(frames)} frames here, but {len(current.rows[0])} in the first row")
    for character in set("".join(frames)):
        rgba(character)
    current.rows.append(frames)
