"""Balls, balloons, squeakers and things with wheels."""

from ..dsp import (
    between, buzz, curve, cycles, glide, hiss, layer, lowpass, normalised, resonate, ring, room, shaped, spaced, struck,
    together, wander,
)  # fmt: skip
from .family import Family
from .props import burst, reed, swish, thump, whistle, woodblock

family = Family("toys")


@family.effect("basketball", 1.3)
def ball_bounces():
    """Each bounce is lower and sooner than the last; the air inside the ball rings."""

    def bounce():
        return together(thump(140, 0.03), ring((610, 0.22, 0.05), (980, 0.14, 0.04)), 0.3 * burst(400, 2500, 0.004))

    return room(layer(*((start, 0.72**i * bounce()) for i, start in enumerate((0, 0.5, 0.85, 1.09)))))


def _rub(seconds, *pitches):
    """Rubber sticking and slipping."""
    pitch = glide(seconds, *pitches) * (1 + 0.06 * wander(seconds, 60))
    return shaped(reed(pitch, 900, 1700) * (1 + 0.5 * wander(seconds, 45)), 0.2, 1, 0.8, 0)


@family.effect("balloon", 1.1, softer=3)
def balloons_jostle():
    rubs = [(0, _rub(0.26, 300, 480, 560)), (0.34, _rub(0.18, 620, 430)), (0.6, _rub(0.36, 380, 560, 760))]
    return room(layer((0, 0.4 * swish(1.0, 400, 900, 1300)), *rubs))


@family.effect("balloon2", 0.9, softer=3)
def balloon_deflates():
    return together(_rub(0.85, 850, 780, 620, 420, 180), 0.3 * swish(0.85, 2600, 1500))


@family.effect("balloonPop", 0.3)
def balloon_pops():
    return room(together(burst(500, 4500, 0.014), 0.7 * thump(240, 0.02)), wet=0.35, decay=0.05)


@family.effect("squeakToy", 1.1, softer=2, pitch=1450, squeezes=3, pace=0.35)
@family.effect("rubberDuck", 1.0, softer=2, pitch=880, squeezes=2, pace=0.48)
def squeaker(pitch, squeezes, pace):
    """Squeaks as it is squeezed and wheezes as it fills again."""

    def breath(seconds, *bend):
        tone = pitch * between(0.96, 1.04) * glide(seconds, *bend) * (1 + 0.012 * wander(seconds, 150))
        return shaped(reed(tone, 1.2 * pitch, 2800) + 0.1 * hiss(2 * tone, 3), 0.3, 1, 0.9, 0.1)

    def squeeze():
        return spaced(pace / 2, [breath(0.42 * pace, 0.75, 1.1, 1.15, 1), 0.45 * breath(0.33 * pace, 0.95, 0.9, 0.7)])

    return room(spaced(pace, [squeeze() for _ in range(squeezes)]))


@family.effect("teeth1", 1.0, softer=1)
def chattering_teeth():
    clacks = [0.95**i * woodblock((1500, 1150)[i % 2] * between(0.96, 1.04), 0.008) for i in range(14)]
    return room(spaced(0.066, clacks), wet=0.25)


@family.effect("knock", 0.6)
def knock_on_door():
    def knuckle(pitch):
        return together(woodblock(pitch, 0.028), 0.5 * woodblock(1.6 * pitch), 0.4 * burst(300, 1800, 0.008))

    return room(spaced(0.16, [knuckle(pitch) for pitch in (235, 228, 240)]), wet=0.25)


@family.effect("train", 1.7)
def steam_train():
    def toot(seconds):
        pipes = sum(whistle(pitch * glide(seconds, 0.93, 1, 1, 1, 0.97), breath=0.5) for pitch in (523, 659, 784))
        return shaped(normalised(pipes), 0.4, 1, 1, 0.9, 0.1)

    chuffs = [(0.5, 0.3)[i % 2] * struck(hiss(glide(0.16, 1700, 900), 1.2), 0.05, rise=0.01) for i in range(11)]
    return room(layer((0, spaced(0.14, chuffs)), (0.2, toot(0.22)), (0.5, toot(0.55))))


@family.effect("raceCar", 1.4)
def car_zooms_past():
    """Revs, changes gear, and drops in pitch as it goes by."""
    revs = glide(1.35, 70, 125, 175, 135, 190, 250, 255, 175, 150, 140) * (1 + 0.02 * wander(1.35, 70))
    engine = (buzz(revs, 0.9) + 0.5 * buzz(revs / 2, 1.1)) * (1 + 0.25 * wander(1.35, 120))
    exhaust = normalised(resonate(engine, 4.5 * revs, 1.5))
    return shaped(lowpass(exhaust + 0.3 * hiss(7 * revs, 1), 3500), 0.4, 0.7, 0.6, 0.9, 1, 0.4, 0)


@family.effect("helicopter", 1.6, softer=1)
def helicopter():
    blades = (1 - cycles(curve(1.55, 8, 13, 15, 14)) % 1) ** 3
    chop = lowpass(blades, 250) * (hiss(glide(1.55, 450, 750, 550), 1) + 0.25 * buzz(curve(1.55, 100, 130, 115), 1.4))
    return shaped(chop + 0.025 * whistle(glide(1.55, 1100, 1600, 1450)), 0.5, 1, 1, 0.7, 0)
