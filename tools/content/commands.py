"""The commands that people run: check, todo and sheets."""

from pathlib import Path

from tools import tables
from tools.artkit import props

from . import contact_sheets, sound
from .build import master_data_entries
from .catalog import AnimationEntry, Entry, FileEntry, PictureEntry, read_sets
from .packing import set_entries
from .sources import ContentError
from .studio import Studio
from .texts import japanese_rewordings, read_texts


def check(content: Path, set_names: list[str]) -> int:
    """Checks the given sets, or every source; returns the number of problems."""
    studio = _open_studio(content, set_names)
    problems: list[str] = []
    placeholders = 0
    for name in set_names or studio.sets:
        try:
            placeholders += _check_set(content, studio, name)
        except ContentError as error:
            problems.append(str(error))
    if not set_names:
        problems += _check_master_data(content)
    for problem in problems:
        print(problem)
    print(f"placeholders: {placeholders}")
    return len(problems)


def todo(content: Path, set_names: list[str]) -> None:
    studio = _open_studio(content, set_names)
    for name in set_names or studio.sets:
        for entry in _unmade(content, studio, name):
            print(f"{name} {entry.name} {_summary(entry)}  {entry.note}".rstrip())


def sheets(
    content: Path, folder: Path, subject: str | None, names: list[str], scale: int, wearing: str
) -> None:
    """The subject is a set, a .px file (shared/plants) or "palette"; by default every set."""
    if subject == "palette":
        subjects = {subject: contact_sheets.palette_cards()}
    elif subject and "/" in subject:
        subjects = {subject.replace("/", "-"): contact_sheets.prop_cards(props(subject), names)}
    else:
        chosen = [subject] if subject else []
        studio = _open_studio(content, chosen)
        subjects = {
            name: contact_sheets.set_cards(studio, name, names, wearing)
            for name in chosen or studio.sets
        }
    paths = [
        path
        for stem, cards in subjects.items()
        for path in contact_sheets.write_pages(cards, scale, folder, stem)
    ]
    if not paths:
        raise ContentError(f"error: nothing in {subject} matches {' '.join(names)}")
    print(*paths, sep="\n")


def _open_studio(content: Path, set_names: list[str]) -> Studio:
    sets = read_sets(content)
    if unknown := set(set_names) - set(sets):
        raise ContentError(f"error: no set {unknown.pop()}; there are {', '.join(sets)}")
    return Studio(content, sets)


def _check_set(content: Path, studio: Studio, name: str) -> int:
    found = studio.sets[name]
    set_entries(studio, name)
    for entry in found.sounds:
        if (score := sound.score_path(content, entry)).exists():
            print(f"  {entry.name:18} {sound.describe(sound.render(score, entry.kind))}")
    unmade = len(_unmade(content, studio, name))
    lists = {
        "pictures": found.pictures,
        "animations": found.animations,
        "sounds": found.sounds,
        "files": found.files,
    }
    counts = [f"{len(entries)} {kind}" for kind, entries in lists.items() if entries]
    print(f"{name}: {', '.join(counts)}; {unmade} to make")
    return unmade


def _check_master_data(content: Path) -> list[str]:
    problems = tables.check(content)
    try:
        texts, soft_keys = read_texts(content)
        print(f"text: {len(texts.english)} translations, {len(soft_keys.english)} soft keys")
        problems += texts.conflicts + soft_keys.conflicts
        problems += tables.check_screens(content, texts.english, japanese_rewordings(texts))
        if not problems:
            master_data_entries(content)
    except ContentError as error:
        problems.append(str(error))
    return problems


def _unmade(content: Path, studio: Studio, name: str) -> list[Entry]:
    unscored = [e for e in studio.sets[name].sounds if not sound.score_path(content, e).exists()]
    return studio.undrawn(name) + unscored


def _summary(entry: Entry) -> str:
    if isinstance(entry, PictureEntry):
        return f"picture {'~' if entry.size_is_open else ''}{entry.size[0]}x{entry.size[1]}"
    if isinstance(entry, AnimationEntry):
        counts = f"frames={entry.frames} layers={entry.layers}"
        source = f" from={entry.sheet}" if entry.sheet else ""
        return f"animation {entry.cell[0]}x{entry.cell[1]} {counts}{source}"
    if isinstance(entry, FileEntry):
        return "file"
    return "sound"
