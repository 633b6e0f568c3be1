#!/usr/bin/env python3
"""Renders the sources under art/ to OUT/Images, in parallel and only where something changed."""

import argparse
import functools
import hashlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from palette import Palette
from picture import declaredImages, draw, outputsOf
from svgTree import ArtError

TOOLS = Path(__file__).resolve().parent
ART_FOLDER = TOOLS.parents[1] / "art"
STYLESHEET = ART_FOLDER / "shared" / "house.css"
RECIPE = [STYLESHEET] + [TOOLS / f"{name}.py" for name in ("paint", "palette", "picture", "reuse", "svgTree")]
FAULTS = (ArtError, ValueError, OSError)


@functools.cache
def digest(path):
    return hashlib.sha1(path.read_bytes()).hexdigest() if path.is_file() else ""


class Build:
    """One run. `record` keeps, for each source, the files it yielded and the hashes of all that went into them."""

    def __init__(self, art, out):
        self.art = art
        self.out = out
        self.errors = {}
        self.recordFile = out / ".artRecord.json"
        self.recipe = hashlib.sha1("".join(map(digest, RECIPE)).encode()).hexdigest()
        try:
            self.record = json.loads(self.recordFile.read_text())
        except (OSError, ValueError):
            self.record = {}

    def run(self, filters):
        """Returns the number of images drawn."""
        before = self._outputs()
        sources = sorted(str(path.relative_to(self.art)) for path in self.art.rglob("*.svg"))
        self.record = {source: self.record[source] for source in sources if source in self.record}
        wanted = [source for source in sources if not filters or any(word in source for word in filters)]
        plans = self._plan([source for source in wanted if not self._isFresh(source)])
        if plans:
            self._draw(plans)
        for stale in before - self._outputs():
            (self.out / stale).unlink(missing_ok=True)
        self.out.mkdir(parents=True, exist_ok=True)
        self.recordFile.write_text(json.dumps(self.record))
        return sum(map(len, plans.values()))

    def _outputs(self):
        return {output for entry in self.record.values() for output in entry["outputs"]}

    def _isFresh(self, source):
        entry = self.record.get(source, {})
        return (entry.get("recipe") == self.recipe
                and all(digest(self.art / name) == known for name, known in entry["inputs"].items())
                and all((self.out / output).exists() for output in entry["outputs"]))

    def _plan(self, sources):
        plans = {}
        for source in sources:
            try:
                plans[source] = declaredImages(self.art / source)
                self.record[source] = {"outputs": [name for image in plans[source] for name in outputsOf(image)]}
            except FAULTS as error:
                self.errors[source] = error
        owners = {}
        for source, entry in self.record.items():
            for output in entry["outputs"]:
                if output in owners:
                    self.errors[source] = self.errors[owners[output]] = f"{output} is declared twice"
                owners[output] = source
        for source in self.errors.keys() & self.record.keys():
            self.record[source].pop("recipe", None)
        return {source: images for source, images in plans.items() if source not in self.errors}

    def _draw(self, plans):
        palette = Palette(STYLESHEET.read_text())
        for path in self.art.rglob("*.svg"):
            digest(path)  # Taken now, so that a source saved while we draw is drawn again next time.
        with ProcessPoolExecutor() as pool:
            jobs = {source: [pool.submit(draw, self.art / source, image, palette, self.out) for image in images]
                    for source, images in plans.items()}
            for source, futures in jobs.items():
                try:
                    paths = {self.art / source}.union(*(future.result() for future in futures))
                    inputs = {os.path.relpath(path, self.art): digest(path) for path in paths}
                    self.record[source].update(recipe=self.recipe, inputs=inputs)
                except FAULTS as error:
                    self.errors[source] = error


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that receives Images/")
    parser.add_argument("--art", type=Path, default=ART_FOLDER, help="the folder of the sources")
    parser.add_argument("filters", nargs="*", help="render only sources whose path holds one of these words")
    arguments = parser.parse_args()

    build = Build(arguments.art.resolve(), arguments.out)
    if count := build.run(arguments.filters):
        print(f"Rendered {count} pictures")
    for source, error in build.errors.items():
        print(f"{build.art / source}: error: {error}", file=sys.stderr)
    return 1 if build.errors else 0


if __name__ == "__main__":
    sys.exit(main())
