"""Runs the artists' modules, and stands placeholders in for whatever they have not drawn."""

import functools
import importlib
import traceback
from collections.abc import Iterator
from contextlib import contextmanager
from pathlib import Path

from tools.artkit import Canvas, Props, registry, sheet
from tools.artkit.pixel_maps import PixelMap
from tools.artkit.registry import Drawing, Drawings

from . import placeholders
from .animations import Animation, AnimationBuilder, standard_frames
from .catalog import AnimationEntry, Entry, ResourceSet
from .sources import ContentError, Place


class Studio:
    """The finished pictures and animations of every set, drawn when first asked for.

    Art modules are imported once, so a process has one studio for a content folder.
    """

    def __init__(self, content: Path, sets: dict[str, ResourceSet]) -> None:
        self.sets = sets
        self._art = content / "art"
        self._pictures: dict[tuple[str, str, str], Canvas] = {}
        self._loaded: dict[str, Drawings] = {}
        registry.serve_finished_pictures(self.picture)

    def picture(self, set_name: str, name: str, language: str = "") -> Canvas:
        key = (set_name, name, language)
        if key not in self._pictures:
            self._pictures[key] = self._draw_picture(*key)
        return self._pictures[key]

    def languages(self, set_name: str, name: str) -> list[str]:
        """The empty name of the common form, then each language with a form of its own."""
        forms = self._drawings(set_name).pictures
        return [""] + [language for drawn, language in forms if drawn == name and language]

    def animation(self, set_name: str, name: str) -> Animation:
        found = self.sets[set_name]
        entry = found.animations[name]
        picture = functools.partial(self.picture, set_name)
        drawing = self._drawings(set_name).animations.get(name)
        builder = AnimationBuilder(found, entry, picture)
        with self._blaming(drawing.place if drawing else entry.place, name):
            if drawing:
                return builder.build(drawing.function())
            if not _needs_an_artist(entry):
                return builder.build(standard_frames(entry))
            source = picture(entry.sheet) if entry.sheet else None
            return builder.build(placeholders.frames(entry, source))

    def file(self, set_name: str, name: str) -> bytes:
        """The declared file's bytes; empty until a module makes it."""
        entry = self.sets[set_name].files[name]
        making = self._drawings(set_name).files.get(name)
        if not making:
            return b""
        with self._blaming(making.place, name):
            made = making.function()
            if not isinstance(made, bytes):
                raise ValueError(f"it made {type(made).__name__}, not bytes")
        return made

    def undrawn(self, set_name: str) -> list[Entry]:
        found, drawings = self.sets[set_name], self._drawings(set_name)
        pictures = [entry for entry in found.pictures if (entry.name, "") not in drawings.pictures]
        animations = [entry for entry in found.animations if entry.name not in drawings.animations]
        files = [entry for name, entry in found.files.items() if name not in drawings.files]
        return [*pictures, *filter(_needs_an_artist, animations), *files]

    def _draw_picture(self, set_name: str, name: str, language: str) -> Canvas:
        entry = self.sets[set_name].pictures[name]
        drawing = self._drawings(set_name).pictures.get((name, language))
        if not drawing:
            return placeholders.picture(entry)
        with self._blaming(drawing.place, name):
            blank = Canvas(*entry.size)
            canvas = drawing.function(blank) or blank
            if canvas.image.size != entry.size and not entry.size_is_open:
                raise ValueError(f"it is {canvas.w}x{canvas.h}, declared {blank.w}x{blank.h}")
        return canvas

    def _drawings(self, set_name: str) -> Drawings:
        if set_name not in self._loaded:
            self._loaded[set_name] = self._load_folder(self._art / set_name)
        return self._loaded[set_name]

    def _load_folder(self, folder: Path) -> Drawings:
        found, drawings = self.sets[folder.name], registry.drawings_in(folder)
        for path in sorted(folder.rglob("*.py")):
            module = path.relative_to(self._art.parents[1]).with_suffix("")
            with self._blaming(Place(path), path.stem):
                importlib.import_module(".".join(module.parts))
        for path in sorted(folder.rglob("*.px")):
            _register_maps(Props(path), found, drawings)
        _refuse_undeclared(found, drawings)
        return drawings

    @contextmanager
    def _blaming(self, place: Place, name: str) -> Iterator[None]:
        """Reports any failure at the lines of art that led to it, or else at `place`."""
        try:
            yield
        except ContentError:
            raise
        except Exception as error:
            calls = traceback.extract_tb(error.__traceback__)
            places = [Place(Path(call.filename), call.lineno or 1) for call in reversed(calls)]
            first, *callers = [p for p in places if p.path.is_relative_to(self._art)] or [place]
            trail = "".join(f"\n{caller}: note: called from here" for caller in callers)
            raise ContentError.at(first, f"{name}: {error!r}{trail}") from error


def _needs_an_artist(entry: AnimationEntry) -> bool:
    return entry.cutting == "from"


def _register_maps(file: Props, found: ResourceSet, drawings: Drawings) -> None:
    """A map named in capitals is that picture (its frames side by side), or else that animation."""
    for name, pixel_map in file.maps.items():
        if name in found.pictures:
            draw = functools.partial(_side_by_side, pixel_map)
            drawings.add_picture(name, "", Drawing(pixel_map.place, draw))
        elif name.isupper():
            drawings.add_animation(name, Drawing(pixel_map.place, pixel_map.frames))


def _side_by_side(pixel_map: PixelMap, _: Canvas) -> Canvas:
    return sheet(pixel_map.frames())


def _refuse_undeclared(found: ResourceSet, drawings: Drawings) -> None:
    strays = [(n, d) for (n, _), d in drawings.pictures.items() if n not in found.pictures]
    strays += [(n, d) for n, d in drawings.animations.items() if n not in found.animations]
    strays += [(n, d) for n, d in drawings.files.items() if n not in found.files]
    for name, drawing in strays:
        raise ContentError.at(drawing.place, f"content/sets/{found.name}.txt declares no {name}")
