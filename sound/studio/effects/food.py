"""Eating and drinking."""

from ..dsp import between, curve, glide, harmonics, hiss, layer, room, shaped, struck, together, vibrato, wander
from .family import Family
from .props import bubble, burst, scatter, thump, woodblock
from .throat import utter

family = Family("food")


def _bite(seconds, brightness):
    """Many tiny fractures, thinning out, over the knock of the jaw."""

    def fracture(through):
        pitch = brightness * between(0.5, 1.6)
        return (1 - 0.8 * through) * burst(pitch, 2.2 * pitch, between(0.001, 0.004))

    return together(scatter(seconds, int(260 * seconds), fracture), 0.25 * thump(170, 0.02))


@family.effect("foodCrunch", 0.75)
def crunch_and_chew():
    return layer((0, _bite(0.2, 1900)), (0.3, 0.65 * _bite(0.13, 1200)), (0.53, 0.45 * _bite(0.12, 950)))


@family.effect("chomp", 0.3)
def chomp():
    om = shaped(utter("aom", glide(0.17, 260, 220, 170), size=1.15), 0.5, 1, 0.7, 0.1)
    return layer((0, 0.6 * om), (0.07, 0.6 * woodblock(900, 0.008)), (0.075, 0.7 * _bite(0.07, 1300)))


@family.effect("gulpShort", 0.25, glugs=[(0, 250)])
@family.effect("gulp", 0.55, glugs=[(0, 210), (0.23, 170)])
def swallow(glugs):
    def glug(pitch):
        down = struck(harmonics(glide(0.08, 1.6 * pitch, 0.7 * pitch), [1, 0.6, 0.3]), 0.035, rise=0.006)
        up = struck(harmonics(glide(0.13, pitch, 2 * pitch, 3 * pitch), [1, 0.35]), 0.045, rise=0.01)
        return layer((0, 0.2 * burst(600, 1800, 0.004)), (0, 0.7 * down), (0.08, up))

    return room(layer(*((start, glug(pitch)) for start, pitch in glugs)), wet=0.08)


def _suck(seconds, low, high):
    """Air drawn through something wet."""
    flutter = vibrato(curve(seconds, 1), 36 + 12 * wander(seconds, 20), 0.75)
    air = shaped(hiss(glide(seconds, low, 1.2 * low, high), 6) * flutter, 0.3, 0.9, 1, 0.4)
    droplets = scatter(0.9 * seconds, 14, lambda through: bubble((low + through * (high - low)) * between(0.6, 1)))
    return together(air, 0.3 * droplets)


@family.effect("slurp", 0.55)
def lick():
    return layer((0, _suck(0.4, 750, 2800)), (0.41, 0.6 * bubble(650)))


@family.effect("teaSip", 1.1, softer=1)
def sip_of_tea():
    ah = shaped(utter("a^", glide(0.42, 340, 240), breath=0.65), 0.5, 1, 0.5, 0)
    return layer((0, _suck(0.45, 1700, 3000)), (0.6, 0.6 * ah))
