"""The command line of sound/make."""

import argparse
import multiprocessing
import sys
from itertools import groupby

from . import effects, files, music, paths, spectrograms, verify, voice

RECIPES = voice.recipes() + effects.recipes() + music.recipes()


def _make(index):
    # Recipes hold closures, which cannot be sent to another process; their positions can.
    RECIPES[index].make()


def make(recipes):
    paths.AUDIO.mkdir(parents=True, exist_ok=True)
    with multiprocessing.Pool(min(4, multiprocessing.cpu_count())) as pool:
        pool.map(_make, [RECIPES.index(recipe) for recipe in recipes], chunksize=1)
    print(f"made {len(recipes)} of {len(RECIPES)} sounds")


def draw(recipes):
    for family, members in groupby(recipes, lambda recipe: recipe.family):
        sheet = paths.SPECTROGRAMS / f"{family}.png"
        spectrograms.draw_sheet(sheet, {recipe.name: files.read(recipe.path)[0] for recipe in members})
        print(sheet)


def main():
    families = list(dict.fromkeys(recipe.family for recipe in RECIPES))
    parser = argparse.ArgumentParser(prog="sound/make", description="Remakes the sounds in resources/Audio.")
    parser.add_argument("names", nargs="*", help=f"files, without suffix, or families ({', '.join(families)})")
    instead = parser.add_mutually_exclusive_group()
    instead.add_argument("--verify", action="store_true", help="make nothing; measure all the finished files")
    instead.add_argument("--spectrograms", action="store_true", help="make nothing; draw the finished files")
    options = parser.parse_args()

    names = set(options.names or families)
    if unknown := names - {recipe.name for recipe in RECIPES} - set(families):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")
    chosen = [recipe for recipe in RECIPES if names & {recipe.name, recipe.family}]

    if options.verify:
        if faults := verify.faults(RECIPES):
            sys.exit("\n".join(f"FAULT: {fault}" for fault in faults))
        print("all sounds pass")
    elif options.spectrograms:
        draw(chosen)
    else:
        make(chosen)


if __name__ == "__main__":
    main()
