"""The strip behind the other-games banner. The screen stretches it across the view, so nothing
on it changes from left to right."""

from tools.artkit import *

STRIP = (240, 78)
HEM = ("j", "k", "l", "k", "0")  # gold, from the outside in, and a dark line


@animation("BG")
def strip() -> Frames:
    w, h = STRIP
    c = Canvas(w, h).bands(0, 0, w, h, ("q", mix("q", "r", 0.4), "q"), seam=6)
    for depth, colour in enumerate(HEM):
        c.hline(0, depth, w, colour).hline(0, h - 1 - depth, w, colour)
    c.hline(0, len(HEM) + 1, w, translucent("t", 90))
    return [c]
