"""Contact sheets of spectrograms, for looking at many sounds at once."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import signal

from . import dsp

COLUMNS = 6
WIDTH, HEIGHT = 300, 170
WAVE_HEIGHT = 36
CAPTION_HEIGHT = 14
PITCH_RANGE = (12000, 80)  # top to bottom, on a musical scale
DYNAMIC_RANGE = 65  # dB
PALETTE = np.array([(0, 0, 10), (70, 15, 110), (200, 55, 85), (250, 160, 20), (255, 255, 220)])


def _spectrogram(sound):
    window = signal.windows.hann(768)
    padded = np.pad(sound, len(window) // 2)
    starts = np.linspace(0, len(sound) - 1, WIDTH).astype(int)
    spectra = np.abs(np.fft.rfft([padded[start : start + len(window)] * window for start in starts], 4096))
    rows = (np.geomspace(*PITCH_RANGE, HEIGHT) * 4096 / dsp.RATE).astype(int)
    heat = 1 + dsp.decibels(dsp.normalised(spectra[:, rows].T)) / DYNAMIC_RANGE
    stops = np.linspace(0, 1, len(PALETTE))
    return Image.fromarray(np.dstack([np.interp(heat, stops, part) for part in PALETTE.T]).astype(np.uint8))


def _tile(name, sound):
    tile = Image.new("RGB", (WIDTH, CAPTION_HEIGHT + HEIGHT + WAVE_HEIGHT))
    tile.paste(_spectrogram(sound), (0, CAPTION_HEIGHT))
    pen = ImageDraw.Draw(tile)
    pen.text((2, 2), f"{name}  {dsp.length(sound):.2f} s")
    for x, stretch in enumerate(np.array_split(dsp.normalised(sound), WIDTH)):
        pen.line((x, tile.height, x, tile.height - WAVE_HEIGHT * dsp.peak(stretch)), "skyblue")
    return tile


def draw_sheet(path, sounds):
    """Writes a picture of the sounds, given by name."""
    tiles = [_tile(name, dsp.mono(sound)) for name, sound in sounds.items()]
    across, down = WIDTH + 4, tiles[0].height + 4
    sheet = Image.new("RGB", (COLUMNS * across, -(-len(tiles) // COLUMNS) * down), "grey")
    for i, tile in enumerate(tiles):
        sheet.paste(tile, (i % COLUMNS * across, i // COLUMNS * down))
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path)
