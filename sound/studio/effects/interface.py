"""Touches, slides and answers. These are heard hundreds of times, so they are short, round and in C major."""

from .. import sampler
from ..dsp import curve, glide, harmonics, hiss, layer, lowpass, room, shaped, spaced, struck, together, vibrato
from .family import Family
from .props import burst, scatter, swish, whistle, woodblock

family = Family("interface")


@family.effect("select", 0.3, keys="G5 C6")
@family.effect("down", 0.35, keys="G5 E5 C5")
def marimba_steps(keys):
    return sampler.run_of(sampler.MARIMBA, keys, 0.06, hold=0.2)


@family.effect("click1", 0.12, softer=2, pitch=784)
@family.effect("click2", 0.12, softer=2, pitch=1047)
def click(pitch):
    return room(layer((0, woodblock(pitch)), (0.03, 0.4 * woodblock(1.5 * pitch, 0.01))))


@family.effect("pop1", 0.15, softer=1, pitch=330)
@family.effect("pop2", 0.15, softer=1, pitch=430)
@family.effect("pop3", 0.15, softer=1, pitch=560)
def pop(pitch):
    cavity = struck(harmonics(glide(0.09, pitch, 2.2 * pitch, 2.7 * pitch, 2.9 * pitch), [1, 0.12]), 0.02, rise=0.001)
    return room(together(cavity, 0.3 * burst(900, 4500, 0.002)), wet=0.1)


@family.effect("slideAhead", 0.35, softer=4, centres=(500, 1300, 2600))
@family.effect("slideBack", 0.35, softer=4, centres=(2400, 1200, 450))
def card_slides(centres):
    return swish(0.32, *centres)


@family.effect("whoosh", 1.4, softer=2)
def whoosh():
    """A sled or a rocket rushing off: it swells for as long as the toy is under way, and thins into the distance."""
    return together(swish(1.3, 250, 700, 1900, 2600, 1100), 0.5 * swish(1.3, 180, 420, 650, 280))


@family.effect("corner", 0.35)
def spring_into_place():
    """A rubbery "bwip" for whatever jumps: a numeral flying home, a toy-box lid, a tickled guide."""
    pitch = vibrato(glide(0.28, 260, 520, 740, 784, 784), 22, curve(0.28, 0, 0.04, 0.07))
    return room(shaped(harmonics(pitch, [1, 0.35, 0.12]), 0.6, 1, 0.6, 0.25, 0))


@family.effect("incorrect", 0.5, softer=3)
def soft_nudge():
    """Two low, round notes: "not that one", with no buzzer in it."""
    return lowpass(sampler.play(sampler.MARIMBA, [(0, "G4", 0.15, 70), (0.16, "E4", 0.3, 62)]), 1800)


@family.effect("tinkle", 0.9)
def right_answer():
    return sampler.run_of(sampler.CELESTA, "C6 E6 G6 C7", 0.065)


@family.effect("lineAppears", 0.6, softer=3)
def line_is_drawn():
    crayon = shaped(hiss(glide(0.4, 1800, 3400), 3), 0.5, 1, 0.5, 0)
    return together(0.25 * crayon, sampler.run_of(sampler.HARP, "G5 A5 C6 D6 E6", 0.05, hold=0.3))


@family.effect("shake", 0.35, softer=4)
def rattle():
    def beads(level):
        return level * scatter(0.06, 22, lambda through: (1.1 - through) * burst(2500, 7500, 0.004))

    return spaced(0.095, [beads(0.8), beads(1), beads(0.6)])


@family.effect("scribble", 0.8, softer=4)
def scribble():
    strokes = [(1800, 3200), (2800, 1500)] * 3
    return spaced(0.12, [shaped(hiss(glide(0.13, *stroke), 3), 0.2, 1, 0.7, 0) for stroke in strokes])


@family.effect("meterIncrease", 1.2)
def progress_rises():
    """Climbs for as long as the bar does, and rings when it arrives."""
    climb = sampler.run_of(sampler.XYLOPHONE, "C5 D5 E5 F5 G5 A5 B5", 0.095, hold=0.1)
    slide = shaped(whistle(glide(0.68, 523, 1047)), 0.3, 0.8, 1, 0.5)
    return layer((0, climb), (0, 0.15 * slide), (0.68, sampler.run_of(sampler.CELESTA, "C6 G6 C7", 0.01)))


@family.effect("logoDitty", 1.6)
def logo_jingle():
    """The opening notes of the menu tune."""
    tune = sampler.play(sampler.MARIMBA, [(0, "E5", 0.2, 80), (0.16, "G5", 0.2, 85), (0.32, "C6", 0.5, 95)])
    return layer((0, tune), (0.32, 0.5 * sampler.run_of(sampler.CELESTA, "C5 E5 G5 C6 E6", 0.04, hold=1)))
