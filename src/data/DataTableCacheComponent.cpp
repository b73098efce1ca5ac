#include "data/DataTableCacheComponent.h"

#include <cmath>

#include "data/DataTableExtension.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/DataTableComponent.h"

namespace orv {
namespace {

template <class Key, class Row, class Test>
RowList<Row> RowsWhere(const RowIndex<Key, Row>& index, Test test) {
    RowList<Row> rows;
    for (const auto& [key, row] : index) {
        if (test(*row)) rows.push_back(row);
    }
    return rows;
}

}  // namespace

REGISTER_BEHAVIOUR(DataTableCacheComponent);

const std::vector<std::string>& DataTableCacheComponent::AllDataTableNames() {
    return DataTableExtension::TableNames();
}

void DataTableCacheComponent::OnStart() {
    Subscribe<RequestStartCacheDataTableRowEventArgs>([this] { Cache(DataTableComponent::Instance()); });
}

void DataTableCacheComponent::Cache(const DataTableComponent& tables) {
    if (IsCachedDataTableRow()) return;
    try {
        static_cast<DataTableIndexes&>(*this) = Build(tables);
    } catch (const Error& error) {
        Log::Error("Can not cache the data tables: {0}", error.what());
    }
}

const DREntity* DataTableCacheComponent::GetEntity(int entityTypeID) const {
    return ValueOr(AllEntitiesSet, entityTypeID);
}

const DRHeroBaseProperties* DataTableCacheComponent::GetHeroBaseProperties(HeroProfessionType profession) const {
    return ValueOr(AllHeroBasePropertiesSet, profession);
}

const DREquipment* DataTableCacheComponent::GetEquipment(int equipmentID) const {
    return ValueOr(EquipmentSet, equipmentID);
}

const DRShopLevel* DataTableCacheComponent::GetShopLevel(int level) const { return ValueOr(AllShopLevelSet, level); }

const DRPotion* DataTableCacheComponent::GetPotion(int potionID) const { return ValueOr(AllPotion, potionID); }

const DRInlayGem* DataTableCacheComponent::GetInlayGemDataRow(int dataRowID) const {
    return ValueOr(AllInlayGems, dataRowID);
}

const DRStrengthGem* DataTableCacheComponent::GetStrengthGemDataRow(int dataRowID) const {
    return ValueOr(AllStrengthGems, dataRowID);
}

const DRGeneralRes* DataTableCacheComponent::GetGeneralResDataRow(int dataRowID) const {
    return ValueOr(AllGeneralRes, dataRowID);
}

const DRScrollConfig* DataTableCacheComponent::GetScrollConfig(PropertiesScrollType scroll) const {
    return ValueOr(ScrollConfigs, scroll);
}

const DREnemyBattleProperties* DataTableCacheComponent::GetEnemyBattlePropertiesDataRow(int enemyDataRowID) const {
    return ValueOr(AllEnemyBattlePropertiesSet, enemyDataRowID);
}

const DREnemyBaseProperties* DataTableCacheComponent::GetEnemyBasePropertiesDataRow(int enemyDataRowID) const {
    return ValueOr(AllEnemyBasePropertiesSet, enemyDataRowID);
}

const DREnemyGemDropConfig* DataTableCacheComponent::GetEnemyDropGemDataRow(int enemyDataRowID) const {
    return ValueOr(GemDropConfig, enemyDataRowID);
}

const DREnemyResDropConfig* DataTableCacheComponent::GetEnemyDropResDataRow(int enemyDataRowID) const {
    return ValueOr(ResDropConfig, enemyDataRowID);
}

const DRShopTimeBox* DataTableCacheComponent::GetTimeBoxDataRow(int number) const {
    return ValueOr(AllTimeBoxSet, number);
}

const DRShopPartBox* DataTableCacheComponent::GetPartBoxDataRow(EquipPartType part) const {
    return ValueOr(AllPartBoxSet, part);
}

const DRMap* DataTableCacheComponent::GetMapDataRow(int mapNumber) const { return ValueOr(AllMapSet, mapNumber); }

const DRPartnerBaseProperties* DataTableCacheComponent::GetPartnerBasePropertiesDataRow(int partnerTypeID) const {
    return ValueOr(AllPartnerBasePropertiesSet, partnerTypeID);
}

const DRDifficultyLevel* DataTableCacheComponent::GetDifficultyLevel(int difficultyLevel) const {
    return ValueOr(AllDifficultyLevelSet, difficultyLevel);
}

const DRSignIn* DataTableCacheComponent::GetSignInDataRow(int dataRowID) const {
    return ValueOr(AllSignInSet, dataRowID);
}

const DRTurnTable* DataTableCacheComponent::GetTurnTableDataRow(int dataRowID) const {
    return ValueOr(AllTurnTableSet, dataRowID);
}

const DRDealer* DataTableCacheComponent::GetDealerDataRow(int id) const { return ValueOr(AllDealerSet, id); }

const DRPigboatLevel* DataTableCacheComponent::GetPigboatLevel(int level) const {
    return ValueOr(AllPigboatLevelSet, level);
}

const DRFishConfig* DataTableCacheComponent::GetFishConfig(int dataRowID) const {
    return ValueOr(AllFishConfigSet, dataRowID);
}

const DRMadeConfig* DataTableCacheComponent::GetMadeConfig(int id) const { return ValueOr(AllMadeConfigSet, id); }

const DRExplorationMap* DataTableCacheComponent::GetExplorationMap(int mapID) const {
    return ValueOr(AllExplorationMapSet, mapID);
}

const DRPaoPao* DataTableCacheComponent::GetPaoPao(int level) const { return ValueOr(AllPaoPaoSet, level); }

const DROnlineReward* DataTableCacheComponent::GetOnlineReward(int id) const { return ValueOr(AllOnlineRewardSet, id); }

const DRTaskMain* DataTableCacheComponent::GetTaskMain(int id) const { return ValueOr(AllTaskMainSet, id); }

const DRTaskDaily* DataTableCacheComponent::GetTaskDaily(int id) const { return ValueOr(AllTaskDailySet, id); }

const DREquipmentStar* DataTableCacheComponent::GetEquipmentStar(int starLevel) const {
    return ValueOr(AllEquipmentStarSet, starLevel);
}

const DRSamsaraConfig* DataTableCacheComponent::GetSamsaraConfig(int samsara) const {
    return ValueOr(AllSamsaraConfigSet, samsara);
}

const DRGeneralRes* DataTableCacheComponent::GetGeneralResDataRow(std::string_view name) const {
    for (const auto& [id, row] : AllGeneralRes) {
        if (row->NameLanguageKey == name) return row;
    }
    return nullptr;
}

const RowList<DREquipment>& DataTableCacheComponent::GetPartEquipmentSet(EquipPartType part) const {
    static const RowList<DREquipment> none;
    const RowList<DREquipment>* rows = orv::Find(PartEquipmentSet, part);
    return rows ? *rows : none;
}

RowList<DREquipment> DataTableCacheComponent::GetEquipmentSet(std::span<const EquipmentMaterialType> materials,
                                                              int shopLevel) const {
    const DRShopLevel* shop = GetShopLevel(shopLevel);
    if (!shop) return {};
    return RowsWhere(EquipmentSet, [&](const DREquipment& row) {
        return Contains(materials, row.EquipmentMaterial) && row.GradeLevel <= shop->DeblockEquipmentGradeLevel;
    });
}

RowList<DREquipment> DataTableCacheComponent::GetShopPartEquipmentSet(EquipPartType part,
                                                                      std::span<const EquipmentMaterialType> materials,
                                                                      int shopLevel) const {
    RowList<DREquipment> rows = GetEquipmentSet(materials, shopLevel);
    std::erase_if(rows, [&](const DREquipment* row) { return row->Part != part; });
    return rows;
}

RowList<DRStrengthGem> DataTableCacheComponent::GetStrengthGemDataRowSet(int strengthLevel) const {
    return RowsWhere(AllStrengthGems, [&](const DRStrengthGem& row) {
        return row.SuitableStrengthLevelMin <= strengthLevel && strengthLevel <= row.SuitableStrengthLevelMax;
    });
}

RowList<DRSignIn> DataTableCacheComponent::GetRandomSignInDataRowSet() const {
    return RowsWhere(AllSignInSet, [](const DRSignIn& row) { return row.IsLoop; });
}

RowList<DRTurnTable> DataTableCacheComponent::GetRandomTurnTableSet(int difficulty) const {
    return RowsWhere(AllTurnTableSet, [&](const DRTurnTable& row) { return row.DifficultyLevel == difficulty; });
}

RowList<DRTaskDaily> DataTableCacheComponent::GetTaskDailySet(int difficultyLevel) const {
    return RowsWhere(AllTaskDailySet, [&](const DRTaskDaily& row) { return row.DifficultyLevel == difficultyLevel; });
}

const GemInfo* DataTableCacheComponent::GetGemInfo(int index) const {
    return HasIndex(AllGemInfoSet, index) ? &AllGemInfoSet[index] : nullptr;
}

GemType DataTableCacheComponent::GetGemType(int dataRowID) const {
    if (AllInlayGems.contains(dataRowID)) return GemType::InlayGem;
    if (AllStrengthGems.contains(dataRowID)) return GemType::StrengthGem;
    return GemType::Null;
}

int DataTableCacheComponent::GetGridCount(ResType res, int resCount) const {
    if (res == ResType::Equipment) return resCount;
    const bool stacks = res == ResType::Gem || res == ResType::Potion || res == ResType::GeneralRes;
    if (!stacks || !GameConfig) return 0;
    return ToInt(std::ceil(static_cast<float>(resCount) / static_cast<float>(GameConfig->GridMaxUnitCapacity)));
}

const RowList<DataRow>* DataTableCacheComponent::GetDataTableAllRows(const std::string& name) const {
    return orv::Find(AllDataTableRowCache, name);
}

const DataRow* DataTableCacheComponent::GetDataTableRowByID(const std::string& name, int position) const {
    const RowList<DataRow>* rows = GetDataTableAllRows(name);
    return rows && HasIndex(*rows, position) ? (*rows)[position] : nullptr;
}

const DataRow* DataTableCacheComponent::GetMaxDataRow(const std::string& name) const {
    const RowList<DataRow>* rows = GetDataTableAllRows(name);
    return rows && !rows->empty() ? rows->back() : nullptr;
}

}  // namespace orv
