"""Where the sources are read from and the results are written to."""

from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1]
SCRIPT = SOURCES / "script.txt"
SCORES = SOURCES / "scores"
AUDIO = SOURCES.parent / "resources" / "Audio"
SPECTROGRAMS = SOURCES.parent / "build" / "spectrograms"
