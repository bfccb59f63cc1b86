"""The command line of the content build; scripts/content runs it."""

import argparse
import sys
from pathlib import Path

from .sources import CONTENT, REPOSITORY, ContentError, write_if_changed
from .templates import BUILT_IN_TABLES


def main() -> int:
    arguments = _parser().parse_args()
    try:
        return _run(arguments)
    except ContentError as error:
        print(error, file=sys.stderr)
        return 1


def _parser() -> argparse.ArgumentParser:
    parser = argparse.ArgumentParser("scripts/content", description="See docs/art.md.")
    commands = parser.add_subparsers(dest="command", required=True)

    for name, purpose in (
        ("check", "check the sources and count the placeholders"),
        ("todo", "list what is declared but not made yet"),
    ):
        commands.add_parser(name, help=purpose).add_argument("sets", nargs="*")

    sheets = commands.add_parser("sheets", help="write contact sheets")
    sheets.add_argument("folder", type=Path)
    sheets.add_argument("subject", nargs="?", help="a set, a .px file (shared/plants) or palette")
    sheets.add_argument("names", nargs="*", help="names or patterns such as 'ICON_*'")
    sheets.add_argument("--scale", type=int, default=3)
    sheets.add_argument("--wearing", help="cut the animations from this picture")

    for name, purpose in (("build", "write Data and Fonts"), ("ids", "write the C++ ids")):
        commands.add_parser(name, help=purpose).add_argument("folder", type=Path)
    return parser


def _run(arguments: argparse.Namespace) -> int:
    # Imports are late because "ids" and an idle "build" run on every compile, and need few of them.
    if arguments.command == "ids":
        from .headers import write_headers

        write_headers(CONTENT, arguments.folder)
        return 0
    if arguments.command == "build":
        _build_if_stale(arguments.folder)
        return 0

    from . import commands

    if arguments.command == "check":
        return 1 if commands.check(CONTENT, arguments.sets) else 0
    if arguments.command == "todo":
        commands.todo(CONTENT, arguments.sets)
    else:
        selection = (arguments.subject, arguments.names)
        commands.sheets(CONTENT, arguments.folder, *selection, arguments.scale, arguments.wearing)
    return 0


def _build_if_stale(output: Path) -> None:
    stamp = output / "content.stamp"
    sources = _listing(CONTENT, REPOSITORY / "tools") + _listing_of(BUILT_IN_TABLES)
    products = (output / "Data", output / "Fonts")
    if stamp.exists() and stamp.read_bytes() == sources + _listing(*products):
        return

    from .build import build

    build(CONTENT, output)
    write_if_changed(stamp, sources + _listing(*products))


def _listing_of(path: Path) -> bytes:
    return f"{path} {path.stat().st_mtime_ns}\n".encode()


def _listing(*folders: Path) -> bytes:
    """The name and time of every file in some folders."""
    paths = sorted(path for folder in folders for path in folder.rglob("*.*"))
    files = [path for path in paths if path.suffix != ".pyc" and path.is_file()]
    return "".join(f"{path} {path.stat().st_mtime_ns}\n" for path in files).encode()


if __name__ == "__main__":
    sys.exit(main())
