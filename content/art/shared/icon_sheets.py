"""Sheets of equal cells whose order a table gives."""

from collections.abc import Callable

from tools.artkit import *
from tools.content.sources import CONTENT
from tools.tables.source import Sources


def icon_sheet(
    c: Canvas, table: str, side: int, icon: Callable[[str], Canvas], flush_right: bool = False
) -> None:
    """Fills `c` with the outlined icon of each row's key, in reading order: centred in its cell,
    or standing against the cell's right edge."""
    for index, row in enumerate(Sources(CONTENT)[table]):
        line, column = divmod(index, c.w // side)
        sign = icon(row.key).outlined()
        cell = Canvas(side, side)
        if flush_right:
            cell.stamp(sign, side - sign.w, (side - sign.h) // 2)
        else:
            cell.centre(sign)
        c.stamp(cell, column * side, line * side)
