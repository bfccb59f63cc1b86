"""The window of screens that show only their widgets."""

from tools.artkit import *


@picture("WINDOW_TRANSPARENT")
def transparent_window(c: Canvas) -> None:
    c.fill(CLEAR)
