"""The spoken lines: reads script.txt and fits each line into the time that the game gives it."""

from dataclasses import dataclass

import numpy as np

from . import dsp, mix, paths
from .recipe import Kind, Recipe
from .speech_engine import speak

# From the unhurried pace that suits a small child to the fastest that is still clear.
PACES = np.arange(0.85, 1.4, 0.02)


@dataclass(frozen=True)
class Line:
    name: str
    words: str
    voice: str
    longest: float  # seconds

    def record(self):
        """The slowest take that fits."""
        for pace in PACES:
            take = dsp.trimmed(dsp.highpass(speak(self.words, self.voice, pace), 70))
            if dsp.length(take) <= self.longest:
                return take
        raise ValueError(f'{self.name}: "{self.words}" cannot be said in {self.longest} s')


def script():
    rows = [row.split("|") for row in paths.SCRIPT.read_text().splitlines() if row and not row.startswith("#")]
    return [Line(name.strip(), words.strip(), voice.strip(), int(ms) / 1000) for name, words, voice, ms in rows]


def recipes():
    return [Recipe(line.name, Kind.SPEECH, "voice", line.record, mix.SPEECH, line.longest) for line in script()]
