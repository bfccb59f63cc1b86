"""The signs that pop-ups show."""

from content.art.shared.icon_sheets import icon_sheet
from tools.artkit import *

signs = props("game/emoji")

_EXPRESSIONS = ("smile", "sweat")


def _sign(key: str) -> Canvas:
    return signs.face.stamp(signs[key]) if key in _EXPRESSIONS else signs[key]


@picture("EMOJI")
def emoji(c: Canvas) -> None:
    """A notice's caption ends a little inside the cell of its sign, so the signs stand against the
    cells' right edges, clear of the caption's last letter."""
    icon_sheet(c, "emoji", 20, _sign, flush_right=True)
