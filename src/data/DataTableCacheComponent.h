#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataTableIndexes.h"
#include "framework/Component.h"

namespace orv {

/// Where the rules find table rows. It fills its indexes once, when the start-up script asks, and never changes them.
/// A lookup that finds nothing, as all do before that, answers null or an empty list. Lists are in table order.
class DataTableCacheComponent : public Component<DataTableCacheComponent>, public DataTableIndexes {
public:
    /// The tables to load at start-up.
    static const std::vector<std::string>& AllDataTableNames();

    /// Builds the indexes unless that is done. A failure is logged and leaves the cache empty.
    void Cache(const DataTableComponent& tables);
    bool IsCachedDataTableRow() const { return !AllDataTableRowCache.empty(); }

    const DREntity* GetEntity(int entityTypeID) const;
    const DRHeroBaseProperties* GetHeroBaseProperties(HeroProfessionType profession) const;
    const DREquipment* GetEquipment(int equipmentID) const;
    const DRShopLevel* GetShopLevel(int level) const;
    const DRPotion* GetPotion(int potionID) const;
    const DRInlayGem* GetInlayGemDataRow(int dataRowID) const;
    const DRStrengthGem* GetStrengthGemDataRow(int dataRowID) const;
    const DRGeneralRes* GetGeneralResDataRow(int dataRowID) const;
    const DRScrollConfig* GetScrollConfig(PropertiesScrollType scroll) const;
    const DREnemyBattleProperties* GetEnemyBattlePropertiesDataRow(int enemyDataRowID) const;
    const DREnemyBaseProperties* GetEnemyBasePropertiesDataRow(int enemyDataRowID) const;
    const DREnemyGemDropConfig* GetEnemyDropGemDataRow(int enemyDataRowID) const;
    const DREnemyResDropConfig* GetEnemyDropResDataRow(int enemyDataRowID) const;
    const DRShopTimeBox* GetTimeBoxDataRow(int number) const;
    const DRShopPartBox* GetPartBoxDataRow(EquipPartType part) const;
    const DRMap* GetMapDataRow(int mapNumber) const;
    const DRPartnerBaseProperties* GetPartnerBasePropertiesDataRow(int partnerTypeID) const;
    const DRDifficultyLevel* GetDifficultyLevel(int difficultyLevel) const;
    const DRSignIn* GetSignInDataRow(int dataRowID) const;
    const DRTurnTable* GetTurnTableDataRow(int dataRowID) const;
    const DRDealer* GetDealerDataRow(int id) const;
    const DRPigboatLevel* GetPigboatLevel(int level) const;
    const DRFishConfig* GetFishConfig(int dataRowID) const;
    const DRMadeConfig* GetMadeConfig(int id) const;
    const DRExplorationMap* GetExplorationMap(int mapID) const;
    const DRPaoPao* GetPaoPao(int level) const;
    const DROnlineReward* GetOnlineReward(int id) const;
    const DRTaskMain* GetTaskMain(int id) const;
    const DRTaskDaily* GetTaskDaily(int id) const;
    const DREquipmentStar* GetEquipmentStar(int starLevel) const;
    const DRSamsaraConfig* GetSamsaraConfig(int samsara) const;

    /// The first row with exactly that NameLanguageKey.
    const DRGeneralRes* GetGeneralResDataRow(std::string_view name) const;

    const RowList<DREquipment>& GetPartEquipmentSet(EquipPartType part) const;

    /// What boxes can yield at that shop level, for a hero who wears those materials.
    RowList<DREquipment> GetEquipmentSet(std::span<const EquipmentMaterialType> materials, int shopLevel) const;
    RowList<DREquipment> GetShopPartEquipmentSet(EquipPartType part, std::span<const EquipmentMaterialType> materials,
                                                 int shopLevel) const;

    /// The gems needed to reach that strengthen level.
    RowList<DRStrengthGem> GetStrengthGemDataRowSet(int strengthLevel) const;
    /// The repeating sign-in rewards.
    RowList<DRSignIn> GetRandomSignInDataRowSet() const;
    RowList<DRTurnTable> GetRandomTurnTableSet(int difficulty) const;
    RowList<DRTaskDaily> GetTaskDailySet(int difficultyLevel) const;

    // Kept though only the tests call it: the gem table's lookup by position, which the gem rows are read by.
    const GemInfo* GetGemInfo(int index) const;
    GemType GetGemType(int dataRowID) const;

    /// How many bag grids that many units take.
    int GetGridCount(ResType res, int resCount) const;

    const RowList<DataRow>* GetDataTableAllRows(const std::string& name) const;
    /// Despite the name, takes a position in the table, counted from 0.
    const DataRow* GetDataTableRowByID(const std::string& name, int position) const;
    /// The last row of the table.
    const DataRow* GetMaxDataRow(const std::string& name) const;

protected:
    void OnStart() override;
};

}  // namespace orv
