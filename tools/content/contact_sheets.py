"""Enlarged, labelled overviews of pictures, animations and props, for looking at."""

import fnmatch
import itertools
from collections.abc import Iterable, Iterator
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from tools.artkit import Canvas, Props, sheet
from tools.artkit.palette import RAMPS

from .animations import Animation
from .formats import NO_IMAGE, Key
from .sources import FONT
from .studio import Studio

_PAGE_WIDTH, _PAGE_HEIGHT = 1600, 1400
_GAP = 10
_LABEL_HEIGHT = 16
_MOST_FRAMES = 32
_PAPER = (52, 48, 62, 255)
_BACKDROP = (138, 146, 158, 255)  # shows both ink and white
_ORIGIN_MARK = (255, 0, 255, 255)

Card = tuple[str, Canvas]


def set_cards(
    studio: Studio, set_name: str, patterns: list[str], wearing: str | None = None
) -> Iterator[Card]:
    """The pictures, lowest first, then the animations; `wearing` swaps the animations' sheets."""
    found = studio.sets[set_name]
    for picture in sorted(found.pictures, key=lambda entry: entry.size[1]):
        for language in studio.languages(set_name, picture.name):
            if _matches(picture.name, patterns):
                canvas = studio.picture(set_name, picture.name, language)
                yield _picture_card(f"{picture.name} {language}".strip(), canvas, picture.is_room)

    names = {picture.id: picture.name for picture in found.pictures}
    for entry in found.animations:
        if _matches(entry.name, patterns) and entry.cutting != "room":
            animation = studio.animation(set_name, entry.name)
            used = {key.image for frame in animation.frames for key in frame} & names.keys()
            worn = {n: wearing if wearing and names[n] == entry.sheet else names[n] for n in used}
            images = {n: studio.picture(set_name, name) for n, name in worn.items()}
            yield from _animation_cards(entry.name, animation, images)


def prop_cards(file: Props, patterns: list[str]) -> Iterator[Card]:
    for name in file.maps:
        if _matches(name, patterns):
            frames = file.frames(name)
            yield f"{name} {frames[0].w}x{frames[0].h}", sheet(frame.padded(1) for frame in frames)


def palette_cards() -> Iterator[Card]:
    for name, ramp in RAMPS.items():
        yield f"{name} {ramp}", sheet(Canvas(12, 12, colour) for colour in ramp)


def write_pages(cards: Iterable[Card], scale: int, folder: Path, stem: str) -> list[Path]:
    """Writes <stem>.png, then <stem>-2.png and so on when the cards fill more than a page."""
    folder.mkdir(parents=True, exist_ok=True)
    font = ImageFont.truetype(str(FONT), 13)
    tiles = [_tile(label, canvas, scale, font) for label, canvas in cards]
    rows = [_joined(row, across=True) for row in _filling(tiles, _PAGE_WIDTH, across=True)]
    paths = []
    for number, page in enumerate(_filling(rows, _PAGE_HEIGHT, across=False), start=1):
        paths.append(folder / (f"{stem}.png" if number == 1 else f"{stem}-{number}.png"))
        _joined(page, across=False).convert("RGB").save(paths[-1], compress_level=1)
    return paths


def _matches(name: str, patterns: list[str]) -> bool:
    return not patterns or any(fnmatch.fnmatch(name.upper(), p.upper()) for p in patterns)


def _picture_card(name: str, canvas: Canvas, is_room: bool) -> Card:
    if is_room:
        height = canvas.h // 2
        front = canvas.cropped(0, height, canvas.w, height)
        canvas = canvas.cropped(0, 0, canvas.w, height).stamp(front)
    return f"{name} {canvas.w}x{canvas.h}", canvas


def _animation_cards(name: str, animation: Animation, images: dict[int, Canvas]) -> Iterator[Card]:
    """A card for each run of equal frames, with the origin marked; long ones are sampled."""
    shown = [key for frame in animation.frames for key in frame if key.image != NO_IMAGE]
    left = min([0] + [key.x for key in shown])
    top = min([0] + [key.y for key in shown])
    right = max([1] + [key.x + key.rect[2] for key in shown])
    bottom = max([1] + [key.y + key.rect[3] for key in shown])

    runs = [next(run) for _, run in itertools.groupby(enumerate(animation.frames), lambda f: f[1])]
    for number, frame in runs[:: -(-len(runs) // _MOST_FRAMES)]:
        canvas = Canvas(right - left, bottom - top).dot(-left, -top, _ORIGIN_MARK)
        for key in frame:
            if key.image != NO_IMAGE:
                source = images.get(key.image, animation.own_sheet)
                canvas.stamp(_sprite(key, source), key.x - left, key.y - top)
        yield (f"{name} ({len(animation.frames)} frames)" if number == 0 else f"{number}"), canvas


def _sprite(key: Key, source: Canvas) -> Canvas:
    sprite = source.cropped(*key.rect).faded(key.alpha)
    return sprite.mirrored() if key.mirror else sprite


def _tile(label: str, canvas: Canvas, scale: int, font: ImageFont.FreeTypeFont) -> Image.Image:
    scale = max(min(scale, _PAGE_WIDTH // canvas.w, _PAGE_HEIGHT // canvas.h), 1)
    enlarged = Canvas(canvas.w, canvas.h, _BACKDROP).stamp(canvas).scaled(scale)
    size = (max(enlarged.w, round(font.getlength(label))), enlarged.h + _LABEL_HEIGHT)
    tile = Image.new("RGBA", size, _PAPER)
    tile.paste(enlarged.image, (0, _LABEL_HEIGHT))
    ImageDraw.Draw(tile).text((0, 0), label, "white", font)
    return tile


def _filling(images: list[Image.Image], room: int, across: bool) -> Iterator[list[Image.Image]]:
    """The images in order, in groups that each fit in `room` across or down."""
    group: list[Image.Image] = []
    used = 0
    for image in images:
        extent = image.width if across else image.height
        if group and used + extent > room:
            yield group
            group, used = [], 0
        group.append(image)
        used += extent + _GAP
    if group:
        yield group


def _joined(images: list[Image.Image], across: bool) -> Image.Image:
    extents = [(image.width if across else image.height) + _GAP for image in images]
    breadth = max(image.height if across else image.width for image in images)
    size = (sum(extents), breadth) if across else (breadth, sum(extents))
    result = Image.new("RGBA", size, _PAPER)
    for image, start in zip(images, itertools.accumulate(extents, initial=0)):
        result.paste(image, (start, 0) if across else (0, start))
    return result
