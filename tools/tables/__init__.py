"""The game's 32 tables, compiled and checked from content/tables. See docs/content.md."""

from .checks import check, check_screens
from .compiler import compile_tables, translations

__all__ = ["check", "check_screens", "compile_tables", "translations"]
