#!/usr/bin/python3
"""Takes the README's pictures with the driver: an overview of four screens, and the main screen with numbered parts."""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
INK, GOLD = "#221a2c", "#ffd45a"

# The parts that README.md numbers, as rectangles of the main screen: left, top, right, bottom.
PARTS = [
    (6, 6, 200, 96),  # gold, health and mana
    (358, 4, 636, 52),  # the buttons at the top right
    (0, 100, 640, 356),  # the road
    (12, 370, 290, 602),  # worn equipment
    (292, 370, 628, 548),  # values and power
    (290, 552, 628, 602),  # skills, sacrifice and battle settings
    (12, 606, 466, 670),  # quick slots, or the town characters in a stronghold
    (466, 606, 628, 670),  # auto battle
    (6, 684, 634, 1206),  # the open tab
    (4, 1208, 636, 1278),  # the tabs
]
# Where each number's badge sits, clear of what the part shows.
BADGES = [
    (218, 90), (336, 28), (40, 200), (206, 396), (610, 392), (292, 554), (14, 610), (622, 664), (320, 1168), (14, 1214)
]


def drive(game, data, commands, seed):
    """Runs the driver on a data folder; fails loudly if a command fails."""
    result = subprocess.run(
        [game, "--data-dir", data, "--seed", str(seed)],
        input="".join(command + "\n" for command in commands),
        capture_output=True,
        encoding="utf-8",
    )
    if result.returncode:
        sys.exit(f"the driver stopped:\n{result.stdout[-2000:]}{result.stderr[-2000:]}")


def add_gold(data, gold):
    """Gives the played hero gold, as a save edited by hand: the sea needs more than a short play earns."""
    save = data / "Orvanthe.dat"
    settings = json.loads(save.read_text(encoding="utf-8"))
    for hero in settings["Entries"]["MyGameData"]["MyHeroDatas"]["MyHeroSet"].values():
        if hero.get("IsDeblock"):
            hero["Gold"] = max(hero["Gold"], gold)
    save.write_text(json.dumps(settings, ensure_ascii=False), encoding="utf-8")


def take_shots(game, folder):
    fresh, played = folder / "fresh", folder / "played"
    drive(game, fresh, ["wait 4", "tap m_btnAgree", "wait 3", f"shot {folder}/login.png"], seed=1)
    drive(game, played, ["start Soldier", "play 2400"], 6)
    add_gold(played, 100_000)
    drive(
        game,
        played,
        [
            "start Soldier",
            "tap m_btnBag",
            "until m_btnSort",
            "play 20",
            f"shot {folder}/fight.png",
            "tap m_btnByworkWindow",
            "tap m_btnDeblock",
            "wait 3",
            f"shot {folder}/sea.png",
        ],
        7,
    )
    # The stronghold shows the quick slots first; the arrow brings its people.
    smithy = ["start Soldier", "tap m_btnSwitchFunctionPanel", "tap m_btnSmithy", "wait 1", f"shot {folder}/smithy.png"]
    drive(game, fresh, smithy, seed=8)


def overview(folder, names):
    screens = [Image.open(folder / f"{name}.png").convert("RGB").resize((320, 640), Image.LANCZOS) for name in names]
    gap = 12
    sheet = Image.new("RGB", (len(screens) * (320 + gap) - gap, 640), "#1b1528")
    for index, screen in enumerate(screens):
        sheet.paste(screen, (index * (320 + gap), 0))
    return sheet


def annotated(screen):
    screen = screen.convert("RGBA")
    layer = Image.new("RGBA", screen.size)
    pen = ImageDraw.Draw(layer)
    font = ImageFont.truetype(FONT, 26)
    for number, (part, (x, y)) in enumerate(zip(PARTS, BADGES), 1):
        pen.rounded_rectangle(part, 10, outline=GOLD, width=3)
        pen.ellipse((x - 20, y - 20, x + 20, y + 20), fill=GOLD, outline=INK, width=3)
        pen.text((x, y - 1), str(number), fill=INK, font=font, anchor="mm")
    return Image.alpha_composite(screen, layer).convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build", help="the build folder with orvanthe-drive")
    parser.add_argument("--out", type=Path, default=ROOT / "docs/images")
    arguments = parser.parse_args()
    arguments.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        take_shots(str(arguments.build / "orvanthe-drive"), folder)
        overview(folder, ["login", "fight", "smithy", "sea"]).save(arguments.out / "overview.png", optimize=True)
        screen = Image.open(folder / "fight.png")
        annotated(screen).save(arguments.out / "main-screen.png", optimize=True)


if __name__ == "__main__":
    main()
