"""The music: plays the scores and closes each into a loop."""

import re
from fractions import Fraction
from functools import partial

import numpy as np

from . import dsp, files, mix, paths, sampler
from .recipe import Kind, Recipe

SHORTEST, LONGEST = 30, 60  # seconds
SHAKER_UNDER_TUNE = 8  # dB


def _duration(score):
    """Seconds, from the metre, the tempo and the bars of the first voice. Scores are written without repeat signs."""
    bar = Fraction(re.search(r"^M:(.+)", score, re.MULTILINE)[1])
    beat, tempo = re.search(r"^Q:(.+)=(\d+)", score, re.MULTILINE).groups()
    bars = score.split("\nV:")[1].count("|")
    return float(bars * bar / Fraction(beat) * 60 / int(tempo))


def _score(score_name):
    return paths.SCORES / f"{score_name}.abc"


def perform(score_name):
    score = _score(score_name)
    with files.scratch_folder() as folder:
        remarks = files.run("abc2midi", score, "-o", folder / "tune.mid")
        if "Error" in remarks or "Warning" in remarks:
            raise ValueError(f"{score.name}:\n{remarks}")
        performance = sampler.render(folder / "tune.mid", reverb=True)
    # A tablet cannot play the lowest bass, which would only use up headroom.
    return dsp.looped(dsp.highpass(performance, 60), _duration(score.read_text()))


def _menu_with_shaker():
    """The game cross-fades between this and the plain tune, so the tune is the same in both, sample for sample."""
    tune = perform("menu")
    shaker = np.resize(perform("shaker"), tune.shape)
    return tune + shaker * dsp.gain(mix.loudness(tune) - SHAKER_UNDER_TUNE - mix.loudness(shaker))


def recipes():
    tunes = {
        "musicMenu": ("menu", partial(perform, "menu")),
        "musicMenuShaker": ("menu", _menu_with_shaker),
        "musicGame1": ("shark", partial(perform, "shark")),
        "musicGame2": ("cat", partial(perform, "cat")),
        "musicGame3": ("penguin", partial(perform, "penguin")),
    }
    return [
        Recipe(name, Kind.MUSIC, "music", tune, mix.MUSIC, _duration(_score(score_name).read_text()), loops=True)
        for name, (score_name, tune) in tunes.items()
    ]
