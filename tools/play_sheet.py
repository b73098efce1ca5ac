#!/usr/bin/python3
"""Lets the reference player play, takes shots of the screen as it goes, and lays them out on contact sheets.

Each shot is labelled with the game time; what the driver found lying over another owner's text is framed in red and
listed under the sheet. Look at the sheets by eye.
"""

import argparse
import re
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont
from readme_pictures import drive

ROOT = Path(__file__).resolve().parent.parent
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
GAP, LABEL = 8, 22
BACKGROUND, INK, ALARM = "#2e2644", "#e8e0f8", "#ff3040"
RECT = re.compile(r"\[(-?\d+) (-?\d+) (\d+)x(\d+)\]")


def play(game, data, shots, profession, minutes, every, seed):
    drive(game, data, [f"start {profession}", f"watch {every} {shots}", f"play {minutes * 60}"], seed)


def read_findings(shots):
    """The findings of each shot, by the shot's name."""
    findings = {}
    listing = shots / "covered.txt"
    if listing.exists():
        for line in listing.read_text(encoding="utf-8").splitlines():
            name, _, finding = line.partition(" ")
            findings.setdefault(name, []).append(finding)
    return findings


def thumbnail(shot, findings, scale, font):
    picture = Image.open(shot).convert("RGB")
    pen = ImageDraw.Draw(picture)
    for finding in findings:
        for x, y, w, h in (map(int, match) for match in RECT.findall(finding)):
            pen.rectangle((x - 2, y - 2, x + w + 2, y + h + 2), outline=ALARM, width=4)
    picture = picture.resize((round(picture.width * scale), round(picture.height * scale)), Image.LANCZOS)
    cell = Image.new("RGB", (picture.width, picture.height + LABEL), BACKGROUND)
    cell.paste(picture, (0, LABEL))
    label = shot.stem + (f"  {len(findings)} covered" if findings else "")
    ImageDraw.Draw(cell).text((2, 1), label, fill=ALARM if findings else INK, font=font)
    return cell


def write_sheets(shots, out, columns, rows, scale):
    font = ImageFont.truetype(FONT, 15)
    findings = read_findings(shots)
    files = sorted(shots.glob("*.png"), key=lambda file: [int(n) for n in re.findall(r"\d+", file.stem)])
    if not files:
        sys.exit("no shot was taken")
    per_sheet = columns * rows
    written = []
    for first in range(0, len(files), per_sheet):
        cells = [thumbnail(file, findings.get(file.stem, []), scale, font) for file in files[first : first + per_sheet]]
        width, height = cells[0].size
        listed = [f"{file.stem} {line}" for file in files[first : first + per_sheet] for line in findings.get(file.stem, [])]
        lines = len(listed)
        sheet = Image.new(
            "RGB",
            (GAP + columns * (width + GAP), GAP + -(-len(cells) // columns) * (height + GAP) + lines * 20 + GAP),
            BACKGROUND,
        )
        for index, cell in enumerate(cells):
            sheet.paste(cell, (GAP + index % columns * (width + GAP), GAP + index // columns * (height + GAP)))
        pen = ImageDraw.Draw(sheet)
        top = sheet.height - lines * 20 - GAP
        for number, line in enumerate(listed):
            pen.text((GAP, top + number * 20), line[:200], fill=ALARM, font=font)
        name = out.with_name(f"{out.stem}-{first // per_sheet + 1}{out.suffix or '.png'}")
        sheet.save(name)
        written.append(name)
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the sheets are written as OUT-1.png, OUT-2.png, ...")
    parser.add_argument("--profession", default="Soldier", choices=["Soldier", "Master", "Assassin"])
    parser.add_argument("--minutes", type=float, default=60, help="game time to play")
    parser.add_argument("--every", type=float, default=15, help="game seconds between shots")
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--rows", type=int, default=4)
    parser.add_argument("--scale", type=float, default=0.3, help="of a shot's size")
    parser.add_argument("--game", type=Path, default=ROOT / "build" / "orvanthe-drive")
    parser.add_argument("--shots", type=Path, help="keep the shots in this folder; else they are thrown away")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        shots = arguments.shots or Path(folder) / "shots"
        play(arguments.game, Path(folder) / "data", shots, arguments.profession, arguments.minutes, arguments.every,
             arguments.seed)
        for sheet in write_sheets(shots, arguments.out, arguments.columns, arguments.rows, arguments.scale):
            print(sheet)


if __name__ == "__main__":
    main()
