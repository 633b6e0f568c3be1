"""Animals, and the wordless noises of toys that come alive."""

from .. import sampler
from ..dsp import (
    between, curve, glide, hiss, layer, lowpass, room, shaped, sine, spaced, struck, together, vibrato, wander,
)  # fmt: skip
from .family import Family
from .props import burst, reed, woodblock
from .throat import utter

family = Family("creatures")


@family.effect("duck2", 1.6)
def quacks():
    def quack(seconds, pitch):
        rough = pitch * glide(seconds, 0.9, 1.08, 1, 0.92, 0.72) * (1 + 0.04 * wander(seconds, 260))
        beak = reed(rough, glide(seconds, 600, 1150, 1200, 1100, 850), glide(seconds, 1300, 1900, 1950, 1700), 2700)
        return shaped(beak * vibrato(curve(seconds, 1), pitch / 2, 0.35), 0.4, 1, 1, 0.8, 0.1)

    calls = [(0, 0.22, 250), (0.32, 0.22, 240), (0.85, 0.16, 265), (1.06, 0.16, 250), (1.27, 0.25, 230)]
    return room(layer(*((start, quack(seconds, pitch)) for start, seconds, pitch in calls)))


@family.effect("horse", 1.4)
def whinny():
    """A high squeal that shakes itself down into a snort."""
    shake = curve(1.0, 13, 11, 9, 8)
    pitch = vibrato(glide(1.0, 620, 1080, 1020, 860, 680, 520, 380, 290), shake, curve(1.0, 0.02, 0.1, 0.16, 0.16))
    pulses = 1 + curve(1.0, 0.1, 0.5, 0.85, 0.9) * sine(shake)
    neigh = shaped(utter("iee^^", pitch, breath=0.25, size=1.15) * pulses, 0.5, 1, 0.8, 0.6, 0.15)
    snort = shaped(hiss(glide(0.3, 800, 500), 1.5) * vibrato(curve(0.3, 1), 32, 0.9), 0.6, 1, 0.4, 0)
    return room(layer((0, neigh), (1.03, 0.45 * snort)))


@family.effect("gallop", 1.55, softer=2)
def coconut_hooves():
    stride = [(0, 520, 0.6), (0.075, 680, 0.7), (0.16, 440, 1)]
    hooves = [
        (0.31 * lap + start, level * woodblock(pitch * between(0.94, 1.06)))
        for lap in range(5)
        for start, pitch, level in stride
    ]
    return room(layer(*hooves), wet=0.25)


@family.effect("gullsShort", 1.9, softer=2)
def gulls():
    def cry(seconds, pitch):
        call = pitch * glide(seconds, 0.7, 1.12, 1.05, 0.95, 0.85, 0.66) * (1 + 0.015 * wander(seconds, 200))
        return shaped(reed(call, 1900, 3000), 0.3, 1, 0.8, 0.6, 0)

    near = [(0, 0.42), (0.55, 0.2), (0.8, 0.18), (1.03, 0.18)]
    far = [(0.35, 0.3), (1.3, 0.4)]
    cries = [(start, cry(seconds, 1050 - 90 * start)) for start, seconds in near]
    cries += [(start, 0.4 * cry(seconds, 1260)) for start, seconds in far]
    return room(lowpass(layer(*cries), 4500), wet=0.35, decay=0.12)


@family.effect("bugChatterShort", 0.6, softer=3)
def bug_chatter():
    def chirp(shapes):
        return shaped(utter(shapes, between(750, 1150) * glide(0.05, 0.9, 1.15, 1), size=0.75), 0.5, 1, 0.2)

    return spaced(0.068, [chirp(shapes) for shapes in "ie ei ia ii ea ie ai ii".split()])


@family.effect("boogaboogaShort", 0.9)
def booga_booga():
    def booga(pitch):
        boo = shaped(utter("wuuu", pitch * glide(0.13, 0.95, 1.2, 1.15), size=1.15), 0.5, 1, 1, 0.15)
        gah = shaped(utter("e^aa", pitch * glide(0.12, 1, 0.9, 0.8), size=1.15), 0.8, 1, 0.7, 0.05)
        return layer((0, boo), (0.142, 0.15 * burst(1400, 2400, 0.005)), (0.15, gah))

    return room(spaced(0.28, [booga(pitch) for pitch in (220, 250, 290)]), wet=0.1)


@family.effect("laughSilly", 1.2)
def laughter():
    return sampler.hit(sampler.LAUGHTER, "Eb4", 1.2)


@family.effect("laughSillyB", 1.1, vowel="i", pitches=(560, 680, 650, 610, 560, 520, 600), interval=0.125)
@family.effect("laughSilly2", 1.1, vowel="o", pitches=(260, 300, 270, 220), interval=0.22)
@family.effect("laughSilly3", 1.15, vowel="a", pitches=(400, 500, 470, 430, 390, 350), interval=0.16)
def giggle(vowel, pitches, interval):
    """Each "ha" starts as breath and finds its voice; the laugh tires as it goes."""

    def syllable(seconds, pitch):
        breath = curve(seconds, 1, 0.5, 0.12, 0.12, 0.3, 0.6)
        return shaped(utter(vowel, pitch * glide(seconds, 0.9, 1.08, 1, 0.82), breath), 0.15, 0.45, 1, 0.7, 0.2, 0)

    lengths = [interval * between(0.9, 1) for _ in pitches[1:]] + [1.6 * interval]
    return room(spaced(interval, [0.92**i * syllable(*note) for i, note in enumerate(zip(lengths, pitches))]))


@family.effect("sneeze", 0.7)
def little_sneeze():
    """The "ah" is brief, because the pepper flies at once."""
    ah = shaped(utter("^a", glide(0.15, 400, 560), breath=0.4), 0.2, 0.7, 0.3)
    tch = shaped(hiss(glide(0.13, 4200, 3200), 2), 1, 0.9, 0.5)
    oo = shaped(utter("iuuu", glide(0.28, 640, 520, 330), curve(0.28, 0.6, 0.15, 0.3)), 0.7, 1, 0.5, 0)
    return room(layer((0, ah), (0.2, 0.8 * tch), (0.3, oo)))


@family.effect("huhSilly", 0.5)
def puzzled_huh():
    huh = utter("^^^m", glide(0.42, 250, 235, 300, 520), curve(0.42, 1, 0.15, 0.1, 0.1, 0.1))
    return room(shaped(huh, 0.15, 0.9, 1, 0.9, 0.2))


@family.effect("sigh", 1.0, softer=2)
def contented_sigh():
    breath = curve(0.95, 0.9, 0.4, 0.55, 0.95)
    return shaped(utter("aa^^", glide(0.95, 400, 420, 300, 230), breath), 0.2, 1, 0.7, 0.35, 0)


@family.effect("mmmm", 0.9)
def delicious():
    hum = utter("m", vibrato(glide(0.85, 230, 270, 390, 370, 280, 230), 6, 0.012), breath=0.01)
    return shaped(hum, 0.4, 0.9, 1, 0.9, 0.6, 0)


@family.effect("kiss", 0.6)
def kiss():
    """A hum, the squeak and smack of the lips, and "wah"."""
    hum = shaped(utter("m", glide(0.12, 300, 360), breath=0.01), 0.2, 0.5, 0.3)
    squeak = struck(sine(glide(0.07, 1700, 3400) * (1 + 0.08 * wander(0.07, 400))), 0.03, rise=0.01)
    wah = shaped(utter("waaa", glide(0.24, 440, 480, 340), breath=0.3), 0.5, 1, 0.5, 0)
    smack = together(burst(1200, 5000, 0.005), woodblock(1300, 0.006))
    return room(layer((0, hum), (0.11, 0.5 * squeak), (0.16, smack), (0.18, 0.7 * wah)))
