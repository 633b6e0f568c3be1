"""Runs the picture pipeline on tiny sources and looks at the files and pixels that come out."""

import itertools
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

RENDER = Path(__file__).resolve().parents[2] / "tools" / "art" / "render.py"
RED, BLUE, CLEAR = "f5483fff", "3fb6f2ff", "00000000"


def readPng(path):
    """Returns an 8-bit PNG as rows of "rrggbbaa"."""
    data = path.read_bytes()
    width, height, _, kind = struct.unpack(">IIBB", data[16:26])
    step = 4 if kind == 6 else 3
    packed = zlib.decompressobj().decompress(data[data.index(b"IDAT") + 4:])
    stride, above, rows = width * step + 1, bytes(width * step + step), []
    for y in range(height):
        row = bytearray(step) + packed[y * stride + 1:(y + 1) * stride]
        for i in range(step, len(row)):
            left, up, corner = row[i - step], above[i], above[i - step]
            paeth = min((left, up, corner), key=lambda value: abs(left + up - corner - value))
            row[i] = (row[i] + (0, left, up, (left + up) // 2, paeth)[packed[y * stride]]) % 256
        rows.append([row[i:i + step].hex().ljust(8, "f") for i in range(step, len(row), step)])
        above = row
    return rows


class RenderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.images = self.folder / "out" / "Images"
        (self.folder / "art").mkdir()

    def source(self, name, body, size=(2, 1)):
        (self.folder / "art" / name).write_text(
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:art="urn:pemberlin:art" '
            f'width="{size[0]}" height="{size[1]}">{body}</svg>')

    def render(self):
        command = [sys.executable, RENDER, "--art", self.folder / "art", "--out", self.folder / "out"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_a_broken_source_fails_by_name_until_it_is_mended(self):
        faults = {
            "unclosed.svg": '<art:image name="a"/><g>',
            "colour.svg": '<art:image name="b"/><rect fill="var(--mauve)"/>',
            "link.svg": '<art:image name="c"/><use href="gone.svg#eye"/>',
            "part.svg": '<art:image name="d" only="tail"/>',
            "font.svg": '<art:image name="e"/><text>1</text>',
            "loop.svg": '<art:image name="f"/><g id="g"><use href="#g"/></g>',
            "twice.svg": '<art:image name="g"/><art:image name="g"/>',
        }
        for name, body in faults.items():
            self.source(name, body)
        self.source("sound.svg", '<art:image name="sound"/>')
        for result, name in itertools.product([self.render(), self.render()], faults):
            self.assertEqual(result.returncode, 1)
            self.assertIn(f"{name}: error", result.stderr)
        self.assertTrue((self.images / "sound.png").exists())

    def test_only_what_changed_is_drawn_and_stale_pictures_go(self):
        self.source("part.svg", '<rect id="dot" width="2" height="1" fill="var(--red)"/>')
        self.source("user.svg", '<art:image name="user"/><use href="part.svg#dot"/>')
        self.source("other.svg", '<art:image name="other"/>')
        self.assertIn("Rendered 2 ", self.render().stdout)
        self.assertEqual(self.render().stdout, "")

        self.source("part.svg", '<rect id="dot" width="2" height="1" fill="var(--blue)"/>')
        self.assertIn("Rendered 1 ", self.render().stdout)
        self.assertEqual(readPng(self.images / "user@2x.png"), [[BLUE] * 4] * 2)

        (self.images / "user.png").unlink()
        (self.folder / "art" / "other.svg").unlink()
        self.render()
        self.assertEqual(sorted(path.name for path in self.images.iterdir()), ["user.png", "user@2x.png"])

    def test_derivations(self):
        cases = [
            ('', [RED, BLUE]),
            ('colors="red=blue blue=red"', [BLUE, RED]),
            ('only="part2"', [CLEAR, BLUE]),
            ('hide="part2"', [RED, CLEAR]),
            ('show="cover"', ["ffffffff"] * 2),
            ('box="1 0 1 1"', [BLUE]),
            ('size="4 1"', [RED, RED, BLUE, BLUE]),
            ('only="part1" flat="var(--blue)"', [BLUE, CLEAR]),
            ('each="n=1..1" only="part{n}"', [RED, CLEAR]),
        ]
        self.source("pair.svg", "".join(f'<art:image name="{i}" {case[0]}/>' for i, case in enumerate(cases)) + """
            <g><rect id="part1" width="1" height="1" fill="var(--red)"/>
               <rect id="part2" x="1" width="1" height="1" fill="var(--blue)"/></g>
            <rect id="cover" display="none" width="2" height="1" fill="#fff"/>""")
        self.assertEqual(self.render().stderr, "")
        for i, (options, pixels) in enumerate(cases):
            with self.subTest(options):
                self.assertEqual(readPng(self.images / f"{i}.png"), [pixels])

    def test_paint_outlines_a_shape_shades_its_lower_right_and_keeps_markings_inside(self):
        self.source("tile.svg", """<art:image name="tile"/>
            <g art:paint="red" art:line="1" art:shade="1" art:glow="0">
              <rect x="2" y="2" width="4" height="4"/>
              <rect class="inside" width="3" height="8" fill="var(--blue)"/>
            </g>""", size=(8, 8))
        self.render()
        dark, shade = "8e1c30ff", "d62f36ff"
        self.assertEqual(readPng(self.images / "tile.png")[3], [CLEAR, dark, BLUE, RED, RED, shade, dark, CLEAR])


if __name__ == "__main__":
    unittest.main()
