#include "data/AssetRows.h"

#include "framework/CellReader.h"

namespace orv {

void DREntity::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(AssetName, LanguageName, Camp);
    SpawnPosition = cells.Split(',').NextPoint();
}

void DRMusic::ParseDataRow(CellReader& cells) { cells.From(3).Read(AssetName); }

void DRScene::ParseDataRow(CellReader& cells) { cells.From(3).Read(AssetName, BackgroundMusicId); }

void DRSound::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(AssetName, Priority, Loop, Volume, SpatialBlend, MaxDistance);
}

void DRUIForm::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(AssetName, UIGroupName, AllowMultiInstance, PauseCoveredUIForm);
}

void DRUISound::ParseDataRow(CellReader& cells) { cells.From(3).Read(AssetName, Priority, Volume); }

}  // namespace orv
