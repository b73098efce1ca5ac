/*
 * Turns reward entries into bag contents or gold and collects the lines that the reward form
 * shows. Grant passes each entry through Give, which picks the bag call by reward type, and hands
 * the resulting lines to Show in one go. Giving does not check the room first, so callers ask
 * CheckRoom beforehand.
 */
#include "state/Rewards.h"

#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Rules.h"

namespace orv::Rewards {

using namespace rules;

RewardType TypeOf(ResType res, int dataRowID) {
    switch (res) {
        case ResType::Equipment: return RewardType::Equipment;
        case ResType::Potion: return RewardType::Potion;
        case ResType::GeneralRes: return RewardType::GeneralRes;
        case ResType::Gem:
            // The inlay table is asked first, so a row found there is an inlay gem whatever the
            // other table holds. A row in neither gives Null, which a caller can use to refuse the
            // item.
            if (Tables().GetInlayGemDataRow(dataRowID)) return RewardType::InlayGem;
            return Tables().GetStrengthGemDataRow(dataRowID) ? RewardType::StrengthGem : RewardType::Null;
        default: return RewardType::Null;
    }
}

// Both gem rewards fall together into Gem, so the way back through TypeOf needs the row.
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
        // A piece of equipment takes one grid even when its Count is 5. Other entries are counted
        // separately, so two entries of the same row are not merged before their grids are added
        // up.
        grids += kind == ResType::Equipment ? 1 : Tables().GetGridCount(kind, ToInt(item.Count));
    }
    return ToInt(grids);
}

bool CheckRoom(const RewardList& items) { return Bag::CheckBagRoom(GridCount(items)); }

std::optional<RewardResourceData> Give(const RewardItem& item) {
    const int row = item.DataRowID, count = ToInt(item.Count);
    const auto line = [&](std::int64_t resID, UISoundID sound) -> std::optional<RewardResourceData> {
        // An id below 1 means that the bag took nothing, so there is neither sound nor line.
        if (resID < 1) return std::nullopt;
        SoundExtension::PlayUISound(sound);
        // A line for equipment carries the id of the new piece, whose attributes are its own; the
        // other kinds carry their table row.
        return RewardResourceData{item.Reward, item.Reward == RewardType::Equipment ? resID : row, item.Count};
    };
    switch (item.Reward) {
        case RewardType::Equipment:
            return line(Bag::AddEquipmentToBag(row, item.QualityLevel, item.StrengthenLevel, item.PropertiesLevel,
                                               item.InlaySlot),
                        UISoundID::PutInBag);
        case RewardType::InlayGem: return line(Bag::AddGemToBag(GemType::InlayGem, row, count), UISoundID::GetGem);
        case RewardType::StrengthGem:
            return line(Bag::AddGemToBag(GemType::StrengthGem, row, count), UISoundID::GetGem);
        case RewardType::Potion: return line(Bag::AddPotionToBag(row, count), UISoundID::GetPotion);
        case RewardType::GeneralRes: return line(Bag::AddGeneralResToBag(row, count, true), UISoundID::GetGeneralRes);
        // Passes the 64-bit amount instead of `count`, as gold can exceed the range of an int.
        case RewardType::Gold: Economy::GrantGold(item.Count); return std::nullopt;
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
        // Refused items and gold give no line, so a list of gold alone opens no form.
        if (const auto line = Give(item)) lines.push_back(*line);
    }
    Show(std::move(lines));
}

}  // namespace orv::Rewards
