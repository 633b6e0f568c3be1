"""Turns a source and one of its <art:image> declarations into plain SVG, and that into PNG files."""

import subprocess
import xml.etree.ElementTree as ET

from paint import Painter
from palette import swapColours
from reuse import Borrower
from svgTree import ART, SVG, ArtError, find, make, numbers, pairs, parse, rewrite

SCALES = {"": 1, "@2x": 2}
OPTIONS = {"name", "box", "size", "only", "hide", "show", "colors", "flat", "with", "each"}
NOT_DRAWN = {"defs", "style", "clipPath", "mask", "linearGradient", "radialGradient", "filter", "pattern"}


def fillIn(text, values):
    for name, value in values.items():
        text = text.replace("{" + name + "}", value)
    return text


def declaredImages(path):
    """The options of every image that a source yields, with `each` spelled out."""
    images = []
    for declaration in parse(path).iter(ART + "image"):
        options = declaration.attrib
        if "name" not in options or options.keys() - OPTIONS:
            raise ArtError(f"<art:image> takes a name and any of {sorted(OPTIONS)}, not {sorted(options)}")
        rounds = [{}]
        for name, span in pairs(options.get("each", "")).items():
            first, dots, last = span.partition("..")
            choices = range(int(first), int(last) + 1) if dots else span.split(",")
            rounds = [{**values, name: str(choice)} for values in rounds for choice in choices]
        for values in rounds:
            values.update(pairs(fillIn(options.get("with", ""), values)))
            images.append({**{name: fillIn(text, values) for name, text in options.items()}, "with": values})
    return images


def outputsOf(image):
    return [f"Images/{image['name']}{suffix}.png" for suffix in SCALES]


def keepOnly(parent, ids):
    """Drops whatever is neither one of `ids`, nor inside one, nor around one."""
    for child in list(parent):
        if child.get("id") in ids or child.tag in NOT_DRAWN:
            continue
        if any(element.get("id") in ids for element in child.iter()):
            keepOnly(child, ids)
        else:
            child.set("display", "none")


def select(root, image):
    only, hide, show = (image.get(option, "").split() for option in ("only", "hide", "show"))
    for elementId in only + hide + show:
        find(root, elementId)
    for element in root.iter():
        if element.get("id") in only + show:
            element.attrib.pop("display", None)
        if element.get("id") in hide:
            element.set("display", "none")
    if only:
        keepOnly(root, only)


def flatten(root, colour):
    """Makes the drawing its own silhouette."""
    x, y, width, height = numbers(root.get("viewBox"))
    steps = [make("feFlood", flood_color=colour), make("feComposite", in2="SourceAlpha", operator="in")]
    root[:] = [make("filter", steps, id="picture.flat", filterUnits="userSpaceOnUse", x=x, y=y, width=width,
                    height=height, color_interpolation_filters="sRGB"),
               make("g", list(root), filter="url(#picture.flat)")]


def compose(path, image, palette):
    """Returns the image as a plain SVG tree, and the other sources that went into it."""
    root = parse(path)
    root[:] = [child for child in root if child.tag != ART + "image"]
    rewrite(root, lambda text: fillIn(text, image["with"]))
    borrower = Borrower(path, root)
    borrower.resolve()
    if any(element.tag == "text" for element in root.iter()):
        raise ArtError("<text> depends on the machine's fonts; use tools/art/lettering.py")
    select(root, image)
    root.set(ART + "colors", image.get("colors", ""))
    swapColours(root)
    Painter(root, palette).paintAll()

    size = f"{root.get('width')} {root.get('height')}"
    root.set("viewBox", image.get("box") or root.get("viewBox") or f"0 0 {size}")
    width, height = numbers(image.get("size") or image.get("box") or size)[-2:]
    root.attrib.update(xmlns=SVG, width=str(width), height=str(height), preserveAspectRatio="none")
    if "flat" in image:
        flatten(root, image["flat"])
    root.insert(0, make("style"))
    root[0].text = palette.rules
    palette.resolve(root)
    return root, list(borrower.files)


def draw(path, image, palette, out):
    """Writes the image at every scale, and returns the other sources that went into it."""
    root, borrowed = compose(path, image, palette)
    width, height = (max(1, round(float(root.get(side)))) for side in ("width", "height"))
    for output, scale in zip(outputsOf(image), SCALES.values()):
        root.attrib.update(width=str(width * scale), height=str(height * scale))
        result = subprocess.run(["rsvg-convert"], input=ET.tostring(root), capture_output=True)
        if result.returncode:
            raise ArtError(result.stderr.decode().strip())
        (out / output).parent.mkdir(parents=True, exist_ok=True)
        (out / output).write_bytes(result.stdout)
    return borrowed
