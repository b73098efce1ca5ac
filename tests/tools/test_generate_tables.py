import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))
from tablegen.cells import format_cell


class GenerateTablesTest(unittest.TestCase):
    def test_values_become_cells(self):
        cases = [
            ([1, 2], "1_2"),
            ([[1, 2], [3]], "1_2/3"),
            ([(40001, 26)], "40001_26"),
            ({"HpBuff": 0.1, "MpBuff": 2.0}, "HpBuff_0.1/MpBuff_2"),
            (0.1 + 0.2, "0.3"),
            (123456.0, "123500"),
            (123456, "123456"),
            (False, "False"),
        ]
        for value, cell in cases:
            with self.subTest(value):
                self.assertEqual(format_cell(value), cell)

    def test_a_second_run_rewrites_only_what_differs(self):
        out = Path(self.enterContext(tempfile.TemporaryDirectory()))
        command = [sys.executable, TOOLS / "generate_tables.py", "--out", out]
        subprocess.run(command, check=True)
        damaged = out / "DataTables/Map.txt"
        original = damaged.read_bytes()
        damaged.write_text("damaged")
        tables = list(out.glob("DataTables/*.txt"))
        for table in tables:
            os.utime(table, (0, 0))

        subprocess.run(command, check=True)

        self.assertEqual([table for table in tables if table.stat().st_mtime > 0], [damaged])
        self.assertEqual(damaged.read_bytes(), original)


if __name__ == "__main__":
    unittest.main()
