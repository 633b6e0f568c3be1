"""Gives a shape marked art:paint the house look: outline, glow, markings, and shade to the lower right."""

import copy

from palette import channels, toHex
from svgTree import ART, make, numbers

LINE = 4
SHADE = 7
EVERYWHERE = {"x": -4000, "y": -4000, "width": 8000, "height": 8000}
GEOMETRY = {"d", "points", "x", "y", "width", "height", "cx", "cy", "r", "rx", "ry", "x1", "y1", "x2", "y2",
            "fill-rule", ART + "tube"}


def coat(shapes, colour, grow=0, **attributes):
    """The shapes in one flat colour, `grow` units fatter all round."""
    group = make("g", copy.deepcopy(shapes), fill=colour, stroke=colour, stroke_width=2 * grow,
                 stroke_linejoin="round", stroke_linecap="round", **attributes)
    for element in group.iter():
        element.attrib.pop("id", None)
        if width := element.attrib.pop(ART + "tube", None):
            element.attrib.update({"fill": "none", "stroke-width": str(float(width) + 2 * grow)})
    return group


class Painter:
    def __init__(self, root, palette):
        self.root = root
        self.palette = palette
        fade = [make("stop", offset=at, stop_color="#fff", stop_opacity=alpha) for at, alpha in ((0, .9), (1, 0))]
        self.definitions = make("defs", [
            make("radialGradient", fade, id="paint.fade", cx=.32, cy=.24, r=.62),
            make("mask", [make("rect", width=1, height=1, fill="url(#paint.fade)")],
                 id="paint.glow", maskContentUnits="objectBoundingBox")])

    def paintAll(self):
        for element in reversed(list(self.root.iter())):
            if ART + "paint" in element.attrib:
                self._paint(element)
        self.root.append(self.definitions)

    def _mask(self, *content):
        maskId = f"paint.{len(self.definitions)}"
        self.definitions.append(make("mask", content, id=maskId, maskUnits="userSpaceOnUse", **EVERYWHERE))
        return f"url(#{maskId})"

    def _paint(self, element):
        name = element.attrib.pop(ART + "paint")
        line = float(element.attrib.pop(ART + "line", LINE))
        shade = numbers(element.attrib.pop(ART + "shade", str(SHADE)))
        glow = float(element.attrib.pop(ART + "glow", 1))
        shapes, markings = self._takeApart(element)
        base = self.palette.tone(name)

        if line:
            element.append(coat(shapes, self.palette.tone(name, "dark"), line))
        element.append(coat(shapes, base))
        # A tube's box is that of its centre line, which would cut the glow off square.
        if glow and not any(ART + "tube" in part.attrib for shape in shapes for part in shape.iter()):
            element.append(coat(shapes, self.palette.tone(name, "light"), mask="url(#paint.glow)", opacity=glow))
        if markings:
            element.append(make("g", markings, mask=self._mask(coat(shapes, "#fff"))))
        if any(shade):
            # Multiplied in, so that the base becomes its shade tone and the markings darken with it.
            tones = zip(channels(self.palette.tone(name, "shade")), channels(base))
            factor = toHex(dark / bright if bright else 1 for dark, bright in tones)
            lit = coat(shapes, "#000", transform=f"translate({-shade[0]} {-shade[-1]})")
            crescent = self._mask(make("rect", fill="#fff", **EVERYWHERE), lit)
            element.append(make("g", [coat(shapes, factor, mask=crescent)], style="mix-blend-mode:multiply"))

    @staticmethod
    def _takeApart(element):
        """Leaves `element` an empty group, and returns the shapes and the markings that it held."""
        if element.tag != "g":
            moved = (GEOMETRY | {"transform"}) & element.attrib.keys()
            shape = make(element.tag)
            shape.attrib = {name: element.attrib.pop(name) for name in sorted(moved)}
            element.tag = "g"
            return [shape], []
        markings = [child for child in element if "inside" in child.get("class", "").split()]
        shapes = make("g", [child for child in element if child not in markings])
        if width := element.attrib.pop(ART + "tube", None):
            shapes.set(ART + "tube", width)
        del element[:]
        return [shapes], markings
