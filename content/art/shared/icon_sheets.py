"""Sheets of equal cells whose order a table gives."""

from collections.abc import Callable

from tools.artkit import *
from tools.content.sources import CONTENT
from tools.tables.source import Sources


def icon_sheet(c: Canvas, table: str, side: int, icon: Callable[[str], Canvas]) -> None:
    """Fills `c` with the outlined icon of each row's key, in reading order."""
    for index, row in enumerate(Sources(CONTENT)[table]):
        line, column = divmod(index, c.w // side)
        c.stamp(Canvas(side, side).centre(icon(row.key).outlined()), column * side, line * side)
