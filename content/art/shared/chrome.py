"""The interface's family: cream paper, deep teal frames, gold accents and a one-pixel bevel."""

from tools.artkit import *

TITLE_HEIGHT = 26
FRAME_WIDTH = 4

# Ramps for Canvas.box and the helpers below: outline, shade, body, highlight.
DEEP_TEAL = "0qrs"
NIGHT = "00qr"
DEEP_RED = "aabc"
DEEP_GREEN = "mmno"
DEEP_BLUE = "uuvw"
DEEP_VIOLET = "AABC"
PAPER = "qST5"
LIT_PAPER = "ikl5"

PAPER_GRAIN = mix("T", "S", 0.55)

_LATTICE = pixels("x....... ........ ........ ........ ....x... ........ ........ ........")
_FLOURISH = pixels("""
    ....l.........
    ...lkj...k....
    .k.kkj.jkkj.jj
    ...kji...j....
    ....i.........
""")
_CORNER = pixels("jjjj j... j.j. j...")


def plate(w: int, h: int, ramp: str = DEEP_TEAL, radius: int = 2) -> Canvas:
    return Canvas(w, h).box(0, 0, w, h, ramp, radius)


def gilded(w: int, h: int, ramp: str = DEEP_TEAL, radius: int = 3) -> Canvas:
    """A dark plate in a gold rim, for white text."""
    edge, shade, body, _ = ramp
    c = Canvas(w, h).rect(0, 0, w, h, edge, radius)
    c.rect(1, 1, w - 2, h - 2, "j", radius - 1).rect(1, 1, w - 3, h - 3, "k", radius - 1)
    c.rect(2, 2, w - 4, h - 4, shade, radius - 2)
    return c.rect(3, 3, w - 5, h - 5, body, max(radius - 2, 0))


def well(c: Canvas, x: int, y: int, w: int, h: int, ground: Colour = "T") -> Canvas:
    """A field sunk into a teal frame."""
    return c.rect(x, y, w, h, ground).bevel(x - 1, y - 1, w + 2, h + 2, "q", "s")


def dotted(c: Canvas, x: int, y: int, w: int, h: int, colour: Colour) -> Canvas:
    return c.tile(x, y, w, h, _LATTICE.silhouetted(colour))


def paper(c: Canvas, x: int, y: int, w: int, h: int) -> Canvas:
    """A sheet sunk into a frame, with gold corner pieces."""
    well(c, x, y, w, h).hline(x, y, w, "S").vline(x, y, h, "S")
    dotted(c, x + 3, y + 3, w - 5, h - 5, PAPER_GRAIN)
    corner = _CORNER.silhouetted("R")
    feet = y + h - 2 - corner.h
    c.stamp(corner.upturned(), x + 2, feet)
    return c.stamp(corner.upturned().mirrored(), x + w - 2 - corner.w, feet)


def panel(w: int, h: int) -> Canvas:
    """Paper in a frame without a title."""
    return paper(plate(w, h, radius=3), 4, 4, w - 8, h - 8)


def card(w: int, h: int, ramp: str = PAPER, radius: int = 2) -> Canvas:
    """A light plate for dark text."""
    return plate(w, h, ramp, radius)


def title_bar(c: Canvas, ramp: str = DEEP_TEAL) -> Canvas:
    """Decorates the top of a frame as an awning: faint stripes over a gold hem."""
    _, shade, body, light = ramp
    stripe = Canvas(16, 1).hline(0, 0, 8, mix(body, light, 0.2))
    c.tile(2 + (c.w // 2 + 2) % 8, 3, c.w - 12, TITLE_HEIGHT - 7, stripe)
    hem = TITLE_HEIGHT - 3
    c.hline(1, hem - 1, c.w - 2, shade).hline(1, hem, c.w - 2, "k").hline(1, hem + 1, c.w - 2, "j")
    return c.stamp(_FLOURISH, 7, 11).stamp(_FLOURISH.mirrored(), c.w - 7 - _FLOURISH.w, 11)


def window(w: int, h: int, ramp: str = DEEP_TEAL) -> Canvas:
    """A window with a title bar, in teal or another dark ramp."""
    c = plate(w, h, radius=4)
    paper(c, FRAME_WIDTH, TITLE_HEIGHT, w - 2 * FRAME_WIDTH, h - TITLE_HEIGHT - FRAME_WIDTH)
    return title_bar(c.recoloured(DEEP_TEAL, ramp), ramp)


def button(w: int, h: int, ramp: str = PAPER, pressed: bool = False) -> Canvas:
    """A key with a glossy top and a thick lower lip, which a press flattens."""
    edge, shade, body, light = ramp
    sunk = 1 if pressed else 0
    lip = (3 if h >= 28 else 2) - sunk
    face = h - 2 - lip - sunk
    c = Canvas(w, h).rect(0, sunk, w, h - sunk, edge, 4)
    c.rect(1, sunk + 1, w - 2, h - 2 - sunk, mix(shade, edge, 0.25), 3)
    c.rect(1, sunk + 1, w - 2, face, light, 3).rect(2, sunk + 2, w - 3, face - 1, shade, 2)
    c.rect(2, sunk + 2, w - 4, face - 2, body, 2)
    return c.rect(3, sunk + 2, w - 6, face // 2 - 1, mix(body, light, 0.35), 1)


def studded(c: Canvas, colour: Colour = "j") -> Canvas:
    """A wide button with a small diamond at either end."""
    stud = pixels(".x. xxx .x.").silhouetted(colour)
    y = (c.h - 5) // 2
    return c.stamp(stud, 5, y).stamp(stud, c.w - 8, y)


def relief(shape: Canvas, ramp: str) -> Canvas:
    """A flat shape bevelled and outlined in a ramp; it grows by a pixel on every side."""
    edge, shade, body, light = ramp
    below_top = shape.masked(shape.cropped(0, -1, shape.w, shape.h))
    inside = below_top.masked(shape.cropped(0, 1, shape.w, shape.h))
    inside = inside.masked(shape.cropped(1, 0, shape.w, shape.h))
    c = shape.silhouetted(light).stamp(below_top.silhouetted(shade))
    return c.stamp(inside.silhouetted(body)).outlined(edge)


def pointer(w: int, h: int, direction: str, ramp: str = GOLD) -> Canvas:
    """A triangle that fills w x h and points "left", "right", "up" or "down"."""
    length, base = (w - 2, h - 2) if direction in ("left", "right") else (h - 2, w - 2)
    shape = Canvas(length, base)
    for x in range(length):
        inset = round((base - 1) // 2 * (1 - x / (length - 1)))
        shape.vline(x, inset, base - 2 * inset, WHITE)
    return relief(facing(shape, direction), ramp)


def facing(leftwards: Canvas, direction: str) -> Canvas:
    return leftwards.turned({"left": 0, "up": 90, "right": 180, "down": 270}[direction])


def page_arrows(c: Canvas, w: int, h: int) -> Canvas:
    """Fills the two halves of a picture with a left and a right pointer."""
    halves = [Canvas(c.w // 2, c.h).centre(pointer(w, h, way)) for way in ("left", "right")]
    return sheet(halves)


def disc(side: int, ramp: str) -> Canvas:
    edge, shade, body, light = ramp
    c = Canvas(side, side).ellipse(0, 0, side, side, edge)
    c.ellipse(1, 1, side - 2, side - 2, shade).ellipse(1, 1, side - 3, side - 3, light)
    return c.ellipse(2, 2, side - 4, side - 4, body)


def cross(side: int, colour: Colour = WHITE) -> Canvas:
    c = Canvas(side, side)
    for step in range(side - 1):
        c.rect(step, step, 2, 2, colour).rect(side - 2 - step, step, 2, 2, colour)
    return c


def close_button(side: int) -> Canvas:
    mark = cross(side // 4 * 2 - 2)
    return button(side, side, RED).centre(mark.silhouetted("a")).centre(mark, dy=-1)


def corner_marks(side: int, arm: int, ramp: str) -> Canvas:
    """The four corners of a square of selection."""
    shape = Canvas(arm - 2, arm - 2).rect(0, 0, arm - 2, 2, WHITE).rect(0, 0, 2, arm - 2, WHITE)
    far = side - arm
    c = Canvas(side, side)
    for turn, (x, y) in enumerate(((0, 0), (far, 0), (far, far), (0, far))):
        c.stamp(relief(shape.turned(90 * turn), ramp[0] + ramp[2] + ramp[2:]), x, y)
    return c


def balloon(w: int, h: int, edge: Colour = "q") -> Canvas:
    c = Canvas(w, h).rect(0, 0, w, h, edge, 3).rect(1, 1, w - 2, h - 2, "4", 2)
    return c.rect(1, 1, w - 2, h - 3, WHITE, 2)


def balloon_tail(w: int, h: int, edge: Colour = "q") -> Canvas:
    """Points down, and is open at the top."""
    c = Canvas(w, h)
    for y in range(h):
        inset = min(max(y - (h - w // 2), 0), w // 2 - 1)
        c.hline(inset, y, w - 2 * inset, edge).hline(inset + 1, y, w - 2 * inset - 2, WHITE)
    return c


def nine_pieces(c: Canvas) -> list[Sprite]:
    """Each piece at its place in the whole, which is how a panel drawing finds the edges' rows."""
    w, h = c.w // 3, c.h // 3
    return [
        place(c.cropped(column * w, row * h, w, h)).moved(column * w, row * h)
        for row in range(3)
        for column in range(3)
    ]


def balloon_pieces() -> list[Canvas]:
    """Nine pieces and a tail, which overlaps the box and so has no outline at its top."""
    tail = balloon_tail(10, 6).rect(0, 0, 10, 3, CLEAR)
    return [*nine_pieces(balloon(18, 24)), tail.rect(2, 1, 6, 2, WHITE)]


def ribbon(w: int, h: int, ramp: str) -> Canvas:
    """A banner with folded, forked ends. Its band is centred a little above the middle."""
    edge, shade, body, light = ramp
    band, drop, tail = h * 3 // 5, h // 5, h * 2 // 3
    top = h // 8
    end = Canvas(tail, band).box(0, 0, tail, band, edge + edge + shade + body)
    notch = [(0, 1), (band // 3, band // 2), (0, band - 2)]
    end.polygon([(x + 1, y) for x, y in notch], edge).polygon(notch, CLEAR)
    inset = tail * 2 // 3
    end.polygon([(inset, band - drop), (tail - 1, band - drop), (tail - 1, band - 1)], edge)
    c = Canvas(w, h).stamp(end, 0, top + drop).stamp(end.mirrored(), w - tail, top + drop)
    c.box(inset, top, w - 2 * inset, band, ramp, 1)
    for y in (top + 2, top + band - 3):
        c.hline(inset + 1, y, w - 2 * inset - 2, "k")
    return c
