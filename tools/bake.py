"""Builds the game's asset folder: copies the hand-edited content and runs every baker."""
import argparse
import shutil
import subprocess
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
CONTENT = TOOLS.parent / "Assets" / "GameMain"
BAKERS = ["generate_tables.py", "bake_words.py", "bake_audio.py", "bake_art.py"]


def copy_content(out):
    """Mirrors the content into `out`, and removes the copies of files that no longer exist."""
    names = {str(path.relative_to(CONTENT)) for path in CONTENT.rglob("*") if path.is_file() and "Words" not in path.parts}
    manifest = out.parent.parent / "copied-content.txt"
    for name in set(manifest.read_text().splitlines() if manifest.exists() else ()) - names:
        (out / name).unlink(missing_ok=True)
    for name in names:
        source, copy = CONTENT / name, out / name
        if not copy.exists() or copy.stat().st_mtime_ns != source.stat().st_mtime_ns:
            copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, copy)
    manifest.write_text("\n".join(sorted(names)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    out = parser.parse_args().out
    out.mkdir(parents=True, exist_ok=True)
    copy_content(out)
    bakers = [subprocess.Popen([sys.executable, "-B", TOOLS / name, "--out", out]) for name in BAKERS]
    return 1 if any([baker.wait() for baker in bakers]) else 0


if __name__ == "__main__":
    sys.exit(main())
