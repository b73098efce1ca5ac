"""Finds the sources, and bakes those that are not in the cache yet."""

import hashlib
import json
import os
import shutil
import tempfile
from pathlib import Path

from . import ArtError

PACKAGE_FOLDER = Path(__file__).resolve().parent
ART_FOLDER = PACKAGE_FOLDER.parent.parent / "art"
STAMP_FILE = "baked.json"


class Source:
    """One SVG file, or one NAME.atlas folder of them, with the libraries that it can see."""

    def __init__(self, path, libraries, tool_digest):
        self.name = path.stem
        self.path = path
        self.files = libraries + (sorted(path.glob("*.svg")) if path.is_dir() else [path])
        digest = hashlib.sha256(tool_digest + self.name.encode())
        for file in self.files:
            digest.update(file.read_bytes())
        self.digest = digest.hexdigest()[:32]

    @property
    def cache_folder(self):
        home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
        return home / "orvanthe" / "art" / self.digest


def find_sources(art_folder):
    tool_digest = hashlib.sha256(b"".join(file.read_bytes() for file in sorted(PACKAGE_FOLDER.glob("*.py")))).digest()

    def walk(folder, libraries):
        libraries = libraries + sorted(folder.glob("_*.svg"))
        for path in sorted(folder.iterdir()):
            if path.suffix in (".svg", ".atlas") and not path.name.startswith("_"):
                yield Source(path, libraries, tool_digest)
            elif path.is_dir():
                yield from walk(path, libraries)

    return list(walk(art_folder, []))


def bake_into_cache(source):
    """Returns an error message, or None."""
    # Imported here, so that a run with nothing to do does not pay for the imaging libraries.
    from . import directives, raster

    target = source.cache_folder
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=target.parent) as scratch:
        result = Path(scratch) / "result"
        result.mkdir()
        try:
            for atlas in directives.read_atlases(source.name, source.files):
                raster.write_atlas(atlas, result)
        except ArtError as error:
            return f"{source.path}: {error}"
        try:
            result.rename(target)
        except OSError:
            if not target.is_dir():  # Otherwise another build has just baked the same source.
                raise
    return None


def bake_missing(sources):
    """Brings the sources into the cache, in parallel. Returns the error messages."""
    missing = [source for source in sources if not source.cache_folder.is_dir()]
    if not missing:
        return []
    from concurrent.futures import ProcessPoolExecutor

    with ProcessPoolExecutor(min(len(missing), os.cpu_count() or 1)) as pool:
        return [error for error in pool.map(bake_into_cache, missing) if error]


def update_folder(art_folder, out_folder):
    """Makes out_folder hold exactly the atlases of art_folder. Returns the error messages."""
    out_folder.mkdir(parents=True, exist_ok=True)
    stamp_path = out_folder / STAMP_FILE
    installed = json.loads(stamp_path.read_text()) if stamp_path.exists() else {}
    intact = {digest: names for digest, names in installed.items() if all((out_folder / n).exists() for n in names)}

    sources = find_sources(art_folder)
    changed = [source for source in sources if source.digest not in intact]
    errors = bake_missing(changed)
    current = {source.digest: intact[source.digest] for source in sources if source.digest in intact}
    for source in changed:
        if source.cache_folder.is_dir():
            files = sorted(source.cache_folder.iterdir())
            for file in files:
                shutil.copyfile(file, out_folder / file.name)
            current[source.digest] = [file.name for file in files]

    wanted = [name for names in current.values() for name in names]
    errors += [f"{name} is baked from two sources" for name in sorted(set(wanted)) if wanted.count(name) > 1]
    for name in {name for names in installed.values() for name in names} - set(wanted):
        (out_folder / name).unlink(missing_ok=True)
    if current != installed:
        stamp_path.write_text(json.dumps(current, indent=1))
    return errors
