"""Furniture and solid shapes that many rooms use. Each function returns a new canvas."""

import itertools
from collections.abc import Sequence

from tools.artkit import *

STEEL = "1234"
IRON = "0123"
CHINA = "2455"
PINE = "JKLh"
BRIGHTS = (RED, GOLD, GREEN, BLUE, PINK, ORANGE, TEAL, VIOLET)
GLASS = translucent("W", 90)


class Things:
    """The maps of a .px file, drawn without outlines and handed out with them."""

    def __init__(self, name: str) -> None:
        self.bare = props(name)

    def __getattr__(self, name: str) -> Canvas:
        return getattr(self.bare, name).outlined()


fittings = Things("shared/fittings")


def assorted(thing: Canvas, ramps: Sequence[str] = BRIGHTS, drawn_in: str = RED) -> list[Canvas]:
    """One thing in several colours."""
    return [thing.recoloured(drawn_in, ramp[-4:]) for ramp in ramps]


def lined_up(goods: Sequence[Canvas], width: int, gap: int = 0) -> Canvas:
    """As many goods as fit, in turn and centred. A gap of -1 shares their outlines."""
    chosen, used = [], -gap
    for thing in itertools.cycle(goods):
        if used + thing.w + gap > width:
            break
        chosen.append(thing)
        used += thing.w + gap
    height = max(thing.h for thing in goods)
    return Canvas(width, height).row(chosen, (width - used) // 2, height, gap)


def stacked(*things: Canvas, overlap: int = 1) -> Canvas:
    """One on another, given from the top down."""
    height = sum(thing.h - overlap for thing in things) + overlap
    c = Canvas(max(thing.w for thing in things), height)
    for thing in reversed(things):
        c.stand(thing, c.w // 2, height)
        height -= thing.h - overlap
    return c


def heap(thing: Canvas, across: int, rows: int = 2) -> Canvas:
    """A pyramid of one thing, `across` at the bottom."""
    counts = range(across - rows + 1, across + 1)
    layers = [lined_up([thing], count * (thing.w - 1) + 1, -1) for count in counts]
    return stacked(*layers, overlap=2)


# Solids


def block(w: int, h: int, ramp: str, radius: int = 0) -> Canvas:
    return Canvas(w, h).box(0, 0, w, h, ramp, radius)


def ball(w: int, h: int, ramp: str) -> Canvas:
    edge, shade, body, light = ramp[-4:]
    c = Canvas(w - 2, h - 2).ellipse(0, 0, w - 2, h - 2, shade)
    lit = Canvas(c.w, c.h).ellipse(-1, -1, c.w - w // 10, c.h - h // 10, body)
    lit.ellipse(w // 6, h // 7, max(w // 3, 2), max(h // 4, 2), light)
    return c.stamp(lit.masked(c)).outlined(edge)


def drum(w: int, h: int, ramp: str, radius: int = 1) -> Canvas:
    """An upright cylinder: a pot, a tank or a column."""
    edge, shade, body, light = ramp[-4:]
    c = Canvas(w - 2, h - 2, body).rect(w // 6, 0, max(w // 6, 1), h, light)
    c.rect(w - 2 - max(w // 4, 1), 0, w, h, shade)
    return c.masked(Canvas(c.w, c.h).rect(0, 0, c.w, c.h, INK, radius)).outlined(edge)


def arch(w: int, h: int, colour: Colour) -> Canvas:
    """A flat shape with a round top, for doorways and for masking views."""
    return Canvas(w, h).ellipse(0, 0, w, w, colour).rect(0, w // 2, w, h, colour)


# Displays


def shelves(w: int, rows: Sequence[Sequence[Canvas]], ramp: str = WOOD, gap: int = 0) -> Canvas:
    """A case as tall as its rows of goods need, given from the top down."""
    edge, shade, body, light = ramp[-4:]
    lines = [lined_up(goods, w - 4, gap) for goods in rows]
    c = block(w, sum(line.h + 2 for line in lines) + 4, ramp)
    y = 2
    for line in lines:
        c.rect(2, y, w - 4, line.h, shade).rect(2, y, w - 4, 2, SHADOW).stamp(line, 2, y + 1)
        y += line.h + 2
        c.hline(1, y - 2, w - 2, light).hline(1, y - 1, w - 2, body)
    return c


def wall_shelf(w: int, goods: Sequence[Canvas], ramp: str = WOOD, gap: int = 0) -> Canvas:
    edge, shade, _, light = ramp[-4:]
    board = Canvas(w, 4).hline(0, 0, w, light).hline(0, 1, w, shade)
    return stacked(lined_up(goods, w, gap), board.vline(3, 2, 2, edge).vline(w - 4, 2, 2, edge))


def rail(w: int, goods: Sequence[Canvas], colour: Colour = "2", gap: int = 1) -> Canvas:
    """Goods hanging from a bar."""
    hanging = lined_up([thing.upturned() for thing in goods], w, gap).upturned()
    return Canvas(w, hanging.h + 1).hline(0, 0, w, colour).stamp(hanging, 0, 1)


def counter(w: int, ramp: str, top: str = CREAM, h: int = 13) -> Canvas:
    edge, shade, body, light = ramp[-4:]
    c = Canvas(w, h).box(1, 2, w - 2, h - 2, ramp).hline(2, 4, w - 4, shade)
    panels = max((w - 5) // 11, 1)
    for index in range(panels if h > 10 else 0):
        left, right = (4 + (w - 6) * at // panels for at in (index, index + 1))
        c.bevel(left, 6, right - left - 2, h - 8, shade, light)
    c.rect(0, 0, w, 4, top[-4], radius=1)
    return c.hline(1, 1, w - 2, top[-1]).hline(1, 2, w - 2, top[-2])


def showcase(w: int, goods: Sequence[Canvas], ramp: str, gap: int = 0) -> Canvas:
    """Goods under glass, on a low base."""
    line = lined_up(goods, w - 2, gap)
    case = Canvas(w, line.h + 3).rect(0, 0, w, line.h + 5, "U", radius=2)
    case.rect(1, 1, w - 2, line.h + 3, "X", radius=1).rect(1, 1, w - 2, 2, "W").stamp(line, 1, 2)
    for x in range(5, w - 3, 17):
        case.line([(x + 3, 1), (x, 4)], GLINT)
    return stacked(case, block(w, 6, ramp))


def crate(w: int, thing: Canvas, ramp: str = PINE) -> Canvas:
    """Heaped with one kind of goods, and with a price card."""
    goods = stacked(lined_up([thing], w - 3, -1), lined_up([thing], w, -1), overlap=thing.h - 3)
    c = Canvas(w, goods.h + 3).stamp(goods)
    return c.box(0, c.h - 5, w, 5, ramp).stamp(pixels("555 5c5"), w // 2 - 1, c.h - 4)


def plinth(w: int, h: int, ramp: str = CREAM) -> Canvas:
    return Canvas(w, h).box(1, 0, w - 2, h, ramp).box(0, 0, w, 4, ramp).box(0, h - 3, w, 3, ramp)


# Tables and seats


def table(w: int, ramp: str, cloth: Canvas | None = None) -> Canvas:
    """On one leg, or under a cloth of the given pattern."""
    edge, shade, body, light = ramp[-4:]
    c = Canvas(w, 11).rect(w // 2 - 1, 3, 2, 7, shade).vline(w // 2, 3, 7, edge)
    c.hline(w // 2 - 3, 10, 6, edge).hline(w // 2 - 2, 9, 4, shade)
    if cloth:
        return c.stamp(Canvas(w - 2, 6).tile(0, 0, w, 6, cloth).hline(0, 2, w, SHADOW).outlined())
    return c.rect(0, 0, w, 4, edge, radius=1).hline(1, 1, w - 2, light).hline(1, 2, w - 2, body)


def stool(ramp: str) -> Canvas:
    return fittings.stool.recoloured(RED, ramp[-4:])


def chair(ramp: str, frame: str = WOOD) -> Canvas:
    """Seen from the side, facing right."""
    return fittings.chair.recoloured(RED + WOOD, ramp[-4:] + frame[-4:])


def sofa(w: int, ramp: str) -> Canvas:
    c = Canvas(w, 17).box(2, 0, w - 4, 12, ramp, radius=3)
    for x in range(7, w - 6, 5):
        c.dot(x, 4, ramp[-4]).dot(x + 2, 7, ramp[-3])
    c.box(2, 9, w - 4, 7, ramp, radius=1).rect(3, 16, 2, 1, "I").rect(w - 5, 16, 2, 1, "I")
    return c.box(0, 6, 6, 10, ramp, radius=2).box(w - 6, 6, 6, 10, ramp, radius=2)


def bench(w: int, ramp: str = WOOD) -> Canvas:
    c = Canvas(w, 15)
    for x in (3, w - 5):
        c.rect(x, 1, 2, 14, "1")
    for y, inset in ((0, 1), (4, 1), (8, 0)):
        c.rect(inset, y, w - 2 * inset, 3, ramp[-3]).hline(inset, y, w - 2 * inset, ramp[-1])
        c.hline(inset, y + 1, w - 2 * inset, ramp[-2])
    return c


# On the wall


def framed(view: Canvas, ramp: str = WOOD) -> Canvas:
    return block(view.w + 4, view.h + 4, ramp).stamp(view, 2, 2)


def rainbow(w: int, h: int) -> Canvas:
    c = Canvas(w, h)
    for index, colour in enumerate("cgkowC."):
        c.ellipse(2 * index, 2 * index, w - 4 * index, w - 4 * index, colour)
    return c


def round_window(view: Canvas, ramp: str) -> Canvas:
    disc = Canvas(view.w, view.h).ellipse(0, 0, view.w, view.h, INK)
    return view.masked(disc).outlined(ramp[-2]).outlined(ramp[-4])


def poster(emblem: Canvas, ground: Colour = "T", ramp: str = WOOD) -> Canvas:
    return framed(Canvas(emblem.w + 4, emblem.h + 4, ground).centre(emblem), ramp)


def menu_board(w: int, h: int, ground: Colour = "m") -> Canvas:
    """Chalked lines with prices."""
    slate = Canvas(w - 4, h - 4, ground)
    for line, y in enumerate(range(1, slate.h - 1, 3)):
        slate.tile(1, y, slate.w - 6 - line % 2 * 2, 1, pixels("555.55."))
        slate.hline(slate.w - 3, y, 2, "kG"[line % 2])
    return framed(slate)


def sky_view(w: int, h: int) -> Canvas:
    """Sky, a cloud and far roofs, as seen through a window."""
    c = Canvas(w, h).bands(0, 0, w, h, "VWX", seam=2)
    for x in range(2, w, 31):
        c.stamp(fittings.bare.cloud, x, 2 + x % 5)
    for x in range(0, w, 5):
        height = 3 + x * 7 % 6
        c.rect(x, h - height, 5, height, mix("U", "W", 0.45 + x % 3 * 0.12))
    return c


def window(w: int, h: int, ramp: str = CREAM, view: Canvas | None = None) -> Canvas:
    panes = (view or sky_view(w - 4, h - 4)).copy()
    panes.vline(panes.w // 2, 0, h, ramp[-1]).hline(0, panes.h // 2, w, ramp[-1])
    return framed(panes, ramp)


def door(w: int, h: int, ramp: str, emblem: Canvas | None = None) -> Canvas:
    c = block(w, h, ramp).bevel(3, h // 2 + 3, w - 6, h // 2 - 6, ramp[-3], ramp[-1])
    c.rect(w - 4, h // 2, 2, 2, "k").dot(w - 3, h // 2 + 1, "i")
    return c.stamp(emblem, (w - emblem.w) // 2, 3) if emblem else c
