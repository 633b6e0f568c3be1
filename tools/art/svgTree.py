"""What every step of the picture pipeline needs to walk and build SVG trees."""

import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
ART = "{urn:pemberlin:art}"


class ArtError(Exception):
    """A source that cannot be turned into its pictures."""


def parse(path):
    """Reads an SVG file. Its tags come back without the SVG namespace, and links as plain `href`."""
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise ArtError(f"cannot read {path.name}: {error}") from error
    for element in root.iter():
        element.tag = element.tag.removeprefix("{" + SVG + "}")
        if link := element.attrib.pop("{http://www.w3.org/1999/xlink}href", None):
            element.set("href", link)
    return root


def make(tag, children=(), **attributes):
    """A new element; an underscore in an attribute's name stands for a hyphen."""
    element = ET.Element(tag, {name.replace("_", "-"): str(value) for name, value in attributes.items()})
    element.extend(children)
    return element


def find(root, elementId):
    for element in root.iter():
        if element.get("id") == elementId:
            return element
    raise ArtError(f'no element has the id "{elementId}"')


def rewrite(root, change):
    """Passes every attribute value and text below `root` through `change`."""
    for element in root.iter():
        element.attrib = {name: change(value) for name, value in element.attrib.items()}
        element.text = element.text and change(element.text)


def numbers(text):
    return [float(word) for word in text.replace(",", " ").split()]


def pairs(text):
    """Turns "a=1 b=2" into {"a": "1", "b": "2"}."""
    return dict(word.split("=", 1) for word in text.split())
