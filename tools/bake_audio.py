#!/usr/bin/python3
"""Bakes the scores and recipes in audio/ into the game's mp3 files (see docs/sound.md)."""

import argparse
import hashlib
import os
import sys
from pathlib import Path

from sound.sources import SourceError, find_sources

SYNTHESISER = Path(__file__).resolve().parent / "sound"


def bake_into_cache(source, path):
    # Imported late, so that a run with nothing to do does not wait for numpy.
    from sound import master

    # Another build folder may be baking the same sound.
    unfinished = path.with_suffix(f".{os.getpid()}.part")
    master.write(source, unfinished)
    unfinished.replace(path)


def bake(sources, out, cache):
    """Brings the files under `out` up to date, and returns how many had to be synthesised."""
    code = b"".join(path.read_bytes() for path in sorted(SYNTHESISER.glob("*.py")))
    cached = {source: cache / f"{hashlib.sha256(code + repr(source).encode()).hexdigest()}.mp3" for source in sources}
    missing = {source: path for source, path in cached.items() if not path.exists()}
    if missing:
        from concurrent.futures import ProcessPoolExecutor

        cache.mkdir(parents=True, exist_ok=True)
        with ProcessPoolExecutor() as pool:
            list(pool.map(bake_into_cache, missing.keys(), missing.values()))
    for source, path in cached.items():
        target, data = out / source.asset, path.read_bytes()
        if not target.exists() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
    return len(missing)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the build's Assets/GameMain folder")
    out = parser.parse_args().out
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orvanthe/audio"
    try:
        baked = bake(find_sources(), out, cache)
    except SourceError as error:
        sys.exit(str(error))
    if baked:
        print(f"Sounds baked: {baked}")


if __name__ == "__main__":
    main()
