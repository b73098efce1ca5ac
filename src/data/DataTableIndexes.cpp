/*
 * Turns the loaded tables into lookups by key and works out limits from them. Build takes one
 * DataTableIndexes through three steps: it copies a row list for each table name, keys the rows
 * and derives the equipment and gem lists, then reads the limits from those lookups. The maps hold
 * pointers to rows that stay in the tables, so the result must not be used once those are gone. A
 * failed check ends the build, and the caller gets no partly filled result.
 */
#include "data/DataTableIndexes.h"

#include <algorithm>
#include <functional>

#include "data/DataTableExtension.h"
#include "framework/DataTableComponent.h"

namespace orv {
namespace {

// Only the first row of a configuration table counts. The empty case has to stop here, because
// front() on an empty list is undefined.
template <class Row>
const Row* FirstRow(const DataTableComponent& tables) {
    const DataTable<Row>& table = *tables.GetDataTable<Row>();
    if (table.GetAllDataRows().empty()) Fail("Data table '{0}' is empty.", table.Name());
    return &table.GetAllDataRows().front();
}

// Keys by Id unless the call names another column. Column needs its own default, since a default
// argument takes no part in template deduction.
template <class Key, class Row, class Column = int DataRow::*>
void Index(RowIndex<Key, Row>& index, const DataTableComponent& tables, Column column = &DataRow::Id) {
    const DataTable<Row>& table = *tables.GetDataTable<Row>();
    for (const Row& row : table.GetAllDataRows()) {
        // try_emplace keeps the existing entry and reports false, so a repeated key stops the
        // build instead of quietly losing a row.
        if (!index.try_emplace(row.*column, &row).second) {
            Fail("Row {0} of data table '{1}' repeats the key of an earlier row.", row.Id, table.Name());
        }
    }
}

/// The largest value of any row, and at least 0.
template <class Key, class Row, class Value>
int Largest(const RowIndex<Key, Row>& index, Value value) {
    int largest = 0;
    for (const auto& [key, row] : index) largest = std::max(largest, std::invoke(value, *row));
    return largest;
}

void CopyRowLists(DataTableIndexes& all, const DataTableComponent& tables) {
    for (const std::string& name : DataTableExtension::TableNames()) {
        const DataTableBase* table = tables.GetDataTable(name);
        if (!table) Fail("Data table '{0}' is not loaded.", name);
        all.AllDataTableRowCache[name] = table->GetUntypedRows();
    }
}

void IndexRows(DataTableIndexes& all, const DataTableComponent& tables) {
    all.GameConfig = FirstRow<DRGameBaseConfig>(tables);
    all.ServerConfig = FirstRow<DRServerConfig>(tables);

    Index(all.AllEntitiesSet, tables);
    Index(all.AllHeroBasePropertiesSet, tables, &DRHeroBaseProperties::Profession);
    Index(all.EquipmentSet, tables);
    Index(all.AllPotion, tables);
    Index(all.AllInlayGems, tables);
    Index(all.AllStrengthGems, tables);
    Index(all.AllGeneralRes, tables);
    Index(all.ScrollConfigs, tables, &DRScrollConfig::Scroll);
    Index(all.AllEnemyBattlePropertiesSet, tables);
    Index(all.AllEnemyBasePropertiesSet, tables);
    Index(all.GemDropConfig, tables);
    Index(all.ResDropConfig, tables);
    Index(all.AllTimeBoxSet, tables);
    Index(all.AllPartBoxSet, tables, &DRShopPartBox::Part);
    Index(all.AllMapSet, tables);
    Index(all.AllPartnerBasePropertiesSet, tables);
    Index(all.AllDifficultyLevelSet, tables);
    Index(all.AllSignInSet, tables);
    Index(all.AllTurnTableSet, tables);
    Index(all.AllDealerSet, tables);
    Index(all.AllPigboatLevelSet, tables, &DRPigboatLevel::Level);
    Index(all.AllFishConfigSet, tables);
    Index(all.AllShopLevelSet, tables, &DRShopLevel::Level);
    Index(all.AllMadeConfigSet, tables);
    Index(all.AllExplorationMapSet, tables);
    Index(all.AllPaoPaoSet, tables, &DRPaoPao::Level);
    Index(all.AllOnlineRewardSet, tables);
    Index(all.AllTaskMainSet, tables);
    Index(all.AllTaskDailySet, tables);
    Index(all.AllEquipmentStarSet, tables);
    Index(all.AllSamsaraConfigSet, tables);

    for (const auto& [id, row] : all.EquipmentSet) all.PartEquipmentSet[row->Part].push_back(row);
    // Gem drop weights go by position in this list. With 10 inlay gems the first strength gem sits
    // at position 10, so swapping these loops or adding an inlay gem shifts the weights.
    for (const auto& [id, row] : all.AllInlayGems) all.AllGemInfoSet.push_back({GemType::InlayGem, id});
    for (const auto& [id, row] : all.AllStrengthGems) all.AllGemInfoSet.push_back({GemType::StrengthGem, id});
}

void FindLimits(DataTableIndexes& all) {
    all.MaxStrengthLevel = Largest(all.AllStrengthGems, &DRStrengthGem::SuitableStrengthLevelMax);
    all.MaxMapNumber = Largest(all.AllMapSet, &DRMap::Id);
    all.MaxDifficultyLevel = Largest(all.AllDifficultyLevelSet, &DRDifficultyLevel::Id);
    all.MaxPigboatLevel = Largest(all.AllPigboatLevelSet, &DRPigboatLevel::Level);
    all.MaxShopLevel = Largest(all.AllShopLevelSet, &DRShopLevel::Level);
    all.MaxPaoPaoLevel = Largest(all.AllPaoPaoSet, &DRPaoPao::Level);
    all.MaxTaskMainID = Largest(all.AllTaskMainSet, &DRTaskMain::Id);
    all.MaxSamsaraCount = Largest(all.AllSamsaraConfigSet, &DRSamsaraConfig::Id);
    // Star levels count from 0: a list of 6 values gives 5. An empty list gives -1, which Largest
    // raises to 0.
    all.PartnerMaxStarLevel = Largest(all.AllPartnerBasePropertiesSet, [](const DRPartnerBaseProperties& row) {
        return static_cast<int>(row.StarLevelTalentMaxValueSet.size()) - 1;
    });
    all.MaxEquipmentStarCount = Largest(all.AllEquipmentStarSet, [](const DREquipmentStar& row) {
        return static_cast<int>(row.StarPropertiesRatioSet.size()) - 1;
    });

    // Both loops add to their fields and rely on the zeros of a new DataTableIndexes.
    for (const auto& [id, row] : all.AllMapSet) all.MaxDungeonMapCount += row->DungeonOrGround ? 1 : 0;
    for (const auto& [id, row] : all.AllSignInSet) all.SingleSignInCount += row->IsLoop ? 0 : 1;
}

}  // namespace

DataTableIndexes DataTableIndexes::Build(const DataTableComponent& tables) {
    DataTableIndexes all;
    // Has to come first: it stops on a table that is not loaded, while IndexRows dereferences the
    // tables it looks up. FindLimits comes last because it reads the filled indexes.
    CopyRowLists(all, tables);
    IndexRows(all, tables);
    FindLimits(all);
    return all;
}

}  // namespace orv
