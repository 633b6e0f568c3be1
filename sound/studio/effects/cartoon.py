"""Slide whistles, springs and other nonsense for things that spin, hop, peek and wiggle."""

from .. import sampler
from ..dsp import curve, fade, glide, harmonics, hiss, layer, room, shaped, sine, spaced, struck, together, vibrato
from .family import Family
from .props import bubble, thump, twang, whistle, woodblock

family = Family("cartoon")


@family.effect("cartoon1", 1.0)
def scamper():
    """A xylophone runs upstairs and bounces at the top."""
    stairs = sampler.run_of(sampler.XYLOPHONE, "C5 E5 D5 F5 E5 G5 A5 C6", 0.055, hold=0.08)
    return layer((0, stairs), (0.46, 0.7 * twang(glide(0.5, 220, 330, 392), wobble=15, decay=0.16)))


@family.effect("cartoon2", 1.2)
def jelly_wobble():
    wobbles = [(0.0, 262, 1), (0.24, 330, 0.85), (0.46, 392, 0.7), (0.66, 523, 0.55)]

    def wobble(pitch):
        tone = harmonics(vibrato(glide(0.4, 0.7 * pitch, 1.1 * pitch, pitch, pitch), 16, 0.09), [1, 0.45, 0.2, 0.08])
        return struck(tone, 0.13, rise=0.015)

    return room(layer(*((start, level * wobble(pitch)) for start, pitch, level in wobbles)))


@family.effect("cartoon5", 0.45, softer=2)
def tiptoe_out():
    return sampler.run_of(sampler.PIZZICATO, "G4 C5 E5", 0.09, hold=0.08)


@family.effect("peek1Short", 0.3, softer=2)
def peep_out():
    return room(layer((0, 0.7 * bubble(420)), (0.05, shaped(whistle(glide(0.17, 620, 760, 1320)), 0.4, 1, 0.5))))


@family.effect("cartoonWhistle", 0.75, softer=1)
def slide_whistle():
    return room(shaped(whistle(vibrato(glide(0.65, 560, 1100, 1600, 1250, 680), 8, 0.015)), 0.6, 1, 0.9, 1, 0.3))


@family.effect("yoohooWhistle", 0.75, softer=2)
def yoo_hoo():
    yoo = shaped(whistle(glide(0.24, 1150, 1540, 1568, 1568)), 0.2, 1, 1, 0.4)
    hoo = shaped(whistle(vibrato(glide(0.36, 1340, 1319, 1300, 1220), 7, 0.012)), 0.5, 1, 0.7, 0)
    return room(spaced(0.29, [yoo, hoo]))


@family.effect("whistle", 0.6, softer=3)
def pea_whistle():
    def blow(seconds):
        trill = vibrato(glide(seconds, 1750, 1900, 1900, 1860), 34, 0.035)
        return fade(whistle(trill, breath=0.3) * vibrato(curve(seconds, 1), 34, 0.45), 0.02, 0.04)

    return room(spaced(0.18, [blow(0.12), blow(0.32)]))


@family.effect("spin", 0.9, softer=1)
def whirl():
    """Speeds up and slows down as the spinning item does."""
    turns = curve(0.85, 5, 13, 16, 12, 5)
    pitch = vibrato(glide(0.85, 480, 800, 1000, 820, 560), turns, 0.17)
    air = hiss(1.6 * pitch, 3) * vibrato(curve(0.85, 1), turns, 0.9)
    return shaped(0.6 * whistle(pitch) + 0.6 * air, 0.3, 1, 1, 0.8, 0)


@family.effect("zap", 0.35, softer=2)
def zap():
    return room(struck(harmonics(vibrato(glide(0.3, 2300, 800, 380, 220), 55, 0.12), [1, 0, 0.25, 0, 0.1]), 0.11))


@family.effect("poof", 0.45)
def puff_of_cloud():
    return together(struck(hiss(glide(0.45, 1700, 650, 400, 300), 1.2), 0.11, rise=0.015), 0.25 * thump(150, 0.03))


@family.effect("sawShort", 0.62, softer=2)
def musical_saw():
    pitch = vibrato(glide(0.6, 620, 900, 760, 980), 8.5, 0.06)
    return shaped(harmonics(pitch, [1, 0.15]) + 0.08 * hiss(2 * pitch, 5), 0.2, 1, 0.9, 0.8, 0)


@family.effect("wiggleShort", 0.62, softer=2)
def wiggle():
    pitch = vibrato(glide(0.58, 330, 440, 370), 11, 0.26)
    return shaped(harmonics(pitch, [1, 0.3, 0.4, 0.1, 0.1]) * (1 + 0.6 * sine(curve(0.58, 11))), 0.7, 1, 0.8, 0)


@family.effect("boingShort", 0.55, softer=1)
def boing():
    return twang(glide(0.55, 140, 235, 260, 270), wobble=14, decay=0.18)


@family.effect("doing", 0.8)
def ruler_twangs():
    return together(twang(glide(0.8, 200, 165, 160, 156), wobble=24, decay=0.24), 0.4 * woodblock(420))


@family.effect("sillyClick", 0.9)
def clockwork():
    """Tick-tocks that hurry and then run down, with the spin that they go with."""
    starts = (0, 0.13, 0.23, 0.31, 0.375, 0.435, 0.5, 0.58, 0.68, 0.8)
    ticks = [(start, woodblock((620, 880)[i % 2] * (1 + 0.5 * start), 0.022)) for i, start in enumerate(starts)]
    return room(layer(*ticks))
