#!/usr/bin/env python3
"""Lays rendered pictures out on a labelled sheet, to be looked at side by side."""

import argparse
import base64
import re
import struct
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

from svgTree import SVG, make

GAP = 12
LABEL_HEIGHT = 16
LETTER_WIDTH = 6.5


def layOut(pictures, arguments):
    """Returns the sheet's elements, row after row, and its height."""
    elements, x, y, rowHeight = [], GAP, GAP, 0
    for name, path in pictures:
        data = path.read_bytes()
        pixels = struct.unpack(">II", data[16:24])
        scale = min(arguments.scale / 2, (arguments.fit or arguments.width - 2 * GAP) / max(pixels))
        width, height = (side * scale for side in pixels)
        cell = max(width, len(name) * LETTER_WIDTH)
        if x + cell > arguments.width and x > GAP:
            x, y, rowHeight = GAP, y + rowHeight + GAP, 0
        label = make("text", x=x, y=y + 11, font_family="sans-serif", font_size=11, fill="#3b2a4a")
        label.text = name
        box = {"x": x, "y": y + LABEL_HEIGHT, "width": width, "height": height}
        elements += [label, make("image", href="data:image/png;base64," + base64.b64encode(data).decode(), **box)]
        if arguments.boxes:
            elements.append(make("rect", fill="none", stroke="#3b2a4a", stroke_opacity=.3, **box))
        x, rowHeight = x + cell + GAP, max(rowHeight, height + LABEL_HEIGHT)
    return elements, round(y + rowHeight + GAP)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the folder that render.py wrote to")
    parser.add_argument("sheet", type=Path, help="the PNG to write")
    parser.add_argument("filters", nargs="*", help="regular expressions, matched from the start of a picture's name")
    parser.add_argument("--scale", type=float, default=2, help="pixels to a content unit")
    parser.add_argument("--fit", type=int, help="shrink larger pictures to this many pixels")
    parser.add_argument("--ground", default="#c4e8fb", help="the colour behind the pictures")
    parser.add_argument("--width", type=int, default=1800, help="the sheet's width in pixels")
    parser.add_argument("--boxes", action="store_true", help="outline each picture's box")
    arguments = parser.parse_intermixed_args()

    images = arguments.folder / "Images"
    named = sorted((str(path.relative_to(images)).removesuffix("@2x.png"), path) for path in images.rglob("*@2x.png"))
    pictures = [each for each in named if re.match("|".join(arguments.filters), each[0])]
    if not pictures:
        parser.error("no picture matches")
    elements, height = layOut(pictures, arguments)
    sheet = make("svg", elements, xmlns=SVG, width=arguments.width, height=height)
    subprocess.run(["rsvg-convert", "--unlimited", "-b", arguments.ground, "-o", arguments.sheet],
                   input=ET.tostring(sheet), check=True)


if __name__ == "__main__":
    main()
