"""Holds the includes under src/ to the tables in docs/architecture.md, and the game state's three stores (the game,
the registry of items and the store house) to handing out their saved members only to read."""

import contextlib
import re
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "src"
# Both forms: with src on the include path, <state/Hero.h> reaches the same file as "state/Hero.h".
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
# The platform's headers, which the table names as `SDL`.
SDL = re.compile(r"SDL2?[/_.]")
# A row of the table: `from`, `from` | `to`, `to` | why. A from is a folder of src/ or one file in it.
ROW = re.compile(r"^\|\s*(`[^|]+`)\s*\|([^|]*)\|")


def allowed_edges(page):
    """The table under the heading 'Allowed includes': {from: {to, ...}}, where from is a folder or a file of src/."""
    text = page.read_text(encoding="utf-8")
    section = re.search(r"^## Allowed includes\n(.*?)(?=^## |\Z)", text, re.S | re.M)
    if not section:
        raise AssertionError(f"{page.name} has no section 'Allowed includes'")
    table = {}
    for line in section[1].splitlines():
        row = ROW.match(line)
        if row:
            for source in re.findall(r"`([^`]+)`", row[1]):
                table.setdefault(source, set()).update(re.findall(r"`([^`]+)`", row[2]))
    return table


def folder_of(path):
    """The folder of src/ that a path relative to src/ lies in: its first part."""
    return path.split("/")[0] if "/" in path else ""


def includes(sources):
    """Every include of a file under the folder: (file relative to it, line number, included path). An include in angle
    brackets counts when it names a folder of src/, or the platform's library, as SDL/; the others are the system's and the
    libraries' headers."""
    folders = {path.name for path in sources.iterdir() if path.is_dir()}
    for file in sorted(sources.rglob("*")):
        if file.suffix not in {".h", ".cpp", ".in"} or not file.is_file():
            continue
        name = file.relative_to(sources).as_posix()
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match[1]:
                yield name, number, match[1]
            elif match and folder_of(match[2]) in folders:
                yield name, number, match[2]
            elif match and SDL.match(match[2]):
                yield name, number, "SDL/" + match[2]


def check(sources, table):
    """The includes that the table lacks, as 'file:line: from -> to', and the rows of it that nothing uses."""
    offending, used = [], set()
    for name, number, included in includes(sources):
        source, target = folder_of(name), folder_of(included)
        if not target or target == source:
            continue
        for key in (name, source):
            if target in table.get(key, ()):
                used.add((key, target))
                break
        else:
            offending.append(f"src/{name}:{number}: {source or '.'} -> {target} (\"{included}\")")
    unused = [
        f"{key} -> {target}"
        for key, targets in table.items()
        for target in targets
        if (key, target) not in used and target not in (key, folder_of(key))
    ]
    return offending, sorted(unused)


def own_headers(page):
    """The headers under the heading 'Headers of one folder', which only files of their own folder may include."""
    text = page.read_text(encoding="utf-8")
    section = re.search(r"^## Headers of one folder\n(.*?)(?=^## |\Z)", text, re.S | re.M)
    if not section:
        return set()
    return {row[1].strip("`") for row in map(ROW.match, section[1].splitlines()) if row}


def check_own(sources, headers):
    """The includes of a folder's own header from another folder, as 'file:line: header'."""
    return [
        f"src/{name}:{number}: {included}"
        for name, number, included in includes(sources)
        if included in headers and folder_of(name) != folder_of(included)
    ]


# A public function of the game state that returns a reference or pointer to something it may change.
MUTABLE_RESULT = re.compile(r"^    (?!const |static |friend |using |return )([^(=;{}/]*?)([&*])\s*(\w+)\(", re.M)
# The hero on screen is a live entity, not a saved member.
LIVE_OBJECTS = {"Hero"}


def mutable_results(header):
    """The public functions of the class in the header that hand out a saved member to change."""
    text = header.read_text(encoding="utf-8")
    body = text[text.index("\npublic:") :]
    public = re.split(r"^(?:protected|private):", body, maxsplit=1, flags=re.M)[0]
    return [m[3] for m in MUTABLE_RESULT.finditer(public) if m[3] not in LIVE_OBJECTS]


# A function at namespace scope that returns a reference or pointer to something it may change.
MUTABLE_FREE_RESULT = re.compile(
    r"^(?:inline )?(?!inline |const |static |using |return |template|namespace|struct|class|enum|friend)"
    r"(\w[\w:<>, ]*?)([&*])\s*(\w+)\(",
    re.M,
)
# The stores themselves, whose named functions change them.
STORES = {"State", "Registry"}


def mutable_free_results(header):
    """The functions at namespace scope in the header that hand out something to change."""
    return [m[3] for m in MUTABLE_FREE_RESULT.finditer(header.read_text(encoding="utf-8")) if m[3] not in STORES]


@contextlib.contextmanager
def written_files(files):
    """A folder that holds the files {path in it: text} while a test runs."""
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        for name, text in files.items():
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / name).write_text(text)
        yield folder


class LayersTest(unittest.TestCase):
    def test_every_include_follows_an_allowed_edge(self):
        offending, _ = check(SOURCES, allowed_edges(ROOT / "docs" / "architecture.md"))
        self.assertEqual(offending, [], "includes that the table in docs/architecture.md does not allow")

    def test_every_allowed_edge_is_still_taken(self):
        _, unused = check(SOURCES, allowed_edges(ROOT / "docs" / "architecture.md"))
        self.assertEqual(unused, [], "rows of the table in docs/architecture.md that no include takes: remove them")

    def test_the_state_may_include_nothing_of_the_shell_the_forms_or_the_road(self):
        above = {"shell", "ui", "presentation", "world", "services", "hotfix"}
        table = allowed_edges(ROOT / "docs" / "architecture.md")
        edges = [
            f"{source} -> {target}"
            for source, targets in table.items()
            if source == "state" or folder_of(source) == "state"
            for target in sorted(targets & above)
        ]
        self.assertEqual(edges, [], "the state learns what it needs of these as values or records")

    def test_a_folders_own_headers_are_included_only_there(self):
        headers = own_headers(ROOT / "docs" / "architecture.md")
        self.assertIn("state/Writable.h", headers)
        self.assertEqual(check_own(SOURCES, headers), [], "headers of one folder included from another")
        missing = [header for header in headers if not (SOURCES / header).is_file()]
        self.assertEqual(missing, [], "headers of one folder that docs/architecture.md names and src/ lacks")

    def test_the_game_states_stores_hand_out_their_saved_members_only_to_read(self):
        for store in ("GameDataComponent", "ResComponent", "StoreHouseComponent"):
            with self.subTest(store):
                header = SOURCES / "state" / f"{store}.h"
                self.assertEqual(
                    mutable_results(header), [], "write through a named function or, in src/state, state/Writable.h"
                )

    def test_the_headers_of_the_states_concerns_hand_out_nothing_to_change(self):
        headers = [SOURCES / "state" / name for name in own_headers(ROOT / "docs" / "architecture.md")]
        for header in sorted((SOURCES / "state").glob("*.h")):
            if header in headers:
                continue
            with self.subTest(header.name):
                self.assertEqual(mutable_free_results(header), [], "read through a const result, change by a command")

    def test_a_free_function_that_hands_out_something_to_change_is_found(self):
        with written_files({
            "Bag.h": "namespace orv::Bag {\n\nconst GridSet& Grids();\nGridSet& EditGrids();\n"
            "inline const ResData* Find(int id) { return nullptr; }\ninline ResData* Take(int id);\n"
            "int Count(int id);\nGameDataComponent& State();\n\nstruct Cell {\n    int& Edit();\n};\n\n}\n"
        }) as folder:
            self.assertEqual(mutable_free_results(folder / "Bag.h"), ["EditGrids", "Take"])

    def test_a_public_accessor_to_change_is_found_and_a_private_one_is_not(self):
        with written_files({
            "State.h": "class State {\npublic:\n    const int& Hp() const { return m_hp; }\n    int& Mp() { return m_mp; }\n"
            "    HeroBaseEntity* Hero() const;\n    PartnerData* GetPartnerData(int id);\n"
            "    const PartnerData* Find(int id) const;\n\nprivate:\n    int& Edit() { return m_hp; }\n};\n"
        }) as folder:
            self.assertEqual(mutable_results(folder / "State.h"), ["Mp", "GetPartnerData"])

    def test_an_own_header_included_from_another_folder_is_named_with_its_line(self):
        with written_files({
            "state/Own.h": "#pragma once\n",
            "state/Bag.cpp": '#include "state/Own.h"\n',
            "ui/Form.cpp": '#include "state/Bag.h"\n#include "state/Own.h"\n',
        }) as sources:
            self.assertEqual(check_own(sources, {"state/Own.h"}), ["src/ui/Form.cpp:2: state/Own.h"])

    def test_an_edge_missing_from_the_table_is_named_with_its_line(self):
        with written_files({
            "engine/Node.h": "#pragma once\n#include <SDL.h>\n",
            "state/Hero.h": '#include "engine/Node.h"\n',
            "state/Partners.cpp": '#include "state/Hero.h"\n\n#include "ui/Form.h"\n',
            "state/Tasks.cpp": '#include <fmt/core.h>\n#if 1\n#  include <ui/Form.h>\n#endif\n#include"ui/Form.h"\n',
            "ui/Form.h": '#include "state/Hero.h"\n#include <vector>\n#include <SDL2/SDL_image.h>\n',
        }) as sources:
            table = {"engine": {"SDL"}, "state": {"engine"}, "ui": {"state", "engine"}}
            self.assertEqual(
                check(sources, table),
                (
                    [
                        'src/state/Partners.cpp:3: state -> ui ("ui/Form.h")',
                        'src/state/Tasks.cpp:3: state -> ui ("ui/Form.h")',
                        'src/state/Tasks.cpp:5: state -> ui ("ui/Form.h")',
                        'src/ui/Form.h:3: ui -> SDL ("SDL/SDL2/SDL_image.h")',
                    ],
                    ["ui -> engine"],
                ),
            )
            table["state/Partners.cpp"] = table["state/Tasks.cpp"] = {"ui"}
            table["ui/Form.h"] = {"SDL"}
            self.assertEqual(check(sources, table), ([], ["ui -> engine"]))

    def test_a_row_may_name_several_sources_and_give_its_reason(self):
        with written_files({
            "page.md": "## Allowed includes\n\n| from | may include | why |\n|---|---|---|\n"
            "| `state` | `engine`, `data` | |\n| `state/A.cpp`, `state/B.cpp` | `ui` | the form's data |\n"
            "| `state/A.cpp` | `battle` | the hero |\n\n## Next\n\n| `ui` | `state` |\n"
        }) as folder:
            self.assertEqual(
                allowed_edges(folder / "page.md"),
                {"state": {"engine", "data"}, "state/A.cpp": {"ui", "battle"}, "state/B.cpp": {"ui"}},
            )


if __name__ == "__main__":
    unittest.main()
