"""Keeps what is slow to make under a digest of its sources, shared by all of a user's builds."""

import hashlib
import os
import time
from collections.abc import Iterable
from pathlib import Path

from .sources import write_if_changed

_KEEP_SECONDS = 7 * 24 * 60 * 60


def digest(files: Iterable[Path], *settings: object) -> str:
    result = hashlib.sha256(repr(settings).encode())
    for path in files:
        data = path.read_bytes()
        result.update(f"{path.name} {len(data)}".encode() + data)
    return result.hexdigest()


class Cache:
    def __init__(self) -> None:
        home = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
        self._folder = Path(home, "vendoria2-content")

    def get(self, key: str) -> bytes | None:
        try:
            os.utime(self._folder / key)
            return (self._folder / key).read_bytes()
        except FileNotFoundError:
            return None

    def put(self, key: str, data: bytes) -> None:
        write_if_changed(self._folder / key, data)

    def forget_unused(self) -> None:
        for path in self._folder.glob("?" * hashlib.sha256().digest_size * 2):
            if path.stat().st_mtime < time.time() - _KEEP_SECONDS:
                path.unlink(missing_ok=True)
