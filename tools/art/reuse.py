"""Replaces every <use> by a copy of what it names, in the same source or another, and joins paths."""

import copy
import re

from svgTree import ART, ArtError, find, make, parse, rewrite

REFERENCE = re.compile(r"url\(#([^)]+)\)")
MAX_DEPTH = 20


class Borrower:
    """Resolves the links of one picture. `files` holds the other sources that it had to read."""

    def __init__(self, path, root):
        self.path = path
        self.root = root
        self.files = {}

    def resolve(self):
        self._inline(self.root, 0)
        self._borrowDefinitions()
        for element in self.root.iter("path"):
            if pieces := element.attrib.pop(ART + "join", None):
                element.set("d", self._joined(pieces.split()))

    def _joined(self, ids):
        first, *rest = (find(self.root, each).get("d").strip() for each in ids)
        return " ".join([first] + ["L" + data.removeprefix("M") for data in rest])

    def _open(self, name):
        """Another source, its ids prefixed with its file's name so that they cannot clash with ours."""
        path = (self.path.parent / name).resolve()
        if path not in self.files:
            root = parse(path)
            rewrite(root, lambda text: REFERENCE.sub(rf"url(#{path.stem}.\1)", text))
            for element in root.iter():
                if "id" in element.attrib:
                    element.set("id", f"{path.stem}.{element.get('id')}")
                if "href" in element.attrib:
                    file, mark, target = element.get("href").partition("#")
                    element.set("href", f"{path.parent / (file or path.name)}{mark}{target}")
                if pieces := element.get(ART + "join"):
                    element.set(ART + "join", " ".join(f"{path.stem}.{each}" for each in pieces.split()))
            self.files[path] = root
        return path.stem, self.files[path]

    def _target(self, link):
        name, _, elementId = link.partition("#")
        if not name:
            return find(self.root, elementId)
        prefix, root = self._open(name)
        if elementId:
            return find(root, f"{prefix}.{elementId}")
        return make("g", [child for child in root if child.tag not in ("defs", ART + "image")])

    def _inline(self, parent, depth):
        if depth > MAX_DEPTH:
            raise ArtError("a <use> includes itself")
        for element in parent:
            isUse = element.tag == "use"
            if isUse:
                self._replace(element, insideClip=parent.tag == "clipPath")
            self._inline(element, depth + isUse)

    def _replace(self, use, insideClip):
        target = copy.deepcopy(self._target(use.attrib.pop("href", "")))
        x, y = use.attrib.pop("x", 0), use.attrib.pop("y", 0)
        if x or y:
            use.set("transform", f"{use.get('transform', '')} translate({x} {y})")
        if insideClip:  # A clip path takes shapes only, not groups.
            transform = f"{use.get('transform', '')} {target.get('transform', '')}".strip()
            use.tag, use.attrib = target.tag, {**target.attrib, "transform": transform or "scale(1)"}
        else:
            use.tag = "g"
            use.append(target)

    def _borrowDefinitions(self):
        """Brings along the gradients, clip paths and joined pieces that the copies refer to."""
        while True:
            wanted = set()
            for element in self.root.iter():
                wanted.update(REFERENCE.findall(" ".join(element.attrib.values())))
                wanted.update(element.get(ART + "join", "").split())
            missing = wanted - {element.get("id") for element in self.root.iter()}
            if not missing:
                return
            others = make("g", self.files.values())
            definitions = make("defs", [copy.deepcopy(find(others, each)) for each in sorted(missing)])
            self.root.append(definitions)
            self._inline(definitions, 0)
