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

    # A guest set's files carry its name, so that they never meet its host's.
    prefix = f"{set_name}_" if found.host else ""
    for picture in found.pictures:
        images[picture.id] = f"{prefix}{picture.name.lower()}.png"
        for language in studio.languages(set_name, picture.name):
            canvas = studio.picture(set_name, picture.name, language)
            entries[LANGUAGE_FOLDERS[language] + images[picture.id]] = png(canvas)

    for declared in found.animations:
        animation = studio.animation(set_name, declared.name)
        sprites[declared.id] = f"{prefix}{declared.name.lower()}.seb"
        entries[sprites[declared.id]] = formats.sprite_file(animation.frames)
        if animation.own_sheet:
            file = f"{prefix}{declared.name.lower()}-frames.png"
            images[own_sheet_id(found, declared)] = file
            entries[file] = png(animation.own_sheet)

    for name in found.files:
        entries[prefix + name] = studio.file(set_name, name)

    if set_name == FRAMEWORK_SET:  # it has no archive to reload from, so images keep their bytes
        images = {index: f"{file},bin" for index, file in images.items()}
    for kind, files in (("img", images), ("seb", sprites)):
        if files:
            entries[found.list_name(kind)] = formats.list_file(files)
    for guest in studio.sets.values():
        if guest.host == set_name:
            entries |= set_entries(studio, guest.name)
    return entries


def png(canvas: Canvas) -> bytes:
    """Always RGBA: the game takes the other colour types for opaque."""
    output = io.BytesIO()
    canvas.image.save(output, "PNG")
    return output.getvalue()
