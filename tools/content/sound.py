"""Renders ABC scores to Ogg Vorbis: abc2midi, fluidsynth, trimming and levelling, oggenc."""

import math
import re
import struct
import subprocess
import tempfile
from array import array
from collections.abc import Iterator
from pathlib import Path

from .catalog import SoundEntry
from .sources import ContentError, Place

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
RATE = 44100
CHANNELS = 2

_MUSIC_RMS_DB = -20.0
_EFFECT_RMS_DB = -17.0
_PEAK_DB = -2.0  # leaves room for the encoder's overshoot
_INAUDIBLE_DB = -50.0  # below the peak
_RELEASE_SECONDS = 0.01
_PLACEHOLDER_SECONDS = 0.5

Samples = array  # of floats, left and right in turn


def score_path(content: Path, entry: SoundEntry) -> Path:
    return content / "sound" / f"{entry.name.lower()}.abc"


def ogg(score: Path, kind: str) -> bytes:
    """A score's clip, or a short silence while there is no score."""
    if not score.exists():
        return _encode(array("f", [0.0]) * _sample_count(_PLACEHOLDER_SECONDS))
    return _encode(render(score, kind))


def render(score: Path, kind: str) -> Samples:
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder, "score.mid")
        _write_midi(score, midi)
        samples = _synthesise(midi)
        length = _sample_count(midi_seconds(midi.read_bytes()))
    if _peak(samples) < _gain(-80):
        raise ContentError.at(Place(score), "the score is silent")

    if kind == "effect":
        return _levelled(_released(_without_silent_tail(samples)), _EFFECT_RMS_DB)
    if kind == "loop":
        return _levelled(wrapped(samples, length), _MUSIC_RMS_DB)
    return _levelled(_released(samples[:length]), _MUSIC_RMS_DB)


def describe(samples: Samples) -> str:
    """Length and levels, with the level of the last tenth of a second: a loop's seam."""
    levels = (_rms(samples), _peak(samples), _rms(samples[-_sample_count(0.1) :]))
    rms, peak, end = (20 * math.log10(max(level, 1e-6)) for level in levels)
    seconds = len(samples) / CHANNELS / RATE
    return f"{seconds:6.2f} s, rms {rms:.1f} dB, peak {peak:.1f} dB, end {end:.1f} dB"


def wrapped(samples: Samples, length: int) -> Samples:
    """Exactly one turn of a loop, with what rings on past its end mixed into its start."""
    turn = samples[:length] + array("f", [0.0]) * max(length - len(samples), 0)
    for index, sample in enumerate(samples[length:]):
        turn[index % length] += sample
    return turn


def midi_seconds(data: bytes) -> float:
    """The written length of a score, to the nearest eighth note: abc2midi pads each track."""
    (ticks_per_quarter,) = struct.unpack_from(">H", data, 12)
    eighth = ticks_per_quarter // 2
    events = [(round(tick / eighth) * eighth, *rest) for tick, *rest in _meta_events(data)]
    events.sort(key=lambda event: event[0])
    end = max(events[-1][0], eighth)

    set_tempo = 0x51
    microseconds, tempo, since = 0.0, 500_000, 0
    for tick, kind, body in events:
        if kind == set_tempo and tick < end:
            microseconds += (tick - since) * tempo
            tempo, since = int.from_bytes(body, "big"), tick
    return (microseconds + (end - since) * tempo) / ticks_per_quarter / 1e6


def _meta_events(data: bytes) -> Iterator[tuple[int, int, bytes]]:
    """Tick, kind and body of the meta events of every track; the last of a track is its end."""
    position = 14

    def number() -> int:
        nonlocal position
        value = 0
        while True:
            byte = data[position]
            position += 1
            value = value << 7 | byte & 0x7F
            if byte < 0x80:
                return value

    while position < len(data):
        end = position + 8 + struct.unpack_from(">I", data, position + 4)[0]
        position += 8
        tick = status = 0
        while position < end:
            tick += number()
            if data[position] >= 0x80:  # otherwise the last status runs on
                status = data[position]
                position += 1
            if status == 0xFF:
                kind, size = number(), number()
                yield tick, kind, data[position : position + size]
            elif status >= 0xF0:
                size = number()
            else:
                size = 1 if status >> 4 in (0xC, 0xD) else 2
            position += size


def _write_midi(score: Path, midi: Path) -> None:
    report = _run("abc2midi", str(score), "-o", str(midi)).decode(errors="replace")
    if fault := re.search(r"Error in line-char (\d+)-\d+ : (.*)", report):
        raise ContentError.at(Place(score, max(int(fault[1]), 1)), fault[2])
    if not midi.exists():
        raise ContentError.at(Place(score), "no tune found; a score starts with X:1")


def _synthesise(midi: Path) -> Samples:
    raw = midi.with_suffix(".raw")
    options = f"-niq -g 0.5 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1 -F".split()
    _run("fluidsynth", *options, str(raw), str(SOUND_FONT), str(midi))
    return array("f", raw.read_bytes())


def _without_silent_tail(samples: Samples) -> Samples:
    floor = _peak(samples) * _gain(_INAUDIBLE_DB)
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    return samples[: (last // CHANNELS + 1) * CHANNELS]


def _released(samples: Samples) -> Samples:
    """Faded over its last instant, so that stopping makes no click."""
    count = min(_sample_count(_RELEASE_SECONDS), len(samples))
    for step in range(count):
        samples[-1 - step] *= step / count
    return samples


def _levelled(samples: Samples, rms_db: float) -> Samples:
    gain = min(_gain(rms_db) / _rms(samples), _gain(_PEAK_DB) / _peak(samples))
    return array("f", [sample * gain for sample in samples])


def _encode(samples: Samples) -> bytes:
    pcm = array("h", [round(sample * 32767) for sample in samples])
    options = f"-Q -r -C {CHANNELS} -R {RATE} -q 4 --serial 1 -".split()
    return _run("oggenc", *options, stdin=pcm.tobytes())


def _peak(samples: Samples) -> float:
    return max(max(samples, default=0.0), -min(samples, default=0.0))


def _rms(samples: Samples) -> float:
    return math.sqrt(math.fsum(sample * sample for sample in samples) / len(samples))


def _gain(decibels: float) -> float:
    return 10 ** (decibels / 20)


def _sample_count(seconds: float) -> int:
    return round(seconds * RATE) * CHANNELS


def _run(*command: str, stdin: bytes = b"") -> bytes:
    try:
        return subprocess.run(command, input=stdin, capture_output=True, check=True).stdout
    except FileNotFoundError as error:
        raise ContentError(f"error: {command[0]} is not installed") from error
    except subprocess.CalledProcessError as error:
        report = (error.stdout + error.stderr).decode(errors="replace")
        raise ContentError(f"error: {' '.join(command)} failed:\n{report}") from error
