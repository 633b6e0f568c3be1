"""Measures the finished files, as the game will decode them, and reports whatever is out of bounds."""

import multiprocessing
from itertools import combinations

import numpy as np
from scipy import signal

from . import dsp, files, mix, music, paths, recogniser, voice
from .recipe import Kind

MOST_MEGABYTES = 12
MOST_LEADING_SILENCE = 0.02  # seconds
# How far over and under its level a file may be, in dB. Short, sharp sounds reach their ceiling first.
LOUDNESS_TOLERANCE = {Kind.SPEECH: (1, 2), Kind.EFFECT: (1, 6), Kind.MUSIC: (1, 1)}
MOST_ALIKE = 0.97  # the correlation above which two files count as one recording
LIKENESS_RATE = 8000  # a copy is as plain without the treble, and six times quicker to find
TRIM_SLACK = 0.05  # seconds by which two copies of a recording may have been trimmed differently
# A stand-in beep holds one pitch at one level from end to end: its level wavers less than this, in dB...
STEADIEST_LEVEL = 1.0
# ...and this much of it keeps to its pitch, within a quarter tone.
MOST_HELD_PITCH = 0.95
NUMBER_WORDS = "one two three four five six seven eight nine ten eleven".split()


def _leading_silence(sound):
    level = dsp.envelope(sound)
    return np.argmax(level > level.max() * dsp.gain(dsp.SILENCE)) / dsp.RATE


def _likeness(first, second):
    """1 if the shorter is a copy of the longer or of a stretch of it, whatever its level and start."""
    short, long = sorted((first, second), key=len)
    long = np.pad(long, round(TRIM_SLACK * LIKENESS_RATE))
    energy = np.concatenate([[0], np.cumsum(long**2)])
    stretches = np.sqrt(np.maximum(energy[len(short) :] - energy[: -len(short)], 0))
    norm = np.linalg.norm(short)
    matched = np.abs(signal.correlate(long, short, mode="valid", method="fft"))
    # The floor keeps the rounding of nearly silent stretches from passing for a match.
    return (matched / norm / np.maximum(stretches, 1e-3 * norm)).max()


_compared = {}


def _share(sounds):
    _compared.update(sounds)


def _likeness_of(pair):
    return _likeness(*(_compared[name] for name in pair))


def _steadiness(sound):
    """How much the level of a sound wavers, in dB, and how much of it keeps the pitch that it mostly has."""
    frame = 1024
    sound = np.pad(dsp.mono(sound), (0, max(0, frame - len(sound))))  # a file too short is reported by its length
    frames = np.lib.stride_tricks.sliding_window_view(sound, frame)[:: frame // 2]
    levels = np.sqrt((frames**2).mean(axis=1))
    audible = levels > levels.max() * dsp.gain(-20)
    pitches = np.argmax(np.abs(np.fft.rfft(frames[audible] * np.hanning(frame), axis=1)), axis=1)
    held = np.mean(np.abs(np.log2(np.maximum(pitches, 1) / max(np.median(pitches), 1))) < 1 / 24)
    return np.std(dsp.decibels(levels[audible])), held


class Inspection:
    """Each check prints its figures and adds to `faults`."""

    def __init__(self, recipes):
        self.faults = []
        self.recipes = []
        self.sounds = {}
        for recipe in recipes:
            if self._require(recipe.path.exists(), f"{recipe.path.name} is missing"):
                self.recipes.append(recipe)
                self.sounds[recipe.name], rate = files.read(recipe.path)
                self._require(rate == dsp.RATE, f"{recipe.name} is sampled at {rate} Hz")

    def _require(self, condition, fault):
        if not condition:
            self.faults.append(fault)
        return condition

    def _of_kind(self, kind):
        return [(recipe, self.sounds[recipe.name]) for recipe in self.recipes if recipe.kind is kind]

    def check_folder(self):
        present = set(paths.AUDIO.iterdir())
        megabytes = sum(path.stat().st_size for path in present) / 1e6
        decoded = sum(dsp.length(sound) for sound in self.sounds.values())
        print(f"folder: {len(present)} files, {megabytes:.1f} MB, {decoded:.0f} s")
        self._require(megabytes < MOST_MEGABYTES, f"the folder holds {megabytes:.1f} MB")
        for stray in sorted(present - {recipe.path for recipe in self.recipes}):
            self.faults.append(f"{stray.name} has no source")

    def check_timing(self):
        silences = []
        for recipe in self.recipes:
            sound = self.sounds[recipe.name]
            seconds = dsp.length(sound)
            shortest, longest = (music.SHORTEST, music.LONGEST) if recipe.kind is Kind.MUSIC else (0.05, recipe.longest)
            self._require(shortest <= seconds <= longest + 1 / dsp.RATE, f"{recipe.name} lasts {seconds:.3f} s")
            silences.append(_leading_silence(sound))
            self._require(silences[-1] <= MOST_LEADING_SILENCE, f"{recipe.name} starts {silences[-1]:.3f} s late")
        print(f"timing: the longest leading silence is {max(silences) * 1000:.0f} ms")

    def check_levels(self):
        peaks = {}
        for kind, (over, under) in LOUDNESS_TOLERANCE.items():
            measured = []
            for recipe, sound in self._of_kind(kind):
                measured.append(mix.loudness(sound))
                error = measured[-1] - recipe.level.loudness
                self._require(-under <= error <= over, f"{recipe.name} is {error:+.1f} dB off its level")
            peaks[kind] = max(dsp.peak(sound) for _, sound in self._of_kind(kind))
            print(
                f"{kind.value}: {len(measured)} files, {min(measured):.1f} to {max(measured):.1f} LUFS"
                f" (median {np.median(measured):.1f}), peak {peaks[kind]:.3f}"
            )
        worst = peaks[Kind.MUSIC] + peaks[Kind.SPEECH] + 2 * peaks[Kind.EFFECT]
        print(f"headroom: music, speech and two effects peak together at {worst:.3f} of full scale")
        self._require(worst < 1, "music, speech and two effects can clip")

    def check_loops(self):
        """At the seam there must be no more click (treble) or hush than there is in the rest of the loop."""
        for recipe in filter(lambda recipe: recipe.loops, self.recipes):
            sound = dsp.mono(self.sounds[recipe.name])
            # A decoder that kept the encoder's padding would play a stutter at every seam.
            exact = dsp.samples(recipe.longest)
            self._require(len(sound) == exact, f"{recipe.name} decodes to {len(sound)} samples, not {exact}")
            turned = np.roll(sound, len(sound) // 2)
            seam = slice(len(sound) // 2 - dsp.samples(0.03), len(sound) // 2 + dsp.samples(0.03))
            step = abs(sound[0] - sound[-1]) / np.percentile(np.abs(np.diff(sound)), 99)
            treble = np.abs(dsp.highpass(turned, 10000, order=4))
            click = treble[seam].max() / np.percentile(treble, 99.99)
            level = dsp.envelope(turned, 0.01)
            hush = dsp.decibels(level[seam].min() / np.percentile(level, 0.1))
            print(
                f"loop {recipe.name}: {len(sound)} samples ({dsp.length(sound):.1f} s);"
                f" seam against the rest: step {step:.2f}, click {click:.2f}, hush {hush:+.1f} dB"
            )
            self._require(step < 1 and click < 1, f"{recipe.name} clicks at its seam")
            self._require(hush > -3, f"{recipe.name} has a gap at its seam")

    def check_menu_layers(self):
        tune, layer = self.sounds["musicMenu"], self.sounds["musicMenuShaker"]
        if self._require(tune.shape == layer.shape, "the two layers of the menu music differ in length"):
            under_shaker = [dsp.lowpass(dsp.mono(sound), 2000, order=4) for sound in (tune, layer)]
            agreement = np.corrcoef(*under_shaker)[0, 1]
            print(f"menu layers: of equal length, correlation {agreement:.3f} below 2 kHz")
            self._require(agreement > 0.99, "the two layers of the menu music are out of step")

    def check_distinct(self):
        """No two files are one recording, however each was trimmed. The toy-box layer holds the menu tune."""
        sounds = {name: dsp.resampled(dsp.mono(sound), dsp.RATE, LIKENESS_RATE) for name, sound in self.sounds.items()}
        pairs = [pair for pair in combinations(sounds, 2) if set(pair) != {"musicMenu", "musicMenuShaker"}]
        with multiprocessing.Pool(initializer=_share, initargs=(sounds,)) as pool:
            likeness = dict(zip(pairs, pool.map(_likeness_of, pairs, chunksize=64)))
        closest = max(likeness, key=likeness.get)
        print(f"distinct: the most alike are {' and '.join(closest)}, at {likeness[closest]:.2f}")
        self.faults += [f"{a} and {b} are one recording" for (a, b), alike in likeness.items() if alike > MOST_ALIKE]

    def check_no_beeps(self):
        steadiness = {name: _steadiness(sound) for name, sound in self.sounds.items()}
        steadiest = min(steadiness, key=lambda name: steadiness[name][0])
        spread, held = steadiness[steadiest]
        print(f"beeps: the steadiest is {steadiest}, wavering {spread:.1f} dB and holding its pitch {held:.0%}")
        for name, (spread, held) in steadiness.items():
            self._require(spread > STEADIEST_LEVEL or held < MOST_HELD_PITCH, f"{name} is a steady tone, like a beep")

    def check_understood(self):
        """The recogniser picks each line out of the whole script. Only the number words must all be right."""
        said = {line.name: recogniser.plain(line.words) for line in voice.script() if line.name in self.sounds}
        heard = recogniser.recognise({name: self.sounds[name] for name in said}, said.values())
        numbers = [name for name in said if said[name] in NUMBER_WORDS]
        misheard = [name for name in said if heard.get(name) != said[name]]
        print(f"understood: {len(set(numbers) - set(misheard))} of {len(numbers)} number words,", end=" ")
        print(f"{len(said) - len(misheard)} of {len(said)} lines")
        for name in misheard:
            remark = f'{name} is heard as "{heard.get(name, "")}"'
            if self._require(name not in numbers, remark):
                print(f"  {remark}")


def faults(recipes):
    inspection = Inspection(recipes)
    if not inspection.faults:
        inspection.check_folder()
        inspection.check_timing()
        inspection.check_levels()
        inspection.check_loops()
        inspection.check_menu_layers()
        inspection.check_distinct()
        inspection.check_no_beeps()
        inspection.check_understood()
    return inspection.faults
