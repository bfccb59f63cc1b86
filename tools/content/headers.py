"""Writes the C++ side of the lists: res/<set>.h for each of the game's sets, the record key, and
the ids of the models by their keys."""

import re
from pathlib import Path

from tools.tables.source import read_table

from .catalog import Entries, ResourceSet, read_sets
from .sources import read_record_key, write_if_changed

SETS_WITHOUT_IDS = ("system", "zozovura")  # read by file name and by order
MODELS_TABLE = "tables/models.tbl"


def write_headers(content: Path, generated: Path) -> None:
    folder = generated / "res"
    for found in read_sets(content).values():
        if found.name not in SETS_WITHOUT_IDS:
            stem = re.sub("([A-Z])", r"_\1", found.name).lower()
            write_if_changed(folder / f"{stem}.h", set_header(found).encode())
    write_if_changed(folder / "record_key.h", _key_header(read_record_key(content)).encode())
    write_if_changed(folder / "models.h", _models_header(content).encode())


def set_header(found: ResourceSet) -> str:
    if found.sounds:
        body = _enumeration("RES_SND", found.sounds)
    else:
        prefix = f"RES{found.name.upper()}"
        pictures = _enumeration(f"{prefix}_IMG", found.pictures)
        body = pictures + "\n" + _enumeration(f"{prefix}_SEB", found.animations)
        if not found.host:  # a guest set is drawn from the form that loads it, not looked up
            body += "\n" + _set_lookup("ImageSetOf", f"{prefix}_IMG", found.name)
            body += _set_lookup("SebSetOf", f"{prefix}_SEB", found.name)
    return _header(f"sets/{found.name}.txt", "", body)


def _enumeration(name: str, entries: Entries) -> str:
    members = "".join(f"    {entry.name} = {entry.id},\n" for entry in entries)
    end = f"    MAX_ID = {entries.end_id()},\n"
    enumeration = f"  enum Id : int {{\n{members}{end}  }};\n"
    return f"struct {name} {{\n{enumeration}{_name_lookup(entries)}}};\n"


def _name_lookup(entries: Entries) -> str:
    """NameOf(id) gives a member's name, for developers' screens; "" for an id with none."""
    rows = "".join(f'        {{{entry.id}, "{entry.name}"}},\n' for entry in entries)
    table = f"    constexpr Named kNames[] = {{\n{rows}    }};\n" if rows else ""
    search = "    for (const Named& named : kNames) {\n      if (named.id == id) return named.name;\n    }\n"
    search = search if rows else ""
    return (
        "  struct Named {\n    int id;\n    const char* name;\n  };\n"
        f"  static constexpr const char* NameOf(int {'id' if rows else '/*id*/'}) {{\n{table}{search}"
        '    return "";\n  }\n'
    )


def _set_lookup(function: str, enumeration: str, set_name: str) -> str:
    """Tells game/core/res.h which set an id belongs to, without its including every set."""
    return f'constexpr const char* {function}({enumeration}::Id) {{ return "{set_name}"; }}\n'


def _key_header(words: list[int]) -> str:
    values = "".join(f"    0x{word:08X},\n" for word in words)
    array = f"std::array<uint32_t, {len(words)}>"
    body = f"inline constexpr {array} kDefaultRecordKey = {{\n{values}}};\n"
    return _header("record_key.txt", "#include <array>\n#include <cstdint>\n\n", body)


def _models_header(content: Path) -> str:
    """MODEL::BAKERY is 36, the model whose key is "bakery", for code that names a model."""
    rows = read_table(content / MODELS_TABLE)
    members = "".join(f"    {row.key.upper()} = {row.id},\n" for row in rows)
    body = f"struct MODEL {{\n  enum Id : int {{\n{members}  }};\n}};\n"
    return _header(MODELS_TABLE, "", body)


def _header(source: str, includes: str, body: str) -> str:
    return (
        f"// Generated from content/{source}. Edit that file.\n#pragma once\n\n{includes}"
        f"namespace game {{\n\n{body}\n}}  // namespace game\n"
    )
