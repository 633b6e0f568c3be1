"""The speech engine. To record the script with another one, replace `speak`; nothing else knows of it."""

import re

from . import dsp, files

# The engine's speaker and usual pitch for each voice of the script, and how much faster the take is played back.
# The first voice is the teacher; the second is a man, whom the faster playback makes younger and clearer.
_SPEAKERS = {"first": ("slt", 172, 1), "second": ("rms", 110, 1.1)}
# How far a line's last mark raises the pitch, and how widely the pitch then moves, as a fraction of it.
_MANNERS = {"!": (1.12, 0.19), "?": (1.07, 0.16)}
_PLAIN_MANNER = (1.0, 0.13)


def speak(words, voice, pace):
    """The words in the "first" or "second" voice, as mono samples. Pace 1 is ordinary talk; more is faster."""
    speaker, pitch, playback = _SPEAKERS[voice]
    lift, spread = _MANNERS.get(words[-1], _PLAIN_MANNER)
    settings = {
        "duration_stretch": playback / pace,
        "int_f0_target_mean": pitch * lift,
        "int_f0_target_stddev": pitch * spread,
    }
    options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value:.3f}")]
    with files.scratch_folder() as folder:
        phones = files.run("flite", "-voice", speaker, "-psdur", *options, "-t", words, "-o", folder / "line.wav")
        take, rate = files.read(folder / "line.wav")
    # The engine pauses before and after the words, and its pauses hiss as loudly as a soft consonant.
    phone_ends = [round(float(seconds) * rate) for seconds in re.findall(r":([\d.]+)", phones)]
    return dsp.resampled(take[phone_ends[0] : phone_ends[-2]], round(rate * playback))
