#!/usr/bin/env python3
"""Writes the generated data tables into DIR/DataTables. See docs/tables.md."""

import argparse
from pathlib import Path

from tablegen import economy, enemies, equipment, maps, partners, settings
from tablegen.cells import HAND_EDITED, format_table

TABLES = {
    "GameBaseConfig": settings.game_base_config,
    "Equipment": equipment.pieces,
    "EquipmentStar": equipment.stars,
    "InlayGem": equipment.inlay_gems,
    "EnemyBattleProperties": enemies.battle_properties,
    "EnemyBaseProperties": enemies.base_properties,
    "EnemyGemDropConfig": enemies.gem_drops,
    "EnemyResDropConfig": enemies.resource_drops,
    "Map": maps.maps,
    "DifficultyLevel": maps.difficulty_levels,
    "SamsaraConfig": maps.rebirths,
    "PartnerBaseProperties": partners.partners,
    "ShopPartBox": economy.part_boxes,
    "ShopLevel": economy.shop_levels,
    "MadeConfig": economy.recipes,
    "TurnTable": economy.turntable,
    "TaskDaily": economy.daily_tasks,
    "PaoPao": economy.explorer_levels,
}


def write_if_changed(path, text):
    data = text.encode("utf-8")
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, metavar="DIR")
    folder = parser.parse_args().out / "DataTables"
    folder.mkdir(parents=True, exist_ok=True)
    for name, rows in TABLES.items():
        if (HAND_EDITED / f"{name}.txt").exists():
            parser.exit(1, f"{name} is generated, but {HAND_EDITED} holds a copy too\n")
        write_if_changed(folder / f"{name}.txt", format_table(name, list(rows())))


if __name__ == "__main__":
    main()
