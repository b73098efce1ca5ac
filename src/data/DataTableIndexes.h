#pragma once

#include <string>
#include <vector>

#include "data/AssetRows.h"
#include "data/ConfigRows.h"
#include "data/EnemyRows.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/MapRows.h"
#include "data/RewardRows.h"
#include "data/ShopRows.h"
#include "engine/OrderedMap.h"

namespace orv {

class DataTableComponent;

/// Rows by key, in table order.
template <class Key, class Row>
using RowIndex = OrderedMap<Key, const Row*>;

template <class Row>
using RowList = std::vector<const Row*>;

struct GemInfo {
    GemType Gem{};
    int DataRowID{};
};

/// The loaded tables as the rules want them: keyed, and with their limits worked out. The rows belong to the
/// DataTableComponent and last until a restart.
struct DataTableIndexes {
    /// Throws, naming the table, when one is not loaded, a configuration table is empty or a key is repeated.
    static DataTableIndexes Build(const DataTableComponent& tables);

    OrderedMap<std::string, RowList<DataRow>> AllDataTableRowCache;

    const DRGameBaseConfig* GameConfig{};
    const DRServerConfig* ServerConfig{};

    RowIndex<int, DREntity> AllEntitiesSet;
    RowIndex<HeroProfessionType, DRHeroBaseProperties> AllHeroBasePropertiesSet;
    RowIndex<int, DREquipment> EquipmentSet;
    RowIndex<int, DRPotion> AllPotion;
    RowIndex<int, DRInlayGem> AllInlayGems;
    RowIndex<int, DRStrengthGem> AllStrengthGems;
    RowIndex<int, DRGeneralRes> AllGeneralRes;
    RowIndex<PropertiesScrollType, DRScrollConfig> ScrollConfigs;
    RowIndex<int, DREnemyBattleProperties> AllEnemyBattlePropertiesSet;
    RowIndex<int, DREnemyBaseProperties> AllEnemyBasePropertiesSet;
    RowIndex<int, DREnemyGemDropConfig> GemDropConfig;
    RowIndex<int, DREnemyResDropConfig> ResDropConfig;
    RowIndex<int, DRShopTimeBox> AllTimeBoxSet;
    RowIndex<EquipPartType, DRShopPartBox> AllPartBoxSet;
    RowIndex<int, DRMap> AllMapSet;
    RowIndex<int, DRPartnerBaseProperties> AllPartnerBasePropertiesSet;
    RowIndex<int, DRDifficultyLevel> AllDifficultyLevelSet;
    RowIndex<int, DRSignIn> AllSignInSet;
    RowIndex<int, DRTurnTable> AllTurnTableSet;
    RowIndex<int, DRDealer> AllDealerSet;
    RowIndex<int, DRPigboatLevel> AllPigboatLevelSet;  ///< By Level.
    RowIndex<int, DRFishConfig> AllFishConfigSet;
    RowIndex<int, DRShopLevel> AllShopLevelSet;  ///< By Level.
    RowIndex<int, DRMadeConfig> AllMadeConfigSet;
    RowIndex<int, DRExplorationMap> AllExplorationMapSet;
    RowIndex<int, DRPaoPao> AllPaoPaoSet;  ///< By Level.
    RowIndex<int, DROnlineReward> AllOnlineRewardSet;
    RowIndex<int, DRTaskMain> AllTaskMainSet;
    RowIndex<int, DRTaskDaily> AllTaskDailySet;
    RowIndex<int, DREquipmentStar> AllEquipmentStarSet;
    RowIndex<int, DRSamsaraConfig> AllSamsaraConfigSet;

    OrderedMap<EquipPartType, RowList<DREquipment>> PartEquipmentSet;  ///< Only the parts that have equipment.
    std::vector<GemInfo> AllGemInfoSet;                                ///< Inlay gems, then strength gems.

    int MaxStrengthLevel{};
    int MaxMapNumber{};
    int MaxDungeonMapCount{};  ///< Maps count from 0, so this is also the number of the first ground map.
    int PartnerMaxStarLevel{};
    int MaxDifficultyLevel{};
    int SingleSignInCount{};  ///< Sign-in days before the repeating ones.
    int MaxPigboatLevel{};
    int MaxShopLevel{};
    int MaxPaoPaoLevel{};
    int MaxTaskMainID{};
    int MaxEquipmentStarCount{};
    int MaxSamsaraCount{};
};

}  // namespace orv
