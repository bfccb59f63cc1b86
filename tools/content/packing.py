"""The entries of a resource set's archive."""

import io

from tools.artkit import Canvas
from tools.artkit.registry import LANGUAGE_FOLDERS

from . import formats
from .animations import own_sheet_id
from .studio import Studio

FRAMEWORK_SET = "zozovura"


def set_entries(studio: Studio, set_name: str) -> dict[str, bytes]:
    found = studio.sets[set_name]
    entries: dict[str, bytes] = {}
    images: dict[int, str] = {}
    sprites: dict[int, str] = {}

    for picture in found.pictures:
        images[picture.id] = f"{picture.name.lower()}.png"
        for language in studio.languages(set_name, picture.name):
            canvas = studio.picture(set_name, picture.name, language)
            entries[LANGUAGE_FOLDERS[language] + images[picture.id]] = png(canvas)

    for declared in found.animations:
        animation = studio.animation(set_name, declared.name)
        sprites[declared.id] = f"{declared.name.lower()}.seb"
        entries[sprites[declared.id]] = formats.sprite_file(animation.frames)
        if animation.own_sheet:
            file = f"{declared.name.lower()}-frames.png"
            images[own_sheet_id(found, declared)] = file
            entries[file] = png(animation.own_sheet)

    if set_name == FRAMEWORK_SET:  # it has no archive to reload from, so images keep their bytes
        images = {index: f"{file},bin" for index, file in images.items()}
    for list_name, files in (("img.inf", images), ("seb.inf", sprites)):
        if files:
            entries[list_name] = formats.list_file(files)
    return entries


def png(canvas: Canvas) -> bytes:
    """Always RGBA: the game takes the other colour types for opaque."""
    output = io.BytesIO()
    canvas.image.save(output, "PNG")
    return output.getvalue()
