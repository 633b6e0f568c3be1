"""A cartoon throat for the noises that are not words: giggles, sighs, sneezes and a whinny."""

import numpy as np

from .. import dsp

# The first three resonances of a child's mouth. "m" is closed lips, "^" the vowel of "huh".
_MOUTH_SHAPES = {
    "a": (950, 1450, 3000),
    "e": (660, 2250, 3100),
    "i": (380, 2850, 3500),
    "o": (560, 980, 2950),
    "u": (390, 920, 2800),
    "^": (740, 1450, 2950),
    "m": (270, 1150, 2600),
    "w": (320, 700, 2700),
}
_BANDWIDTHS = (130, 170, 260)


def _response(frequency, formants):
    response = 1
    for centre, width in zip(formants, _BANDWIDTHS):
        response = response * centre**2 / np.hypot(centre**2 - frequency**2, width * frequency)
    return response


def utter(shapes, pitch, breath=0.12, size=1.0):
    """Sings along `pitch` while the mouth moves through `shapes`, as in "wau".

    `breath`, a number or a contour, goes from 0 for a clear tone to 1 for a whisper. A `size` above 1 is a bigger head.
    """
    seconds = dsp.length(pitch)
    formants = [dsp.glide(seconds, *track) / size for track in zip(*(_MOUTH_SHAPES[shape] for shape in shapes))]
    pitch = pitch * (1 + 0.012 * dsp.wander(seconds, 45))
    overtones = range(1, int(5500 / pitch.min()) + 1)
    tone = dsp.harmonics(pitch, [_response(n * pitch, formants) / n for n in overtones])
    air = sum(strength * dsp.hiss(track, 6) for strength, track in zip((1, 0.7, 0.3), formants))
    return (1 - breath) * dsp.normalised(tone) + breath * dsp.normalised(air)
