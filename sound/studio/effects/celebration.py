"""The star meter, the gift and the party that goes with them."""

import numpy as np

from .. import sampler
from ..dsp import (
    bandpass, between, curve, fade, glide, highpass, layer, lowpass, room, shaped, spaced, together, vibrato,
)  # fmt: skip
from .family import Family
from .props import burst, reed, scatter, swish, thump, twang, whistle
from .throat import utter

family = Family("celebration")

STROKES_A_SECOND = 20


@family.effect("clapping", 1.9, softer=4)
def applause():
    """A few pairs of hands close by and a crowd behind, under the praise that is spoken with it."""
    crowd = sampler.hit(sampler.APPLAUSE, "C4", 1.3)

    def clap(through):
        hollow = between(700, 1300)
        return (1 - 0.7 * through) * burst(hollow, 2.4 * hollow, 0.009)

    return lowpass(together(0.55 * crowd, room(scatter(1.6, 42, clap), wet=0.4)), 6000)


@family.effect("crowdAmazed", 1.3, softer=1)
def crowd_is_amazed():
    """A dozen children go "ooh-aah", and are done before the prize is announced."""

    def child():
        pitch = between(230, 400) * glide(between(0.95, 1.1), 0.85, 1.15, between(1.2, 1.35), 1.1, 0.85)
        return shaped(utter("uoaaa", pitch, breath=0.25, size=between(0.95, 1.15)), 0.2, 0.8, 1, 0.7, 0)

    return room(layer(*((between(0, 0.12), child()) for _ in range(12))), wet=0.4)


@family.effect("dingDing", 1.2)
def meter_is_full():
    notes = [(start, key, 0.8, 90) for start in (0, 0.2) for key in ("C6", "G6")]
    return together(sampler.play(sampler.VIBRAPHONE, notes), 0.5 * sampler.play(sampler.GLOCKENSPIEL, notes[::2]))


def _roll(instrument, key, seconds, *velocities):
    """Alternating hands, one a little weaker, following evenly spaced velocities."""
    starts = np.arange(round(seconds * STROKES_A_SECOND)) / STROKES_A_SECOND
    swell = np.interp(starts, np.linspace(0, seconds, len(velocities)), velocities)
    strokes = [
        (start + between(0, 0.005), key, 0.04, velocity - 6 * (i % 2) + between(-3, 3))
        for i, (start, velocity) in enumerate(zip(starts, swell))
    ]
    return sampler.play(instrument, strokes)


def _snare_roll(seconds, *velocities):
    heads = _roll(sampler.ORCHESTRA_KIT, sampler.SNARE, seconds, *velocities)
    wires = _roll(sampler.STANDARD_KIT, sampler.SNARE, seconds, *velocities)
    return bandpass(layer((0, heads), (0.5 / STROKES_A_SECOND, 0.7 * wires)), 350, 6500)


@family.loop("drumroll", 2.0, softer=7)
def waiting_roll(seconds):
    """Goes on for as long as the gift stays shut, under the voice that asks what is in it."""
    return _snare_roll(seconds, 66)


@family.effect("drumroll2", 1.3, softer=2)
def swelling_roll():
    return _snare_roll(1.0, 50, 65, 95)


@family.effect("drumroll3", 1.5, softer=2)
def timpani_roll():
    return _roll(sampler.TIMPANI, "G3", 0.9, 55, 70, 95)


@family.effect("drumFinish", 1.3, softer=1)
def roll_ends():
    kit = sampler.ORCHESTRA_KIT
    strokes = [(start, sampler.SNARE, 0.05, velocity) for start, velocity in ((0, 70), (0.06, 78), (0.13, 95))]
    snare = highpass(sampler.play(kit, strokes), 250)
    cymbal = lowpass(sampler.hit(kit, sampler.CYMBAL, velocity=70), 7000)
    return layer((0, snare), (0.13, 0.6 * cymbal), (0.13, 0.5 * sampler.hit(sampler.TIMPANI, "C3")))


@family.effect("tada", 1.5)
def fanfare():
    chords = [(0, "G3 D4 G4 B4", 0.11), (0.17, "C4 E4 G4 C5 E5", 0.85)]
    notes = [(start, key, seconds, 84) for start, keys, seconds in chords for key in keys.split()]
    brass = lowpass(together(sampler.play(sampler.BRASS, notes), 0.6 * sampler.play(sampler.TRUMPET, notes)), 5000)
    return room(layer((0, brass), (0.17, 0.35 * sampler.run_of(sampler.GLOCKENSPIEL, "C5 E5 G5 C6", 0.06))), wet=0.3)


@family.effect("fall", 0.7, softer=2)
def gift_falls():
    return shaped(whistle(vibrato(glide(0.65, 1700, 1400, 1000, 520), 9, 0.01)), 0.3, 0.8, 1, 1, 0.6)


@family.effect("spring", 0.5)
def gift_hops_away():
    return twang(glide(0.5, 170, 300, 420, 520), wobble=19, decay=0.17)


@family.effect("giftBounce", 1.15)
def gift_lands():
    """Starts just before the box lands. It springs up, and lands again at the end of its hop."""

    def box_lands():
        return together(thump(130), 0.35 * burst(300, 1400, 0.02))

    bounce = twang(glide(0.5, 150, 210, 230), wobble=13, decay=0.15)
    return layer((0, 0.2 * swish(0.14, 1200, 500)), (0.1, box_lands()), (0.15, bounce), (0.87, 0.6 * box_lands()))


@family.effect("magic3", 1.4)
def star_magic():
    sweep = sampler.run_of(sampler.HARP, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6", 0.04)
    return layer((0, sweep), (0.3, 0.7 * sampler.run_of(sampler.CELESTA, "C7 G6 E7 A6 D7 G7 C7", 0.085)))


@family.effect("partyHorn", 0.75, softer=1)
def party_blower():
    pitch = vibrato(glide(0.65, 330, 440, 466, 470, 472, 466, 380), 38, 0.012)
    paper = vibrato(curve(0.65, 0.6, 1, 1, 1, 0.9, 0.2), 47, 0.2)
    return room(fade(paper * reed(pitch, 1300, 2500), 0.015, 0.05))


@family.effect("horn", 0.6, softer=1)
def bulb_horn():
    honks = [shaped(reed(glide(seconds, 330, 392, 396, 370), 850, 1700), 0.7, 1, 0.9, 0.2) for seconds in (0.15, 0.25)]
    return room(spaced(0.22, honks))


@family.effect("guitar", 1.2)
def strum():
    strums = [(0, "G4 C4 E4 C5", 0.6), (0.2, "C5 E4 C4 G4", 0.5), (0.36, "G4 C4 E4 C5", 1)]
    return layer(*((start, level * sampler.run_of(sampler.UKULELE, keys, 0.018)) for start, keys, level in strums))


@family.effect("jingleBell", 1.3, softer=2, rhythm=(0, 0.09, 0.3, 0.39, 0.6, 0.69, 0.9))
@family.effect("jingleBeat", 1.6, softer=2, rhythm=(0, 0.18, 0.36, 0.72, 0.9, 1.08))
def sleigh_bells(rhythm):
    shakes = [(start, sampler.JINGLE_BELLS, 0.15, between(70, 90)) for start in rhythm]
    return lowpass(sampler.play(sampler.STANDARD_KIT, shakes), 8000)
