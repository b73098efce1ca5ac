#!/usr/bin/env python3
"""Lets the driver's reference player play each profession, and prints when it reached what. See docs/balance.md.

With --page it writes the measured part of that page and its plot; with --check it plays the page's first seed again
and fails when the page says otherwise.
"""

import argparse
import contextlib
import difflib
import json
import re
import subprocess
import sys
import tempfile
import textwrap
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

from tablegen import curves, ids

ROOT = Path(__file__).resolve().parent.parent
MINUTE, HOUR = 60, 3600
DUNGEON_MAPS = curves.GROUND_MAP
MAPS_PER_LIFE = len(curves.DIFFICULTIES) * DUNGEON_MAPS
COLORS = ("#c8443c", "#3c6ec8", "#3c9a50")
PAGE_SEEDS = (1, 2, 3)
PAGE_HOURS = 60
BEGIN = "<!-- From here to the end mark, tools/balance.py --page writes this page. -->"
END = "<!-- The end of what tools/balance.py writes. -->"
# What the process holds moves a little from run to run and from build to build, so the check leaves it out.
UNCHECKED_ROWS = ("memory after an hour", "memory at the end")


class Sample(NamedTuple):
    """What the save says at one moment."""

    seconds: float
    megabytes: float
    kills: int
    deaths: int
    rebirths: int
    difficulty: int
    maps_beaten: int  # over all difficulties and lives
    task: int
    is_done: bool  # with the last main task
    worn: tuple

    @property
    def novelty(self):
        return self.maps_beaten, self.task, self.worn


class Game:
    """A driver that has been started, and what it plays."""

    def __init__(self, process, profession):
        self.process, self.profession = process, profession

    def play(self, seconds):
        """Answers None when the driver has given up."""
        with contextlib.suppress(BrokenPipeError):
            print(f"play {seconds}\ndump MyGameData\ndump MyResData", file=self.process.stdin, flush=True)
        answers = [self.process.stdout.readline() for _ in range(2)]
        return self.read(*map(json.loads, answers)) if all(answers) else None

    def read(self, save, resources):
        hero = save["MyHeroDatas"]["MyHeroSet"][self.profession]
        counts = save["MyStatisticsData"]["DataSet"]
        records = hero["MyMapChallengeData"]["AllChallengeDataSet"]
        beaten = sum(len(times) for number, times in records.items() if int(number) < DUNGEON_MAPS)
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        task = hero["MyTaskData"]["TaskMain"]
        worn = [resources["AllEquipmentDatas"][str(res_id)] for res_id in hero["EquipFieldData"].values() if res_id]
        return Sample(
            seconds=save["TotalGameTime"],
            megabytes=int(re.search(r"VmRSS:\s*(\d+)", status)[1]) / 1024,
            kills=counts.get("AddUpKillEnemy", 0),
            deaths=counts.get("AddUpDeath", 0),
            rebirths=hero["SamsaraCount"],
            difficulty=hero["DifficultyLevel"],
            maps_beaten=hero["SamsaraCount"] * MAPS_PER_LIFE + beaten,
            task=task["TaskID"],
            is_done=task["ConfirmFinished"],
            worn=tuple((piece["ResID"], piece["StarLevel"], piece["StarCount"]) for piece in worn),
        )


class Run(NamedTuple):
    profession: str
    samples: list
    is_clean: bool  # no stall, error line or missing word

    def first(self, condition):
        return next((sample.seconds for sample in self.samples if condition(sample)), None)

    def longest_lull(self, rebirths):
        """The longest time of that life without a new map, difficulty, main task, piece or star."""
        life = [sample for sample in self.samples if sample.rebirths == rebirths]
        news = [b.seconds for a, b in zip(life, life[1:]) if a.novelty != b.novelty]
        times = [life[0].seconds, *news, life[-1].seconds] if life else []
        return max((b - a for a, b in zip(times, times[1:])), default=None)


def step_after(sample):
    """Looks closely at the start. Later steps are long enough for the player to notice a stall."""
    return 1 if sample.kills == 0 else 5 if sample.maps_beaten == 0 else 5 * MINUTE


def play(options, profession, seed):
    with tempfile.TemporaryDirectory() as scratch:
        folder = (options.saves or Path(scratch)) / f"{profession}-{seed}"
        command = [options.driver, "--data-dir", folder, "--seed", str(seed), "--now", "2031-03-10T12:00:00"]
        with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as process:
            print(f"start {profession}", file=process.stdin)
            game, samples = Game(process, profession), []
            while sample := game.play(step_after(samples[-1]) if samples else 1):
                samples.append(sample)
                if sample.is_done or sample.seconds >= options.hours * HOUR:
                    break
        return Run(profession, samples, process.returncode == 0)


def duration(seconds):
    if seconds is None:
        return "-"
    if seconds < 2 * MINUTE:
        return f"{seconds:.0f} s"
    return f"{seconds / MINUTE:.1f} min" if seconds < HOUR else f"{seconds / HOUR:.1f} h"


def milestones(run):
    times = {"first kill": run.first(lambda s: s.kills), "first boss": run.first(lambda s: s.maps_beaten)}
    for level in curves.DIFFICULTIES[1:]:
        times[f"difficulty {level}"] = run.first(lambda s: s.difficulty >= level)
    for count in curves.REBIRTHS[1:]:
        times[f"rebirth {count}"] = run.first(lambda s: s.rebirths >= count)
    times["last main task"] = run.first(lambda s: s.is_done)
    for count in curves.REBIRTHS:
        times[f"longest lull, life {count + 1}"] = run.longest_lull(count)
    last = run.samples[-1]
    after_hour = next((sample for sample in run.samples if sample.seconds >= HOUR), last)
    return {
        **{name: duration(seconds) for name, seconds in times.items()},
        "played": f"{duration(last.seconds)}, to task {last.task}",
        "kills, deaths": f"{last.kills}, {last.deaths}",
        "memory after an hour": f"{after_hour.megabytes:.1f} MB",
        "memory at the end": f"{last.megabytes:.1f} MB",
        "stalls and error lines": "none" if run.is_clean else "SOME",
    }


def table(runs):
    columns = [milestones(run) for run in runs]
    rows = [["", *(run.profession for run in runs)], ["---"] * (len(runs) + 1)]
    rows += [[name, *(column[name] for column in columns)] for name in columns[0]]
    return "\n".join(f"| {' | '.join(row)} |" for row in rows if set(row[1:]) != {"-"})


def hours(seconds):
    return f"{seconds / HOUR:.1f}"


def over_seeds(runs_by_seed):
    """One sentence on the spread over all the seeds played."""
    runs = [run for runs in runs_by_seed.values() for run in runs]
    rebirths = [run.first(lambda s: s.rebirths >= 1) for run in runs]
    ends = [run.first(lambda s: s.is_done) for run in runs]
    lulls = [run.longest_lull(count) for run in runs for count in curves.REBIRTHS]
    if None in rebirths or None in ends:
        return f"Over seeds {min(runs_by_seed)} to {max(runs_by_seed)} some profession never finished the last main task."
    return (f"Over seeds {min(runs_by_seed)} to {max(runs_by_seed)} the first rebirth came after {hours(min(rebirths))} "
            f"to {hours(max(rebirths))} hours and the last main task after {hours(min(ends))} to {hours(max(ends))} "
            f"hours, and the longest lull was {hours(max(lull for lull in lulls if lull is not None))} hours.")


def measured(runs_by_seed):
    """The part of docs/balance.md that the tool writes."""
    first = min(runs_by_seed)
    return "\n\n".join([
        BEGIN,
        f"Seed {first}, played for at most {PAGE_HOURS} hours. Times after the first boss are read every five minutes.",
        table(runs_by_seed[first]),
        textwrap.fill(over_seeds(runs_by_seed), 120),
        END,
    ])


def split_page(text):
    """The page before, in and after the part that the tool writes."""
    if text.count(BEGIN) != 1 or text.count(END) != 1 or text.index(BEGIN) > text.index(END):
        sys.exit(f"The page needs one line '{BEGIN}' and, after it, one line '{END}'.")
    before, rest = text.split(BEGIN)
    inside, after = rest.split(END)
    return before, BEGIN + inside + END, after


def table_rows(text):
    """The rows of the first table in the text, by name, without those that the check leaves out."""
    rows = [line for line in text.splitlines() if line.startswith("|")]
    return [row for row in rows if not row.startswith(tuple(f"| {name} |" for name in UNCHECKED_ROWS))]


def disagreements(page, runs, plot_file):
    """What the page and its plot say that the runs of its first seed do not, as lines of a diff."""
    _, inside, _ = split_page(page)
    lines = list(difflib.unified_diff(table_rows(inside), table_rows(table(runs)), "the page", "this build", lineterm=""))
    if not plot_file.exists() or plot_file.read_text() != plot(runs):
        lines.append(f"{plot_file} is not the plot that this build draws.")
    return lines


def plot(runs):
    """The maps beaten over the hours, as SVG."""
    left, top, width, height = 80, 40, 660, 340
    hours = max(run.samples[-1].seconds for run in runs) / HOUR
    lives = max(run.samples[-1].rebirths for run in runs) + 1

    def x(hour):
        return round(left + width * hour / hours)

    def y(maps):
        return round(top + height * (1 - maps / (lives * MAPS_PER_LIFE)))

    def text(at_x, at_y, words, anchor="middle", color="#333"):
        return f'<text x="{at_x}" y="{at_y}" text-anchor="{anchor}" fill="{color}">{words}</text>'

    parts = ['<rect width="100%" height="100%" fill="white"/>', text(left, 24, "Maps beaten, by hours played", "start")]
    for maps in range(0, lives * MAPS_PER_LIFE + 1, DUNGEON_MAPS):
        parts.append(f'<path d="M{left} {y(maps)}h{width}" stroke="{"#eee" if maps % MAPS_PER_LIFE else "#999"}"/>')
    parts += [text(left - 12, y((life + 0.5) * MAPS_PER_LIFE), f"life {life + 1}", "end") for life in range(lives)]
    for hour in range(0, int(hours) + 1, 2 if hours < 30 else 10):
        parts.append(text(x(hour), top + height + 20, hour))
    for position, (run, color) in enumerate(zip(runs, COLORS)):
        steps = [b for a, b in zip(run.samples, run.samples[1:]) if a.maps_beaten != b.maps_beaten] + run.samples[-1:]
        path = "".join(f"H{x(sample.seconds / HOUR)}V{y(sample.maps_beaten)}" for sample in steps)
        parts.append(f'<path d="M{left} {y(0)}{path}" fill="none" stroke="{color}" stroke-width="2"/>')
        parts.append(text(left + width - 80 * (len(runs) - 1 - position), 24, run.profession, "end", color))
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="760" height="420" font-family="sans-serif" font-size="14">'
    return "\n".join([head, *parts, "</svg>\n"])


def play_seeds(options, seeds):
    """The runs of each profession, by seed."""
    games = [(seed, profession) for seed in seeds for profession in ids.PROFESSIONS]
    with ThreadPoolExecutor() as pool:
        runs = list(pool.map(lambda game: play(options, game[1], game[0]), games))
    if not all(run.samples for run in runs):
        sys.exit("The game did not start.")
    return {seed: [run for (played, _), run in zip(games, runs) if played == seed] for seed in seeds}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--hours", type=float, default=24, help="stop then, unless the last main task is done before")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--driver", type=Path, default=ROOT / "build/orvanthe-drive")
    parser.add_argument("--plot", type=Path, metavar="SVG")
    parser.add_argument("--saves", type=Path, metavar="DIR", help="keep the saves there, and go on from them")
    parser.add_argument("--page", type=Path, metavar="MD",
                        help=f"play seeds {PAGE_SEEDS[0]} to {PAGE_SEEDS[-1]} for {PAGE_HOURS} hours, and write the "
                             "measured part of the page and the plot beside it")
    parser.add_argument("--check", type=Path, metavar="MD",
                        help=f"play seed {PAGE_SEEDS[0]} as --page does, and fail where its table or plot differs")
    options = parser.parse_args()

    if not (options.page or options.check):
        runs = play_seeds(options, [options.seed])[options.seed]
        print(table(runs))
        if options.plot:
            options.plot.write_text(plot(runs))
        sys.exit(0 if all(run.is_clean for run in runs) else 1)

    page_file = options.page or options.check
    plot_file = page_file.with_suffix(".svg")
    options.hours = PAGE_HOURS
    runs_by_seed = play_seeds(options, PAGE_SEEDS if options.page else PAGE_SEEDS[:1])
    runs = runs_by_seed[PAGE_SEEDS[0]]
    if options.page:
        before, _, after = split_page(page_file.read_text())
        page_file.write_text(before + measured(runs_by_seed) + after)
        plot_file.write_text(plot(runs))
    elif lines := disagreements(page_file.read_text(), runs, plot_file):
        print("\n".join(lines))
        sys.exit(f"{page_file} is not what this build plays: make it again with tools/balance.py --page {page_file}.")
    if not all(run.is_clean for seed_runs in runs_by_seed.values() for run in seed_runs):
        sys.exit("The reference player met a stall, an error line or a missing word.")

if __name__ == "__main__":
    main()
