import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# Markdown links and images, and the src of an HTML image.
TARGET = re.compile(r"\]\(([^)\s]+)\)|<img [^>]*src=\"([^\"]+)\"")


class DocumentsTest(unittest.TestCase):
    def test_every_local_link_and_picture_exists(self):
        for page in [ROOT / "README.md", *sorted((ROOT / "docs").glob("*.md"))]:
            for match in TARGET.finditer(page.read_text(encoding="utf-8")):
                target = (match[1] or match[2]).split("#")[0]
                if not target or re.match(r"[a-z]+:", target):
                    continue
                with self.subTest(page=page.name, target=target):
                    self.assertTrue((page.parent / target).exists(), f"{page.name} names {target}, which is missing")


if __name__ == "__main__":
    unittest.main()
