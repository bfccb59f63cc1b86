"""The logo: gilt letters on a lit signboard under an awning, and a shopping bag with the 2."""

import math

from PIL import Image

from tools.artkit import *

from content.art.shared.chrome import ribbon
from content.art.shared.festive import twinkle
from content.art.shared.town import awning, goods

SCALE = 2  # the game draws the logo at half size
BOARD = (36, 27, 214, 52)
FINE = 4  # strokes are drawn this much larger, so that their curves come out even

Stroke = list[tuple[float, float]]


def arc(x: float, y: float, rx: float, ry: float, start: int, end: int) -> Stroke:
    """Degrees run clockwise from three o'clock."""
    angles = [math.radians(start + (end - start) * step / 24) for step in range(25)]
    return [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]


def bowl(x: float) -> Stroke:
    return arc(x, 23, 7.5, 9, 0, 360)


# Each letter is its advance and the centre lines of its strokes. The baseline is row 32.
LATIN = (
    (25, [[(0, 2), (10.5, 32), (21, 2)]]),
    (23, [[(1, 22.5), (14.5, 22.5)], arc(7.5, 23, 7.5, 9, 0, -305)]),
    (22, [[(0, 14), (0, 32)], [*arc(7, 21, 7, 7, 180, 360), (14, 32)]]),
    (23, [bowl(7.5), [(15, 3), (15, 32)]]),
    (23, [bowl(7.5)]),
    (17, [[(0, 14), (0, 32)], arc(9, 23, 9, 9, 180, 272)]),
    (8, [[(0, 15), (0, 32)], [(0, 5), (0, 5.5)]]),
    (15, [bowl(7.5), [(15, 14), (15, 32)]]),
)
KANA = (
    (39, [[(0, 24), (10, 11), (30, 31)], [(21, 4), (23, 9)], [(29, 2), (31, 7)]]),
    (36, [[(1, 6), (8, 11)], arc(0, 8, 26, 24, 88, 3)]),
    (31, [[(1, 3), (1, 32)], [(1, 16), (17, 23)], [(12, 4), (14, 9)], [(20, 2), (22, 7)]]),
    (27, [[(0, 4), (0, 20)], [(17, 3), *arc(3, 17, 14, 15, 0, 85)]]),
    (25, [[(0, 5), (25, 5), *arc(13, 5, 12, 13, 0, 55)], arc(0, 14, 11, 19, 0, 75)]),
)
TWO = ((14, [[*arc(7, 6, 6.5, 6, 185, 395), (0, 23), (14, 23)]]),)


def written(letters, weight: float) -> Canvas:
    """The letters' shape, from round-ended strokes."""
    margin, pen = 5, round(weight * FINE)
    fine = Canvas((sum(advance for advance, _ in letters) + 2 * margin) * FINE, 44 * FINE)
    left = margin
    for advance, strokes in letters:
        for stroke in strokes:
            points = [(round((left + x) * FINE), round((margin + y) * FINE)) for x, y in stroke]
            fine.line(points, WHITE, pen)
            for x, y in points:
                fine.ellipse(x - pen // 2, y - pen // 2, pen, pen, WHITE)
        left += advance
    cover = fine.image.getchannel("A").reduce(FINE).point(lambda share: 255 * (share >= 128))
    return Canvas.of(Image.merge("RGBA", [cover] * 4)).trimmed()


def embossed(shape: Canvas, face: str, side: str, edge: Colour) -> Canvas:
    """Banded from the top down in `face`, and standing out by as many rows as `side` has."""
    c = Canvas(shape.w, shape.h + len(side))
    for depth, colour in reversed(list(enumerate(side, 1))):
        c.stamp(shape.silhouetted(colour), 0, depth)
    body = shape.masked(shape.cropped(0, -1, shape.w, shape.h))
    paint = Canvas(shape.w, shape.h).bands(0, 0, shape.w, shape.h, face, 2)
    return c.stamp(shape.silhouetted(WHITE)).stamp(paint.masked(body)).outlined(edge, corners=True)


def signboard(c: Canvas) -> None:
    x, y, w, h = BOARD
    c.rect(x + 2, y + 4, w, h, SHADOW, 8).rect(x - 1, y - 1, w + 2, h + 2, INK, 8)
    c.box(x, y, w, h, "ijjk", 7).rect(x + 4, y + 4, w - 8, h - 8, INK, 4)
    c.rect(x + 5, y + 5, w - 10, h - 10, "q", 3).dither(x + 5, y + 26, w - 10, 8, "r", 0.25)
    c.dither(x + 5, y + 34, w - 10, 6, "r").rect(x + 5, y + 40, w - 10, 7, "r", 2)
    bulb = pixels("5l lk")
    for left in range(x + 8, x + w - 6, 6):
        c.stamp(bulb, left, y + h - 3)
    for top in range(y + 9, y + h - 6, 6):
        c.stamp(bulb, x + 2, top)


def canopy(c: Canvas) -> None:
    """An awning, with the store's wares crowding along its top."""
    x, y, w, _ = BOARD
    wares = "cake dress toy camera premium burger shoe rocket flower ice_cream bag gamepad"
    for index, name in enumerate(wares.split()):
        c.stand(goods[name].outlined(), x + 20 + 13 * index, y - 7 - index % 2)
    cloth = awning(w - 4, 13, RED, 10)
    for corner in (0, cloth.w - 1):
        cloth.polygon([(corner, 0), (corner, 7), (abs(corner - 7), 0)], CLEAR)
    c.stamp(cloth.outlined("a"), x + 1, y - 10)


def shopping_bag() -> Canvas:
    c = Canvas(38, 52).ellipse(9, 0, 20, 26, "k").ellipse(12, 3, 14, 22, CLEAR)
    c.polygon([(3, 12), (34, 12), (37, 51), (0, 51)], "c").hline(3, 12, 32, "d")
    c.polygon([(31, 13), (34, 13), (37, 51), (33, 51)], "b").rect(0, 50, 38, 2, "b")
    c.line([(3, 13), (0, 49)], "d").rect(9, 12, 3, 4, "k").rect(26, 12, 3, 4, "k")
    c.stand(embossed(written(TWO, 6), "55T", "R", "a"), 17, 50)
    return c.outlined(INK, corners=True)


def logo(letters, weight: float, motto: str) -> Canvas:
    x, y, w, h = BOARD
    c = Canvas(300, 160)
    signboard(c)
    canopy(c)
    banner = ribbon(132, 22, RED).centre(tiny_text(motto, WHITE), dy=-2)
    c.stand(banner, 150, y + h + 15)
    c.stamp(shopping_bag(), x + w - 22, y + 7)
    c.stand(embossed(written(letters, weight), "lllkkg", "fe", INK), x + 97, y + h - 5)
    return c.scaled(SCALE)


picture("TITLE")(lambda c: logo(LATIN, 6, "GRAND DEPARTMENT STORE"))
picture("TITLE", "ja")(lambda c: logo(KANA, 6.5, "- VENDORIA 2 -"))


@animation("TITLE")
def glinting() -> Frames:
    for x, y in ((50, 38), (140, 52), (204, 38), (260, 48)):
        for reach in hold((0, 0, 0, 0, 0, 0, 2, 4, 6, 4, 2), 2):
            glint = place(twinkle(reach, "l").scaled(SCALE))
            glint = glint.at((x - reach) * SCALE, (y - reach) * SCALE)
            yield [cell(0, "TITLE"), glint if reach else None]
