"""The text form of a data table."""

from decimal import Decimal
from pathlib import Path

HAND_EDITED = Path(__file__).resolve().parents[2] / "Assets/GameMain/DataTables"


def format_cell(value):
    """A list is joined by "_"; a list of lists, or a dict of pairs, by "/" and then "_"."""
    if isinstance(value, dict):
        value = list(value.items())
    if isinstance(value, (list, tuple)):
        nested = any(isinstance(item, (list, tuple)) for item in value)
        return ("/" if nested else "_").join(format_cell(item) for item in value)
    if isinstance(value, float):
        return format(Decimal(f"{value:.4g}"), "f")
    return str(value)


def format_table(name, rows):
    columns = list(rows[0])
    lines = [f"# {name}: written by tools/generate_tables.py, do not edit", "\t".join(["#", *columns])]
    for row in rows:
        if list(row) != columns:
            raise ValueError(f"{name}: row {row['Id']} has other columns than the first row")
        lines.append("\t".join(["", *map(format_cell, row.values())]))
    return "\n".join(lines) + "\n"


def hand_edited_ids(name):
    """The row ids of a hand-edited table, in file order."""
    lines = (HAND_EDITED / f"{name}.txt").read_text(encoding="utf-8").splitlines()
    return [int(line.split("\t")[1]) for line in lines if line and not line.startswith("#")]
