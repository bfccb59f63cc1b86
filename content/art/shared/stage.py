"""The little stage of the online reports, and what is handed out on it."""

from content.art.shared.badges import burst, symbol
from content.art.shared.chrome import DEEP_TEAL
from content.art.shared.festive import around, drape, twinkle
from tools.artkit import *

STAGE_SIZE = (84, 76)
STAGE_FLOOR = 64  # where the jumping figure's feet are, 42 from the left
SPARKLE_SIZE = (48, 32)
SPARKLE_FRAMES = 4
_GLINTS = 8
_GLINT_SIZES = (1, 3, 2, 2)  # by step; every other glint a size smaller
_SPOTLIGHT = translucent("l", 70)
_INNER_SPOTLIGHT = translucent("5", 60)


def stage() -> Canvas:
    """A night-blue box with a spotlight, red curtains and a wooden floor."""
    w, h = STAGE_SIZE
    c = Canvas(w, h).box(0, 0, w, h, DEEP_TEAL, radius=3)
    c.bands(3, 3, w - 6, STAGE_FLOOR - 3, ("q", mix("q", "r", 0.5), "r"))
    c.dither(3, STAGE_FLOOR - 10, w - 6, 10, "s", 0.25)
    c.polygon([(30, 3), (54, 3), (66, STAGE_FLOOR), (18, STAGE_FLOOR)], _SPOTLIGHT)
    c.polygon([(36, 3), (48, 3), (54, STAGE_FLOOR), (30, STAGE_FLOOR)], _INNER_SPOTLIGHT)
    for x, y in ((12, 14), (72, 22), (20, 40), (64, 46)):
        c.stamp(twinkle(1, "l"), x - 1, y - 1)
    curtain = drape(20, STAGE_FLOOR - 3, RED)
    c.stamp(curtain, 3, 3).stamp(curtain.mirrored(), w - 23, 3)
    c.rect(3, 3, w - 6, 4, "b").hline(3, 7, w - 6, "j").hline(3, 8, w - 6, "a")
    c.rect(2, STAGE_FLOOR, w - 4, h - STAGE_FLOOR - 2, "J").hline(2, STAGE_FLOOR, w - 4, "L")
    c.hline(2, STAGE_FLOOR + 1, w - 4, "K").hline(2, h - 4, w - 4, "I")
    for x in range(8, w - 4, 12):
        c.vline(x, STAGE_FLOOR + 2, h - STAGE_FLOOR - 6, "I")
    return c.ellipse(24, STAGE_FLOOR - 2, 36, 5, translucent("l", 110))


def sparkle(step: int) -> Canvas:
    """A burst of light that opens into a ring of glints, which turns as it scatters."""
    w, h = SPARKLE_SIZE
    x, y = w // 2, h // 2
    c = Canvas(w, h)
    if step < 2:
        core = 6 + 6 * step
        c.centre(burst(core, core, "k")).centre(burst(core - 4, core - 4, WHITE))
    reach = (4, 9, 13, 15)[step]
    for point in range(_GLINTS):
        turns = point / _GLINTS + step / (4 * _GLINTS)
        px, py = around(x, y, reach * (1.0 if point % 2 else 0.75), turns)
        size = _GLINT_SIZES[step] - point % 2
        glint = twinkle(max(size, 1), "k" if point % 2 else "l")
        c.stamp(glint.faded(200) if step == SPARKLE_FRAMES - 1 else glint, px - size, py - size)
    return c


def heart_prize() -> Canvas:
    """A heart with a glint, the mark of a bonus."""
    c = Canvas(16, 14).centre(symbol("heart"), dy=1)
    return c.stamp(twinkle(2, "l"), 10, 0)
