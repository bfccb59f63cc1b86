"""A picture being drawn."""

from __future__ import annotations

import random
from collections.abc import Callable, Iterable, Sequence

from PIL import Image, ImageChops, ImageDraw

from .palette import CLEAR, COLOURS, Colour, Rgba, outline_of, rgba, shifted

Point = tuple[int, int]

_BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))
_SIDES = ((0, 1), (1, 0), (-1, 0), (0, -1))
_CORNERS = ((1, 1), (-1, 1), (1, -1), (-1, -1))


class Canvas:
    """RGBA pixels with (0, 0) at the top left. Drawing is clipped at the edges.

    Verbs (rect, stamp) draw in place and return the canvas, so that they chain. Participles
    (mirrored, outlined) return a new canvas. CLEAR erases; a translucent colour blends.
    """

    def __init__(self, width: int, height: int, colour: Colour = CLEAR) -> None:
        self.image = Image.new("RGBA", (width, height), rgba(colour))

    @classmethod
    def of(cls, image: Image.Image) -> Canvas:
        canvas = cls(0, 0)
        canvas.image = image
        return canvas

    @property
    def w(self) -> int:
        return self.image.width

    @property
    def h(self) -> int:
        return self.image.height

    def at(self, x: int, y: int) -> Rgba:
        inside = 0 <= x < self.w and 0 <= y < self.h
        return self.image.getpixel((x, y)) if inside else COLOURS[CLEAR]

    # Shapes

    def dot(self, x: int, y: int, colour: Colour) -> Canvas:
        return self.rect(x, y, 1, 1, colour)

    def hline(self, x: int, y: int, length: int, colour: Colour) -> Canvas:
        return self.rect(x, y, length, 1, colour)

    def vline(self, x: int, y: int, length: int, colour: Colour) -> Canvas:
        return self.rect(x, y, 1, length, colour)

    def fill(self, colour: Colour) -> Canvas:
        return self.rect(0, 0, self.w, self.h, colour)

    def rect(self, x: int, y: int, w: int, h: int, colour: Colour, radius: int = 0) -> Canvas:
        """A filled rectangle. A radius of 1 drops the corner pixels; more rounds them."""
        if w <= 0 or h <= 0:
            return self

        def rows(pen: ImageDraw.ImageDraw, ink: Rgba) -> None:
            rounding = min(radius, w // 2, h // 2)
            for row in range(rounding + 1):
                inset = _corner_inset(rounding, row)
                if 2 * row < h and 2 * inset < w:
                    pen.rectangle((x + inset, y + row, x + w - 1 - inset, y + h - 1 - row), ink)

        return self._paint(colour, rows)

    def frame(self, x: int, y: int, w: int, h: int, colour: Colour) -> Canvas:
        """The one-pixel edge of a rectangle."""
        return self.bevel(x, y, w, h, colour, colour)

    def bevel(self, x: int, y: int, w: int, h: int, light: Colour, dark: Colour) -> Canvas:
        """An edge lit from the upper left. Swap the colours for a hollow."""
        self.hline(x, y, w - 1, light).vline(x, y + 1, h - 2, light)
        return self.hline(x, y + h - 1, w, dark).vline(x + w - 1, y, h - 1, dark)

    def box(self, x: int, y: int, w: int, h: int, ramp: str, radius: int = 0) -> Canvas:
        """A solid thing in a ramp's last four colours: outline, shade, body and highlight."""
        edge, shade, body, light = ramp[-4:]
        inner = max(radius - 1, 0)
        self.rect(x, y, w, h, edge, radius)
        self.rect(x + 1, y + 1, w - 2, h - 2, shade, inner)
        self.rect(x + 1, y + 1, w - 3, h - 3, light, inner)
        return self.rect(x + 2, y + 2, w - 4, h - 4, body, max(inner - 1, 0))

    def ellipse(self, x: int, y: int, w: int, h: int, colour: Colour) -> Canvas:
        """The filled ellipse inside a rectangle."""
        if w <= 0 or h <= 0:
            return self
        bounds = (x, y, x + w - 1, y + h - 1)
        return self._paint(colour, lambda pen, ink: pen.ellipse(bounds, ink))

    def line(self, points: Sequence[Point], colour: Colour, width: int = 1) -> Canvas:
        return self._paint(colour, lambda pen, ink: pen.line(list(points), ink, width))

    def polygon(self, points: Sequence[Point], colour: Colour) -> Canvas:
        return self._paint(colour, lambda pen, ink: pen.polygon(list(points), ink))

    # Textures

    def tile(self, x: int, y: int, w: int, h: int, pattern: Canvas) -> Canvas:
        """Repeats a pattern over a rectangle, from the rectangle's top left."""
        if w <= 0 or h <= 0:
            return self
        tiled = Image.new("RGBA", (w, h))
        for top in range(0, h, pattern.h):
            for left in range(0, w, pattern.w):
                tiled.paste(pattern.image, (left, top))
        return self.stamp(Canvas.of(tiled), x, y)

    def dither(self, x: int, y: int, w: int, h: int, colour: Colour, share: float = 0.5) -> Canvas:
        """Covers a share of a rectangle in an ordered pattern; a half is a checkerboard."""
        side = len(_BAYER)
        pattern = Canvas(side, side)
        for row in range(side):
            for column in range(side):
                if _BAYER[(y + row) % side][(x + column) % side] < share * side * side:
                    pattern.dot(column, row, colour)
        return self.tile(x, y, w, h, pattern)

    def bands(
        self, x: int, y: int, w: int, h: int, colours: Sequence[Colour], seam: int = 4
    ) -> Canvas:
        """Equal bands from the top down, each dithered into the one above over `seam` rows."""
        for index, colour in enumerate(colours):
            top = y + h * index // len(colours)
            self.rect(x, top, w, y + h - top, colour)
            for row in range(seam if index else 0):
                self.dither(x, top - seam + row, w, 1, colour, (row + 1) / (seam + 1))
        return self

    def speckle(
        self, x: int, y: int, w: int, h: int, colours: Sequence[Colour], count: int, seed: int = 0
    ) -> Canvas:
        """Scatters dots, the same ones on every build."""
        chance = random.Random(seed)
        for _ in range(count):
            self.dot(x + chance.randrange(w), y + chance.randrange(h), chance.choice(colours))
        return self

    # Other canvases

    def stamp(self, other: Canvas, x: int = 0, y: int = 0) -> Canvas:
        """Draws another canvas with its top left at a point."""
        below = self.image.crop((x, y, x + other.w, y + other.h))
        self.image.paste(Image.alpha_composite(below, other.image), (x, y))
        return self

    def stand(self, other: Canvas, x: int, floor: int) -> Canvas:
        """Stands another canvas on the row `floor`, centred on x."""
        return self.stamp(other, x - other.w // 2, floor - other.h)

    def centre(self, other: Canvas, dx: int = 0, dy: int = 0) -> Canvas:
        return self.stamp(other, (self.w - other.w) // 2 + dx, (self.h - other.h) // 2 + dy)

    def row(self, others: Iterable[Canvas], x: int, floor: int, gap: int = 1) -> Canvas:
        """Stands things side by side from x, like goods on a shelf."""
        for other in others:
            self.stamp(other, x, floor - other.h)
            x += other.w + gap
        return self

    # New canvases

    def copy(self) -> Canvas:
        return Canvas.of(self.image.copy())

    def cropped(self, x: int, y: int, w: int, h: int) -> Canvas:
        return Canvas.of(self.image.crop((x, y, x + w, y + h)))

    def trimmed(self) -> Canvas:
        """Without its transparent margins."""
        return Canvas.of(self.image.crop(self.image.getchannel("A").getbbox()))

    def padded(self, margin: int) -> Canvas:
        return self.cropped(-margin, -margin, self.w + 2 * margin, self.h + 2 * margin)

    def mirrored(self) -> Canvas:
        return Canvas.of(self.image.transpose(Image.Transpose.FLIP_LEFT_RIGHT))

    def upturned(self) -> Canvas:
        return Canvas.of(self.image.transpose(Image.Transpose.FLIP_TOP_BOTTOM))

    def turned(self, degrees: float = 90) -> Canvas:
        """Turned clockwise; only quarter turns keep every pixel."""
        return Canvas.of(self.image.rotate(-degrees, Image.Resampling.NEAREST, expand=True))

    def scaled(self, factor: float) -> Canvas:
        size = (round(self.w * factor), round(self.h * factor))
        return Canvas.of(self.image.resize(size, Image.Resampling.NEAREST))

    def recoloured(self, old: Sequence[Colour], new: Sequence[Colour]) -> Canvas:
        """Swaps colours pair by pair: recoloured(RED + WOOD, BLUE + GOLD), or ("c", "w")."""
        swaps = {rgba(a): rgba(b) for a, b in zip(old, new, strict=True)}
        return self._mapped(lambda colour: swaps.get(colour, colour))

    def shaded(self, steps: int) -> Canvas:
        """Every colour moved along its ramp: lighter for positive steps, darker for negative."""
        return self._mapped(lambda colour: shifted(colour, steps))

    def silhouetted(self, colour: Colour) -> Canvas:
        return self._mapped(lambda old: rgba(colour) if old[3] else old)

    def faded(self, alpha: int) -> Canvas:
        return self._mapped(lambda old: (old[0], old[1], old[2], old[3] * alpha // 255))

    def masked(self, mask: Canvas) -> Canvas:
        """Only what lies under the shape of `mask`."""
        shape = mask.cropped(0, 0, self.w, self.h).image.getchannel("A")
        image = self.image.copy()
        image.putalpha(ImageChops.multiply(image.getchannel("A"), shape))
        return Canvas.of(image)

    def outlined(
        self, colour: Colour | None = None, corners: bool = False, grow: bool = True
    ) -> Canvas:
        """With a line around its opaque pixels, by default in the dark shade of what it touches.

        The result is one pixel larger on every side, unless `grow` is off.
        """
        body = self.padded(1) if grow else self
        edge = body._mapped(lambda old: _edge_colour(old, colour))
        result = Canvas(body.w, body.h)
        for dx, dy in (_CORNERS if corners else ()) + _SIDES:
            result.stamp(edge, dx, dy)
        return result.stamp(body)

    def nine_sliced(self, w: int, h: int, corner: int, corner_h: int | None = None) -> Canvas:
        """Resized by keeping the corners and repeating the edges and the middle."""
        result = Canvas(w, h)
        for v, source_h, y, height in _slices(self.h, h, corner if corner_h is None else corner_h):
            for u, source_w, x, width in _slices(self.w, w, corner):
                result.tile(x, y, width, height, self.cropped(u, v, source_w, source_h))
        return result

    def _paint(self, colour: Colour, shape: Callable[[ImageDraw.ImageDraw, Rgba], None]) -> Canvas:
        ink = rgba(colour)
        if ink[3] in (0, 255):
            shape(ImageDraw.Draw(self.image), ink)
            return self
        glaze = Canvas(self.w, self.h)
        shape(ImageDraw.Draw(glaze.image), ink)
        return self.stamp(glaze)

    def _mapped(self, change: Callable[[Rgba], Rgba]) -> Canvas:
        colours = list(self.image.getdata())
        changes = {colour: change(colour) for colour in set(colours)}
        result = Canvas(self.w, self.h)
        result.image.putdata([changes[colour] for colour in colours])
        return result


def sheet(cells: Iterable[Canvas], columns: int | None = None) -> Canvas:
    """Canvases in a grid of cells as large as the largest; one row unless `columns` is given."""
    cells = list(cells)
    columns = columns or len(cells)
    w, h = max(cell.w for cell in cells), max(cell.h for cell in cells)
    result = Canvas(w * columns, h * -(-len(cells) // columns))
    for index, cell in enumerate(cells):
        result.stamp(cell, index % columns * w, index // columns * h)
    return result


def _corner_inset(radius: int, row: int) -> int:
    if row >= radius:
        return 0
    reach = radius + 0.5
    return round(reach - (reach**2 - (radius - row) ** 2) ** 0.5 + 0.2)


def _edge_colour(touched: Rgba, colour: Colour | None) -> Rgba:
    if touched[3] < 255:
        return COLOURS[CLEAR]
    return outline_of(touched) if colour is None else rgba(colour)


def _slices(source: int, target: int, cap: int) -> list[tuple[int, int, int, int]]:
    """Start and length in the source, then in the target, of both caps and the middle."""
    return [
        (0, cap, 0, cap),
        (cap, source - 2 * cap, cap, target - 2 * cap),
        (source - cap, cap, target - cap, cap),
    ]
