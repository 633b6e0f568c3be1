"""The props cupboard: small sounds that several families of effects are built from. Each peaks near 1."""

from ..dsp import (
    bandpass, between, buzz, clock, glide, harmonics, hiss, layer, length, noise, normalised, resonate, ring, shaped,
    sine, struck, together, vibrato,
)  # fmt: skip


def burst(low, high, decay):
    """A tick, snap or puff of noise."""
    return normalised(struck(bandpass(noise(6 * decay), low, high), decay, rise=0.0007))


def woodblock(pitch, decay=0.018):
    body = ring((pitch, 1, decay), (pitch * 2.57, 0.35, decay / 2), (pitch * 4.1, 0.12, decay / 4))
    return normalised(together(body, 0.25 * burst(pitch, 5 * pitch, 0.002)))


def thump(pitch, decay=0.05):
    """Something soft landing. The overtones let a small speaker play it."""
    return normalised(struck(harmonics(glide(5 * decay, 1.7 * pitch, pitch, 0.9 * pitch), [1, 0.5, 0.25]), decay))


def bubble(pitch):
    """A bubble rings higher as it nears the surface, and small ones ring briefly."""
    decay = 0.008 + 12 / pitch
    return struck(sine(glide(4 * decay, pitch, 1.9 * pitch)), decay, rise=0.003)


def scatter(seconds, count, grain):
    """`count` sounds at uneven times and strengths. `grain` makes each from how far through it comes, 0 to 1."""
    moments = [(i + between(0, 0.9)) / count if i else 0 for i in range(count)]
    return normalised(layer(*((moment * seconds, between(0.35, 1) * grain(moment)) for moment in moments)))


def whistle(pitch, breath=0.12):
    return harmonics(pitch, [1, 0.08, 0.05]) + breath * hiss(pitch, 9)


def swish(seconds, *centres):
    return shaped(hiss(glide(seconds, *centres), 2.5), 0.1, 0.7, 1, 0.35, 0)


def twang(pitch, wobble, decay):
    """A plucked spring: the wobble in its pitch and its colour is what says "boing"."""
    settling = 0.5 ** (clock(length(pitch)) / (2 * decay))
    tone = buzz(vibrato(pitch, wobble, 0.13 * settling), 1.1)
    return normalised(struck(0.25 * tone + resonate(tone, vibrato(4.5 * pitch, wobble, 0.5 * settling), 4), decay))


def reed(pitch, *resonances):
    """A buzzing reed in a hollow body: horns, squeakers and beaks."""
    tone = buzz(pitch, 0.7)
    return normalised(sum(resonate(tone, centre, 4) for centre in resonances))
