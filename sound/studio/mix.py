"""The balance of the game. Every channel plays at full volume, so the levels are set here, in the files."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage, signal

from . import dsp


@dataclass(frozen=True)
class Level:
    loudness: float  # LUFS
    ceiling: float  # the highest sample; full scale is 1

    def softer(self, decibels):
        return Level(self.loudness - decibels, self.ceiling)


# The ceilings of music, speech and two effects add up to less than full scale, with room for the encoder's overshoot.
SPEECH = Level(-21, 0.34)
EFFECT = Level(-24, 0.22)
MUSIC = Level(-35, 0.12)

# A click cannot reach its loudness under the ceiling. It is left quieter rather than squashed by more than this.
MOST_LIMITING = dsp.gain(6)

# The ear's weighting of ITU-R BS.1770, for 44.1 kHz: a treble shelf and a bass cut.
_EAR = [
    [1.53084123, -2.65097999, 1.16907907, 1, -1.66365511, 0.71259543],
    [1, -2, 1, 1, -1.98916967, 0.98919904],
]


def loudness(sound):
    """Gated loudness in LUFS a speaker, over blocks of 100 ms so that single words and pops can be measured."""
    power = dsp.mono(signal.sosfilt(_EAR, sound, axis=0) ** 2)
    block = dsp.samples(0.1)
    blocks = ndimage.uniform_filter1d(np.pad(power, block // 2), block, mode="constant")
    return 10 * np.log10(blocks[blocks >= blocks.mean() / 10].mean() + 1e-18) - 0.691


def _limited(sound, ceiling):
    """Turns peaks down smoothly, starting just ahead of them. It wraps round, so a loop stays a loop."""
    heights = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    window = dsp.samples(0.008) | 1
    needed = ndimage.minimum_filter1d(ceiling / np.maximum(heights, ceiling), window, mode="wrap")
    return dsp.scaled(sound, ndimage.uniform_filter1d(needed, window, mode="wrap"))


def levelled(sound, level):
    """The sound at its level's loudness and under its ceiling."""
    most_boost = level.ceiling * MOST_LIMITING / dsp.peak(sound)
    boost, result = 1, sound
    for _ in range(4):  # limiting takes a little loudness away, which the next round gives back
        boost = min(boost * dsp.gain(level.loudness - loudness(result)), most_boost)
        result = _limited(sound * boost, level.ceiling)
    return result
