"""Writes Data and Fonts into a build folder, making again only what its sources have changed."""

import functools
import os
import re
from collections.abc import Callable
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, replace
from pathlib import Path

from tools import tables

from . import formats, sound
from .cache import Cache, digest
from .catalog import ResourceSet, SoundEntry, read_sets
from .packing import FRAMEWORK_SET, png, set_entries
from .sources import FONT, REPOSITORY, ContentError, read_record_key, write_if_changed
from .studio import Studio
from .templates import BUILT_IN_TABLES, PACK_FORMATS, template_entries
from .texts import game_texts, text_entries

_LANGUAGE_CONFIG = b"[global settings]\nflag=switch|create"  # the language button, packs and templates
_MOST_WORKERS = 4


@dataclass(frozen=True)
class Job:
    """A file of Data that is slow to make."""

    file: str
    key: str
    make: Callable[[], bytes]


def build(content: Path, output: Path) -> None:
    sets = read_sets(content)
    sounds = sets.pop("sound").sounds
    jobs = [_set_job(content, sets, name) for name in sets if not sets[name].host]
    jobs += [_sound_job(content, entry) for entry in sounds]
    jobs.append(_icon_job(content, sets))

    files = _run(jobs)
    files["sound/snd.txt"] = formats.list_file({e.id: f"{e.name.lower()}.ogg" for e in sounds})
    files["xls.dat"] = formats.archive(master_data_entries(content))
    files["language.dat"] = formats.archive({"config.inf": _LANGUAGE_CONFIG})
    files["language_pack_format.txt"] = PACK_FORMATS
    texts, soft_keys = game_texts(content, tables.translations(content))
    files |= template_entries(texts, soft_keys, BUILT_IN_TABLES.read_text("utf-8"))

    _write_data(output / "Data", files, read_record_key(content))
    if not FONT.exists():
        raise ContentError(f"error: {FONT} is missing; install fonts-vlgothic")
    write_if_changed(output / "Fonts" / "default.ttf", FONT.read_bytes())


def master_data_entries(content: Path) -> dict[str, bytes]:
    return tables.compile_tables(content) | text_entries(content, tables.translations(content))


def _write_data(folder: Path, files: dict[str, bytes], key: list[int]) -> None:
    for name, data in files.items():
        is_scrambled = name.endswith(".dat")
        write_if_changed(folder / name, formats.scrambled(data, key) if is_scrambled else data)
    for path in folder.rglob("*"):
        if path.is_file() and path.relative_to(folder).as_posix() not in files:
            path.unlink()


def _run(jobs: list[Job]) -> dict[str, bytes]:
    cache = Cache()
    made = {job.key: cache.get(job.key) for job in jobs}
    stale = {job.key: job for job in jobs if made[job.key] is None}
    if stale:
        with ProcessPoolExecutor(min(len(stale), os.cpu_count() or 1, _MOST_WORKERS)) as pool:
            for key, result in [(key, pool.submit(job.make)) for key, job in stale.items()]:
                made[key] = result.result()
                cache.put(key, made[key])
        cache.forget_unused()
    return {job.file: made[job.key] for job in jobs}


def _set_job(content: Path, sets: dict[str, ResourceSet], name: str) -> Job:
    file = name if name == FRAMEWORK_SET else f"{name}.dat"
    return Job(file, _art_digest(content, sets, name), functools.partial(_pack_set, content, name))


def _icon_job(content: Path, sets: dict[str, ResourceSet]) -> Job:
    key = _art_digest(content, sets, "system", use="icon")
    return Job("icon.png", key, functools.partial(_draw_icon, content))


def _sound_job(content: Path, entry: SoundEntry) -> Job:
    score = sound.score_path(content, entry)
    sources = [Path(sound.__file__), score] if score.exists() else [Path(sound.__file__)]
    make = functools.partial(sound.ogg, score, entry.kind)
    return Job(f"sound/{score.stem}.ogg", digest(sources, entry.kind), make)


@functools.cache
def _studio(content: Path) -> Studio:
    return Studio(content, read_sets(content))


def _pack_set(content: Path, name: str) -> bytes:
    return formats.archive(set_entries(_studio(content), name))


def _draw_icon(content: Path) -> bytes:
    return png(_studio(content).picture("system", "WINDOW_ICON"))


def _art_digest(content: Path, sets: dict[str, ResourceSet], name: str, use: str = "") -> str:
    """Covers the tools, the set's art, and the art and declarations of every folder it draws on."""
    art = content / "art"
    guests = [guest.name for guest in sets.values() if guest.host == name]
    folders = sorted(set().union(*(art_folders_used(art, each, set(sets)) for each in [name, *guests])))
    files = [art / "palette.txt", *_sources(REPOSITORY / "tools" / "artkit")]
    files += _sources(REPOSITORY / "tools" / "content")
    files += [path for folder in folders for path in _sources(art / folder)]
    if "tenant" in folders:  # rooms are furnished around their models' seats
        files += content.glob("tables/models.tbl")
    entries = [e for f in folders if f in sets for e in (*sets[f].pictures, *sets[f].animations)]
    return digest(files, name, use, [replace(entry, place=None, note="") for entry in entries])


def art_folders_used(art: Path, start: str, set_names: set[str]) -> set[str]:
    """A folder and all that it reaches through imports, props("folder/...") or drawn("set/...")."""
    known = set_names | {path.name for path in art.iterdir() if path.is_dir()}
    used, waiting = {start}, [start]
    while waiting:
        text = "".join(path.read_text("utf-8") for path in (art / waiting.pop()).rglob("*.py"))
        mentions = re.findall(r"""(?:art\.|art import |from \.\.+|["'](?=\w+/))(\w+)""", text)
        reached = (set(mentions) & known) - used
        used |= reached
        waiting += reached
    return used


def _sources(folder: Path) -> list[Path]:
    return sorted(path for path in folder.rglob("*") if path.suffix in (".py", ".px"))
