"""What is known about each file of resources/Audio: how it is made and what it must measure up to."""

import zlib
from dataclasses import dataclass
from enum import Enum
from typing import Callable

from . import dsp, files, mix, paths


class Kind(Enum):
    SPEECH = "speech"
    EFFECT = "effect"
    MUSIC = "music"


@dataclass(frozen=True)
class Recipe:
    name: str
    kind: Kind
    family: str
    render: Callable  # takes nothing and returns the samples, at any level
    level: mix.Level
    longest: float  # seconds; a loop lasts exactly this long
    loops: bool = False
    suffix: str = ".mp3"

    @property
    def path(self):
        return paths.AUDIO / (self.name + self.suffix)

    def make(self):
        dsp.reseed(zlib.crc32(self.name.encode()))
        write = files.write_loop if self.loops else files.write
        write(self.path, mix.levelled(self.render(), self.level))
