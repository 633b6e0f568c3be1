"""How a function that renders an effect becomes a file."""

from .. import dsp, mix
from ..recipe import Kind, Recipe


class Family:
    def __init__(self, name):
        self.name = name
        self.recipes = []

    def effect(self, name, seconds, softer=0, **arguments):
        """Makes the file `name` of the function, called with `arguments`.

        Whatever rings on is faded out by `seconds`. The effect is `softer` dB under the usual level.
        """

        def register(function):
            def render():
                sound = dsp.trimmed(dsp.highpass(function(**arguments), 70))
                return dsp.cut(sound, seconds, fall=seconds / 4) if dsp.length(sound) > seconds else sound

            self._add(name, render, seconds, softer)
            return function

        return register

    def loop(self, name, seconds, softer=0):
        """Makes a seamless WAV loop of the function, which is given the length to fill."""

        def register(function):
            self._add(name, lambda: dsp.looped(function(seconds), seconds), seconds, softer, loops=True, suffix=".wav")
            return function

        return register

    def _add(self, name, render, seconds, softer, **form):
        self.recipes.append(Recipe(name, Kind.EFFECT, self.name, render, mix.EFFECT.softer(softer), seconds, **form))
