// The tables that describe assets: entities, music, scenes, sounds and forms.
#pragma once

#include <string>

#include "data/Enums.h"
#include "engine/Math.h"
#include "framework/DataRow.h"

namespace orv {

/// The id is the entity type id.
struct DREntity : DataRow {
    std::string AssetName;  ///< For an enemy also the dictionary key of its name.
    std::string LanguageName;
    CampType Camp{};
    Vec2 SpawnPosition{};

    void ParseDataRow(CellReader& cells);
};

struct DRMusic : DataRow {
    std::string AssetName;

    void ParseDataRow(CellReader& cells);
};

/// Ids: 1 login, 2 hero selection, 3 the game world.
struct DRScene : DataRow {
    std::string AssetName;
    int BackgroundMusicId{};  ///< Below 1: the map chooses.

    void ParseDataRow(CellReader& cells);
};

struct DRSound : DataRow {
    std::string AssetName;
    int Priority{};
    bool Loop{};
    float Volume{};
    float SpatialBlend{};
    float MaxDistance{};

    void ParseDataRow(CellReader& cells);
};

/// The id is the UIFormId.
struct DRUIForm : DataRow {
    std::string AssetName;
    std::string UIGroupName;
    bool AllowMultiInstance{};
    bool PauseCoveredUIForm{};

    void ParseDataRow(CellReader& cells);
};

/// The id is the UISoundID.
struct DRUISound : DataRow {
    std::string AssetName;
    int Priority{};
    float Volume{};

    void ParseDataRow(CellReader& cells);
};

}  // namespace orv
