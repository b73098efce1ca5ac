"""What the documents tell a new player holds in the game: the sample configuration plays, and the README names the
buttons on the way in as the game labels them."""
import json
import re
import tempfile
import unittest
from pathlib import Path

from programs import drive

ROOT = Path(__file__).resolve().parents[2]
SAMPLE = ROOT / "docs/sample-config.json"
WAY_IN = ["m_btnAgree", "m_btnEnter", "m_btnClickClose", "m_btnEnterGame"]


class FirstStepsTest(unittest.TestCase):
    def test_the_sample_configuration_leads_past_the_login_into_a_fight(self):
        with tempfile.TemporaryDirectory() as folder:
            played = drive(Path(folder), "start Soldier", "play 60", "dump MyGameData", extra=["--config", SAMPLE])
        save = json.loads(played.stdout.splitlines()[-1])
        self.assertGreater(save["MyStatisticsData"]["DataSet"].get("AddUpKillEnemy", 0), 0, played.stderr)
        self.assertNotIn("网络请求失败", played.stdout + played.stderr)

    def test_the_readme_names_each_button_on_the_way_in(self):
        commands = []
        for name in WAY_IN:
            commands += [f"until {name} 120", "tree", f"tap {name}"]
        with tempfile.TemporaryDirectory() as folder:
            trees = drive(Path(folder), *commands).stdout
        how_to_play = ROOT.joinpath("README.md").read_text().split("## How to play")[1].split("\n## ")[0]
        for name in WAY_IN:
            # The label is the first text inside the button.
            label = re.search(rf"^( *){name} \[.*\n(?:\1 .*\n)*?\1 +\S+ \[[^]]*\] \"([^\"]+)\"", trees, re.M)[2]
            with self.subTest(button=name):
                self.assertIn(f"({label})", how_to_play)


if __name__ == "__main__":
    unittest.main()
