"""The configuration that the documents offer a player starts a game that can be played."""
import json
import tempfile
import unittest
from pathlib import Path

from programs import drive

SAMPLE = Path(__file__).resolve().parents[2] / "docs/sample-config.json"


class SampleConfigTest(unittest.TestCase):
    def test_the_sample_leads_past_the_login_into_a_fight(self):
        with tempfile.TemporaryDirectory() as folder:
            played = drive(Path(folder), "start Soldier", "play 60", "dump MyGameData", extra=["--config", SAMPLE])
        save = json.loads(played.stdout.splitlines()[-1])
        self.assertGreater(save["MyStatisticsData"]["DataSet"].get("AddUpKillEnemy", 0), 0, played.stderr)
        self.assertNotIn("网络请求失败", played.stdout + played.stderr)


if __name__ == "__main__":
    unittest.main()
