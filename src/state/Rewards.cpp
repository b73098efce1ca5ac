#include "state/Rewards.h"

#include "state/Rules.h"
#include "ui/FormData.h"
#include "ui/SoundExtension.h"
#include "ui/UIExtension.h"

namespace orv::Rewards {

using namespace rules;

RewardType TypeOf(ResType res, int dataRowID) {
    switch (res) {
        case ResType::Equipment: return RewardType::Equipment;
        case ResType::Potion: return RewardType::Potion;
        case ResType::GeneralRes: return RewardType::GeneralRes;
        case ResType::Gem:
            if (Tables().GetInlayGemDataRow(dataRowID)) return RewardType::InlayGem;
            return Tables().GetStrengthGemDataRow(dataRowID) ? RewardType::StrengthGem : RewardType::Null;
        default: return RewardType::Null;
    }
}

ResType KindOf(RewardType reward) {
    switch (reward) {
        case RewardType::Equipment: return ResType::Equipment;
        case RewardType::InlayGem:
        case RewardType::StrengthGem: return ResType::Gem;
        case RewardType::Potion: return ResType::Potion;
        case RewardType::GeneralRes: return ResType::GeneralRes;
        default: return ResType::Null;
    }
}

int GridCount(const RewardList& items) {
    std::int64_t grids = 0;
    for (const RewardItem& item : items) {
        const ResType kind = KindOf(item.Reward);
        grids += kind == ResType::Equipment ? 1 : Tables().GetGridCount(kind, ToInt(item.Count));
    }
    return ToInt(grids);
}

bool CheckRoom(const RewardList& items) { return State().CheckBagRoom(GridCount(items)); }

std::optional<RewardResourceData> Give(const RewardItem& item) {
    RewardResourceData line{item.Reward, item.DataRowID, item.Count};
    const int count = ToInt(item.Count);
    switch (item.Reward) {
        case RewardType::Equipment:
            line.DataID = State().AddEquipmentToBag(item.DataRowID, item.QualityLevel, item.StrengthenLevel,
                                                    item.PropertiesLevel, item.InlaySlot);
            if (line.DataID == 0) return std::nullopt;
            SoundExtension::PlayUISound(UISoundID::PutInBag);
            return line;
        case RewardType::InlayGem:
        case RewardType::StrengthGem:
            State().AddGemToBag(item.Reward == RewardType::InlayGem ? GemType::InlayGem : GemType::StrengthGem,
                                item.DataRowID, count);
            SoundExtension::PlayUISound(UISoundID::GetGem);
            return line;
        case RewardType::Potion:
            State().AddPotionToBag(item.DataRowID, count);
            SoundExtension::PlayUISound(UISoundID::GetPotion);
            return line;
        case RewardType::GeneralRes:
            State().AddGeneralResToBag(item.DataRowID, count, true);
            SoundExtension::PlayUISound(UISoundID::GetGeneralRes);
            return line;
        case RewardType::Gold: State().GrantGold(item.Count); return std::nullopt;
        default: return std::nullopt;
    }
}

void Show(std::vector<RewardResourceData> lines) {
    if (!lines.empty())
        UIExtension::OpenUIForm(UIFormId::RewardResourceUIForm, RewardResourceUIFormData{std::move(lines)});
}

void Grant(const RewardList& items) {
    std::vector<RewardResourceData> lines;
    for (const RewardItem& item : items) {
        if (const auto line = Give(item)) lines.push_back(*line);
    }
    Show(std::move(lines));
}

}  // namespace orv::Rewards
