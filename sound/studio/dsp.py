"""Oscillators, envelopes, filters and editing: what the sounds are built from.

A sound is an array of samples at RATE, with one column a channel if it is stereo. Times are seconds and pitches
hertz. Generators take a contour, one value a sample, which also sets their length; `glide` and `curve` make them.
"""

from fractions import Fraction

import numpy as np
from scipy import ndimage, signal

RATE = 44100
SILENCE = -45  # dB under a sound's loudest moment

_random = np.random.RandomState()


def reseed(seed):
    """Starts the noise and the dice afresh, so that a sound comes out the same every time."""
    _random.seed(seed)


def between(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def length(sound):
    return len(sound) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def peak(sound):
    return np.abs(sound).max()


def normalised(sound):
    return sound / peak(sound)


def mono(sound):
    return sound if sound.ndim == 1 else sound.mean(axis=1)


def scaled(sound, contour):
    """Multiplies every channel by the contour."""
    return (sound.T * contour).T


# Contours


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """Straight lines through evenly spaced values."""
    return np.interp(np.linspace(0, len(values) - 1, samples(seconds)), range(len(values)), values)


def glide(seconds, *pitches):
    """A slide through evenly spaced pitches that sounds even to the ear."""
    return np.exp(curve(seconds, *np.log(pitches)))


def wander(seconds, speed):
    """A random drift between -1 and 1 that changes direction about `speed` times a second."""
    return curve(seconds, *_random.uniform(-1, 1, int(seconds * speed) + 2))


def vibrato(contour, speed, depth):
    """Wobbles a pitch or a level by the fraction `depth`. Speed and depth may be contours."""
    return contour * (1 + depth * sine(speed * np.ones(len(contour))))


# Generators


def cycles(pitch):
    return np.cumsum(pitch) / RATE


def sine(pitch):
    return np.sin(2 * np.pi * cycles(pitch))


def harmonics(pitch, strengths):
    """A tone from the strengths (numbers or contours) of its harmonics. Those too high to sample are left out.

    Their phases are staggered: in step, they would pile up into spikes that use headroom and add no loudness.
    """
    phase = 2 * np.pi * cycles(pitch)
    return sum(s * np.sin(n * phase + n * (n - 1) / 5) * (n * pitch < 0.4 * RATE) for n, s in enumerate(strengths, 1))


def buzz(pitch, slope=1.0):
    """A reedy tone with every harmonic; a steeper slope is mellower."""
    return harmonics(pitch, [n**-slope for n in range(1, int(7000 / pitch.min()) + 1)])


def noise(seconds):
    return _random.standard_normal(samples(seconds))


def hiss(centre, sharpness=2.0):
    """Noise in a band that follows the contour `centre`."""
    return normalised(resonate(lowpass(noise(length(centre)), 7000), centre, sharpness))


def ring(*modes):
    """A struck object, from the (pitch, strength, decay time) of each way it vibrates."""
    seconds = 6 * max(decay for _, _, decay in modes)
    return sum(strength * struck(sine(glide(seconds, pitch)), decay, 0.001) for pitch, strength, decay in modes)


# Envelopes


def fade(sound, rise, fall):
    t = clock(length(sound))
    ramp = np.minimum(t / max(rise, 1e-9), t[::-1] / max(fall, 1e-9)).clip(0, 1)
    return scaled(sound, np.sin(ramp * np.pi / 2) ** 2)


def struck(sound, decay, rise=0.002):
    """A quick start that dies away, falling to about a third every `decay` seconds."""
    return fade(sound * np.exp(-clock(length(sound)) / decay), rise, length(sound) / 5)


def shaped(sound, *levels):
    """Follows evenly spaced levels, with soft ends."""
    return fade(sound * curve(length(sound), *levels), 0.004, 0.01)


# Filters


def _butterworth(sound, edges, kind, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, edge, order=2):
    return _butterworth(sound, edge, "lowpass", order)


def highpass(sound, edge, order=2):
    return _butterworth(sound, edge, "highpass", order)


def bandpass(sound, low, high):
    return _butterworth(sound, (low, high), "bandpass", 2)


def resonate(sound, centre, sharpness):
    """A resonance of unit gain whose centre, a number or a contour, may move freely (a state-variable filter)."""
    warped = np.tan(np.pi * centre * np.ones(len(sound)) / RATE)
    damping = 1 / sharpness
    band_state = low_state = 0.0
    result = []
    for sample, g in zip(sound.tolist(), warped.tolist()):
        band = (band_state + g * (sample - low_state)) / (1 + g * (g + damping))
        band_state = 2 * band - band_state
        low_state += 2 * g * band
        result.append(band * damping)
    return np.array(result)


def room(sound, wet=0.15, decay=0.07):
    """Adds the echo of a small, soft room."""
    echo = struck(bandpass(noise(6 * decay), 250, 5000), decay, rise=0.012)
    return layer((0, sound), (0.008, wet * signal.fftconvolve(sound, echo / np.linalg.norm(echo))))


# Editing


def layer(*cues):
    """Mixes mono sounds, each given as (start time, sound)."""
    mixed = np.zeros(max(samples(start) + len(sound) for start, sound in cues))
    for start, sound in cues:
        mixed[samples(start) :][: len(sound)] += sound
    return mixed


def together(*sounds):
    return layer(*((0, sound) for sound in sounds))


def spaced(interval, sounds):
    return layer(*((i * interval, sound) for i, sound in enumerate(sounds)))


def cut(sound, seconds, fall=0.1):
    """The first `seconds` of a sound, faded out."""
    return fade(sound[: samples(seconds)], 0, fall)


def resampled(sound, old_rate, new_rate=RATE):
    ratio = Fraction(new_rate, old_rate)
    return signal.resample_poly(sound, ratio.numerator, ratio.denominator)


def envelope(sound, window=0.005):
    return np.sqrt(np.maximum(ndimage.uniform_filter1d(mono(sound) ** 2, samples(window)), 0))


def trimmed(sound):
    """Drops the silence at both ends."""
    level = envelope(sound)
    audible = np.flatnonzero(level > level.max() * gain(SILENCE))
    return fade(sound[audible[0] : audible[-1] + 1], 0.0005, 0.008)


def looped(sound, seconds):
    """Folds what rings on after `seconds` back over the start, so that the end runs into the beginning."""
    loop = np.zeros((samples(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(loop)):
        lap = sound[start : start + len(loop)]
        loop[: len(lap)] += lap
    return loop
