"""Sampled instruments and noises, played through FluidSynth."""

import struct
from pathlib import Path

from . import dsp, files

_BANKS = [Path("/usr/share/sounds/sf2") / name for name in ("FluidR3_GM.sf2", "FluidR3_GS.sf2")]
_DRUM_CHANNEL = 9
_DRUM_BANK = 128
_NOTE_NAMES = "C C# D Eb E F F# G Ab A Bb B".split()

# Instruments, as (bank, program).
CELESTA = (0, 8)
GLOCKENSPIEL = (0, 9)
VIBRAPHONE = (0, 11)
MARIMBA = (0, 12)
XYLOPHONE = (0, 13)
PIZZICATO = (0, 45)
HARP = (0, 46)
TIMPANI = (0, 47)
TRUMPET = (0, 56)
BRASS = (0, 61)
APPLAUSE = (0, 126)
LAUGHTER = (1, 126)
UKULELE = (8, 24)
ORCHESTRA_KIT = (_DRUM_BANK, 48)
STANDARD_KIT = (_DRUM_BANK, 0)

# Keys of the kits.
SNARE = 38
CYMBAL = 57
JINGLE_BELLS = 83


def render(midi_file, reverb):
    """Plays a MIDI file and returns stereo samples."""
    with files.scratch_folder() as folder:
        files.run(
            "fluidsynth",
            *("-n", "-i", "-q", "-r", dsp.RATE, "-O", "float", "-C", 0, "-R", int(reverb)),
            *("-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.45"),
            *("-T", "wav", "-F", folder / "played.wav", *_BANKS, midi_file),
        )
        return files.read(folder / "played.wav")[0]


def _key_number(key):
    return _NOTE_NAMES.index(key[:-1]) + 12 * (int(key[-1]) + 1) if isinstance(key, str) else key


def _midi_time(milliseconds):
    return bytes([0x80 | milliseconds >> 7, milliseconds & 0x7F])


def play(instrument, notes):
    """Plays (start, key, seconds, velocity) notes, dry and mono, peaking at 1. A key is a number or like "F#4"."""
    bank, program = instrument
    channel = _DRUM_CHANNEL if bank == _DRUM_BANK else 0
    events = [(0, [0xB0 | channel, 0, bank % _DRUM_BANK]), (0, [0xC0 | channel, program])]
    for start, key, seconds, velocity in notes:
        events.append((start, [0x90 | channel, _key_number(key), round(velocity)]))
        events.append((start + seconds, [0x80 | channel, _key_number(key), 0]))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 1, [0xFF, 0x2F, 0]))

    track, now = b"", 0
    for time, message in events:
        track += _midi_time(round(time * 1000) - now) + bytes(message)
        now = round(time * 1000)
    # 500 ticks a beat at MIDI's default tempo make a tick one millisecond.
    header = struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track))
    with files.scratch_folder() as folder:
        (folder / "notes.mid").write_bytes(header + track)
        return dsp.normalised(dsp.mono(render(folder / "notes.mid", reverb=False)))


def hit(instrument, key, seconds=1.0, velocity=85):
    return play(instrument, [(0, key, seconds, velocity)])


def run_of(instrument, keys, interval, hold=0.5, velocity=85):
    """Plays the keys, as in "C5 E5 G5", one every `interval` seconds; 0 makes a chord."""
    return play(instrument, [(i * interval, key, hold, velocity) for i, key in enumerate(keys.split())])
