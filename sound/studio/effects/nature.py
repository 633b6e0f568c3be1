"""Wind, water and sand."""

from ..dsp import between, glide, hiss, layer, lowpass, room, shaped, together, wander
from .family import Family
from .props import bubble, burst, scatter, swish

family = Family("nature")


@family.effect("wind2", 1.5, softer=3)
def breeze():
    gust = glide(1.5, 380, 620, 820, 640, 720, 420) * (1 + 0.05 * wander(1.5, 7))
    return shaped(hiss(gust, 12) + 0.4 * hiss(1.6 * gust, 14) + 0.35 * hiss(gust, 1), 0.15, 0.8, 1, 0.7, 0.5, 0)


def _bubbling(seconds, count, low, high):
    """Bubbles that get smaller, and so higher, as they go."""
    return room(scatter(seconds, count, lambda through: bubble((low + through * (high - low)) * between(0.7, 1.4))))


@family.effect("bubbles", 1.3, softer=2)
def bubbles_float_in():
    return _bubbling(1.1, 16, 340, 700)


@family.effect("bubblesSmall", 0.6, softer=2)
def fizz_of_bubbles():
    return _bubbling(0.42, 10, 750, 1500)


@family.effect("bubblesPass", 1.4, softer=1)
def bubbles_rush_past():
    return shaped(together(_bubbling(1.2, 70, 300, 1100), 0.35 * swish(1.3, 250, 600, 900)), 0.5, 1, 1, 0.7, 0.2)


@family.effect("waves", 3.0, softer=4)
def waves():
    def wave(seconds):
        swell = shaped(hiss(glide(seconds, 300, 750, 520, 300), 0.8), 0.15, 1, 0.5, 0.2, 0)
        foam = shaped(hiss(glide(seconds, 1400, 2600, 3800), 0.8), 0, 0.3, 0.6, 0.25, 0)
        return lowpass(swell + 0.7 * foam, 6000)

    return layer((0, wave(1.8)), (1.25, 0.8 * wave(1.7)), (0.5, 0.1 * _bubbling(2.0, 18, 600, 900)))


@family.effect("sand", 0.9, softer=4)
def sand_pours():
    grains = scatter(0.85, 420, lambda _: burst(between(1800, 3500), 7500, 0.0015))
    return layer((0, 0.7 * burst(400, 2200, 0.04)), (0, shaped(grains, 0.6, 1, 0.8, 0.4, 0)))
