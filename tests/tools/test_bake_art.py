#!/usr/bin/python3
"""Runs the art baker on small sources and reads back what it wrote."""

import os
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

BAKER = Path(__file__).resolve().parents[2] / "tools" / "bake_art.py"
sys.path.insert(0, str(BAKER.parent))
from artbake.raster import write_png  # noqa: E402
DOT = """<symbol id="Dot" viewBox="0 0 20 20" data-pivot="0.5 0">
           <rect id="spot" x="2" y="4" width="6" height="6" fill="var(--colour, #f00)"/></symbol>"""


class BakeArtTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.atlases = self.root / "UI" / "SpriteAtlas"
        (self.root / "art").mkdir()

    def write(self, name, content):
        (self.root / "art" / f"{name}.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{content}</svg>')

    def bake(self):
        command = [sys.executable, BAKER, "--art", self.root / "art", "--out", self.root]
        return subprocess.run(command, env=os.environ | {"XDG_CACHE_HOME": str(self.root)}, capture_output=True, text=True)

    def find(self, atlas, path):
        return ElementTree.parse(self.atlases / f"{atlas}.xml").find(path)

    def colour(self, atlas, name):
        sprite = self.find(atlas, f"Sprite[@name='{name}']")
        with Image.open(self.atlases / f"{atlas}.png") as image:
            return image.getpixel((int(sprite.get("x")), int(sprite.get("y"))))

    def test_sprites_are_trimmed_recoloured_and_posed(self):
        self.write("A", DOT + """<variant name="Blue" of="Dot" colour="#00f"/>
            <animation name="Slide" of="Dot" frames="3">
              <track part="spot" transform="translate(0 0); translate(10 0)"/><event frame="1" key="Hit"/></animation>""")
        self.assertEqual(self.bake().returncode, 0)
        middle = self.find("A", "Sprite[@name='Slide_1']")
        self.assertEqual([middle.get(key) for key in ("w", "size", "offset", "pivot", "opaque")],
                         ["6", "20 20", "7 4", "0.5 0", "true"])
        self.assertEqual(self.find("A", "Animation/Frame[@sprite='Slide_1']/Event").get("key"), "Hit")
        self.assertEqual([self.colour("A", name) for name in ("Dot", "Blue")], [(255, 0, 0, 255), (0, 0, 255, 255)])

    def test_the_output_follows_the_sources(self):
        self.write("A", DOT)
        self.write("B", DOT)
        self.bake()
        written = (self.atlases / "A.png").stat().st_mtime_ns
        (self.root / "art" / "B.svg").unlink()
        self.bake()
        self.assertFalse((self.atlases / "B.png").exists())
        self.assertEqual((self.atlases / "A.png").stat().st_mtime_ns, written)
        self.write("_library", '<palette colour="#0f0"/>')
        self.bake()
        self.assertEqual(self.colour("A", "Dot"), (0, 255, 0, 255))

    def test_a_faulty_source_fails_the_bake(self):
        for fault, message in [
            ('<variant name="X" of="Nothing"/>', "Nothing"),
            ('<variant name="X" of="Dot" colour="var(--unset)"/>', "--unset"),
            ('<variant name="Dot" of="Dot"/>', "two sprites"),
            ('<animation name="X"><frame sprite="Lost"/></animation>', "Lost"),
        ]:
            with self.subTest(fault):
                self.write("A", DOT + fault)
                result = self.bake()
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)

    def test_a_sheet_is_written_with_every_pixel_as_it_is_and_no_row_filtered(self):
        # Clear pixels with and without colour, half and whole opacity, each channel apart; rows of an odd width.
        pixels = [(0, 0, 0, 0), (18, 52, 86, 0), (255, 0, 0, 128), (0, 255, 0, 255), (0, 0, 255, 255),
                  (2, 3, 4, 1), (255, 255, 255, 255), (127, 127, 127, 127), (160, 176, 208, 192), (1, 2, 3, 254),
                  (255, 255, 0, 64), (0, 255, 255, 255), (32, 48, 64, 16), (255, 0, 255, 255), (60, 90, 120, 159)]
        image = Image.new("RGBA", (5, 3))
        image.putdata(pixels)
        path = self.root / "sheet.png"
        write_png(image, path)
        with Image.open(path) as read:
            self.assertEqual((read.mode, read.size), ("RGBA", (5, 3)))
            self.assertEqual(list(read.getdata()), pixels)
        data = path.read_bytes()
        start = data.index(b"IDAT")
        rows = zlib.decompress(data[start + 4 : start + 4 + int.from_bytes(data[start - 4 : start], "big")])
        self.assertEqual([rows[row * 21] for row in range(3)], [0, 0, 0])


if __name__ == "__main__":
    unittest.main()
