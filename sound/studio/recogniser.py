"""A speech recogniser as a stand-in listener: it tells whether a recorded line can be understood."""

import re
from pathlib import Path

import numpy as np

from . import dsp, files

_MODEL = Path("/usr/share/pocketsphinx/model/en-us")
_MODEL_RATE = 16000
_EXTRA_WORDS = "pemberlin P EH M B ER L IH N\n"


def plain(words):
    """Words as the recogniser spells them."""
    return " ".join(re.findall(r"[a-z']+", words.lower()))


def _as_heard_in_a_room(sound):
    """The recogniser needs a pause on both sides, and is thrown by perfect silence."""
    padded = np.pad(sound, dsp.samples(0.3))
    dsp.reseed(0)
    return dsp.resampled(padded + 1e-4 * dsp.noise(dsp.length(padded)), dsp.RATE, _MODEL_RATE)


def recognise(sounds, phrases):
    """For sounds by name, which of the phrases each one says ("" if none)."""
    with files.scratch_folder() as folder:
        for name, sound in sounds.items():
            files.write(folder / f"{name}.wav", _as_heard_in_a_room(sound), _MODEL_RATE)
        (folder / "names").write_text("\n".join(sounds) + "\n")
        (folder / "words").write_text((_MODEL / "cmudict-en-us.dict").read_text() + _EXTRA_WORDS)
        choices = " | ".join(sorted(set(phrases)))
        (folder / "grammar").write_text(f"#JSGF V1.0;\ngrammar script;\npublic <line> = {choices};\n")
        files.run(
            "pocketsphinx_batch",
            *("-hmm", _MODEL / "en-us", "-dict", folder / "words", "-jsgf", folder / "grammar"),
            *("-adcin", "yes", "-adchdr", 44, "-cepdir", folder, "-cepext", ".wav", "-ctl", folder / "names"),
            *("-remove_silence", "no", "-bestpath", "no", "-hyp", folder / "heard"),
        )
        heard = re.findall(r"^(.*?) ?\((\w+) -?\d+\)$", (folder / "heard").read_text(), re.MULTILINE)
    return {name: words for words, name in heard}
