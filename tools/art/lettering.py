#!/usr/bin/python3
"""Prints a text as SVG paths, so that no picture depends on installed fonts. Needs python3-fonttools."""

import argparse
import subprocess

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("text")
    parser.add_argument("--font", default="Quicksand:bold", help="a fontconfig pattern, such as Andika:bold")
    parser.add_argument("--size", type=float, default=40)
    parser.add_argument("--at", type=float, nargs=2, default=(0, 0), metavar=("X", "Y"), help="middle of the baseline")
    parser.add_argument("--spacing", type=float, default=0, help="extra room between letters")
    parser.add_argument("--letters", action="store_true", help="one path for each letter")
    arguments = parser.parse_args()

    font = TTFont(subprocess.check_output(["fc-match", "-f", "%{file}", arguments.font], text=True))
    glyphSet = font.getGlyphSet()
    glyphs = [glyphSet[font.getBestCmap()[ord(letter)]] for letter in arguments.text]
    scale = arguments.size / font["head"].unitsPerEm
    advances = [glyph.width * scale + arguments.spacing for glyph in glyphs]
    width = sum(advances) - arguments.spacing

    x, outlines = arguments.at[0] - width / 2, []
    for glyph, advance in zip(glyphs, advances):
        pen = SVGPathPen(glyphSet, ntos=lambda number: f"{round(number, 1):g}")
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, x, arguments.at[1])))
        outlines.append(pen.getCommands())
        x += advance
    print(f'<!-- "{arguments.text}", {width:.0f} wide -->')
    for outline in filter(None, outlines if arguments.letters else ["".join(outlines)]):
        print(f'<path d="{outline}"/>')


if __name__ == "__main__":
    main()
