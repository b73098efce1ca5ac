import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import bake_words


class BakeWordsTest(unittest.TestCase):
    def bake(self, corrections="", **files):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        sources = {f"ChineseSimplified/Words/{name}.txt": text for name, text in files.items()}
        for name, text in {**sources, "ChineseTraditional/Corrections.txt": corrections}.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text, encoding="utf-8")
        bake_words.bake(self.root, self.root / "out")

    def read(self, language, name):
        tree = ElementTree.parse(self.root / f"out/Localization/{language}/Dictionaries/{name}.xml")
        return {s.get("Key"): s.get("Value") for s in tree.findall(f"Dictionary[@Language='{language}']/String")}

    def test_texts_survive_and_only_prose_is_converted(self):
        self.bake(
            corrections="高階\t高級\n",
            Bag='# note\n\n金币 "x" \t<color=金币>{0:个}金币</color>\\n& 龙 \nEmpty\t\n',
            Shop="Fine\t高级\r\n",
            Builtin="Confirm\t确定",
        )
        self.assertEqual(
            self.read("ChineseSimplified", "Default"),
            {'金币 "x" ': "<color=金币>{0:个}金币</color>\n& 龙 ", "Empty": "", "Fine": "高级"},
        )
        self.assertEqual(
            self.read("ChineseTraditional", "Default"),
            {'金币 "x" ': "<color=金币>{0:个}金幣</color>\n& 龍 ", "Empty": "", "Fine": "高級"},
        )
        self.assertEqual(self.read("ChineseTraditional", "Builtin"), {"Confirm": "確定"})

    def test_faults_name_their_places(self):
        for files, message in [
            ({"Bag": "A\t甲\nB\t乙", "Shop": "B\t丙"}, r"Shop.txt:1: .*'B'.*Bag.txt:2"),
            ({"Bag": "A\t甲", "Builtin": "A\t乙"}, r"Builtin.txt:1: .*Bag.txt:1"),
            ({"Bag": "\nA 甲"}, r"Bag.txt:2: expected"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(bake_words.WordsError, message):
                self.bake(**files)
