"""Reading and writing sound files, and running the tools that do it."""

import subprocess
import tempfile
import warnings
from contextlib import contextmanager
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from .dsp import RATE

FULL_SCALE = 32767
MP3_FRAME = 1152  # samples


def run(*command):
    """Runs a tool quietly and returns what it printed."""
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed:\n{result.stdout}{result.stderr}")
    return result.stdout + result.stderr


@contextmanager
def scratch_folder():
    with tempfile.TemporaryDirectory(prefix="pemberlin-sound-") as folder:
        yield Path(folder)


def read(path):
    """The samples and the sample rate of a WAV or MP3 file. MP3s go through the decoder that the game uses."""
    if path.suffix == ".mp3":
        with scratch_folder() as folder:
            run("mpg123", "--quiet", "--wav", folder / "decoded.wav", path)
            return read(folder / "decoded.wav")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", wavfile.WavFileWarning)  # it warns of every chunk that it skips
        rate, data = wavfile.read(path)
    return (data / FULL_SCALE if data.dtype == np.int16 else data.astype(float)), rate


def write(path, sound, rate=RATE):
    """Writes a WAV or an MP3. An MP3's header records the exact length, so it decodes with no silence added."""
    if path.suffix == ".mp3":
        with scratch_folder() as folder:
            write(folder / "master.wav", sound, rate)
            run("lame", "--quiet", "-V", 3, "--resample", rate / 1000, "--noreplaygain", folder / "master.wav", path)
    else:
        wavfile.write(path, rate, np.round(sound.clip(-1, 1) * FULL_SCALE).astype(np.int16))


def write_loop(path, sound):
    """Like `write`, for a sound whose end runs into its start.

    An MP3 encoder takes the ends of its input for steps from silence, which would tick at the seam. So it is given
    a frame of the neighbouring lap on each side, and the header tells the decoder to drop those frames.
    """
    if path.suffix == ".mp3":
        write(path, np.concatenate([sound[-MP3_FRAME:], sound, sound[:MP3_FRAME]]))
        path.write_bytes(_skipping_both_ends(path.read_bytes(), MP3_FRAME))
    else:
        write(path, sound)


def _skipping_both_ends(mp3, count):
    mp3 = bytearray(mp3)
    tag = mp3.index(b"LAME")
    skips = slice(tag + 21, tag + 24)  # twelve bits of samples to drop at the start, and twelve at the end
    checksum = slice(tag + 34, tag + 36)
    mp3[skips] = (int.from_bytes(mp3[skips], "big") + (count << 12) + count).to_bytes(3, "big")
    mp3[checksum] = _crc16(mp3[: checksum.start]).to_bytes(2, "big")
    return mp3


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
