"""Symbols with their outlines, and the pins and medals that carry them."""

import math

from content.art.shared.chrome import disc, plate
from tools.artkit import *

SYMBOLS = props("shared/symbols")


def symbol(name: str) -> Canvas:
    return SYMBOLS[name].trimmed().outlined()


def icon(name: str, side: int = 12) -> Canvas:
    return Canvas(side, side).centre(symbol(name))


def unlit(gold: Canvas) -> Canvas:
    return gold.recoloured(GOLD + WHITE, "QRSST")


def pin(mark: Canvas, ramp: str, side: int = 24) -> Canvas:
    """A round balloon that points down at a shop."""
    edge, _, body, _ = ramp
    head = disc(side - 2, ramp).ellipse(3, 3, side - 8, side - 8, WHITE).centre(mark)
    middle = side // 2
    c = Canvas(side, side).stamp(head, 1, 0)
    for row, half in enumerate((3, 2, 1)):
        c.hline(middle - half, side - 3 + row, 2 * half, edge)
        c.hline(middle - half + 1, side - 3 + row, 2 * half - 2, body)
    return c


def burst(w: int, h: int, colour: Colour, points: int = 12, depth: float = 0.78) -> Canvas:
    """A star of many short points."""
    corners = []
    for index in range(2 * points):
        angle = index * math.pi / points
        reach = depth if index % 2 else 1
        x, y = 1 + reach * math.sin(angle), 1 - reach * math.cos(angle)
        corners.append((round(x * (w - 1) / 2), round(y * (h - 1) / 2)))
    return Canvas(w, h).polygon(corners, colour)


def rays(c: Canvas, x: int, y: int, colour: Colour, count: int = 12) -> Canvas:
    """Beams from a point to beyond the edges."""
    reach = 2 * (c.w + c.h)
    for index in range(count):
        angles = [(index + side) * math.tau / count for side in (-0.25, 0.25)]
        ends = [(x + round(reach * math.sin(a)), y - round(reach * math.cos(a))) for a in angles]
        c.polygon([(x, y), *ends], colour)
    return c


def medal(mark: Canvas, ramp: str, ribbon: str = RED) -> Canvas:
    """18 x 23, hanging from two ends of ribbon."""
    end = pixels("cccb.. .cccb. .cccb. ..cccb ..cccb ...ccc").recoloured(RED, ribbon).outlined()
    c = Canvas(18, 23).stamp(end, 1, 0).stamp(end.mirrored(), 9, 0)
    return c.stamp(disc(18, ramp).centre(mark), 0, 5)
