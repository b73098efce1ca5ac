#include "data/DataTableExtension.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/AssetRows.h"
#include "data/ConfigRows.h"
#include "data/EnemyRows.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/MapRows.h"
#include "data/RewardRows.h"
#include "data/ShopRows.h"
#include "engine/Log.h"
#include "framework/DataTableComponent.h"

namespace orv::DataTableExtension {
namespace {

struct TableKind {
    std::string_view Name;
    std::unique_ptr<DataTableBase> (*Create)(std::string name);
};

template <class Row>
std::unique_ptr<DataTableBase> Of(std::string name) {
    return std::make_unique<DataTable<Row>>(std::move(name));
}

constexpr TableKind TableKinds[] = {
    {"Entity", Of<DREntity>},
    {"Music", Of<DRMusic>},
    {"Scene", Of<DRScene>},
    {"Sound", Of<DRSound>},
    {"UIForm", Of<DRUIForm>},
    {"UISound", Of<DRUISound>},
    {"GameBaseConfig", Of<DRGameBaseConfig>},
    {"ServerConfig", Of<DRServerConfig>},
    {"HeroBaseProperties", Of<DRHeroBaseProperties>},
    {"Equipment", Of<DREquipment>},
    {"Potion", Of<DRPotion>},
    {"InlayGem", Of<DRInlayGem>},
    {"StrengthGem", Of<DRStrengthGem>},
    {"GeneralRes", Of<DRGeneralRes>},
    {"ScrollConfig", Of<DRScrollConfig>},
    {"EnemyBattleProperties", Of<DREnemyBattleProperties>},
    {"EnemyBaseProperties", Of<DREnemyBaseProperties>},
    {"EnemyGemDropConfig", Of<DREnemyGemDropConfig>},
    {"EnemyResDropConfig", Of<DREnemyResDropConfig>},
    {"ShopTimeBox", Of<DRShopTimeBox>},
    {"ShopPartBox", Of<DRShopPartBox>},
    {"Map", Of<DRMap>},
    {"PartnerBaseProperties", Of<DRPartnerBaseProperties>},
    {"DifficultyLevel", Of<DRDifficultyLevel>},
    {"SignIn", Of<DRSignIn>},
    {"TurnTable", Of<DRTurnTable>},
    {"Dealer", Of<DRDealer>},
    {"PigboatLevel", Of<DRPigboatLevel>},
    {"FishConfig", Of<DRFishConfig>},
    {"ShopLevel", Of<DRShopLevel>},
    {"MadeConfig", Of<DRMadeConfig>},
    {"ExplorationMap", Of<DRExplorationMap>},
    {"PaoPao", Of<DRPaoPao>},
    {"OnlineReward", Of<DROnlineReward>},
    {"TaskMain", Of<DRTaskMain>},
    {"TaskDaily", Of<DRTaskDaily>},
    {"EquipmentStar", Of<DREquipmentStar>},
    {"SamsaraConfig", Of<DRSamsaraConfig>},
};

}  // namespace

const std::vector<std::string>& TableNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const TableKind& kind : TableKinds) all.emplace_back(kind.Name);
        return all;
    }();
    return names;
}

std::unique_ptr<DataTableBase> CreateDataTable(std::string_view dataTableName) {
    if (dataTableName.empty() || std::ranges::count(dataTableName, '_') > 1) {
        Log::Warning("Data table name is invalid.");
        return nullptr;
    }
    const std::string_view kindName = dataTableName.substr(0, dataTableName.find('_'));
    const TableKind* kind = std::ranges::find(TableKinds, kindName, &TableKind::Name);
    if (kind == std::end(TableKinds)) {
        Log::Warning("Can not get data row type with class name '{0}'.",
                     Format("{0}{1}", DataRowClassPrefixName, kindName));
        return nullptr;
    }
    return kind->Create(std::string(dataTableName));
}

void LoadDataTable(std::string_view dataTableName, std::string dataTableAssetName, UserData userData) {
    if (std::unique_ptr<DataTableBase> table = CreateDataTable(dataTableName)) {
        DataTableComponent::Instance().Load(std::move(table), std::move(dataTableAssetName), std::move(userData));
    }
}

}  // namespace orv::DataTableExtension
