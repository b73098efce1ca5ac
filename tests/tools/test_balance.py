"""What tools/balance.py writes into docs/balance.md, and what its check holds against the page."""
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))
import balance  # noqa: E402
from balance import HOUR, Run, Sample  # noqa: E402


def run(profession, rebirth_hours, megabytes=50.0):
    """A made-up game: a kill, a boss, a rebirth at the hour given and the last task an hour later."""
    def sample(seconds, kills, maps, rebirths=0, is_done=False):
        return Sample(seconds, megabytes, kills, 0, rebirths, 1, maps, 1, is_done, ())
    return Run(profession, [sample(0, 0, 0), sample(10, 1, 0), sample(100, 5, 1),
                            sample(rebirth_hours * HOUR, 50, 5, 1), sample((rebirth_hours + 1) * HOUR, 60, 6, 1, True)],
               True)


class BalancePage(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.runs = {1: [run("Soldier", 10), run("Master", 11)], 2: [run("Soldier", 9), run("Master", 12.5)]}
        self.page = f"# Balance\n\nBefore.\n\n{balance.measured(self.runs)}\n\nAfter.\n"
        self.plot = folder / "balance.svg"
        self.plot.write_text(balance.plot(self.runs[1]))

    def test_the_page_keeps_what_lies_around_the_measured_part_and_says_it_over_the_seeds(self):
        before, inside, after = balance.split_page(self.page)
        self.assertEqual((before, after), ("# Balance\n\nBefore.\n\n", "\n\nAfter.\n"))
        self.assertIn("| rebirth 1 | 10.0 h | 11.0 h |", inside)
        self.assertIn("Over seeds 1 to 2 the first rebirth came after 9.0 to 12.5 hours and the last main task after "
                      "10.0 to 13.5 hours", " ".join(inside.split()))

    def test_the_check_finds_a_changed_figure_and_plot_but_no_change_of_memory(self):
        self.assertEqual(balance.disagreements(self.page, self.runs[1], self.plot), [])
        self.assertEqual(balance.disagreements(self.page, [run("Soldier", 10, 52.0), run("Master", 11, 49.0)],
                                               self.plot), [])

        later = [run("Soldier", 10), run("Master", 11.5)]
        found = balance.disagreements(self.page, later, self.plot)
        self.assertIn("-| rebirth 1 | 10.0 h | 11.0 h |", found)
        self.assertIn("+| rebirth 1 | 10.0 h | 11.5 h |", found)
        self.assertTrue(found[-1].endswith("is not the plot that this build draws."))

    def test_a_page_without_its_marks_is_refused(self):
        for page in ("# Balance\n", self.page.replace(balance.END, ""), balance.END + "\n" + balance.BEGIN):
            with self.subTest(page=page[:40]), self.assertRaises(SystemExit):
                balance.split_page(page)


if __name__ == "__main__":
    unittest.main()
