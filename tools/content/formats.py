"""The bytes of the packaged files: archives, list files and sprite animations. All big-endian."""

import struct
from collections.abc import Mapping, Sequence
from dataclasses import dataclass

NO_IMAGE = -1
BLEND_NONE, BLEND_ALPHA, BLEND_ADD = 0, 1, 2
_SPRITE_FILE_VERSION_1 = b"\xff"


@dataclass(frozen=True)
class Key:
    """What one layer shows at one frame: a rectangle of an image, at an offset from the origin."""

    image: int = NO_IMAGE
    x: int = 0
    y: int = 0
    rect: tuple[int, int, int, int] = (0, 0, 0, 0)
    mirror: bool = False
    blend: int = BLEND_NONE
    alpha: int = 255


def archive(entries: Mapping[str, bytes]) -> bytes:
    """0, block size, count; names; offsets; sizes; flag bytes; the block of length-led entries."""
    names = offsets = sizes = b""
    block = bytearray()
    for name, data in entries.items():
        names += _with_length(name.encode())
        offsets += struct.pack(">i", len(block))
        sizes += struct.pack(">i", len(data))
        block += _with_length(data)
    header = struct.pack(">iii", 0, len(block), len(entries))
    return header + names + offsets + sizes + bytes(len(entries)) + block


def scrambled(data: bytes, key_words: Sequence[int]) -> bytes:
    """XORed with the repeated key; doing it twice restores the data."""
    key = struct.pack(f"<{len(key_words)}I", *key_words)
    stream = (key * (len(data) // len(key) + 1))[: len(data)]
    mixed = int.from_bytes(data, "big") ^ int.from_bytes(stream, "big")
    return mixed.to_bytes(len(data), "big")


def list_file(files: Mapping[int, str]) -> bytes:
    """No final line feed: the game would count an empty entry after it."""
    return "\n".join(f"{index}\t{files[index]}" for index in sorted(files)).encode()


def sprite_file(frames: Sequence[Sequence[Key]]) -> bytes:
    data = _SPRITE_FILE_VERSION_1 + struct.pack(">hh", len(frames[0]), len(frames))
    for layer in zip(*frames, strict=True):
        numbers = key_frames(layer)
        data += struct.pack(">h", len(numbers))
        data += b"".join(_key_bytes(number, layer[number]) for number in numbers)
    return data


def key_frames(layer: Sequence[Key]) -> list[int]:
    """Both ends of every run of equal frames, because the game slides sprites between keys."""
    held = {n for n in range(1, len(layer) - 1) if layer[n - 1] == layer[n] == layer[n + 1]}
    return [n for n in range(len(layer)) if n not in held]


def _key_bytes(frame: int, key: Key) -> bytes:
    data = struct.pack(">hhhhB", frame, key.image, key.x, key.y, key.blend)
    if key.image == NO_IMAGE:
        return data + struct.pack(">hh", 0, 0)
    if key.blend != BLEND_NONE:
        data += bytes((key.alpha, 255, 255, 255))
    return data + struct.pack(">hhhhB", *key.rect, key.mirror)


def _with_length(data: bytes) -> bytes:
    return struct.pack(">i", len(data)) + data
