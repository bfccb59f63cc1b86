"""Reading source files, and the error that points into one."""

import os
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
CONTENT = REPOSITORY / "content"
FONT = Path("/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf")


@dataclass(frozen=True)
class Place:
    """A line of a source file."""

    path: Path
    line: int = 1

    def __str__(self) -> str:
        inside = self.path.is_relative_to(REPOSITORY)
        return f"{self.path.relative_to(REPOSITORY) if inside else self.path}:{self.line}"


class ContentError(Exception):
    """A fault in a source. Its text reads like a compiler's, so that editors can jump to it."""

    @classmethod
    def at(cls, place: Place, message: str) -> "ContentError":
        return cls(f"{place}: error: {message}")


def source_lines(path: Path) -> Iterator[tuple[Place, str]]:
    """The lines of a file that are neither blank nor comments."""
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield Place(path, number), line


def write_if_changed(path: Path, data: bytes) -> None:
    """Leaves an unchanged file's time alone, so that nothing is rebuilt for it."""
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f"{path.name}.{os.getpid()}.partial")
    partial.write_bytes(data)
    partial.replace(path)


def read_record_key(content: Path) -> list[int]:
    """The words of the key that scrambles archives and saves."""
    path = content / "record_key.txt"
    return [int(word, 16) for _, line in source_lines(path) for word in line.split()]
