"""Stand-ins for what is declared but not drawn yet, so that code never waits for art."""

import textwrap
import zlib

from tools.artkit import INK, WHITE, Canvas, Frames, cut, mix, tiny_text
from tools.artkit.lettering import TINY_ADVANCE, TINY_HEIGHT

from .catalog import AnimationEntry, PictureEntry, Size

_BORDER = (255, 0, 255, 255)
_GROUNDS = "dhlptxDHLPSW"  # pale, so that the game's dark text can be read on them


def picture(entry: PictureEntry) -> Canvas:
    canvas = Canvas(*entry.size)
    if entry.is_overlay:
        return canvas
    height = canvas.h // 2 if entry.is_room else canvas.h
    return canvas.stamp(_card((canvas.w, height), entry.name, entry.name))


def frames(entry: AnimationEntry, sheet: Canvas | None) -> Frames:
    """Only the first layer shows anything, unless all must. Frames that each mean something are
    numbered."""
    count = entry.frames.least
    if sheet:
        shown = [cut(0, 0, min(entry.cell[0], sheet.w), min(entry.cell[1], sheet.h))] * count
    elif entry.frames.may_exceed or count == 1:
        shown = [_card(entry.cell, entry.name, entry.name)] * count
    else:
        shown = [_card(entry.cell, entry.name, f"{n} {entry.name}") for n in range(count)]
    others = entry.layers.least - 1
    return [[first] + [first if entry.filled else None] * others for first in shown]


def _card(size: Size, name: str, label: str) -> Canvas:
    width, height = size
    ground = mix(_GROUNDS[zlib.crc32(name.encode()) % len(_GROUNDS)], WHITE, 0.3)
    card = Canvas(width, height, ground).frame(0, 0, width, height, _BORDER)
    columns = max((width - 3) // TINY_ADVANCE, 1)
    for row, line in enumerate(textwrap.wrap(label.replace("_", " "), columns)):
        top = 2 + row * (TINY_HEIGHT + 1)
        if top + TINY_HEIGHT < height:
            card.stamp(tiny_text(line, INK), 2, top)
    return card
