"""The named colours of the house stylesheet, their tones, and swapping one colour for another."""

import colorsys
import re

from svgTree import ART, ArtError, pairs, rewrite

VARIABLE = re.compile(r"var\(--(#?\w+)(?:-(\w+))?\)")


def channels(colour):
    return [int(colour[index:index + 2], 16) / 255 for index in (1, 3, 5)]


def toHex(rgb):
    return "#" + "".join(f"{round(255 * min(1, max(0, value))):02x}" for value in rgb)


def derivedTone(colour, tone):
    """A tone of a colour for which the stylesheet gives none."""
    rgb = channels(colour)
    if tone in ("light", "pale"):
        return toHex(value + (1 - value) * (0.35 if tone == "light" else 0.72) for value in rgb)
    if tone in ("shade", "dark"):
        hue, saturation, value = colorsys.rgb_to_hsv(*rgb)
        richer, darker = (0.1, 0.88) if tone == "shade" else (0.22, 0.56)
        return toHex(colorsys.hsv_to_rgb(hue, min(1, saturation + richer), value * darker))
    raise ArtError(f'there is no tone "{tone}"')


class Palette:
    def __init__(self, stylesheet):
        self.colours = dict(re.findall(r"--([\w-]+):\s*(#[0-9a-f]{6})", stylesheet))
        self.rules = re.sub(r":root\s*{[^}]*}", "", stylesheet)

    def tone(self, name, tone=None):
        """`name` is a colour of the stylesheet or "#rrggbb"."""
        base = name if re.fullmatch(r"#[0-9a-fA-F]{6}", name) else self.colours.get(name)
        if base is None:
            raise ArtError(f'there is no colour "{name}"')
        return (self.colours.get(f"{name}-{tone}") or derivedTone(base, tone)) if tone else base

    def resolve(self, root):
        rewrite(root, lambda text: VARIABLE.sub(lambda match: self.tone(*match.groups()), text))


def swapColours(parent):
    """Carries out every art:colors, the innermost first."""
    for child in parent:
        swapColours(child)
    swaps = pairs(parent.attrib.pop(ART + "colors", ""))
    if not swaps:
        return
    rewrite(parent, lambda text: re.sub(r"(?<=var\(--)\w+", lambda match: swaps.get(match[0], match[0]), text))
    for element in parent.iter():
        if element.get(ART + "paint") in swaps:
            element.set(ART + "paint", swaps[element.get(ART + "paint")])
